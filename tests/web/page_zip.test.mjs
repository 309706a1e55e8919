// The page as scripts/package zips it, unpacked and served by a plain
// static server that knows nothing of it (Python's http.server: no
// precompressed copies, no special headers): it starts, runs and shows no
// error.
import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import {existsSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {chromiumPath, haveChromium, launchChromium, siteDir} from './site.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

describe('the zipped page on a plain static server', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const work = mkdtempSync(path.join(tmpdir(), 'kolidar-zip-'));
  let server = null;
  let address = '';
  let browser = null;

  before(async () => {
    const zip = path.join(work, 'page.zip');
    execFileSync('python3', [path.join(root, 'web/zip_site.py'), siteDir, zip, 'kolidar-page']);
    execFileSync('python3', ['-m', 'zipfile', '-e', zip, work]);
    server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', path.join(work, 'kolidar-page')],
        {stdio: ['ignore', 'pipe', 'ignore']});
    address = await new Promise((resolve, reject) => {
      let said = '';
      server.stdout.on('data', (chunk) => {
        said += String(chunk);
        const port = /port (\d+)/.exec(said);
        if (port) resolve(`http://127.0.0.1:${port[1]}/`);
      });
      server.once('exit', (code) => reject(new Error(`http.server ended with ${code}`)));
    });
    browser = await launchChromium();
  });
  after(async () => {
    await browser?.close();
    server?.kill();
    rmSync(work, {recursive: true, force: true});
  });

  test('unpacked, it holds the site and runs with a setup link', async () => {
    assert.ok(existsSync(path.join(work, 'kolidar-page/index.html')));
    assert.ok(existsSync(path.join(work, 'kolidar-page/kolidar.wasm')));
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
    });
    await page.goto(`${address}?clock=manual#s=1.10.9.0`);
    await page.waitForSelector('html[data-ready="true"]');
    assert.equal(await page.$eval('#suwakv1', (e) => e.value), '10');
    await page.click('#Start1');
    assert.equal(await page.evaluate(() => window.kolidarTest.advanceUntil('hit', 1000) > 0), true);
    assert.equal(await page.evaluate(() => window.kolidarTest.hit()), 1, 'the balls met');
    assert.deepEqual(errors, []);
    await page.close();
  });
});
