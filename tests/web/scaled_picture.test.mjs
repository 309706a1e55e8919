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

// Device pixels as words, for comparing whole pictures.
const words = (picture) => new Uint32Array(picture.pixels.buffer.slice(0));

// The sizes a picture is shown at: above, at and below one device pixel a
// frame pixel, and a box one short of its ratio.
const kSizes = [[1, kWidth, kHeight], [2, 2 * kWidth, 2 * kHeight], [1.862, 24, 13], [2.625, 34, 18], [0.6, 8, 4],
  [1.05, 13, 7]];

test('a frame painted from its runs is the frame drawn from its pixels', async (t) => {
  const StoredFrame = createRequire(import.meta.url)('../../web/site/stored_frame.js');
  const palette = [0x808080, 0xc0c0c0, 0xff0000, 0x0000ff];
  // Rows alike one after another (painted as one rectangle), runs across
  // the ends of rows, and a colour of its own on the frame's last pixel.
  const kFrames = {
    'rows alike and runs across rows': {palette, runs: 'A2B9A4B9A4C3B3D3A4B9A4B9A4B9A2BcD'},
    'every pixel its own run': {palette, runs: Array.from({length: kWidth * kHeight}, (_, i) => 'ABCD'[i % 4]).join('')},
    'one colour': {palette: [0x123456], runs: `A${(kWidth * kHeight).toString(36)}`},
  };
  for (const [name, stored] of Object.entries(kFrames)) {
    for (const [ratio, width, height] of kSizes) {
      await t.test(`${name}, ratio ${ratio}`, () => {
        const runs = StoredFrame.runsOf(stored, kWidth, kHeight);
        assert.ok(runs, 'the runs are read');
        const drawn = new ScaledPicture(kWidth, kHeight);
        drawn.resize(width, height, ratio);
        drawn.draw(StoredFrame.decode(stored, kWidth, kHeight));
        // A canvas's rectangles: each must fall inside the picture and not
        // on another, or the order of painting would matter.
        const painted = new ScaledPicture(kWidth, kHeight);
        painted.resize(width, height, ratio);
        const target = new Uint32Array(painted.pixels.buffer);
        const covered = new Uint8Array(width * height);
        let first = true;
        painted.paintRuns(runs, (colour, x, y, w, h) => {
          assert.ok(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= width && y + h <= height, `${x}, ${y}, ${w} x ${h}`);
          for (let row = y; row < y + h; ++row) {
            target.fill(runs.words[colour], row * width + x, row * width + x + w);
            for (let column = x; column < x + w; ++column) {
              // The first rectangle is the one under all the others.
              if (!first) assert.equal(covered[row * width + column]++, 0, `${column}, ${row} painted twice`);
            }
          }
          first = false;
        });
        assert.deepEqual(words(painted), words(drawn));
      });
    }
  }
});

test('a frame drawn after others shows what it alone would, and names what changed', async (t) => {
  // Frames in turn as (x, y, colour) pixels changed from the numbered frame:
  // none, one pixel, two pixels far apart, the first and last pixels, and back.
  const kChanges = [[], [[5, 3, 0xff]], [[0, 6, 1], [12, 1, 2]], [[0, 0, 7], [12, 6, 9]], []];
  for (const [ratio, width, height] of kSizes) {
    await t.test(`ratio ${ratio}`, () => {
      const picture = new ScaledPicture(kWidth, kHeight);
      picture.resize(width, height, ratio);
      assert.deepEqual(picture.draw(numberedFrame()), {x: 0, y: 0, width, height}, 'the first frame is all new');
      for (const change of kChanges) {
        const frame = numberedFrame();
        for (const [x, y, value] of change) frame[(y * kWidth + x) * 4] = value;
        const before = words(picture);
        const changed = picture.draw(frame);
        const alone = new ScaledPicture(kWidth, kHeight);
        alone.resize(width, height, ratio);
        alone.draw(frame);
        const after = words(picture);
        assert.deepEqual(after, words(alone), `changes ${JSON.stringify(change)}`);
        // Every device pixel that changed is inside the rectangle named.
        const inside = (i) => changed && i % width >= changed.x && i % width < changed.x + changed.width &&
            Math.floor(i / width) >= changed.y && Math.floor(i / width) < changed.y + changed.height;
        after.forEach((word, i) => assert.ok(word === before[i] || inside(i), `device pixel ${i % width}, ${Math.floor(i / width)}`));
      }
      // No change: nothing to show again.
      assert.equal(picture.draw(numberedFrame()), null);
      // A new size draws all anew.
      picture.resize(width + 1, height + 1, ratio);
      assert.deepEqual(picture.draw(numberedFrame()), {x: 0, y: 0, width: width + 1, height: height + 1});
    });
  }
});
