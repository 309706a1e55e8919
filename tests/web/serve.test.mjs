// The site's server without a browser: compression as the request accepts
// it, the precompressed files beside the originals, revalidation, and
// nothing served from outside the site.
import assert from 'node:assert/strict';
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';

import {startServer} from './site.mjs';

const kScript = 'const x = 1;\n'.repeat(200);
// Deliberately unlike the original: the server must send the file beside it.
const kStoredBrotli = Buffer.from('stored brotli');

function get(address, urlPath, headers = {}) {
  return new Promise((resolve, reject) => {
    // A raw path, as a client may send it: no URL normalisation on the way.
    const url = new URL(address);
    const call = request({host: url.hostname, port: url.port, path: urlPath, headers}, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}));
    });
    call.on('error', reject);
    call.end();
  });
}

function decoded({headers, body}) {
  if (headers['content-encoding'] === 'br') return brotliDecompressSync(body);
  if (headers['content-encoding'] === 'gzip') return gunzipSync(body);
  return body;
}

describe('the site server', () => {
  let folder;
  let server;

  before(async () => {
    folder = mkdtempSync(path.join(tmpdir(), 'kolidar-serve-'));
    mkdirSync(path.join(folder, 'site/fonts'), {recursive: true});
    writeFileSync(path.join(folder, 'site/index.html'), '<!DOCTYPE html><title>t</title>');
    writeFileSync(path.join(folder, 'site/app.js'), kScript);
    writeFileSync(path.join(folder, 'site/stored.js'), kScript);
    writeFileSync(path.join(folder, 'site/stored.js.br'), kStoredBrotli);
    writeFileSync(path.join(folder, 'site/fonts/face.woff2'), 'wOF2 bytes');
    writeFileSync(path.join(folder, 'secret.txt'), 'outside the site');
    server = await startServer(path.join(folder, 'site'));
  });
  after(() => {
    server?.stop();
    rmSync(folder, {recursive: true, force: true});
  });

  // Each row: Accept-Encoding, the encoding sent back.
  const kNegotiation = [
    ['gzip, deflate, br', 'br'],
    ['br;q=1.0, gzip;q=0.8', 'br'],
    ['gzip', 'gzip'],
    ['br;q=0, gzip', 'gzip'],
    // A quality of zero in any spelling refuses; anything above it accepts.
    ['br;q=0.0, gzip', 'gzip'],
    ['gzip, br;q=0.000', 'gzip'],
    ['br; q=0.00, gzip;q=0.5', 'gzip'],
    ['br;q=0.001, gzip', 'br'],
    ['deflate', undefined],
    ['', undefined],
  ];

  test('text goes out Brotli before gzip, as accepted, and unchanged when neither is', async (t) => {
    for (const [accept, encoding] of kNegotiation) {
      await t.test(accept || '(none)', async () => {
        const response = await get(server.address, '/app.js', {'accept-encoding': accept});
        assert.equal(response.status, 200);
        assert.equal(response.headers['content-encoding'], encoding);
        assert.equal(response.headers.vary, 'Accept-Encoding');
        assert.equal(response.headers['content-type'], 'text/javascript; charset=utf-8');
        assert.equal(decoded(response).toString(), kScript);
        if (encoding) assert.ok(response.body.length < kScript.length / 4, 'compressed');
      });
    }
  });

  test('a precompressed file beside the original is sent as it is', async () => {
    const brotli = await get(server.address, '/stored.js', {'accept-encoding': 'br, gzip'});
    assert.equal(brotli.headers['content-encoding'], 'br');
    assert.deepEqual(brotli.body, kStoredBrotli);
    // No .gz beside it: compressed on the way.
    const gzip = await get(server.address, '/stored.js', {'accept-encoding': 'gzip'});
    assert.equal(gunzipSync(gzip.body).toString(), kScript);
  });

  test('fonts go out as they are, with their type', async () => {
    const response = await get(server.address, '/fonts/face.woff2', {'accept-encoding': 'br, gzip'});
    assert.equal(response.headers['content-type'], 'font/woff2');
    assert.equal(response.headers['content-encoding'], undefined);
    assert.equal(response.headers.vary, undefined);
    assert.equal(response.body.toString(), 'wOF2 bytes');
  });

  test('an unchanged file is answered with 304, per encoding', async () => {
    const first = await get(server.address, '/app.js', {'accept-encoding': 'br'});
    const tag = first.headers.etag;
    assert.ok(tag);
    const again = await get(server.address, '/app.js', {'accept-encoding': 'br', 'if-none-match': tag});
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    // A tag for the Brotli body does not stand for the gzip one.
    const other = await get(server.address, '/app.js', {'accept-encoding': 'gzip', 'if-none-match': tag});
    assert.equal(other.status, 200);
    assert.equal(gunzipSync(other.body).toString(), kScript);
  });

  test('nothing outside the site is served', async (t) => {
    for (const urlPath of ['/../secret.txt', '/%2e%2e/secret.txt', '/fonts/..%2f..%2fsecret.txt', '/missing.js']) {
      await t.test(urlPath, async () => {
        const response = await get(server.address, urlPath, {'accept-encoding': 'br'});
        assert.equal(response.status, 404);
        assert.doesNotMatch(response.body.toString(), /outside the site/);
      });
    }
  });
});
