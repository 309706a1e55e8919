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
  const {values: kValues, plot: kPlot, runs: kRuns, prediction: kPrediction} = constants.panel;
  const kEverything = kValues | kPlot | kRuns | kPrediction;
  // Which step commands can act (kolidar_time_commands).
  const {canStepBack: kCanStepBack, canStep: kCanStep, canGoToContact: kCanGoToContact} = constants.timeCommands;
  // The panel's own composed texts, by their Polish keys in the language
  // files (appearance/measurements_texts.h).
  const kTexts = constants.texts;
  // Picture pixels printed as solid 4 x 4 blocks: about 400 dots an inch at
  // the pictures' CSS size, sharp on paper and in the PDF.
  const kPrintDensity = 4;

  // One of the three pictures on its canvas: the core's pixels scaled to the
  // screen's density by our own nearest-neighbour rule, never smoothed.
  // The horizontal and vertical alignments of a label (web/panel_view.h) as
  // the part of its own box that stands at its point.
  const kShift = {start: '0%', centre: '-50%', end: '-100%'};

  // One of the three pictures on its canvas: the core's pixels scaled to the
  // screen's density by our own nearest-neighbour rule, never smoothed; and
  // beside them, as text, the words and numbers the core places for it.
  class PanelPicture {
    // `draw(core)` has the core draw the picture and gives its address;
    // `labels(core)` gives the address of its labels' text.
    /**
     * @param {string} id
     * @param {KolidarSize} size
     * @param {(core: KolidarCore) => number} draw
     * @param {(core: KolidarCore) => number} labels
     * @param {number} changedBy the change flag that asks for it again
     */
    constructor(id, {width, height}, draw, labels, changedBy) {
      this.canvas = /** @type {HTMLCanvasElement} */ (document.getElementById(id));
      // The canvas and its labels in one box that holds the labels' margins.
      this.box = document.createElement('div');
      this.box.className = 'labelled';
      this.canvas.before(this.box);
      this.labelBox = document.createElement('div');
      this.labelBox.className = 'picture-labels';
      this.labelBox.id = `${id}Etykiety`;
      this.box.append(this.canvas, this.labelBox);
      this.labels = labels;
      // A canvas gives one 2-D context, and this is its first asking.
      this.context = /** @type {CanvasRenderingContext2D} */ (this.canvas.getContext('2d', {alpha: false}));
      this.scaled = new KolidarScaledPicture(width, height);
      this.width = width;
      this.height = height;
      this.draw = draw;
      this.changedBy = changedBy;
      /** @type {Uint8Array | null} */
      this.bytes = null;  // the last picture, for a change of density
      this.zoom = 1;
      this.printed = false;  // fitted to paper, until the print is over
    }

    // Device pixels for the picture at the panel's zoom, on the device
    // pixels under it (fit.js), as the window's picture is.  Printed
    // (`printDensity`, a whole factor), the panel is not zoomed and paper has
    // no device pixels to meet: the canvas keeps the picture's own CSS size,
    // where its labels stand, with that many pixels to each of its own.
    /** @param {number} zoom @param {number} [printDensity] */
    fit(zoom, printDensity) {
      this.printed = printDensity !== undefined;
      const ratio = printDensity ?? Math.max(1, zoom * (window.devicePixelRatio || 1));
      const width = Math.round(this.width * ratio);
      const height = Math.round(this.height * ratio);
      if (this.printed) this.placeOnPaper();
      else this.place(width, height, zoom);
      if (!this.scaled.resize(width, height, ratio)) return;
      this.canvas.width = width;
      this.canvas.height = height;
      if (this.bytes) this.put();
    }

    place(width = this.canvas.width, height = this.canvas.height, zoom = this.zoom) {
      this.zoom = zoom;
      if (this.printed) return;
      KolidarFit.placeOnDevicePixels(this.canvas, width, height, zoom);
    }

    placeOnPaper() {
      const style = this.canvas.style;
      style.transform = '';
      style.setProperty('--shift-x', '0px');
      style.setProperty('--shift-y', '0px');
      style.width = `${this.width}px`;
      style.height = `${this.height}px`;
    }

    /** @param {KolidarCore} core */
    show(core) {
      const pointer = this.draw(core);
      this.bytes = core.HEAPU8.slice(pointer, pointer + this.width * this.height * 4);
      this.put();
      this.showLabels(core.UTF8ToString(this.labels(core)));
    }

    // The labels at their points, in CSS pixels of the picture's own size:
    // the first line the margins around the canvas, then a label a line.
    /** @param {string} text */
    showLabels(text) {
      const [margins, ...lines] = text.split('\n');
      const [left, top, right, bottom] = margins.split('\t').map(Number);
      this.box.style.padding = `${top}px ${right}px ${bottom}px ${left}px`;
      const spans = lines.map((line, i) => {
        const [name, words, x, y, horizontal, vertical, colour] = line.split('\t');
        const span = /** @type {HTMLElement} */ (this.labelBox.children[i] ?? document.createElement('span'));
        span.dataset.name = name;
        if (span.textContent !== words) span.textContent = words;
        span.style.left = `${left + Number(x)}px`;
        span.style.top = `${top + Number(y)}px`;
        span.style.transform = `translate(${kShift[/** @type {keyof typeof kShift} */ (horizontal)]}, ${kShift[/** @type {keyof typeof kShift} */ (vertical)]})`;
        span.style.color = colour;
        return span;
      });
      const children = this.labelBox.children;
      if (spans.length !== children.length || spans.some((span, i) => children[i] !== span)) {
        this.labelBox.replaceChildren(...spans);
      }
    }

    // Once there is a picture; in a browser, which always has an ImageData.
    put() {
      this.scaled.draw(/** @type {Uint8Array} */ (this.bytes));
      this.context.putImageData(/** @type {ImageData} */ (this.scaled.image), 0, 0);
    }
  }

  /** @param {HTMLTableRowElement} row @param {string[]} cells @param {number} headerCells */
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
  /** @param {string} text */
  function rowsOf(text) {
    return text.split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
  }

  // Puts the rows into the body, keeping cells whose text is unchanged.
  /** @param {HTMLTableSectionElement} body @param {string[][]} rows @param {number} headerCells */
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

  // A text handed to the core as outside input: its bytes and their count.
  /** @param {KolidarCore} core @param {string} text @param {(pointer: number, bytes: number) => number} use */
  function withText(core, text, use) {
    const bytes = core.lengthBytesUTF8(text);
    const pointer = core._malloc(bytes + 1);
    core.stringToUTF8(text, pointer, bytes + 1);
    try {
      return use(pointer, bytes);
    } finally {
      core._free(pointer);
    }
  }

  /**
   * @typedef {{title: HTMLElement, status: HTMLElement, canvas: HTMLCanvasElement, description: HTMLElement,
   *   legend: HTMLElement, fields: HTMLInputElement[], problems: HTMLElement[], clear: HTMLButtonElement,
   *   errors: HTMLElement, context: CanvasRenderingContext2D}} PredictionControls
   */

  // "Przewiduj": before Start the pupil drags the arrows' tips on a copy of
  // the picture (or moves them with keys: 1 and 2 choose the ball, the arrow
  // keys turn it and change its speed) or types θ1, θ2, v1′ and v2′; the
  // core keeps the prediction, locks it from Start, and after the run draws
  // the measured arrows beside it and words the errors.
  class PredictionPart {
    /** @param {KolidarCore} core @param {() => void} changed after the pupil changed the prediction */
    constructor(core, changed) {
      this.core = core;
      this.changed = changed;
      this.show = /** @type {HTMLButtonElement} */ (document.getElementById('PokazPrzewiduj1'));
      /** @type {HTMLElement | null} */
      this.element = null;  // made when first asked for (build)
      /** @type {PredictionControls | null} */
      this.ui = null;
      this.size = constants.pictures.prediction;
      this.selected = 0;
      /** @type {number} */
      this.dragging = -1;
      // The panel's own words in the page's language (retranslate).
      this.words = {hint: '', locked: '', none: '', keys: ''};
      /** @type {string[]} */
      this.names = [];
      this.show.hidden = false;
      this.show.addEventListener('click', () => {
        const element = this.element ?? this.build();
        const open = element.hidden;
        element.hidden = !open;
        this.show.setAttribute('aria-expanded', String(open));
        if (open) {
          this.showAll();
          element.scrollIntoView({block: 'nearest', inline: 'nearest'});
        }
      });
      this.retranslate();
    }

    // The part from its template, at the panel's end, its controls wired.
    build() {
      const template = /** @type {HTMLTemplateElement} */ (document.getElementById('szablonPrzewiduj'));
      template.after(template.content.cloneNode(true));
      /** @param {string} id */
      const $ = (id) => /** @type {HTMLElement} */ (document.getElementById(id));
      const core = this.core;
      const canvas = /** @type {HTMLCanvasElement} */ ($('obrazPrzewidywania'));
      const fields = ['przewidywanyKat1', 'przewidywanyKat2', 'przewidywanaPredkosc1', 'przewidywanaPredkosc2'].map(
          (id) => /** @type {HTMLInputElement} */ ($(id)));
      const ui = {
        title: $('Przewiduj1Tytul'),
        status: $('opisPrzewidywania'),
        canvas,
        description: $('obrazPrzewidywaniaOpis'),
        legend: $('legendaPrzewidywania'),
        fields,
        problems: fields.map((field) => $(`${field.id}Blad`)),
        clear: /** @type {HTMLButtonElement} */ ($('UsunPrzewidywanie1')),
        errors: $('bledyPrzewidywania'),
        context: /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d', {alpha: false})),
      };
      this.ui = ui;
      this.element = $('Przewiduj1');
      const symbols = ['θ1 (°):', 'θ2 (°):', 'v1′:', 'v2′:'];
      ui.fields.forEach((field, i) => {
        const label = /** @type {HTMLLabelElement} */ (document.querySelector(`label[for="${field.id}"]`));
        label.textContent = symbols[i];
      });
      ui.fields.forEach((field, i) => field.addEventListener('input', () => this.typed(i)));
      ui.clear.addEventListener('click', () => {
        core._kolidar_prediction_clear();
        this.changed();
      });
      ui.canvas.addEventListener('pointerdown', (event) => this.press(event));
      ui.canvas.addEventListener('pointermove', (event) => {
        if (this.dragging >= 0) this.drag(event);
      });
      const release = (/** @type {PointerEvent} */ event) => {
        if (this.dragging < 0) return;
        this.drag(event);
        this.dragging = -1;
      };
      ui.canvas.addEventListener('pointerup', release);
      ui.canvas.addEventListener('pointercancel', () => {
        this.dragging = -1;
      });
      ui.canvas.addEventListener('keydown', (event) => this.key(event));
      this.element.hidden = true;
      this.retranslate();
      return this.element;
    }

    get isOpen() {
      return this.element !== null && !this.element.hidden;
    }

    /** @param {number} pointer */
    text(pointer) {
      return this.core.UTF8ToString(pointer);
    }

    get state() {
      return this.core._kolidar_prediction_state();
    }

    get locked() {
      return (this.state & constants.predictionState.locked) !== 0;
    }

    retranslate() {
      const [show = '', title = '', hint = '', locked = '', none = '', clear = '', picture = '', keys = '',
        ...rest] = this.text(this.core._kolidar_prediction_texts()).split('\n');
      const legend = rest.pop() ?? '';
      this.words = {hint, locked, none, keys};
      this.show.textContent = show;
      const ui = this.ui;
      if (ui === null) return;
      ui.title.textContent = title;
      ui.clear.textContent = clear;
      ui.legend.textContent = legend;
      ui.canvas.setAttribute('aria-label', picture);
      ui.fields.forEach((field, i) => field.setAttribute('aria-label', rest[i] ?? ''));
      if (this.isOpen) this.showAll();
    }

    // The pointer's place in picture pixels, from the canvas's own box.
    /** @param {PointerEvent} event */
    picturePoint(event) {
      const box = /** @type {HTMLCanvasElement} */ (event.currentTarget).getBoundingClientRect();
      return {x: (event.clientX - box.left) * this.size.width / box.width,
        y: (event.clientY - box.top) * this.size.height / box.height};
    }

    /** @param {number} ball */
    centre(ball) {
      return {x: this.core._kolidar_prediction_centre(ball, 0), y: this.core._kolidar_prediction_centre(ball, 1)};
    }

    // The arrow whose tip is near, else the ball nearer the pointer.
    /** @param {PointerEvent} event */
    press(event) {
      const ui = this.ui;
      if (ui === null) return;
      if (this.locked || event.button !== 0) return;
      const at = this.picturePoint(event);
      const distance = (/** @type {number} */ ball) => {
        const c = this.centre(ball);
        return Math.hypot(at.x - c.x, at.y - c.y);
      };
      let ball = distance(0) <= distance(1) ? 0 : 1;
      if ((this.state & constants.predictionState.entered) !== 0) {
        const tips = [0, 1].map((b) => this.tipDistance(b, at));
        if (Math.min(...tips) < 14) ball = tips[0] <= tips[1] ? 0 : 1;
      }
      this.selected = ball;
      this.dragging = ball;
      ui.canvas.setPointerCapture(event.pointerId);
      ui.canvas.focus({preventScroll: true});
      event.preventDefault();
      this.drag(event);
    }

    // From the fields shown: the entered values are the core's.
    /** @param {number} ball @param {{x: number, y: number}} at */
    tipDistance(ball, at) {
      const ui = this.ui;
      if (ui === null) return 0;
      const angle = Number(this.text(this.core._kolidar_prediction_field(ball)).replace(',', '.'));
      const speed = Number(this.text(this.core._kolidar_prediction_field(ball + 2)).replace(',', '.'));
      const c = this.centre(ball);
      const radians = angle * Math.PI / 180;
      return Math.hypot(at.x - (c.x + Math.cos(radians) * speed * 10), at.y - (c.y - Math.sin(radians) * speed * 10));
    }

    /** @param {PointerEvent} event */
    drag(event) {
      const ui = this.ui;
      if (ui === null) return;
      const at = this.picturePoint(event);
      const c = this.centre(this.dragging);
      this.core._kolidar_prediction_tip(this.dragging, at.x - c.x, at.y - c.y);
      this.clearProblems();
      this.changed();
    }

    /** @param {KeyboardEvent} event */
    key(event) {
      const ui = this.ui;
      if (ui === null) return;
      if (this.locked) return;
      const times = event.shiftKey ? 10 : 1;
      /** @type {Record<string, [number, number]>} */
      const steps = {ArrowLeft: [10, 0], ArrowRight: [-10, 0], ArrowUp: [0, 10], ArrowDown: [0, -10]};
      if (event.key === '1' || event.key === '2') {
        this.selected = event.key === '1' ? 0 : 1;
        this.showPicture();
      } else if (event.key in steps) {
        const [tenths, hundredths] = steps[event.key];
        this.core._kolidar_prediction_nudge(this.selected, tenths * times, hundredths * times);
        this.clearProblems();
        this.changed();
      } else {
        return;
      }
      event.preventDefault();
    }

    clearProblems() {
      const ui = this.ui;
      if (ui === null) return;
      for (const problem of ui.problems) problem.textContent = '';
    }

    // Each field says at once whether it is refused; the prediction goes to
    // the core once all four are values.
    /** @param {number} edited */
    typed(edited) {
      const ui = this.ui;
      if (ui === null) return;
      const texts = ui.fields.map((field) => field.value.trim());
      texts.forEach((text, i) => {
        const valid = withText(this.core, text, (pointer, bytes) => this.core._kolidar_prediction_valid(i, pointer, bytes));
        const refused = text !== '' && valid === 0;
        if (i === edited || !refused) {
          ui.problems[i].textContent = refused ? this.text(this.core._kolidar_prediction_problem(i)) : '';
        }
        ui.fields[i].setAttribute('aria-invalid', String(refused));
      });
      withText(this.core, texts.join('\n'), (pointer, bytes) => this.core._kolidar_prediction_type(pointer, bytes));
      this.changed();
    }

    showAll() {
      const ui = this.ui;
      if (ui === null || !this.isOpen) return;
      const state = this.state;
      const locked = (state & constants.predictionState.locked) !== 0;
      const entered = (state & constants.predictionState.entered) !== 0;
      ui.status.textContent = locked ? (entered ? this.words.locked : this.words.none) : this.words.hint;
      ui.fields.forEach((field, i) => {
        field.readOnly = locked;
        const shown = this.text(this.core._kolidar_prediction_field(i));
        // What the pupil is typing stays as typed where it means the same.
        if (shown === '') {
          if (locked || document.activeElement !== field) field.value = '';
        } else if (Number(field.value.replace(',', '.')) !== Number(shown.replace(',', '.')) || field.value === '') {
          field.value = shown;
        }
      });
      if (locked) this.clearProblems();
      ui.clear.disabled = locked || !entered;
      const errors = this.text(this.core._kolidar_prediction_errors());
      if (ui.errors.textContent !== errors) ui.errors.textContent = errors;
      this.showPicture();
    }

    showPicture() {
      const ui = this.ui;
      if (ui === null) return;
      const {width, height} = this.size;
      const pointer = this.core._kolidar_prediction_picture(this.locked ? -1 : this.selected);
      const image = new ImageData(new Uint8ClampedArray(this.core.HEAPU8.slice(pointer, pointer + width * height * 4).buffer),
          width, height);
      ui.context.putImageData(image, 0, 0);
      const values = [0, 1, 2, 3].map((i) => this.text(this.core._kolidar_prediction_field(i)));
      ui.description.textContent = this.words.keys +
          (values[0] === '' ? '' : ` θ1 ${values[0]}°, v1′ ${values[2]}; θ2 ${values[1]}°, v2′ ${values[3]}.`);
    }
  }

  class MeasurementsPanel {
    // `commands` act on the run control: step(), stepBack(), toContact(),
    // goToTick(tick), tempo(index), clearRuns(), undoClear(),
    // pauseAtContact(pause); layout() places the window and the panel
    // anew after the panel opened or closed.  `language` words the panel's
    // own composed texts (language.js).
    /**
     * @param {KolidarCore} core
     * @param {KolidarWording} language
     * @param {KolidarPanelCommands} commands
     */
    constructor(core, language, commands) {
      /** @param {string} id */
      const $ = (id) => /** @type {HTMLElement} */ (document.getElementById(id));
      /** @param {string} id */
      const button = (id) => /** @type {HTMLButtonElement} */ (document.getElementById(id));
      this.core = core;
      this.language = language;
      this.element = $('formPomiary');
      this.command = button('Pomiary1');
      this.values = /** @type {HTMLTableElement} */ ($('tabelaWartosci'));
      this.angle = $('katMiedzyTorami');
      this.tempo = /** @type {HTMLSelectElement} */ ($('Tempo1'));
      this.stepBack = button('KrokWstecz1');
      this.step = button('Krok1');
      this.toContact = button('DoZderzenia1');
      this.timeline = /** @type {HTMLInputElement} */ ($('OsCzasu1'));
      this.tickText = /** @type {HTMLOutputElement} */ ($('opisCzasu'));
      this.timeText = /** @type {HTMLOutputElement} */ ($('opisCzasuT'));
      this.units = $('opisJednostek');
      this.help = /** @type {HTMLDialogElement} */ ($('pomocPomiary'));
      this.helpButton = $('PomocPomiary1');
      this.runs = /** @type {HTMLTableElement} */ ($('listaPrzebiegow'));
      this.runsBox = /** @type {HTMLElement} */ (this.runs.parentElement);
      this.copy = button('Kopiuj1');
      this.save = button('Zapisz1');
      this.clear = button('Wyczysc2');
      this.undoClear = button('Cofnij2');
      this.pauseAtContact = /** @type {HTMLInputElement} */ ($('PauzaPrzyZderzeniu1'));
      this.runsMessage = /** @type {HTMLOutputElement} */ ($('komunikatPrzebiegi'));
      this.message = $('komunikatPomiary');
      this.pictures = [
        new PanelPicture('wykresPedu', constants.pictures.momentum, (c) => c._kolidar_momentum_picture(),
            (c) => c._kolidar_momentum_labels(), kValues),
        new PanelPicture('wykresEnergii', constants.pictures.energy, (c) => c._kolidar_energy_picture(),
            (c) => c._kolidar_energy_labels(), kValues),
        new PanelPicture('wykresKata', constants.pictures.scattering, (c) => c._kolidar_scattering_picture(),
            (c) => c._kolidar_scattering_labels(), kPlot),
      ];
      this.commands = commands;
      this.prediction = new PredictionPart(core, () => this.showChanges(0, false));
      // The panel's zoom (fit.js), and whether the values table is turned.
      this.zoom = 1;
      this.turned = false;
      this.showAllHeadings();
      this.pauseAtContact.checked = core._kolidar_pauses_at_contact() === 1;

      // The pictures scroll with the panel, by whole CSS pixels rather than
      // device pixels: each scroll puts them back onto the device pixels.
      let placing = 0;
      this.element.addEventListener('scroll', () => {
        placing ||= requestAnimationFrame(() => {
          placing = 0;
          for (const picture of this.pictures) picture.place();
        });
      }, {passive: true});
      $('zamknijPomiary').addEventListener('click', () => this.close());
      this.helpButton.addEventListener('click', () => this.openHelp());
      this.helpClose = $('zamknijPomocPomiary');
      this.helpClose.addEventListener('click', () => this.help.close());
      // Esc closes the help alone, not the panel under it.
      this.help.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') event.stopPropagation();
      });
      this.help.addEventListener('close', () => this.helpButton.focus());
      this.element.addEventListener('keydown', (event) => {
        // Esc in the open list of the tempo select closes only the list.
        if (event.key === 'Escape' && !event.defaultPrevented && !this.help.open) {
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
      for (const picture of this.pictures) picture.fit(1, kPrintDensity);
      // The print rules of style.css.
      document.documentElement.classList.add('printing');
    }

    // The help on "Pomiary": what each part shows, in which units.
    openHelp() {
      if (!this.help.open) this.help.showModal();
      this.helpClose.focus();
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
        this.showChanges(kEverything);
        // Where the texts just shown have put them.
        for (const picture of this.pictures) picture.place();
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
    /** @param {number} outcome */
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
      this.prediction.retranslate();
      this.say('');
      this.tickText.value = this.tickWords();
      this.timeText.value = this.text(this.core._kolidar_time_text());
      if (this.isOpen) this.showChanges(kEverything);
    }

    // After the page placed the panel anew, at its zoom: the pictures at
    // that size, and the values table turned where it is wider than the panel.
    fit(zoom = this.zoom) {
      this.zoom = zoom;
      if (!this.isOpen) return;
      this.turnValues();
      for (const picture of this.pictures) picture.fit(zoom);
    }

    /** @param {number} also flags to show whatever the core says */
    showChanges(also, timelineDue = true) {
      const changes = this.core._kolidar_panel_changes() | also;
      if (changes & kValues) this.showValues();
      for (const picture of this.pictures) {
        if (changes & picture.changedBy) picture.show(this.core);
      }
      if (changes & kRuns) this.showRuns();
      if (changes & (kPrediction | kRuns | kPlot)) this.prediction.showAll();
      if (timelineDue) this.showTimeControls();
    }

    /** @param {number} pointer */
    text(pointer) {
      return this.core.UTF8ToString(pointer);
    }

    showAllHeadings() {
      this.showHeadings(this.values, this.valuesText());
      this.showHeadings(this.runs, this.text(this.core._kolidar_runs_tsv()));
    }

    // "krok 12 z 80": the tick on show, of the ticks reached.
    tickWords(tick = Math.min(this.core._kolidar_ticks(), this.core._kolidar_ticks_reached()),
        reached = this.core._kolidar_ticks_reached()) {
      return this.language.format(kTexts.tickOfTicks, tick, reached);
    }

    // The heading row of a table, from the first row of its text.
    /** @param {HTMLTableElement} table @param {string} text */
    showHeadings(table, text) {
      const headings = rowsOf(text)[0];
      // Both tables are written with their heads (index.html).
      const head = /** @type {HTMLTableSectionElement} */ (table.tHead);
      fillRow(head.rows[0], headings, headings.length);
      for (const cell of head.querySelectorAll('th')) cell.scope = 'col';
    }

    // The values table's text as the core gives it, a ball's quantities in
    // a row, or turned where that row is wider than the panel (a phone): a
    // ball's quantities in a column, every one of them in sight.
    valuesText() {
      const text = this.text(this.core._kolidar_values_table());
      if (!this.turned) return text;
      const rows = rowsOf(text);
      return rows[0].map((_, c) => rows.map((row) => row[c] ?? '').join('\t')).join('\n');
    }

    turnValues() {
      const show = (/** @type {boolean} */ turned) => {
        this.turned = turned;
        this.values.classList.toggle('turned', turned);
        this.showHeadings(this.values, this.valuesText());
        this.showValues();
      };
      show(false);
      const box = /** @type {HTMLElement} */ (this.values.parentElement);
      if (this.values.getBoundingClientRect().width > box.getBoundingClientRect().width + 0.5) show(true);
    }

    showValues() {
      const rows = rowsOf(this.valuesText()).slice(1);
      fillBody(this.values.tBodies[0], rows, 1);
      const angle = this.text(this.core._kolidar_angle_between());
      if (this.angle.textContent !== angle) this.angle.textContent = angle;
      const units = this.text(this.core._kolidar_units_text());
      if (this.units.textContent !== units) this.units.textContent = units;
    }

    showRuns() {
      const all = rowsOf(this.text(this.core._kolidar_runs_tsv()));
      // The prediction's columns come and go with the runs that have one.
      const head = /** @type {HTMLTableSectionElement} */ (this.runs.tHead);
      if (head.rows[0].cells.length !== all[0].length) this.showHeadings(this.runs, all.map((row) => row.join('\t')).join('\n'));
      const rows = all.slice(1);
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
      const time = this.text(core._kolidar_time_text());
      if (this.timeText.value !== time) this.timeText.value = time;
      const can = core._kolidar_time_commands();
      this.enable(this.stepBack, (can & kCanStepBack) !== 0);
      this.enable(this.step, (can & kCanStep) !== 0);
      this.enable(this.toContact, (can & kCanGoToContact) !== 0);
    }

    // A control that loses its use keeps the keyboard in the panel.
    /** @param {HTMLButtonElement | HTMLInputElement} control @param {boolean} enabled */
    enable(control, enabled) {
      if (control.disabled === !enabled) return;
      const hadFocus = document.activeElement === control;
      control.disabled = !enabled;
      if (hadFocus && !enabled) this.element.focus({preventScroll: true});
    }

    /** @param {string} message */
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
        this.say(this.language.text(kTexts.copied));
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
      this.say(this.language.text(copied ? kTexts.copied : kTexts.copyRefused));
    }

    // The CSV as the core writes it, byte for byte: UTF-8 with its mark.
    saveRuns() {
      const pointer = this.core._kolidar_runs_csv();
      const bytes = this.core.HEAPU8.slice(pointer, pointer + this.core._kolidar_text_length());
      const address = URL.createObjectURL(new Blob([bytes], {type: 'text/csv;charset=utf-8'}));
      const link = document.createElement('a');
      link.href = address;
      link.download = this.language.text(kTexts.runsFileName);
      document.body.append(link);
      link.click();
      link.remove();
      // The download has taken its copy once this task is over.
      setTimeout(() => URL.revokeObjectURL(address), 0);
    }
  }

  return MeasurementsPanel;
})();
