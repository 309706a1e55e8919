// A small static file server for the built site, on the loopback interface
// only.  Usage: node web/serve.mjs SITE_DIR [PORT]   (PORT 0: any free port)
// Prints the address it serves on as its first line.
//
// Text and WebAssembly go out compressed, Brotli before gzip as the browser
// accepts them: from the .br and .gz files the build writes beside them, or
// compressed here when those are missing.
import {createReadStream, statSync} from 'node:fs';
import {createServer} from 'node:http';
import path from 'node:path';
import {pipeline} from 'node:stream';
import {constants, createBrotliCompress, createGzip} from 'node:zlib';

const root = path.resolve(process.argv[2] ?? '.');
const port = Number(process.argv[3] ?? 8000);

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8', '.webmanifest': 'application/manifest+json; charset=utf-8',
  // Streaming compilation of the module needs its own type.
  '.wasm': 'application/wasm', '.png': 'image/png', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2',
};
// Fonts and pictures are compressed already.
const kCompressible = new Set(['.html', '.js', '.css', '.json', '.webmanifest', '.wasm', '.svg']);
// In the order the server prefers them: Brotli is the smaller.  Compressing
// on the way takes middling levels: Brotli's best takes a good part of a
// second for the module, longer than it saves on any network; the build's
// precompressed files have the best.
const kEncodings = [
  {name: 'br', suffix: '.br', compressor: () => createBrotliCompress({params: {[constants.BROTLI_PARAM_QUALITY]: 5}})},
  {name: 'gzip', suffix: '.gz', compressor: () => createGzip({level: 6})},
];

// The encodings the request accepts, by name; "q=0" refuses one.
function acceptedEncodings(header) {
  const accepted = new Set();
  for (const part of (header ?? '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';').map((s) => s.trim());
    const q = params.find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) accepted.add(name);
  }
  return accepted;
}

function isFile(file) {
  try {
    return statSync(file).isFile();
  } catch {
    return false;
  }
}

const server = createServer((request, response) => {
  let file;
  let stat;
  try {
    const urlPath = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    file = path.join(root, path.normalize(urlPath));
    // Nothing outside the site is served, whatever the path says.
    if (file !== root && !file.startsWith(root + path.sep)) throw new Error('outside');
    if (statSync(file).isDirectory()) file = path.join(file, 'index.html');
    stat = statSync(file);
  } catch {
    response.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'}).end('Not found\n');
    return;
  }
  const extension = path.extname(file);
  const headers = {
    'Content-Type': kTypes[extension] ?? 'application/octet-stream',
    // The service worker keeps the files; the browser asks again each time
    // so that a new build is seen on the next visit.
    'Cache-Control': 'no-cache',
  };
  let encoding = null;
  if (kCompressible.has(extension)) {
    headers['Vary'] = 'Accept-Encoding';
    const accepted = acceptedEncodings(request.headers['accept-encoding']);
    encoding = kEncodings.find((e) => accepted.has(e.name)) ?? null;
  }
  // Asking again costs only headers while the file is unchanged.  Each
  // encoding is a different body, so it has its own tag.
  const tag = `W/"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${encoding ? '-' + encoding.name : ''}"`;
  headers['ETag'] = tag;
  if (request.headers['if-none-match']?.split(',').some((t) => t.trim() === tag)) {
    response.writeHead(304, headers).end();
    return;
  }
  let body;
  if (encoding) {
    headers['Content-Encoding'] = encoding.name;
    const stored = file + encoding.suffix;
    body = isFile(stored) ? createReadStream(stored) : pipeline(createReadStream(file), encoding.compressor(), () => {});
  } else {
    body = createReadStream(file);
  }
  response.writeHead(200, headers);
  if (request.method === 'HEAD') {
    body.destroy();
    response.end();
  } else {
    pipeline(body, response, () => {});
  }
});

server.listen(port, '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
