// The words and numbers beside "Pomiary"'s pictures on the page: text in the
// accessibility tree at the points the core gives (the axes' values, the
// arrows' names, the scale), the time at the tick, and the help behind "?".
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {chromiumPath, haveChromium, openPage, openPanel, sharedBrowser} from './site.mjs';

// Polish (openPage), with the decimal point of the locale.
const kWide = {locale: 'en-US', viewport: {width: 1400, height: 900}};

// Every text Chromium's accessibility tree reads out as static text.
async function staticTexts(page) {
  const cdp = await page.context().newCDPSession(page);
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return new Set(nodes.filter((node) => node.role?.value === 'StaticText' && !node.ignored)
      .map((node) => String(node.name?.value ?? '')));
}

describe('the words beside "Pomiary"\'s pictures', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser(kWide);
  const advanceUntil = (page, condition, cap) =>
    page.evaluate(([c, n]) => window.kolidarTest.advanceUntil(c, n), [condition, cap]);

  test('after a default run the axes\' values, the arrows\' names and the scale are text a reader gets', async () => {
    const page = await openPage(site.context, site.server.address, '?clock=manual');
    await openPanel(page);
    await page.click('#Start1');
    await advanceUntil(page, 'stop', 1000);
    const texts = await staticTexts(page);
    const expected = ['0°', '30°', '60°', '90°', '120°', '150°', '180°', '0', '0.5', '1', '1.5', '2',
      'b (w promieniach kuli)', 'p1', 'p1′', 'p2′', '2 m2·r/jc', 'przed', 'po', 'Ek (m2·r²/jc²)', '15'];
    for (const text of expected) assert.ok(texts.has(text), `"${text}" is not in the accessibility tree`);
    // The units' line, with the time step in the locale's decimal sign.
    assert.match(await page.textContent('#opisJednostek'), /dt = 0\.033334 jc/);
    assert.deepEqual(page.kolidarErrors, []);
    await page.close();
  });

  test('each label stands at its point beside the picture', async () => {
    const page = await openPage(site.context, site.server.address, '?clock=manual');
    await openPanel(page);
    await page.click('#Start1');
    await advanceUntil(page, 'stop', 1000);
    const placed = await page.evaluate(() => {
      const box = (element) => element.getBoundingClientRect();
      const label = (picture, name) => box(document.querySelector(`#${picture}Etykiety [data-name="${name}"]`));
      const plot = box(document.getElementById('wykresKata'));
      const energy = box(document.getElementById('wykresEnergii'));
      // In the picture's own pixels, however far the panel is zoomed.
      const plotScale = plot.width / kolidarConstants.pictures.scattering.width;
      const energyScale = energy.width / kolidarConstants.pictures.energy.width;
      const theta90 = label('wykresKata', 'theta90');
      const b100 = label('wykresKata', 'b100');
      const before = label('wykresEnergii', 'before');
      return {
        // 90° at y = 100 of the plot, its text ending 6 pixels left of the axis at x = 40.
        theta90: [((theta90.top + theta90.bottom) / 2 - plot.top) / plotScale, (theta90.right - plot.left) / plotScale],
        // b = 1 centred on x = 140, below the plot's ticks.
        b100: [((b100.left + b100.right) / 2 - plot.left) / plotScale, (b100.top - plot.top) / plotScale],
        // "przed" centred below the bar before, at x = 35.
        before: [((before.left + before.right) / 2 - energy.left) / energyScale, (before.top - energy.top) / energyScale],
      };
    });
    const near = (got, want, what) => assert.ok(Math.abs(got - want) <= 1, `${what}: ${got}, not ${want}`);
    near(placed.theta90[0], 100, '90°\'s middle');
    near(placed.theta90[1], 34, '90°\'s right end');
    near(placed.b100[0], 140, 'b = 1\'s middle');
    near(placed.b100[1], 196, 'b = 1\'s top');
    near(placed.before[0], 35, '"przed"\'s middle');
    near(placed.before[1], 171, '"przed"\'s top');
    await page.close();
  });

  test('the time beside the tick is the tick times the time step', async () => {
    const page = await openPage(site.context, site.server.address, '?clock=manual');
    await openPanel(page);
    assert.equal(await page.textContent('#opisCzasuT'), 't = 0·dt = 0.00 jc');
    await page.click('#Start1');
    await advanceUntil(page, 'stop', 1000);
    for (const step of [null, 'KrokWstecz1', 'DoZderzenia1']) {
      if (step) await page.click(`#${step}`);
      const [ticks, time] = await page.evaluate(() => [Number(document.getElementById('OsCzasu1').value),
        document.getElementById('opisCzasuT').textContent]);
      assert.ok(ticks > 0);
      assert.equal(time, `t = ${ticks}·dt = ${(ticks * 0.033334).toFixed(2)} jc`, step ?? 'at the end');
    }
    await page.close();
  });

  test('"?" opens a named help dialog with the units, and Esc closes only the dialog', async () => {
    const page = await openPage(site.context, site.server.address, '?clock=manual');
    await openPanel(page);
    const help = page.getByRole('button', {name: 'Pomoc: co pokazują Pomiary'});
    assert.equal(await help.textContent(), '?');
    await help.click();
    const dialog = page.getByRole('dialog', {name: 'Pomiary: pomoc'});
    assert.ok(await dialog.isVisible());
    assert.match(await dialog.textContent(), /px, py \(m2·r\/jc\)/);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'zamknijPomocPomiary');
    await page.keyboard.press('Escape');
    assert.equal(await dialog.isVisible(), false);
    assert.equal(await page.isVisible('#formPomiary'), true, 'the panel stays open');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'PomocPomiary1');
    await help.click();
    await page.click('#zamknijPomocPomiary');
    assert.equal(await dialog.isVisible(), false, 'its button closes it');
    assert.deepEqual(page.kolidarErrors, []);
    await page.close();
  });
});
