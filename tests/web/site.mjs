// What the web tests share: the built site, its server, the native
// references, the WebAssembly core in node, and Chromium when it is there.
import {spawn} from 'node:child_process';
import {existsSync, readFileSync, readdirSync} from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';
import {after, before} from 'node:test';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
export const siteDir = path.resolve(process.env.KOLIDAR_SITE ?? path.join(root, 'build-web/site'));
export const dataDir = path.resolve(process.env.KOLIDAR_WEB_DATA ?? path.join(root, 'build/web-data'));
// Each font face's characters, one NAME.txt a face, which the build writes beside the site.
export const fontCharactersDir =
    path.resolve(process.env.KOLIDAR_FONT_CHARACTERS ?? path.join(siteDir, '../font-characters'));
export const chromiumPath = process.env.KOLIDAR_CHROMIUM ?? '/usr/bin/chromium';

export function references() {
  return JSON.parse(readFileSync(path.join(dataDir, 'references.json'), 'utf8'));
}

// The characters each face of the fonts holds, by the font file's name
// without its half: {"LiberationSans-Bold": Set of characters, ...}.
export function fontCharacters() {
  const lists = readdirSync(fontCharactersDir).filter((name) => name.endsWith('.txt'));
  return Object.fromEntries(lists.map((name) => [path.basename(name, '.txt'),
    new Set(readFileSync(path.join(fontCharactersDir, name), 'utf8').replace(/\n$/, ''))]));
}

export function helpTexts() {
  return JSON.parse(readFileSync(path.join(dataDir, 'help_texts.json'), 'utf8'));
}

export async function loadCore() {
  const createKolidar = createRequire(import.meta.url)(path.join(siteDir, 'kolidar.js'));
  // Handing over the bytes keeps the loader off fetch(), which Node 18 and
  // 20 offer but cannot use for local files.
  return createKolidar({wasmBinary: readFileSync(path.join(siteDir, 'kolidar.wasm'))});
}

// scripts/web's server on a free port of 127.0.0.1, serving the site or another folder.
export async function startServer(dir = siteDir) {
  const server = spawn(process.execPath, [path.join(root, 'web/serve.mjs'), dir, '0'], {stdio: ['ignore', 'pipe', 'inherit']});
  const address = await new Promise((resolve, reject) => {
    server.stdout.once('data', (chunk) => resolve(String(chunk).trim()));
    server.once('exit', (code) => reject(new Error(`the server ended with ${code}`)));
  });
  return {address, stop: () => server.kill()};
}

export function haveChromium() {
  return existsSync(chromiumPath);
}

// `args`: more of Chromium's command-line switches.
export async function launchChromium(args = []) {
  const {chromium} = await import('playwright-core');
  // As root (CI containers) Chromium runs only without its sandbox, and a
  // container's small /dev/shm would make its renderers crash.
  return chromium.launch({executablePath: chromiumPath, args: ['--no-sandbox', '--disable-dev-shm-usage', ...args]});
}

// FNV-1a over the canvas's RGBA bytes, as the native build hashes its buffer.
export function canvasHash(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('wykres1');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let hash = 2166136261;
    for (let i = 0; i < bytes.length; ++i) hash = Math.imul(hash ^ bytes[i], 16777619) >>> 0;
    return hash;
  });
}

// The page in Polish, whatever the context's locale (which gives the
// decimal sign): as a visitor who chose Polish on an earlier visit, so that
// the address stays the page's own.  A query's ?lang= still wins.
export async function openPage(context, address, query = '') {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.addInitScript(() => {
    try {
      localStorage.setItem('kolidar-language', 'pl');
    } catch {
      // A document without storage (about:blank) shows no page of ours.
    }
  });
  await page.goto(address + query);
  await page.waitForSelector('html[data-ready="true"]');
  page.kolidarErrors = errors;
  return page;
}

// Chooses "Pomiary" and waits for the panel: its code is loaded the first time.
export async function openPanel(page) {
  await page.click('#Pomiary1');
  await page.waitForSelector('#formPomiary:not([hidden])');
}

// What a browser test file shares, set up before its tests and ended after
// them: the site's server, Chromium, and with `contextOptions` one browser
// context.  Call it inside the file's describe(); the members are there once
// its tests run.
export function sharedBrowser(contextOptions = null) {
  const shared = {server: null, browser: null, context: null};
  before(async () => {
    shared.server = await startServer();
    shared.browser = await launchChromium();
    if (contextOptions) shared.context = await shared.browser.newContext(contextOptions);
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.stop();
  });
  return shared;
}

// Where a tap on `target` misses it: of the points of a 24 x 24 square just
// inside the top of its drawn box, centred across it, those that land on
// something else, each as "x, y: the id hit".  Runs in the page
// (element.evaluate or page.$eval).
export function tapMisses(target) {
  const box = target.getBoundingClientRect();
  const x = box.left + box.width / 2;
  const points = [];
  for (const dx of [-11.9, 0, 11.9]) {
    for (const dy of [0.1, 12, 23.9]) points.push([x + dx, box.top + dy]);
  }
  return points.filter(([px, py]) => {
    const hit = document.elementFromPoint(px, py);
    return !(hit === target || target.contains(hit));
  }).map(([px, py]) => `${px - box.left}, ${py - box.top}: ${document.elementFromPoint(px, py)?.id}`);
}
