// How light the page is: the bytes a first visit transfers, the time to its
// first frame next to a page that only fills a canvas rectangle and to the
// page's window without its scripts, and Lighthouse's scores.
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createConnection, createServer} from 'node:net';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {brotliCompressSync, gzipSync} from 'node:zlib';

import {chromiumPath, launchChromium, siteDir, startServer} from '../../tests/web/site.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The floor: a page that draws one canvas rectangle as soon as it is parsed,
// and marks that moment as the page does its first frame.
const kFloorPage = `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>floor</title></head><body>
<canvas id="wykres1" width="570" height="250"></canvas>
<script>
const c = document.getElementById('wykres1').getContext('2d', {alpha: false});
c.fillStyle = '#c0c0c0';
c.fillRect(0, 0, 570, 250);
performance.mark('kolidar-first-frame');
</script></body></html>
`;

// The moment a drawn frame reaches the screen: the animation frame after the
// drawing, which the browser holds back while the page may not render yet
// (style sheets still loading).  Injected alike into every page.
const kShownProbe = `(() => {
  const mark = performance.mark.bind(performance);
  performance.mark = (name, options) => {
    if (name === 'kolidar-first-frame') requestAnimationFrame(() => { window.kolidarFirstFrameShown = performance.now(); });
    return mark(name, options);
  };
})();`;

// A TCP relay in front of a server that counts every byte the server sends
// back, headers included: what crosses the network, whoever asks for it (the
// page, the browser, or the service worker).
async function countingRelay(address) {
  const upstream = new URL(address);
  let bytes = 0;
  let last = performance.now();
  const relay = createServer((client) => {
    const server = createConnection(Number(upstream.port), upstream.hostname);
    server.on('data', (chunk) => {
      bytes += chunk.length;
      last = performance.now();
    });
    client.pipe(server).pipe(client);
    client.on('error', () => server.destroy());
    server.on('error', () => client.destroy());
  });
  await new Promise((resolve) => relay.listen(0, '127.0.0.1', resolve));
  return {
    address: `http://127.0.0.1:${relay.address().port}/`,
    bytes: () => bytes,
    quietFor: () => performance.now() - last,
    close: () => relay.close(),
  };
}

// Everything a first visit with an empty cache transfers: the page, what it
// loads, and what the service worker keeps for later, until the network has
// been quiet for a second.  The browser's locale picks the page's language:
// Polish, the program's own, needs no language file; English and Ukrainian
// fetch theirs, and Ukrainian the fonts' Cyrillic halves too.  The context's
// locale reaches the page but not the service worker, which would take the
// browser for an English one and store the English file besides: the
// browser's own languages are the locale's as well.
export async function firstVisitBytes(server, locale = 'pl-PL') {
  const relay = await countingRelay(server.address);
  const browser = await launchChromium([`--accept-lang=${locale}`]);
  try {
    const page = await (await browser.newContext({locale})).newPage();
    await page.goto(relay.address);
    await page.waitForSelector('html[data-ready="true"]');
    await page.evaluate(() => navigator.serviceWorker.ready);
    while (relay.quietFor() < 1000) await page.waitForTimeout(200);
    return relay.bytes();
  } finally {
    await browser.close();
    relay.close();
  }
}

async function firstFrameAt(page) {
  await page.waitForFunction(() => window.kolidarFirstFrameShown !== undefined);
  return page.evaluate(() => window.kolidarFirstFrameShown);
}

// Cold: a new browser profile, nothing cached.  Warm: the same profile's
// second visit, with the service worker and the compiled module in place.
async function visitTwice(browser, address) {
  // The page in its own language, as most of its readers see it.
  const context = await browser.newContext({locale: 'pl-PL'});
  await context.addInitScript(kShownProbe);
  const page = await context.newPage();
  await page.goto(address);
  const cold = await firstFrameAt(page);
  // Let the first visit finish its background work: the service worker,
  // which the page registers once its first frame is up.
  await page.waitForTimeout(1000);
  await page.evaluate(async () => {
    if (await navigator.serviceWorker.getRegistration()) await navigator.serviceWorker.ready;
  });
  await page.waitForTimeout(500);
  await page.goto(address);
  const warm = await firstFrameAt(page);
  await context.close();
  return {cold, warm};
}

// The second floor: the built page itself with its window's markup, styles
// and fonts, but none of its scripts (nor the module they would fetch),
// drawing one pixel on the canvas at the end of the body.  What the page
// takes beyond it is its own start-up; what this takes beyond the bare
// canvas is the browser laying out and painting the window.
const kOnePixel = `<script>
document.getElementById('wykres1').getContext('2d', {alpha: false}).fillRect(0, 0, 1, 1);
performance.mark('kolidar-first-frame');
</script>
`;

function writeScriptlessPage(folder) {
  cpSync(siteDir, folder, {recursive: true});
  const page = readFileSync(path.join(siteDir, 'index.html'), 'utf8')
      .replace(/<script\b[^>]*>[\s\S]*?<\/script>\n?/g, '')
      .replace(/<link rel="preload" href="kolidar.wasm"[^>]*>\n/, '')
      .replace('</body>', `${kOnePixel}</body>`);
  // Sent compressed as the page is, from copies beside it.
  writeFileSync(path.join(folder, 'index.html'), page);
  writeFileSync(path.join(folder, 'index.html.br'), brotliCompressSync(page));
  writeFileSync(path.join(folder, 'index.html.gz'), gzipSync(page, {level: 9}));
}

// The page and both floor pages, in turns in one browser, so that all see
// the same machine load.  Medians by visit (cold, warm) and by page.
export async function firstFramesBesideFloors(server, rounds) {
  const bareFolder = mkdtempSync(path.join(tmpdir(), 'kolidar-floor-'));
  writeFileSync(path.join(bareFolder, 'index.html'), kFloorPage);
  const scriptlessFolder = mkdtempSync(path.join(tmpdir(), 'kolidar-scriptless-'));
  writeScriptlessPage(scriptlessFolder);
  const bareServer = await startServer(bareFolder);
  const scriptlessServer = await startServer(scriptlessFolder);
  const pages = {page: server.address, bare: bareServer.address, scriptless: scriptlessServer.address};
  const times = Object.fromEntries(Object.keys(pages).map((name) => [name, {cold: [], warm: []}]));
  const browser = await launchChromium();
  try {
    for (let i = 0; i < rounds; ++i) {
      for (const [name, address] of Object.entries(pages)) {
        const {cold, warm} = await visitTwice(browser, address);
        times[name].cold.push(cold);
        times[name].warm.push(warm);
      }
    }
  } finally {
    await browser.close();
    bareServer.stop();
    scriptlessServer.stop();
    rmSync(bareFolder, {recursive: true, force: true});
    rmSync(scriptlessFolder, {recursive: true, force: true});
  }
  const result = {};
  for (const visit of ['cold', 'warm']) {
    result[visit] = Object.fromEntries(Object.keys(pages).map((name) => [name, median(times[name][visit])]));
    result[visit].all = times.page[visit];
  }
  return result;
}

// Lighthouse's default settings are its mobile preset: a mid-range phone's
// screen, a slow 4G network and a four times slower processor, simulated.
// Each run scores the four categories, and names the audits that cost a
// category points.
export const kLighthouseCategories = ['performance', 'accessibility', 'best-practices', 'seo'];

export async function lighthouseScores(server, runs) {
  const {default: lighthouse} = await import('lighthouse');
  const chromeLauncher = await import('chrome-launcher');
  const results = [];
  for (let i = 0; i < runs; ++i) {
    const chrome = await chromeLauncher.launch({
      chromePath: chromiumPath,
      chromeFlags: ['--headless=new', '--no-sandbox', '--disable-dev-shm-usage'],
    });
    try {
      const {lhr} = await lighthouse(server.address, {port: chrome.port, onlyCategories: kLighthouseCategories, logLevel: 'error'});
      const scores = {};
      const failing = {};
      for (const name of kLighthouseCategories) {
        const category = lhr.categories[name];
        scores[name] = Math.round(category.score * 100);
        failing[name] = category.auditRefs
            .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
            .map((ref) => `${ref.id}${lhr.audits[ref.id].displayValue ? ` (${lhr.audits[ref.id].displayValue})` : ''}`);
      }
      results.push({
        score: scores.performance,
        scores,
        failing,
        fcp: lhr.audits['first-contentful-paint'].numericValue,
        lcp: lhr.audits['largest-contentful-paint'].numericValue,
      });
    } finally {
      await chrome.kill();
    }
  }
  return results;
}
