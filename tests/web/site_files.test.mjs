// The built site's files, without a browser: the fonts are WOFF2 halves
// that hold the characters their texts need, what the style sheet and the
// service worker name is there, and each text file has its precompressed
// copies.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {existsSync, readFileSync, readdirSync, statSync} from 'node:fs';
import path from 'node:path';
import {describe, test} from 'node:test';
import vm from 'node:vm';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';

import {fontCharacters, siteDir} from './site.mjs';

const kCompressible = new Set(['.html', '.js', '.css', '.json', '.webmanifest', '.wasm', '.svg']);
const kTextFiles = new Set(['.html', '.js', '.json', '.css', '.webmanifest']);
const kPolish = 'ĄąĆćĘęŁłŃńŚśŹźŻż';
// The Ukrainian alphabet, both cases.
const kUkrainian = 'АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯабвгґдеєжзиіїйклмнопрстуфхцчшщьюя';
const isCyrillic = (c) => c.codePointAt(0) >= 0x400 && c.codePointAt(0) < 0x500;

function filesUnder(dir) {
  return readdirSync(dir, {recursive: true}).map((name) => path.join(dir, name)).filter((f) => statSync(f).isFile());
}

// Debian's fontTools, which the build cuts the fonts with, reads their character maps.
const kReadCmaps = `
import json, sys
from fontTools.ttLib import TTFont
# A half with no characters has no character map at all.
print(json.dumps({p: sorted(TTFont(p).getBestCmap() or {}) for p in sys.argv[1:]}))
`;
function characterMaps(fonts) {
  const run = spawnSync('/usr/bin/python3', ['-c', kReadCmaps, ...fonts], {encoding: 'utf8'});
  if (run.status !== 0) return null;
  const maps = JSON.parse(run.stdout);
  return Object.fromEntries(Object.entries(maps).map(([font, codes]) => [font, new Set(codes)]));
}

// What sw.js does at its installation for a reader of the given languages:
// the files it fetches, and those it stores from responses it has already.
async function installation(languages) {
  const listeners = {};
  const fetched = [];
  const copied = [];
  const store = new Map();
  const self = {
    navigator: {languages},
    location: {origin: 'http://127.0.0.1'},
    addEventListener: (type, listener) => { listeners[type] = listener; },
    skipWaiting: () => {},
  };
  const cache = {
    addAll: async (files) => {
      for (const file of files) store.set(file, {file});
      fetched.push(...files);
    },
    add: async (file) => cache.addAll([file]),
    match: async (file) => store.get(file),
    put: async (file, response) => {
      store.set(file, response);
      copied.push(file);
    },
  };
  const caches = {open: async () => cache};
  vm.runInNewContext(readFileSync(path.join(siteDir, 'sw.js'), 'utf8'), {self, caches, URL});
  const waits = [];
  listeners.install({waitUntil: (promise) => waits.push(promise)});
  await Promise.all(waits);
  // Copied out of the script's own realm, whose arrays deepEqual would not take for ours.
  return {fetched: [...fetched], copied: [...copied], stored: [...store.keys()]};
}

// What sw.js stores at its installation for a reader of the given languages.
async function storedAtInstall(languages) {
  return (await installation(languages)).stored;
}

describe('the built site', {skip: !existsSync(siteDir) && `no site at ${siteDir}`}, () => {
  const files = existsSync(siteDir) ? filesUnder(siteDir) : [];
  const fonts = files.filter((f) => f.startsWith(path.join(siteDir, 'fonts') + path.sep));

  test('every text and module file has a .br and a .gz copy of itself', () => {
    const originals = files.filter((f) => kCompressible.has(path.extname(f)));
    assert.ok(originals.some((f) => f.endsWith('kolidar.wasm')));
    for (const file of originals) {
      const bytes = readFileSync(file);
      assert.deepEqual(brotliDecompressSync(readFileSync(file + '.br')), bytes, `${file}.br`);
      assert.deepEqual(gunzipSync(readFileSync(file + '.gz')), bytes, `${file}.gz`);
    }
  });

  test('the fonts are WOFF2 only, and the style sheet names each one that is there', () => {
    assert.ok(fonts.length > 0);
    const css = readFileSync(path.join(siteDir, 'style.css'), 'utf8');
    const named = [...css.matchAll(/url\(([^)]+)\)/g)].map((m) => path.join(siteDir, m[1]));
    assert.deepEqual(named.filter((f) => !existsSync(f)), [], 'named but missing');
    assert.deepEqual(fonts.filter((f) => !named.includes(f)), [], 'there but not named');
    for (const font of fonts) assert.equal(readFileSync(font).subarray(0, 4).toString('latin1'), 'wOF2', font);
  });

  test('each face\'s halves hold the characters of the texts it sets, and the build lists them', (t) => {
    const maps = characterMaps(fonts);
    if (!maps) {
      t.skip('no fontTools for /usr/bin/python3');
      return;
    }
    // The window's regular face sets the texts composed at run time: it
    // holds every character of the page in Polish, English and Ukrainian.
    const used = new Set([kPolish, kUkrainian].join(''));
    for (let c = 0x20; c < 0x7f; ++c) used.add(String.fromCodePoint(c));
    for (const file of files.filter((f) => kTextFiles.has(path.extname(f)))) {
      for (const c of readFileSync(file, 'utf8')) if (/\P{C}/u.test(c) && !/\s/u.test(c)) used.add(c);
    }
    // The heading face sets only the series heading, a name that stays as it
    // is in every language: it holds that name's letters in each language's
    // file.
    const heading = JSON.parse(readFileSync(path.join(siteDir, 'help_texts.json'), 'utf8')).seriesHeading;
    const headingLetters = new Set(heading);
    for (const code of ['en', 'uk']) {
      const file = JSON.parse(readFileSync(path.join(siteDir, 'lang', `${code}.json`), 'utf8'));
      for (const texts of Object.values(file)) for (const c of texts[heading] ?? '') headingLetters.add(c);
    }
    const style = readFileSync(path.join(siteDir, 'style.css'), 'utf8');
    const usesOfHeading = style.split('\n').filter((line) => line.includes('"Kolidar Heading"') && !line.startsWith('@font-face'));
    assert.deepEqual(usesOfHeading.map((line) => line.split('{')[0].trim()), ['.heading'], 'the heading face set elsewhere');
    const page = readFileSync(path.join(siteDir, 'index.html'), 'utf8');
    for (const element of page.match(/<[^>]*class="heading"[^>]*>/g)) assert.match(element, /data-text="seriesHeading"/);
    const needs = {'LiberationSans-Regular': [...used], 'Lato-Black': [...headingLetters]};
    // The other faces' texts are checked as the browser shows them
    // (font_faces.test.mjs), against the lists the build writes: each list
    // must say exactly what its face's files hold.
    const listed = fontCharacters();
    const faces = fonts.filter((f) => f.endsWith('-latin.woff2'));
    assert.equal(faces.length, 6);
    for (const face of faces) {
      const name = path.basename(face, '-latin.woff2');
      const half = face.replace(/-latin\.woff2$/, '-cyrillic.woff2');
      const needed = needs[name] ?? [];
      const latin = needed.filter((c) => !isCyrillic(c));
      const cyrillic = needed.filter(isCyrillic);
      const missing = (font, characters) => characters.filter((c) => !maps[font].has(c.codePointAt(0))).join('');
      assert.equal(missing(face, latin), '', `${path.basename(face)} lacks these`);
      assert.equal(missing(half, cyrillic), '', `${path.basename(half)} lacks these`);
      // The halves split the characters: neither repeats the other's.
      assert.equal([...maps[half]].filter((code) => !isCyrillic(String.fromCodePoint(code))).length, 0, path.basename(half));
      assert.equal([...maps[face]].filter((code) => isCyrillic(String.fromCodePoint(code))).length, 0, path.basename(face));
      const held = [...maps[face], ...maps[half]].sort((a, b) => a - b)
          .map((code) => String.fromCodePoint(code)).join('');
      assert.equal([...(listed[name] ?? [])].join(''), held, `the list of ${name}'s characters`);
    }
  });

  test('the page holds its style sheet and scripts, and the service worker stores all else it names', async () => {
    const page = readFileSync(path.join(siteDir, 'index.html'), 'utf8');
    assert.deepEqual(page.match(/<script[^>]* src=[^>]*>|<link[^>]*rel="stylesheet"[^>]*>/g), null, 'loaded from a file');
    const named = [...page.matchAll(/ (?:src|href)="([^"]+)"/g)].map((m) => m[1]).filter((name) => !name.includes(':'));
    assert.ok(named.includes('kolidar.wasm') && named.includes('banner.jpg'));
    // The scripts the page starts with, the language's included, are in it.
    for (const script of ['app.js', 'language.js', 'scaled_picture.js']) {
      assert.ok(page.includes(readFileSync(path.join(siteDir, script), 'utf8')), script);
    }
    // What only an installation takes, online.
    const installationOnly = ['icons/kolidar-256.png'];
    const stored = await storedAtInstall(['pl-PL']);
    assert.deepEqual(named.filter((name) => !stored.includes(name) && !installationOnly.includes(name)), []);
    // The panel's module, which the page imports when "Pomiary" first opens.
    assert.ok(stored.includes('measurements_panel.js'));
  });

  test('the service worker fetches the page once and stores it under both its names', async () => {
    const {fetched, copied, stored} = await installation(['pl-PL']);
    assert.deepEqual(fetched.filter((f) => f === './' || f === 'index.html'), ['./']);
    assert.deepEqual(copied, ['index.html']);
    assert.ok(stored.includes('index.html') && stored.includes('./'));
    assert.equal(new Set(fetched).size, fetched.length, 'a file fetched twice');
  });

  test('the service worker stores files that are there, the Cyrillic fonts for Ukrainian readers', async (t) => {
    const kRows = [
      // the browser's languages, the Cyrillic fonts stored, the language file stored
      [['pl-PL', 'pl'], false, []],
      [['en-GB'], false, ['lang/en.json']],
      [['uk-UA', 'pl'], true, ['lang/uk.json']],
      [['de-DE', 'uk'], true, []],
    ];
    for (const [languages, cyrillic, languageFiles] of kRows) {
      await t.test(languages.join(' '), async () => {
        const stored = await storedAtInstall(languages);
        assert.deepEqual(stored.filter((f) => !existsSync(path.join(siteDir, f))), [], 'stored but missing');
        assert.deepEqual(stored.filter((f) => f.startsWith('lang/')), languageFiles, 'the language files');
        // The language script is part of the page itself, which is stored.
        assert.ok(stored.includes('index.html'), 'the page, with its language script');
        for (const font of fonts) {
          const name = path.relative(siteDir, font);
          assert.equal(stored.includes(name), !name.endsWith('-cyrillic.woff2') || cyrillic, name);
        }
      });
    }
  });
});
