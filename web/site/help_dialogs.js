// @ts-check
// The help dialogs, "Opis programu" and "O programie": their texts, which
// are the desktop's (help_texts.json, made from appearance/) in the page's
// language, and their keys.  app.js opens them and fits them to the screen.
'use strict';

(() => {
  /**
   * @typedef {{colour: string, bold: boolean, italic: boolean, underline: boolean}} Look
   * @typedef {{text: string, look?: Look, placement: string}} DescriptionRun
   * @typedef {{descriptionRuns: DescriptionRun[]} & Record<string, any>} HelpTexts
   */

  /** @param {string} id */
  const $ = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

  class HelpDialogs {
    /**
     * @param {{text(polish: string, context?: string): string}} language
     * @param {(dialog: HTMLDialogElement) => void} fit places an open dialog at the window's zoom
     */
    constructor(language, fit) {
      this.language = language;
      this.fit = fit;
      /** @type {HelpTexts | null} The texts come a moment after the first frame. */
      this.texts = null;
      // The style sheet darkens the dialogs' red for a reader who asks for more contrast.
      const moreContrast = matchMedia('(prefers-contrast: more), (forced-colors: active)');
      const mark = () => document.documentElement.toggleAttribute('data-more-contrast', moreContrast.matches);
      mark();
      moreContrast.addEventListener('change', mark);
    }

    /** @param {HelpTexts} texts */
    setTexts(texts) {
      this.texts = texts;
      this.fill();
      for (const dialog of document.querySelectorAll('dialog.help')) this.setUpKeys(/** @type {HTMLDialogElement} */ (dialog));
    }

    // After a switch of language.
    retranslate() {
      if (!this.texts) return;
      this.fill();
      if (/** @type {HTMLDialogElement} */ ($('form3')).open) this.buildDescription();
    }

    /** @param {string} id */
    open(id) {
      const dialog = /** @type {HTMLDialogElement} */ ($(id));
      if (!this.texts || dialog.open) return;
      if (id === 'form3') this.buildDescription();
      dialog.showModal();
      this.fit(dialog);
      /** @type {HTMLElement} */ (dialog.querySelector('.ok')).focus();
    }

    // The help texts are the desktop's, in Polish; the language gives each its translation.
    /** @param {string} key */
    helpText(key) {
      // Asked for only once the texts are here.
      return this.language.text(/** @type {HelpTexts} */ (this.texts)[key], 'Help');
    }

    fill() {
      for (const element of document.querySelectorAll('[data-text]')) {
        element.textContent = this.helpText(/** @type {string} */ (/** @type {HTMLElement} */ (element).dataset.text));
      }
      for (const address of document.querySelectorAll('.address')) {
        /** @type {HTMLElement} */ (address).title = this.helpText('webAddressHint');
      }
      /** @type {HTMLTextAreaElement} */ ($('Memo1')).value = this.helpText('freewareNotice');
    }

    // The description is built run by run on every opening, like the desktop
    // dialog's creation handler: a look set with no text still applies to what
    // follows, and the text starts below one empty line.
    buildDescription() {
      const box = $('RichEdit1');
      box.replaceChildren();
      const emptyLine = document.createElement('p');
      emptyLine.append(document.createElement('br'));
      let paragraph = document.createElement('p');
      box.append(emptyLine, paragraph);
      let look = {colour: '#000000', bold: false, italic: false, underline: false};
      for (const run of /** @type {HelpTexts} */ (this.texts).descriptionRuns) {
        if (run.look) look = run.look;
        if (run.placement === 'paragraph') {
          paragraph = document.createElement('p');
          box.append(paragraph);
        }
        if (run.placement === 'style' || run.text === '') continue;
        const span = document.createElement('span');
        span.textContent = this.language.text(run.text, 'Description');
        span.style.color = look.colour;
        // For the style sheet, which darkens the red for more contrast.
        span.dataset.colour = look.colour;
        if (look.bold) span.style.fontWeight = '700';
        if (look.italic) span.style.fontStyle = 'italic';
        if (look.underline) span.style.textDecoration = 'underline';
        paragraph.append(span);
      }
      box.scrollTop = 0;
    }

    /** @param {HTMLDialogElement} dialog */
    setUpKeys(dialog) {
      /** @type {HTMLElement} */ (dialog.querySelector('.ok')).addEventListener('click', () => dialog.close());
      // No cancel button: Esc presses nothing.
      dialog.addEventListener('cancel', (event) => event.preventDefault());
      dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') event.preventDefault();
        // OK is the default button, wherever the focus is.
        if (event.key === 'Enter' && /** @type {HTMLElement} */ (event.target).tagName !== 'BUTTON') {
          event.preventDefault();
          dialog.close();
        }
      });
    }
  }

  globalThis.KolidarHelpDialogs = HelpDialogs;
})();
