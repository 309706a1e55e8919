// @ts-check
// A frame kept as text (web/store_first_frames.cjs writes it): a palette of
// 0xRRGGBB colours and the runs of equal pixels, row after row, each an
// upper-case letter for its colour (A the first) and its length in base 36,
// left out when 1.  The picture is opaque.
'use strict';

(() => {
  const kRun = /([A-Z])([0-9a-z]*)/y;

  /**
   * A stored frame as its runs: each run's colour (an index into `palette`,
   * 0xRRGGBB, and `words`, the same as RGBA bytes) and length in pixels, row
   * after row.
   * @typedef {{palette: number[], words: Uint32Array, colours: Uint8Array, lengths: Uint32Array}} Runs
   */

  /**
   * The runs, or null when the text is not exactly width x height pixels of
   * its palette: a damaged frame is not shown.
   * @param {{palette?: unknown, runs?: unknown} | null | undefined} stored
   * @param {number} width
   * @param {number} height
   * @returns {Runs | null}
   */
  function runsOf(stored, width, height) {
    const {palette, runs} = stored ?? {};
    if (!Array.isArray(palette) || typeof runs !== 'string') return null;
    // As bytes R, G, B, A in a little-endian word, as every browser has them.
    const words = Uint32Array.from(palette, (c) => (0xff000000 | ((c & 0xff) << 16) | (c & 0xff00) | ((c >> 16) & 0xff)) >>> 0);
    // No run is shorter than one letter.
    const colours = new Uint8Array(runs.length);
    const lengths = new Uint32Array(runs.length);
    let count = 0;
    let filled = 0;
    kRun.lastIndex = 0;
    while (kRun.lastIndex < runs.length) {
      const match = kRun.exec(runs);
      if (!match) return null;
      const colour = match[1].charCodeAt(0) - 65;
      const length = match[2] === '' ? 1 : parseInt(match[2], 36);
      if (colour >= words.length || filled + length > width * height) return null;
      colours[count] = colour;
      lengths[count] = length;
      ++count;
      filled += length;
    }
    if (filled !== width * height) return null;
    return {palette, words, colours: colours.subarray(0, count), lengths: lengths.subarray(0, count)};
  }

  /**
   * The RGBA bytes, or null for a damaged frame.
   * @param {{palette?: unknown, runs?: unknown} | null | undefined} stored
   * @param {number} width
   * @param {number} height
   * @returns {Uint8Array | null}
   */
  function decode(stored, width, height) {
    const runs = runsOf(stored, width, height);
    if (!runs) return null;
    const pixels = new Uint32Array(width * height);
    let filled = 0;
    runs.lengths.forEach((length, i) => {
      pixels.fill(runs.words[runs.colours[i]], filled, filled + length);
      filled += length;
    });
    return new Uint8Array(pixels.buffer);
  }

  const StoredFrame = {decode, runsOf};
  if (typeof module === 'object' && module.exports) module.exports = StoredFrame;
  else /** @type {any} */ (globalThis).KolidarStoredFrame = StoredFrame;
})();
