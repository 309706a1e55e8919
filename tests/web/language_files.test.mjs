// The page's language files: made from the translation files, complete, and
// in the shape the page reads ({context: {Polish source: translation}}).
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {siteDir} from './site.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const kMaker = path.join(root, 'web/make_language_files.py');
const kCodes = ['en', 'uk'];

function ts(contexts) {
  const body = Object.entries(contexts).map(([name, messages]) => `<context>
    <name>${name}</name>
${messages.map(([source, translation, type]) => `    <message>
        <source>${source}</source>
        <translation${type ? ` type="${type}"` : ''}>${translation}</translation>
    </message>`).join('\n')}
</context>`).join('\n');
  return `<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="en" sourcelanguage="pl">\n${body}\n</TS>\n`;
}

describe('the language files', () => {
  const dir = mkdtempSync(path.join(tmpdir(), 'kolidar-lang-'));
  after(() => rmSync(dir, {recursive: true, force: true}));

  // Writes the fixtures, runs the maker on them: its exit status, its
  // complaint and what it wrote.
  function make(files) {
    const inputs = Object.entries(files).map(([name, text]) => {
      const file = path.join(dir, name);
      writeFileSync(file, text);
      return file;
    });
    const output = path.join(dir, `out-${Math.random().toString(36).slice(2)}.json`);
    const run = spawnSync('/usr/bin/python3', [kMaker, output, ...inputs], {encoding: 'utf8'});
    return {status: run.status, stderr: run.stderr,
      json: existsSync(output) ? JSON.parse(readFileSync(output, 'utf8')) : null};
  }

  test('finished translations of several files become one file by context and source', () => {
    const made = make({
      'a_en.ts': ts({MainWindow: [['Koniec', 'Quit'], ['Stary tekst', 'Old text', 'vanished']],
        Picture: [['Kule zderzyły się. ', 'The balls have collided. ']]}),
      'b_en.ts': ts({Page: [['krok %1 z %2', 'step %1 of %2'], ['Zapisz…', 'Save…']]}),
    });
    assert.equal(made.status, 0, made.stderr);
    assert.deepEqual(made.json, {
      MainWindow: {Koniec: 'Quit'},
      Picture: {'Kule zderzyły się. ': 'The balls have collided. '},
      Page: {'krok %1 z %2': 'step %1 of %2', 'Zapisz…': 'Save…'},
    });
  });

  test('an unfinished, empty or contradicting translation fails, naming the text, and writes nothing', async (t) => {
    const kCases = [
      ['unfinished', ts({Page: [['Kopiuj', 'Copy', 'unfinished']]}), 'Kopiuj'],
      ['empty', ts({Page: [['Kopiuj', '']]}), 'Kopiuj'],
      ['only spaces', ts({Page: [['Wyczyść', '  ']]}), 'Wyczyść'],
      ['not a translation file', '<html></html>', 'not a Qt translation file'],
      ['broken XML', '<TS><context>', 'broken.ts'],
    ];
    for (const [name, text, named] of kCases) {
      await t.test(name, () => {
        const made = make({'ok.ts': ts({Page: [['Krok', 'Step']]}), [name === 'broken XML' ? 'broken.ts' : 'bad.ts']: text});
        assert.notEqual(made.status, 0);
        assert.ok(made.stderr.includes(named), made.stderr);
        assert.equal(made.json, null);
      });
    }
    await t.test('two files giving one text two translations', () => {
      const made = make({'one.ts': ts({Page: [['Krok', 'Step']]}), 'two.ts': ts({Page: [['Krok', 'Pace']]})});
      assert.notEqual(made.status, 0);
      assert.ok(made.stderr.includes('Krok'), made.stderr);
    });
  });

  test('a text with a keyboard shortcut comes also without its mark, for the page', () => {
    const made = make({'m_en.ts': ts({Measurements: [
      ['Krok &amp;wstecz', 'Step &amp;back'],
      ['&amp;Tempo:', '&amp;Pace:'],
      // A doubled mark is one "&".
      ['Kopiuj &amp;&amp; &amp;wklej', 'Copy &amp;&amp; &amp;paste'],
      // A text the page has in its own words keeps its own translation.
      ['&amp;Krok', '&amp;Step'], ['Krok', 'One step'],
    ]})});
    assert.equal(made.status, 0, made.stderr);
    assert.deepEqual(made.json, {Measurements: {
      'Krok &wstecz': 'Step &back', 'Krok wstecz': 'Step back',
      '&Tempo:': '&Pace:', 'Tempo:': 'Pace:',
      'Kopiuj && &wklej': 'Copy && &paste', 'Kopiuj & wklej': 'Copy & paste',
      '&Krok': '&Step', 'Krok': 'One step',
    }});
  });

  const built = (code) => path.join(siteDir, 'lang', `${code}.json`);
  test('the site\'s files are what the translation files give, and hold every text of the page',
      {skip: !existsSync(built('en')) && `no site at ${siteDir}`}, () => {
        // The marked texts of a header in one context, adjacent string literals joined.
        const marked = (file, context) => [...readFileSync(path.join(root, file), 'utf8')
          .matchAll(new RegExp(`KOLIDAR_TEXT\\("${context}",\\s*((?:"(?:[^"\\\\]|\\\\.)*"\\s*)+)\\)`, 'g'))]
            .map((m) => [...m[1].matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((part) => JSON.parse(`"${part[1]}"`)).join(''));
        // The page's own texts, and the "Pomiary" panel's as the page shows
        // them, without the desktop's shortcut marks.
        const pageTexts = marked('web/page_texts.h', 'Page');
        const panelTexts = marked('appearance/measurements_texts.h', 'Measurements').map((text) => text.replace(/&(.)/g, '$1'));
        assert.ok(pageTexts.length + panelTexts.length > 30, `${pageTexts.length} page texts read`);
        const translations = readdirSync(path.join(root, 'translations'));
        for (const code of kCodes) {
          const sources = translations.filter((name) => name.endsWith(`_${code}.ts`));
          assert.deepEqual(sources.sort(), [`kolidar_${code}.ts`, `page_${code}.ts`]);
          const made = make(Object.fromEntries(sources.map((name) =>
            [`${code}-${name}`, readFileSync(path.join(root, 'translations', name), 'utf8')])));
          assert.equal(made.status, 0, made.stderr);
          assert.deepEqual(JSON.parse(readFileSync(built(code), 'utf8')), made.json, `lang/${code}.json`);
          assert.deepEqual(pageTexts.filter((text) => !(text in made.json.Page)), [], `${code}: page texts without a translation`);
          assert.deepEqual(panelTexts.filter((text) => !(text in made.json.Measurements)), [],
            `${code}: panel texts without a translation`);
          for (const context of ['MainWindow', 'Help', 'Description', 'Picture', 'Measurements']) {
            assert.ok(Object.keys(made.json[context] ?? {}).length > 0, `${code}: ${context}`);
          }
        }
      });
});
