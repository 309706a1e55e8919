// @ts-check
// Keeps the whole site for use without a network: everything is stored at
// the first visit, and every later request is answered from that store.
// "Laboratorium"'s files are not stored at install, which would make a
// first visit longer: the page hands them over to be kept once the lab has
// first been opened (the message below).
// A new build comes with a new version name, which replaces the old store.
const kCache = 'kolidar-@VERSION@';
// The worker's own scope, with its events' types.
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));
const kFaces = [
  'LiberationSans-Regular', 'LiberationSans-Bold', 'LiberationSerif-Regular', 'LiberationSerif-Italic',
  'LiberationSerif-Bold', 'Lato-Black',
];
// The page holds its style sheet and the scripts it starts with
// (web/inline_site.py); the panel's module comes only when asked for.
const kFiles = [
  './', 'index.html', 'measurements_panel.js', 'kolidar.wasm', 'help_texts.json', 'banner.jpg',
  'tasks_dialog.js', 'lab_route.js', 'tasks.json',
  // The tab's icon; the larger ones only an installation takes, online.
  'manifest.webmanifest', 'icons/kolidar-48.png',
  ...kFaces.map((face) => `fonts/${face}-latin.woff2`),
];
// Each face is cut to the characters of the texts it sets
// (web/subset_fonts.py): the window's regular face keeps a safety set for
// what is composed at run time, the others only their own texts' letters,
// so that storing every face costs a first visit little.  The Cyrillic
// halves are stored ahead only for those who read Ukrainian; anyone else
// gets them kept once the page has needed them.
const kCyrillicFonts = kFaces.map((face) => `fonts/${face}-cyrillic.woff2`);
const readsCyrillic = () => (self.navigator.languages ?? [self.navigator.language]).some((l) => /^uk\b/i.test(l));
// The language file the page starts in for this browser (language.js); a
// language chosen on the page is handed over by the page to be kept.
const firstLanguageFile = () => {
  const primary = String((self.navigator.languages ?? [self.navigator.language])[0] ?? '').toLowerCase().split(/[-_.@]/)[0];
  return primary === 'en' || primary === 'uk' ? [`lang/${primary}.json`] : [];
};

// The browser answers from the store by itself, without starting this
// worker, which made a later visit's first frame wait for the worker's
// start-up.  A file the store lacks goes to the network then.  The Cyrillic
// halves still come through the worker, which keeps them once fetched.
const kRoutes = [
  {condition: {urlPattern: {pathname: '*-cyrillic.woff2'}}, source: 'fetch-event'},
  {condition: {urlPattern: {pathname: '*/lang/*.json'}}, source: 'fetch-event'},
  {condition: {requestMethod: 'GET'}, source: 'cache'},
];

// The page itself is stored under both its names; fetched once, not twice.
/** @param {Cache} cache @param {string[]} files */
async function store(cache, files) {
  await cache.addAll(files.filter((file) => file !== 'index.html'));
  const page = await cache.match('./');
  await (page ? cache.put('index.html', page) : cache.add('index.html'));
}

worker.addEventListener('install', (event) => {
  const files = [...kFiles, ...firstLanguageFile(), ...(readsCyrillic() ? kCyrillicFonts : [])];
  // Browsers without static routes run the fetch handler below for everything.
  // (Static routes are newer than the type definitions.)
  const routing = /** @type {{addRoutes?: (routes: object[]) => Promise<void>}} */ (/** @type {unknown} */ (event));
  const routes = routing.addRoutes ? routing.addRoutes(kRoutes).catch(() => {}) : Promise.resolve();
  event.waitUntil(Promise.all([routes, caches.open(kCache).then((cache) => store(cache, files))])
      .then(() => worker.skipWaiting()));
});

worker.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((n) => n !== kCache).map((n) => caches.delete(n))))
      .then(() => worker.clients.claim()));
});

/** @param {FetchEvent} event */
async function answer(event) {
  const stored = await caches.match(event.request, {ignoreSearch: true});
  if (stored) return stored;
  const response = await fetch(event.request);
  // A file of the site that the store lacks is kept for the next time.
  if (response.ok && new URL(event.request.url).origin === worker.location.origin) {
    const copy = response.clone();
    event.waitUntil(caches.open(kCache).then((cache) => cache.put(event.request, copy)));
  }
  return response;
}

worker.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(answer(event));
});

// The page asks for the files of a language chosen on it (its file, the
// Cyrillic fonts) and for the lab's once it has opened: those not stored
// yet are fetched and kept.
worker.addEventListener('message', (event) => {
  const keep = event.data?.keep;
  /** @type {string[]} */
  const files = Array.isArray(keep) ? keep.filter((/** @type {unknown} */ f) => typeof f === 'string') : [];
  if (files.length === 0) return;
  event.waitUntil(caches.open(kCache).then(async (cache) => {
    for (const file of files) {
      if (!(await cache.match(file))) await cache.add(file).catch(() => {});
    }
  }));
});
