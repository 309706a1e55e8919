// The page on a phone, a laptop, a projector and a 4K screen, in Chromium
// with device emulation: it fits the screen, keeps the picture's pixels, and
// can be worked by touch.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {decodePng} from './png.mjs';
import {chromiumPath, haveChromium, launchChromium, loadCore, openPage, startServer} from './site.mjs';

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
  let server;
  let browser;

  before(async () => {
    server = await startServer();
    browser = await launchChromium();
  });
  after(async () => {
    await browser?.close();
    server?.stop();
  });

  async function openOn(screen, query = '') {
    const context = await browser.newContext({...screen, locale: 'en-US'});
    const page = await openPage(context, server.address, query);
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

  test('the window fits each screen at the largest scale, in proportion', async (t) => {
    for (const [name, screen] of kScreens) {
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

  test('the picture on screen is the frame\'s pixels: only its colours, every dot', async (t) => {
    // Late in the default run: both dotted paths are long, with a corner each.
    const ticks = 150;
    const frame = await coreFrame(ticks);
    const framePixels = colours(frame, kFrameWidth, 0, 0, kFrameWidth, kFrameHeight);
    const frameColours = new Set(framePixels);
    const framePieces = piecesByColour(framePixels, kFrameWidth, kFrameHeight);
    // Else the count below would prove little.
    assert.ok(framePieces.get(0xff0000) > 30 && framePieces.get(0x0000ff) > 30, 'the frame has dotted paths');
    for (const [name, screen] of kScreens) {
      await t.test(name, async () => {
        const page = await openOn(screen, kManualClock);
        await page.click('#Start1');
        await page.evaluate((n) => window.kolidarTest.advance(n), ticks);
        const {canvas, ratio, scale} = await layout(page);
        const shot = decodePng(await page.screenshot());
        // The browser puts the canvas's edges on the nearest device pixels.
        const left = Math.round(canvas.left * ratio);
        const top = Math.round(canvas.top * ratio);
        const width = Math.round(canvas.right * ratio) - left;
        const height = Math.round(canvas.bottom * ratio) - top;
        const screenPixels = colours(shot.data, shot.width, left, top, width, height);

        const strangers = new Set([...new Set(screenPixels)].filter((colour) => !frameColours.has(colour)));
        const strangerCount = screenPixels.filter((colour) => strangers.has(colour)).length;
        assert.equal(strangerCount, 0, `${strangerCount} of ${screenPixels.length} screen pixels are colours the ` +
            `frame does not have, such as ${[...strangers].slice(0, 5).map(hex)}`);
        const screenPieces = piecesByColour(screenPixels, width, height);
        for (const [colour, count] of framePieces) {
          assert.equal(screenPieces.get(colour), count, `pieces of ${hex(colour)} (the dots of a path are pieces)`);
        }

        // And each is where the rule puts it: device pixel X shows frame
        // pixel floor((X + 0.5) / ratio).
        const r = scale * ratio;
        let misplaced = 0;
        for (let y = 0; y < height; ++y) {
          const row = Math.min(kFrameHeight - 1, Math.floor((y + 0.5) / r));
          for (let x = 0; x < width; ++x) {
            const column = Math.min(kFrameWidth - 1, Math.floor((x + 0.5) / r));
            if (screenPixels[y * width + x] !== framePixels[row * kFrameWidth + column]) ++misplaced;
          }
        }
        assert.equal(misplaced, 0, `${misplaced} screen pixels are not the frame pixel the rule puts there`);
        await page.closeAll();
      });
    }
  });
});
