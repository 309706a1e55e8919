// @ts-check
// The frame at the screen's pixel density, scaled by our own rule rather than
// by the browser, whose smoothing blends neighbouring pixels into colours the
// frame does not have.
//
// Scaling is nearest-neighbour on pixel centres, as in the desktop window:
// device pixel X shows frame pixel floor((X + 0.5) / ratio).  At a ratio of
// at least 1 every frame pixel becomes a solid block of at least one device
// pixel, so no colour is blended and not even a 1-pixel dot of a path is lost.
// @ts-check
'use strict';

(() => {
  /**
   * For each device column (or row), the frame column (or row) it shows.
   * @param {number} deviceLength
   * @param {number} frameLength
   * @param {number} ratio
   */
  function sourceOf(deviceLength, frameLength, ratio) {
    const source = new Int32Array(deviceLength);
    for (let i = 0; i < deviceLength; ++i) {
      source[i] = Math.min(frameLength - 1, Math.max(0, Math.floor((i + 0.5) / ratio)));
    }
    return source;
  }

  /**
   * For each frame column (or row) and the end, the first device column (or
   * row) that shows it or a later one: frame column c is shown on device
   * columns start[c] to start[c + 1] - 1, none where they are equal.
   * @param {Int32Array} source
   * @param {number} frameLength
   */
  function startsOf(source, frameLength) {
    const start = new Int32Array(frameLength + 1);
    let device = 0;
    for (let c = 0; c <= frameLength; ++c) {
      while (device < source.length && source[device] < c) ++device;
      start[c] = device;
    }
    return start;
  }

  class ScaledPicture {
    /**
     * @param {number} frameWidth
     * @param {number} frameHeight
     */
    constructor(frameWidth, frameHeight) {
      this.frameWidth = frameWidth;
      this.frameHeight = frameHeight;
      // Set by resize(): the device pixels' size and ratio, which frame
      // column or row each device column or row shows, and the other way.
      this.width = 0;
      this.height = 0;
      this.ratio = 0;
      this.sourceX = new Int32Array(0);
      this.sourceY = new Int32Array(0);
      this.startX = new Int32Array(0);
      this.startY = new Int32Array(0);
      /** @type {Uint8ClampedArray | null} */
      this.devicePixels = null;
      /** @type {ImageData | null} */
      this.deviceImage = null;
      // The frame last drawn into the device pixels, none yet at this size.
      /** @type {Uint32Array | null} */
      this.lastFrame = null;
      this.resize(frameWidth, frameHeight, 1);
    }

    // The device pixels the picture has on screen and the ratio they were
    // meant to have.  The browser rounds a box's edges to device pixels, so
    // the box can come out a pixel short of frame size x ratio; the ratio is
    // then eased to what the box holds, rather than lose the last frame
    // column or row.  Returns whether anything changed.
    /**
     * @param {number} deviceWidth
     * @param {number} deviceHeight
     * @param {number} ratio
     */
    resize(deviceWidth, deviceHeight, ratio) {
      if (!(deviceWidth >= 1 && deviceHeight >= 1 && ratio > 0)) {
        throw new RangeError(`no picture of ${deviceWidth} x ${deviceHeight} at ratio ${ratio}`);
      }
      /** @type {(length: number, frameLength: number, r: number) => boolean} */
      const shows = (length, frameLength, r) => Math.floor((length - 0.5) / r) >= frameLength - 1;
      if (!shows(deviceWidth, this.frameWidth, ratio) || !shows(deviceHeight, this.frameHeight, ratio)) {
        ratio = Math.min(deviceWidth / this.frameWidth, deviceHeight / this.frameHeight);
      }
      if (deviceWidth === this.width && deviceHeight === this.height && ratio === this.ratio) {
        return false;
      }
      this.width = deviceWidth;
      this.height = deviceHeight;
      this.ratio = ratio;
      this.sourceX = sourceOf(deviceWidth, this.frameWidth, ratio);
      this.sourceY = sourceOf(deviceHeight, this.frameHeight, ratio);
      this.startX = startsOf(this.sourceX, this.frameWidth);
      this.startY = startsOf(this.sourceY, this.frameHeight);
      this.devicePixels = null;
      this.deviceImage = null;
      this.lastFrame = null;
      return true;
    }

    // The device pixels, made when first asked for: a new page's first
    // frame is painted from its runs (paintRuns) and needs none, and
    // touching a few megabytes of new memory is slow on a page just opened.
    get pixels() {
      this.devicePixels ??= new Uint8ClampedArray(this.width * this.height * 4);
      return this.devicePixels;
    }

    // What a canvas takes; null where there is no ImageData (node).
    get image() {
      if (typeof ImageData !== 'function') return null;
      this.deviceImage ??= new ImageData(/** @type {any} */ (this.pixels), this.width, this.height);
      return this.deviceImage;
    }

    /**
     * Scales a frame of RGBA bytes into this.pixels.  Only what differs from
     * the last frame drawn at this size is scaled again: while the balls
     * move, most of the picture stays as it was.
     * @param {Uint8Array} frame
     * @returns {{x: number, y: number, width: number, height: number} | null} the device
     *     pixels that changed, or null where none did
     */
    draw(frame) {
      const {frameWidth, frameHeight} = this;
      if (frame.length !== frameWidth * frameHeight * 4) {
        throw new RangeError(`a frame of ${frame.length} bytes is not ${frameWidth} x ${frameHeight}`);
      }
      // Whole pixels at a time; a frame that does not start on a word is copied once.
      const whole = frame.byteOffset % 4 === 0 ? frame : frame.slice();
      const source = new Uint32Array(whole.buffer, whole.byteOffset, frameWidth * frameHeight);
      // The frame rows and columns that changed: all of them the first time.
      let top = 0;
      let bottom = frameHeight;
      let left = 0;
      let right = frameWidth;
      const last = this.lastFrame;
      if (last) {
        top = frameHeight;
        bottom = 0;
        left = frameWidth;
        right = 0;
        for (let row = 0; row < frameHeight; ++row) {
          const at = row * frameWidth;
          let first = 0;
          while (first < frameWidth && source[at + first] === last[at + first]) ++first;
          if (first === frameWidth) continue;
          let end = frameWidth;
          while (source[at + end - 1] === last[at + end - 1]) --end;
          top = Math.min(top, row);
          bottom = row + 1;
          left = Math.min(left, first);
          right = Math.max(right, end);
        }
        if (top >= bottom) return null;
      }
      this.lastFrame ??= new Uint32Array(frameWidth * frameHeight);
      this.lastFrame.set(source.subarray(top * frameWidth, bottom * frameWidth), top * frameWidth);

      const target = new Uint32Array(this.pixels.buffer);
      const {width, sourceX, sourceY, startX, startY} = this;
      const x0 = startX[left];
      const x1 = startX[right];
      const y0 = startY[top];
      const y1 = startY[bottom];
      for (let y = y0; y < y1; ++y) {
        const line = y * width;
        // Device rows showing the same frame row are copies of one another.
        if (y > y0 && sourceY[y] === sourceY[y - 1]) {
          target.copyWithin(line + x0, line - width + x0, line - width + x1);
          continue;
        }
        const row = sourceY[y] * frameWidth;
        for (let x = x0; x < x1; ++x) target[line + x] = source[row + sourceX[x]];
      }
      return {x: x0, y: y0, width: x1 - x0, height: y1 - y0};
    }

    /**
     * Scales a frame given as runs of equal pixels (stored_frame.js) to the
     * same device pixels as draw() gives it, as rectangles of one colour:
     * each run's span of frame columns on its frame row becomes the device
     * columns and rows that show them, and rows alike are one rectangle.  The
     * colour of most pixels comes first, as one rectangle under all the
     * rest.  A canvas fills rectangles without the page touching a pixel,
     * which on a new page is the quicker way, and fewer are quicker still.
     * @param {{colours: Uint8Array, lengths: Uint32Array}} runs
     * @param {(colour: number, x: number, y: number, width: number, height: number) => void} fill
     *     called for each rectangle with the run's colour index
     */
    paintRuns({colours, lengths}, fill) {
      const {frameWidth, startX, startY} = this;
      /** @type {number[]} */
      const pixels = [];
      lengths.forEach((length, i) => {
        pixels[colours[i]] = (pixels[colours[i]] ?? 0) + length;
      });
      const under = pixels.indexOf(Math.max(...pixels.filter((n) => n !== undefined)));
      fill(under, 0, 0, this.width, this.height);
      // The spans of the rows alike so far, as colour, x, width, and of the row under way.
      /** @type {number[]} */
      let alike = [];
      let top = 0;
      /** @type {number[]} */
      let spans = [];
      const flush = () => {
        const height = startY[row] - top;
        if (height <= 0) return;
        for (let i = 0; i < alike.length; i += 3) {
          if (alike[i] !== under) fill(alike[i], alike[i + 1], top, alike[i + 2], height);
        }
      };
      let row = 0;
      let column = 0;
      for (let i = 0; i < lengths.length; ++i) {
        let left = lengths[i];
        while (left > 0) {
          const span = Math.min(left, frameWidth - column);
          const x = startX[column];
          const width = startX[column + span] - x;
          // A frame column that no device column shows (a ratio below 1) is left out.
          if (width > 0) spans.push(colours[i], x, width);
          column += span;
          left -= span;
          if (column < frameWidth) continue;
          if (row === 0 || spans.length !== alike.length || spans.some((v, k) => v !== alike[k])) {
            flush();
            alike = spans;
            top = startY[row];
          }
          spans = [];
          column = 0;
          ++row;
        }
      }
      flush();
    }
  }

  if (typeof module === 'object' && module.exports) module.exports = ScaledPicture;
  else /** @type {any} */ (globalThis).KolidarScaledPicture = ScaledPicture;
})();
