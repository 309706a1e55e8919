// "Laboratorium" on the page (#lab): the desktop lab's paths driven as a
// user would, "Przewiduj" judged as the native control judges it, its
// picture against the native rasteriser's after seeded runs, the browser's
// Back and Forward, a phone and a projector, axe in its states, and its
// files fetched only when it is opened and kept offline after that.
import assert from 'node:assert/strict';
import {existsSync, readFileSync} from 'node:fs';
import path from 'node:path';
import {spawnSync} from 'node:child_process';
import {describe, test} from 'node:test';

import {chromiumPath, dataDir, haveChromium, openPage, sharedBrowser, startServer} from './site.mjs';

// The native table the desktop's pictures were hashed into (scripts/test
// writes it in the native build, beside the page's data).
const kPictureTable = path.join(path.dirname(dataDir), 'tests/lab/lab-pictures.txt');
const kRunsPerPreset = 4;
// The desktop window a command line's setup opens (tests/window/opened_setup.cpp).
const kOpenedSetup = path.join(path.dirname(dataDir), 'tests/window/opened_setup');
// A guess judged by the native lab control (tests/lab/lab_prediction_dump.cpp).
const kPredictionDump = path.join(path.dirname(dataDir), 'tests/lab/lab_prediction_dump');

// The lab opened directly at its address, its clock stepped by the test.
async function openLab(context, address, hash = '#lab', query = '?clock=manual') {
  const page = await openPage(context, address, query + hash);
  await page.waitForSelector('#Laboratorium:not([hidden])');
  return page;
}

const fieldId = (ball, field) => `#labField${ball}_${['m', 'r', 'x', 'y', 'vx', 'vy'].indexOf(field)}`;
const fieldValue = (page, ball, field) => page.inputValue(fieldId(ball, field));
const logRows = (page) => page.locator('#labCollisionLog tbody tr').count();

// A guessed vx′ or vy′ cell of "Przewiduj", typed as a setup cell is.
const guessId = (ball, component) => `#labGuess${ball}_${['vx', 'vy'].indexOf(component)}`;
async function guess(page, ball, component, text) {
  await page.fill(guessId(ball, component), text);
  await page.press(guessId(ball, component), 'Enter');
}
const guessValues = (page, ball) => Promise.all(['vx', 'vy'].map((c) => page.inputValue(guessId(ball, c))));

// Types into a setup cell as a user would: the value, then Enter.
async function type(page, ball, field, text) {
  await page.fill(fieldId(ball, field), text);
  await page.press(fieldId(ball, field), 'Enter');
}

// The canvas point of a place in the picture's own pixels.
async function pictureToPage(page, x, y) {
  const box = await page.locator('#labPicture').boundingBox();
  return {x: box.x + x * box.width / 800, y: box.y + y * box.height / 440};
}

// The picture's pixels of a lab point (render/lab_scene.h: 180 px a metre,
// a 40 px margin, y up), and a velocity arrow's tip (60 px per m/s).
const kPixelsPerMetre = 180;
const kMargin = 40;
const kVelocityScale = 60;
const picturePoint = (x, y) => ({x: kMargin + x * kPixelsPerMetre, y: kMargin + (2 - y) * kPixelsPerMetre});

async function drag(page, from, to) {
  const start = await pictureToPage(page, from.x, from.y);
  const end = await pictureToPage(page, to.x, to.y);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.mouse.move((start.x + end.x) / 2, (start.y + end.y) / 2);
  await page.mouse.move(end.x, end.y);
  await page.mouse.up();
}

// std::mt19937_64, for the native dump's seeded events.
function mersenneTwister64(seed) {
  const mask = (1n << 64n) - 1n;
  const state = [BigInt(seed) & mask];
  for (let i = 1; i < 312; ++i) {
    const previous = state[i - 1];
    state.push((6364136223846793005n * (previous ^ (previous >> 62n)) + BigInt(i)) & mask);
  }
  let index = 312;
  return () => {
    if (index >= 312) {
      for (let i = 0; i < 312; ++i) {
        const y = (state[i] & 0xFFFFFFFF80000000n) | (state[(i + 1) % 312] & 0x7FFFFFFFn);
        state[i] = state[(i + 156) % 312] ^ (y >> 1n) ^ ((y & 1n) ? 0xB5026F5AA96619E9n : 0n);
      }
      index = 0;
    }
    let y = state[index++];
    y ^= (y >> 29n) & 0x5555555555555555n;
    y ^= (y << 17n) & 0x71D67FFFEDA60000n;
    y ^= (y << 37n) & 0xFFF7EEE000000000n;
    y ^= y >> 43n;
    return y & mask;
  };
}

describe('"Laboratorium" on the page', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser({viewport: {width: 1366, height: 768}, locale: 'pl-PL', acceptDownloads: true});

  test('the mt19937_64 the seeded runs use is the standard one', () => {
    // The standard's 10000th value for the default seed.
    const random = mersenneTwister64(5489);
    let value = 0n;
    for (let i = 0; i < 10000; ++i) value = random();
    assert.equal(value, 9981545732273789042n);
  });

  test('a preset, then typed values: good ones taken, bad ones refused beside the value', async (t) => {
    const page = await openLab(site.context, site.server.address);
    // "Kołyska": five touching balls.
    await page.selectOption('#labPresets', '6');
    assert.equal(await page.inputValue('#labBallCount'), '5');
    assert.equal(await page.locator('#labSetupTable tbody tr:not([hidden])').count(), 5);
    await page.selectOption('#labPresets', '0');
    assert.equal(await page.locator('#labSetupTable tbody tr:not([hidden])').count(), 2);
    const cases = [
      // ball, field, typed, the refusal's words (empty: taken), the value then shown
      [0, 'm', '2,5', '', '2,5'],
      [0, 'm', 'dwa', 'Kula 1, m: To nie jest liczba.', '2,5'],
      [1, 'x', '0,7', 'Kula 2, x: Kula nachodziłaby na kulę 1.', '2'],
      [1, 'r', '5', 'Kula 2, r: Dozwolone', '0,15'],
      [0, 'vy', '-1', '', '-1'],
    ];
    for (const [ball, field, typed, refusal, shown] of cases) {
      await t.test(`ball ${ball + 1}, ${field} = ${typed}`, async () => {
        await type(page, ball, field, typed);
        assert.equal(await fieldValue(page, ball, field), shown);
        const message = await page.textContent('#labRefusal');
        if (refusal === '') {
          assert.equal(message, '');
          assert.equal(await page.getAttribute(fieldId(ball, field), 'aria-invalid'), null);
        } else {
          assert.ok(message.startsWith(refusal), message);
          assert.equal(await page.getAttribute(fieldId(ball, field), 'aria-invalid'), 'true');
        }
      });
    }
    // The ball table follows the taken values.
    assert.match(await page.textContent('#labValues tbody tr:first-child'), /^1\s*2,50/);
    assert.deepEqual(page.kolidarErrors, []);
    await page.close();
  });

  test('a ball and a velocity tip dragged on the picture, and moved by keys', async () => {
    const page = await openLab(site.context, site.server.address);
    // Ball 2 of the first preset at (2, 1), at rest; ball 1 at (0.6, 1.15) moving at 1.5 m/s.
    // Grabbed off its centre, it keeps where it was held.
    await drag(page, picturePoint(2.05, 1.05), picturePoint(2.55, 1.55));
    assert.equal(await fieldValue(page, 1, 'x'), '2,5');
    assert.equal(await fieldValue(page, 1, 'y'), '1,5');
    const tip = picturePoint(0.6, 1.15);
    tip.x += 1.5 * kVelocityScale;
    await drag(page, tip, {x: tip.x + 30, y: tip.y - 60});
    // 30 and 60 pixels at 60 pixels per m/s, to the pointer's rounding.
    const near = async (field, value) => assert.ok(
        Math.abs(Number((await fieldValue(page, 0, field)).replace(',', '.')) - value) < 1e-9, field);
    await near('vx', 2);
    await near('vy', 1);
    // Into the other ball it stops short, never overlapping (radii 0.15 m).
    await drag(page, picturePoint(2.5, 1.5), picturePoint(0.7, 1.15));
    const number = async (ball, field) => Number((await fieldValue(page, ball, field)).replace(',', '.'));
    assert.ok(Math.hypot(await number(1, 'x') - 0.6, await number(1, 'y') - 1.15) >= 0.3 - 1e-12);
    assert.notEqual(await number(1, 'x'), 2.5, 'the drag moved it');
    // The keyboard: the number selects, arrows move by 0.05 m, Shift + arrows change v by 0.1 m/s.
    await page.focus('#labPicture');
    await page.keyboard.press('1');
    // Left, away from ball 2, which now touches it on the right.
    await page.keyboard.press('ArrowLeft');
    assert.ok(Math.abs(await number(0, 'x') - 0.55) < 1e-9);
    await page.keyboard.press('Shift+ArrowLeft');
    await near('vx', 1.9);
    await page.keyboard.press('Shift+ArrowDown');
    await near('vy', 0.9);
    // Tab goes to the next ball first, then on.
    const before = await number(1, 'x');
    await page.keyboard.press('Tab');
    await page.keyboard.press('ArrowRight');
    assert.ok(Math.abs(await number(1, 'x') - (before + 0.05)) < 1e-9);
    assert.ok(Math.abs(await number(0, 'x') - 0.55) < 1e-9, 'ball 1 left where it was');
    assert.deepEqual(page.kolidarErrors, []);
    await page.close();
  });

  test('"Przewiduj": a guess dragged on the picture, keyed and typed, refusals beside its cells', async (t) => {
    const page = await openLab(site.context, site.server.address);
    assert.equal(await page.isHidden('#labPrediction'), true, 'no group before the first guess');
    await page.click('#labPredict');
    assert.equal(await page.getAttribute('#labPredict', 'aria-pressed'), 'true');
    assert.equal(await page.isVisible('#labPrediction'), true);
    assert.equal(await page.isDisabled('#labClearPrediction'), true, 'nothing to clear yet');
    // Ball 2 at rest at (2, 1): its guessed arrow drawn out of its body,
    // 60 px right and 30 px up at 60 px per m/s, and the setup left alone.
    const centre = picturePoint(2, 1);
    await drag(page, centre, {x: centre.x + 60, y: centre.y - 30});
    assert.deepEqual(await guessValues(page, 1), ['1', '0,5']);
    assert.deepEqual([await fieldValue(page, 1, 'x'), await fieldValue(page, 1, 'vx')], ['2', '0']);
    // Its tip grabbed again and moved on; then Ctrl + arrows by 0.1 m/s.
    await drag(page, {x: centre.x + 60, y: centre.y - 30}, {x: centre.x + 90, y: centre.y + 30});
    assert.deepEqual(await guessValues(page, 1), ['1,5', '-0,5']);
    await page.focus('#labPicture');
    await page.keyboard.press('Control+ArrowLeft');
    await page.keyboard.press('Control+ArrowUp');
    assert.deepEqual(await guessValues(page, 1), ['1,4', '-0,4']);
    // Ball 1 had no guess: a key starts it from the ball's own velocity.
    await page.keyboard.press('1');
    await page.keyboard.press('Control+ArrowDown');
    assert.deepEqual(await guessValues(page, 0), ['1,5', '-0,1']);
    assert.deepEqual([await fieldValue(page, 0, 'vx'), await fieldValue(page, 0, 'vy')], ['1,5', '0']);
    const cases = [
      // ball, component, typed, the refusal beside the guesses (empty: taken), that ball's guess then shown
      [0, 'vx', '0,75', '', ['0,75', '-0,1']],
      [0, 'vy', 'dwa', 'Kula 1, vy′: To nie jest liczba.', ['0,75', '-0,1']],
      [1, 'vx', '99', 'Kula 2, vx′: Dozwolone', ['1,4', '-0,4']],
      [1, 'vy', ' ', '', ['', '']],
      [1, 'vy', '-0,2', '', ['0', '-0,2']],
    ];
    for (const [ball, component, typed, refusal, shown] of cases) {
      await t.test(`ball ${ball + 1}, ${component}′ = "${typed}"`, async () => {
        await guess(page, ball, component, typed);
        assert.deepEqual(await guessValues(page, ball), shown);
        assert.equal(await page.textContent('#labRefusal'), '', 'not beside the setup');
        const message = await page.textContent('#labPredictionRefusal');
        if (refusal === '') {
          assert.equal(message, '');
          assert.equal(await page.getAttribute(guessId(ball, component), 'aria-invalid'), null);
        } else {
          assert.ok(message.startsWith(refusal), message);
          assert.equal(await page.getAttribute(guessId(ball, component), 'aria-invalid'), 'true');
        }
      });
    }
    // The picture says the guesses; the mode off, a drag moves the ball again.
    assert.match(await page.textContent('#labPictureWords'), /Przewidywanie dla kuli 1: prędkość 0,76 m\/s/);
    await page.click('#labPredict');
    assert.equal(await page.getAttribute('#labPredict', 'aria-pressed'), 'false');
    assert.equal(await page.isVisible('#labPrediction'), true, 'kept while there is a guess');
    await drag(page, centre, picturePoint(2.5, 1));
    assert.equal(await fieldValue(page, 1, 'x'), '2,5');
    assert.deepEqual(await guessValues(page, 1), ['0', '-0,2']);
    await page.click('#labClearPrediction');
    assert.deepEqual([...await guessValues(page, 0), ...await guessValues(page, 1)], ['', '', '', '']);
    assert.equal(await page.isHidden('#labPrediction'), true, 'neither guessing nor a guess kept');
    assert.deepEqual(page.kolidarErrors, []);
    await page.close();
  });

  test('"Przewiduj": the guess locked at Start, kept by "Od początku", dropped with a preset', async () => {
    const page = await openLab(site.context, site.server.address);
    await page.click('#labPredict');
    await guess(page, 0, 'vx', '0,5');
    assert.match(await page.textContent('#labPredictionState'), /./);
    const hint = await page.textContent('#labPredictionState');
    await page.click('#labStart');
    await page.evaluate(() => window.kolidarLabTest.advance(5));
    const locked = {
      cells: await page.$$eval('#labPredictionTable input', (cells) => cells.map((cell) => cell.readOnly)),
      toggle: await page.isDisabled('#labPredict'),
      clear: await page.isDisabled('#labClearPrediction'),
    };
    assert.deepEqual(locked, {cells: Array(10).fill(true), toggle: true, clear: true});
    assert.notEqual(await page.textContent('#labPredictionState'), hint, 'says the guess is locked');
    // Keys and drags change nothing while it runs; the key is refused in words.
    await page.focus('#labPicture');
    await page.keyboard.press('Control+ArrowRight');
    assert.deepEqual(await guessValues(page, 0), ['0,5', '0']);
    assert.match(await page.textContent('#labRefusal'), /./);
    const centre = picturePoint(2, 1);
    await drag(page, centre, {x: centre.x + 60, y: centre.y});
    assert.deepEqual(await guessValues(page, 1), ['', '']);
    await page.click('#labStop');
    await page.click('#labFromStart');
    assert.deepEqual(await guessValues(page, 0), ['0,5', '0'], '"Od początku" keeps the guess');
    assert.equal(await page.$$eval('#labPredictionTable input', (cells) => cells.some((cell) => cell.readOnly)), false);
    assert.equal(await page.textContent('#labPredictionState'), hint);
    await page.click('#labPredict');
    await page.selectOption('#labPresets', '1');
    assert.equal(await page.isHidden('#labPrediction'), true, 'the preset dropped the guess');
    assert.deepEqual(page.kolidarErrors, []);
    await page.close();
  });

  test('"Przewiduj": the errors at the first collision are the native control\'s, in the table, the news and the CSV',
    {skip: !existsSync(kPredictionDump) && `no native tool at ${kPredictionDump}`}, async (t) => {
      // preset, then per guessed ball: number, vx′, vy′ as typed
      const kGuesses = [
        ['0', '1', '0,5', '0,2', '2', '1,2', '-0,1'],
        // A cradle: the whole exchange in one frame; one ball guessed, one guess of zero speed.
        ['6', '1', '0', '0', '5', '1,5', '0'],
        ['4', '2', '-0,4', '0,3'],
        // On a line: vy′ only zero.
        ['2', '1', '-0,5', '0'],
      ];
      const page = await openLab(site.context, site.server.address);
      for (const [preset, ...guesses] of kGuesses) {
        await t.test(`preset ${preset}, guesses ${guesses.join(' ')}`, async () => {
          const native = spawnSync(kPredictionDump, [',', preset, ...guesses], {encoding: 'utf8'});
          assert.equal(native.status, 0, native.stderr);
          const [table, words, news, csv] = native.stdout.split('\n--\n');
          await page.click('#labFromStart');
          await page.selectOption('#labPresets', preset);
          await page.click('#labPredict');
          for (let i = 0; i < guesses.length; i += 3) {
            await guess(page, Number(guesses[i]) - 1, 'vx', guesses[i + 1]);
            await guess(page, Number(guesses[i]) - 1, 'vy', guesses[i + 2]);
          }
          await page.click('#labPredict');
          await page.click('#labNext');
          // The table as shown, turned back to a row per ball; the guessed
          // cells hold the typed figures, the rest the core's texts.
          const shown = await page.evaluate(() => {
            const table = document.getElementById('labPredictionTable');
            const rows = [...table.tBodies[0].rows];
            const balls = [...table.tHead.rows[0].cells].slice(1).filter((cell) => !cell.hidden);
            return balls.map((_, ball) => rows.map((row) => {
              const cell = row.cells[ball + 1];
              return cell.querySelector('input') ? cell.querySelector('input').value : cell.textContent;
            }));
          });
          const nativeRows = table.replace(/\n+$/, '').split('\n').slice(1).map((line) => line.split('\t').slice(1));
          assert.deepEqual(shown.map((row) => row.slice(2)), nativeRows.map((row) => row.slice(2)));
          assert.equal(await page.textContent('#labPredictionErrors'), words);
          assert.equal(await page.isVisible('#labPredictionErrors'), true);
          assert.equal(await page.textContent('#labAnnouncer'), news, 'read out by the live region');
          assert.match(await page.textContent('#labPredictionState'), /^Pierwsze zderzenie: t = /);
          const [download] = await Promise.all([page.waitForEvent('download'), page.click('#labSaveLog')]);
          // The page's text leaves the file's byte-order mark behind (the core's
          // text is read by a TextDecoder); the rest is the native file's.
          assert.equal(readFileSync(await download.path(), 'utf8'), csv.replace(/^\uFEFF/, ''));
          assert.match(csv.split('\n')[0], /predicted vx after/);
        });
      }
      assert.deepEqual(page.kolidarErrors, []);
      await page.close();
    });

  test('run, step back past a collision, the centre-of-mass frame', async () => {
    const page = await openLab(site.context, site.server.address);
    const hash = () => page.evaluate(() => window.kolidarLabTest.pictureHash());
    const atStart = await hash();
    await page.click('#labStart');
    assert.equal(await page.evaluate(() => window.kolidarLabTest.timerOn()), true);
    assert.equal(await page.isDisabled('#labStart'), true);
    await page.evaluate(() => window.kolidarLabTest.advance(20));
    await page.click('#labStop');
    assert.match(await page.textContent('#labTimeText'), /^t = 0,33 s z 0,33 s/);
    assert.notEqual(await hash(), atStart);
    assert.equal(await page.isDisabled('#labPresets'), true, 'the setup is kept while a run is on show');
    // To the first collision: one row in the log, and the news for screen readers.
    await page.click('#labNext');
    assert.equal(await logRows(page), 1);
    assert.match(await page.textContent('#labAnnouncer'), /^Zderzenie: kula 1 i kula 2/);
    const atCollision = await hash();
    await page.click('#labStepBack');
    assert.equal(await logRows(page), 0, 'stepped back before the collision');
    await page.click('#labStep');
    assert.equal(await hash(), atCollision, 'stepping on again shows the same frame');
    // The centre-of-mass frame: named, and the momenta add to zero.
    await page.selectOption('#labFrame', '1');
    assert.equal(await page.textContent('#labFrameName'), 'Układ środka masy');
    const total = await page.locator('#labValues tbody tr', {hasText: 'Razem'}).textContent();
    assert.match(total, /Razem\s*2,00\s*0,00\s*0,00/);
    await page.click('#labFromStart');
    assert.equal(await page.isDisabled('#labPresets'), false);
    assert.equal(await logRows(page), 0);
    assert.deepEqual(page.kolidarErrors, []);
    await page.close();
  });

  test('"Zapisz ustawienia…" downloads the setup and "Otwórz…" opens it again; a damaged file is refused', async () => {
    const page = await openLab(site.context, site.server.address);
    await type(page, 0, 'm', '3');
    await page.check('#labWalls');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#labSaveSetup')]);
    assert.equal(download.suggestedFilename(), 'kolidar-ustawienia.json');
    const saved = readFileSync(await download.path(), 'utf8');
    assert.match(saved, /"walls": true/);
    await page.selectOption('#labPresets', '2');
    assert.equal(await fieldValue(page, 0, 'm'), '0,5');
    const chooser = page.waitForEvent('filechooser');
    await page.click('#labOpen');
    await (await chooser).setFiles({name: 'ustawienia.json', mimeType: 'application/json', buffer: Buffer.from(saved)});
    await page.waitForFunction(() => document.querySelector('#labField0_0').value === '3');
    assert.equal(await page.isChecked('#labWalls'), true);
    assert.equal(await page.textContent('#labRefusal'), '');
    // A damaged file leaves the setup as it was and says why.
    await page.setInputFiles('#labOpenFile', {name: 'zle.json', mimeType: 'application/json', buffer: Buffer.from('{"kolidar": 1,')});
    await page.waitForFunction(() => document.querySelector('#labRefusal').textContent !== '');
    assert.equal(await fieldValue(page, 0, 'm'), '3');
    // The collision log as the CSV of "Zapisz…".
    await page.click('#labNext');
    const [log] = await Promise.all([page.waitForEvent('download'), page.click('#labSaveLog')]);
    assert.equal(log.suggestedFilename(), 'kolidar-zderzenia.csv');
    assert.equal(readFileSync(await log.path(), 'utf8').trim().split('\n').length, 2);
    assert.deepEqual(page.kolidarErrors, []);
    await page.close();
  });

  test('the picture is the desktop\'s, pixel for pixel, after the seeded runs of every preset',
    {skip: !existsSync(kPictureTable) && `no native table at ${kPictureTable}`}, async () => {
      const table = readFileSync(kPictureTable, 'utf8').trim().split('\n');
      const page = await openLab(site.context, site.server.address);
      const differing = [];
      for (const [index, expected] of table.entries()) {
        const preset = Math.floor(index / kRunsPerPreset);
        const run = index % kRunsPerPreset;
        // The dump's random draws, made here and handed to the page.
        const random = mersenneTwister64(preset * 131 + run);
        const draws = {dx: Number(random() % 41n) / 100 - 0.2, steps: []};
        for (let step = 0; step < 6; ++step) {
          const ticks = 10 + Number(random() % 50n);
          const next = random() % 2n === 0n;
          draws.steps.push({ticks, next, back: random() % 3n === 0n});
        }
        const line = await page.evaluate(({preset, run, draws}) => {
          const lab = window.kolidarLabTest;
          const core = lab.core;
          const field = (f) => Number(core.UTF8ToString(core._kolidar_lab_field(0, f)).replace(',', '.'));
          lab.show(core._kolidar_lab_from_start());
          lab.show(core._kolidar_lab_preset(preset));
          lab.show(core._kolidar_lab_options((run % 2 === 0 ? 1 : 0) | (run >= 1 ? 2 : 0) | (run !== 2 ? 4 : 0)));
          lab.show(core._kolidar_lab_frame(run % 2));
          lab.show(core._kolidar_lab_ball_dragged(0, field(2) + draws.dx, field(3) - draws.dx));
          lab.show(core._kolidar_lab_velocity_tip_dragged(0, field(4) + draws.dx, field(5) + draws.dx));
          const marks = [String(preset), String(run)];
          const mark = () => {
            const hash = lab.pictureHash();
            // The canvas, at one device pixel a picture pixel here, holds those pixels.
            marks.push(lab.canvasHash() === hash ? hash : `canvas ${lab.canvasHash()} core ${hash}`);
          };
          mark();
          for (const step of draws.steps) {
            lab.show(core._kolidar_lab_start());
            lab.advance(step.ticks);
            lab.show(core._kolidar_lab_stop());
            mark();
            if (step.next) {
              lab.show(core._kolidar_lab_next_collision());
              mark();
            }
            if (step.back) {
              lab.show(core._kolidar_lab_previous_collision());
              lab.show(core._kolidar_lab_step_back());
              mark();
            }
          }
          return marks.join(' ');
        }, {preset, run, draws});
        if (line !== expected) differing.push(`page:  ${line}\ntable: ${expected}`);
      }
      assert.equal(table.length, 8 * kRunsPerPreset);
      assert.deepEqual(differing, []);
      assert.deepEqual(page.kolidarErrors, []);
      await page.close();
    });

  test('Back returns to the main screen, Forward to the lab; lab addresses show the lab', async (t) => {
    const page = await openPage(site.context, site.server.address, '?clock=manual');
    const shown = () => page.evaluate(() => ({
      main: !document.getElementById('Form1').hidden,
      lab: document.getElementById('Laboratorium')?.hidden === false,
      hash: location.hash,
    }));
    assert.deepEqual(await shown(), {main: true, lab: false, hash: ''});
    await page.click('#Laboratorium1');
    await page.waitForSelector('#Laboratorium:not([hidden])');
    assert.deepEqual(await shown(), {main: false, lab: true, hash: '#lab'});
    await page.goBack();
    await page.waitForSelector('#Laboratorium', {state: 'hidden'});
    assert.deepEqual(await shown(), {main: true, lab: false, hash: ''});
    await page.goForward();
    await page.waitForSelector('#Laboratorium:not([hidden])');
    assert.deepEqual(await shown(), {main: false, lab: true, hash: '#lab'});
    // The lab's own way back, as Back.
    await page.click('#labBack');
    await page.waitForSelector('#Laboratorium', {state: 'hidden'});
    assert.deepEqual(await shown(), {main: true, lab: false, hash: ''});
    await page.close();
    for (const hash of ['#lab', '#lab=1.AAAA']) {
      await t.test(`opened at ${hash}`, async () => {
        const opened = await openLab(site.context, site.server.address, hash);
        assert.equal(await opened.isHidden('#Form1'), true);
        // Not taken for a broken main-screen link.
        assert.equal(await opened.isHidden('#komunikatLinku'), true);
        assert.deepEqual(opened.kolidarErrors, []);
        await opened.close();
      });
    }
  });

  test('opened at its address: the lab first, the main screen\'s core after it, the style sheet linked once',
    async (t) => {
      for (const hash of ['#lab', '#lab=1.AAAA']) {
        await t.test(hash, async () => {
          const page = await openLab(site.context, site.server.address, hash);
          await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
          const order = await page.evaluate(() => ['kolidar-lab-first-picture', 'kolidar-core-ready']
              .map((name) => performance.getEntriesByName(name)[0]?.startTime ?? null));
          assert.ok(order[0] !== null && order[1] !== null && order[0] <= order[1], `marks at ${order}`);
          assert.equal(await page.locator('link[rel="stylesheet"][href="lab.css"]').count(), 1);
          // The main screen, started behind the lab, is whole once Back brings it.
          await page.click('#labBack');
          await page.waitForSelector('#Laboratorium', {state: 'hidden'});
          await page.click('#Start1');
          assert.equal(await page.evaluate(() => window.kolidarTest.timerOn()), true);
          assert.deepEqual(page.kolidarErrors, []);
          await page.close();
        });
      }
    });

  test('a phone: one column, the picture as wide as the screen, targets of 24 x 24; a projector: zoomed',
    async (t) => {
      const screens = {
        'phone 390 x 844': {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
        'projector 1920 x 1080': {viewport: {width: 1920, height: 1080}, deviceScaleFactor: 1},
      };
      for (const [name, screen] of Object.entries(screens)) {
        await t.test(name, async () => {
          const context = await site.browser.newContext({...screen, locale: 'pl-PL'});
          const page = await openLab(context, site.server.address);
          const layout = await page.evaluate(() => {
            const canvas = document.getElementById('labPicture');
            const box = canvas.getBoundingClientRect();
            const density = window.devicePixelRatio;
            return {
              phone: document.getElementById('Laboratorium').classList.contains('lab-phone'),
              overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
              ratio: canvas.width / 800,
              // The canvas's pixels one to one on device pixels.
              devicePixels: [box.width * density - canvas.width, box.height * density - canvas.height],
              onGrid: [box.left * density % 1, box.top * density % 1].map((f) => Math.min(f, 1 - f)),
              width: box.width,
            };
          });
          const phone = name.startsWith('phone');
          assert.equal(layout.phone, phone);
          assert.ok(layout.overflow <= 0, `${layout.overflow} px wider than the screen`);
          for (const off of [...layout.devicePixels, ...layout.onGrid]) assert.ok(Math.abs(off) < 0.01, String(off));
          if (phone) {
            assert.ok(layout.width > 360 && layout.width <= 390, String(layout.width));
            const misses = [];
            for (const target of await page.$$('#Laboratorium button, #Laboratorium select, #Laboratorium input')) {
              if (!(await target.isVisible())) continue;
              const box = await target.boundingBox();
              if (box.width < 24 || box.height < 24) misses.push(`${await target.getAttribute('id')}: ${box.width} x ${box.height}`);
            }
            assert.deepEqual(misses, []);
          } else {
            assert.ok(layout.ratio >= 1.4, `${layout.ratio} device pixels a picture pixel`);
          }
          assert.deepEqual(page.kolidarErrors, []);
          await context.close();
        });
      }
    });

  test('axe finds nothing in the lab\'s states', async (t) => {
    const {AxeBuilder} = await import('@axe-core/playwright');
    const states = {
      idle: async () => {},
      running: async (page) => {
        await page.click('#labStart');
        await page.evaluate(() => window.kolidarLabTest.advance(20));
      },
      paused: async (page) => {
        await page.click('#labStart');
        await page.evaluate(() => window.kolidarLabTest.advance(20));
        await page.click('#labStop');
      },
      'a refusal shown': async (page) => type(page, 0, 'm', 'dwa'),
      'the centre-of-mass frame': async (page) => {
        await page.selectOption('#labFrame', '1');
        await page.click('#labNext');
      },
      '"Przewiduj" open, a guess refused': async (page) => {
        await page.click('#labPredict');
        await guess(page, 0, 'vx', '0,5');
        await guess(page, 1, 'vy', 'dwa');
      },
      '"Przewiduj" compared after the first collision': async (page) => {
        await page.click('#labPredict');
        await guess(page, 0, 'vx', '0,5');
        await page.click('#labNext');
      },
    };
    for (const [name, reach] of Object.entries(states)) {
      await t.test(name, async () => {
        const page = await openLab(site.context, site.server.address);
        await reach(page);
        const results = await new AxeBuilder({page})
          .withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice'])
          .analyze();
        assert.deepEqual(results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), []);
        await page.close();
      });
    }
  });

  test('the picture\'s description follows it, and the lab speaks the page\'s language', async () => {
    const page = await openLab(site.context, site.server.address);
    assert.match(await page.textContent('#labPictureWords'), /^Układ laboratorium\. Kula 1: x 0,60 m, y 1,15 m, prędkość 1,50 m\/s, kierunek 0°/);
    await page.selectOption('#Jezyk1', 'en');
    await page.waitForFunction(() => document.getElementById('labStepBack').textContent !== 'Krok wstecz');
    assert.notEqual(await page.textContent('#labPresets option'), 'Jak w Kolidarze');
    assert.doesNotMatch(await page.textContent('#labPictureWords'), /prędkość/);
    assert.doesNotMatch(await page.textContent('#labFrameName'), /Układ/);
    await page.selectOption('#Jezyk1', 'pl');
    await page.close();
  });

  test('a first visit to the main screen fetches none of the lab; once opened, the lab works offline', async () => {
    const ownServer = await startServer();
    const context = await site.browser.newContext({locale: 'pl-PL'});
    try {
      const page = await openPage(context, ownServer.address);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      const labFiles = () => page.evaluate(() => performance.getEntriesByType('resource')
          .map((e) => new URL(e.name).pathname).filter((p) => /\/lab[._]/.test(p)).sort());
      assert.deepEqual(await labFiles(), []);
      await page.click('#Laboratorium1');
      await page.waitForSelector('#Laboratorium:not([hidden])');
      assert.deepEqual(await labFiles(), ['/lab.css', '/lab.js', '/lab.wasm', '/lab_route.js', '/lab_view.js']);
      // Kept by the worker as they came.
      await page.waitForFunction(async () => {
        const keys = await (await caches.open((await caches.keys())[0])).keys();
        return ['lab.css', 'lab.js', 'lab.wasm', 'lab_route.js', 'lab_view.js']
          .every((name) => keys.some((request) => new URL(request.url).pathname === `/${name}`));
      });
      ownServer.stop();
      await context.setOffline(true);
      await page.reload();
      await page.waitForSelector('#Laboratorium:not([hidden])');
      await page.selectOption('#labPresets', '1');
      assert.equal(await fieldValue(page, 1, 'vx'), '-1,5');
      assert.deepEqual(page.kolidarErrors, []);
    } finally {
      ownServer.stop();
      await context.close();
    }
  });

  test('"Kopiuj link" makes a link that opens the same setup, not started, on the page and on the desktop', async () => {
    const context = await site.browser.newContext({viewport: {width: 1400, height: 900}});
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin: site.server.address});
    const page = await openLab(context, site.server.address);
    await page.selectOption('#labPresets', '7');
    await type(page, 0, 'vx', '1,25');
    await page.fill('#labRestitution', '37');
    await page.check('#labWalls');
    const made = await page.evaluate(() => globalThis.kolidarLabTest.setupFile());
    assert.match(made, /"e": 0\.37/);
    await page.click('#labCopyLink');
    await page.waitForFunction(() => document.getElementById('labLinkCopied').textContent !== '');
    const link = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(link, /^http:\/\/[^#?]+\/#lab=1\.[A-Za-z0-9_-]+$/, 'the page\'s address, its test parameters left off');

    const opened = await openLab(context, site.server.address, new URL(link).hash);
    assert.equal(await opened.evaluate(() => globalThis.kolidarLabTest.setupFile()), made);
    assert.equal(await opened.evaluate(() => globalThis.kolidarLabTest.timerOn()), false, 'not started');
    assert.equal(await opened.isHidden('#labLinkMessage'), true);
    assert.deepEqual(opened.kolidarErrors, []);

    // The desktop, from the same text: the main window's sliders as they
    // open, then the lab's setup.
    assert.ok(existsSync(kOpenedSetup), `${kOpenedSetup} is built`);
    for (const given of [link, new URL(link).hash]) {
      const desktop = spawnSync(kOpenedSetup, ['--setup', given],
        {encoding: 'utf8', env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}});
      assert.equal(desktop.status, 0, desktop.stderr);
      assert.equal(desktop.stdout.slice(desktop.stdout.indexOf('\n') + 1), made);
    }
    await context.close();
  });

  test('a damaged, forged or too long lab link gives its message and the default setup, and nothing runs',
    async (t) => {
      const context = await site.browser.newContext({viewport: {width: 1400, height: 900}});
      const first = await openLab(context, site.server.address);
      const defaults = await first.evaluate(() => globalThis.kolidarLabTest.setupFile());
      await first.close();
      const link = (text) => `#lab=1.${Buffer.from(text).toString('base64url')}`;
      const ball = (fields) => ({m: 1, r: 0.15, x: 1, y: 1, vx: 1, vy: 0, ...fields});
      const setup = (balls, fields = {}) =>
        JSON.stringify({kolidar: 1, e: 1, walls: true, dimensions: 2, balls, ...fields});
      const good = setup([ball({}), ball({x: 3, vx: 0})]);
      const markup = '<img src=x onerror="window.kolidarForged=1">';
      const kBad = [
        ['truncated', link(good).slice(0, -6)],
        ['no version', '#lab='],
        ['wrong version', link(good).replace('#lab=1.', '#lab=2.')],
        ['not base64url', `#lab=1.${Buffer.from(good).toString('base64')}+/`],
        ['percent escapes', `#lab=1.%41%41${link(good).slice(7)}`],
        ['not a setup file', link('hello')],
        ['a mass out of range', link(setup([ball({m: -1}), ball({x: 3})]))],
        ['e out of range', link(setup([ball({}), ball({x: 3})], {e: 1.5}))],
        ['six balls', link(setup([0, 1, 2, 3, 4, 5].map((i) => ball({x: 0.3 + 0.6 * i}))))],
        ['overlapping balls', link(setup([ball({}), ball({x: 1.1})]))],
        ['markup as a number', link(good.replace('"m":1', `"m":"${markup}"`))],
        ['markup in place of the text', `#lab=1.${markup}`],
        ['a script in place of the text', '#lab=1.javascript:window.kolidarForged=1'],
        ['100 KB long', link(good) + 'A'.repeat(100 * 1024)],
      ];
      const nothingRan = async (page, name) => {
        assert.equal(await page.evaluate(() => globalThis.kolidarLabTest.timerOn()), false, name);
        assert.equal(await page.evaluate(() => window.kolidarForged), undefined, `${name}: nothing ran`);
        assert.equal(await page.$$eval('img[src="x"]', (found) => found.length), 0, `${name}: no markup made`);
        assert.deepEqual(page.kolidarErrors, [], name);
      };
      for (const [name, hash] of kBad) {
        await t.test(name, async () => {
          // Pasted over a lab that shows another setup: only the fragment
          // changes.
          const page = await openLab(context, site.server.address, link(good));
          assert.notEqual(await page.evaluate(() => globalThis.kolidarLabTest.setupFile()), defaults);
          await page.evaluate((bad) => {
            location.hash = bad;
          }, hash);
          await page.waitForSelector('#labLinkMessage:not([hidden])');
          assert.match(await page.textContent('#labLinkMessage'), /Otwarto ustawienia domyślne\.$/, name);
          assert.equal(await page.evaluate(() => globalThis.kolidarLabTest.setupFile()), defaults, name);
          await nothingRan(page, name);
          await page.close();
        });
      }
      await t.test('a name the file does not know, with markup in it, is left out', async () => {
        const expected = await openLab(context, site.server.address, link(good));
        const goodFile = await expected.evaluate(() => globalThis.kolidarLabTest.setupFile());
        await expected.close();
        const named = link(good.replace('"e":1', '"<img src=x onerror=window.kolidarForged=1>":1,"e":1'));
        const page = await openLab(context, site.server.address, named);
        assert.equal(await page.isHidden('#labLinkMessage'), true);
        assert.equal(await page.evaluate(() => globalThis.kolidarLabTest.setupFile()), goodFile);
        await nothingRan(page, 'unknown name');
        await page.close();
      });
      await context.close();
    });
});
