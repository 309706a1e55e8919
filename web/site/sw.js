// Keeps the whole site for use without a network: everything is stored at
// the first visit, and every later request is answered from that store.
// A new build comes with a new version name, which replaces the old store.
const kCache = 'kolidar-@VERSION@';
const kFiles = [
  './', 'index.html', 'style.css', 'app.js', 'scaled_picture.js', 'measurements_panel.js', 'kolidar.js', 'kolidar.wasm',
  'help_texts.json', 'banner.jpg',
  'manifest.webmanifest', 'icons/kolidar-48.png', 'icons/kolidar-256.png', 'icons/kolidar.svg',
  'fonts/LiberationSans-Regular.ttf', 'fonts/LiberationSans-Bold.ttf', 'fonts/LiberationSerif-Regular.ttf',
  'fonts/LiberationSerif-Italic.ttf', 'fonts/LiberationSerif-Bold.ttf', 'fonts/Lato-Black.ttf',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((n) => n !== kCache).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, {ignoreSearch: true})
      .then((stored) => stored || fetch(event.request)));
});
