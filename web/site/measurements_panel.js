// @ts-check
// "Pomiary": the panel that shows what the collision measures beside the
// window, as the desktop's companion window does: the values table, the
// momentum diagram, the energy bars, the scattering angles against b, the
// finished runs, and the controls that step through a run.
//
// A passive view: app.js owns the WebAssembly core, tells the panel after
// every event, and acts on the time commands the panel hands back to it.
// The core says what changed since the panel last looked, and only that is
// drawn again: between the contact and the end of a run nothing is.
//
// A module, which the page loads only when "Pomiary" first opens: the first
// frame does not wait for it.

export const MeasurementsPanel = (() => {
  // The numbers the page shares with the core, written by the site's build.
  const constants = globalThis.kolidarConstants;
  // The core's change flags (kolidar_panel_changes).
  const {values: kValues, plot: kPlot, runs: kRuns} = constants.panel;
  const kEverything = kValues | kPlot | kRuns;
  // Which step commands can act (kolidar_time_commands).
  const {canStepBack: kCanStepBack, canStep: kCanStep, canGoToContact: kCanGoToContact} = constants.timeCommands;
  const kCsvName = 'kolidar-przebiegi.csv';
  // Picture pixels printed as solid 4 x 4 blocks: about 400 dots an inch at
  // the pictures' CSS size, sharp on paper and in the PDF.
  const kPrintDensity = 4;

  // One of the three pictures on its canvas: the core's pixels scaled to the
  // screen's density by our own nearest-neighbour rule, never smoothed.
  class PanelPicture {
    // `draw(core)` has the core draw the picture and gives its address.
    constructor(id, {width, height}, draw, changedBy) {
      this.canvas = /** @type {HTMLCanvasElement} */ (document.getElementById(id));
      this.context = this.canvas.getContext('2d', {alpha: false});
      this.scaled = new KolidarScaledPicture(width, height);
      this.width = width;
      this.height = height;
      this.draw = draw;
      this.changedBy = changedBy;
      this.bytes = null;  // the last picture, for a change of density
    }

    // Device pixels for the canvas's CSS size; the panel is not zoomed.
    // Printed, `density` is the print's whole factor.
    fit(density = window.devicePixelRatio || 1) {
      const width = Math.max(this.width, Math.round(this.width * density));
      const height = Math.max(this.height, Math.round(this.height * density));
      if (!this.scaled.resize(width, height, Math.max(1, density))) return;
      this.canvas.width = width;
      this.canvas.height = height;
      if (this.bytes) this.put();
    }

    show(core) {
      const pointer = this.draw(core);
      this.bytes = core.HEAPU8.slice(pointer, pointer + this.width * this.height * 4);
      this.put();
    }

    put() {
      this.scaled.draw(this.bytes);
      this.context.putImageData(this.scaled.image, 0, 0);
    }
  }

  function fillRow(row, cells, headerCells) {
    row.replaceChildren(...cells.map((cell, i) => {
      // An empty corner heads nothing: a plain cell, not an empty header.
      const element = document.createElement(i < headerCells && cell !== '' ? 'th' : 'td');
      if (i < headerCells && row.parentElement?.tagName === 'TBODY') element.scope = 'row';
      element.textContent = cell;
      return element;
    }));
  }

  // Tab-separated rows, the first the headings.
  function rowsOf(text) {
    return text.split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
  }

  // Puts the rows into the body, keeping cells whose text is unchanged.
  function fillBody(body, rows, headerCells) {
    while (body.rows.length > rows.length) body.deleteRow(-1);
    rows.forEach((cells, r) => {
      const row = body.rows[r] ?? body.insertRow();
      if (row.cells.length !== cells.length) {
        fillRow(row, cells, headerCells);
        return;
      }
      cells.forEach((cell, c) => {
        if (row.cells[c].textContent !== cell) row.cells[c].textContent = cell;
      });
    });
  }

  class MeasurementsPanel {
    // `commands` act on the run control: step(), stepBack(), toContact(),
    // goToTick(tick), tempo(index), clearRuns(), undoClear(),
    // pauseAtContact(pause); layout() places the window and the panel
    // anew after the panel opened or closed.  `language` words the panel's
    // own composed texts (language.js).
    constructor(core, language, commands) {
      /** @param {string} id */
      const $ = (id) => document.getElementById(id);
      this.core = core;
      this.language = language;
      this.element = $('formPomiary');
      this.command = $('Pomiary1');
      this.values = /** @type {HTMLTableElement} */ ($('tabelaWartosci'));
      this.angle = $('katMiedzyTorami');
      this.tempo = /** @type {HTMLSelectElement} */ ($('Tempo1'));
      this.stepBack = $('KrokWstecz1');
      this.step = $('Krok1');
      this.toContact = $('DoZderzenia1');
      this.timeline = /** @type {HTMLInputElement} */ ($('OsCzasu1'));
      this.tickText = /** @type {HTMLOutputElement} */ ($('opisCzasu'));
      this.runs = /** @type {HTMLTableElement} */ ($('listaPrzebiegow'));
      this.runsBox = this.runs.parentElement;
      this.copy = $('Kopiuj1');
      this.save = $('Zapisz1');
      this.clear = $('Wyczysc2');
      this.undoClear = $('Cofnij2');
      this.pauseAtContact = /** @type {HTMLInputElement} */ ($('PauzaPrzyZderzeniu1'));
      this.runsMessage = /** @type {HTMLOutputElement} */ ($('komunikatPrzebiegi'));
      this.message = $('komunikatPomiary');
      this.pictures = [
        new PanelPicture('wykresPedu', constants.pictures.momentum, (c) => c._kolidar_momentum_picture(), kValues),
        new PanelPicture('wykresEnergii', constants.pictures.energy, (c) => c._kolidar_energy_picture(), kValues),
        new PanelPicture('wykresKata', constants.pictures.scattering, (c) => c._kolidar_scattering_picture(), kPlot),
      ];
      this.commands = commands;
      this.showAllHeadings();
      this.pauseAtContact.checked = core._kolidar_pauses_at_contact() === 1;

      $('zamknijPomiary').addEventListener('click', () => this.close());
      this.element.addEventListener('keydown', (event) => {
        // Esc in the open list of the tempo select closes only the list.
        if (event.key === 'Escape' && !event.defaultPrevented) {
          event.preventDefault();
          this.close();
        }
      });
      this.step.addEventListener('click', () => commands.step());
      this.stepBack.addEventListener('click', () => commands.stepBack());
      this.toContact.addEventListener('click', () => commands.toContact());
      this.timeline.addEventListener('input', () => commands.goToTick(Number(this.timeline.value)));
      this.tempo.addEventListener('change', () => commands.tempo(this.tempo.selectedIndex));
      this.copy.addEventListener('click', () => this.copyRuns());
      this.save.addEventListener('click', () => this.saveRuns());
      this.clear.addEventListener('click', () => {
        this.say('');
        commands.clearRuns();
      });
      this.undoClear.addEventListener('click', () => {
        this.say('');
        commands.undoClear();
      });
      this.pauseAtContact.addEventListener('change', () => commands.pauseAtContact(this.pauseAtContact.checked));
      // "Drukuj / PDF": the browser's print, whose "Save as PDF" writes the
      // file; the print style sheet leaves the panel alone on one A4 page.
      // Printing the page otherwise (Ctrl+P) with the panel open does the same.
      // The panel's code comes when it first opens, so a page printed
      // before then prints as the screen shows it.
      this.printNote = $('wydrukUwaga');
      $('Drukuj1').addEventListener('click', () => window.print());
      window.addEventListener('beforeprint', () => this.prepareToPrint());
      window.addEventListener('afterprint', () => {
        document.documentElement.classList.remove('printing');
        this.fit();
      });
    }

    // The heading with today's date and the setup, the rows that fit the
    // page, and the pictures at the print's density.
    prepareToPrint() {
      if (!this.isOpen) return;
      /** @param {string} id */
      const $ = (id) => /** @type {HTMLElement} */ (document.getElementById(id));
      const today = new Date();
      const [title, date, ...setup] = this.text(
          this.core._kolidar_printout_heading(today.getFullYear(), today.getMonth() + 1, today.getDate())).split('\n');
      $('wydrukTytul').textContent = title;
      $('wydrukData').textContent = date;
      $('wydrukUstawienia').replaceChildren(...setup.map((line) => {
        const item = document.createElement('li');
        item.textContent = line;
        return item;
      }));
      this.printNote.textContent = this.text(this.core._kolidar_printed_runs_note());
      const rows = [...this.runs.tBodies[0].rows];
      const printed = this.core._kolidar_printed_runs_at_most();
      rows.forEach((row, i) => row.classList.toggle('not-printed', i < rows.length - printed));
      for (const picture of this.pictures) picture.fit(kPrintDensity);
      // The print rules of style.css.
      document.documentElement.classList.add('printing');
    }

    get isOpen() {
      return !this.element.hidden;
    }

    // Opens the panel, or brings the focus to it when it is open.
    open() {
      if (!this.isOpen) {
        this.element.hidden = false;
        this.command.setAttribute('aria-expanded', 'true');
        this.commands.layout();
        for (const picture of this.pictures) picture.fit();
        this.showChanges(kEverything);
      }
      this.element.scrollIntoView({block: 'nearest', inline: 'nearest'});
      this.element.focus({preventScroll: true});
    }

    // Closing changes nothing else; the model goes on following the runs.
    close() {
      if (!this.isOpen) return;
      const hadFocus = this.element.contains(document.activeElement);
      this.element.hidden = true;
      this.command.setAttribute('aria-expanded', 'false');
      this.commands.layout();
      if (hadFocus) this.command.focus();
    }

    // After every event of the program, with its outcome (the core's bits):
    // while the animation runs, the run control has the timeline moved only
    // on every few ticks, which costs as much as all the rest of the page.
    follow(outcome) {
      if (this.isOpen) this.showChanges(0, (outcome & constants.outcome.timeline) !== 0);
    }

    // A new program (after "Koniec"): the first tempo, no pause at the
    // contact, everything anew.
    reset() {
      this.tempo.selectedIndex = 0;
      this.pauseAtContact.checked = this.core._kolidar_pauses_at_contact() === 1;
      this.say('');
      if (this.isOpen) this.showChanges(kEverything);
    }

    // After a switch of language: the core's tables and the panel's own
    // words again.  A message about the last copy is dropped, not translated.
    retranslate() {
      this.showAllHeadings();
      this.say('');
      this.tickText.value = this.tickWords();
      if (this.isOpen) this.showChanges(kEverything);
    }

    fit() {
      if (!this.isOpen) return;
      for (const picture of this.pictures) picture.fit();
    }

    showChanges(also, timelineDue = true) {
      const changes = this.core._kolidar_panel_changes() | also;
      if (changes & kValues) this.showValues();
      for (const picture of this.pictures) {
        if (changes & picture.changedBy) picture.show(this.core);
      }
      if (changes & kRuns) this.showRuns();
      if (timelineDue) this.showTimeControls();
    }

    text(pointer) {
      return this.core.UTF8ToString(pointer);
    }

    showAllHeadings() {
      this.showHeadings(this.values, this.text(this.core._kolidar_values_table()));
      this.showHeadings(this.runs, this.text(this.core._kolidar_runs_tsv()));
    }

    // "krok 12 z 80": the tick on show, of the ticks reached.
    tickWords(tick = Math.min(this.core._kolidar_ticks(), this.core._kolidar_ticks_reached()),
        reached = this.core._kolidar_ticks_reached()) {
      return this.language.format('krok %1 z %2', tick, reached);
    }

    // The heading row of a table, from the first row of its text.
    showHeadings(table, text) {
      const headings = rowsOf(text)[0];
      fillRow(table.tHead.rows[0], headings, headings.length);
      for (const cell of table.tHead.querySelectorAll('th')) cell.scope = 'col';
    }

    showValues() {
      const rows = rowsOf(this.text(this.core._kolidar_values_table())).slice(1);
      fillBody(this.values.tBodies[0], rows, 1);
      const angle = this.text(this.core._kolidar_angle_between());
      if (this.angle.textContent !== angle) this.angle.textContent = angle;
    }

    showRuns() {
      const rows = rowsOf(this.text(this.core._kolidar_runs_tsv())).slice(1);
      fillBody(this.runs.tBodies[0], rows, 0);
      if (rows.length > 0) this.runsBox.scrollTop = this.runsBox.scrollHeight;
      for (const button of [this.copy, this.save, this.clear]) this.enable(button, rows.length > 0);
      this.enable(this.undoClear, this.core._kolidar_can_undo_clear() === 1);
      const message = this.text(this.core._kolidar_runs_message());
      if (this.runsMessage.value !== message) this.runsMessage.value = message;
      this.runsMessage.hidden = message === '';
    }

    showTimeControls() {
      const core = this.core;
      const ticks = core._kolidar_ticks();
      const reached = core._kolidar_ticks_reached();
      const tick = Math.min(ticks, reached);
      // The maximum first: the value is clamped to it.
      if (Number(this.timeline.max) !== reached) this.timeline.max = String(reached);
      if (Number(this.timeline.value) !== tick) this.timeline.value = String(tick);
      this.enable(this.timeline, reached > 0);
      const text = this.tickWords(tick, reached);
      if (this.tickText.value !== text) this.tickText.value = text;
      const can = core._kolidar_time_commands();
      this.enable(this.stepBack, (can & kCanStepBack) !== 0);
      this.enable(this.step, (can & kCanStep) !== 0);
      this.enable(this.toContact, (can & kCanGoToContact) !== 0);
    }

    // A control that loses its use keeps the keyboard in the panel.
    enable(control, enabled) {
      if (control.disabled === !enabled) return;
      const hadFocus = document.activeElement === control;
      control.disabled = !enabled;
      if (hadFocus && !enabled) this.element.focus({preventScroll: true});
    }

    say(message) {
      if (this.message.textContent !== message) this.message.textContent = message;
    }

    // The runs as tab-separated text, which pastes into a spreadsheet as
    // columns.  Without the asynchronous clipboard (an older browser, a page
    // not served securely) the old way of copying a selection is tried.
    async copyRuns() {
      const text = this.text(this.core._kolidar_runs_tsv());
      try {
        await navigator.clipboard.writeText(text);
        this.say(this.language.text('Skopiowano do schowka.'));
        return;
      } catch {
        // Tried below.
      }
      const area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.className = 'offscreen';
      document.body.append(area);
      area.select();
      let copied = false;
      try {
        copied = document.execCommand('copy');
      } catch {
        copied = false;
      }
      area.remove();
      this.copy.focus();
      this.say(this.language.text(copied ? 'Skopiowano do schowka.'
          : 'Nie udało się skopiować: przeglądarka nie daje dostępu do schowka.'));
    }

    // The CSV as the core writes it, byte for byte: UTF-8 with its mark.
    saveRuns() {
      const pointer = this.core._kolidar_runs_csv();
      const bytes = this.core.HEAPU8.slice(pointer, pointer + this.core._kolidar_text_length());
      const address = URL.createObjectURL(new Blob([bytes], {type: 'text/csv;charset=utf-8'}));
      const link = document.createElement('a');
      link.href = address;
      link.download = this.language.text(kCsvName);
      document.body.append(link);
      link.click();
      link.remove();
      // The download has taken its copy once this task is over.
      setTimeout(() => URL.revokeObjectURL(address), 0);
    }
  }

  return MeasurementsPanel;
})();
