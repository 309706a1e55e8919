// The page in Polish, English and Ukrainian: which language a visitor gets,
// the picker that switches at once, every word translated, the core's
// composed texts in the language, and the fixed layout holding in each.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {describe, test} from 'node:test';

import {canvasHash, chromiumPath, haveChromium, openPage, openPanel, sharedBrowser, siteDir, startServer} from './site.mjs';

const kManualClock = '?clock=manual';
const kWindowSize = {width: 580, height: 406};
const kWide = {width: 1400, height: 900};
const kLanguages = ['pl', 'en', 'uk'];
// Letters that only Polish of the three languages writes.
const kPolishOnly = /[ąćęłńśźżĄĆĘŁŃŚŹŻ]/;

// Polish sources whose translation differs, from the site's language file.
function translatedSources(code) {
  const file = JSON.parse(readFileSync(path.join(siteDir, 'lang', `${code}.json`), 'utf8'));
  const sources = new Set();
  for (const texts of Object.values(file)) {
    for (const [polish, text] of Object.entries(texts)) if (polish.trim() !== text.trim()) sources.add(polish.trim());
  }
  return sources;
}

describe('the page in three languages', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser();

  // The page as a visitor opens it: no language asked for in the address.
  async function visit(context, query = kManualClock) {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(site.server.address + query);
    await page.waitForSelector('html[data-ready="true"]');
    page.kolidarErrors = errors;
    return page;
  }

  const runToTheEnd = (page) => page.evaluate(() => window.kolidarTest.advanceUntil('end', 20000));
  const htmlLang = (page) => page.getAttribute('html', 'lang');

  // Whether the service worker's store holds every one of `files`.
  const allStored = (page, files) => page.evaluate(async (names) =>
    (await Promise.all(names.map((name) => caches.match(name)))).every((response) => response !== undefined), files);

  // The next visit, without a network: the page's server gone for good.
  async function reloadOffline(context, page, server) {
    server.stop();
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
  }

  test('the browser\'s first language decides: English and Ukrainian as such, anything else Polish', async (t) => {
    const kRows = [
      // locale, language, "Koniec" as shown, the status line at start-up
      ['en-GB', 'en', 'Quit', 'Set the parameters and press Start'],
      ['en-US', 'en', 'Quit', 'Set the parameters and press Start'],
      ['uk-UA', 'uk', 'Вихід', 'Встановіть параметри й натисніть Старт'],
      ['pl-PL', 'pl', 'Koniec', 'Ustaw parametry i nasiśnij Start'],
      ['de-DE', 'pl', 'Koniec', 'Ustaw parametry i nasiśnij Start'],
      ['ru-RU', 'pl', 'Koniec', 'Ustaw parametry i nasiśnij Start'],
    ];
    for (const [locale, code, end, status] of kRows) {
      await t.test(locale, async () => {
        const context = await site.browser.newContext({locale});
        const page = await visit(context);
        assert.equal(await page.evaluate(() => navigator.languages[0]), locale);
        assert.equal(await htmlLang(page), code);
        assert.equal(await page.textContent('#Koniec1'), end);
        assert.equal(await page.textContent('#StaticText1'), status);
        assert.equal(await page.inputValue('#Jezyk1'), code);
        assert.equal(await page.title(), 'Kolidar 2D');
        assert.deepEqual(page.kolidarErrors, []);
        await context.close();
      });
    }
  });

  test('the picker switches at once while a run goes on, and its choice wins on the next visit', async () => {
    const context = await site.browser.newContext({locale: 'uk-UA', viewport: kWide});
    const page = await visit(context);
    assert.equal(await htmlLang(page), 'uk');
    await page.click('#Start1');
    await page.evaluate(() => window.kolidarTest.advance(40));
    await openPanel(page);

    await page.selectOption('#Jezyk1', 'en');
    await page.waitForFunction(() => document.documentElement.lang === 'en');
    assert.equal(await page.textContent('#Koniec1'), 'Quit');
    assert.equal(await page.textContent('#opis1'), 'Initial speed');
    assert.equal(await page.textContent('#StaticText1'), 'To change the parameters, choose "Restart"');
    assert.match(await page.textContent('#wykres1Opis'), /^Red ball 1 /);
    assert.equal(await page.textContent('#tabelaWartosci tbody th'), 'Ball 1 before');
    assert.match(await page.$eval('#opisCzasu', (e) => e.value), /^step \d+ of \d+$/);
    assert.equal(await page.getAttribute('#wykres1', 'aria-label'), 'Picture of the collision');
    // The run was not disturbed: the clock still ticks and the balls move on.
    assert.equal(await page.evaluate(() => window.kolidarTest.timerOn()), true);
    const frame = await canvasHash(page);
    await page.evaluate(() => window.kolidarTest.advance(8));
    assert.notEqual(await canvasHash(page), frame);

    await page.selectOption('#Jezyk1', 'pl');
    await page.waitForFunction(() => document.documentElement.lang === 'pl');
    assert.equal(await page.textContent('#Koniec1'), 'Koniec');
    assert.equal(await page.textContent('#StaticText1'), 'Aby zmienić parametry wybierz "Restart"');
    assert.equal(await page.textContent('#tabelaWartosci tbody th'), 'Kula 1 przed');
    assert.deepEqual(page.kolidarErrors, []);

    // The next visit: Polish, as chosen, though the browser reads Ukrainian.
    const again = await visit(context);
    assert.equal(await htmlLang(again), 'pl');
    assert.equal(await again.textContent('#Koniec1'), 'Koniec');
    await again.selectOption('#Jezyk1', 'uk');
    await again.waitForFunction(() => document.documentElement.lang === 'uk');
    const third = await visit(context);
    assert.equal(await third.textContent('#Koniec1'), 'Вихід');
    await context.close();
  });

  test('a language chosen on the page works offline on the next visit', async () => {
    // A server of its own, which goes away for good once the language is chosen.
    const ownServer = await startServer();
    const context = await site.browser.newContext({locale: 'de-DE'});
    try {
      const page = await context.newPage();
      await page.goto(ownServer.address);
      await page.waitForSelector('html[data-ready="true"]');
      // Chosen at once, before the worker has installed: its file and fonts
      // came from the network, not through the worker.
      await page.selectOption('#Jezyk1', 'uk');
      await page.waitForFunction(() => document.documentElement.lang === 'uk');
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      // The worker keeps the language's file and the fonts' Cyrillic halves.
      const files = ['lang/uk.json', 'fonts/LiberationSans-Regular-cyrillic.woff2',
        'fonts/LiberationSans-Bold-cyrillic.woff2'];
      for (let tries = 0; !(await allStored(page, files)); ++tries) {
        assert.ok(tries < 100, 'the worker keeps the chosen language\'s files');
        await page.waitForTimeout(100);
      }
      await reloadOffline(context, page, ownServer);
      assert.equal(await htmlLang(page), 'uk');
      assert.equal(await page.textContent('#Koniec1'), 'Вихід');
      assert.equal(await page.textContent('#opis1'), 'Початкова швидкість');
      const faces = await page.evaluate(() => document.fonts.load('700 11px "Kolidar Sans"', 'Вихід')
          .then((loaded) => loaded.map((face) => face.status)));
      assert.deepEqual(faces, ['loaded']);
    } finally {
      ownServer.stop();
      await context.close();
    }
  });

  test('a reader of another language gets a Cyrillic half kept once the page has needed it', async () => {
    // A German reader's page is in Polish: the fonts' Cyrillic halves are not
    // stored ahead; one the page needs (Cyrillic in its own face, which
    // no language file brought) is kept as it comes, and is there offline.
    const ownServer = await startServer();
    const context = await site.browser.newContext({locale: 'de-DE'});
    const pageFaces = (page) => page.evaluate(async () => {
      try {
        const faces = await document.fonts.load(getComputedStyle(document.body).font, 'Українська');
        return faces.map((face) => `${face.unicodeRange} ${face.status}`);
      } catch (error) {
        return [`${error.name}: ${error.message}`];
      }
    });
    try {
      const page = await context.newPage();
      await page.goto(ownServer.address);
      await page.waitForSelector('html[data-ready="true"]');
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      assert.deepEqual(await pageFaces(page), ['U+400-4FF loaded']);
      // The worker keeps the font it was asked for on the way; a while is
      // given for that, and what counts is the visit without a network.
      const fetchedCyrillic = () => page.evaluate(() => performance.getEntriesByType('resource')
          .map((entry) => entry.name).filter((name) => name.endsWith('-cyrillic.woff2')));
      const urls = await fetchedCyrillic();
      assert.equal(urls.length, 1, urls.join());
      for (let tries = 0; tries < 100 && !(await allStored(page, urls)); ++tries) await page.waitForTimeout(100);
      await reloadOffline(context, page, ownServer);
      assert.equal(await htmlLang(page), 'pl');
      assert.deepEqual(await pageFaces(page), ['U+400-4FF loaded'], 'the Cyrillic half offline');
    } finally {
      ownServer.stop();
      await context.close();
    }
  });

  test('the picture\'s words and the panel\'s tables after a run, in each language', async (t) => {
    const kExpected = {
      en: {
        words: 'Red ball 1 has hit the resting blue ball 2. Speeds before the collision: v1 = 6.00, v2 = 0.00. ' +
          'The balls have collided. Speeds after the collision: v1 = 3.00, v2 = 5.20. ' +
          'Both balls have stopped at the edge of the field.',
        rows: ['Ball 1 before', 'Ball 2 before', 'Total before', 'Ball 1 after', 'Ball 2 after', 'Total after', 'Change'],
        runs: ['v1', 'm', 'b', 'v1′', 'v2′', 'θ1 (°)', 'θ2 (°)', '|θ1| + |θ2| (°)', 'p1x′', 'p1y′', 'p2x′', 'p2y′',
          'Ek before', 'Ek after'],
        tick: /^step (\d+) of \1$/,
      },
      uk: {
        words: 'Червона куля 1 ударила нерухому синю кулю 2. Швидкості до зіткнення: v1 = 6.00, v2 = 0.00. ' +
          'Кулі зіткнулися. Швидкості після зіткнення: v1 = 3.00, v2 = 5.20. Обидві кулі зупинилися на краю поля.',
        rows: ['Куля 1 до', 'Куля 2 до', 'Разом до', 'Куля 1 після', 'Куля 2 після', 'Разом після', 'Зміна'],
        runs: ['v1', 'm', 'b', 'v1′', 'v2′', 'θ1 (°)', 'θ2 (°)', '|θ1| + |θ2| (°)', 'p1x′', 'p1y′', 'p2x′', 'p2y′',
          'Ek до', 'Ek після'],
        tick: /^крок (\d+) з \1$/,
      },
    };
    for (const [code, expected] of Object.entries(kExpected)) {
      await t.test(code, async () => {
        const context = await site.browser.newContext({locale: 'en-US', viewport: kWide});
        const page = await openPage(context, site.server.address, `${kManualClock}&lang=${code}`);
        await openPanel(page);
        await page.click('#Start1');
        await runToTheEnd(page);
        assert.equal(await page.textContent('#wykres1Opis'), expected.words);
        assert.deepEqual(await page.$$eval('#tabelaWartosci tbody th', (cells) => cells.map((c) => c.textContent)),
            expected.rows);
        assert.deepEqual(await page.$$eval('#listaPrzebiegow thead th', (cells) => cells.map((c) => c.textContent)),
            expected.runs);
        assert.equal(await page.$$eval('#listaPrzebiegow tbody tr', (rows) => rows.length), 1);
        assert.match(await page.$eval('#opisCzasu', (e) => e.value), expected.tick);
        await context.close();
      });
    }
  });

  // Every word a reader meets, on the screen or from a screen reader: text
  // nodes of what is shown (the visually hidden ones too), naming
  // attributes, form values and the page's description.
  const wordsShown = (page) => page.evaluate(() => {
    const words = [];
    const shown = (element) => element.getClientRects().length > 0;
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.nodeValue.trim() !== '' && shown(node.parentElement)) words.push(node.nodeValue.trim());
    }
    for (const element of document.body.querySelectorAll('*')) {
      if (!shown(element)) continue;
      for (const name of ['aria-label', 'title', 'alt', 'aria-valuetext', 'placeholder']) {
        const value = element.getAttribute(name);
        if (value?.trim()) words.push(value.trim());
      }
      if ((element.tagName === 'TEXTAREA' || element.tagName === 'OUTPUT') && element.value.trim()) {
        words.push(element.value.trim());
      }
    }
    words.push(document.querySelector('meta[name="description"]').content);
    return words;
  });

  test('nothing is left in Polish in English or Ukrainian, in any state', async (t) => {
    const kStates = {
      'the window, help menu open': async (page) => page.click('#Pomoc1'),
      'after a run, with the panel': async (page) => {
        await openPanel(page);
        await page.click('#Start1');
        await runToTheEnd(page);
      },
      'the description dialog': async (page) => {
        await page.click('#Pomoc1');
        await page.click('#Opisprogramu1');
      },
      'the about dialog': async (page) => {
        await page.click('#Pomoc1');
        await page.click('#Oprogramie1');
      },
      'the ended screen': async (page) => page.click('#Koniec1'),
    };
    for (const code of ['en', 'uk']) {
      const sources = translatedSources(code);
      for (const [state, reach] of Object.entries(kStates)) {
        await t.test(`${code}, ${state}`, async () => {
          const context = await site.browser.newContext({locale: 'en-US', viewport: kWide});
          const page = await openPage(context, site.server.address, `${kManualClock}&lang=${code}`);
          await reach(page);
          const words = await wordsShown(page);
          assert.ok(words.length >= 3, `${words.length} texts found`);
          assert.deepEqual(words.filter((w) => sources.has(w) || kPolishOnly.test(w)), []);
          assert.deepEqual(page.kolidarErrors, []);
          await context.close();
        });
      }
    }
  });

  // Boxes in CSS pixels, and whether two of them overlap by more than a
  // rounding.
  const overlaps = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
      Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
  const inside = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
      inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;

  // What the fixed layout must hold: named boxes, and texts that must not be cut.
  const measure = (page, selectors) => page.evaluate((selectors) => {
    const box = (element) => {
      const b = element.getBoundingClientRect();
      return {id: element.id || element.className || element.tagName, left: b.left, top: b.top, right: b.right,
        bottom: b.bottom, scrollWidth: element.scrollWidth, clientWidth: element.clientWidth,
        scrollHeight: element.scrollHeight, clientHeight: element.clientHeight};
    };
    const out = {};
    for (const [name, selector] of Object.entries(selectors)) {
      out[name] = [...document.querySelectorAll(selector)].filter((e) => e.getClientRects().length > 0).map(box);
    }
    out.page = {scrollWidth: document.documentElement.scrollWidth, clientWidth: document.documentElement.clientWidth};
    return out;
  }, selectors);

  const cut = (boxes) => boxes.filter((b) => b.scrollWidth > b.clientWidth || b.scrollHeight > b.clientHeight + 1)
      .map((b) => `${b.id}: ${b.scrollWidth} x ${b.scrollHeight} in ${b.clientWidth} x ${b.clientHeight}`);
  const overlapping = (boxes) => boxes.flatMap((a, i) => boxes.slice(i + 1).filter((b) => overlaps(a, b))
      .map((b) => `${a.id} / ${b.id}`));

  test('the fixed layout holds in every language', async (t) => {
    for (const code of kLanguages) {
      await t.test(`${code}: the window, its labels, status line, menu bar and the picker`, async () => {
        const context = await site.browser.newContext({locale: 'en-US', viewport: kWindowSize});
        const page = await openPage(context, site.server.address, `${kManualClock}&lang=${code}`);
        const selectors = {client: '#client', labels: '#client > .static', sliders: '#client > .slider',
          menu: '#MainMenu1', commands: '#MainMenu1 > button, #MainMenu1 > .dropdown > button', status: '#StaticText1',
          picker: '#Jezyk', choice: '#Jezyk1', canvas: '#wykres1'};
        // The status line's three texts: at start-up, during a run, after Restart.
        for (const step of [null, '#Start1', '#wyczysc1']) {
          if (step) await page.click(step);
          const shown = await measure(page, selectors);
          const [client] = shown.client;
          assert.equal(shown.labels.length, 9);
          assert.deepEqual(overlapping([...shown.labels, ...shown.sliders]), [], 'labels and sliders overlap');
          assert.deepEqual(shown.labels.filter((b) => !inside(b, client)).map((b) => b.id), [], 'outside the window');
          assert.deepEqual(cut(shown.status), [], 'the status line');
          // The commands' taller tap targets reach below the bar; only its width counts.
          assert.deepEqual(shown.menu.filter((b) => b.scrollWidth > b.clientWidth).map((b) => b.id), [], 'the menu bar');
          assert.equal(new Set(shown.commands.map((b) => b.top)).size, 1, 'the menu in one row');
          // A target a finger or an unsteady hand can hit.
          for (const b of shown.choice) assert.ok(b.right - b.left >= 24 && b.bottom - b.top >= 24, 'the picker\'s size');
          // Where the window fills the screen the picker sits on its free corner.
          assert.deepEqual(overlapping([...shown.picker, ...shown.status, ...shown.canvas, ...shown.sliders,
            ...shown.labels]), [], 'the picker covers the window\'s controls');
        }
        await page.click('#Pomoc1');
        const menu = await measure(page, {items: '#Pomoc1Menu > button'});
        assert.deepEqual(cut(menu.items), [], 'the help menu');
        assert.deepEqual(page.kolidarErrors, []);
        await context.close();
      });

      await t.test(`${code}: the help dialogs`, async () => {
        const context = await site.browser.newContext({locale: 'en-US', viewport: kWide});
        const page = await openPage(context, site.server.address, `${kManualClock}&lang=${code}`);
        for (const [item, dialog] of [['#Opisprogramu1', '#form3'], ['#Oprogramie1', '#form2']]) {
          await page.click('#Pomoc1');
          await page.click(item);
          const shown = await measure(page, {client: `${dialog} .help-client`, parts: `${dialog} .help-client > *`,
            title: `${dialog} .titlebar`, memo: `${dialog} .memo`});
          const [client] = shown.client;
          assert.deepEqual(shown.parts.filter((b) => !inside(b, client)).map((b) => b.id), [], `${dialog}: outside`);
          assert.deepEqual(overlapping(shown.parts), [], `${dialog}: its parts overlap`);
          assert.deepEqual(cut([...shown.title, ...shown.memo]), [], `${dialog}: cut`);
          await page.click(`${dialog} .ok`);
        }
        await context.close();
      });

      await t.test(`${code}: on a phone, the panel below the window and the picker below it`, async () => {
        const context = await site.browser.newContext({locale: 'en-US', viewport: {width: 412, height: 839},
          deviceScaleFactor: 2.625, isMobile: true, hasTouch: true});
        const page = await openPage(context, site.server.address, `${kManualClock}&lang=${code}`);
        await openPanel(page);
        await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
        const shown = await measure(page, {picker: '#Jezyk', parts: '#Form1, #formPomiary'});
        assert.deepEqual(overlapping([...shown.picker, ...shown.parts]), [], 'the picker covers the page');
        assert.ok(shown.page.scrollWidth <= shown.page.clientWidth, 'the page scrolls sideways');
        await context.close();
      });

      await t.test(`${code}: the panel after a run, and the ended screen`, async () => {
        const context = await site.browser.newContext({locale: 'en-US', viewport: kWide});
        const page = await openPage(context, site.server.address, `${kManualClock}&lang=${code}`);
        await openPanel(page);
        await page.click('#Start1');
        await runToTheEnd(page);
        const shown = await measure(page, {panel: '#formPomiary', controls: '#formPomiary button, #formPomiary select, ' +
          '#formPomiary output, #formPomiary h2, #formPomiary label', wide: '#formPomiary .scroll-x',
          figures: '#formPomiary figure'});
        const [panel] = shown.panel;
        assert.deepEqual(cut(shown.controls), [], 'the panel\'s controls are cut');
        assert.deepEqual(shown.controls.filter((b) => !inside(b, panel)).map((b) => b.id), [], 'outside the panel');
        assert.deepEqual(shown.wide.filter((b) => b.scrollWidth > b.clientWidth).map((b) => b.id), [], 'tables scroll');
        assert.deepEqual(overlapping(shown.figures), [], 'the pictures\' captions');
        assert.ok(shown.page.scrollWidth <= shown.page.clientWidth, 'the page scrolls sideways');
        await page.click('#Koniec1');
        const ended = await measure(page, {texts: '#ended h1, #ended button'});
        assert.deepEqual(cut(ended.texts), [], 'the ended screen');
        await context.close();
      });
    }
  });
});
