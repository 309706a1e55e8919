// @ts-check
// A frame kept as text (web/store_first_frames.cjs writes it): a palette of
// 0xRRGGBB colours and the runs of equal pixels, row after row, each an
// upper-case letter for its colour (A the first) and its length in base 36,
// left out when 1.  The picture is opaque.
'use strict';

(() => {
  const kRun = /([A-Z])([0-9a-z]*)/y;

  // The RGBA bytes, or null when the text is not exactly width x height
  // pixels of its palette: a damaged frame is not shown.
  function decode(stored, width, height) {
    const {palette, runs} = stored ?? {};
    if (!Array.isArray(palette) || typeof runs !== 'string') return null;
    const pixels = new Uint32Array(width * height);
    // As bytes R, G, B, A in a little-endian word, as every browser has them.
    const words = palette.map((c) => (0xff000000 | ((c & 0xff) << 16) | (c & 0xff00) | ((c >> 16) & 0xff)) >>> 0);
    let filled = 0;
    kRun.lastIndex = 0;
    while (kRun.lastIndex < runs.length) {
      const match = kRun.exec(runs);
      if (!match) return null;
      const colour = match[1].charCodeAt(0) - 65;
      const length = match[2] === '' ? 1 : parseInt(match[2], 36);
      if (colour >= words.length || filled + length > pixels.length) return null;
      pixels.fill(words[colour], filled, filled + length);
      filled += length;
    }
    return filled === pixels.length ? new Uint8Array(pixels.buffer) : null;
  }

  const StoredFrame = {decode};
  if (typeof module === 'object' && module.exports) module.exports = StoredFrame;
  else globalThis.KolidarStoredFrame = StoredFrame;
})();
