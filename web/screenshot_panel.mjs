// Saves docs/screenshot-panel.png: the page with "Pomiary" open beside the
// window after the three worked runs (the defaults; head-on with equal
// masses; a light ball bouncing back), in a Polish browser.
// Usage, after scripts/web --build-only: node web/screenshot_panel.mjs [OUTPUT.png]
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {launchChromium, openPage, startServer} from '../tests/web/site.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const output = process.argv[2] ?? path.join(root, 'docs/screenshot-panel.png');
const kWorkedRuns = [{speed: 6, mass: 5, impact: 100}, {speed: 6, mass: 5, impact: 0}, {speed: 10, mass: 1, impact: 0}];

const server = await startServer();
const browser = await launchChromium();
try {
  const context = await browser.newContext({locale: 'pl-PL', viewport: {width: 1244, height: 700}});
  const page = await openPage(context, server.address, '?clock=manual');
  await page.click('#Pomiary1');
  for (const run of kWorkedRuns) {
    await page.click('#wyczysc1');
    await page.fill('#suwakv1', String(run.speed));
    await page.fill('#suwakm1', String(run.mass));
    await page.fill('#suwakb', String(run.impact));
    await page.click('#Start1');
    // The head-on run of equal masses never ends by itself: ball 2 leaves
    // and ball 1 stays at rest, which is where the run is listed.
    await page.evaluate(() => window.kolidarTest.advanceUntil('stop', 400));
  }
  await page.locator('body').evaluate(() => document.activeElement.blur());
  await page.screenshot({path: output});
} finally {
  await browser.close();
  server.stop();
}
