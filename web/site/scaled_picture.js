// @ts-check
// The frame at the screen's pixel density, scaled by our own rule rather than
// by the browser, whose smoothing blends neighbouring pixels into colours the
// frame does not have.
//
// Scaling is nearest-neighbour on pixel centres, as in the desktop window:
// device pixel X shows frame pixel floor((X + 0.5) / ratio).  At a ratio of
// at least 1 every frame pixel becomes a solid block of at least one device
// pixel, so no colour is blended and not even a 1-pixel dot of a path is lost.
'use strict';

(() => {
  // For each device column (or row), the frame column (or row) it shows.
  function sourceOf(deviceLength, frameLength, ratio) {
    const source = new Int32Array(deviceLength);
    for (let i = 0; i < deviceLength; ++i) {
      source[i] = Math.min(frameLength - 1, Math.max(0, Math.floor((i + 0.5) / ratio)));
    }
    return source;
  }

  class ScaledPicture {
    constructor(frameWidth, frameHeight) {
      this.frameWidth = frameWidth;
      this.frameHeight = frameHeight;
      this.resize(frameWidth, frameHeight, 1);
    }

    // The device pixels the picture has on screen and the ratio they were
    // meant to have.  The browser rounds a box's edges to device pixels, so
    // the box can come out a pixel short of frame size x ratio; the ratio is
    // then eased to what the box holds, rather than lose the last frame
    // column or row.  Returns whether anything changed.
    resize(deviceWidth, deviceHeight, ratio) {
      if (!(deviceWidth >= 1 && deviceHeight >= 1 && ratio > 0)) {
        throw new RangeError(`no picture of ${deviceWidth} x ${deviceHeight} at ratio ${ratio}`);
      }
      const shows = (length, frameLength, r) => Math.floor((length - 0.5) / r) >= frameLength - 1;
      if (!shows(deviceWidth, this.frameWidth, ratio) || !shows(deviceHeight, this.frameHeight, ratio)) {
        ratio = Math.min(deviceWidth / this.frameWidth, deviceHeight / this.frameHeight);
      }
      if (this.pixels && deviceWidth === this.width && deviceHeight === this.height && ratio === this.ratio) {
        return false;
      }
      this.width = deviceWidth;
      this.height = deviceHeight;
      this.ratio = ratio;
      this.sourceX = sourceOf(deviceWidth, this.frameWidth, ratio);
      this.sourceY = sourceOf(deviceHeight, this.frameHeight, ratio);
      this.pixels = new Uint8ClampedArray(deviceWidth * deviceHeight * 4);
      // What a canvas takes; plain bytes where there is no ImageData (node).
      this.image = typeof ImageData === 'function' ? new ImageData(this.pixels, deviceWidth, deviceHeight) : null;
      return true;
    }

    // Scales a frame of RGBA bytes into this.pixels.
    draw(frame) {
      if (frame.length !== this.frameWidth * this.frameHeight * 4) {
        throw new RangeError(`a frame of ${frame.length} bytes is not ${this.frameWidth} x ${this.frameHeight}`);
      }
      // Whole pixels at a time; a frame that does not start on a word is copied once.
      const whole = frame.byteOffset % 4 === 0 ? frame : frame.slice();
      const source = new Uint32Array(whole.buffer, whole.byteOffset, this.frameWidth * this.frameHeight);
      const target = new Uint32Array(this.pixels.buffer);
      const {width, height, sourceX, sourceY} = this;
      for (let y = 0; y < height; ++y) {
        const line = y * width;
        // Device rows showing the same frame row are copies of one another.
        if (y > 0 && sourceY[y] === sourceY[y - 1]) {
          target.copyWithin(line, line - width, line);
          continue;
        }
        const row = sourceY[y] * this.frameWidth;
        for (let x = 0; x < width; ++x) target[line + x] = source[row + sourceX[x]];
      }
    }
  }

  if (typeof module === 'object' && module.exports) module.exports = ScaledPicture;
  else globalThis.KolidarScaledPicture = ScaledPicture;
})();
