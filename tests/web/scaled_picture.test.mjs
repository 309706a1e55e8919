// The page's nearest-neighbour scaling of the frame, in node: device pixel X
// shows frame pixel floor((X + 0.5) / ratio), and no frame pixel is lost.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import test from 'node:test';

const ScaledPicture = createRequire(import.meta.url)('../../web/site/scaled_picture.js');

// A small frame whose every pixel is a colour of its own.
const kWidth = 13;
const kHeight = 7;
function numberedFrame() {
  const frame = new Uint8Array(kWidth * kHeight * 4);
  for (let i = 0; i < kWidth * kHeight; ++i) frame.set([i, 255 - i, i >> 1, 255], i * 4);
  return frame;
}

function pixelAt(bytes, width, x, y) {
  const at = (y * width + x) * 4;
  return Array.from(bytes.subarray(at, at + 4));
}

test('each device pixel shows the frame pixel under its centre', async (t) => {
  // ratio, device size: the frame's size at the ratio, rounded (or one short,
  // as a browser's rounding of the box can leave it).
  const kCases = [
    [1, kWidth, kHeight],
    [2, 2 * kWidth, 2 * kHeight],
    [1.5, 20, 11],
    [1.862, 24, 13],
    [2.625, 34, 18],
    [5.33, 69, 37],
    [1.5, 19, 10],
    // One short of 13.65 x 7.35: at 1.05 the last column would be lost.
    [1.05, 13, 7],
  ];
  const frame = numberedFrame();
  for (const [ratio, width, height] of kCases) {
    await t.test(`ratio ${ratio}, ${width} x ${height}`, () => {
      const picture = new ScaledPicture(kWidth, kHeight);
      picture.resize(width, height, ratio);
      picture.draw(frame);
      const shown = new Set();
      for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
          // A box rounded up may reach past the frame: its last pixels repeat the edge.
          const source = [Math.min(kWidth - 1, Math.floor((x + 0.5) / picture.ratio)),
            Math.min(kHeight - 1, Math.floor((y + 0.5) / picture.ratio))];
          assert.deepEqual(pixelAt(picture.pixels, width, x, y), pixelAt(frame, kWidth, ...source), `device ${x}, ${y}`);
          shown.add(source.join());
        }
      }
      assert.equal(shown.size, kWidth * kHeight, 'every frame pixel is on screen');
      // The ratio asked for stands unless the box is too short for it.
      if (width >= Math.round(kWidth * ratio) && height >= Math.round(kHeight * ratio)) {
        assert.equal(picture.ratio, ratio);
      }
    });
  }
});

test('the device pixels change only when the size or ratio does', () => {
  const picture = new ScaledPicture(kWidth, kHeight);
  assert.equal(picture.resize(kWidth, kHeight, 1), false);
  assert.equal(picture.resize(26, 14, 2), true);
  assert.equal(picture.resize(26, 14, 2), false);
  assert.equal(picture.pixels.length, 26 * 14 * 4);
});

test('sizes and frames that do not fit are refused', async (t) => {
  const picture = new ScaledPicture(kWidth, kHeight);
  for (const [width, height, ratio] of [[0, 5, 1], [5, -1, 1], [NaN, 5, 1], [13, 7, 0], [13, 7, NaN]]) {
    await t.test(`${width} x ${height} at ${ratio}`, () => {
      assert.throws(() => picture.resize(width, height, ratio), RangeError);
    });
  }
  assert.throws(() => picture.draw(new Uint8Array(kWidth * kHeight * 4 - 4)), RangeError);
});
