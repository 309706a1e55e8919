// Figures of the web page, in headless Chromium: download size, the bytes a
// first visit transfers, time to the first frame (also next to a page that
// only fills a canvas rectangle and to the page's window without its
// scripts, cold and warm), Lighthouse's mobile
// performance score, time per tick, and the CPU the page's renderer uses
// while animating, next to a page that only animates two rings on a canvas.
// Run by scripts/bench after scripts/web --build-only.
import {readFileSync, readdirSync} from 'node:fs';
import path from 'node:path';
import {gzipSync} from 'node:zlib';

import {chromiumPath, haveChromium, launchChromium, openPage, siteDir, startServer} from '../../tests/web/site.mjs';
import {firstFramesBesideFloors, firstVisitBytes, kLighthouseCategories, lighthouseScores} from './light_page.mjs';

const kSeconds = Number(process.env.KOLIDAR_CPU_SECONDS ?? 10);
// Rounds of the first-frame comparison and Lighthouse runs: the machines are
// shared, and the medians of several steady the figures.
const kFirstFrameRounds = Number(process.env.KOLIDAR_FIRST_FRAME_ROUNDS ?? 9);
const kLighthouseRuns = Number(process.env.KOLIDAR_LIGHTHOUSE_RUNS ?? 3);
const kClockTicks = 100;  // USER_HZ of /proc/<pid>/stat

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

function sizes() {
  let raw = 0;
  let gzipped = 0;
  for (const name of ['kolidar.wasm', 'kolidar.js']) {
    const bytes = readFileSync(path.join(siteDir, name));
    const packed = gzipSync(bytes, {level: 9}).length;
    console.log(`${name}: ${kb(bytes.length)} raw, ${kb(packed)} gzipped`);
    raw += bytes.length;
    gzipped += packed;
  }
  console.log(`together: ${kb(raw)} raw, ${kb(gzipped)} gzipped (target 100 KB gzipped)`);
}

// CPU seconds of every renderer process under the browser.
function rendererCpuSeconds(browserPid) {
  const parents = new Map();
  const renderers = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      const cmdline = readFileSync(`/proc/${entry}/cmdline`, 'utf8');
      if (cmdline.includes('--type=renderer')) renderers.push([Number(entry), Number(fields[11]) + Number(fields[12])]);
    } catch {
      // The process ended while we looked.
    }
  }
  const under = (pid) => {
    for (let p = pid; p > 1; p = parents.get(p) ?? 0) if (p === browserPid) return true;
    return false;
  };
  return renderers.filter(([pid]) => under(pid)).reduce((sum, [, ticks]) => sum + ticks, 0) / kClockTicks;
}

const kFloorPage = `<!DOCTYPE html><canvas id="c" width="570" height="250"></canvas><script>
const c = document.getElementById('c').getContext('2d');
let x = 90;
setInterval(() => {
  c.fillStyle = '#c0c0c0'; c.fillRect(0, 0, 570, 250); c.lineWidth = 2;
  x = x > 480 ? 90 : x + 2;
  c.strokeStyle = '#f00'; c.beginPath(); c.arc(x, 120, 10, 0, 2 * Math.PI); c.stroke();
  c.strokeStyle = '#00f'; c.beginPath(); c.arc(285, 130, 10, 0, 2 * Math.PI); c.stroke();
}, 30);
</script>`;

async function cpuShare(server, setUp, contextOptions = {}) {
  const browser = await launchChromium();
  const context = await browser.newContext(contextOptions);
  const page = await setUp(context);
  await page.waitForTimeout(1000);
  // The browser is a child of this process; its renderers are below it.
  const pid = process.pid;
  const before = rendererCpuSeconds(pid);
  const start = performance.now();
  await page.waitForTimeout(kSeconds * 1000);
  const share = (rendererCpuSeconds(pid) - before) / ((performance.now() - start) / 1000);
  await browser.close();
  return share;
}

async function main() {
  sizes();
  if (!haveChromium()) {
    console.log(`no browser at ${chromiumPath}: the browser figures are left out`);
    return;
  }
  const server = await startServer();
  try {
    const firstFrames = [];
    for (let i = 0; i < 5; ++i) {
      const browser = await launchChromium();
      const page = await openPage(await browser.newContext(), server.address);
      firstFrames.push(await page.evaluate(() => performance.getEntriesByName('kolidar-first-frame')[0].startTime));
      await browser.close();
    }
    console.log(`first frame after navigation: median ${median(firstFrames).toFixed(0)} ms of ${firstFrames.map((t) => t.toFixed(0)).join(', ')} (target 200 ms)`);

    console.log(`first visit transfers: ${kb(await firstVisitBytes(server))} in all in Polish: everything sent until ` +
        'the network is quiet for a second, headers included: the page, what it loads, and what the service worker ' +
        'stores for use without a network (target 150 KB)');
    for (const locale of ['en-GB', 'uk-UA']) {
      console.log(`first visit transfers, browser in ${locale}: ${kb(await firstVisitBytes(server, locale))}`);
    }
    const shown = await firstFramesBesideFloors(server, kFirstFrameRounds);
    for (const visit of ['cold', 'warm']) {
      const {page, bare, scriptless, all} = shown[visit];
      console.log(`first frame shown, ${visit}: page ${page.toFixed(0)} ms (of ${all.map((t) => t.toFixed(0)).join(', ')}); ` +
          `bare canvas page ${bare.toFixed(0)} ms, ratio ${(page / bare).toFixed(2)} (target 1.5); ` +
          `the page's window without its scripts ${scriptless.toFixed(0)} ms, ratio ${(page / scriptless).toFixed(2)}`);
    }
    const scores = await lighthouseScores(server, kLighthouseRuns);
    const scored = scores.map((s) => s.score);
    console.log(`Lighthouse mobile performance: median ${median(scored)} of ${scored.join(', ')} ` +
        `(first contentful paint ${median(scores.map((s) => s.fcp)).toFixed(0)} ms, ` +
        `largest ${median(scores.map((s) => s.lcp)).toFixed(0)} ms) (target 95)`);
    for (const name of kLighthouseCategories.slice(1)) {
      const marks = scores.map((s) => s.scores[name]);
      const failing = [...new Set(scores.flatMap((s) => s.failing[name]))];
      console.log(`Lighthouse mobile ${name}: median ${median(marks)} of ${marks.join(', ')} (target 100)` +
          (failing.length ? `; points lost on ${failing.join(', ')}` : ''));
    }

    const browser = await launchChromium();
    const page = await openPage(await browser.newContext(), server.address, '?test');
    await page.click('#Start1');
    await page.waitForTimeout(3000);
    const ticks = await page.evaluate(() => window.kolidarTest.tickTimes());
    await browser.close();
    console.log(`time per tick: median ${median(ticks).toFixed(3)} ms, max ${Math.max(...ticks).toFixed(3)} ms over ${ticks.length} ticks`);

    // A default run ends after about 6.5 s; head-on with equal masses runs on.
    const animating = await cpuShare(server, async (context) => {
      const p = await openPage(context, server.address);
      await p.fill('#suwakb', '0');
      await p.click('#Start1');
      return p;
    });
    const floor = await cpuShare(server, async (context) => {
      const p = await context.newPage();
      await p.setContent(kFloorPage);
      return p;
    });
    console.log(`renderer CPU while animating: page ${(animating * 100).toFixed(1)} %, two-ring floor ${(floor * 100).toFixed(1)} %, ratio ${(animating / floor).toFixed(2)} (target 1.2)`);
    await panelCpu(server);
    await labFigures(server);
  } finally {
    server.stop();
  }
}

// The "Pomiary" panel open beside the window, against the page with it
// closed, two ways: in the same viewport (the window then shown larger with
// the panel closed), and with the window given the same room, so that it is
// drawn at the same zoom in both.  Turn about, so that what else runs on the
// machine weighs on all alike.
async function panelCpu(server) {
  const kPanelWidth = 664;
  const wide = {viewport: {width: 1400, height: 900}};
  const narrow = {viewport: {width: 1400 - kPanelWidth, height: 900}};
  const animate = (openPanel) => async (context) => {
    const p = await openPage(context, server.address);
    await p.fill('#suwakb', '0');
    if (openPanel) await p.click('#Pomiary1');
    await p.click('#Start1');
    return p;
  };
  const open = [];
  const closedSameViewport = [];
  const closedSameZoom = [];
  for (let round = 0; round < 3; ++round) {
    closedSameViewport.push(await cpuShare(server, animate(false), wide));
    open.push(await cpuShare(server, animate(true), wide));
    closedSameZoom.push(await cpuShare(server, animate(false), narrow));
  }
  const percent = (values) => `${(median(values) * 100).toFixed(1)} % (${values.map((v) => (v * 100).toFixed(1)).join(', ')})`;
  console.log(`renderer CPU while animating with "Pomiary" open: ${percent(open)}; closed in the same viewport ` +
      `${percent(closedSameViewport)}, ratio ${(median(open) / median(closedSameViewport)).toFixed(2)}; closed with ` +
      `the window at the same zoom ${percent(closedSameZoom)}, ratio ${(median(open) / median(closedSameZoom)).toFixed(2)} ` +
      '(target 1.5)');
}

// "Laboratorium" (#lab): its first picture opened directly at its address
// against the main screen's first frame, each from a new browser; and the
// renderer's CPU while it animates five balls with everything shown (paths,
// momentum arrows, the centre of mass) against the main screen's run, turn
// about.
async function labFigures(server) {
  const labFirst = [];
  const mainFirst = [];
  for (let round = 0; round < 5; ++round) {
    for (const [hash, mark, into] of [['', 'kolidar-first-frame', mainFirst],
      ['#lab', 'kolidar-lab-first-picture', labFirst]]) {
      const browser = await launchChromium();
      const page = await openPage(await browser.newContext(), server.address, hash);
      await page.waitForFunction((name) => performance.getEntriesByName(name).length > 0, mark);
      into.push(await page.evaluate((name) => performance.getEntriesByName(name)[0].startTime, mark));
      await browser.close();
    }
  }
  const times = (values) => `${median(values).toFixed(0)} ms (${values.map((t) => t.toFixed(0)).join(', ')})`;
  console.log(`lab's first picture at #lab: ${times(labFirst)}; main screen's first frame ${times(mainFirst)}, ` +
      `ratio ${(median(labFirst) / median(mainFirst)).toFixed(2)} (target 1.2)`);

  const lab = async (context) => {
    const p = await openPage(context, server.address, '#lab');
    await p.waitForSelector('#Laboratorium:not([hidden])');
    // "Rozbicie": one ball into a group of four, walls on, so that it runs on.
    await p.selectOption('#labPresets', '7');
    for (const option of ['#labMomenta', '#labPaths', '#labCentreOfMass']) await p.check(option);
    await p.click('#labStart');
    return p;
  };
  const main = async (context) => {
    const p = await openPage(context, server.address);
    await p.fill('#suwakb', '0');
    await p.click('#Start1');
    return p;
  };
  const screen = {viewport: {width: 1366, height: 768}};
  const labShares = [];
  const mainShares = [];
  for (let round = 0; round < 3; ++round) {
    mainShares.push(await cpuShare(server, main, screen));
    labShares.push(await cpuShare(server, lab, screen));
  }
  const percent = (values) => `${(median(values) * 100).toFixed(1)} % (${values.map((v) => (v * 100).toFixed(1)).join(', ')})`;
  console.log(`renderer CPU while animating five balls in the lab, everything shown: ${percent(labShares)}; ` +
      `the main screen's run ${percent(mainShares)}, ratio ${(median(labShares) / median(mainShares)).toFixed(2)} ` +
      '(target 1.2)');
}

await main();
