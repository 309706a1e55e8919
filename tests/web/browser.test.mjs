// The page in a real browser: Debian's Chromium, headless, against the
// site's own server on 127.0.0.1.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {
  canvasHash, chromiumPath, haveChromium, helpTexts, openPage, openPanel, references, sharedBrowser, startServer,
} from './site.mjs';

const kStatusAtStartUp = 'Ustaw parametry i nasiśnij Start';
const kStatusAfterRestart = 'Ustaw parametry i nasiśnij "Start"';
const kStatusRunning = 'Aby zmienić parametry wybierz "Restart"';
const kManualClock = '?clock=manual';

describe('the page in Chromium', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  // The references are drawn with a full stop.  A viewport the window's
  // size shows it at scale 1, where the canvas holds the frame itself.
  const site = sharedBrowser({locale: 'en-US', viewport: {width: 580, height: 406}});

  const menu = (page, id) => page.click(`#${id}`);
  const status = (page) => page.textContent('#StaticText1');
  const slidersDisabled = (page) =>
    page.$$eval('#client input[type=range]', (inputs) => inputs.map((input) => input.disabled));
  const advance = (page, ticks) => page.evaluate((n) => window.kolidarTest.advance(n), ticks);
  const advanceUntil = (page, condition, cap) =>
    page.evaluate(([c, n]) => window.kolidarTest.advanceUntil(c, n), [condition, cap]);
  const timerOn = (page) => page.evaluate(() => window.kolidarTest.timerOn());

  test('the canvas shows the native frame at start, contact and end of each run', async (t) => {
    const {runs, tickCap} = references();
    const page = await openPage(site.context, site.server.address, kManualClock);
    for (const run of runs) {
      const name = `speed ${run.speed}, mass ${run.mass}, impact ${run.impact}${run.worked ? ' (worked run)' : ''}`;
      await t.test(name, async () => {
        await menu(page, 'wyczysc1');
        await page.fill('#suwakv1', String(run.speed));
        await page.fill('#suwakm1', String(run.mass));
        await page.fill('#suwakb', String(run.impact));
        assert.equal(await canvasHash(page), run.start, 'start');
        await menu(page, 'Start1');
        const contactTick = await advanceUntil(page, 'hit', tickCap);
        assert.equal(contactTick, run.contactTick, 'contact tick');
        assert.equal(await canvasHash(page), run.contact, 'contact');
        const endTick = contactTick + await advanceUntil(page, 'stop', tickCap - contactTick);
        assert.equal(endTick, run.endTick, 'end tick');
        assert.equal(await timerOn(page), !run.stopped);
        assert.equal(await canvasHash(page), run.end, 'end');
      });
    }
    assert.deepEqual(page.kolidarErrors, []);
    await page.close();
  });

  // Each row: how to reach the state, the event through the page's menu or a
  // slider key, and what the page shows afterwards.
  const kRows = [
    // from       event       timer  sliders disabled  status             picture moves on a tick
    ['Idle',    'Start1',      true,  true,  kStatusRunning,      true],
    ['Idle',    'Stop11',      false, false, kStatusAtStartUp,    false],
    ['Idle',    'wyczysc1',    false, false, kStatusAfterRestart, false],
    ['Idle',    'key:suwakv1', false, false, kStatusAtStartUp,    false],
    ['Idle',    'key:suwakm1', false, false, kStatusAtStartUp,    false],
    ['Idle',    'key:suwakb',  false, false, kStatusAtStartUp,    false],
    ['Running', 'Start1',      true,  true,  kStatusRunning,      true],
    ['Running', 'Stop11',      false, true,  kStatusRunning,      false],
    ['Running', 'wyczysc1',    false, false, kStatusAfterRestart, false],
    ['Running', 'key:suwakb',  true,  true,  kStatusRunning,      true],
    ['Paused',  'Start1',      true,  true,  kStatusRunning,      true],
    ['Paused',  'Stop11',      false, true,  kStatusRunning,      false],
    ['Paused',  'wyczysc1',    false, false, kStatusAfterRestart, false],
    ['Paused',  'key:suwakv1', false, true,  kStatusRunning,      false],
  ];

  test('the run states through the menu and the slider keys', async (t) => {
    for (const [from, event, timer, disabled, text, moves] of kRows) {
      await t.test(`${from} ${event}`, async () => {
        const page = await openPage(site.context, site.server.address, kManualClock);
        if (from !== 'Idle') {
          await menu(page, 'Start1');
          await advance(page, 5);
        }
        if (from === 'Paused') await menu(page, 'Stop11');
        let slider;
        let before;
        if (event.startsWith('key:')) {
          slider = page.locator(`#${event.slice(4)}`);
          before = Number(await slider.inputValue());
          // A disabled slider cannot take the focus; the key then goes nowhere.
          await slider.evaluate((input) => input.focus());
          await page.keyboard.press('ArrowRight');
        } else {
          await menu(page, event);
        }
        assert.equal(await timerOn(page), timer, 'timer');
        assert.deepEqual(await slidersDisabled(page), [disabled, disabled, disabled], 'sliders');
        assert.equal(await status(page), text, 'status');
        if (slider) {
          const step = event === 'key:suwakb' ? 2 : 1;
          assert.equal(Number(await slider.inputValue()), before + (disabled ? 0 : step), 'slider position');
        }
        const frame = await canvasHash(page);
        await advance(page, 1);
        assert.equal((await canvasHash(page)) !== frame, moves, 'picture on a tick');
        await page.close();
      });
    }
  });

  // The page's own clock, under a fake one that moves only when told: the
  // ticks keep the 30 ms grid from Start, and a tick that comes late is
  // followed by the next tick of the grid, with the missed ones dropped.
  test('the clock keeps its 30 ms grid and drops the ticks it missed', async () => {
    const faked = await site.browser.newContext({locale: 'en-US'});
    try {
      await faked.clock.install();
      const page = await openPage(faked, site.server.address);
      await faked.clock.pauseAt(await page.evaluate(() => Date.now()) + 1000);
      // Moves the fake clock on, firing every timer that comes due.
      const runFor = async (ms) => {
        await faked.clock.runFor(ms);
        return ms;
      };

      // Every tick of a run moves the picture: the frames after 0, 1, 2...
      // on-time ticks tell how many ticks have come.
      await menu(page, 'Start1');
      const frames = [await canvasHash(page)];
      while (frames.length < 8) {
        await runFor(30);
        frames.push(await canvasHash(page));
      }
      assert.equal(new Set(frames).size, frames.length, 'each tick shows a new frame');
      const ticksSoFar = async () => {
        const shown = frames.indexOf(await canvasHash(page));
        assert.notEqual(shown, -1, 'a frame of the run');
        return shown;
      };

      // The same run again, with the second tick 70 ms late: due at 60 ms, it
      // comes at 130, as after a long stall of the page.
      await menu(page, 'wyczysc1');
      await menu(page, 'Start1');
      assert.equal(await ticksSoFar(), 0);
      // Milliseconds since Start.
      let now = await runFor(30);
      assert.equal(await ticksSoFar(), 1, 'the first tick comes 30 ms after Start');
      // A jump fires a timer that came due on the way once, at its end.
      await faked.clock.fastForward(100);
      now += 100;
      assert.equal(await ticksSoFar(), 2, 'the late tick comes, once');
      // Then, millisecond by millisecond, when each further tick comes.
      const cameAt = [];
      for (let ticks = 2; now < 190;) {
        now += await runFor(1);
        const shown = await ticksSoFar();
        if (shown !== ticks) cameAt.push([now, shown]);
        ticks = shown;
      }
      // 90 and 120 were missed; 150 and 180 are on the grid.
      assert.deepEqual(cameAt, [[150, 3], [180, 4]]);
      assert.deepEqual(page.kolidarErrors, []);
    } finally {
      await faked.close();
    }
  });

  test('Start after Stop continues, Restart starts over, sliders only while idle', async () => {
    const page = await openPage(site.context, site.server.address, kManualClock);
    await menu(page, 'Start1');
    await advance(page, 10);
    await menu(page, 'Stop11');
    await menu(page, 'Start1');
    // The default run touches at tick 90: 80 more after the first 10.
    assert.equal(await advanceUntil(page, 'hit', 1000), 80);
    await menu(page, 'wyczysc1');
    assert.equal(await page.evaluate(() => window.kolidarTest.hit()), 0);
    // Keys as on the desktop: Page Up by the page size, End to the end.
    await page.focus('#suwakb');
    await page.keyboard.press('PageUp');
    assert.equal(await page.inputValue('#suwakb'), '102');
    await page.keyboard.press('End');
    assert.equal(await page.textContent('#opisb2'), '1.99');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await page.inputValue('#suwakb'), '197');
    await page.focus('#suwakm1');
    await page.keyboard.press('Home');
    assert.equal(await page.textContent('#opism2'), '0.2');
    await menu(page, 'Start1');
    assert.equal(await page.evaluate(() => document.activeElement.tagName), 'BUTTON');
    await page.close();
  });

  async function openHelp(page, item) {
    await menu(page, 'Pomoc1');
    await menu(page, item);
  }

  test('the description dialog: texts, colours, Esc, OK, the animation behind it', async () => {
    const texts = helpTexts();
    const page = await openPage(site.context, site.server.address);
    // The page as users get it carries no test hooks.
    assert.equal(await page.evaluate(() => 'kolidarTest' in window), false);
    await menu(page, 'Start1');
    for (let opening = 1; opening <= 2; ++opening) {
      await openHelp(page, 'Opisprogramu1');
      assert.equal(await page.evaluate(() => document.getElementById('form3').open), true);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
      const shown = await page.textContent('#RichEdit1');
      const whole = texts.descriptionRuns.map((run) => run.text).join('');
      assert.equal(shown, whole, `opening ${opening} shows the text once`);
      const look = (text) => page.$eval(`#RichEdit1`, (box, wanted) => {
        const span = [...box.querySelectorAll('span')].find((s) => s.textContent === wanted);
        const style = getComputedStyle(span);
        return [style.color, style.fontStyle, style.textDecorationLine];
      }, text);
      assert.deepEqual(await look('zderzenia '), ['rgb(0, 0, 255)', 'italic', 'none']);
      assert.deepEqual(await look('niecentralnych'), ['rgb(255, 0, 0)', 'normal', 'none']);
      assert.deepEqual(await look('Restart '), ['rgb(0, 0, 255)', 'italic', 'none']);
      assert.deepEqual(await look('resetuje program do sytuacji początkowej. '), ['rgb(0, 0, 0)', 'normal', 'none']);
      assert.deepEqual(await look(`${texts.authorWebAddress}   `), ['rgb(0, 0, 255)', 'normal', 'underline']);

      // The animation goes on behind the modal dialog.
      const frame = await canvasHash(page);
      await page.waitForTimeout(200);
      assert.notEqual(await canvasHash(page), frame);

      await page.keyboard.press('Escape');
      assert.equal(await page.evaluate(() => document.getElementById('form3').open), true, 'Esc does nothing');
      await page.click('#form3 .ok');
      assert.equal(await page.evaluate(() => document.getElementById('form3').open), false);
    }
    await page.close();
  });

  test('the about dialog: notice, names, Esc, OK', async () => {
    const texts = helpTexts();
    const page = await openPage(site.context, site.server.address);
    await openHelp(page, 'Oprogramie1');
    assert.equal(await page.inputValue('#Memo1'), texts.freewareNotice);
    assert.equal(await page.textContent('#form2 .program-name'), 'Kolidar 2');
    assert.equal(await page.$eval('#form2 .program-name', (e) => getComputedStyle(e).color), 'rgb(0, 0, 255)');
    assert.equal(await page.$eval('#form2 .freeware', (e) => getComputedStyle(e).color), 'rgb(255, 0, 0)');
    assert.equal(await page.getAttribute('#form2 .address', 'title'), texts.webAddressHint);
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.getElementById('form2').open), true);
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.getElementById('form2').open), false);
    await page.close();
  });

  test('a Polish browser shows decimal commas', async () => {
    const polish = await site.browser.newContext({locale: 'pl-PL'});
    const page = await openPage(polish, site.server.address, kManualClock);
    await page.fill('#suwakm1', '1');
    await page.fill('#suwakb', '199');
    assert.equal(await page.textContent('#opism2'), '0,2');
    assert.equal(await page.textContent('#opisb2'), '1,99');
    await polish.close();
  });

  test('Koniec stops everything; the program can be started again', async () => {
    const page = await openPage(site.context, site.server.address, kManualClock);
    await menu(page, 'Start1');
    await menu(page, 'Koniec1');
    assert.equal(await timerOn(page), false);
    assert.equal(await page.isVisible('#Form1'), false);
    assert.equal(await page.isVisible('#ended'), true);
    await page.click('#runAgain');
    assert.equal(await page.isVisible('#Form1'), true);
    assert.equal(await status(page), kStatusAtStartUp);
    assert.deepEqual(await slidersDisabled(page), [false, false, false]);
    await page.close();
  });

  test('the page loads compressed, and a font\'s Cyrillic half only for Cyrillic text', async () => {
    const page = await site.context.newPage();
    const fetched = new Map();
    page.on('response', async (response) => {
      fetched.set(new URL(response.url()).pathname, await response.allHeaders());
    });
    await page.goto(site.server.address);
    await page.waitForSelector('html[data-ready="true"]');
    await page.evaluate(() => document.fonts.ready);
    assert.equal(fetched.get('/kolidar.wasm')['content-encoding'], 'br');
    // The page itself, with its style sheet and scripts inside.
    assert.equal(fetched.get('/')['content-encoding'], 'br');
    assert.ok(fetched.has('/fonts/LiberationSans-Regular-latin.woff2'));
    assert.deepEqual([...fetched.keys()].filter((name) => name.includes('-cyrillic')), []);
    // Ukrainian in the page's face: its Cyrillic half comes, and draws it.
    const loaded = await page.evaluate(async () => {
      const faces = await document.fonts.load('11px "Kolidar Sans"', 'Ґанокїжака');
      return faces.map((face) => [face.unicodeRange, face.status]);
    });
    assert.deepEqual(loaded, [['U+400-4FF', 'loaded']]);
    assert.equal(await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((e) => e.name.includes('-cyrillic')).map((e) => new URL(e.name).pathname).join()),
    '/fonts/LiberationSans-Regular-cyrillic.woff2');
    await page.close();
  });

  test('after a first visit the page starts without a network', async () => {
    // A server of its own, which goes away for good after the first visit.
    const ownServer = await startServer();
    const offline = await site.browser.newContext({locale: 'en-US'});
    try {
      const page = await openPage(offline, ownServer.address);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      ownServer.stop();
      await offline.setOffline(true);
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      assert.equal(await page.textContent('#opisb2'), '1');
      assert.equal(await page.evaluate(() => document.fonts.check('11px "Kolidar Sans"')), true);
      // The panel's code, never loaded by the first visit, comes from the store.
      await openPanel(page);
      assert.equal(await page.textContent('#opisCzasu'), 'krok 0 z 0');
      assert.deepEqual(page.kolidarErrors, []);
    } finally {
      ownServer.stop();
      await offline.close();
    }
  });
});
