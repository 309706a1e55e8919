// Setup links on the page: "Kopiuj link" copies an address that opens the
// same sliders, on the page and in the desktop program (`--setup`), idle;
// damaged, forged and too long links give the message and the default
// setup, and nothing of them runs or is shown as markup.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import path from 'node:path';
import {describe, test} from 'node:test';

import {chromiumPath, dataDir, haveChromium, openPage, openPanel, sharedBrowser} from './site.mjs';

// The desktop window a command line's setup opens (tests/window/opened_setup.cpp).
const openedSetup = path.join(path.dirname(dataDir), 'tests/window/opened_setup');
const kManualClock = '?clock=manual';
const kRefused = 'Link do ustawień jest uszkodzony lub niepoprawny: pokazano ustawienia domyślne.';
const kDefaults = {suwakv1: '6', suwakm1: '5', suwakb: '100'};

const sliders = (page) => page.evaluate(() => Object.fromEntries(
    ['suwakv1', 'suwakm1', 'suwakb'].map((id) => [id, /** @type {HTMLInputElement} */ (document.getElementById(id)).value])));
const labels = (page) => page.evaluate(() => ['opisv1', 'opism2', 'opisb2'].map(
    (id) => /** @type {HTMLOutputElement} */ (document.getElementById(id)).value));
const refusal = (page) => page.$eval('#komunikatLinku', (e) => (e.hidden ? null : e.textContent));
const timerOn = (page) => page.evaluate(() => window.kolidarTest.timerOn());

// A page opened at `hash`, with everything it printed or tried on the way.
async function openAt(context, address, hash) {
  const page = await context.newPage();
  const seen = {console: [], dialogs: [], errors: []};
  page.on('console', (message) => {
    if (message.type() === 'error') seen.console.push(message.text());
  });
  page.on('pageerror', (error) => seen.errors.push(error.message));
  page.on('dialog', (dialog) => {
    seen.dialogs.push(dialog.message());
    dialog.dismiss().catch(() => {});
  });
  await page.addInitScript(() => localStorage.setItem('kolidar-language', 'pl'));
  await page.goto(address + kManualClock + hash);
  await page.waitForSelector('html[data-ready="true"]');
  return {page, seen};
}

describe('setup links on the page', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser();

  test('a link made on the page opens the same setup, idle, on the page and on the desktop', async () => {
    const context = await site.browser.newContext({viewport: {width: 1400, height: 900}});
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin: site.server.address});
    const page = await openPage(context, site.server.address, kManualClock);
    await page.fill('#suwakv1', '9');
    await page.fill('#suwakm1', '2');
    await page.fill('#suwakb', '37');
    await openPanel(page);
    await page.click('#KopiujLink1');
    await page.waitForFunction(() => document.getElementById('komunikatPomiary').textContent !== '');
    const link = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(link, `${site.server.address}#s=1.9.2.37`, 'the page\'s address, its test parameters left off');
    assert.equal(await page.$eval('#komunikatPomiary', (e) => e.textContent), 'Skopiowano do schowka.');

    // The link's own fragment, after the test's manual clock.
    const opened = await openAt(context, site.server.address, new URL(link).hash);
    assert.deepEqual(await sliders(opened.page), {suwakv1: '9', suwakm1: '2', suwakb: '37'});
    assert.deepEqual(await labels(opened.page), ['9', '0.4', '0.37']);
    assert.equal(await timerOn(opened.page), false, 'not started');
    assert.equal(await opened.page.$eval('#suwakb', (e) => e.disabled), false);
    assert.equal(await refusal(opened.page), null);
    assert.deepEqual(opened.seen, {console: [], dialogs: [], errors: []});

    // Pasted over the page's own address: only the fragment changes.
    await opened.page.evaluate(() => {
      location.hash = '#s=1.3.1.0';
    });
    await opened.page.waitForFunction(() => /** @type {HTMLInputElement} */ (document.getElementById('suwakb')).value === '0');
    assert.deepEqual(await sliders(opened.page), {suwakv1: '3', suwakm1: '1', suwakb: '0'});
    await opened.page.evaluate(() => {
      location.hash = '#s=1.3.1.<b>';
    });
    await opened.page.waitForSelector('#komunikatLinku:not([hidden])');
    assert.deepEqual(await sliders(opened.page), {suwakv1: '3', suwakm1: '1', suwakb: '0'}, 'a bad link changes nothing');
    assert.deepEqual(opened.seen, {console: [], dialogs: [], errors: []});

    // The desktop's window, from the same text.
    assert.ok(existsSync(openedSetup), `${openedSetup} is built`);
    for (const given of [link, new URL(link).hash]) {
      const desktop = spawnSync(openedSetup, ['--setup', given], {encoding: 'utf8', env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}});
      assert.equal(desktop.status, 0, desktop.stderr);
      assert.equal(desktop.stdout, '9 2 37\n');
    }
    await context.close();
  });

  test('every damaged, forged or too long link gives the message and the default setup, and nothing runs', async () => {
    const markup = '<img src=x onerror="window.kolidarForged=1">';
    const kBad = [
      ['empty setup', '#s='],
      ['truncated after the version', '#s=1'],
      ['truncated after the speed', '#s=1.6'],
      ['truncated after the mass', '#s=1.6.5'],
      ['truncated at the last dot', '#s=1.6.5.'],
      ['a field too many', '#s=1.6.5.100.1'],
      ['version 0', '#s=0.6.5.100'],
      ['version 2', '#s=2.6.5.100'],
      ['speed below', '#s=1.1.5.100'],
      ['speed above', '#s=1.11.5.100'],
      ['mass 0', '#s=1.6.0.100'],
      ['mass above', '#s=1.6.10.100'],
      ['impact above', '#s=1.6.5.200'],
      ['negative', '#s=1.6.5.-1'],
      ['leading zero', '#s=1.06.5.100'],
      ['a fraction', '#s=1.6.5.99.5'],
      ['letters', '#s=1.six.5.100'],
      ['huge number', '#s=1.6.5.100000000000000000000000'],
      ['markup as version', `#s=${markup}.6.5.100`],
      ['markup as speed', `#s=1.${markup}.5.100`],
      ['markup as mass', `#s=1.6.${markup}.100`],
      ['markup as impact', `#s=1.6.5.${markup}`],
      ['script as kind', '#javascript:window.kolidarForged=1'],
      ['script as impact', '#s=1.6.5.javascript:window.kolidarForged=1'],
      ['script element', '#s=1.6.5.<script>window.kolidarForged=1</script>'],
      ['svg onload', '#<svg onload="window.kolidarForged=1">'],
      ['percent-encoded digit', '#s=1.%36.5.100'],
      ['percent-encoded dot', '#s=1.6%2E5.100'],
      ['percent-encoded kind', '#%73=1.6.5.100'],
      ['double encoded', '#s=1.6.5.%2531%2530%2530'],
      ['encoded markup', '#s=1.6.5.%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E'],
      ['upper-case kind', '#S=1.6.5.100'],
      ['unknown kind', '#x=1.6.5.100'],
      // "#lab=" shows the lab (lab_view.test.mjs); this lacks its "=".
      ['a laboratory setup without its "="', '#lab1.eyJrb2xpZGFyIjoxfQ'],
      ['100 KB long', `#s=1.6.5.100${'0'.repeat(100 * 1024)}`],
    ];
    const context = await site.browser.newContext({viewport: {width: 1400, height: 900}});
    for (const [name, hash] of kBad) {
      const {page, seen} = await openAt(context, site.server.address, hash);
      assert.equal(await refusal(page), kRefused, name);
      assert.deepEqual(await sliders(page), kDefaults, name);
      assert.equal(await timerOn(page), false, name);
      assert.equal(await page.evaluate(() => window.kolidarForged), undefined, `${name}: nothing ran`);
      assert.equal(await page.$$eval('img[src="x"], svg[onload]', (found) => found.length), 0, `${name}: no markup made`);
      assert.deepEqual(seen, {console: [], dialogs: [], errors: []}, name);
      await page.close();
    }
    await context.close();
  });

  test('the message is in the page\'s language and goes when the reader acts', async () => {
    const context = await site.browser.newContext({viewport: {width: 1400, height: 900}});
    const {page} = await openAt(context, site.server.address, '#s=1.6.5');
    await page.selectOption('#Jezyk1', 'en');
    await page.waitForFunction(() => document.documentElement.lang === 'en');
    assert.equal(await refusal(page), 'The setup link is damaged or not valid: the default setup is shown.');
    await page.click('#suwakv1');
    assert.equal(await refusal(page), null);
    await context.close();
  });
});
