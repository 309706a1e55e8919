// @ts-check
// The page's first frame, shown as soon as the window's markup is read and
// before anything else the page does: the zoom computed from the viewport
// (fit.js), and the frame the core draws first, stored in the page for the
// decimal signs most locales use (first_frames.js).  The rest of the page's
// start-up (app.js) waits until that frame is on the screen.
'use strict';

(() => {
  const global = /** @type {any} */ (globalThis);

  /**
   * The locale's decimal sign as the build read it from the locale data
   * (first_frames.js), for a tag of a language and perhaps a region; null
   * for any other tag, or a language the table lacks.  Asking Intl instead
   * loads the locale data, which on a new page took longer than drawing the
   * whole first frame.
   * @param {string | undefined} tag
   * @param {Record<string, string> | undefined} signs each sign's tags, blank-separated: a
   *     language's tag for its own sign, a region's only where it differs
   * @returns {string | null}
   */
  function guessDecimalSign(tag, signs) {
    const match = /^([a-z]{2,3})(?:-([A-Z]{2}|[0-9]{3}))?$/i.exec(tag ?? '');
    if (!match || !signs) return null;
    const language = match[1].toLowerCase();
    const region = match[2] ? `${language}-${match[2].toUpperCase()}` : '';
    let byLanguage = null;
    for (const [sign, tags] of Object.entries(signs)) {
      const listed = ` ${tags} `;
      if (region && listed.includes(` ${region} `)) return sign;
      if (listed.includes(` ${language} `)) byLanguage = sign;
    }
    return byLanguage;
  }

  /**
   * The locale's decimal sign for the readouts, from Intl: its first
   * character, a full stop when the browser will not tell.
   * @param {string | undefined} tag
   */
  function readDecimalSign(tag) {
    try {
      const part = new Intl.NumberFormat(tag).formatToParts(1.5).find((p) => p.type === 'decimal');
      return part && part.value ? Array.from(part.value)[0] : '.';
    } catch {
      return '.';
    }
  }

  if (typeof module === 'object' && module.exports) {
    module.exports = {guessDecimalSign, readDecimalSign};
    return;
  }

  // The page's numbers (kolidar_constants.js, read just before this script).
  const kFrameWidth = globalThis.kolidarConstants.frame.width;
  const kFrameHeight = globalThis.kolidarConstants.frame.height;

  const tag = navigator.languages?.[0] ?? navigator.language;
  // What the core writes, asked of Intl only when first needed (app.js),
  // once the first frame is up.
  /** @type {string | undefined} */
  let read;
  Object.defineProperty(window, 'kolidarDecimalSeparator', {configurable: true, get: () => (read ??= readDecimalSign(tag))});

  const fit = new global.KolidarFit.WindowFit({
    form: document.getElementById('Form1'),
    canvas: document.getElementById('wykres1'),
    picture: new global.KolidarScaledPicture(kFrameWidth, kFrameHeight),
  });
  fit.estimate();

  /** @type {string | null} */
  let shownSign = null;
  /**
   * Shows the stored frame for a decimal sign, unless it is shown already
   * or not stored.  Until the core draws, a change of the picture's size
   * draws it again.
   * @param {string | null} sign
   */
  function showStoredFrame(sign) {
    if (sign === null || sign === shownSign) return;
    const runs = global.KolidarStoredFrame.runsOf(global.kolidarFirstFrames?.[sign], kFrameWidth, kFrameHeight);
    if (!runs) return;
    shownSign = sign;
    const colours = runs.palette.map((/** @type {number} */ c) => `#${c.toString(16).padStart(6, '0')}`);
    fit.repaint = () => {
      fit.picture.paintRuns(runs, (/** @type {number} */ colour, /** @type {number} */ x, /** @type {number} */ y,
          /** @type {number} */ width, /** @type {number} */ height) => {
        fit.context.fillStyle = colours[colour];
        fit.context.fillRect(x, y, width, height);
      });
    };
    fit.repaint();
    // For the page's figures: when a frame first stood on the canvas.
    if (performance.getEntriesByName('kolidar-first-frame').length === 0) performance.mark('kolidar-first-frame');
  }
  showStoredFrame(guessDecimalSign(tag, global.kolidarDecimalSigns));

  // Once the frame is on the screen: the animation frame that paints it,
  // then the task after it.  A hidden page paints nothing and waits for
  // nothing.
  const shown = new Promise((resolve) => {
    if (document.visibilityState === 'hidden') resolve(undefined);
    else requestAnimationFrame(() => setTimeout(resolve, 0));
  });

  global.kolidarStart = {fit, shown, showStoredFrame};
})();
