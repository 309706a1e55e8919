// The page as assistive technology meets it: axe-core's WCAG 2.2 A and AA
// rules and best practices in every state of the program, and the canvas's
// text alternative, which says in words what the picture shows.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {chromiumPath, haveChromium, openPage, openPanel, sharedBrowser} from './site.mjs';

const kManualClock = '?clock=manual';
// The same words as the desktop's picture description.
const kAtStart = 'Czerwona kula 1 leci na spoczywającą niebieską kulę 2. ' +
  'Prędkości przed zderzeniem: v1 = 6.00, v2 = 0.00. Kule jeszcze się nie zderzyły.';
const kAfterRun = 'Czerwona kula 1 uderzyła w spoczywającą niebieską kulę 2. ' +
  'Prędkości przed zderzeniem: v1 = 6.00, v2 = 0.00. Kule zderzyły się. ' +
  'Prędkości po zderzeniu: v1 = 3.00, v2 = 5.20. Obie kule zatrzymały się na brzegu pola.';

describe('the page for screen readers', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser({locale: 'en-US'});

  const words = (page) => page.textContent('#wykres1Opis');
  const runToTheEnd = (page) => page.evaluate(() => window.kolidarTest.advanceUntil('end', 20000));

  // The one known exception: the help dialogs' pure red texts ("Freeware"
  // and the red words of the description), which the desktop dialogs show
  // in the platform's red, and the browser tests hold to rgb(255, 0, 0).
  // Pure red reaches at most 4.0:1 even on white, so no background helps;
  // only another colour would, and that is the dialogs' design to change,
  // not this test's.  Every other contrast failure still fails.
  function isTheDialogsRed(rule, node) {
    return rule === 'color-contrast' && node.any.every((check) => check.data?.fgColor === '#ff0000');
  }

  // `exceptTheRed`: false where the reader asked for more contrast, which
  // the dialogs' red then gives.
  async function violations(page, exceptTheRed = true) {
    const {AxeBuilder} = await import('@axe-core/playwright');
    const results = await new AxeBuilder({page})
      .withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice'])
      .analyze();
    const failures = [];
    for (const violation of results.violations) {
      const nodes = violation.nodes.filter((node) => !(exceptTheRed && isTheDialogsRed(violation.id, node)));
      if (nodes.length > 0) failures.push(`${violation.id}: ${violation.help} (${nodes.map((n) => n.target.join(' ')).join(', ')})`);
    }
    return failures;
  }

  // Each state as a pupil reaches it, from a freshly opened page.
  const kStates = {
    idle: async () => {},
    running: async (page) => {
      await page.click('#Start1');
      await page.evaluate(() => window.kolidarTest.advance(20));
    },
    'after a run': async (page) => {
      await page.click('#Start1');
      await runToTheEnd(page);
    },
    'the help menu open': async (page) => page.click('#Pomoc1'),
    'the description dialog open': async (page) => {
      await page.click('#Pomoc1');
      await page.click('#Opisprogramu1');
    },
    'the about dialog open': async (page) => {
      await page.click('#Pomoc1');
      await page.click('#Oprogramie1');
    },
    'the ended screen': async (page) => page.click('#Koniec1'),
    // Every answer asked for, so that their boxes are checked too.
    '"Zadania" open, its answers shown': async (page) => {
      await page.click('#Pomoc1');
      await page.click('#Zadania1');
      await page.waitForSelector('#formZadania[open]');
      for (const button of await page.$$('#formZadania li button')) await button.click();
    },
    '"Pomiary" open at idle': async (page) => openPanel(page),
    '"Pomiary" open after a run': async (page) => {
      await openPanel(page);
      await page.click('#Start1');
      await runToTheEnd(page);
    },
    // The panel below the window, its tables scrolling sideways.
    '"Pomiary" open on a phone': async (page) => {
      await page.setViewportSize({width: 390, height: 844});
      await openPanel(page);
      await page.click('#Start1');
      await runToTheEnd(page);
    },
  };

  test('axe finds no violation of WCAG 2.2 A and AA or best practice', async (t) => {
    for (const [state, reach] of Object.entries(kStates)) {
      await t.test(state, async () => {
        const page = await openPage(site.context, site.server.address, kManualClock);
        await reach(page);
        assert.deepEqual(await violations(page), []);
        assert.deepEqual(page.kolidarErrors, []);
        await page.close();
      });
    }
  });

  test('axe finds nothing in English and Ukrainian either', async (t) => {
    for (const code of ['en', 'uk']) {
      for (const state of ['idle', 'the description dialog open']) {
        await t.test(`${code}, ${state}`, async () => {
          const page = await openPage(site.context, site.server.address, `${kManualClock}&lang=${code}`);
          await kStates[state](page);
          assert.equal(await page.getAttribute('html', 'lang'), code);
          assert.deepEqual(await violations(page), []);
          assert.deepEqual(page.kolidarErrors, []);
          await page.close();
        });
      }
    }
  });

  // On a phone the window's parts are in a column and "Pomiary" below them.
  test('axe finds nothing in the phone\'s layout', async (t) => {
    const phone = await site.browser.newContext({viewport: {width: 412, height: 839}, screen: {width: 412, height: 915},
      deviceScaleFactor: 2.625, isMobile: true, hasTouch: true, locale: 'en-US'});
    for (const state of ['idle', 'the help menu open', 'the description dialog open', '"Pomiary" open after a run']) {
      await t.test(state, async () => {
        const page = await openPage(phone, site.server.address, kManualClock);
        assert.equal(await page.getAttribute('html', 'data-layout'), 'column');
        await kStates[state](page);
        assert.deepEqual(await violations(page), []);
        assert.deepEqual(page.kolidarErrors, []);
        await page.close();
      });
    }
    await phone.close();
  });

  // A reader who asks for more contrast gets the dialogs' red darker, dark
  // enough for WCAG AA on their faces; everyone else the red as it is.
  test('the dialogs\' red is darker where the reader asks for more contrast, and only there', async (t) => {
    const kRows = [
      // the reader's wish, the red of "Freeware" and of the description's red words
      ['no-preference', 'rgb(255, 0, 0)'],
      ['less', 'rgb(255, 0, 0)'],
      ['more', 'rgb(192, 0, 0)'],
    ];
    for (const [wish, red] of kRows) {
      await t.test(wish, async () => {
        const page = await openPage(site.context, site.server.address, kManualClock);
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Emulation.setEmulatedMedia', {features: [{name: 'prefers-contrast', value: wish}]});
        await page.evaluate(() => new Promise(requestAnimationFrame));
        await kStates['the about dialog open'](page);
        assert.equal(await page.$eval('#form2 .freeware', (e) => getComputedStyle(e).color), red, 'Freeware');
        if (wish === 'more') assert.deepEqual(await violations(page, false), [], 'no exception for the red needed');
        await page.click('#form2 .ok');
        await kStates['the description dialog open'](page);
        const words = await page.$$eval('#RichEdit1 span', (spans) =>
          spans.filter((span) => span.style.color === 'rgb(255, 0, 0)').map((span) => getComputedStyle(span).color));
        assert.ok(words.length > 0, 'the description has red words');
        assert.deepEqual(new Set(words), new Set([red]), 'the description\'s red words');
        if (wish === 'more') assert.deepEqual(await violations(page, false), [], 'no exception for the red needed');
        await cdp.detach();
        await page.close();
      });
    }
    // Forced colours: the system's own, whatever the page asks for.
    await t.test('forced colours', async () => {
      const page = await openPage(site.context, site.server.address, kManualClock);
      await page.emulateMedia({forcedColors: 'active'});
      await kStates['the about dialog open'](page);
      const colours = await page.$$eval('#form2 .freeware, #form2 .titlebar', (elements) =>
        elements.map((e) => getComputedStyle(e).color));
      assert.notEqual(colours[0], 'rgb(255, 0, 0)');
      assert.equal(colours[0], colours[1], 'the system\'s text colour, as the title\'s');
      await page.emulateMedia({forcedColors: 'none'});
      await page.close();
    });
  });

  test('the canvas is a picture described in the desktop\'s words, with a live region for news', async () => {
    const page = await openPage(site.context, site.server.address, kManualClock);
    const picture = page.getByRole('img', {name: 'Rysunek zderzenia'});
    assert.equal(await picture.getAttribute('aria-describedby'), 'wykres1Opis');
    assert.equal(await page.getAttribute('#announcer', 'aria-live'), 'polite');
    assert.equal(await words(page), kAtStart);

    await page.click('#Start1');
    await page.evaluate(() => window.kolidarTest.advanceUntil('hit', 20000));
    const atContact = await words(page);
    assert.match(atContact, /Kule zderzyły się\. Prędkości po zderzeniu: v1 = \d+\.\d\d, v2 = \d+\.\d\d\.$/);
    await runToTheEnd(page);
    assert.equal(await words(page), kAfterRun);
    await page.click('#wyczysc1');
    assert.equal(await words(page), kAtStart);
    await page.close();
  });

  // Only news is read out: the words at contact and at the end of a run,
  // not every tick's, nor an idle slider's move, whose value is read already.
  test('the live region gets the words only when a run brings news', async () => {
    const page = await openPage(site.context, site.server.address, kManualClock);
    await page.evaluate(() => {
      window.announced = [];
      new MutationObserver((records) => {
        for (const record of records) for (const node of record.addedNodes) window.announced.push(node.textContent);
      }).observe(document.getElementById('announcer'), {childList: true, characterData: true, subtree: true});
    });
    await page.fill('#suwakv1', '7');
    await page.fill('#suwakv1', '6');
    await page.click('#Start1');
    await runToTheEnd(page);
    const announced = await page.evaluate(() => window.announced);
    assert.equal(announced.length, 2, announced.join('\n'));
    assert.match(announced[0], /Kule zderzyły się\. Prędkości po zderzeniu: v1 = 3\.00, v2 = 5\.20\.$/);
    assert.equal(announced[1], kAfterRun);
    await page.close();
  });

  test('each slider tells its shown value, in the page\'s decimal sign', async () => {
    const polish = await site.browser.newContext({locale: 'pl-PL'});
    const page = await openPage(polish, site.server.address, kManualClock);
    const rows = [['suwakv1', '9', '9'], ['suwakm1', '2', '0,4'], ['suwakb', '37', '0,37']];
    for (const [slider, position, shown] of rows) {
      await page.fill(`#${slider}`, position);
      assert.equal(await page.getAttribute(`#${slider}`, 'aria-valuetext'), shown, slider);
    }
    assert.match(await words(page), /v1 = 9,00, v2 = 0,00/);
    await polish.close();
  });

  test('the page has one top-level heading', async () => {
    const page = await openPage(site.context, site.server.address, kManualClock);
    assert.deepEqual(await page.getByRole('heading', {level: 1}).allTextContents(), ['Kolidar 2D']);
    await page.click('#Koniec1');
    assert.deepEqual(await page.getByRole('heading', {level: 1}).allTextContents(),
      ['Program Kolidar 2D został zakończony.']);
    await page.close();
  });
});
