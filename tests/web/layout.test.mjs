// The page with "Pomiary" open, as a lesson uses it: on a phone held either
// way, a laptop and a projector.  The picture and the panel are in view
// together; nothing is cut off, too small to read or too small to hit; on a
// large screen the panel is as large as the window; and every picture is
// still its own pixels, each a solid block of device pixels.  Below the
// width at which the whole window would be too small, its parts are set in
// a column.
import assert from 'node:assert/strict';
import {before, describe, test} from 'node:test';

import {decodePng} from './png.mjs';
import {chromiumPath, haveChromium, loadCore, openPage, openPanel, sharedBrowser, tapMisses} from './site.mjs';

const kManualClock = '?clock=manual';
const kFrame = {width: 570, height: 250};
// The window's own width, and the panel's (style.css).
const kWindowWidth = 580;
const kPanelWidth = 664;
// The three pictures of "Pomiary": canvas, the core's function, size.
const kPictures = [
  ['wykresPedu', '_kolidar_momentum_picture', {width: 240, height: 180}],
  ['wykresEnergii', '_kolidar_energy_picture', {width: 120, height: 180}],
  ['wykresKata', '_kolidar_scattering_picture', {width: 260, height: 200}],
];

// Playwright's Pixel 7, written out, as in screens.test.mjs.
const kPhone = {viewport: {width: 412, height: 839}, screen: {width: 412, height: 915}, deviceScaleFactor: 2.625,
  isMobile: true, hasTouch: true};
const kPhoneLandscape = {...kPhone, viewport: {width: 863, height: 360}, screen: {width: 915, height: 412}};
const kScreens = [
  ['phone, portrait', kPhone],
  ['phone, landscape', kPhoneLandscape],
  ['laptop 1366 x 768', {viewport: {width: 1366, height: 768}}],
  // Too narrow for the panel beside the window: it is below.
  ['1024 x 768', {viewport: {width: 1024, height: 768}}],
  ['projector 1920 x 1080', {viewport: {width: 1920, height: 1080}}],
  ['projector 1920 x 1080 at ratio 2', {viewport: {width: 1920, height: 1080}, deviceScaleFactor: 2}],
];
const isPhone = (screen) => screen.isMobile === true;
const isLarge = (screen) => screen.viewport.width >= kWindowWidth + kPanelWidth;

// The default run to its end, as the page's own core makes it: the frame
// and the panel's pictures, RGBA bytes.
async function coreAfterRun() {
  const core = await loadCore();
  const separator = core._malloc(2);
  core.stringToUTF8('.', separator, 2);
  core._kolidar_create(separator);
  core._free(separator);
  core._kolidar_start();
  for (let i = 0; i < 20000 && core._kolidar_timer_on(); ++i) core._kolidar_tick();
  const bytes = (pointer, {width, height}) => Uint8Array.from(core.HEAPU8.subarray(pointer, pointer + width * height * 4));
  const pictures = {wykres1: {...kFrame, bytes: bytes(core._kolidar_frame(), kFrame)}};
  for (const [id, draw, size] of kPictures) pictures[id] = {...size, bytes: bytes(core[draw](), size)};
  return pictures;
}

// The device pixel X of a picture at `ratio` shows its pixel floor((X + 0.5) / ratio).
// `inset`: the device rows and columns at each edge left unchecked.
function misplacedPixels(shot, place, picture, ratio, inset = 0) {
  let misplaced = 0;
  for (let y = inset; y < place.height - inset; ++y) {
    const row = Math.min(picture.height - 1, Math.floor((y + 0.5) / ratio));
    for (let x = inset; x < place.width - inset; ++x) {
      const column = Math.min(picture.width - 1, Math.floor((x + 0.5) / ratio));
      const at = ((place.top + y) * shot.width + place.left + x) * 4;
      const from = (row * picture.width + column) * 4;
      for (let c = 0; c < 3; ++c) {
        if (shot.data[at + c] !== picture.bytes[from + c]) {
          ++misplaced;
          break;
        }
      }
    }
  }
  return misplaced;
}

describe('the page with "Pomiary" on every screen', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser();
  let expected;
  before(async () => {
    expected = await coreAfterRun();
  });

  async function openOn(screen) {
    const context = await site.browser.newContext({...screen, locale: 'en-US'});
    const page = await openPage(context, site.server.address, kManualClock);
    page.closeAll = () => context.close();
    return page;
  }

  async function runWithPanel(page) {
    await openPanel(page);
    await page.click('#Start1');
    await page.evaluate(() => window.kolidarTest.advanceUntil('end', 20000));
  }

  // The boxes that matter, in CSS pixels of the viewport.
  const layout = (page) => page.evaluate(() => {
    const box = (element) => element.getBoundingClientRect().toJSON();
    const root = document.documentElement;
    const values = document.getElementById('tabelaWartosci');
    const runs = document.getElementById('listaPrzebiegow');
    const cells = (table) => [...table.querySelectorAll('th, td')].map((cell) => ({text: cell.textContent, ...box(cell)}));
    return {
      viewport: {width: root.clientWidth, height: root.clientHeight},
      scroll: {width: root.scrollWidth, x: scrollX, y: scrollY},
      layout: root.dataset.layout ?? 'window',
      panelPlace: document.body.dataset.panel,
      window: box(document.getElementById('Form1')),
      picture: box(document.getElementById('wykres1')),
      panel: box(document.getElementById('formPomiary')),
      values: {table: box(values), box: box(values.parentElement), cells: cells(values)},
      runs: {table: box(runs), box: box(runs.parentElement)},
      windowZoom: document.getElementById('opis1').currentCSSZoom,
      panelZoom: document.getElementById('katMiedzyTorami').currentCSSZoom,
      momentumWidth: box(document.getElementById('wykresPedu')).width,
    };
  });

  const inside = (inner, outer, slack = 0.5) => inner.left >= outer.left - slack && inner.top >= outer.top - slack &&
      inner.right <= outer.right + slack && inner.bottom <= outer.bottom + slack;
  const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

  // The picture is wholly on the screen and nothing covers it.
  async function assertPictureInView(page, where) {
    const shown = await layout(page);
    const screen = {left: 0, top: 0, right: shown.viewport.width, bottom: shown.viewport.height};
    assert.ok(inside(shown.picture, screen), `${where}: the picture in view: ${JSON.stringify(shown.picture)}`);
    assert.ok(!overlap(shown.picture, shown.panel), `${where}: the panel beside or below the picture, not over it`);
    const covered = await page.$eval('#wykres1', (canvas) => {
      const b = canvas.getBoundingClientRect();
      return [[0.05, 0.05], [0.5, 0.5], [0.95, 0.95]].filter(([fx, fy]) =>
        document.elementFromPoint(b.left + fx * b.width, b.top + fy * b.height) !== canvas);
    });
    assert.deepEqual(covered, [], `${where}: nothing over the picture`);
  }

  test('the picture and the panel are in view together, and the panel keeps the picture in view as it scrolls',
      async (t) => {
        for (const [name, screen] of kScreens) {
          await t.test(name, async () => {
            const page = await openOn(screen);
            await runWithPanel(page);
            const shown = await layout(page);
            assert.ok(shown.scroll.width <= shown.viewport.width, `no sideways scroll: ${shown.scroll.width}`);
            assert.equal(shown.panelPlace, isLarge(screen) || screen === kPhoneLandscape ? 'beside' : 'below');
            await assertPictureInView(page, 'opened');
            // Enough of the panel to read: a good part of the screen.
            const seen = Math.min(shown.panel.bottom, shown.viewport.height) - Math.max(shown.panel.top, 0);
            assert.ok(seen >= 0.38 * shown.viewport.height, `${seen} CSS pixels of the panel in view`);
            // Scrolled to the runs list at its end, and a run made there.
            await page.$eval('#formPomiary', (panel) => {
              panel.scrollTop = panel.scrollHeight;
            });
            await page.evaluate(() => document.getElementById('Wyczysc2').scrollIntoView({block: 'nearest'}));
            await page.click('#wyczysc1');
            await page.click('#Start1');
            await page.evaluate(() => window.kolidarTest.advance(30));
            await assertPictureInView(page, 'the panel scrolled to its end, during a run');
            const after = await layout(page);
            assert.deepEqual([after.scroll.x, after.scroll.y], [0, 0], 'the page itself did not scroll');
            assert.deepEqual(page.kolidarErrors, []);
            await page.closeAll();
          });
        }
      });

  test('every quantity and every column of the tables is in view without scrolling sideways', async (t) => {
    const kQuantities = ['v', 'vx', 'vy', 'θ (°)', 'px', 'py', 'Ek'];
    for (const [name, screen] of kScreens) {
      await t.test(name, async () => {
        const page = await openOn(screen);
        await runWithPanel(page);
        const {values, runs, viewport} = await layout(page);
        const screenBox = {left: 0, top: -Infinity, right: viewport.width, bottom: Infinity};
        assert.ok(values.table.width <= values.box.width + 0.5,
            `the values table ${values.table.width} wide in a box ${values.box.width} wide`);
        for (const cell of values.cells) {
          assert.ok(inside(cell, {...values.box, top: -Infinity, bottom: Infinity}) && inside(cell, screenBox),
              `the cell "${cell.text}" in sight: ${JSON.stringify(cell)}`);
        }
        const texts = values.cells.map((cell) => cell.text);
        for (const quantity of kQuantities) assert.ok(texts.includes(quantity), `${quantity} is shown`);
        // On a phone the balls are the columns, the quantities the rows.
        const headings = await page.$$eval('#tabelaWartosci thead th', (cells) => cells.map((cell) => cell.textContent));
        if (isPhone(screen)) assert.equal(headings[0], 'Kula 1 przed', 'turned on a phone');
        else assert.deepEqual(headings, kQuantities, 'as the core gives it on a larger screen');
        // Beside the window on a larger screen the runs list shows every
        // column; on a phone it may scroll sideways inside its own box.
        if (!isPhone(screen)) {
          assert.ok(runs.table.width <= runs.box.width + 0.5, `the runs list ${runs.table.width} in ${runs.box.width}`);
        }
        await page.closeAll();
      });
    }
  });

  test('on a large screen the panel is zoomed as the window is', async (t) => {
    for (const [name, screen] of kScreens.filter(([, options]) => isLarge(options))) {
      await t.test(name, async () => {
        const page = await openOn(screen);
        await runWithPanel(page);
        const shown = await layout(page);
        assert.ok(shown.windowZoom > 1, `the window is enlarged: ${shown.windowZoom}`);
        assert.ok(Math.abs(shown.panelZoom / shown.windowZoom - 1) < 0.01,
            `the panel at ${shown.panelZoom}, the window at ${shown.windowZoom}`);
        // Its pictures as large as the window's.
        const pictureZoom = shown.picture.width / kFrame.width;
        assert.ok(Math.abs(shown.momentumWidth / 240 / pictureZoom - 1) < 0.01,
            `the momentum diagram ${shown.momentumWidth} CSS pixels wide, the picture ${shown.picture.width}`);
        // Texts as well: the panel's figures at 12 pixels of its own, the window's labels at 11.
        const sizes = await page.evaluate(() => ['katMiedzyTorami', 'opis1'].map((id) => {
          const element = document.getElementById(id);
          return parseFloat(getComputedStyle(element).fontSize) * element.currentCSSZoom;
        }));
        assert.ok(Math.abs(sizes[0] / sizes[1] - 12 / 11) < 0.02, `the panel's text ${sizes[0]}, the window's ${sizes[1]}`);
        if (screen.viewport.width === 1920) assert.ok(sizes[0] >= 18, `a projector's text: ${sizes[0]} CSS pixels`);
        await page.closeAll();
      });
    }
  });

  // Every element with text of its own, on the screen and not only for screen readers.
  const textSizes = (page, selector) => page.$$eval(selector, (roots) => roots.flatMap((root) =>
    [root, ...root.querySelectorAll('*')].filter((element) => {
      const b = element.getBoundingClientRect();
      return b.width > 1 && b.height > 1 && getComputedStyle(element).visibility !== 'hidden' &&
          [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== '');
    }).map((element) => ({
      id: element.id || `${element.tagName} "${element.textContent.slice(0, 20)}"`,
      size: parseFloat(getComputedStyle(element).fontSize) * element.currentCSSZoom,
    }))));

  // Where a tap on the element misses it, once it is scrolled into view in
  // the panel.
  const misses = async (page, element) => {
    await element.evaluate((target) => target.scrollIntoView({block: 'nearest', inline: 'nearest'}));
    return element.evaluate(tapMisses);
  };

  test('on a phone every text is at least 12 CSS pixels and every control takes taps on 24 x 24', async (t) => {
    for (const [name, screen] of kScreens.filter(([, options]) => isPhone(options))) {
      await t.test(name, async () => {
        const page = await openOn(screen);
        await runWithPanel(page);
        // Held sideways the phone is wide enough for the window's own
        // layout, at about 0.9 of its size: its labels are the window's.
        const selector = screen === kPhone ? '#Form1, #formPomiary, #Jezyk' : '#formPomiary, #Jezyk';
        const small = (await textSizes(page, selector)).filter(({size}) => size < 12);
        assert.deepEqual(small, [], 'texts smaller than 12 CSS pixels');
        const controls = await page.$$('#Form1 nav > button:not([hidden]), #Form1 .dropdown > button, ' +
            '#client input, #formPomiary button, #formPomiary select, #formPomiary input, #Jezyk select');
        assert.ok(controls.length >= 20, `${controls.length} controls`);
        for (const control of controls) {
          const id = await control.evaluate((element) => element.id);
          assert.deepEqual(await misses(page, control), [], id);
        }
        await page.closeAll();
      });
    }
  });

  test('every picture is the core\'s pixels, each a solid block of device pixels, the panel\'s scrolled into view',
      async (t) => {
        for (const [name, screen] of kScreens) {
          await t.test(name, async () => {
            const page = await openOn(screen);
            await runWithPanel(page);
            // The pictures' words stand over their margins and arrows as
            // text; here only the pixels beneath them are compared.
            await page.addStyleTag({content: '.picture-labels { visibility: hidden !important; }'});
            for (const id of ['wykres1', ...kPictures.map(([canvas]) => canvas)]) {
              // The panel's pictures scroll with it, and are placed anew
              // once it has scrolled; the window's picture never moves.
              if (id !== 'wykres1') {
                await page.$eval(`#${id}`, (canvas) => {
                  canvas.scrollIntoView({block: 'center'});
                  return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
                });
              }
              const place = await page.$eval(`#${id}`, (canvas) => {
                const density = devicePixelRatio;
                const box = canvas.getBoundingClientRect();
                const root = getComputedStyle(document.documentElement);
                const zoom = Number(root.getPropertyValue(canvas.id === 'wykres1' ? '--scale' : '--panel-scale'));
                return {exactLeft: box.left * density, exactTop: box.top * density,
                  left: Math.round(box.left * density), top: Math.round(box.top * density),
                  width: canvas.width, height: canvas.height, ratio: Math.max(canvas.id === 'wykres1' ? 0 : 1, zoom * density)};
              });
              // Its corner on a device pixel, wherever the panel has scrolled to.
              assert.ok(Math.abs(place.exactLeft - place.left) < 0.01 && Math.abs(place.exactTop - place.top) < 0.01,
                  `${id} at ${place.exactLeft}, ${place.exactTop} device pixels`);
              const picture = expected[id];
              // A picture a device pixel short of size x ratio is eased to what it holds (scaled_picture.js).
              const shows = (length, pictureLength) => Math.floor((length - 0.5) / place.ratio) >= pictureLength - 1;
              const ratio = shows(place.width, picture.width) && shows(place.height, picture.height) ? place.ratio
                : Math.min(place.width / picture.width, place.height / picture.height);
              assert.ok(ratio >= 1, `${id}: ${ratio} device pixels a pixel`);
              assert.ok(Math.abs(place.width - picture.width * ratio) <= 1, `${id}: ${place.width} device pixels wide`);
              const shot = decodePng(await page.screenshot());
              // Chromium emulating a phone's density draws what its panel
              // scrolls a fraction of a device pixel off, which can blend a
              // picture's outermost row or column with its surroundings;
              // inside them every pixel is the picture's.
              const inset = id !== 'wykres1' && isPhone(screen) ? 1 : 0;
              assert.equal(misplacedPixels(shot, place, picture, ratio, inset), 0, `${id}: screen pixels not the picture's`);
            }
            await page.closeAll();
          });
        }
      });
});

describe('the window\'s parts in a column on a narrow screen', {skip: !haveChromium() && `no browser at ${chromiumPath}`},
    () => {
      const site = sharedBrowser();

      test('below 0.9 of the window\'s width, and only there', async (t) => {
        const kRows = [
          // width, density, in a column
          [412, 2.625, true],
          [360, 3, true],
          [521, 2, true],
          [522, 2, false],
          [kWindowWidth, 1, false],
        ];
        for (const [width, density, column] of kRows) {
          await t.test(`${width} CSS pixels at ratio ${density}`, async () => {
            const context = await site.browser.newContext({viewport: {width, height: 800}, deviceScaleFactor: density,
              isMobile: true, hasTouch: true, locale: 'en-US'});
            const page = await openPage(context, site.server.address, kManualClock);
            const shown = await page.evaluate(() => {
              const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
              return {
                layout: document.documentElement.dataset.layout, scroll: document.documentElement.scrollWidth,
                menu: box('MainMenu1'), picture: box('wykres1'), status: box('StaticText1'),
                sliders: ['suwakv1', 'suwakm1', 'suwakb'].map(box),
                labels: ['opis1', 'opisv1', 'opis2', 'opism2', 'opis4', 'opisb2', 'StaticText1'].map((id) => {
                  const element = document.getElementById(id);
                  return parseFloat(getComputedStyle(element).fontSize) * element.currentCSSZoom;
                }),
              };
            });
            assert.ok(shown.scroll <= width, `no sideways scroll: ${shown.scroll}`);
            if (!column) {
              assert.equal(shown.layout, undefined, 'the window whole');
              assert.ok(shown.picture.top > shown.sliders[0].bottom, 'the sliders above the picture, as on the desktop');
              await context.close();
              return;
            }
            assert.equal(shown.layout, 'column');
            // The menu, the picture as wide as the screen, the sliders, the status line.
            assert.ok(shown.menu.bottom <= shown.picture.top + 0.5, 'the menu above the picture');
            assert.ok(Math.abs(shown.picture.left) < 1 / density && Math.abs(shown.picture.width - width) < 1 / density,
                `the picture at the full width: ${JSON.stringify(shown.picture)}`);
            let above = shown.picture.bottom;
            for (const slider of shown.sliders) {
              assert.ok(slider.top >= above - 0.5, 'each slider below the last');
              assert.ok(slider.width >= 0.9 * width, `a slider ${slider.width} CSS pixels wide`);
              above = slider.bottom;
            }
            assert.ok(shown.status.top >= above, 'the status line below the sliders');
            for (const size of shown.labels) assert.ok(size >= 12, `a label at ${size} CSS pixels`);
            await context.close();
          });
        }
      });
    });
