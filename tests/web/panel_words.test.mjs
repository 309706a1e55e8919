// The words "Pomiary" composes on the page itself (the tick on show, what a
// copy says, the saved file's name) in each language.  The page looks them up
// in the language files by the desktop's Polish texts: a key written apart
// from those would find no translation and leave the page half in Polish.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {chromiumPath, haveChromium, openPage, openPanel, sharedBrowser} from './site.mjs';

const kCases = [
  {code: 'pl', tick: 'krok 0 z 0', copied: 'Skopiowano do schowka.',
    refused: 'Nie udało się skopiować: przeglądarka nie daje dostępu do schowka.', file: 'kolidar-przebiegi.csv'},
  {code: 'en', tick: 'step 0 of 0', copied: 'Copied to the clipboard.',
    refused: 'Could not copy: the browser gives no access to the clipboard.', file: 'kolidar-runs.csv'},
  {code: 'uk', tick: 'крок 0 з 0', copied: 'Скопійовано до буфера обміну.',
    refused: 'Не вдалося скопіювати: браузер не дає доступу до буфера обміну.', file: 'kolidar-zapusky.csv'},
];

describe('the panel\'s own words in each language', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser();

  for (const expected of kCases) {
    test(expected.code, async () => {
      const context = await site.browser.newContext({locale: 'en-US', viewport: {width: 1400, height: 900},
        acceptDownloads: true});
      // Each way of copying answers as the test sets it: the clipboard, and
      // the old way the page falls back on.
      await context.addInitScript(() => {
        window.copies = {clipboard: true, oldWay: true};
        navigator.clipboard.writeText = () => (window.copies.clipboard ? Promise.resolve()
          : Promise.reject(new DOMException('denied', 'NotAllowedError')));
        document.execCommand = (command) => command === 'copy' && window.copies.oldWay;
      });
      const page = await openPage(context, site.server.address, `?clock=manual&lang=${expected.code}`);
      await openPanel(page);
      assert.equal(await page.textContent('#opisCzasu'), expected.tick);
      await page.click('#Start1');
      await page.evaluate(() => window.kolidarTest.advanceUntil('stop', 1000));
      // Each copy's message differs from the one before it.
      for (const [copies, said] of [
        [{clipboard: true, oldWay: false}, expected.copied],
        [{clipboard: false, oldWay: false}, expected.refused],
        [{clipboard: false, oldWay: true}, expected.copied],
      ]) {
        const before = await page.textContent('#komunikatPomiary');
        await page.evaluate((c) => (window.copies = c), copies);
        await page.click('#Kopiuj1');
        await page.waitForFunction((old) => document.getElementById('komunikatPomiary').textContent !== old, before);
        assert.equal(await page.textContent('#komunikatPomiary'), said, JSON.stringify(copies));
      }
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#Zapisz1')]);
      assert.equal(download.suggestedFilename(), expected.file);
      assert.deepEqual(page.kolidarErrors, []);
      await context.close();
    });
  }
});
