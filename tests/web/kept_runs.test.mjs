// The runs list as a lesson's record on the page: a run listed at its
// contact, the list kept in the browser across a reload and "Koniec", a
// damaged store refused with a message, "Wyczyść" taken back with "Cofnij",
// and "Pauza przy zderzeniu".
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {chromiumPath, haveChromium, openPage, openPanel, sharedBrowser} from './site.mjs';

const kManualClock = '?clock=manual';
const kWide = {locale: 'en-US', viewport: {width: 1400, height: 900}};
const kKey = 'kolidar-runs';
const kUnreadable = 'Zachowanej listy przebiegów nie dało się odczytać; lista jest pusta.';

const runsBody = (page) => page.$$eval('#listaPrzebiegow tbody tr',
    (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
const stored = (page, key = kKey) => page.evaluate((k) => localStorage.getItem(k), key);
const advanceUntil = (page, condition, cap) =>
  page.evaluate(([c, n]) => window.kolidarTest.advanceUntil(c, n), [condition, cap]);
const timerOn = (page) => page.evaluate(() => window.kolidarTest.timerOn());
const disabled = (page, id) => page.$eval(`#${id}`, (element) => element.disabled);
const message = (page) => page.$eval('#komunikatPrzebiegi', (e) => (e.hidden ? null : e.value));

// From Restart to the run's listing, with the impact slider at `impact`.
async function makeRun(page, impact) {
  await page.click('#wyczysc1');
  await page.fill('#suwakb', String(impact));
  await page.click('#Start1');
  await advanceUntil(page, 'hit', 1000);
}

describe('the runs list kept in the browser', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser();

  test('a b = 0,02 run is listed at its contact, and the list survives a reload and "Koniec"', async () => {
    const context = await site.browser.newContext(kWide);
    let page = await openPage(context, site.server.address, kManualClock);
    await openPanel(page);
    assert.equal(await stored(page), null, 'nothing kept before the first run');
    await makeRun(page, 2);
    assert.equal(await timerOn(page), true, 'ball 1 crawls on');
    let rows = await runsBody(page);
    assert.equal(rows.length, 1, 'listed at the contact');
    assert.equal(rows[0][3], '0.06', 'v1′ = v1 · b / 2');
    assert.equal(await stored(page), 'kolidar-runs 1 1\n6 5 2\n');
    await advanceUntil(page, 'stop', 20000);
    assert.equal((await runsBody(page)).length, 1, 'listed once');
    await makeRun(page, 100);
    rows = await runsBody(page);
    assert.equal(rows.length, 2);

    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await openPanel(page);
    assert.deepEqual(await runsBody(page), rows, 'the same rows after a reload');
    assert.equal(await message(page), null);

    await page.click('#Koniec1');
    await page.click('#runAgain');
    await openPanel(page);
    assert.deepEqual(await runsBody(page), rows, 'the same rows after "Koniec"');

    // A new page of the same site, and a change kept again.
    await page.close();
    page = await openPage(context, site.server.address, kManualClock);
    await openPanel(page);
    assert.deepEqual(await runsBody(page), rows);
    await page.click('#Wyczysc2');
    assert.equal(await stored(page), 'kolidar-runs 1 0\n');
    assert.deepEqual(page.kolidarErrors, []);
    await context.close();
  });

  test('a damaged store gives the message and an empty list, and is kept aside', async (t) => {
    const kDamaged = [
      ['truncated', 'kolidar-runs 1 2\n6 5 100\n6 5'],
      ['wrong version', 'kolidar-runs 9 1\n6 5 100\n'],
      ['wrong field count', 'kolidar-runs 1 1\n6 5 100 7\n'],
      ['not numbers', 'kolidar-runs 1 1\nsześć 5 100\n'],
      ['huge', `kolidar-runs 1 1\n${'6 5 100\n'.repeat(200000)}`],
      ['another program\'s', '{"runs": [[6, 5, 100]]}'],
    ];
    for (const [name, damaged] of kDamaged) {
      await t.test(name, async () => {
        const context = await site.browser.newContext(kWide);
        await context.addInitScript(([key, text]) => {
          // Only the first visit finds it; the page's own writing is left alone after.
          if (sessionStorage.getItem('planted') === null) {
            sessionStorage.setItem('planted', '1');
            localStorage.setItem(key, text);
          }
        }, [kKey, damaged]);
        const page = await openPage(context, site.server.address, kManualClock);
        await openPanel(page);
        assert.deepEqual(await runsBody(page), []);
        assert.equal(await message(page), kUnreadable);
        assert.equal(await stored(page), null);
        assert.equal(await stored(page, `${kKey}.damaged`), damaged, 'kept aside');
        await makeRun(page, 100);
        assert.equal((await runsBody(page)).length, 1);
        assert.equal(await stored(page), 'kolidar-runs 1 1\n6 5 100\n');
        assert.equal(await message(page), null, 'the list is kept again');
        assert.deepEqual(page.kolidarErrors, []);
        await context.close();
      });
    }
  });

  test('a browser that refuses its storage gives a message; the list holds for the visit', async () => {
    const context = await site.browser.newContext(kWide);
    await context.addInitScript(() => {
      const refuse = () => {
        throw new DOMException('refused', 'SecurityError');
      };
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function set(key, value) {
        // The page's language choice is let through: the page opens in Polish.
        if (key !== 'kolidar-language') refuse();
        setItem.call(this, key, value);
      };
      const getItem = Storage.prototype.getItem;
      Storage.prototype.getItem = function get(key) {
        if (key === 'kolidar-runs') refuse();
        return getItem.call(this, key);
      };
    });
    const page = await openPage(context, site.server.address, kManualClock);
    await openPanel(page);
    const kRefused = 'Przeglądarka nie pozwala zachować listy przebiegów.';
    assert.equal(await message(page), kRefused);
    await makeRun(page, 100);
    assert.equal((await runsBody(page)).length, 1);
    assert.equal(await message(page), kRefused);
    assert.deepEqual(page.kolidarErrors, []);
    await context.close();
  });

  test('"Cofnij" takes "Wyczyść" back until the next run is listed', async () => {
    const context = await site.browser.newContext(kWide);
    const page = await openPage(context, site.server.address, kManualClock);
    await openPanel(page);
    assert.equal(await page.getAttribute('#Cofnij2', 'aria-label'), 'Cofnij wyczyszczenie listy');
    await makeRun(page, 100);
    await makeRun(page, 0);
    const rows = await runsBody(page);
    assert.equal(await disabled(page, 'Cofnij2'), true);
    await page.click('#Wyczysc2');
    assert.deepEqual(await runsBody(page), []);
    assert.equal(await disabled(page, 'Cofnij2'), false);
    await page.click('#Cofnij2');
    assert.deepEqual(await runsBody(page), rows);
    assert.equal(await stored(page), 'kolidar-runs 1 2\n6 5 100\n6 5 0\n');
    assert.equal(await disabled(page, 'Cofnij2'), true);

    await page.click('#Wyczysc2');
    await makeRun(page, 50);
    assert.equal(await disabled(page, 'Cofnij2'), true, 'a run listed since');
    assert.equal((await runsBody(page)).length, 1);
    await context.close();
  });

  test('"Pauza przy zderzeniu" stops the animation at the contact tick; Start goes on', async () => {
    const context = await site.browser.newContext(kWide);
    const page = await openPage(context, site.server.address, kManualClock);
    await openPanel(page);
    await page.check('#PauzaPrzyZderzeniu1');
    await page.click('#Start1');
    assert.equal(await advanceUntil(page, 'stop', 1000), 90, 'the default run touches at tick 90');
    assert.equal(await timerOn(page), false);
    assert.equal(await page.evaluate(() => window.kolidarTest.hit()), 1);
    assert.equal(await page.$eval('#opisCzasu', (e) => e.value), 'krok 90 z 90');
    assert.equal((await runsBody(page)).length, 1);
    await page.click('#Start1');
    assert.equal(await advanceUntil(page, 'stop', 1000), 217 - 90);
    await page.uncheck('#PauzaPrzyZderzeniu1');
    await page.click('#wyczysc1');
    await page.click('#Start1');
    assert.equal(await advanceUntil(page, 'stop', 1000), 217);
    assert.deepEqual(page.kolidarErrors, []);
    await context.close();
  });
});
