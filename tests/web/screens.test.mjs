// The page on a phone, a laptop, a projector and a 4K screen, in Chromium
// with device emulation: it fits the screen, keeps the picture's pixels, and
// can be worked by touch.
import assert from 'node:assert/strict';
import {before, describe, test} from 'node:test';

import {decodePng} from './png.mjs';
import {chromiumPath, haveChromium, loadCore, openPage, sharedBrowser, tapMisses} from './site.mjs';

const kManualClock = '?clock=manual';
const kFrameWidth = 570;
const kFrameHeight = 250;
// The window's own size: a 578 x 383 client area under a 20-pixel menu bar
// and its 1-pixel rule, in a 1-pixel border.
const kWindowWidth = 580;
const kWindowHeight = 406;
const kStatusRunning = 'Aby zmienić parametry wybierz "Restart"';

// Playwright's Pixel 7, written out: device emulation as Chromium does it.
const kPhone = {viewport: {width: 412, height: 839}, screen: {width: 412, height: 915}, deviceScaleFactor: 2.625,
  isMobile: true, hasTouch: true};
const kPhoneLandscape = {...kPhone, viewport: {width: 863, height: 360}, screen: {width: 915, height: 412}};
const kScreens = [
  ['phone, portrait', kPhone],
  ['phone, landscape', kPhoneLandscape],
  ['Chromebook 1366 x 768', {viewport: {width: 1366, height: 768}}],
  ['projector 1920 x 1080', {viewport: {width: 1920, height: 1080}}],
  ['3840 x 2160 at ratio 2', {viewport: {width: 1920, height: 1080}, deviceScaleFactor: 2}],
];

// The frame the core draws after `ticks` ticks of the default run, as the
// page's own core would: RGBA bytes.
async function coreFrame(ticks) {
  const core = await loadCore();
  const separator = core._malloc(2);
  core.stringToUTF8('.', separator, 2);
  core._kolidar_create(separator);
  core._free(separator);
  core._kolidar_start();
  for (let i = 0; i < ticks && core._kolidar_timer_on(); ++i) core._kolidar_tick();
  return Uint8Array.from(core.HEAPU8.subarray(core._kolidar_frame(), core._kolidar_frame() + kFrameWidth * kFrameHeight * 4));
}

// Colours as 0xRRGGBB, pixel by pixel, of an RGBA image's window.
function colours(data, imageWidth, left, top, width, height) {
  const out = new Uint32Array(width * height);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const at = ((top + y) * imageWidth + left + x) * 4;
      out[y * width + x] = (data[at] << 16) | (data[at + 1] << 8) | data[at + 2];
    }
  }
  return out;
}

// For each colour, how many separate pieces (8-connected) it makes: a dot of
// a dotted path is a piece of its own, however many pixels show it.
function piecesByColour(pixels, width, height) {
  const seen = new Uint8Array(pixels.length);
  const counts = new Map();
  const stack = [];
  for (let start = 0; start < pixels.length; ++start) {
    if (seen[start]) continue;
    const colour = pixels[start];
    counts.set(colour, (counts.get(colour) ?? 0) + 1);
    seen[start] = 1;
    stack.push(start);
    while (stack.length > 0) {
      const at = stack.pop();
      const x = at % width;
      const y = (at - x) / width;
      for (let dy = -1; dy <= 1; ++dy) {
        for (let dx = -1; dx <= 1; ++dx) {
          const nx = x + dx;
          const ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const next = ny * width + nx;
          if (!seen[next] && pixels[next] === colour) {
            seen[next] = 1;
            stack.push(next);
          }
        }
      }
    }
  }
  return counts;
}

const hex = (colour) => colour.toString(16).padStart(6, '0');

describe('the page on every screen', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser();

  async function openOn(screen, query = '') {
    const context = await site.browser.newContext({...screen, locale: 'en-US'});
    const page = await openPage(context, site.server.address, query);
    page.closeAll = () => context.close();
    return page;
  }

  // What the page shows, in CSS pixels of the viewport.
  const layout = (page) => page.evaluate(() => {
    const box = (element) => {
      const b = element.getBoundingClientRect();
      return {left: b.left, top: b.top, right: b.right, bottom: b.bottom, width: b.width, height: b.height};
    };
    const root = document.documentElement;
    const canvas = document.getElementById('wykres1');
    const parts = [...document.querySelectorAll('#Form1 nav > button, #Form1 .dropdown > button, #client > *')]
        .filter((element) => element.getClientRects().length > 0);
    return {
      viewport: {width: root.clientWidth, height: root.clientHeight},
      scroll: {width: root.scrollWidth, height: root.scrollHeight},
      innerWidth, zoomedOut: visualViewport.scale, ratio: devicePixelRatio,
      scale: Number(getComputedStyle(root).getPropertyValue('--scale')),
      window: box(document.getElementById('Form1')),
      canvas: {...box(canvas), pixels: [canvas.width, canvas.height]},
      parts: parts.map((element) => ({id: element.id || element.className, ...box(element)})),
    };
  });

  // Screens as wide as the window or wider show it whole; on a narrower one
  // its parts are set in a column (layout.test.mjs).
  test('the window fits each screen at the largest scale, in proportion', async (t) => {
    for (const [name, screen] of kScreens.filter(([, options]) => options.viewport.width >= kWindowWidth)) {
      await t.test(name, async () => {
        const page = await openOn(screen);
        const shown = await layout(page);
        const {viewport, window: form, canvas} = shown;
        assert.equal(shown.zoomedOut, 1, 'the browser did not zoom out');
        assert.equal(shown.innerWidth, viewport.width, 'the layout is as wide as the screen');
        assert.ok(shown.scroll.width <= viewport.width, `no sideways scroll: ${shown.scroll.width} > ${viewport.width}`);
        assert.ok(shown.scroll.height <= viewport.height, `no scroll: ${shown.scroll.height} > ${viewport.height}`);
        for (const part of [form, ...shown.parts]) {
          assert.ok(part.left >= 0 && part.top >= 0 && part.right <= viewport.width && part.bottom <= viewport.height,
              `${part.id ?? 'the window'} inside the viewport: ${JSON.stringify(part)}`);
        }
        // The largest scale: the window meets two edges of the viewport.
        const fit = Math.min(viewport.width / kWindowWidth, viewport.height / kWindowHeight);
        assert.ok(Math.abs(shown.scale - fit) / fit < 0.005, `scale ${shown.scale}, fit ${fit}`);
        assert.ok(viewport.width - form.width < 1.5 || viewport.height - form.height < 1.5,
            `the window ${form.width} x ${form.height} fills the viewport one way`);
        assert.ok(Math.abs(form.width / form.height - kWindowWidth / kWindowHeight) < 0.01, 'the proportions');
        assert.ok(Math.abs(canvas.width - kFrameWidth * shown.scale) < 1, `the picture ${canvas.width} CSS pixels wide`);
        // Its own pixels, one per device pixel, and at least one per frame pixel.
        const ratio = shown.scale * shown.ratio;
        assert.ok(ratio >= 1, `ratio ${ratio}`);
        const device = [canvas.width * shown.ratio, canvas.height * shown.ratio];
        for (const i of [0, 1]) {
          assert.ok(Math.abs(canvas.pixels[i] - device[i]) <= 1, `canvas ${canvas.pixels} for ${device}`);
        }
        if (viewport.width === 1920) assert.ok(canvas.width >= 2 * kFrameWidth, 'at least twice the size');
        assert.deepEqual(page.kolidarErrors, []);
        await page.closeAll();
      });
    }
  });

  test('a screen too small for one device pixel per frame pixel scrolls', async (t) => {
    const kRows = [
      // screen, the scale that keeps one device pixel per frame pixel
      [{viewport: {width: 500, height: 350}}, 1],
      [{viewport: {width: 200, height: 300}, deviceScaleFactor: 2}, 0.5],
    ];
    for (const [screen, scale] of kRows) {
      await t.test(`${screen.viewport.width} x ${screen.viewport.height} at ${screen.deviceScaleFactor ?? 1}`, async () => {
        const page = await openOn(screen);
        const shown = await layout(page);
        assert.equal(shown.scale, scale);
        assert.deepEqual(shown.canvas.pixels, [kFrameWidth, kFrameHeight]);
        assert.ok(shown.scroll.width > shown.viewport.width, 'the page scrolls sideways to the rest');
        await page.closeAll();
      });
    }
  });

  // The default run late on: both dotted paths are long, with a corner each.
  const kTicks = 150;
  let frame;
  before(async () => {
    const bytes = await coreFrame(kTicks);
    const pixels = colours(bytes, kFrameWidth, 0, 0, kFrameWidth, kFrameHeight);
    frame = {pixels, colours: new Set(pixels), pieces: piecesByColour(pixels, kFrameWidth, kFrameHeight)};
  });

  async function runUntilLate(page) {
    await page.click('#Start1');
    await page.evaluate((n) => window.kolidarTest.advance(n), kTicks);
  }

  // The screen's pixels where the picture is, against the frame.
  // Playwright's screenshot, in device pixels; after a change of density
  // that Playwright does not know of, Chromium's own.
  const screenshot = (page) => page.screenshot();
  async function chromiumScreenshot(page) {
    const cdp = await page.context().newCDPSession(page);
    const {width, height, ratio} = await page.evaluate(() =>
      ({width: document.documentElement.clientWidth, height: document.documentElement.clientHeight, ratio: devicePixelRatio}));
    const {data} = await cdp.send('Page.captureScreenshot', {format: 'png', clip: {x: 0, y: 0, width, height, scale: ratio}});
    await cdp.detach();
    return Buffer.from(data, 'base64');
  }

  async function assertSharp(page, capture = screenshot) {
    const shown = await layout(page);
    const {canvas, ratio, scale} = shown;
    const shot = decodePng(await capture(page));
    assert.deepEqual([shot.width, shot.height], [Math.round(shown.viewport.width * ratio),
      Math.round(shown.viewport.height * ratio)], 'the screenshot in device pixels');
    // The picture's corner is on the device pixel nearest its place.
    const left = Math.round(canvas.left * ratio);
    const top = Math.round(canvas.top * ratio);
    const r = scale * ratio;
    const width = Math.round(kFrameWidth * r);
    const height = Math.round(kFrameHeight * r);
    const screenPixels = colours(shot.data, shot.width, left, top, width, height);

    const strangers = new Set([...new Set(screenPixels)].filter((colour) => !frame.colours.has(colour)));
    const strangerCount = screenPixels.filter((colour) => strangers.has(colour)).length;
    assert.equal(strangerCount, 0, `${strangerCount} of ${screenPixels.length} screen pixels are colours the ` +
        `frame does not have, such as ${[...strangers].slice(0, 5).map(hex)}`);
    const screenPieces = piecesByColour(screenPixels, width, height);
    for (const [colour, count] of frame.pieces) {
      assert.equal(screenPieces.get(colour), count, `pieces of ${hex(colour)} (the dots of a path are pieces)`);
    }
    // And each is where the rule puts it: device pixel X shows frame pixel
    // floor((X + 0.5) / ratio).
    let misplaced = 0;
    for (let y = 0; y < height; ++y) {
      const row = Math.min(kFrameHeight - 1, Math.floor((y + 0.5) / r));
      for (let x = 0; x < width; ++x) {
        const column = Math.min(kFrameWidth - 1, Math.floor((x + 0.5) / r));
        if (screenPixels[y * width + x] !== frame.pixels[row * kFrameWidth + column]) ++misplaced;
      }
    }
    assert.equal(misplaced, 0, `${misplaced} screen pixels are not the frame pixel the rule puts there`);
  }

  test('the picture on screen is the frame\'s pixels: only its colours, every dot', async (t) => {
    // Else the count of pieces would prove little.
    assert.ok(frame.pieces.get(0xff0000) > 30 && frame.pieces.get(0x0000ff) > 30, 'the frame has dotted paths');
    for (const [name, screen] of kScreens) {
      await t.test(name, async () => {
        const page = await openOn(screen, kManualClock);
        await runUntilLate(page);
        await assertSharp(page);
        await page.closeAll();
      });
    }
  });

  // Where a tap lands: on the element, or what else.
  const misses = (page, selector) => page.$eval(selector, tapMisses);

  test('menu commands and sliders take taps on 24 x 24 CSS pixels', async (t) => {
    const targets = ['Start1', 'Stop11', 'wyczysc1', 'Koniec1', 'Pomiary1', 'Pomoc1', 'Pelnyekran1', 'suwakv1', 'suwakm1',
      'suwakb'];
    for (const [name, screen] of kScreens) {
      await t.test(name, async () => {
        const page = await openOn(screen);
        for (const id of targets) assert.deepEqual(await misses(page, `#${id}`), [], id);
        await page.click('#Pomoc1');
        for (const id of ['Opisprogramu1', 'Oprogramie1']) {
          assert.deepEqual(await misses(page, `#${id}`), [], id);
        }
        await page.closeAll();
      });
    }
  });

  test('a phone works by touch: tap a command, drag a slider', async () => {
    const page = await openOn(kPhone, kManualClock);
    const centre = (selector) => page.$eval(selector, (element) => {
      const box = element.getBoundingClientRect();
      return {x: box.left + box.width / 2, y: box.top + box.height / 2, width: box.width, height: box.height};
    });
    // The drag starts below the slider's own 15 pixels, where only its
    // larger target is.
    const slider = await centre('#suwakv1');
    const {scale} = await layout(page);
    assert.ok(9 > (15 * scale) / 2, 'the touch is off the drawn slider');
    const touch = await page.context().newCDPSession(page);
    const at = (x, y) => [{x, y}];
    const from = {x: slider.x, y: slider.y + 9};
    await touch.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: at(from.x, from.y)});
    for (let step = 1; step <= 10; ++step) {
      await touch.send('Input.dispatchTouchEvent',
          {type: 'touchMove', touchPoints: at(from.x + (slider.width * step) / 10, from.y)});
    }
    await touch.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    assert.equal(await page.inputValue('#suwakv1'), '10');
    assert.equal(await page.textContent('#opisv1'), '10');

    // Start, tapped just below its drawn box.
    const start = await centre('#Start1');
    await page.touchscreen.tap(start.x, start.y + start.height / 2 + 3);
    assert.equal(await page.textContent('#StaticText1'), kStatusRunning);
    assert.deepEqual(page.kolidarErrors, []);
    await page.closeAll();
  });

  test('the help dialogs fit a phone\'s screen and scroll inside', async (t) => {
    for (const [name, screen] of kScreens.slice(0, 2)) {
      for (const item of ['Opisprogramu1', 'Oprogramie1']) {
        await t.test(`${name}, ${item}`, async () => {
          const page = await openOn(screen);
          await page.tap('#Pomoc1');
          await page.tap(`#${item}`);
          const dialog = await page.$eval('dialog[open]', (element) => {
            const box = element.getBoundingClientRect();
            return {id: element.id, left: box.left, top: box.top, right: box.right, bottom: box.bottom,
              scrolls: element.scrollHeight > element.clientHeight || element.scrollWidth > element.clientWidth,
              viewport: {width: document.documentElement.clientWidth, height: document.documentElement.clientHeight},
              pageScroll: document.documentElement.scrollWidth};
          });
          assert.ok(dialog.left >= 0 && dialog.top >= 0 && dialog.right <= dialog.viewport.width &&
              dialog.bottom <= dialog.viewport.height, `the dialog inside the screen: ${JSON.stringify(dialog)}`);
          assert.ok(dialog.pageScroll <= dialog.viewport.width, 'no sideways scroll');
          // The description is taller than a phone held sideways.
          if (name === 'phone, landscape' && item === 'Opisprogramu1') assert.ok(dialog.scrolls, 'it scrolls');
          // What does not fit is reached by scrolling the dialog; OK closes it.
          await page.tap(`#${dialog.id} .ok`);
          assert.equal(await page.$('dialog[open]'), null);
          await page.closeAll();
        });
      }
    }
  });

  test('the page follows the window\'s size, orientation and zoom', async (t) => {
    const scaleOf = (page) => page.evaluate(() => Number(getComputedStyle(document.documentElement).getPropertyValue('--scale')));
    const settle = (page, before) => page.waitForFunction((old) =>
      Number(getComputedStyle(document.documentElement).getPropertyValue('--scale')) !== old, before);
    const kRows = [
      // name, the screen at first, the screen after
      ['a larger window', {viewport: {width: 1366, height: 768}}, {width: 1920, height: 1080, density: 1}],
      ['a phone turned', kPhone, {width: 863, height: 360, density: 2.625}],
      // Zooming the page to 125 % makes CSS pixels larger: fewer of them, at a density of 1.25.
      ['the page zoomed to 125 %', {viewport: {width: 1366, height: 768}}, {width: 1093, height: 614, density: 1.25}],
    ];
    for (const [name, screen, change] of kRows) {
      await t.test(name, async () => {
        const page = await openOn(screen, kManualClock);
        await runUntilLate(page);
        const before = await scaleOf(page);
        const zoomed = change.density !== (screen.deviceScaleFactor ?? 1);
        if (zoomed) {
          const cdp = await page.context().newCDPSession(page);
          await cdp.send('Emulation.setDeviceMetricsOverride',
              {width: change.width, height: change.height, deviceScaleFactor: change.density, mobile: false});
        } else {
          await page.setViewportSize({width: change.width, height: change.height});
        }
        await settle(page, before);
        const shown = await layout(page);
        const fit = Math.min(change.width / kWindowWidth, change.height / kWindowHeight);
        assert.equal(shown.ratio, change.density);
        assert.ok(Math.abs(shown.scale - fit) / fit < 0.005, `scale ${shown.scale}, fit ${fit}`);
        assert.ok(shown.scroll.width <= shown.viewport.width, 'no sideways scroll');
        await assertSharp(page, zoomed ? chromiumScreenshot : screenshot);
        await page.closeAll();
      });
    }
  });

  test('"Pełny ekran" beside the other commands enters full screen and leaves it', async () => {
    const page = await openOn({viewport: {width: 1920, height: 1080}});
    assert.deepEqual(await page.$$eval('#MainMenu1 > button, #MainMenu1 > .dropdown > button',
        (items) => items.map((item) => item.textContent)), ['Start', 'Stop', 'Restart', 'Koniec', 'Pomiary',
          'Laboratorium', 'Pomoc', 'Pełny ekran']);
    const state = () => page.evaluate(() =>
      [document.fullscreenElement === document.documentElement, document.getElementById('Pelnyekran1').ariaChecked]);
    await page.click('#Pelnyekran1');
    await page.waitForFunction(() => document.getElementById('Pelnyekran1').ariaChecked === 'true');
    assert.deepEqual(await state(), [true, 'true']);
    await page.click('#Pelnyekran1');
    await page.waitForFunction(() => document.getElementById('Pelnyekran1').ariaChecked === 'false');
    assert.deepEqual(await state(), [false, 'false']);
    assert.deepEqual(page.kolidarErrors, []);
    await page.closeAll();
  });
});
