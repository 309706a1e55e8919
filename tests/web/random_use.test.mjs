// The page under random use: over a thousand seeded menu, slider, dialog and
// key events through Chromium, with the animation clock stepped by the test,
// and the page checked against the run-state model after every event and
// every tick.  KOLIDAR_SEED=<number> plays another sequence.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {PageModel, describeEvents, eventText, isUserEvent, kSliders, randomEvents} from './random_use.mjs';
import {chromiumPath, haveChromium, loadCore, openPage, sharedBrowser} from './site.mjs';

// Of the first forty seeds, one whose sequence ends many runs by themselves
// with few ticks in all (see the coverage test below).
const kDefaultSeed = 5;
const kUserEvents = 1000;
const kManualClock = '?clock=manual';
const kSliderNames = Object.keys(kSliders);

function seed() {
  const chosen = process.env.KOLIDAR_SEED;
  if (!chosen) return kDefaultSeed;
  // A mistyped seed would otherwise play sequence 0 and look like a pass.
  if (!/^\d+$/.test(chosen) || Number(chosen) > 0xffffffff) {
    throw new Error(`KOLIDAR_SEED=${chosen}: not a seed from 0 to 4294967295`);
  }
  return Number(chosen);
}

// What the page shows, read in one go; with `ticks`, once after each tick.
function look(page, ticks = 0) {
  return page.evaluate(([names, ticks]) => {
    const $ = (id) => document.getElementById(id);
    const canvas = $('wykres1');
    const context = canvas.getContext('2d');
    const shown = () => {
      // As the model's hashPixels, which cannot be handed in here.
      const pixels = new Uint32Array(context.getImageData(0, 0, canvas.width, canvas.height).data.buffer);
      let hash = 2166136261;
      for (let i = 0; i < pixels.length; ++i) hash = Math.imul(hash ^ pixels[i], 16777619) >>> 0;
      return {
        timer: window.kolidarTest.timerOn(),
        disabled: names.map((name) => $(name).disabled),
        values: names.map((name) => Number($(name).value)),
        labels: ['opisv1', 'opism2', 'opisb2'].map((id) => $(id).textContent),
        status: $('StaticText1').textContent,
        picture: hash,
        helpMenuOpen: !$('Pomoc1Menu').hidden,
        description: $('form3').open,
        about: $('form2').open,
        tasks: $('formZadania')?.open ?? false,
        ended: !$('ended').hidden && $('Form1').hidden,
      };
    };
    if (ticks === 0) return [shown()];
    const looks = [];
    let last = null;
    for (let i = 0; i < ticks; ++i) {
      // With the test's clock a stopped clock makes nothing happen on a tick,
      // so the page is as it was, and the costly read of the canvas is spared.
      if (window.kolidarTest.timerOn() || !last) {
        window.kolidarTest.advance(1);
        last = shown();
      }
      looks.push(last);
    }
    return looks;
  }, [kSliderNames, ticks]);
}

// Carries out a user's event as the user would: clicks, key presses, and a
// drag of an enabled slider; a locked slider only gets pressed on.
async function perform(page, event) {
  // "Zadania" comes up once its module and texts are in, the first time a
  // moment after the click: the model's next look waits for it.
  const opensTasks = event.id === 'Zadania1' || (event.key === 'Enter' &&
      await page.evaluate(() => document.activeElement?.id === 'Zadania1'));
  await act(page, event);
  if (opensTasks) await page.waitForSelector('#formZadania[open]', {timeout: 5000});
}

async function act(page, event) {
  switch (event.kind) {
    case 'click':
      // A plain mouse click where the control is, without Playwright's wait
      // for it to hold still and take clicks, which costs several frames a
      // click: a disabled or covered control gets the click as a user's would.
      await page.click(event.id === 'ok' ? 'dialog[open] .ok' : `#${event.id}`, {force: true, timeout: 5000});
      break;
    case 'key':
      // A locked slider cannot take the focus; the key then goes wherever the focus is.
      if (event.slider) await page.evaluate((id) => document.getElementById(id).focus(), event.slider);
      await page.keyboard.press(event.key);
      break;
    case 'set': {
      const slider = page.locator(`#${event.slider}`);
      if (await slider.isEnabled()) {
        await slider.fill(String(event.value), {timeout: 5000});
      } else {
        const {min, max} = kSliders[event.slider];
        const box = await slider.boundingBox();
        await page.mouse.click(box.x + (box.width * (event.value - min)) / (max - min), box.y + box.height / 2);
      }
      break;
    }
    default:
      throw new Error(`not a user's event: ${eventText(event)}`);
  }
}

function differences(shown, expected) {
  const lines = [];
  for (const [what, value] of Object.entries(expected)) {
    const actual = JSON.stringify(shown[what]);
    if (actual !== JSON.stringify(value)) lines.push(`${what}: ${actual}, expected ${JSON.stringify(value)}`);
  }
  return lines;
}

// Plays the events on a fresh page and compares it with the model after
// every event and tick; stops at the first disagreement.
async function play(context, address, events) {
  const model = new PageModel(await loadCore());
  const page = await openPage(context, address, kManualClock);
  try {
    for (let i = 0; i < events.length; ++i) {
      const event = events[i];
      let looks;
      if (isUserEvent(event)) {
        try {
          await perform(page, event);
        } catch (error) {
          // A control the model expects is not there to be used.
          return {index: i, what: `the page could not take it: ${error.message.split('\n')[0]}`};
        }
        looks = await look(page);
      } else {
        looks = await look(page, event.count);
      }
      for (let tick = 0; tick < looks.length; ++tick) {
        const impossible = isUserEvent(event) ? model.apply(event) : model.apply({kind: 'ticks', count: 1});
        const wrong = impossible ? [`the model cannot take it: ${impossible}`] : [
          ...model.selfCheck(), ...differences(looks[tick], model.expected()), ...page.kolidarErrors,
        ];
        if (wrong.length) {
          const where = isUserEvent(event) ? '' : ` (its tick ${tick + 1})`;
          return {index: i, what: `${wrong.join('\n')}${where}`};
        }
      }
    }
    return null;
  } finally {
    await page.close();
  }
}

describe('the page under random use', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  // The model's frames are drawn with a full stop.
  // The window's own size: the page then shows it at scale 1, and the
  // canvas holds the frame's own pixels, which the model's core draws.
  const site = sharedBrowser({locale: 'en-US', viewport: {width: 580, height: 406}});

  test('the page follows the run-state model after every event', async (t) => {
    const chosen = seed();
    const events = randomEvents(chosen, kUserEvents);
    t.diagnostic(`seed ${chosen}: ${events.filter(isUserEvent).length} user events, ` +
      `${events.filter((e) => !isUserEvent(e)).reduce((sum, e) => sum + e.count, 0)} ticks`);
    const failure = await play(site.context, site.server.address, events);
    if (!failure) return;
    // Played again on a fresh page, the prefix that ends there tells a
    // reproducible fault from one that depends on the browser's timing.
    const prefix = events.slice(0, failure.index + 1);
    const again = await play(site.context, site.server.address, prefix);
    assert.fail(`seed ${chosen} (KOLIDAR_SEED=${chosen} plays it again)\n` +
      `the page and the model disagree after event ${failure.index + 1} of ${events.length}, ` +
      `${again ? 'again on a fresh page' : 'but not when played again on a fresh page'}; the events:\n` +
      `${describeEvents(prefix)}\nafter the last one:\n${failure.what}`);
  });
});

// The checks above are only as good as the ground the sequence covers: every
// run state, and every command from each of them, has to come up.  Needs
// only node.
test('the default sequence goes through every transition', async (t) => {
  const model = new PageModel(await loadCore());
  for (const event of randomEvents(kDefaultSeed, kUserEvents)) assert.equal(model.apply(event), null, eventText(event));
  const seen = model.coverage;
  const zero = Object.keys(seen).filter((what) => seen[what] === 0);
  t.diagnostic(JSON.stringify(seen));
  assert.deepEqual(zero, [], 'transitions never taken');
});
