// @ts-check
// Fitting the window to the screen.  The window is shown at the largest zoom
// at which it fits the viewport both ways: on a phone it shrinks, on a
// projector it grows.  Its text stays text, sharp at any zoom; only the
// picture is pixels, and those must not get fewer than the frame's, so the
// zoom never goes below one device pixel per frame pixel, and where that
// does not fit the page scrolls.
//
// The first frame is shown at a zoom computed from the viewport alone
// (estimate), which lays the window out once; the zoom measured on the laid
// out window (fit) follows once that frame is on the screen.
'use strict';

(() => {
  const constants = globalThis.kolidarConstants;
  const kFrameWidth = constants.frame.width;
  const kFrameHeight = constants.frame.height;
  // The window's size without its borders (style.css): its client area, and
  // the menu bar above it.  Its borders are the window's own two a way and
  // the menu bar's rule below it.
  const kClientWidth = constants.client.width;
  const kClientHeight = constants.client.height;
  const kMenuHeight = 20;
  const kBordersAcross = 2;
  const kBordersDown = 3;
  // Below this width the window, shown whole, would be smaller than 0.9 of
  // its size, its labels too small to read and its sliders too short to
  // hit: the page then sets its parts one below the other, the picture at
  // the full width (style.css, html[data-layout="column"]).
  const kColumnBelow = 0.9 * (kClientWidth + kBordersAcross);
  // "Pomiary" at its own size (style.css), the narrowest it is set beside
  // the window at, and the least height it keeps below it.
  const kPanelWidth = 664;
  const kNarrowestPanel = 320;
  const kLeastPanelHeight = 240;
  // Below the window, the panel keeps at least this part of the height,
  // and room for its margins and the language picker below it.
  const kPanelShare = 0.4;
  const kBelowPanel = 48;
  // Below the window on a screen too low for it: the window is set beside
  // instead, if below it would be shown smaller than this.
  const kSmallestBelow = 0.9;

  const viewportSize = () =>
    ({width: document.documentElement.clientWidth, height: document.documentElement.clientHeight});

  /**
   * The window's size at a zoom, as the browser lays it out: each zoomed
   * length in its units of 1/64 pixel, cut down, and borders and rules
   * whole pixels, at least one.
   * @param {number} scale
   */
  function windowSize(scale) {
    const zoom = Math.fround(scale);
    const length = (/** @type {number} */ pixels) => Math.floor(Math.fround(pixels * zoom) * 64) / 64;
    const border = Math.max(1, Math.floor(zoom));
    return {
      width: length(kClientWidth) + kBordersAcross * border,
      height: length(kMenuHeight) + length(kClientHeight) + kBordersDown * border,
    };
  }

  /**
   * The zoom the fit below would measure, from the window's size alone:
   * the same tries, each with the size the browser would lay out.
   * @param {{width: number, height: number}} viewport
   * @param {number} density device pixels per CSS pixel
   */
  function estimateScale(viewport, density) {
    let trying = 1;
    let fits = 0;
    for (let attempt = 0; attempt < 4; ++attempt) {
      const box = windowSize(trying);
      const room = Math.min(viewport.width / box.width, viewport.height / box.height);
      if (room >= 1) fits = Math.max(fits, trying);
      const next = trying * room;
      if (Math.abs(next - trying) < 1e-9) break;
      trying = next;
    }
    return Math.max(fits === 0 ? trying : fits, 1 / density);
  }

  /**
   * The step, in CSS pixels, of the points that are whole CSS pixels and
   * whole device pixels alike: 1 at a density of 1, 2 or 3, 4 at 1.25, 8 at
   * 2.625.
   * @param {number} density
   */
  function commonGrid(density) {
    for (let step = 1; step <= 64; ++step) {
      if (Math.abs(step * density - Math.round(step * density)) < 1e-3) return step;
    }
    return 1;
  }

  /**
   * In the column layout: the picture as wide as the viewport, in whole
   * device pixels and never more than the viewport, but not below one
   * device pixel per frame pixel.
   * @param {{width: number, height: number}} viewport
   * @param {number} density
   */
  function columnScale(viewport, density) {
    return Math.max(Math.floor(viewport.width * density + 1e-6) / (kFrameWidth * density), 1 / density);
  }

  /**
   * Puts a canvas of width x height device pixels exactly onto the device
   * pixels under it.  Browsers put a box's edges on whole pixels before they
   * draw it, some on device pixels and some (Chromium emulating a density)
   * on CSS pixels, so the canvas's box is put where both are whole, at the
   * nearest point of their common grid and a whole number of grid steps in
   * size.  A transform, which is not rounded, then moves and scales it onto
   * the picture's device pixels at its place.  The canvas's style moves it by
   * --shift-x and --shift-y, and scales it from its top left corner.
   * @param {HTMLCanvasElement} canvas
   * @param {number} width
   * @param {number} height
   * @param {number} zoom the zoom of what holds the canvas: lengths inside
   *     are its own pixels, which the zoom makes CSS pixels
   * @param {boolean} [once] corrected once and not measured again, for the first frame
   */
  function placeOnDevicePixels(canvas, width, height, zoom, once = false) {
    const density = window.devicePixelRatio;
    const grid = commonGrid(density);
    const style = canvas.style;
    const boxWidth = grid * Math.ceil(width / density / grid);
    const boxHeight = grid * Math.ceil(height / density / grid);
    style.transform = '';
    style.setProperty('--shift-x', '0px');
    style.setProperty('--shift-y', '0px');
    style.width = `${boxWidth / zoom}px`;
    style.height = `${boxHeight / zoom}px`;
    const place = canvas.getBoundingClientRect();
    const left = Math.round(place.left * density);
    const top = Math.round(place.top * density);
    // The layout keeps positions to a fraction of a pixel; a second try
    // takes up what the first left over.
    let shiftX = 0;
    let shiftY = 0;
    let box = place;
    for (let attempt = 0; attempt < (once ? 1 : 3); ++attempt) {
      /** @type {(edge: number, scroll: number) => number} */
      const offGrid = (edge, scroll) => grid * Math.round((edge + scroll) / grid) - (edge + scroll);
      const dx = offGrid(box.left, window.scrollX);
      const dy = offGrid(box.top, window.scrollY);
      if (Math.abs(dx) < 1e-4 && Math.abs(dy) < 1e-4) break;
      shiftX += dx / zoom;
      shiftY += dy / zoom;
      style.setProperty('--shift-x', `${shiftX}px`);
      style.setProperty('--shift-y', `${shiftY}px`);
      box = once ? DOMRect.fromRect({x: box.left + dx, y: box.top + dy, width: box.width, height: box.height})
          : canvas.getBoundingClientRect();
    }
    const moveX = (left - Math.round(box.left * density)) / density / zoom;
    const moveY = (top - Math.round(box.top * density)) / density / zoom;
    style.transform = `translate(${moveX}px, ${moveY}px) ` +
        `scale(${width / (boxWidth * density)}, ${height / (boxHeight * density)})`;
  }

  /** @typedef {{width: number, height: number, density: number, scale: number}} Fitted */

  class WindowFit {
    /**
     * @param {{form: HTMLElement, canvas: HTMLCanvasElement, picture: any}} parts
     *     the window, the picture's canvas and its ScaledPicture
     */
    constructor({form, canvas, picture}) {
      this.form = form;
      this.canvas = canvas;
      this.picture = picture;
      /** @type {CanvasRenderingContext2D | null} */
      this.canvasContext = null;
      this.scale = 1;
      // The zoom of "Pomiary" (placePanel).
      this.panelScale = 1;
      // The zoom last fitted with the panel closed, and for what room:
      // closing the panel puts the window back exactly as it was, not at a
      // zoom fitted anew from the panel's, which can differ in the last digits.
      /** @type {Fitted | null} */
      this.fittedAlone = null;
      // Fills the picture's pixels anew after a change of their size.
      /** @type {() => void} */
      this.repaint = () => {};
      // What else follows the window's zoom.
      /** @type {() => void} */
      this.onFitted = () => {};
    }

    /** @param {number} scale */
    setScale(scale) {
      this.scale = scale;
      document.documentElement.style.setProperty('--scale', String(scale));
    }

    // The window's own zoom, by which lengths inside it become CSS pixels:
    // the picture's scale, but in the column layout the window is not
    // zoomed, only its picture is scaled to the full width.
    get zoom() {
      return this.column ? 1 : this.scale;
    }

    get column() {
      return document.documentElement.dataset.layout === 'column';
    }

    /**
     * The column layout on a viewport too narrow for the window, the
     * window's own layout on any other.
     * @param {{width: number, height: number}} viewport
     */
    chooseLayout(viewport) {
      const root = document.documentElement;
      if (viewport.width < kColumnBelow) root.dataset.layout = 'column';
      else delete root.dataset.layout;
    }

    /** @param {number} scale */
    setPanelScale(scale) {
      this.panelScale = scale;
      document.documentElement.style.setProperty('--panel-scale', String(scale));
    }

    // The zoom from the viewport's size and the window's, without measuring
    // the window, and the picture placed from one measurement.
    estimate() {
      if (this.form.hidden) return;
      const viewport = viewportSize();
      this.chooseLayout(viewport);
      const density = window.devicePixelRatio;
      this.setScale(this.column ? columnScale(viewport, density) : estimateScale(viewport, density));
      this.sizePicture(true);
    }

    /**
     * Where the "Pomiary" panel goes, and the room it leaves the window.
     * Beside the window where both fit with the window at its own size or
     * larger: both at one zoom then, so that the panel's text and pictures
     * grow with the window's on a large screen.  Else below it, the window
     * made smaller so that the panel has the rest of the height and the
     * picture stays in view while the panel scrolls; but on a screen too low
     * for that (a phone held sideways) beside it in the width the window
     * leaves, if that is enough.  In the column layout the panel is below,
     * at its own size.
     * @param {{width: number, height: number}} viewport
     */
    placePanel(viewport) {
      // Looked up when needed: the first frame is shown before the panel's markup is read.
      const panelBox = /** @type {HTMLElement} */ (document.getElementById('formPomiary'));
      const body = document.body;
      panelBox.style.removeProperty('--panel-width');
      delete body.dataset.narrowPanel;
      this.setPanelScale(1);
      if (panelBox.hidden) {
        delete body.dataset.panel;
        return viewport;
      }
      const density = window.devicePixelRatio;
      if (this.column) {
        body.dataset.panel = 'below';
        return viewport;
      }
      // The window's own width and height.
      const own = windowSize(1);
      if (viewport.width >= own.width + kPanelWidth) {
        body.dataset.panel = 'beside';
        this.setPanelScale(Math.max(1, Math.min(viewport.width / (own.width + kPanelWidth), viewport.height / own.height)));
        const width = panelBox.getBoundingClientRect().width;
        return {width: viewport.width - width, height: viewport.height};
      }
      const panelHeight = Math.max(kLeastPanelHeight, kPanelShare * viewport.height) + kBelowPanel;
      const below = {width: viewport.width, height: Math.max(1, viewport.height - panelHeight)};
      const belowScale = estimateScale(below, density);
      const aloneScale = estimateScale(viewport, density);
      const besideWidth = Math.floor(viewport.width - windowSize(aloneScale).width);
      if (belowScale < Math.min(kSmallestBelow, aloneScale) && besideWidth >= kNarrowestPanel) {
        body.dataset.panel = 'beside';
        body.dataset.narrowPanel = '';
        panelBox.style.setProperty('--panel-width', `${besideWidth}px`);
        return {width: viewport.width - besideWidth, height: viewport.height};
      }
      body.dataset.panel = 'below';
      this.setPanelScale(Math.max(1, Math.min(belowScale, (viewport.width - 16) / kPanelWidth)));
      return below;
    }

    /**
     * The zoom measured on the laid-out window.  `afresh`: measured from the
     * window at its own size, as on a page just opened, not from the zoom it
     * has now.
     * @param {boolean} [afresh]
     */
    fit(afresh = false) {
      const form = this.form;
      // Printed with "Pomiary" alone on the page, the window has no box:
      // it keeps its zoom for the screen.
      if (form.hidden || form.getClientRects().length === 0) return;
      const density = window.devicePixelRatio;
      const whole = viewportSize();
      this.chooseLayout(whole);
      const viewport = this.placePanel(whole);
      if (this.column) {
        this.setScale(columnScale(viewport, density));
        this.fitted();
        return;
      }
      const alone = document.body.dataset.panel === undefined;
      const last = this.fittedAlone;
      if (alone && last && last.width === viewport.width && last.height === viewport.height && last.density === density) {
        this.setScale(last.scale);
        this.fitted();
        return;
      }
      // Borders and rules are whole device pixels at any zoom, so the window
      // is not quite in proportion to its zoom: each try is measured and the
      // zoom corrected by what is left over or missing.  The largest zoom
      // measured to fit is kept.
      if (afresh) this.setScale(1);
      let trying = this.scale;
      let fits = 0;
      for (let attempt = 0; attempt < 4; ++attempt) {
        const box = form.getBoundingClientRect();
        const room = Math.min(viewport.width / box.width, viewport.height / box.height);
        if (room >= 1) fits = Math.max(fits, trying);
        const next = trying * room;
        if (Math.abs(next - trying) < 1e-9) break;
        trying = next;
        document.documentElement.style.setProperty('--scale', String(trying));
      }
      if (fits === 0) fits = trying;
      this.setScale(Math.max(fits, 1 / window.devicePixelRatio));
      if (alone) this.fittedAlone = {...viewport, density, scale: this.scale};
      this.fitted();
    }

    fitted() {
      for (const dialog of document.querySelectorAll('dialog.help[open]')) this.fitDialog(/** @type {HTMLElement} */ (dialog));
      this.sizePicture();
      this.onFitted();
    }

    // The picture's pixels must reach the screen one to one: a box a fraction
    // of a pixel larger or smaller, or off the grid of device pixels, the
    // browser resamples, blending colours.  The canvas holds the picture's
    // device pixels, width x height, and is placed so that it covers exactly
    // those device pixels.
    /** @param {boolean} [once] placed from one measurement, not corrected by a second */
    sizePicture(once = false) {
      const density = window.devicePixelRatio;
      const ratio = this.scale * density;
      const width = Math.round(kFrameWidth * ratio);
      const height = Math.round(kFrameHeight * ratio);
      // The column layout keeps the picture's room below the menu.
      const root = document.documentElement.style;
      root.setProperty('--picture-width', `${width / density}px`);
      root.setProperty('--picture-height', `${height / density}px`);
      placeOnDevicePixels(this.canvas, width, height, this.zoom, once);
      if (!this.picture.resize(width, height, ratio)) return;
      this.canvas.width = width;
      this.canvas.height = height;
      this.repaint();
    }

    // The canvas's drawing context, asked for once the window is laid out:
    // asked before, it lays the page out at its zoom before the fit.  The
    // page writes the pixels itself, and its canvas is kept in memory
    // rather than on a graphics processor, which a new page waits for.
    get context() {
      this.canvasContext ??= /** @type {CanvasRenderingContext2D} */ (
        this.canvas.getContext('2d', {alpha: false, willReadFrequently: true}));
      return this.canvasContext;
    }

    /**
     * Shows the picture's pixels that changed (ScaledPicture.draw), all of them by default.
     * @param {{x: number, y: number, width: number, height: number} | null} [changed]
     */
    showPicture(changed = {x: 0, y: 0, width: this.picture.width, height: this.picture.height}) {
      if (changed) this.context.putImageData(this.picture.image, 0, 0, changed.x, changed.y, changed.width, changed.height);
    }

    /**
     * A help dialog at the window's zoom, or smaller if it would not fit the
     * screen, but not below 1: a dialog that does not fit at 1 scrolls inside.
     * In the column layout the window is not zoomed, nor are the dialogs.
     * @param {HTMLElement} dialog
     */
    fitDialog(dialog) {
      dialog.style.setProperty('--dialog-scale', '1');
      const border = dialog.offsetWidth - dialog.clientWidth;
      const room = viewportSize();
      const fits = Math.min((room.width - 8) / (dialog.scrollWidth + border),
          (room.height - 8) / (dialog.scrollHeight + border));
      dialog.style.setProperty('--dialog-scale', String(Math.min(this.zoom, Math.max(1, fits))));
    }

    // The measured zoom for the page just opened, and from then on at every
    // change of the viewport.  A screen change of pixel density (browser
    // zoom, another monitor) does not always come with a resize.
    follow() {
      this.fit(true);
      window.addEventListener('resize', () => this.fit());
      const watchDensity = () => {
        const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
        query.addEventListener('change', () => {
          this.fit();
          watchDensity();
        }, {once: true});
      };
      watchDensity();
    }
  }

  const Fit = {WindowFit, estimateScale, columnScale, placeOnDevicePixels};
  if (typeof module === 'object' && module.exports) module.exports = Fit;
  else /** @type {any} */ (globalThis).KolidarFit = Fit;
})();
