// "Drukuj / PDF" on the page: the panel printed through the print style
// sheet, as Chromium's "Save as PDF" writes it (page.pdf, A4), read back by
// poppler's tools: one page holding the title, the date, the setup, the
// values table's rows and the runs list's rows, the latest of a long list.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {assertOneA4Page, holdsRow, printed, today} from './printed_page.mjs';
import {chromiumPath, haveChromium, openPage, openPanel, sharedBrowser} from './site.mjs';

const kManualClock = '?clock=manual';
const kPolish = {locale: 'pl-PL', viewport: {width: 1400, height: 900}};
// control::kPrintedRunsAtMost
const kPrintedRunsAtMost = 25;

const tableBody = (page, id) => page.$$eval(`#${id} tbody tr`,
    (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent ?? '')));
const advanceUntil = (page, condition, cap) =>
  page.evaluate(([c, n]) => window.kolidarTest.advanceUntil(c, n), [condition, cap]);

async function makeRun(page, speed, mass, impact) {
  await page.click('#wyczysc1');
  await page.fill('#suwakv1', String(speed));
  await page.fill('#suwakm1', String(mass));
  await page.fill('#suwakb', String(impact));
  await page.click('#Start1');
  await advanceUntil(page, 'hit', 2000);
}

describe('the printed measurements', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser();

  test('one A4 page with the setup, the date, the values table and the runs list', async () => {
    const context = await site.browser.newContext(kPolish);
    const page = await openPage(context, site.server.address, kManualClock);
    await openPanel(page);
    await makeRun(page, 6, 5, 100);
    await makeRun(page, 10, 5, 0);
    await makeRun(page, 8, 7, 150);
    const onScreen = () => page.$$eval('.pictures canvas', (canvases) => canvases.map((canvas) =>
      [canvas.width, canvas.height, canvas.style.width, canvas.style.transform].join(' ')));
    const before = await onScreen();
    const {info, text, images} = await printed(page, 'page-printout');
    assertOneA4Page(info);
    // The momentum diagram and the energy bars, at one whole factor above
    // the screen's, each pixel a block, and not to be smoothed.
    assert.equal(images.length, 2, JSON.stringify(images));
    const k = images[0].width / 240;
    assert.ok(Number.isInteger(k) && k >= 2, `factor ${k}`);
    assert.deepEqual(images, [{width: 240 * k, height: 180 * k, interpolated: false},
      {width: 120 * k, height: 180 * k, interpolated: false}]);
    assert.ok(text.includes('Kolidar 2D: Pomiary'), text);
    assert.ok(text.includes(`Data: ${await today(page)}`), text);
    for (const setup of ['Prędkości początkowa: v1 = 8', 'm = m1/m2 = 3 (m2 = 1)',
      'Parametr zderzenia: b = 1,5 (w promieniach kuli)']) {
      assert.ok(text.includes(setup), `${setup}\n${text}`);
    }
    const values = await tableBody(page, 'tabelaWartosci');
    assert.equal(values.length, 7);
    for (const row of values) assert.ok(holdsRow(text, row), `${row.join(' ')}\n${text}`);
    const runs = await tableBody(page, 'listaPrzebiegow');
    assert.equal(runs.length, 3);
    for (const row of runs) assert.ok(holdsRow(text, row), `${row.join(' ')}\n${text}`);
    // The pictures' labels print with them, and the units under the table.
    const labels = await page.$$eval('#wykresPeduEtykiety span, #wykresEnergiiEtykiety span',
        (spans) => spans.map((span) => span.textContent ?? ''));
    assert.ok(labels.length > 0);
    for (const label of labels) assert.ok(text.includes(label), `${label}\n${text}`);
    const units = await page.$eval('#opisJednostek', (line) => line.textContent ?? '');
    assert.ok(text.includes(units.slice(0, 20)), `${units}\n${text}`);
    // The controls are not printed.
    for (const control of ['Do zderzenia', 'Kopiuj', 'Drukuj / PDF', 'Pauza przy zderzeniu']) {
      assert.ok(!text.includes(control), control);
    }
    // After printing the panel is as it was.
    assert.deepEqual(await onScreen(), before);
    assert.equal(await page.$eval('html', (html) => html.classList.contains('printing')), false);
    assert.deepEqual(page.kolidarErrors, []);
    await context.close();
  });

  test('a long runs list prints its latest rows on one page, in every language', async (t) => {
    const count = kPrintedRunsAtMost + 15;
    const lines = Array.from({length: count}, (_, i) => `${2 + (i % 9)} ${1 + (i % 9)} ${5 * i}\n`);
    for (const [language, note] of [['pl', `Ostatnie 25 z ${count} przebiegów`],
      ['en', `The latest 25 of ${count} runs`], ['uk', `Останні 25 з ${count} запусків`]]) {
      await t.test(language, async () => {
        const context = await site.browser.newContext(kPolish);
        await context.addInitScript((text) => localStorage.setItem('kolidar-runs', text),
            `kolidar-runs 1 ${count}\n${lines.join('')}`);
        const page = await openPage(context, site.server.address, `${kManualClock}&lang=${language}`);
        await openPanel(page);
        const runs = await tableBody(page, 'listaPrzebiegow');
        assert.equal(runs.length, count);
        const {info, text} = await printed(page, `page-printout-${language}`);
        assertOneA4Page(info);
        assert.ok(text.includes(note), text);
        for (const row of runs.slice(-kPrintedRunsAtMost)) assert.ok(holdsRow(text, row), `${row.join(' ')}\n${text}`);
        assert.ok(!holdsRow(text, runs[0]), 'the earliest run is left out');
        assert.deepEqual(page.kolidarErrors, []);
        await context.close();
      });
    }
  });
});
