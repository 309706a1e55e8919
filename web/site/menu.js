// @ts-check
// The menu bar's own behaviour: the "Pomoc" drop-down, opened and closed by
// mouse and keys, and the full-screen command.  What the commands do is
// app.js's.
'use strict';

(() => {
  /** @param {string} id */
  const $ = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

  class HelpMenu {
    // `chosen(dialogId)` opens the help dialog an item stands for.
    /** @param {(dialogId: string) => void} chosen */
    constructor(chosen) {
      const button = $('Pomoc1');
      const menu = $('Pomoc1Menu');
      button.addEventListener('click', (event) => {
        event.stopPropagation();
        menu.hidden = !menu.hidden;
        button.setAttribute('aria-expanded', String(!menu.hidden));
        if (!menu.hidden) {
          keepOnScreen(menu);
          $('Opisprogramu1').focus();
        }
      });
      menu.addEventListener('keydown', (event) => {
        const items = [$('Opisprogramu1'), $('Oprogramie1'), $('Zadania1')];
        const at = items.indexOf(/** @type {HTMLElement} */ (document.activeElement));
        if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
          event.preventDefault();
          items[(at + (event.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length].focus();
        } else if (event.key === 'Escape') {
          this.close();
          button.focus();
        }
      });
      document.addEventListener('click', () => this.close());
      for (const [item, dialogId] of [['Opisprogramu1', 'form3'], ['Oprogramie1', 'form2']]) {
        $(item).addEventListener('click', () => {
          this.close();
          chosen(dialogId);
        });
      }
      setUpFullScreen();
    }

    close() {
      $('Pomoc1Menu').hidden = true;
      $('Pomoc1').setAttribute('aria-expanded', 'false');
    }
  }

  // A drop-down that would run past the screen's right edge (on a phone,
  // where the menu bar is as wide as the screen) opens leftwards from its
  // button's right edge instead.
  /** @param {HTMLElement} menu */
  function keepOnScreen(menu) {
    menu.style.left = '';
    menu.style.right = '';
    if (menu.getBoundingClientRect().right > document.documentElement.clientWidth) {
      menu.style.left = 'auto';
      menu.style.right = '0';
    }
  }

  // For a projector: the browser's full screen, and back.  Esc leaves it too,
  // as the browser has it.  Where the browser offers no full screen for a
  // page (iPhone), the command is not shown.
  function setUpFullScreen() {
    const command = $('Pelnyekran1');
    if (!document.fullscreenEnabled) return;
    command.hidden = false;
    command.addEventListener('click', () => {
      const asked = document.fullscreenElement ? document.exitFullscreen()
          : document.documentElement.requestFullscreen({navigationUI: 'hide'});
      asked.catch(() => {});
    });
    document.addEventListener('fullscreenchange', () => {
      command.setAttribute('aria-checked', String(document.fullscreenElement !== null));
    });
  }

  globalThis.KolidarHelpMenu = HelpMenu;
})();
