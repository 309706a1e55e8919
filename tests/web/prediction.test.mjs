// "Przewiduj" in the page's "Pomiary" panel, driven as a pupil drives it:
// typed values (and a refused one), a dragged arrow and the keys, the lock
// from Start, and after the run the prediction's own columns in the runs
// list, the CSV and the printed page, its errors against the run's values.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import {readFile} from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import {describe, test} from 'node:test';

import {chromiumPath, haveChromium, openPage, openPanel, sharedBrowser} from './site.mjs';

const kManualClock = '?clock=manual';
const kPolish = {locale: 'pl-PL', viewport: {width: 1400, height: 900}, acceptDownloads: true};
const kFields = ['przewidywanyKat1', 'przewidywanyKat2', 'przewidywanaPredkosc1', 'przewidywanaPredkosc2'];

const advanceUntil = (page, condition, cap) =>
  page.evaluate(([c, n]) => window.kolidarTest.advanceUntil(c, n), [condition, cap]);
const runsTable = (page) => page.$$eval('#listaPrzebiegow tr',
    (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent ?? '')));
const fieldValues = (page) => Promise.all(kFields.map((id) => page.inputValue(`#${id}`)));
const number = (text) => Number(text.replace(',', '.'));

async function openPrediction(page) {
  await openPanel(page);
  await page.click('#PokazPrzewiduj1');
  await page.waitForSelector('#Przewiduj1:not([hidden])');
}

// The balls' centres in the picture at the contact for the default b = 1
// (render::ContactCentres): 5 pixels either side of the line, 10·√3 apart
// along it, the picture starting 140 pixels into the frame.
const kCentres = [{x: Math.round(285 - 10 * Math.sqrt(3)) - 140, y: 120}, {x: 145, y: 130}];

// A ball's centre on the page, the canvas one CSS pixel per picture pixel.
const centre = async (page, ball) => {
  await page.locator('#obrazPrzewidywania').scrollIntoViewIfNeeded();
  return page.evaluate((c) => {
  const canvas = document.getElementById('obrazPrzewidywania');
  const box = canvas.getBoundingClientRect();
    // The panel may be zoomed with the window: k page pixels a picture pixel.
    const k = box.width / canvas.width;
    return {x: box.left + c.x * k, y: box.top + c.y * k, k};
  }, kCentres[ball]);
};

describe('"Przewiduj" in the page\'s panel', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser();

  test('typed values make the prediction; a refused one says why beside its field', async () => {
    const context = await site.browser.newContext(kPolish);
    const page = await openPage(context, site.server.address, kManualClock);
    await openPrediction(page);
    for (const id of kFields) assert.notEqual(await page.getAttribute(`#${id}`, 'aria-label'), '', id);
    const typed = ['30', '-60,5', '3,1', '5,25'];
    for (const [i, id] of kFields.entries()) await page.fill(`#${id}`, typed[i]);
    assert.equal(await page.isDisabled('#UsunPrzewidywanie1'), false, 'a prediction to remove');
    // The other separator is refused, with the reason beside the field.
    await page.fill('#przewidywanaPredkosc1', '4.5');
    const problem = await page.textContent('#przewidywanaPredkosc1Blad');
    assert.match(problem, /0 do 30.*3,25/);
    assert.equal(await page.getAttribute('#przewidywanaPredkosc1', 'aria-invalid'), 'true');
    await page.fill('#przewidywanaPredkosc1', '4,5');
    assert.equal(await page.textContent('#przewidywanaPredkosc1Blad'), '');
    assert.equal(await page.getAttribute('#przewidywanaPredkosc1', 'aria-invalid'), 'false');
    await page.click('#UsunPrzewidywanie1');
    assert.deepEqual(await fieldValues(page), ['', '', '', '']);
    assert.deepEqual(page.kolidarErrors, []);
    await context.close();
  });

  test('a dragged tip and the keys set the arrows', async () => {
    const context = await site.browser.newContext(kPolish);
    const page = await openPage(context, site.server.address, kManualClock);
    await openPrediction(page);
    const ball2 = await centre(page, 1);
    const k = ball2.k;
    await page.mouse.move(ball2.x + 2 * k, ball2.y + 2 * k);
    await page.mouse.down();
    await page.mouse.move(ball2.x + 20 * k, ball2.y + 15 * k);
    await page.mouse.move(ball2.x + 40 * k, ball2.y + 30 * k);
    await page.mouse.up();
    if (process.env.KOLIDAR_KEEP_SHOTS) {
      await page.screenshot({path: path.join(process.env.KOLIDAR_KEEP_SHOTS, 'page_prediction.png')});
    }
    let values = await fieldValues(page);
    assert.equal(values[3], '5,00', 'a 50-pixel arrow is a speed of 5');
    assert.equal(values[1], '-36,9', 'down and along: 36,9° clockwise');
    assert.deepEqual([values[0], values[2]], ['0,0', '0,00'], 'ball 1 at rest until set');
    // Keys: 2 takes ball 2 (dragged last), 1 ball 1; arrows turn and speed up.
    await page.focus('#obrazPrzewidywania');
    await page.keyboard.press('1');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Shift+ArrowUp');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('2');
    await page.keyboard.press('ArrowRight');
    values = await fieldValues(page);
    assert.deepEqual(values, ['1,0', '-37,9', '1,10', '5,00']);
    assert.match(await page.textContent('#obrazPrzewidywaniaOpis'), /v1′ 1,10/);
    if (process.env.KOLIDAR_KEEP_SHOTS) {
      await page.screenshot({path: path.join(process.env.KOLIDAR_KEEP_SHOTS, 'page_prediction.png'), fullPage: true});
    }
    assert.deepEqual(page.kolidarErrors, []);
    await context.close();
  });

  test('locked from Start, then kept with its run in the list, the CSV and the printout', async () => {
    const context = await site.browser.newContext(kPolish);
    const page = await openPage(context, site.server.address, kManualClock);
    await openPrediction(page);
    const typed = ['30', '-60', '3', '5,2'];
    for (const [i, id] of kFields.entries()) await page.fill(`#${id}`, typed[i]);
    const ownColumns = (await runsTable(page))[0].length;
    await page.click('#Start1');
    await page.evaluate(() => window.kolidarTest.advance(1));
    assert.equal(await page.$eval('#przewidywanyKat1', (field) => field.readOnly), true);
    assert.equal(await page.isDisabled('#UsunPrzewidywanie1'), true);
    // A drag and a key change nothing while it runs.
    const ball1 = await centre(page, 0);
    await page.mouse.move(ball1.x + 5, ball1.y + 5);
    await page.mouse.down();
    await page.mouse.move(ball1.x + 60, ball1.y + 60);
    await page.mouse.up();
    await page.focus('#obrazPrzewidywania');
    await page.keyboard.press('ArrowUp');
    assert.deepEqual(await fieldValues(page), typed, 'as typed');

    await advanceUntil(page, 'hit', 2000);
    const table = await runsTable(page);
    assert.equal(table[0].length, ownColumns + 8);
    assert.equal(table[0][ownColumns], 'θ1 przew.');
    const run = table[1];
    assert.deepEqual(run.slice(ownColumns, ownColumns + 4), ['30,0', '-60,0', '3,00', '5,20']);
    // The errors: predicted less measured, against the run's own columns.
    const measured = Object.fromEntries(table[0].map((heading, i) => [heading, run[i]]));
    const errors = run.slice(ownColumns + 4).map(number);
    assert.ok(Math.abs(errors[0] - (30 - number(measured['θ1 (°)']))) < 0.051, `${errors[0]}`);
    assert.ok(Math.abs(errors[1] - (-60 - number(measured['θ2 (°)']))) < 0.051, `${errors[1]}`);
    assert.ok(Math.abs(errors[2] - (3 - number(measured['v1′']))) < 0.0051, `${errors[2]}`);
    assert.ok(Math.abs(errors[3] - (5.2 - number(measured['v2′']))) < 0.0051, `${errors[3]}`);
    const words = await page.textContent('#bledyPrzewidywania');
    assert.match(words, /^Błąd przewidywania: θ1 /);
    assert.ok(words.includes(`v2′ ${run[ownColumns + 7]}`), words);
    // Read out with the run's news.
    assert.ok((await page.textContent('#announcer')).includes(words));

    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#Zapisz1')]);
    const csv = (await readFile(await download.path())).toString('utf8').replace(/^\ufeff/, '');
    assert.deepEqual(csv.split('\r\n').filter((line) => line !== '').map((line) => line.split(';')), table);

    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kolidar-prediction-'));
    const file = path.join(folder, 'prediction.pdf');
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    await page.pdf({path: file, format: 'A4'});
    if (process.env.KOLIDAR_KEEP_PDF) fs.copyFileSync(file, path.join(process.env.KOLIDAR_KEEP_PDF, 'prediction.pdf'));
    const text = execFileSync('pdftotext', ['-layout', file, '-'], {encoding: 'utf8'});
    fs.rmSync(folder, {recursive: true});
    assert.match(text, /błąd v2′/);
    const cells = run.filter((cell) => cell !== '').map((cell) => cell.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
    assert.match(text, new RegExp(cells.join('\\s+')));

    // Back at rest: free and empty for the next run.
    await page.click('#wyczysc1');
    assert.equal(await page.$eval('#przewidywanyKat1', (field) => field.readOnly), false);
    assert.deepEqual(await fieldValues(page), ['', '', '', '']);
    assert.deepEqual(page.kolidarErrors, []);
    await context.close();
  });
});
