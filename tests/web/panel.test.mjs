// The "Pomiary" panel in Chromium, driven through its own controls, against
// what the native build's measurements model and rasteriser make of the same
// runs (references.json, "panel").
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {describe, test} from 'node:test';

import {
  canvasHash, chromiumPath, haveChromium, loadCore, openPage, openPanel, references, sharedBrowser,
} from './site.mjs';

const kManualClock = '?clock=manual';
// Just wide enough for the panel beside the window, both at their own
// sizes, and one device pixel per CSS pixel, so each picture's canvas holds
// the picture itself (on a wider screen the panel is zoomed with the window).
const kWide = {locale: 'en-US', viewport: {width: 580 + 664, height: 900}};
// Just room for the window at its own size beside the panel, where the main
// canvas holds the frame itself, as in the native references.
const kFrameSize = {locale: 'en-US', viewport: {width: 580 + 664, height: 406}};
const kPictures = [
  ['momentum', 'wykresPedu', 240, 180],
  ['energy', 'wykresEnergii', 120, 180],
  ['plot', 'wykresKata', 260, 200],
];

const runName = (run) => `speed ${run.speed}, mass ${run.mass}, impact ${run.impact}${run.worked ? ' (worked run)' : ''}`;

// FNV-1a over a picture canvas's RGBA bytes, and its size.
function pictureOf(page, id) {
  return page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let hash = 2166136261;
    for (let i = 0; i < bytes.length; ++i) hash = Math.imul(hash ^ bytes[i], 16777619) >>> 0;
    return {hash, width: canvas.width, height: canvas.height};
  }, id);
}

// What the panel shows: the values table as text (cells by tabs, rows by
// newlines, the heading row first), the angle and the pictures' hashes.
async function panelView(page) {
  const shown = await page.evaluate(() => {
    const rows = (table) => [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent).join('\t'));
    return {
      table: rows(document.getElementById('tabelaWartosci')).join('\n'),
      angle: document.getElementById('katMiedzyTorami').textContent,
    };
  });
  for (const [name, id, width, height] of kPictures) {
    const picture = await pictureOf(page, id);
    assert.deepEqual([picture.width, picture.height], [width, height], `${name} at one pixel per pixel`);
    shown[name] = picture.hash;
  }
  return shown;
}

const runsTable = (page) => page.$$eval('#listaPrzebiegow tr',
    (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));

function parseSeparated(text, field) {
  return text.replace(/^\ufeff/, '').split(/\r?\n/).filter((line) => line !== '').map((line) => line.split(field));
}

describe('the "Pomiary" panel in Chromium', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser();

  // "Pomiary" opens once its code has come, the first time a moment later.
  const click = (page, id) => (id === 'Pomiary1' ? openPanel(page) : page.click(`#${id}`));
  const advanceUntil = (page, condition, cap) =>
    page.evaluate(([c, n]) => window.kolidarTest.advanceUntil(c, n), [condition, cap]);
  const timerOn = (page) => page.evaluate(() => window.kolidarTest.timerOn());
  const disabled = (page, id) => page.$eval(`#${id}`, (element) => element.disabled);

  async function setUpRun(page, run) {
    await click(page, 'wyczysc1');
    await page.fill('#suwakv1', String(run.speed));
    await page.fill('#suwakm1', String(run.mass));
    await page.fill('#suwakb', String(run.impact));
  }

  test('opens beside the window, takes the focus, and closes by its button and by Esc', async () => {
    const context = await site.browser.newContext(kWide);
    const page = await openPage(context, site.server.address, kManualClock);
    assert.equal(await page.isVisible('#formPomiary'), false);
    // A run made with the panel closed is listed once it opens.
    await click(page, 'Start1');
    await advanceUntil(page, 'stop', 1000);
    const frame = await canvasHash(page);
    await click(page, 'Pomiary1');
    assert.equal(await page.isVisible('#formPomiary'), true);
    assert.equal(await page.getAttribute('#Pomiary1', 'aria-expanded'), 'true');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'formPomiary');
    assert.equal(await page.evaluate(() => document.body.dataset.panel), 'beside');
    assert.equal((await runsTable(page)).length, 2, 'the heading and the run made');
    const place = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
      return {window: box('Form1'), panel: box('formPomiary'), scroll: document.documentElement.scrollWidth};
    });
    assert.ok(place.panel.left >= place.window.right - 0.5, 'the panel is right of the window');
    assert.ok(place.scroll <= 1400, 'no sideways scroll');
    // Choosing the command again only brings the focus back.
    await page.focus('#Krok1');
    await click(page, 'Pomiary1');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'formPomiary');
    await page.focus('#Tempo1');
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#formPomiary'), false, 'Esc closes');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Pomiary1');
    assert.equal(await page.evaluate(() => document.body.dataset.panel), undefined);
    await page.keyboard.press('Enter');
    assert.equal(await page.isVisible('#formPomiary'), true, 'the command opens from the keyboard');
    await click(page, 'zamknijPomiary');
    assert.equal(await page.isVisible('#formPomiary'), false, 'the close button closes');
    // Opening and closing changed nothing in the window.
    assert.equal(await canvasHash(page), frame);
    assert.deepEqual(page.kolidarErrors, []);
    await context.close();
  });

  test('on a narrow screen it is below the window, with no sideways scroll and 24 px targets', async (t) => {
    const phone = {viewport: {width: 412, height: 839}, screen: {width: 412, height: 915}, deviceScaleFactor: 2.625,
      isMobile: true, hasTouch: true};
    for (const [name, options] of [['phone', phone], ['800 x 600', {viewport: {width: 800, height: 600}}]]) {
      await t.test(name, async () => {
        const context = await site.browser.newContext({locale: 'en-US', ...options});
        const page = await openPage(context, site.server.address, kManualClock);
        await click(page, 'Pomiary1');
        const shown = await page.evaluate(() => {
          const box = (element) => element.getBoundingClientRect().toJSON();
          const panel = document.getElementById('formPomiary');
          return {
            placed: document.body.dataset.panel,
            window: box(document.getElementById('Form1')),
            panel: box(panel),
            scroll: document.documentElement.scrollWidth,
            width: document.documentElement.clientWidth,
            targets: [...panel.querySelectorAll('button, select, input')].map((e) => ({id: e.id, ...box(e)})),
          };
        });
        assert.equal(shown.placed, 'below');
        assert.ok(shown.panel.top >= shown.window.bottom - 0.5, 'the panel is below the window');
        assert.ok(shown.scroll <= shown.width, `no sideways scroll: ${shown.scroll} > ${shown.width}`);
        assert.ok(shown.panel.right <= shown.width + 0.5, 'the panel inside the screen\'s width');
        for (const target of shown.targets) {
          assert.ok(target.width >= 24 && target.height >= 24, `${target.id}: ${target.width} x ${target.height}`);
        }
        await context.close();
      });
    }
  });

  test('values and pictures equal the native model\'s at start, contact and end of each run', async (t) => {
    const {panel} = references();
    const context = await site.browser.newContext(kWide);
    const page = await openPage(context, site.server.address, kManualClock);
    await click(page, 'Pomiary1');
    for (const run of panel) {
      await t.test(runName(run), async () => {
        await setUpRun(page, run);
        if (!(await disabled(page, 'Wyczysc2'))) await click(page, 'Wyczysc2');
        assert.deepEqual(await panelView(page), run.start, 'start');
        await click(page, 'Start1');
        await advanceUntil(page, 'hit', 1000);
        assert.deepEqual(await panelView(page), run.contact, 'contact');
        await advanceUntil(page, 'stop', 1000);
        assert.deepEqual(await panelView(page), run.end, 'end');
        assert.deepEqual(await runsTable(page), parseSeparated(run.runsTsv, '\t'), 'runs list');
      });
    }
    assert.deepEqual(page.kolidarErrors, []);
    await context.close();
  });

  test('beside the window from exactly the width both take with the window at its own size', async (t) => {
    // The window's own width and the panel's, as the page's style sets them.
    const kWindowWidth = 580;
    const kPanelWidth = 664;
    const kRows = [
      // name, the viewport opened at, the viewport then resized to (or null), beside
      ['exactly wide enough', {width: kWindowWidth + kPanelWidth, height: 900}, null, true],
      ['exactly wide enough, and short', {width: kWindowWidth + kPanelWidth, height: 406}, null, true],
      ['a pixel short', {width: kWindowWidth + kPanelWidth - 1, height: 900}, null, false],
      ['resized to exactly wide enough', {width: 1600, height: 900}, {width: kWindowWidth + kPanelWidth, height: 900},
        true],
      ['resized to a pixel short', {width: 1600, height: 900}, {width: kWindowWidth + kPanelWidth - 1, height: 900},
        false],
    ];
    for (const [name, viewport, resized, beside] of kRows) {
      await t.test(name, async () => {
        const context = await site.browser.newContext({locale: 'en-US', viewport});
        const page = await openPage(context, site.server.address, kManualClock);
        await click(page, 'Pomiary1');
        if (resized) {
          // The page fits itself on the resize event: the boxes count once it has come.
          await page.evaluate(() => {
            window.resizedOnce = new Promise((resolve) => addEventListener('resize', resolve, {once: true}));
          });
          await page.setViewportSize(resized);
          await page.evaluate(() => window.resizedOnce.then(() => new Promise(requestAnimationFrame)));
        }
        const shown = await page.evaluate(() => {
          const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
          return {window: box('Form1'), panel: box('formPomiary'), scroll: document.documentElement.scrollWidth,
            width: document.documentElement.clientWidth};
        });
        const where = JSON.stringify(shown);
        if (beside) {
          assert.ok(shown.panel.left >= shown.window.right - 0.5 && shown.panel.top < shown.window.bottom,
              `the panel right of the window: ${where}`);
          assert.ok(shown.window.width >= kWindowWidth - 0.5, `the window at its own size or larger: ${where}`);
        } else {
          assert.ok(shown.panel.top >= shown.window.bottom - 0.5, `the panel below the window: ${where}`);
        }
        assert.ok(shown.scroll <= shown.width, `no sideways scroll: ${where}`);
        assert.deepEqual(page.kolidarErrors, []);
        await context.close();
      });
    }
  });

  test('"Krok", "Krok wstecz", "Do zderzenia" and the timeline show the run\'s own frames', async (t) => {
    const worked = references().panel.filter((run) => run.worked);
    const context = await site.browser.newContext(kFrameSize);
    const page = await openPage(context, site.server.address, kManualClock);
    await click(page, 'Pomiary1');
    assert.equal(await page.$eval('#wykres1', (canvas) => canvas.width), 570, 'the frame at its own size');
    const tickText = () => page.textContent('#opisCzasu');
    for (const run of worked) {
      await t.test(runName(run), async () => {
        const {frames} = run;
        await setUpRun(page, run);
        assert.equal(await disabled(page, 'KrokWstecz1'), true, 'nothing to step back to in Idle');
        assert.equal(await disabled(page, 'OsCzasu1'), true, 'no timeline in Idle');
        // From Idle "Krok" starts the run and leaves it paused after one tick.
        await click(page, 'Krok1');
        assert.equal(await timerOn(page), false, 'paused');
        assert.equal(await canvasHash(page), frames[1], 'tick 1');
        assert.equal(await tickText(), 'krok 1 z 1');
        await click(page, 'Krok1');
        await click(page, 'Krok1');
        assert.equal(await canvasHash(page), frames[3], 'tick 3');
        await click(page, 'KrokWstecz1');
        assert.equal(await canvasHash(page), frames[2], 'back to tick 2');
        assert.equal(await tickText(), 'krok 2 z 3');
        // To the contact: the first tick at which the balls touch.
        await click(page, 'DoZderzenia1');
        const atContact = Number((await tickText()).split(' ')[1]);
        assert.equal(await canvasHash(page), frames[atContact], 'at the contact');
        assert.equal(await page.evaluate(() => window.kolidarTest.hit()), 1);
        assert.equal(await disabled(page, 'DoZderzenia1'), true, 'already at the contact');
        await click(page, 'KrokWstecz1');
        assert.equal(await page.evaluate(() => window.kolidarTest.hit()), 0, 'the tick before touches not');
        // The timeline from the keyboard: its ends and a step.
        await page.focus('#OsCzasu1');
        await page.keyboard.press('Home');
        assert.equal(await canvasHash(page), frames[0], 'the timeline at 0');
        assert.equal(await disabled(page, 'KrokWstecz1'), true, 'nothing before tick 0');
        await page.keyboard.press('ArrowRight');
        assert.equal(await canvasHash(page), frames[1], 'the timeline at 1');
        await page.keyboard.press('End');
        assert.equal(await canvasHash(page), frames[atContact], 'the timeline at the furthest tick');
        // Start after stepping back goes on with exactly the run's frames, to its end.
        await page.keyboard.press('Home');
        await click(page, 'Start1');
        const shown = await page.evaluate((count) => {
          const canvas = document.getElementById('wykres1');
          const context2d = canvas.getContext('2d');
          const hashes = [];
          for (let i = 1; i < count && window.kolidarTest.timerOn(); ++i) {
            window.kolidarTest.advance(1);
            const bytes = context2d.getImageData(0, 0, canvas.width, canvas.height).data;
            let hash = 2166136261;
            for (let b = 0; b < bytes.length; ++b) hash = Math.imul(hash ^ bytes[b], 16777619) >>> 0;
            hashes.push(hash);
          }
          return hashes;
        }, frames.length);
        assert.deepEqual(shown, frames.slice(1, 1 + shown.length), 'every frame of the run');
        assert.equal(shown.length, frames.length - 1, 'as many ticks as the run');
        if (!(await timerOn(page))) {
          assert.equal(await disabled(page, 'Krok1'), true, 'no step once no ball can move');
        }
      });
    }
    assert.deepEqual(page.kolidarErrors, []);
    await context.close();
  });

  test('running, the timeline moves on the run control\'s every so many ticks, as on the desktop', async () => {
    const context = await site.browser.newContext(kWide);
    const page = await openPage(context, site.server.address, kManualClock);
    const core = await loadCore();
    const rate = core._kolidar_timeline_every();
    await click(page, 'Pomiary1');
    await click(page, 'Start1');
    let ticked = 0;
    for (const ticks of [rate - 1, rate, 2 * rate + 3]) {
      await page.evaluate((n) => window.kolidarTest.advance(n), ticks - ticked);
      ticked = ticks;
      const shown = ticks - ticks % rate;
      assert.equal(await page.textContent('#opisCzasu'), `krok ${shown} z ${shown}`, `${ticks} ticks`);
      assert.equal(await page.inputValue('#OsCzasu1'), String(shown), `${ticks} ticks`);
    }
    await context.close();
  });

  test('paused, the timeline shows the very tick the animation stopped at', async () => {
    const context = await site.browser.newContext(kWide);
    const page = await openPage(context, site.server.address, kManualClock);
    await click(page, 'Pomiary1');
    await click(page, 'Start1');
    for (const [ticks, text] of [[5, 'krok 5 z 5'], [2, 'krok 7 z 7']]) {
      await page.evaluate((n) => window.kolidarTest.advance(n), ticks);
      await click(page, 'Stop11');
      assert.equal(await page.textContent('#opisCzasu'), text);
      assert.equal(await page.inputValue('#OsCzasu1'), text.split(' ')[1]);
      assert.equal(await disabled(page, 'KrokWstecz1'), false, 'a tick to step back to');
      await click(page, 'Start1');
    }
    await context.close();
  });

  test('"Tempo" sets the clock\'s step: 30, 60 and 120 ms', async () => {
    const context = await site.browser.newContext(kWide);
    const page = await openPage(context, site.server.address, kManualClock);
    await click(page, 'Pomiary1');
    const frame = await canvasHash(page);
    for (const [label, interval] of [['½×', 60], ['¼×', 120], ['1×', 30], ['¼×', 120]]) {
      await page.selectOption('#Tempo1', {label});
      assert.equal(await page.evaluate(() => window.kolidarTest.tickInterval()), interval, label);
    }
    assert.equal(await canvasHash(page), frame, 'a tempo draws nothing');
    // A new program ("Koniec", then again) starts at the first tempo.
    await click(page, 'Koniec1');
    await click(page, 'runAgain');
    assert.equal(await page.evaluate(() => window.kolidarTest.tickInterval()), 30);
    await click(page, 'Pomiary1');
    assert.equal(await page.inputValue('#Tempo1'), '0');
    await context.close();
  });

  // Two runs, so that the texts have more than one row.
  async function twoRuns(page) {
    const [first, second] = references().panel;
    for (const run of [first, second]) {
      await setUpRun(page, run);
      await click(page, 'Start1');
      await advanceUntil(page, 'stop', 1000);
    }
  }

  test('"Kopiuj" puts the runs on the clipboard as tab-separated text', async () => {
    const context = await site.browser.newContext(kWide);
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin: site.server.address});
    const page = await openPage(context, site.server.address, kManualClock);
    await click(page, 'Pomiary1');
    assert.equal(await disabled(page, 'Kopiuj1'), true, 'nothing to copy');
    await twoRuns(page);
    await click(page, 'Kopiuj1');
    await page.waitForFunction(() => document.getElementById('komunikatPomiary').textContent !== '');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    const table = await runsTable(page);
    assert.equal(table.length, 3);
    assert.deepEqual(parseSeparated(copied, '\t'), table);
    await context.close();
  });

  test('"Kopiuj" without the clipboard\'s permission falls back, and says when it cannot copy', async (t) => {
    for (const [name, copies, message] of [
      ['the old way copies', true, 'Skopiowano do schowka.'],
      ['nothing copies', false, 'Nie udało się skopiować: przeglądarka nie daje dostępu do schowka.'],
    ]) {
      await t.test(name, async () => {
        const context = await site.browser.newContext(kWide);
        await context.addInitScript((works) => {
          navigator.clipboard.writeText = () => Promise.reject(new DOMException('denied', 'NotAllowedError'));
          document.execCommand = (command) => command === 'copy' && works;
        }, copies);
        const page = await openPage(context, site.server.address, kManualClock);
        await click(page, 'Pomiary1');
        await twoRuns(page);
        await click(page, 'Kopiuj1');
        await page.waitForFunction(() => document.getElementById('komunikatPomiary').textContent !== '');
        assert.equal(await page.textContent('#komunikatPomiary'), message);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Kopiuj1', 'the focus stays');
        assert.deepEqual(page.kolidarErrors, []);
        await context.close();
      });
    }
  });

  test('"Zapisz…" downloads the CSV, in both separator conventions', async (t) => {
    for (const [locale, field, decimal] of [['en-US', ',', '.'], ['pl-PL', ';', ',']]) {
      await t.test(locale, async () => {
        const context = await site.browser.newContext({...kWide, locale, acceptDownloads: true});
        const page = await openPage(context, site.server.address, kManualClock);
        await click(page, 'Pomiary1');
        await twoRuns(page);
        const [download] = await Promise.all([page.waitForEvent('download'), click(page, 'Zapisz1')]);
        assert.equal(download.suggestedFilename(), 'kolidar-przebiegi.csv');
        const bytes = await readFile(await download.path());
        assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'UTF-8 with its mark');
        const text = bytes.toString('utf8');
        assert.ok(text.includes('\r\n'), 'rows end in CR LF');
        const table = await runsTable(page);
        assert.ok(table[1].some((cell) => cell.includes(decimal)), `numbers with "${decimal}"`);
        assert.deepEqual(parseSeparated(text, field), table);
        await context.close();
      });
    }
  });

  test('"Wyczyść" empties the list and takes the runs off the plot', async () => {
    const [run] = references().panel;
    const context = await site.browser.newContext(kWide);
    const page = await openPage(context, site.server.address, kManualClock);
    await click(page, 'Pomiary1');
    await setUpRun(page, run);
    await click(page, 'Start1');
    await advanceUntil(page, 'stop', 1000);
    assert.equal((await pictureOf(page, 'wykresKata')).hash, run.end.plot, 'the run\'s dots');
    await click(page, 'Wyczysc2');
    assert.deepEqual(await runsTable(page), parseSeparated(run.runsTsv, '\t').slice(0, 1), 'only the headings');
    assert.equal((await pictureOf(page, 'wykresKata')).hash, run.start.plot, 'no dots');
    for (const id of ['Kopiuj1', 'Zapisz1', 'Wyczysc2']) assert.equal(await disabled(page, id), true, id);
    await context.close();
  });
});
