// @ts-check
// "Laboratorium" on the page: the browser's twin of the desktop's lab
// window.  A passive view over the lab's own WebAssembly core (lab.js,
// lab.wasm, web/lab/kolidar_lab_web.cpp): every event goes to the core, and
// its outcome, the core's bits, is shown in one function (show), as the
// main screen's app.js does.  The picture is the core's pixels, scaled to
// the screen's device pixels by our own nearest-neighbour rule.
//
// A module, which the page loads only when the view is first opened, with
// its style sheet and its core: a first visit to the main screen carries
// none of it.

// The core's outcome bits and which time commands can act, as the main
// entry's (web/page_constants.h; kolidar_lab_time_commands).
const kOutcome = globalThis.kolidarConstants.outcome;
const kCanStepBack = 1;
const kCanStep = 2;
const kCanGoToNext = 4;
const kCanGoToPrevious = 8;
// The setup table's columns, in the core's order of the fields.
const kFieldHeadings = ['m (kg)', 'r (m)', 'x (m)', 'y (m)', 'vx (m/s)', 'vy (m/s)'];
const kMaxBalls = 5;
// The prediction table's rows after its corner: the guessed vx′ and vy′
// (typed), the run's vx′ and vy′, the two errors.
const kPredictionRows = 6;
const kGuessedRows = 2;
// Where vx sits among the core's fields (kolidar_lab_refused_field).
const kVxField = 4;
// Below this width the view is one column, as the main screen's phone layout.
const kPhoneWidth = 522;
// The view's own size, at which it is shown at its own pixels; a larger
// screen (a projector) shows it zoomed, as the main window is.
const kDesignWidth = 1366;
const kDesignHeight = 768;
// Picture pixels printed as solid 4 x 4 blocks, as "Pomiary" prints its own.
const kPrintDensity = 4;

/** @typedef {any} LabCore */

/**
 * A Polish text of the lab's as shown: translated ("Lab", the desktop's
 * texts), without the desktop's accelerator marks.
 * @param {any} language @param {string} polish
 */
function labText(language, polish) {
  return String(language.text(polish, 'Lab')).replace(/&(?!&)/g, '');
}

/**
 * @template {keyof HTMLElementTagNameMap} K
 * @param {K} tag @param {Record<string, string>} [attributes] @param {(Node | string)[]} [children]
 * @returns {HTMLElementTagNameMap[K]}
 */
function element(tag, attributes = {}, children = []) {
  const made = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
  made.append(...children);
  return made;
}

// A picture of the core's on its canvas, at a ratio of device pixels to
// the picture's, placed onto whole device pixels (fit.js).
class LabCanvas {
  /** @param {HTMLCanvasElement} canvas @param {number} width @param {number} height */
  constructor(canvas, width, height) {
    this.canvas = canvas;
    this.width = width;
    this.height = height;
    this.picture = new KolidarScaledPicture(width, height);
    /** @type {CanvasRenderingContext2D | null} */
    this.context = null;
    /** @type {Uint8Array | null} */
    this.last = null;
    /** @type {(() => Uint8Array) | null} */
    this.live = null;
    this.stale = true;
  }

  /** @param {number} ratio device pixels per picture pixel @param {number} zoom the view's */
  place(ratio, zoom) {
    const width = Math.round(this.width * ratio);
    const height = Math.round(this.height * ratio);
    KolidarFit.placeOnDevicePixels(this.canvas, width, height, zoom);
    // A new picture starts at its own size, which may already be the one asked for.
    const resized = this.picture.resize(width, height, ratio);
    if (!resized && this.canvas.width === width && this.canvas.height === height) return;
    this.canvas.width = width;
    this.canvas.height = height;
    this.context = null;
    this.picture.lastFrame = null;
    this.stale = true;
    if (this.live) this.showLive(this.live, null);
    else if (this.last) this.show(this.last);
  }

  // Printed: paper has no device pixels to meet, so the canvas keeps the
  // picture's own CSS size, with `density` (a whole number) pixels to each
  // of the picture's; place() puts it back on the screen's pixels after.
  /** @param {number} density */
  placeOnPaper(density) {
    const style = this.canvas.style;
    style.transform = '';
    style.setProperty('--shift-x', '0px');
    style.setProperty('--shift-y', '0px');
    style.width = `${this.width}px`;
    style.height = `${this.height}px`;
    this.picture.resize(this.width * density, this.height * density, density);
    this.canvas.width = this.width * density;
    this.canvas.height = this.height * density;
    this.context = null;
    this.picture.lastFrame = null;
    this.stale = true;
    if (this.last) this.show(this.last);
  }

  get drawing() {
    this.context ??= /** @type {CanvasRenderingContext2D} */ (
      this.canvas.getContext('2d', {alpha: false, willReadFrequently: true}));
    return this.context;
  }

  /**
   * Shows the pixels of a picture the core keeps on show (its live frame),
   * only those in `box`, the core's changed region in picture pixels (ends
   * excluded): while the balls move, most of the picture stays as it was,
   * and neither it nor the comparison with the last frame is done again.
   * All of it the first time, after a resize and where no box is given.
   * @param {() => Uint8Array} source the core's RGBA bytes, rows top to bottom
   * @param {{x1: number, y1: number, x2: number, y2: number} | null} box
   */
  showLive(source, box) {
    this.live = source;
    const whole = {x1: 0, y1: 0, x2: this.width, y2: this.height};
    const shown = this.stale || !box ? whole : box;
    this.stale = false;
    if (shown.x2 <= shown.x1 || shown.y2 <= shown.y1) return;
    const pixels = source();
    const from = new Uint32Array(pixels.buffer, pixels.byteOffset, this.width * this.height);
    const picture = this.picture;
    const to = new Uint32Array(picture.pixels.buffer);
    const {width, sourceX, sourceY, startX, startY} = picture;
    const [x0, x1, y0, y1] = [startX[shown.x1], startX[shown.x2], startY[shown.y1], startY[shown.y2]];
    for (let y = y0; y < y1; ++y) {
      const line = y * width;
      // Device rows showing the same picture row are copies of one another.
      if (y > y0 && sourceY[y] === sourceY[y - 1]) {
        to.copyWithin(line + x0, line - width + x0, line - width + x1);
        continue;
      }
      const row = sourceY[y] * this.width;
      for (let x = x0; x < x1; ++x) to[line + x] = from[row + sourceX[x]];
    }
    const image = picture.image;
    if (image) this.drawing.putImageData(image, 0, 0, x0, y0, x1 - x0, y1 - y0);
  }

  /** @param {Uint8Array} pixels RGBA, rows top to bottom */
  show(pixels) {
    this.last = pixels.slice();
    if (this.picture.width === 0) return;
    const changed = this.picture.draw(this.last);
    const image = this.picture.image;
    if (changed && image) this.drawing.putImageData(image, 0, 0, changed.x, changed.y, changed.width, changed.height);
  }
}

// The lab's clock: the control's interval, on a fixed grid of the
// monotonic clock, a late tick dropped rather than made up (app.js's).
class LabTicker {
  /** @param {() => void} onTick @param {boolean} manual */
  constructor(onTick, manual) {
    this.onTick = onTick;
    this.manual = manual;
    this.running = false;
    this.interval = 30;
    this.handle = 0;
    this.next = 0;
  }
  start() {
    if (this.running) return;
    this.running = true;
    this.next = performance.now() + this.interval;
    this.schedule();
  }
  stop() {
    this.running = false;
    clearTimeout(this.handle);
  }
  /** @param {number} interval */
  setInterval(interval) {
    if (interval === this.interval) return;
    this.interval = interval;
    if (!this.running) return;
    clearTimeout(this.handle);
    this.next = performance.now() + interval;
    this.schedule();
  }
  schedule() {
    if (this.manual) return;
    this.handle = window.setTimeout(() => this.fire(), Math.max(0, this.next - performance.now()));
  }
  fire() {
    const now = performance.now();
    this.onTick();
    this.next += this.interval;
    if (this.next <= now) this.next += Math.ceil((now - this.next) / this.interval + 1e-9) * this.interval;
    if (this.running) this.schedule();
  }
}

export class LabView {
  /**
   * @param {LabCore} core the lab's core, created
   * @param {any} language the page's (language.js)
   * @param {{manualClock: boolean}} options
   */
  constructor(core, language, options) {
    this.core = core;
    this.language = language;
    this.ticker = new LabTicker(() => this.show(core._kolidar_lab_tick()), options.manualClock);
    /** @type {{element: Element, polish: string, attribute?: string}[]} */
    this.texts = [];
    this.root = this.build();
    this.picture = new LabCanvas(this.$('labPicture'), core._kolidar_lab_picture_width(),
        core._kolidar_lab_picture_height());
    const diagram = core._kolidar_lab_momentum_size();
    this.momentum = new LabCanvas(this.$('labMomentumDiagram'), diagram, diagram);
    this.energy = new LabCanvas(this.$('labEnergyBar'), core._kolidar_lab_energy_width(),
        core._kolidar_lab_energy_height());
    this.zoom = 1;
    this.printing = false;
    this.listen();
  }

  /** @param {string} id */
  $(id) {
    return /** @type {any} */ (this.root.querySelector(`#${id}`));
  }

  /** @param {number} pointer */
  string(pointer) {
    return String(this.core.UTF8ToString(pointer));
  }

  // A Polish text of the lab's on an element (its text, or an attribute),
  // shown in the page's language and again at every switch.
  /**
   * @template {Element} T
   * @param {T} target @param {string} polish @param {string} [attribute]
   * @returns {T}
   */
  say(target, polish, attribute) {
    this.texts.push({element: target, polish, attribute});
    return target;
  }

  retranslate() {
    this.language.install(this.core);
    for (const {element: target, polish, attribute} of this.texts) {
      const shown = labText(this.language, polish);
      if (attribute) target.setAttribute(attribute, shown);
      else target.textContent = shown;
    }
    const presets = /** @type {HTMLSelectElement} */ (this.$('labPresets'));
    presets.replaceChildren(...Array.from({length: this.core._kolidar_lab_preset_count()}, (_, i) =>
      element('option', {value: String(i)}, [this.string(this.core._kolidar_lab_preset_name(i))])));
    this.show(~0);
    // Said without an announcement: nothing happened.
    this.$('labPictureWords').textContent = this.string(this.core._kolidar_lab_picture_description());
  }

  // ---- The view's elements ----

  build() {
    /** @type {(tag: any, id: string, polish: string, attributes?: Record<string, string>) => HTMLElement} */
    const named = (tag, id, polish, attributes = {}) => this.say(element(tag, {id, ...attributes}), polish);
    /** @type {(id: string, polish: string) => HTMLElement} */
    const button = (id, polish) => named('button', id, polish, {type: 'button'});
    /** @type {(id: string, polish: string) => HTMLElement} */
    const checkbox = (id, polish) => element('label', {class: 'lab-option'},
        [element('input', {type: 'checkbox', id}), this.say(element('span'), polish)]);
    /** @type {(forId: string, polish: string) => HTMLElement} */
    const label = (forId, polish) => this.say(element('label', {for: forId}), polish);

    const setupRows = Array.from({length: kMaxBalls}, (_, ball) => element('tr', {'data-ball': String(ball)}, [
      element('th', {scope: 'row'}, [String(ball + 1)]),
      ...kFieldHeadings.map((heading, field) => element('td', {}, [element('input', {
        type: 'text', inputmode: 'decimal', id: `labField${ball}_${field}`, 'data-ball': String(ball),
        'data-field': String(field), 'aria-label': `${ball + 1}: ${heading}`, 'aria-describedby': 'labRefusal',
        autocomplete: 'off', spellcheck: 'false'})])),
    ]));
    const root = element('main', {id: 'Laboratorium', class: 'lab', 'aria-labelledby': 'labTitle', hidden: ''}, [
      // Printed only, above the rest: the title, the date, the setup and the time shown.
      element('div', {class: 'lab-print-heading'}, [
        element('p', {class: 'lab-print-title'}, [element('span', {id: 'labPrintTitle'}),
          element('span', {id: 'labPrintDate'})]),
        element('ul', {id: 'labPrintSetup'}),
        element('p', {id: 'labPrintTime'}),
      ]),
      element('div', {class: 'lab-bar'}, [
        named('h1', 'labTitle', 'Laboratorium'),
        element('button', {type: 'button', id: 'labBack', class: 'lab-back'}, ['Kolidar 2D']),
        label('labPresets', 'Gotowe ustawienia:'),
        element('select', {id: 'labPresets'}),
        button('labOpen', 'Otwórz…'),
        element('input', {type: 'file', id: 'labOpenFile', accept: '.json,application/json', hidden: '',
          tabindex: '-1'}),
        button('labSaveSetup', 'Zapisz ustawienia…'),
        button('labCopyLink', 'Kopiuj link'),
        button('labPrint', 'Drukuj / PDF'),
        named('button', 'labPredict', 'Przewiduj', {type: 'button', 'aria-pressed': 'false',
          'aria-controls': 'labPrediction'}),
        element('span', {id: 'labLinkCopied', role: 'status'}),
        element('strong', {id: 'labFrameName', class: 'lab-frame-name'}),
        this.say(element('select', {id: 'labFrame'}, [
          this.say(element('option', {value: '0'}), 'Układ laboratorium'),
          this.say(element('option', {value: '1'}), 'Układ środka masy'),
        ]), 'Układ odniesienia', 'aria-label'),
      ]),
      element('p', {id: 'labLinkMessage', class: 'lab-link-message', role: 'alert', hidden: ''}),
      element('div', {class: 'lab-body'}, [
        element('div', {class: 'lab-view'}, [
          element('div', {class: 'lab-picture'}, [
            this.say(element('canvas', {id: 'labPicture', role: 'img', tabindex: '0',
              'aria-describedby': 'labPictureWords'}), 'Rysunek laboratorium', 'aria-label'),
          ]),
          element('p', {id: 'labPictureWords', class: 'visually-hidden'}),
          element('p', {id: 'labAnnouncer', class: 'visually-hidden', 'aria-live': 'polite'}),
          this.say(element('fieldset', {class: 'lab-time', id: 'labTime'}, [
            named('legend', 'labTimeLegend', 'Czas'),
            button('labStart', '&Start'), button('labStop', 'S&top'),
            label('labTempo', 'Tempo:'),
            element('select', {id: 'labTempo'}, ['1×', '½×', '¼×'].map((tempo, i) =>
              element('option', {value: String(i)}, [tempo]))),
            button('labStepBack', 'Krok wstecz'), button('labStep', 'Krok'), button('labFromStart', 'Od początku'),
            button('labPrevious', 'Do poprzedniego zderzenia'), button('labNext', 'Do następnego zderzenia'),
            this.say(element('input', {type: 'range', id: 'labTimeline', min: '0', max: '0', value: '0', step: '1',
              'aria-describedby': 'labTimeText'}), 'Oś czasu', 'aria-label'),
            element('output', {id: 'labTimeText', for: 'labTimeline'}),
          ]), 'Czas', 'aria-label'),
        ]),
        element('fieldset', {class: 'lab-setup', id: 'labSetup'}, [
          named('legend', 'labSetupLegend', 'Ustawienia'),
          element('div', {class: 'lab-row'}, [
            label('labBallCount', 'Liczba kul:'),
            element('input', {type: 'number', id: 'labBallCount', min: '1', max: String(kMaxBalls), step: '1'}),
            checkbox('labWalls', 'Ściany'),
            element('label', {class: 'lab-option'}, [element('input', {type: 'checkbox', id: 'labOneDimension'}),
              '1D']),
          ]),
          this.say(element('table', {id: 'labSetupTable', class: 'lab-setup-table'}, [
            element('thead', {}, [element('tr', {}, [
              this.say(element('th', {scope: 'col'}), 'Kula'),
              ...kFieldHeadings.map((heading) => element('th', {scope: 'col'}, [heading]))])]),
            element('tbody', {}, setupRows),
          ]), 'Ustawienia kul', 'aria-label'),
          element('p', {id: 'labRefusal', class: 'lab-refusal', role: 'status'}),
          element('div', {class: 'lab-row'}, [
            label('labRestitution', 'Współczynnik restytucji e:'),
            element('input', {type: 'range', id: 'labRestitution', min: '0', max: '100', step: '1'}),
            element('output', {id: 'labRestitutionValue', for: 'labRestitution'}),
          ]),
          element('fieldset', {class: 'lab-options'}, [
            named('legend', 'labOptionsLegend', 'Opcje rysunku'),
            checkbox('labMomenta', 'Strzałki pędu'), checkbox('labPaths', 'Tory'),
            checkbox('labCentreOfMass', 'Środek masy'),
          ]),
          this.buildPrediction(),
        ]),
      ]),
      element('div', {class: 'lab-measurements'}, [
        element('div', {class: 'lab-scroll', tabindex: '0', role: 'group', 'aria-labelledby': 'labValuesTitle'}, [
          named('h2', 'labValuesTitle', 'Wartości'),
          element('table', {id: 'labValues', class: 'lab-table', 'aria-labelledby': 'labValuesTitle'},
              [element('thead'), element('tbody')]),
        ]),
        element('div', {class: 'lab-diagrams'}, [
          element('figure', {}, [
            this.say(element('canvas', {id: 'labMomentumDiagram', role: 'img',
              'aria-describedby': 'labMomentumFigures'}), 'Pędy i ich suma', 'aria-label'),
            element('figcaption', {}, [this.say(element('span'), 'Pędy i ich suma'), element('br'),
              element('span', {id: 'labMomentumFigures'})]),
          ]),
          element('figure', {}, [
            this.say(element('canvas', {id: 'labEnergyBar', role: 'img', 'aria-describedby': 'labEnergyFigures'}),
                'Energia: kinetyczna i ciepło', 'aria-label'),
            element('figcaption', {}, [this.say(element('span'), 'Energia: kinetyczna i ciepło'), element('br'),
              element('span', {id: 'labEnergyFigures'}, [
                element('span', {class: 'lab-key', id: 'labKineticKey', 'aria-hidden': 'true'}, ['■']),
                element('span', {id: 'labKineticFigure'}), ', ',
                element('span', {class: 'lab-key', id: 'labHeatKey', 'aria-hidden': 'true'}, ['■']),
                element('span', {id: 'labHeatFigure'})])]),
          ]),
        ]),
        element('div', {class: 'lab-log'}, [
          element('div', {class: 'lab-row'}, [
            named('h2', 'labLogTitle', 'Zderzenia'),
            this.say(element('button', {type: 'button', id: 'labCopyLog', 'aria-describedby': 'labLogTitle'}),
                'Kopiuj'),
            this.say(element('button', {type: 'button', id: 'labSaveLog', 'aria-describedby': 'labLogTitle'}),
                'Zapisz…'),
            element('span', {id: 'labLogMessage', role: 'status'}),
          ]),
          element('div', {class: 'lab-scroll', tabindex: '0', role: 'group', 'aria-labelledby': 'labLogTitle'}, [
            element('table', {id: 'labCollisionLog', class: 'lab-table', 'aria-labelledby': 'labLogTitle'},
                [element('thead'), element('tbody')]),
          ]),
          // Printed only: that a long log prints its latest rows.
          element('p', {id: 'labPrintNote', class: 'lab-print-note'}),
        ]),
      ]),
    ]);
    return root;
  }

  // "Przewidywanie: prędkości po 1. zderzeniu": shown while guessing or
  // while a guess is kept.  As on the desktop, the balls are the table's
  // columns (five fit) and its rows the guessed and the real values; the
  // headings come from the core's table, in the page's language.
  buildPrediction() {
    const rows = Array.from({length: kPredictionRows}, (_, row) => element('tr', {'data-row': String(row)}, [
      element('th', {scope: 'row'}),
      ...Array.from({length: kMaxBalls}, (_, ball) => element('td', {'data-ball': String(ball)},
        row < kGuessedRows ? [element('input', {type: 'text', inputmode: 'decimal', id: `labGuess${ball}_${row}`,
          'data-ball': String(ball), 'data-component': String(row), 'aria-describedby': 'labPredictionRefusal',
          autocomplete: 'off', spellcheck: 'false'})] : [])),
    ]));
    return element('fieldset', {class: 'lab-prediction', id: 'labPrediction', hidden: ''}, [
      this.say(element('legend', {id: 'labPredictionLegend'}), 'Przewidywanie: prędkości po 1. zderzeniu'),
      element('p', {id: 'labPredictionState', class: 'lab-prediction-state'}),
      this.say(element('table', {id: 'labPredictionTable', class: 'lab-table lab-prediction-table'}, [
        element('thead', {}, [element('tr', {}, [element('th', {scope: 'col'}),
          ...Array.from({length: kMaxBalls}, (_, ball) => element('th', {scope: 'col', 'data-ball': String(ball)},
            [String(ball + 1)]))])]),
        element('tbody', {}, rows),
      ]), 'Przewidywane i rzeczywiste prędkości', 'aria-label'),
      element('p', {id: 'labPredictionRefusal', class: 'lab-refusal', role: 'status'}),
      element('p', {id: 'labPredictionErrors', class: 'lab-prediction-errors', hidden: ''}),
      element('div', {class: 'lab-row lab-prediction-commands'}, [
        this.say(element('button', {type: 'button', id: 'labClearPrediction'}), 'Wyczyść przewidywanie')]),
    ]);
  }

  // ---- Events ----

  listen() {
    const core = this.core;
    /** @type {(id: string, event: string, act: (target: any, event: any) => number | void) => void} */
    const on = (id, event, act) => this.$(id).addEventListener(event, (/** @type {Event} */ e) => {
      const outcome = act(e.currentTarget, e);
      if (typeof outcome === 'number') this.show(outcome);
    });
    on('labStart', 'click', () => core._kolidar_lab_start());
    on('labStop', 'click', () => core._kolidar_lab_stop());
    on('labStep', 'click', () => core._kolidar_lab_step());
    on('labStepBack', 'click', () => core._kolidar_lab_step_back());
    on('labNext', 'click', () => core._kolidar_lab_next_collision());
    on('labPrevious', 'click', () => core._kolidar_lab_previous_collision());
    on('labFromStart', 'click', () => core._kolidar_lab_from_start());
    on('labTempo', 'change', (select) => core._kolidar_lab_tempo(Number(select.value)));
    on('labTimeline', 'input', (range) => core._kolidar_lab_go_to_tick(Number(range.value)));
    on('labPresets', 'change', (select) => core._kolidar_lab_preset(Number(select.value)));
    on('labFrame', 'change', (select) => core._kolidar_lab_frame(Number(select.value)));
    on('labBallCount', 'change', (count) => core._kolidar_lab_ball_count(Number(count.value)));
    on('labWalls', 'change', (box) => core._kolidar_lab_walls(box.checked ? 1 : 0));
    on('labOneDimension', 'change', (box) => core._kolidar_lab_one_dimension(box.checked ? 1 : 0));
    on('labRestitution', 'input', (range) => core._kolidar_lab_restitution(Number(range.value)));
    for (const id of ['labMomenta', 'labPaths', 'labCentreOfMass']) {
      on(id, 'change', () => core._kolidar_lab_options((this.$('labMomenta').checked ? 1 : 0) |
          (this.$('labPaths').checked ? 2 : 0) | (this.$('labCentreOfMass').checked ? 4 : 0)));
    }
    this.$('labSetupTable').addEventListener('change', (/** @type {Event} */ event) => {
      const field = /** @type {HTMLInputElement} */ (event.target);
      if (field.dataset.field === undefined) return;
      this.show(this.withText(field.value, (pointer, length) =>
        core._kolidar_lab_ball_typed(Number(field.dataset.ball), Number(field.dataset.field), pointer, length)));
    });
    this.$('labPredictionTable').addEventListener('change', (/** @type {Event} */ event) => {
      const cell = /** @type {HTMLInputElement} */ (event.target);
      if (cell.dataset.component === undefined) return;
      const [ball, component] = [Number(cell.dataset.ball), Number(cell.dataset.component)];
      this.show(this.withText(cell.value, (pointer, length) =>
        core._kolidar_lab_prediction_typed(ball, component, pointer, length)));
      // Sent: the cell shows the guess as the core took it.
      cell.value = this.string(core._kolidar_lab_prediction_guess(ball, component));
    });
    on('labPredict', 'click', () => core._kolidar_lab_prediction_mode(core._kolidar_lab_predicting() ? 0 : 1));
    on('labClearPrediction', 'click', () => core._kolidar_lab_prediction_cleared());
    this.$('labOpen').addEventListener('click', () => this.$('labOpenFile').click());
    this.$('labOpenFile').addEventListener('change', async (/** @type {Event} */ event) => {
      const picker = /** @type {HTMLInputElement} */ (event.target);
      const file = picker.files?.[0];
      picker.value = '';
      if (file) this.setupOpened(await file.text());
    });
    this.$('labSaveSetup').addEventListener('click', () => this.download(
        labText(this.language, 'kolidar-ustawienia.json'), this.string(core._kolidar_lab_setup_file()),
        'application/json'));
    this.$('labCopyLink').addEventListener('click', () => this.copyLink());
    this.$('labSaveLog').addEventListener('click', () => this.download(
        labText(this.language, 'kolidar-zderzenia.csv'), this.string(core._kolidar_lab_collision_csv()), 'text/csv'));
    this.$('labCopyLog').addEventListener('click', () => this.copyLog());
    // "Drukuj / PDF": the browser's print, whose "Save as PDF" writes the
    // file; with the lab on show, the print rules of lab.css leave it alone
    // on one A4 page (Ctrl+P too).
    this.$('labPrint').addEventListener('click', () => window.print());
    window.addEventListener('beforeprint', () => this.prepareToPrint());
    window.addEventListener('afterprint', () => this.printed());
    this.listenToPicture();
  }

  // The picture's pointer and keys, as the desktop's picture takes them:
  // drag a ball or its velocity arrow's tip (in "Przewiduj" a ball's guessed
  // arrow); the number or Tab selects a ball, arrows move it, Shift + arrows
  // change its velocity, Ctrl + arrows its guess.
  listenToPicture() {
    const core = this.core;
    /** @type {HTMLCanvasElement} */
    const canvas = this.$('labPicture');
    /** @param {PointerEvent} event */
    const at = (event) => {
      const box = canvas.getBoundingClientRect();
      return [(event.clientX - box.left) * this.picture.width / box.width,
        (event.clientY - box.top) * this.picture.height / box.height];
    };
    canvas.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      const [x, y] = at(event);
      this.show(core._kolidar_lab_pointer_down(x, y));
      if (core._kolidar_lab_dragging() !== 0) {
        canvas.setPointerCapture(event.pointerId);
        event.preventDefault();
      }
    });
    canvas.addEventListener('pointermove', (event) => {
      if (core._kolidar_lab_dragging() === 0) return;
      const [x, y] = at(event);
      this.show(core._kolidar_lab_pointer_move(x, y));
    });
    const release = () => core._kolidar_lab_pointer_up();
    canvas.addEventListener('pointerup', release);
    canvas.addEventListener('pointercancel', release);
    canvas.addEventListener('keydown', (event) => {
      const ball = core._kolidar_lab_selected();
      const count = core._kolidar_lab_ball_count_now();
      if (/^[1-5]$/.test(event.key) && Number(event.key) <= count) {
        this.show(core._kolidar_lab_ball_selected(Number(event.key) - 1));
        return;
      }
      if (event.key === 'Tab' && core._kolidar_lab_setup_editable()) {
        // Tab walks through the balls first, then on to the next control.
        const next = ball + (event.shiftKey ? -1 : 1);
        if (next >= 0 && next < count) {
          event.preventDefault();
          this.show(core._kolidar_lab_ball_selected(next));
        }
        return;
      }
      /** @type {Record<string, [number, number]>} */
      const steps = {ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1]};
      const step = steps[event.key];
      if (!step) return;
      event.preventDefault();
      if (event.ctrlKey) this.show(core._kolidar_lab_prediction_nudged(ball, step[0], step[1]));
      else if (event.shiftKey) this.show(core._kolidar_lab_velocity_nudged(ball, step[0], step[1]));
      else this.show(core._kolidar_lab_ball_nudged(ball, step[0], step[1]));
    });
  }

  /**
   * Hands a text to the core as UTF-8 bytes for the length of one call.
   * @param {string} text @param {(pointer: number, length: number) => number} call
   */
  withText(text, call) {
    const bytes = this.core.lengthBytesUTF8(text);
    const pointer = this.core._malloc(bytes + 1);
    this.core.stringToUTF8(text, pointer, bytes + 1);
    try {
      return call(pointer, bytes);
    } finally {
      this.core._free(pointer);
    }
  }

  // "Otwórz…": a setup file's text, from the file picker or a task; a
  // refused one leaves the setup as it was and says why beside it.
  /** @param {string} text */
  setupOpened(text) {
    this.show(this.withText(text, (pointer, length) => this.core._kolidar_lab_setup_opened(pointer, length)));
  }

  // A lab setup link from the address: its setup opened from the start, or
  // the default setup and the reason the link was refused.
  /** @param {string} fragment */
  linkOpened(fragment) {
    this.show(this.withText(fragment, (pointer, length) => this.core._kolidar_lab_link_opened(pointer, length)));
    const message = this.string(this.core._kolidar_lab_link_message());
    const shown = this.$('labLinkMessage');
    shown.textContent = message;
    shown.hidden = message === '';
  }

  // "Kopiuj link": this page's address with the setup in its fragment (the
  // test parameters and any old fragment left off).
  async copyLink() {
    const address = new URL(location.href);
    address.search = '';
    address.hash = this.string(this.core._kolidar_lab_setup_link());
    let copied = true;
    try {
      await navigator.clipboard.writeText(address.href);
    } catch {
      copied = false;
    }
    this.$('labLinkMessage').hidden = true;
    this.$('labLinkCopied').textContent = this.language.text(copied ? 'Skopiowano do schowka.'
      : 'Nie udało się skopiować: przeglądarka nie daje dostępu do schowka.', 'Measurements');
  }

  /** @param {string} name @param {string} text @param {string} type */
  download(name, text, type) {
    const link = element('a', {download: name, href: URL.createObjectURL(new Blob([text], {type}))});
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  async copyLog() {
    const text = this.string(this.core._kolidar_lab_collision_table());
    let copied = true;
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      copied = false;
    }
    this.$('labLogMessage').textContent = this.language.text(copied ? 'Skopiowano do schowka.'
      : 'Nie udało się skopiować: przeglądarka nie daje dostępu do schowka.', 'Measurements');
  }

  // The heading with today's date, the log's rows that fit the page, and
  // the diagrams at the print's density; the view marks the document for
  // the print rules (as "Pomiary" does) only while it is on show.
  prepareToPrint() {
    if (this.root.hidden) return;
    const core = this.core;
    const today = new Date();
    const [title, date, time, note, ...setup] = this.string(
        core._kolidar_lab_printout_heading(today.getFullYear(), today.getMonth() + 1, today.getDate())).split('\n');
    this.$('labPrintTitle').textContent = title;
    this.$('labPrintDate').textContent = date;
    this.$('labPrintTime').textContent = time;
    this.$('labPrintNote').textContent = note;
    this.$('labPrintSetup').replaceChildren(...setup.map((line) => element('li', {}, [line])));
    const rows = [...this.$('labCollisionLog').tBodies[0].rows];
    const printed = core._kolidar_lab_printed_collisions_at_most();
    rows.forEach((row, i) => row.classList.toggle('not-printed', i < rows.length - printed));
    this.printing = true;
    this.momentum.placeOnPaper(kPrintDensity);
    this.energy.placeOnPaper(kPrintDensity);
    document.documentElement.classList.add('printing');
  }

  printed() {
    if (!this.printing) return;
    this.printing = false;
    document.documentElement.classList.remove('printing');
    this.fit();
  }

  // ---- From an outcome to the screen ----

  /** What one event's outcome asks of the view: the only way to it. @param {number} outcome */
  show(outcome) {
    const core = this.core;
    if (outcome & kOutcome.runState) {
      if (core._kolidar_lab_timer_on()) this.ticker.start(); else this.ticker.stop();
    }
    if (outcome & kOutcome.tempo) this.ticker.setInterval(core._kolidar_lab_timer_interval());
    if (outcome & (kOutcome.sliders | kOutcome.runState)) this.showSetup();
    if (outcome & kOutcome.status) this.showRefusal();
    if (outcome & (kOutcome.sliders | kOutcome.runState | kOutcome.measurements)) this.showPrediction();
    if (outcome & (kOutcome.timeline | kOutcome.runState)) this.showTime();
    if (outcome & kOutcome.measurements) this.showMeasurements();
    if (outcome & kOutcome.redraw) this.showPicture();
    if (outcome & kOutcome.announcement) this.$('labAnnouncer').textContent = this.string(core._kolidar_lab_announcement());
  }

  showSetup() {
    const core = this.core;
    const editable = core._kolidar_lab_setup_editable() === 1;
    const count = core._kolidar_lab_ball_count_now();
    this.$('labBallCount').value = String(count);
    this.$('labWalls').checked = core._kolidar_lab_walls_on() === 1;
    this.$('labOneDimension').checked = core._kolidar_lab_one_dimension_on() === 1;
    const percent = core._kolidar_lab_restitution_percent();
    this.$('labRestitution').value = String(percent);
    this.$('labRestitutionValue').value = `e = ${percent} %`;
    this.$('labRestitution').setAttribute('aria-valuetext', `e = ${percent} %`);
    this.$('labFrame').value = String(core._kolidar_lab_frame_now());
    const options = core._kolidar_lab_options_now();
    this.$('labMomenta').checked = (options & 1) !== 0;
    this.$('labPaths').checked = (options & 2) !== 0;
    this.$('labCentreOfMass').checked = (options & 4) !== 0;
    for (const row of this.root.querySelectorAll('#labSetupTable tbody tr')) {
      const ball = Number(/** @type {HTMLElement} */ (row).dataset.ball);
      /** @type {HTMLElement} */ (row).hidden = ball >= count;
      for (const field of row.querySelectorAll('input')) {
        if (ball < count && document.activeElement !== field) {
          field.value = this.string(core._kolidar_lab_field(ball, Number(field.dataset.field)));
        }
        field.readOnly = !editable;
      }
    }
    for (const id of ['labBallCount', 'labWalls', 'labOneDimension', 'labRestitution', 'labPresets', 'labOpen']) {
      this.$(id).disabled = !editable;
    }
  }

  showRefusal() {
    const core = this.core;
    const refusal = this.string(core._kolidar_lab_refusal());
    const guessed = core._kolidar_lab_refusal_in_prediction() === 1;
    const where = core._kolidar_lab_refused_field();
    // A refused guess is named beside the guesses, a refused setting beside the setup.
    const shown = this.$('labRefusal');
    shown.textContent = guessed ? '' : refusal;
    shown.hidden = guessed || refusal === '';
    const besideGuesses = this.$('labPredictionRefusal');
    besideGuesses.textContent = guessed ? refusal : '';
    besideGuesses.hidden = !guessed || refusal === '';
    for (const cell of this.root.querySelectorAll('#labPredictionTable input')) {
      const input = /** @type {HTMLInputElement} */ (cell);
      const [ball, component] = [Number(input.dataset.ball), Number(input.dataset.component)];
      if (guessed && where >= 0 && ball * 8 + kVxField + component === where) {
        input.setAttribute('aria-invalid', 'true');
        // The refused text goes; the guess stands as the core kept it.
        input.value = this.string(core._kolidar_lab_prediction_guess(ball, component));
      } else {
        input.removeAttribute('aria-invalid');
      }
    }
    for (const field of this.root.querySelectorAll('#labSetupTable input')) {
      const input = /** @type {HTMLInputElement} */ (field);
      const refused = !guessed && where >= 0 && Number(input.dataset.ball) * 8 + Number(input.dataset.field) === where;
      if (refused) {
        input.setAttribute('aria-invalid', 'true');
        // The refused text goes; the setup's value stands, as the core kept it.
        input.value = this.string(core._kolidar_lab_field(Number(input.dataset.ball), Number(input.dataset.field)));
      } else {
        input.removeAttribute('aria-invalid');
      }
    }
    this.$('labFrameName').textContent = this.string(core._kolidar_lab_frame_name());
  }

  // "Przewiduj": the toggle, and the group while guessing or while a guess
  // is kept: its table (the guesses typed while Idle, read-only after
  // Start), the state above it, the errors once compared.
  showPrediction() {
    const core = this.core;
    const editable = core._kolidar_lab_setup_editable() === 1;
    const predicting = core._kolidar_lab_predicting() === 1;
    const empty = core._kolidar_lab_prediction_empty() === 1;
    const toggle = this.$('labPredict');
    toggle.setAttribute('aria-pressed', String(predicting));
    toggle.disabled = !editable;
    this.root.classList.toggle('lab-predicting', predicting);
    const group = this.$('labPrediction');
    group.hidden = !predicting && empty;
    this.$('labClearPrediction').disabled = !editable || empty;
    const [headings = '', ...lines] = this.string(core._kolidar_lab_prediction_table()).split('\n')
      .filter((line, i) => i === 0 || line !== '');
    const names = headings.split('\t');
    const balls = lines.map((line) => line.split('\t'));
    const table = /** @type {HTMLTableElement} */ (this.$('labPredictionTable'));
    const corner = /** @type {HTMLElement} */ (table.tHead?.rows[0].cells[0]);
    if (corner.textContent !== names[0]) corner.textContent = names[0] ?? '';
    for (const place of table.querySelectorAll('[data-ball]')) {
      if (place instanceof HTMLInputElement) continue;
      /** @type {HTMLElement} */ (place).hidden = Number(/** @type {HTMLElement} */ (place).dataset.ball) >= balls.length;
    }
    for (const input of table.querySelectorAll('input')) input.readOnly = !editable;
    for (const row of table.tBodies[0].rows) {
      const r = Number(row.dataset.row);
      const name = names[r + 1] ?? '';
      if (row.cells[0].textContent !== name) row.cells[0].textContent = name;
      balls.forEach((cells, ball) => {
        const cell = row.cells[ball + 1];
        const input = cell.querySelector('input');
        if (!input) {
          const text = cells[r + 1] ?? '';
          if (cell.textContent !== text) cell.textContent = text;
          return;
        }
        input.setAttribute('aria-label', `${ball + 1}: ${name}`);
        // The guess typed in the setup's own style, its figures exact; a
        // cell being typed in keeps its text until it is sent.
        if (document.activeElement !== input) input.value = this.string(core._kolidar_lab_prediction_guess(ball, r));
      });
    }
    const state = this.string(core._kolidar_lab_prediction_state());
    const stateLine = this.$('labPredictionState');
    if (stateLine.textContent !== state) stateLine.textContent = state;
    const errors = this.string(core._kolidar_lab_prediction_errors());
    const errorsLine = this.$('labPredictionErrors');
    if (errorsLine.textContent !== errors) errorsLine.textContent = errors;
    errorsLine.hidden = errors === '';
  }

  showTime() {
    const core = this.core;
    const timeline = this.$('labTimeline');
    timeline.max = String(core._kolidar_lab_ticks_reached());
    timeline.value = String(core._kolidar_lab_ticks());
    const state = core._kolidar_lab_run_state();
    timeline.disabled = state === 0;
    const time = this.string(core._kolidar_lab_time_text());
    this.$('labTimeText').value = time;
    timeline.setAttribute('aria-valuetext', time);
    const commands = core._kolidar_lab_time_commands();
    const running = core._kolidar_lab_timer_on() === 1;
    this.$('labStart').disabled = running || !(commands & kCanStep);
    this.$('labStop').disabled = !running;
    this.$('labStepBack').disabled = !(commands & kCanStepBack);
    this.$('labStep').disabled = !(commands & kCanStep);
    this.$('labNext').disabled = !(commands & kCanGoToNext);
    this.$('labPrevious').disabled = !(commands & kCanGoToPrevious);
    this.root.dataset.runState = ['idle', 'running', 'paused'][state];
  }

  /** @param {HTMLTableElement} table @param {string} text headings, then a line per row, cells between tabs */
  fillTable(table, text) {
    const [headings = '', ...rows] = text.split('\n').filter((line, i) => i === 0 || line !== '');
    const head = /** @type {HTMLTableSectionElement} */ (table.tHead);
    const body = table.tBodies[0];
    const headRow = element('tr', {}, headings.split('\t').map((cell) => element('th', {scope: 'col'}, [cell])));
    if (head.innerHTML !== headRow.outerHTML) head.replaceChildren(headRow);
    const shown = rows.map((row) => row.split('\t'));
    while (body.rows.length > shown.length) body.deleteRow(-1);
    shown.forEach((cells, r) => {
      const row = body.rows[r] ?? body.insertRow();
      while (row.cells.length > cells.length) row.deleteCell(-1);
      cells.forEach((cell, c) => {
        let place = row.cells[c];
        if (!place) {
          place = c === 0 ? element('th', {scope: 'row'}) : element('td');
          row.append(place);
        }
        if (place.textContent !== cell) place.textContent = cell;
      });
    });
  }

  showMeasurements() {
    const core = this.core;
    this.fillTable(this.$('labValues'), this.string(core._kolidar_lab_ball_table()));
    this.fillTable(this.$('labCollisionLog'), this.string(core._kolidar_lab_collision_table()));
    const side = core._kolidar_lab_momentum_size();
    this.momentum.show(new Uint8Array(core.HEAPU8.buffer, core._kolidar_lab_momentum_picture(), side * side * 4));
    const width = core._kolidar_lab_energy_width();
    const height = core._kolidar_lab_energy_height();
    this.energy.show(new Uint8Array(core.HEAPU8.buffer, core._kolidar_lab_energy_picture(), width * height * 4));
    this.$('labMomentumFigures').textContent = this.string(core._kolidar_lab_momentum_figures());
    this.$('labKineticFigure').textContent = this.string(core._kolidar_lab_energy_figure(0));
    this.$('labHeatFigure').textContent = this.string(core._kolidar_lab_energy_figure(1));
    const colour = (/** @type {number} */ rgb) => `#${rgb.toString(16).padStart(6, '0')}`;
    this.$('labKineticKey').style.color = colour(core._kolidar_lab_energy_colour(0));
    this.$('labHeatKey').style.color = colour(core._kolidar_lab_energy_colour(1));
  }

  // The core's picture bytes, as the core drew them last.
  pictureBytes() {
    const core = this.core;
    return new Uint8Array(core.HEAPU8.buffer, core._kolidar_lab_picture(),
        this.picture.width * this.picture.height * 4);
  }

  showPicture() {
    const core = this.core;
    this.picture.showLive(() => this.pictureBytes(), {x1: core._kolidar_lab_changed(0), y1: core._kolidar_lab_changed(1),
      x2: core._kolidar_lab_changed(2), y2: core._kolidar_lab_changed(3)});
    this.describe();
  }

  // The picture's text alternative follows its words; only a change is written.
  describe() {
    const words = this.string(this.core._kolidar_lab_picture_words());
    const alternative = this.$('labPictureWords');
    if (alternative.textContent !== words) alternative.textContent = words;
  }

  // ---- Fitting the screen ----

  // One column on a phone, the picture as wide as the screen in whole device
  // pixels (never below one device pixel a picture pixel); beside its
  // controls on a wider screen, zoomed as a whole on a projector.
  fit() {
    // The print's layout is not the screen's: fitted again when it is over.
    if (this.printing) return;
    const viewport = {width: document.documentElement.clientWidth, height: document.documentElement.clientHeight};
    const density = window.devicePixelRatio;
    const phone = viewport.width <= kPhoneWidth;
    this.root.classList.toggle('lab-phone', phone);
    this.zoom = phone ? 1 : Math.max(1, Math.min(viewport.width / kDesignWidth, viewport.height / kDesignHeight));
    this.root.style.setProperty('--lab-zoom', String(this.zoom));
    const pictureWidth = this.picture.width;
    const ratio = phone ? Math.max(Math.floor((viewport.width - 16) * density) / pictureWidth, 1)
      : this.zoom * density;
    this.picture.place(ratio, this.zoom);
    const diagramRatio = phone ? Math.max(Math.floor(density), 1) : this.zoom * density;
    this.momentum.place(diagramRatio, this.zoom);
    this.energy.place(diagramRatio, this.zoom);
  }

  open() {
    this.root.hidden = false;
    this.fit();
    // For the page's figures: when the lab's picture first stood on the screen.
    if (performance.getEntriesByName('kolidar-lab-first-picture').length === 0) {
      performance.mark('kolidar-lab-first-picture');
    }
  }

  close() {
    this.ticker.stop();
    this.root.hidden = true;
  }
}

/**
 * The lab's view with its core and style sheet, made once.
 * @param {any} language @param {string} separator @param {{manualClock: boolean}} options
 */
export async function createLabView(language, separator, options) {
  // The style sheet the page's head linked when it was opened at #lab (a
  // promise of its load, index.html), or a link of its own.  Not a second
  // link: its load event would come only once the main screen's start-up has
  // let go of the page, a good part of the time to the lab's first picture.
  const styled = globalThis.kolidarLabStyled ?? new Promise((resolve) => {
    const style = element('link', {rel: 'stylesheet', href: 'lab.css'});
    style.addEventListener('load', resolve);
    style.addEventListener('error', resolve);
    document.head.append(style);
  });
  // The core's script, by a name the type check does not follow.
  const script = './lab.js';
  const {default: createKolidarLab} = await import(script);
  // The module the page's head began compiling, when it was opened at #lab.
  const compiled = globalThis.kolidarLabModule;
  const core = await createKolidarLab(compiled ? {
    /**
     * @param {WebAssembly.Imports} imports
     * @param {(instance: WebAssembly.Instance, module: WebAssembly.Module) => void} receive
     */
    instantiateWasm(imports, receive) {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)));
      return {};
    },
  } : {});
  const bytes = core.lengthBytesUTF8(separator) + 1;
  const pointer = core._malloc(bytes);
  core.stringToUTF8(separator, pointer, bytes);
  core._kolidar_lab_create(pointer);
  core._free(pointer);
  const view = new LabView(core, language, options);
  await styled;
  return view;
}
