// @ts-check
// The page's language: Polish, which index.html is written in, or English or
// Ukrainian from lang/CODE.json, the page's texts by context and Polish
// source (made by web/make_language_files.py from the translation files).
//
// The choice: ?lang=CODE for a test, else the one the reader made with the
// picker (kept in localStorage), else the browser's first language.  A
// switch applies at once: the page's own texts here, the core's composed
// texts through the translations handed to it, and the rest through
// whoever listens (app.js re-renders what it shows).
'use strict';

(() => {
  const kCodes = ['pl', 'en', 'uk'];
  const kStorageKey = 'kolidar-language';
  // Attributes that name or explain a control to a reader.
  const kAttributes = ['aria-label', 'title', 'alt'];
  // Elements whose words the scripts write (from the core, the help texts or
  // the panel's state): they follow a switch by being written again.
  const kWrittenByScripts = ['#StaticText1', 'output', '#wykres1Opis', '#announcer', 'table', '#katMiedzyTorami',
    '#komunikatPomiary', '[data-text]', '#RichEdit1', '#Memo1', 'select', '#opisJednostek',
    '.picture-labels'].join(', ');
  // The page's own texts, then the "Pomiary" panel's, which are the desktop's.
  const kPageContexts = ['Page', 'Measurements'];

  // "en-GB" -> "en"; anything but English and Ukrainian is Polish.
  /** @param {readonly string[] | undefined} languages */
  function forInterface(languages) {
    const primary = String(languages?.[0] ?? '').toLowerCase().split(/[-_.@]/)[0];
    return primary === 'en' || primary === 'uk' ? primary : 'pl';
  }

  function remembered() {
    try {
      return localStorage.getItem(kStorageKey);
    } catch {
      return null;  // storage refused (private mode, a file:// page)
    }
  }

  /** @param {string} code */
  function remember(code) {
    try {
      localStorage.setItem(kStorageKey, code);
    } catch {
      // Then the choice holds for this visit only.
    }
  }

  function initialChoice() {
    const asked = new URLSearchParams(location.search).get('lang');
    if (asked !== null && kCodes.includes(asked)) return asked;
    const kept = remembered();
    if (kept !== null && kCodes.includes(kept)) return kept;
    return forInterface(navigator.languages?.length ? navigator.languages : [navigator.language]);
  }

  // The page's own words as index.html has them, in Polish: each text node
  // and naming attribute with the node it belongs to, so that a switch back
  // to Polish, or to another language, starts from the source.
  function collectSources() {
    /** @type {KolidarTextSource[]} */
    const sources = [];
    const meta = /** @type {HTMLMetaElement | null} */ (document.querySelector('meta[name="description"]'));
    if (meta) sources.push({element: meta, attribute: 'content', polish: meta.content});
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    for (let /** @type {Node | null} */ node = walker.currentNode; node; node = walker.nextNode()) {
      if (node.nodeType === Node.TEXT_NODE) {
        // A text node always has a value, and under the body a parent.
        const value = /** @type {string} */ (node.nodeValue);
        if (value.trim() !== '' && !node.parentElement?.closest(kWrittenByScripts)) {
          sources.push({node, polish: value});
        }
        continue;
      }
      const element = /** @type {Element} */ (node);
      for (const attribute of kAttributes) {
        const polish = element.getAttribute(attribute);
        if (polish !== null) sources.push({element, attribute, polish});
      }
    }
    return sources;
  }

  class PageLanguage {
    constructor() {
      this.code = 'pl';
      /** @type {KolidarTexts | null} */
      this.texts = null;  // {context: {polish: text}}; null for Polish
      this.sources = collectSources();
      /** @type {((code: string) => void)[]} */
      this.listeners = [];
      /** @type {Map<string, Promise<KolidarTexts>>} */
      this.files = new Map();
      /** @type {string | undefined} */
      this.wanted = undefined;
      this.picker = /** @type {HTMLSelectElement | null} */ (document.getElementById('Jezyk1'));
    }

    // `polish` in the current language: from `context`, else from the page's
    // own texts, else from any context that has it (the help texts come
    // from the desktop's); Polish where nothing has it.
    /** @param {string} polish @param {string} [context] @returns {string} */
    text(polish, context = kPageContexts[0]) {
      if (!this.texts) return polish;
      for (const name of [context, ...kPageContexts]) {
        const found = this.texts[name]?.[polish];
        if (found !== undefined) return found;
      }
      for (const texts of Object.values(this.texts)) {
        if (texts[polish] !== undefined) return texts[polish];
      }
      return polish;
    }

    // A text with %1, %2, ... filled in.
    /** @param {string} polish @param {...(string | number)} values */
    format(polish, ...values) {
      return this.text(polish).replace(/%(\d)/g, (all, n) => String(values[Number(n) - 1] ?? all));
    }

    /** @param {(code: string) => void} listener */
    onChange(listener) {
      this.listeners.push(listener);
    }

    // The language file, fetched once a visit.
    /** @param {string} code @returns {Promise<KolidarTexts | null>} */
    load(code) {
      if (code === 'pl') return Promise.resolve(null);
      if (!this.files.has(code)) {
        const file = `lang/${code}.json`;
        /** @type {Promise<KolidarTexts>} */
        const loading = fetch(file).then((response) => {
          if (!response.ok) throw new Error(`${file}: ${response.status}`);
          return response.json();
        });
        // A failed fetch (offline before the file was stored) may be tried again.
        loading.catch(() => this.files.delete(code));
        this.files.set(code, loading);
      }
      return /** @type {Promise<KolidarTexts>} */ (this.files.get(code));
    }

    // Shows the page in `code`'s language once its file is here.  The texts
    // of the last call win when switches overlap.
    /** @param {string} code */
    async use(code) {
      if (!kCodes.includes(code)) code = 'pl';
      this.wanted = code;
      const texts = await this.load(code);
      if (this.wanted !== code) return;
      this.code = code;
      this.texts = texts;
      document.documentElement.lang = code;
      for (const source of this.sources) {
        const shown = this.text(source.polish.trim());
        if (source.node) {
          // The spaces around a text are the page's layout, not words.
          // (The pattern matches any text.)
          const [, before, , after] = /** @type {RegExpMatchArray} */ (source.polish.match(/^(\s*)([\s\S]*?)(\s*)$/));
          const value = before + shown + after;
          if (source.node.nodeValue !== value) source.node.nodeValue = value;
        } else if (source.element.getAttribute(source.attribute) !== shown) {
          source.element.setAttribute(source.attribute, shown);
        }
      }
      if (this.picker) this.picker.value = code;
      for (const listener of this.listeners) listener(code);
    }

    // Hands the core every text of the language, or none for Polish.
    /** @param {KolidarCore} core */
    install(core) {
      core._kolidar_clear_translations();
      if (!this.texts) return;
      const put = (/** @type {string} */ text) => {
        const bytes = core.lengthBytesUTF8(text) + 1;
        const pointer = core._malloc(bytes);
        core.stringToUTF8(text, pointer, bytes);
        return pointer;
      };
      for (const [context, texts] of Object.entries(this.texts)) {
        const contextPointer = put(context);
        for (const [polish, text] of Object.entries(texts)) {
          const polishPointer = put(polish);
          const textPointer = put(text);
          core._kolidar_add_translation(contextPointer, polishPointer, textPointer);
          core._free(polishPointer);
          core._free(textPointer);
        }
        core._free(contextPointer);
      }
    }

    // The picker: a choice applies at once and is kept for the next visit.
    setUpPicker() {
      const picker = this.picker;
      if (!picker) return;
      picker.value = this.code;
      picker.addEventListener('change', () => {
        const code = picker.value;
        remember(code);
        this.use(code).catch(() => {
          // Offline without the file: the page stays as it was.
          picker.value = this.code;
        });
      });
    }

    // What the service worker must keep for this language to work offline:
    // its file, and for Ukrainian the fonts' Cyrillic halves.
    filesToKeep() {
      if (this.code === 'pl') return [];
      const files = [`lang/${this.code}.json`];
      if (this.code === 'uk') {
        for (const face of ['LiberationSans-Regular', 'LiberationSans-Bold', 'LiberationSerif-Regular',
          'LiberationSerif-Italic', 'LiberationSerif-Bold', 'Lato-Black']) files.push(`fonts/${face}-cyrillic.woff2`);
      }
      return files;
    }
  }

  globalThis.KolidarLanguage = {PageLanguage, initialChoice, forInterface};
})();
