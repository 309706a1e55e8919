// Writes first_frames.js into the site: the frame the WebAssembly core draws
// first, for each decimal sign most locales use, computed by the very core
// the site serves; and which decimal sign each locale writes, read from the
// locale data here, so that the page can pick its first frame without
// asking Intl, whose first use costs a new page more than the frame.
//
// Usage: node store_first_frames.cjs SITE_DIR
//
// The page shows the stored frame as soon as its window is laid out, while
// the module is still compiling (app.js); the core then draws the same
// pixels.  The frame's only words are its speed readouts, whose decimal sign
// is the locale's: a locale with another sign waits for the core.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const StoredFrame = require('./site/stored_frame.js');

const kWidth = 570;
const kHeight = 250;
const kSeparators = ['.', ','];
// As many colours as the text has letters for.
const kMaxColours = 26;

// The text site/stored_frame.js reads back; null for a frame with more
// colours than letters, or not opaque.
function encode(rgba, width, height) {
  if (rgba.length !== width * height * 4) throw new RangeError(`${rgba.length} bytes are not ${width} x ${height}`);
  const palette = [];
  const letters = new Map();
  const runs = [];
  let letter = '';
  let length = 0;
  const flush = () => runs.push(letter + (length > 1 ? length.toString(36) : ''));
  for (let at = 0; at < rgba.length; at += 4) {
    if (rgba[at + 3] !== 255) return null;
    const colour = (rgba[at] << 16) | (rgba[at + 1] << 8) | rgba[at + 2];
    if (!letters.has(colour)) {
      if (palette.length === kMaxColours) return null;
      letters.set(colour, String.fromCharCode(65 + palette.length));
      palette.push(colour);
    }
    const next = letters.get(colour);
    if (next === letter) {
      ++length;
      continue;
    }
    if (length > 0) flush();
    letter = next;
    length = 1;
  }
  if (length > 0) flush();
  return {palette, runs: runs.join('')};
}

// Every locale of a two-letter language, with or without a two-letter
// region, that Intl here knows: each sign's tags, blank-separated, a
// language's under its own sign and a region's only where its sign differs
// from its language's.  The page asks Intl itself for any other tag.
function decimalSigns() {
  const sign = (tag) => new Intl.NumberFormat(tag).formatToParts(1.5).find((p) => p.type === 'decimal')?.value ?? '';
  const letters = 'abcdefghijklmnopqrstuvwxyz';
  const pairs = [...letters].flatMap((a) => [...letters].map((b) => a + b));
  const tags = {};
  for (const language of pairs) {
    if (Intl.NumberFormat.supportedLocalesOf(language).length === 0 || new Intl.Locale(language).language !== language) continue;
    const own = sign(language);
    (tags[own] ??= []).push(language);
    for (const region of pairs) {
      const tag = `${language}-${region.toUpperCase()}`;
      const regional = sign(tag);
      if (regional !== own) (tags[regional] ??= []).push(tag);
    }
  }
  return Object.fromEntries(Object.entries(tags).map(([s, list]) => [s, list.join(' ')]));
}

async function main() {
  if (process.argv.length !== 3) {
    console.error('usage: node store_first_frames.cjs SITE_DIR');
    process.exit(2);
  }
  const site = path.resolve(process.argv[2]);
  const createKolidar = require(path.join(site, 'kolidar.js'));
  const core = await createKolidar({wasmBinary: fs.readFileSync(path.join(site, 'kolidar.wasm'))});
  const frames = {};
  for (const separator of kSeparators) {
    const pointer = core._malloc(8);
    core.stringToUTF8(separator, pointer, 8);
    core._kolidar_create(pointer);
    core._free(pointer);
    const frame = new Uint8Array(core.HEAPU8.buffer, core._kolidar_frame(), kWidth * kHeight * 4).slice();
    const stored = encode(frame, kWidth, kHeight);
    // A frame the page could not give back exactly is better not stored.
    const back = stored && StoredFrame.decode(stored, kWidth, kHeight);
    if (!back || Buffer.compare(Buffer.from(back), Buffer.from(frame)) !== 0) {
      console.error(`the first frame for "${separator}" does not survive storing`);
      process.exit(1);
    }
    frames[separator] = stored;
  }
  const script = `// The core's first frames by decimal sign, and the locales' decimal signs, written by the site's build.\n` +
      `globalThis.kolidarFirstFrames = ${JSON.stringify(frames)};\n` +
      // Escaped: characters in the page are characters its fonts must hold.
      `globalThis.kolidarDecimalSigns = ${JSON.stringify(decimalSigns()).replace(/[^\x20-\x7e]/g,
          (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`)};\n`;
  fs.writeFileSync(path.join(site, 'first_frames.js'), script);
}

if (require.main === module) {
  main().catch((error) => {
    console.error(error);
    process.exit(1);
  });
}

module.exports = {encode, decimalSigns};
