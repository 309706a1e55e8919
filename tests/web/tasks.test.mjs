// "Zadania" on the page: the dialog from the menu, each main-screen task's
// "Wczytaj" moving the sliders through the core as a setup link does (idle
// or in a run), a lab task's going to the lab, the answers with the
// program's figures, and the dialog in three languages as screen readers
// and a phone's user get it.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {describe, test} from 'node:test';

import {chromiumPath, dataDir, haveChromium, openPage, sharedBrowser, siteDir, tapMisses} from './site.mjs';

const kManualClock = '?clock=manual';
const taskFile = () => JSON.parse(readFileSync(path.join(dataDir, 'tasks.json'), 'utf8'));
const languageFile = (code) => JSON.parse(readFileSync(path.join(siteDir, 'lang', `${code}.json`), 'utf8'));

const sliders = (page) => page.evaluate(() => ['suwakv1', 'suwakm1', 'suwakb'].map(
    (id) => Number(/** @type {HTMLInputElement} */ (document.getElementById(id)).value)));

// From the "Pomoc" menu, as a user opens it.
async function openTasks(page) {
  await page.click('#Pomoc1');
  await page.click('#Zadania1');
  await page.waitForSelector('#formZadania[open] #wczytajZadanie6');
}

describe('"Zadania" on the page', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser({viewport: {width: 1366, height: 768}});

  test('a main-screen task moves the sliders, idle or in a run, and the core starts from them', async () => {
    const page = await openPage(site.context, site.server.address, kManualClock);
    const tasks = taskFile().tasks;
    let checked = 0;
    for (const [i, task] of tasks.entries()) {
      if (task.screen !== 'main') continue;
      for (const running of [false, true]) {
        const where = `${task.title}, ${running ? 'in a run' : 'idle'}`;
        // From another setup, so that every slider has to move.
        await page.fill('#suwakv1', '10');
        await page.fill('#suwakm1', '7');
        await page.fill('#suwakb', '3');
        if (running) {
          await page.click('#Start1');
          await page.evaluate(() => window.kolidarTest.advance(5));
          assert.equal(await page.$eval('#suwakb', (e) => e.disabled), true, where);
        }
        await openTasks(page);
        await page.click(`#wczytajZadanie${i + 1}`);
        assert.equal(await page.$eval('#formZadania', (e) => e.open), false, where);
        assert.deepEqual(await sliders(page), task.sliders, where);
        assert.equal(await page.$eval('#suwakb', (e) => e.disabled), false, where);
        assert.equal(await page.evaluate(() => window.kolidarTest.timerOn()), false, where);
        // The core took them: a run from here reaches its collision as the
        // task says (the first answer's figure is the desktop engine's).
        await page.click('#Start1');
        await page.evaluate(() => window.kolidarTest.advanceUntil('hit', 5000));
        assert.equal(await page.evaluate(() => window.kolidarTest.hit()), 1, where);
        await page.click('#wyczysc1');
        ++checked;
      }
    }
    assert.equal(checked, 6);
    assert.deepEqual(page.kolidarErrors, []);
    await page.close();
  });

  test('a lab task goes to the lab with its setup', async () => {
    const page = await openPage(site.context, site.server.address, kManualClock);
    const tasks = taskFile().tasks;
    const lab = tasks.findIndex((task) => task.screen === 'lab');
    await openTasks(page);
    await page.click(`#wczytajZadanie${lab + 1}`);
    await page.waitForFunction(() => location.hash === '#lab');
    assert.equal(await page.$eval('#formZadania', (e) => e.open), false);
    assert.deepEqual(page.kolidarErrors, []);
    await page.close();
  });

  for (const code of ['pl', 'en', 'uk']) {
    test(`in ${code}: every text translated, the answers' figures, names for screen readers`, async () => {
      const page = await openPage(site.context, site.server.address, `${kManualClock}&lang=${code}`);
      const file = taskFile();
      const texts = code === 'pl' ? null : languageFile(code).Tasks;
      const shown = (polish) => (texts ? texts[polish] : polish);
      // The readouts' separator, the same in the answers.
      const separator = await page.evaluate(() => window.kolidarDecimalSeparator ?? '.');
      await openTasks(page);
      // Every answer asked for.
      for (const button of await page.$$('#formZadania li button')) await button.click();
      const seen = await page.$eval('#formZadania', (dialog) => ({
        name: document.getElementById(/** @type {string} */ (dialog.getAttribute('aria-labelledby')))?.textContent,
        headings: [...dialog.querySelectorAll('section')].map((section) =>
          document.getElementById(/** @type {string} */ (section.getAttribute('aria-labelledby')))?.textContent),
        h3: [...dialog.querySelectorAll('h3')].map((h) => h.textContent),
        answers: [...dialog.querySelectorAll('.answer')].map((p) => p.textContent),
        hiddenAnswers: dialog.querySelectorAll('.answer[hidden]').length,
        buttons: [...dialog.querySelectorAll('button')].map((b) => b.getAttribute('aria-label') ?? b.textContent),
      }));
      assert.equal(seen.name, shown(file.texts.title));
      assert.deepEqual(seen.h3, file.tasks.map((task) => shown(task.title)));
      assert.deepEqual(seen.headings, seen.h3);
      assert.equal(seen.hiddenAnswers, 0);
      const figures = file.tasks.flatMap((task) => task.questions.map((q) =>
        shown(q.answer).replace('%1', q.value.toFixed(q.decimals).replace('.', separator))));
      assert.deepEqual(seen.answers, figures);
      for (const [i, task] of file.tasks.entries()) {
        for (const polish of [task.title, task.text, ...task.questions.flatMap((q) => [q.question, q.answer])]) {
          assert.ok(shown(polish), `${code}: "${polish}" untranslated`);
          if (texts) assert.notEqual(shown(polish), polish, `${code}: "${polish}" shown in Polish`);
        }
        assert.ok(seen.buttons.includes(shown(file.texts.loadNamed).replace('%1', shown(task.title))), `task ${i + 1}`);
      }
      assert.ok(seen.buttons.every((name) => name && name.trim() !== ''));
      // Esc closes it, and the focus goes back to the menu.
      await page.keyboard.press('Escape');
      assert.equal(await page.$eval('#formZadania', (e) => e.open), false);
      // The dialog's "close" event, which gives the focus back, comes a task later.
      await page.waitForFunction(() => document.activeElement?.id === 'Pomoc1', null, {timeout: 5000})
          .catch(() => {});
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'Pomoc1');
      assert.deepEqual(page.kolidarErrors, []);
      await page.close();
    });
  }

  test('on a phone the dialog fits the screen and its buttons can be tapped', async () => {
    const context = await site.browser.newContext({viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true});
    const page = await openPage(context, site.server.address, kManualClock);
    await openTasks(page);
    if (process.env.KOLIDAR_SCREENSHOTS) {
      await page.screenshot({path: path.join(process.env.KOLIDAR_SCREENSHOTS, 'tasks-phone-open.png')});
    }
    const box = await page.$eval('#formZadania', (e) => e.getBoundingClientRect().toJSON());
    assert.ok(box.left >= 0 && box.right <= 390 && box.top >= 0 && box.bottom <= 844, JSON.stringify(box));
    assert.equal(await page.$eval('#formZadania', (e) => e.scrollWidth <= e.clientWidth), true, 'no sideways scrolling');
    for (const id of ['wczytajZadanie1', 'pokazOdpowiedz1_1', 'zamknijZadania']) {
      await page.$eval(`#${id}`, (e) => e.scrollIntoView({block: 'center'}));
      assert.deepEqual(await page.$eval(`#${id}`, tapMisses), [], id);
    }
    if (process.env.KOLIDAR_SCREENSHOTS) {
      await page.$eval('#wczytajZadanie1', (e) => e.scrollIntoView({block: 'end'}));
      await page.screenshot({path: path.join(process.env.KOLIDAR_SCREENSHOTS, 'tasks-phone.png')});
    }
    await context.close();
  });
});
