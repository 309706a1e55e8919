// The first frame stored in the page: kept and read back exactly, the very
// frame the served core draws first, and shown while the core compiles.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';
import {describe, test} from 'node:test';
import vm from 'node:vm';

import {canvasHash, chromiumPath, haveChromium, loadCore, sharedBrowser, siteDir} from './site.mjs';

const require = createRequire(import.meta.url);
const {decode} = require('../../web/site/stored_frame.js');
const {encode} = require('../../web/store_first_frames.cjs');
const {guessDecimalSign} = require('../../web/site/first_frame.js');

const kWidth = 570;
const kHeight = 250;

function rgba(width, colours) {
  const bytes = new Uint8Array(colours.length * 4);
  colours.forEach((c, i) => bytes.set([c >> 16, (c >> 8) & 0xff, c & 0xff, 255], i * 4));
  return {bytes, width, height: colours.length / width};
}

describe('a stored frame', () => {
  test('reads back as it was kept', async (t) => {
    const kCases = {
      'one pixel': rgba(1, [0x123456]),
      // A run goes on across the end of a row.
      'runs across rows': rgba(3, [0xc0c0c0, 0xc0c0c0, 0xff0000, 0xff0000, 0xff0000, 0x0000ff]),
      'a run longer than 35 pixels': rgba(40, [...Array(40).fill(0x808080), ...Array(40).fill(0x808081)]),
      // Every letter in use, Z included.
      'all 26 colours': rgba(26, Array.from({length: 26}, (_, i) => i * 0x0a0b0c)),
    };
    for (const [name, {bytes, width, height}] of Object.entries(kCases)) {
      await t.test(name, () => {
        const stored = encode(bytes, width, height);
        assert.ok(stored);
        assert.deepEqual(decode(stored, width, height), bytes);
      });
    }
  });

  test('is not kept when the text cannot hold it', () => {
    assert.equal(encode(rgba(27, Array.from({length: 27}, (_, i) => i)).bytes, 27, 1), null, '27 colours');
    const seeThrough = rgba(1, [0]).bytes;
    seeThrough[3] = 128;
    assert.equal(encode(seeThrough, 1, 1), null, 'not opaque');
    assert.throws(() => encode(new Uint8Array(8), 3, 1), RangeError);
  });

  test('is not shown when damaged', async (t) => {
    const palette = [0x808080, 0xff0000];
    const kCases = [
      ['too few pixels', {palette, runs: 'A2B'}],
      ['too many pixels', {palette, runs: 'A3B2'}],
      ['a colour past the palette', {palette, runs: 'A3C'}],
      ['a character that is no run', {palette, runs: 'A3-B'}],
      ['a length without its colour', {palette, runs: '3AB'}],
      ['no palette', {runs: 'A4'}],
      ['no runs', {palette}],
      ['nothing', undefined],
    ];
    for (const [name, stored] of kCases) {
      await t.test(name, () => assert.equal(decode(stored, 2, 2), null));
    }
    assert.deepEqual(Array.from(decode({palette, runs: 'A3B'}, 2, 2).subarray(12)), [255, 0, 0, 255]);
  });
});

// The frames as the built site holds them.
function siteFrames() {
  const sandbox = {};
  vm.runInNewContext(readFileSync(path.join(siteDir, 'first_frames.js'), 'utf8'), {globalThis: sandbox});
  return sandbox.kolidarFirstFrames;
}

// The locales' decimal signs as the built site holds them.
function siteSigns() {
  const sandbox = {};
  vm.runInNewContext(readFileSync(path.join(siteDir, 'first_frames.js'), 'utf8'), {globalThis: sandbox});
  return sandbox.kolidarDecimalSigns;
}

test("the first frame's decimal sign, read without Intl, is the one Intl gives, or none", async (t) => {
  const signs = siteSigns();
  const intl = (tag) => Array.from(new Intl.NumberFormat(tag).formatToParts(1.5).find((p) => p.type === 'decimal').value)[0];
  await t.test('every tag of the table', () => {
    const tags = Object.values(signs).flatMap((list) => list.split(' '));
    // A language, a region that differs from its language, and a third sign.
    // Which Arabic tag carries "٫" depends on the ICU the build's node has
    // (72 gives it to "ar" itself, 78 only to regions such as "ar-EG").
    assert.ok(tags.includes('pl') && tags.includes('de-CH'));
    assert.ok(signs['\u066b'].split(' ').some((tag) => tag === 'ar' || tag.startsWith('ar-')));
    for (const tag of tags) assert.equal(guessDecimalSign(tag, signs), intl(tag), tag);
  });
  // Regions the table leaves to their language, and any case.
  await t.test('tags of a language and a region', () => {
    for (const tag of ['pl-PL', 'en-GB', 'en-US', 'de-AT', 'fr-CA', 'pt-BR', 'uk-UA', 'ru-RU', 'ar-MA', 'ja-JP', 'EN-za']) {
      assert.equal(guessDecimalSign(tag, signs), intl(tag), tag);
    }
  });
  await t.test('tags it leaves to Intl', () => {
    for (const tag of ['zh-Hant-TW', 'sr-Latn-RS', 'ar-EG-u-nu-latn', 'en-US-x-private', 'fil', 'yue-HK', 'pl_PL', '', undefined]) {
      assert.equal(guessDecimalSign(tag, signs), null, String(tag));
    }
  });
});

test("the site's stored frames are the frames its core draws first", async () => {
  const frames = siteFrames();
  assert.deepEqual(Object.keys(frames).sort(), [',', '.']);
  const core = await loadCore();
  for (const separator of Object.keys(frames)) {
    const pointer = core._malloc(8);
    core.stringToUTF8(separator, pointer, 8);
    core._kolidar_create(pointer);
    core._free(pointer);
    const drawn = new Uint8Array(core.HEAPU8.buffer, core._kolidar_frame(), kWidth * kHeight * 4);
    assert.deepEqual(decode(frames[separator], kWidth, kHeight), drawn.slice(), `decimal sign "${separator}"`);
  }
});

describe('the page before its core runs', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const shared = sharedBrowser();

  // The page with its module held back until `release` is called.
  async function openHeldBack(locale) {
    const context = await shared.browser.newContext({locale});
    const page = await context.newPage();
    let release;
    const held = new Promise((resolve) => {
      release = resolve;
    });
    await page.route('**/kolidar.wasm', async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(shared.server.address);
    return {page, context, release};
  }

  const marks = (page) => page.evaluate(() => Object.fromEntries(
      ['kolidar-first-frame', 'kolidar-core-ready'].map((name) => [name, performance.getEntriesByName(name).length])));

  // pl-PL writes a decimal comma, en-GB a full stop.
  for (const locale of ['pl-PL', 'en-GB']) {
    test(`shows the stored frame, the core's first frame to the pixel (${locale})`, async () => {
      const {page, context, release} = await openHeldBack(locale);
      try {
        await page.waitForFunction(() => performance.getEntriesByName('kolidar-first-frame').length === 1);
        assert.deepEqual(await marks(page), {'kolidar-first-frame': 1, 'kolidar-core-ready': 0});
        const stored = await canvasHash(page);
        release();
        await page.waitForSelector('html[data-ready="true"]');
        assert.equal(await canvasHash(page), stored);
        assert.deepEqual(await marks(page), {'kolidar-first-frame': 1, 'kolidar-core-ready': 1});
      } finally {
        await context.close();
      }
    });
  }

  // The zoom of the first frame is computed, not measured: the picture it
  // shows must be as large as the one the measured zoom then gives, to the
  // device pixel, or the window would jump on the screens the tests use.
  test('shows the first frame at the size the fitted window keeps', async (t) => {
    const kScreens = [
      ['1280 x 720', {viewport: {width: 1280, height: 720}}],
      ["the window's own size", {viewport: {width: 580, height: 406}}],
      ['phone', {viewport: {width: 412, height: 839}, screen: {width: 412, height: 915}, deviceScaleFactor: 2.625,
        isMobile: true, hasTouch: true}],
      ['phone, landscape', {viewport: {width: 863, height: 360}, screen: {width: 915, height: 412}, deviceScaleFactor: 2.625,
        isMobile: true, hasTouch: true}],
      ['1366 x 768', {viewport: {width: 1366, height: 768}}],
      ['1920 x 1080 at ratio 2', {viewport: {width: 1920, height: 1080}, deviceScaleFactor: 2}],
      ['the page zoomed to 125 %', {viewport: {width: 1093, height: 614}, deviceScaleFactor: 1.25}],
    ];
    const picture = () => {
      const canvas = document.getElementById('wykres1');
      return {width: canvas.width, height: canvas.height,
        scale: Number(getComputedStyle(document.documentElement).getPropertyValue('--scale'))};
    };
    for (const [name, options] of kScreens) {
      await t.test(name, async () => {
        const context = await shared.browser.newContext({locale: 'pl-PL', ...options});
        try {
          await context.addInitScript(`(() => {
            const mark = performance.mark.bind(performance);
            performance.mark = (markName, markOptions) => {
              if (markName === 'kolidar-first-frame') window.firstFramePicture = (${picture})();
              return mark(markName, markOptions);
            };
          })();`);
          const page = await context.newPage();
          await page.goto(shared.server.address);
          await page.waitForSelector('html[data-ready="true"]');
          const first = await page.evaluate(() => window.firstFramePicture);
          const fitted = await page.evaluate(picture);
          assert.deepEqual([first.width, first.height], [fitted.width, fitted.height]);
          assert.ok(Math.abs(first.scale - fitted.scale) < 1e-3 * fitted.scale, `zoom ${first.scale}, fitted ${fitted.scale}`);
        } finally {
          await context.close();
        }
      });
    }
  });

  test('waits for the core where the decimal sign is not stored', async () => {
    // Egyptian Arabic writes U+066B, the Arabic decimal separator.
    const {page, context, release} = await openHeldBack('ar-EG');
    try {
      await page.waitForFunction(() => performance.getEntriesByName('kolidar-boot').length === 1);
      assert.equal(await page.evaluate(() => window.kolidarDecimalSeparator), '\u066b');
      assert.deepEqual(await marks(page), {'kolidar-first-frame': 0, 'kolidar-core-ready': 0});
      release();
      await page.waitForSelector('html[data-ready="true"]');
      assert.deepEqual(await marks(page), {'kolidar-first-frame': 1, 'kolidar-core-ready': 1});
    } finally {
      await context.close();
    }
  });
});
