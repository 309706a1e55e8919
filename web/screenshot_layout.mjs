// Saves docs/page-phone.png and docs/page-projector.png: the page after the
// default run with "Pomiary" open, in a Polish browser, on a phone held
// upright (a Pixel 7) and on a 1920 x 1080 projector.
// Usage, after scripts/web --build-only: node web/screenshot_layout.mjs [FOLDER]
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {launchChromium, openPage, startServer} from '../tests/web/site.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const folder = process.argv[2] ?? path.join(root, 'docs');
const kScreens = [
  ['page-phone.png', {viewport: {width: 412, height: 839}, screen: {width: 412, height: 915}, deviceScaleFactor: 2.625,
    isMobile: true, hasTouch: true}],
  ['page-projector.png', {viewport: {width: 1920, height: 1080}}],
];

const server = await startServer();
const browser = await launchChromium();
try {
  for (const [name, screen] of kScreens) {
    const context = await browser.newContext({...screen, locale: 'pl-PL'});
    const page = await openPage(context, server.address, '?clock=manual');
    await page.click('#Pomiary1');
    await page.waitForSelector('#formPomiary:not([hidden])');
    await page.click('#Start1');
    await page.evaluate(() => window.kolidarTest.advanceUntil('stop', 1000));
    await page.locator('body').evaluate(() => document.activeElement.blur());
    await page.screenshot({path: path.join(folder, name)});
    await context.close();
  }
} finally {
  await browser.close();
  server.stop();
}
