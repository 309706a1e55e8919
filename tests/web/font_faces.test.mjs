// Every character the page shows is in the face that sets it.  The fonts
// are cut to the characters of the texts each face sets; a character its
// face lacks would be drawn in another font, out of place in the window.
// The page is checked as a reader sees it in each language: after a run,
// with "Pomiary" open and each help dialog open in turn.
import assert from 'node:assert/strict';
import {existsSync, readFileSync} from 'node:fs';
import path from 'node:path';
import {describe, test} from 'node:test';

import {chromiumPath, fontCharacters, fontCharactersDir, haveChromium, openPage, openPanel, sharedBrowser,
  siteDir} from './site.mjs';

// Each language with a locale that gives the readouts its usual decimal sign.
const kLanguages = [['pl', 'pl-PL'], ['en', 'en-GB'], ['uk', 'uk-UA']];

// The style sheet's faces: family, weight and style, and the font file's
// name without its half ("fonts/NAME-latin.woff2").
function faces() {
  const css = readFileSync(path.join(siteDir, 'style.css'), 'utf8');
  const found = new Map();
  for (const [rule] of css.matchAll(/@font-face\s*\{[^}]*\}/g)) {
    const name = rule.match(/url\(fonts\/(.+?)-(?:latin|cyrillic)\.woff2\)/)[1];
    found.set(name, {
      name,
      family: rule.match(/font-family:\s*"([^"]+)"/)[1],
      weight: Number(rule.match(/font-weight:\s*(\d+)/)?.[1] ?? 400),
      style: rule.match(/font-style:\s*(\w+)/)?.[1] ?? 'normal',
    });
  }
  return [...found.values()];
}

// The face the browser takes for a family, weight and style, by the rules
// of CSS font matching: the style first, then the nearest weight, heavier
// ones first for a bold request, lighter ones first otherwise.  Null for a
// family of the system's.
function faceFor(all, family, weight, style) {
  let candidates = all.filter((face) => face.family === family);
  if (candidates.length === 0) return null;
  const styled = candidates.filter((face) => face.style === style);
  candidates = styled.length > 0 ? styled : candidates.filter((face) => face.style === 'normal');
  const distance = (face) => {
    const beyond = weight > 500 ? face.weight < weight : face.weight > weight;
    return (beyond ? 1000 : 0) + Math.abs(face.weight - weight);
  };
  return candidates.reduce((best, face) => (distance(face) < distance(best) ? face : best)).name;
}

// Each shown text with the family, weight and style its element has: the
// text nodes, and the texts of the form fields that show their values.
function shownTexts(page) {
  return page.evaluate(() => {
    const shown = [];
    const add = (element, text) => {
      const style = getComputedStyle(element);
      const family = style.fontFamily.split(',')[0].trim().replace(/^"|"$/g, '');
      shown.push({text, family, weight: Number(style.fontWeight), style: style.fontStyle, where: element.id ||
        element.closest('[id]')?.id || element.tagName});
    };
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.parentElement.closest('script, style, template')) continue;
      add(node.parentElement, node.nodeValue);
    }
    for (const field of document.querySelectorAll('textarea, input:not([type]), input[type="text"]')) {
      add(field, field.value);
    }
    return shown;
  });
}

// "face: characters it lacks (where one of them shows)", one a face.
function lacking(all, characters, shown) {
  const missing = new Map();
  for (const {text, family, weight, style, where} of shown) {
    const face = faceFor(all, family, weight, style);
    if (face === null) continue;
    // Line breaks and tabs are layout, not glyphs.
    for (const c of text.replace(/[\n\r\t]/g, '')) {
      if (characters[face]?.has(c)) continue;
      if (!missing.has(face)) missing.set(face, {characters: new Set(), where});
      missing.get(face).characters.add(c);
    }
  }
  return [...missing].map(([face, {characters: lacks, where}]) => `${face}: ${[...lacks].join('')} (in #${where})`);
}

describe('the faces the page sets its texts in', {skip: !haveChromium() && `no browser at ${chromiumPath}`}, () => {
  const site = sharedBrowser();

  test('the faces\' lists of characters are there, one for each face of the style sheet', () => {
    assert.ok(existsSync(fontCharactersDir), `no lists of characters at ${fontCharactersDir}`);
    assert.deepEqual(Object.keys(fontCharacters()).sort(), faces().map((face) => face.name).sort());
  });

  test('the browser\'s faces by family, weight and style, as CSS matches them', () => {
    const all = faces();
    const kRows = [
      // family, weight, style, face
      ['Kolidar Sans', 400, 'normal', 'LiberationSans-Regular'],
      ['Kolidar Sans', 700, 'normal', 'LiberationSans-Bold'],
      ['Kolidar Sans', 600, 'normal', 'LiberationSans-Bold'],
      ['Kolidar Sans', 400, 'italic', 'LiberationSans-Regular'],
      ['Kolidar Serif', 400, 'italic', 'LiberationSerif-Italic'],
      // No bold italic face: the italic one, made bolder.
      ['Kolidar Serif', 700, 'italic', 'LiberationSerif-Italic'],
      ['Kolidar Serif', 700, 'normal', 'LiberationSerif-Bold'],
      ['Kolidar Heading', 900, 'normal', 'Lato-Black'],
      ['Arial', 400, 'normal', null],
    ];
    for (const [family, weight, style, face] of kRows) {
      assert.equal(faceFor(all, family, weight, style), face, `${family} ${weight} ${style}`);
    }
  });

  for (const [code, locale] of kLanguages) {
    test(`${code}: every character shown is in its face, dialogs and "Pomiary" open`, async () => {
      const all = faces();
      const characters = fontCharacters();
      const context = await site.browser.newContext({locale});
      try {
        const page = await openPage(context, site.server.address, `?clock=manual&lang=${code}`);
        await openPanel(page);
        await page.click('#Start1');
        await page.evaluate(() => window.kolidarTest.advanceUntil('end', 20000));
        // The run's row in the list, and a message under it.
        await page.click('#Kopiuj1');
        const shown = await shownTexts(page);
        for (const [item, dialog] of [['#Opisprogramu1', '#form3'], ['#Oprogramie1', '#form2']]) {
          await page.click('#Pomoc1');
          await page.click(item);
          await page.waitForSelector(`${dialog}[open]`);
          shown.push(...await shownTexts(page));
          await page.click(`${dialog} .ok`);
        }
        // The page has shown what it should: the run's figures, the help texts.
        assert.ok(shown.some(({where, text}) => where === 'listaPrzebiegow' && /\d/.test(text)), 'the run in the list');
        assert.ok(shown.some(({family, text}) => family === 'Kolidar Heading' && text.trim() !== ''), 'the heading');
        assert.ok(shown.some(({family, style}) => family === 'Kolidar Serif' && style === 'italic'), 'the description');
        assert.deepEqual(lacking(all, characters, shown), []);
        assert.deepEqual(page.kolidarErrors, []);
      } finally {
        await context.close();
      }
    });
  }
});
