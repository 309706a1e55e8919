// "Drukuj / PDF" in the page's lab (#lab): the lab printed through its print
// rules, as Chromium's "Save as PDF" writes it (page.pdf, A4), read back by
// poppler's tools: one page holding the title, the date, the setup, the
// ball table's rows, the diagrams at a whole factor and the collision log's
// rows, the latest of a long log; the lab alone, whichever screen was open
// before it, and "Pomiary" printed as before once the lab is left.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {assertOneA4Page, holdsRow, printed, today} from './printed_page.mjs';
import {chromiumPath, haveChromium, openPage, openPanel, sharedBrowser} from './site.mjs';

const kPolish = {locale: 'pl-PL', viewport: {width: 1400, height: 900}};
// lab_control::kPrintedCollisionsAtMost
const kPrintedCollisionsAtMost = 25;
// The presets' order (lab_control/lab_presets.cpp): five balls in a row between walls.
const kCradle = '6';
// Picture pixels to a printed one (lab_view.js), as "Pomiary" prints them.
const kPrintDensity = 4;

const tableBody = (page, id) => page.$$eval(`#${id} tbody tr`,
    (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent ?? '')));
const advance = (page, ticks) => page.evaluate((n) => window.kolidarLabTest.advance(n), ticks);

// The lab on show, by one of the page's ways to it.
const ways = {
  'opened at #lab': async (context, address) => {
    const page = await openPage(context, address, '?clock=manual#lab');
    await page.waitForSelector('#Laboratorium:not([hidden])');
    return page;
  },
  'opened from the main screen with "Pomiary" open': async (context, address) => {
    const page = await openPage(context, address, '?clock=manual');
    await openPanel(page);
    await page.evaluate(() => { location.hash = '#lab'; });
    await page.waitForSelector('#Laboratorium:not([hidden])');
    return page;
  },
};

// The cradle run on to its `collisions`-th collision, then paused there.
async function runCradle(page, collisions) {
  await page.selectOption('#labPresets', kCradle);
  await page.click('#labStart');
  await advance(page, 10);
  await page.click('#labStop');
  for (let i = 0; i < collisions; ++i) await page.click('#labNext');
}

describe('the printed lab', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser();

  test('one A4 page with the setup, the date, the ball table, the diagrams and the log, the lab alone', async (t) => {
    for (const [way, open] of Object.entries(ways)) {
      await t.test(way, async () => {
        const context = await site.browser.newContext(kPolish);
        const page = await open(context, site.server.address);
        await runCradle(page, 3);
        const onScreen = () => page.$$eval('#Laboratorium canvas', (canvases) => canvases.map((canvas) =>
          [canvas.width, canvas.height, canvas.style.width, canvas.style.height, canvas.style.transform,
            canvas.style.getPropertyValue('--shift-x')].join(' ')));
        const before = await onScreen();
        const {info, text, images} = await printed(page, `lab-printout-${way.split(' ').pop()}`);
        assertOneA4Page(info);
        assert.ok(text.includes('Kolidar 2D: Laboratorium'), text);
        assert.ok(text.includes(`Data: ${await today(page)}`), text);
        for (const setup of ['e = 1, ściany: tak, wymiary: 1D',
          'kula 1: m = 1 kg, r = 0,125 m, x = 0,5 m, y = 1 m, vx = 1,5 m/s, vy = 0 m/s',
          'kula 5: m = 1 kg, r = 0,125 m, x = 2,5 m, y = 1 m, vx = 0 m/s, vy = 0 m/s']) {
          assert.ok(text.includes(setup), `${setup}\n${text}`);
        }
        const time = (await page.textContent('#labTimeText')).match(/^t = (\S+) s/)[1];
        assert.ok(text.includes(`Stan w chwili t = ${time} s, Układ laboratorium`), text);
        const balls = await tableBody(page, 'labValues');
        assert.equal(balls.length, 7, 'five balls, the sum and the change since the start');
        for (const row of balls) assert.ok(holdsRow(text, row), `${row.join(' ')}\n${text}`);
        const log = await tableBody(page, 'labCollisionLog');
        assert.ok(log.length >= 3, `${log.length} rows`);
        for (const row of log) assert.ok(holdsRow(text, row), `${row.join(' ')}\n${text}`);
        // The diagrams' figures print beside them, and their pixels as
        // solid blocks, not to be smoothed.
        for (const id of ['labMomentumFigures', 'labKineticFigure', 'labHeatFigure']) {
          const figure = await page.textContent(`#${id}`);
          assert.ok(figure !== '' && text.includes(figure), `${figure}\n${text}`);
        }
        const sizes = await page.evaluate(() => {
          const core = window.kolidarLabTest.core;
          return [core._kolidar_lab_momentum_size(), core._kolidar_lab_momentum_size(),
            core._kolidar_lab_energy_width(), core._kolidar_lab_energy_height()];
        });
        assert.deepEqual(images, [
          {width: sizes[0] * kPrintDensity, height: sizes[1] * kPrintDensity, interpolated: false},
          {width: sizes[2] * kPrintDensity, height: sizes[3] * kPrintDensity, interpolated: false}]);
        // Neither the lab's controls nor the rest of the page: the main
        // screen and "Pomiary" behind the lab, the language's choice below it.
        const language = await page.textContent('#Jezyk label');
        for (const absent of ['Drukuj / PDF', 'Kopiuj link', 'Krok wstecz', 'Gotowe ustawienia', 'Opcje rysunku',
          'Kolidar 2D: Pomiary', 'Parametr zderzenia', 'Lista przebiegów', language]) {
          assert.ok(!text.includes(absent), `${absent}\n${text}`);
        }
        // After printing the lab is as it was.
        assert.deepEqual(await onScreen(), before);
        assert.equal(await page.$eval('html', (html) => html.classList.contains('printing')), false);
        assert.deepEqual(page.kolidarErrors, []);
        await context.close();
      });
    }
  });

  test('"Pomiary" prints as before once the lab is left', async () => {
    const context = await site.browser.newContext(kPolish);
    const page = await ways['opened from the main screen with "Pomiary" open'](context, site.server.address);
    await runCradle(page, 1);
    await page.click('#labBack');
    await page.waitForSelector('#formPomiary:not([hidden])');
    const {info, text} = await printed(page, 'lab-printout-left');
    assertOneA4Page(info);
    assert.ok(text.includes('Kolidar 2D: Pomiary'), text);
    for (const absent of ['Kolidar 2D: Laboratorium', 'kula 1: m =', 'Stan w chwili']) {
      assert.ok(!text.includes(absent), `${absent}\n${text}`);
    }
    assert.deepEqual(page.kolidarErrors, []);
    await context.close();
  });

  test('the button is named in every language and prints', async (t) => {
    for (const [language, name] of [['pl', 'Drukuj / PDF'], ['en', 'Print / PDF'], ['uk', null]]) {
      await t.test(language, async () => {
        const context = await site.browser.newContext(kPolish);
        const page = await openPage(context, site.server.address, `?clock=manual&lang=${language}#lab`);
        await page.waitForSelector('#Laboratorium:not([hidden])');
        await page.evaluate(() => {
          window.kolidarPrints = 0;
          window.print = () => { window.kolidarPrints += 1; };
        });
        const shown = (await page.textContent('#labPrint')).trim();
        assert.notEqual(shown, '');
        if (name !== null) assert.equal(shown, name);
        await page.getByRole('button', {name: shown, exact: true}).click();
        assert.equal(await page.evaluate(() => window.kolidarPrints), 1);
        await context.close();
      });
    }
  });

  test('a long log prints its latest rows on one page, with a note in every language', async (t) => {
    for (const [language, note] of [['pl', 'Wydrukowano ostatnie 25 z %d zderzeń.'],
      ['en', 'The latest 25 of %d collisions are printed.'], ['uk', 'Надруковано останні 25 з %d зіткнень.']]) {
      await t.test(language, async () => {
        const context = await site.browser.newContext(kPolish);
        const page = await openPage(context, site.server.address, `?clock=manual&lang=${language}#lab`);
        await page.waitForSelector('#Laboratorium:not([hidden])');
        await runCradle(page, kPrintedCollisionsAtMost + 7);
        const log = await tableBody(page, 'labCollisionLog');
        assert.ok(log.length > kPrintedCollisionsAtMost, `${log.length} rows`);
        const {info, text} = await printed(page, `lab-printout-long-${language}`);
        assertOneA4Page(info);
        assert.ok(text.includes(note.replace('%d', String(log.length))), text);
        for (const row of log.slice(-kPrintedCollisionsAtMost)) assert.ok(holdsRow(text, row), `${row.join(' ')}\n${text}`);
        for (const row of log.slice(0, -kPrintedCollisionsAtMost)) {
          assert.ok(!holdsRow(text, row), `left out: ${row.join(' ')}\n${text}`);
        }
        // On the screen the whole log stands, without the note.
        assert.equal(await page.locator('#labCollisionLog tbody tr:visible').count(), log.length);
        assert.equal(await page.isVisible('#labPrintNote'), false);
        assert.deepEqual(page.kolidarErrors, []);
        await context.close();
      });
    }
  });
});
