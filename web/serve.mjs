// A small static file server for the built site, on the loopback interface
// only.  Usage: node web/serve.mjs SITE_DIR [PORT]   (PORT 0: any free port)
// Prints the address it serves on as its first line.
import {createReadStream, statSync} from 'node:fs';
import {createServer} from 'node:http';
import path from 'node:path';

const root = path.resolve(process.argv[2] ?? '.');
const port = Number(process.argv[3] ?? 8000);

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8', '.webmanifest': 'application/manifest+json; charset=utf-8',
  // Streaming compilation of the module needs its own type.
  '.wasm': 'application/wasm', '.png': 'image/png', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml',
  '.ttf': 'font/ttf',
};

const server = createServer((request, response) => {
  let file;
  try {
    const urlPath = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    file = path.join(root, path.normalize(urlPath));
    // Nothing outside the site is served, whatever the path says.
    if (file !== root && !file.startsWith(root + path.sep)) throw new Error('outside');
    if (statSync(file).isDirectory()) file = path.join(file, 'index.html');
    statSync(file);
  } catch {
    response.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'}).end('Not found\n');
    return;
  }
  response.writeHead(200, {
    'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream',
    // The service worker keeps the files; the browser asks again each time
    // so that a new build is seen on the next visit.
    'Cache-Control': 'no-cache',
  });
  if (request.method === 'HEAD') response.end();
  else createReadStream(file).pipe(response);
});

server.listen(port, '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
