// @ts-check
// The page's side of Kolidar 2D: it mirrors what the WebAssembly program's
// run control decides onto real HTML controls, shows its frame on the
// canvas, keeps the animation clock (30 ms, or slower at a slower tempo) and
// keeps the "Pomiary" panel in step.
'use strict';

(() => {
  // The numbers the page shares with the core, written by the site's build.
  const constants = globalThis.kolidarConstants;
  // The clock's step until the core says otherwise.
  const kTickMs = constants.tickMs;
  const kFrameWidth = constants.frame.width;
  const kFrameHeight = constants.frame.height;
  // What an event's outcome asks of the page (the core's bits).
  const kOutcome = constants.outcome;
  const params = new URLSearchParams(location.search);
  // Tests step the clock themselves, so that every tick is one they asked for.
  const manualClock = params.get('clock') === 'manual';
  // The hooks the browser tests and the figures read exist only when asked
  // for (a manual clock needs them to be stepped at all).
  const testHooks = manualClock || params.has('test');

  // Every id asked for is in index.html.
  /** @param {string} id */
  const $ = (id) => /** @type {HTMLElement} */ (document.getElementById(id));
  /** @param {string} id */
  const input = (id) => /** @type {HTMLInputElement} */ ($(id));
  /** @param {string} id */
  const output = (id) => /** @type {HTMLOutputElement} */ ($(id));


  // Ticks every interval (30 ms at the first tempo, 60 or 120 at the slower
  // ones) on a fixed grid of the monotonic clock, so that the
  // small lateness of each timeout does not add up.  A tick that comes too
  // late is not made up: like the desktop timer, missed ticks are dropped and
  // the next one keeps the grid.  In a hidden tab the browser runs timers at
  // most about once a second, so the animation only creeps on until the tab
  // is shown again, and then continues at its normal pace.
  class Ticker {
    /** @param {() => void} onTick */
    constructor(onTick) {
      this.onTick = onTick;
      this.running = false;
      this.handle = 0;
      this.next = 0;
      this.interval = kTickMs;
    }
    start() {
      // Starting a running clock keeps the tick that is due.
      if (this.running) return;
      this.running = true;
      this.next = performance.now() + this.interval;
      this.schedule();
    }
    // A new tempo: the next tick comes one new interval from now, as a
    // desktop timer given a new interval restarts its period.
    /** @param {number} interval */
    setInterval(interval) {
      if (interval === this.interval) return;
      this.interval = interval;
      if (!this.running) return;
      clearTimeout(this.handle);
      this.next = performance.now() + interval;
      this.schedule();
    }
    stop() {
      this.running = false;
      clearTimeout(this.handle);
      this.handle = 0;
    }
    schedule() {
      if (manualClock) return;
      this.handle = setTimeout(() => this.fire(), Math.max(0, this.next - performance.now()));
    }
    fire() {
      const now = performance.now();
      this.onTick();
      const step = this.interval;
      this.next += step;
      if (this.next <= now) this.next += Math.ceil((now - this.next) / step) * step;
      if (this.next <= now) this.next += step;
      if (this.running) this.schedule();
    }
  }

  // Set once the module is here (boot); nothing asks for it before.
  /** @type {KolidarCore} */
  let core;
  /** @typedef {InstanceType<typeof import('./measurements_panel.js').MeasurementsPanel>} Panel */
  /** @type {Panel | null} */
  let panel = null;
  // The page's language (language.js); its file is fetched while the core loads.
  const language = new KolidarLanguage.PageLanguage();
  let separator = '.';
  // The first frame, the window's zoom and the picture's canvas came first (first_frame.js, fit.js).
  const start = globalThis.kolidarStart;
  const fit = start.fit;
  const picture = fit.picture;
  // "Opis programu" and "O programie" (help_dialogs.js), fitted as the window is.
  const dialogs = new KolidarHelpDialogs(language, (/** @type {HTMLDialogElement} */ dialog) => fit.fitDialog(dialog));
  const ticker = new Ticker(tick);
  /**
   * @typedef {{input: HTMLInputElement, label: HTMLOutputElement, changed: (position: number) => number,
   *     text: () => number}} Slider
   * @type {Record<'suwakv1' | 'suwakm1' | 'suwakb', Slider>}
   */
  const sliders = {
    suwakv1: {
      input: input('suwakv1'), label: output('opisv1'),
      changed: (position) => core._kolidar_speed_changed(position), text: () => core._kolidar_speed_label(),
    },
    suwakm1: {
      input: input('suwakm1'), label: output('opism2'),
      changed: (position) => core._kolidar_mass_changed(position), text: () => core._kolidar_mass_label(),
    },
    suwakb: {
      input: input('suwakb'), label: output('opisb2'),
      changed: (position) => core._kolidar_impact_changed(position), text: () => core._kolidar_impact_label(),
    },
  };
  // Durations of the last ticks, for the page's figures.
  /** @type {number[]} */
  const tickTimes = [];

  /** @param {number} pointer */
  function text(pointer) {
    return core.UTF8ToString(pointer);
  }

  function showFrame() {
    fit.repaint = showFrame;
    fit.showPicture(picture.draw(new Uint8Array(core.HEAPU8.buffer, core._kolidar_frame(), kFrameWidth * kFrameHeight * 4)));
    describeFrame();
  }

  // For the page's figures: when a frame first stood on the canvas.  Asked
  // at start-up only, not for every frame.
  function markFirstFrame() {
    if (performance.getEntriesByName('kolidar-first-frame').length === 0) performance.mark('kolidar-first-frame');
  }

  // The canvas's text alternative, the run control's words for the frame.
  // Most frames say what the one before said; only a change is written.
  function describeFrame() {
    const words = text(core._kolidar_picture_words());
    const alternative = $('wykres1Opis');
    if (alternative.textContent !== words) alternative.textContent = words;
  }

  // What one event's outcome asks of the page, the only way from an event
  // to the screen: the timer, the sliders and the status line as the run
  // control has them, the new frame, the news for screen readers and the
  // panel.
  /** @param {number} outcome */
  function show(outcome) {
    if (outcome & kOutcome.runState) {
      if (core._kolidar_timer_on()) ticker.start(); else ticker.stop();
    }
    // The next tick comes at the new pace.
    if (outcome & kOutcome.tempo) ticker.setInterval(core._kolidar_timer_interval());
    if (outcome & kOutcome.sliders) {
      const enabled = core._kolidar_sliders_enabled() === 1;
      // The same order as the desktop window: impact, mass, speed.
      const order = /** @type {const} */ (['suwakb', 'suwakm1', 'suwakv1']);
      for (const name of order) sliders[name].input.disabled = !enabled;
    }
    if (outcome & kOutcome.status) $('StaticText1').textContent = text(core._kolidar_status());
    if (outcome & kOutcome.redraw) showFrame();
    if (outcome & kOutcome.announcement) $('announcer').textContent = text(core._kolidar_announcement());
    if ((outcome & kOutcome.measurements) && core._kolidar_runs_changed()) keepRuns();
    panel?.follow(outcome);
  }

  // ---- The runs list, kept in the browser across reloads and "Koniec" ----

  const kRunsKey = 'kolidar-runs';

  // Storage refused (a private window, a file:// page, a full store) is
  // said in the panel; the list then holds for this visit only.
  function keepRuns() {
    let refused = false;
    try {
      localStorage.setItem(kRunsKey, text(core._kolidar_runs_store()));
    } catch {
      refused = true;
    }
    core._kolidar_runs_kept(refused ? 1 : 0);
  }

  // The core takes the kept text only whole and sound; a damaged one is
  // kept aside under another key, and the list starts empty.
  function restoreRuns() {
    let kept = null;
    try {
      kept = localStorage.getItem(kRunsKey);
    } catch {
      core._kolidar_runs_kept(1);
      return;
    }
    if (kept === null) return;
    const bytes = core.lengthBytesUTF8(kept);
    const pointer = core._malloc(bytes + 1);
    core.stringToUTF8(kept, pointer, bytes + 1);
    const taken = core._kolidar_restore_runs(pointer, bytes);
    core._free(pointer);
    if (taken) return;
    try {
      localStorage.setItem(`${kRunsKey}.damaged`, kept);
      localStorage.removeItem(kRunsKey);
    } catch {
      // Left where it is: the next change of the list replaces it.
    }
  }

  // Everything the run state shows, as after a new program or language.
  const kWholeRunState = kOutcome.runState | kOutcome.tempo | kOutcome.sliders | kOutcome.status;

  /** @param {Slider} slider */
  function showLabel(slider) {
    const value = text(slider.text());
    slider.label.value = value;
    slider.input.setAttribute('aria-valuetext', value);
  }

  function tick() {
    const begin = performance.now();
    show(core._kolidar_tick());
    if (!testHooks) return;
    tickTimes.push(performance.now() - begin);
    if (tickTimes.length > 2000) tickTimes.shift();
  }

  /** @param {Slider} slider */
  function sliderMoved(slider) {
    const outcome = slider.changed(Number(slider.input.value));
    showLabel(slider);
    show(outcome);
  }

  // The desktop slider's keys: arrows by the line size (2 on the impact
  // slider), Page Up and Page Down by the page size, Home and End to the ends.
  /** @param {Slider} slider @param {KeyboardEvent} event */
  function sliderKey(slider, event) {
    const input = slider.input;
    const line = Number(input.dataset.line);
    const page = Number(input.dataset.page);
    /** @type {Record<string, number>} */
    const steps = {ArrowRight: line, ArrowUp: line, ArrowLeft: -line, ArrowDown: -line, PageUp: page, PageDown: -page};
    const min = Number(input.min);
    const max = Number(input.max);
    const value = Number(input.value);
    let target;
    if (event.key in steps) target = value + steps[event.key];
    else if (event.key === 'Home') target = min;
    else if (event.key === 'End') target = max;
    else return;
    event.preventDefault();
    target = Math.min(max, Math.max(min, target));
    if (target === value) return;
    input.value = String(target);
    sliderMoved(slider);
  }

  /** @param {HTMLInputElement} input */
  function drawTicks(input) {
    const ticks = document.createElement('div');
    ticks.className = 'ticks';
    ticks.setAttribute('aria-hidden', 'true');
    const min = Number(input.min);
    const max = Number(input.max);
    for (let v = min; v <= max; v += Number(input.dataset.ticks)) {
      const mark = document.createElement('span');
      mark.style.left = `${((v - min) / (max - min)) * 100}%`;
      ticks.append(mark);
    }
    input.after(ticks);
  }

  // ---- Menu ----

  function setUpMenu() {
    $('Start1').addEventListener('click', () => show(core._kolidar_start()));
    $('Stop11').addEventListener('click', () => show(core._kolidar_stop()));
    $('wyczysc1').addEventListener('click', () => show(core._kolidar_restart()));
    $('Pomiary1').addEventListener('click', openPanel);
    $('Laboratorium1').addEventListener('click', () => labRoute().then((route) => route.openLab()));
    $('Zadania1').addEventListener('click', openTasks);
    $('Koniec1').addEventListener('click', end);
    $('KopiujLink1').addEventListener('click', copySetupLink);
    new KolidarHelpMenu((/** @type {string} */ dialogId) => dialogs.open(dialogId));
  }

  // ---- Language ----

  // A switch of language while the program runs: the core's words (status
  // line, picture, panel) are composed anew, the help texts filled in again,
  // and the window and panel placed for the new widths.  The run goes on.
  function showLanguage() {
    language.install(core);
    show(kWholeRunState);
    // Said without the announcement a run's news gets: nothing happened.
    $('wykres1Opis').textContent = text(core._kolidar_picture_description());
    panel?.retranslate();
    dialogs.retranslate();
    tasks?.then((dialog) => dialog.retranslate());
    const linkMessage = $('komunikatLinku');
    if (!linkMessage.hidden) linkMessage.textContent = language.text(kLinkRefused, 'Measurements');
    fit.fit();
    keepLanguageOffline();
  }

  function setUpLanguage() {
    language.onChange(showLanguage);
    language.setUpPicker();
  }

  // The service worker stores the site as it was at install; the files of a
  // language chosen since are handed to it to keep.
  function keepLanguageOffline() {
    const files = language.filesToKeep();
    if (files.length === 0 || !('serviceWorker' in navigator) || location.protocol === 'file:') return;
    navigator.serviceWorker.ready.then((registration) => registration.active?.postMessage({keep: files}))
        .catch(() => {});
  }

  // ---- Setup links ----

  // The link the page was opened with (its fragment, "#s=1.6.5.100"): read
  // by the core, strictly, as data.  A setup moves the sliders as the user
  // would; anything else leaves the default setup and says so.  Only
  // textContent ever shows what came of it.
  function openSetupLink() {
    const link = location.hash;
    if (link === '' || link === '#' || isLabAddress(link)) return;
    const bytes = core.lengthBytesUTF8(link);
    const pointer = core._malloc(bytes + 1);
    core.stringToUTF8(link, pointer, bytes + 1);
    const read = core._kolidar_read_setup_link(pointer, bytes);
    core._free(pointer);
    if (read !== 1) {
      showLinkRefused();
      return;
    }
    moveSliders([0, 1, 2].map((which) => core._kolidar_link_position(which)));
  }

  // A setup's slider positions, moved to as the user would; a run holding
  // the sliders starts afresh first, as "Restart" would.
  /** @param {number[]} positions */
  function moveSliders(positions) {
    if (core._kolidar_sliders_enabled() !== 1) show(core._kolidar_restart());
    /** @type {const} */ (['suwakv1', 'suwakm1', 'suwakb']).forEach((name, which) => {
      const slider = sliders[name];
      slider.input.value = String(positions[which]);
      sliderMoved(slider);
    });
  }

  // "Zadania" (tasks_dialog.js), loaded when first chosen.
  /** @type {Promise<InstanceType<typeof import('./tasks_dialog.js').TasksDialog>> | undefined} */
  let tasks;
  function openTasks() {
    tasks ??= import('./tasks_dialog.js').then(({TasksDialog}) =>
      new TasksDialog(language, {
        separator: () => separator, openSliders: moveSliders,
        // The lab's view as the menu's command opens it, with the task's setup.
        openLab: (setupFileText) => {
          labRoute().then((route) => route.openLab(setupFileText));
        },
      }));
    tasks.then((dialog) => dialog.open());
  }

  const kLinkRefused = 'Link do ustawień jest uszkodzony lub niepoprawny: pokazano ustawienia domyślne.';

  function showLinkRefused() {
    const message = $('komunikatLinku');
    message.textContent = language.text(kLinkRefused, 'Measurements');
    message.hidden = false;
    const dismiss = () => {
      message.hidden = true;
      document.removeEventListener('pointerdown', dismiss, true);
      document.removeEventListener('keydown', dismiss, true);
    };
    document.addEventListener('pointerdown', dismiss, true);
    document.addEventListener('keydown', dismiss, true);
  }

  // "Kopiuj link": this page's address with the setup in its fragment (the
  // test parameters and any old fragment left off).
  async function copySetupLink() {
    const address = new URL(location.href);
    address.search = '';
    address.hash = text(core._kolidar_setup_link());
    const link = address.href;
    let copied = false;
    try {
      await navigator.clipboard.writeText(link);
      copied = true;
    } catch {
      copied = false;
    }
    panel?.say(language.text(copied ? 'Skopiowano do schowka.'
        : 'Nie udało się skopiować: przeglądarka nie daje dostępu do schowka.', 'Measurements'));
  }

  // ---- Start and end ----

  function startProgram() {
    const bytes = core.lengthBytesUTF8(separator) + 1;
    const pointer = core._malloc(bytes);
    core.stringToUTF8(separator, pointer, bytes);
    core._kolidar_create(pointer);
    core._free(pointer);
    restoreRuns();
    for (const slider of Object.values(sliders)) {
      slider.input.value = slider.input.defaultValue;
      showLabel(slider);
    }
    show(kWholeRunState | kOutcome.redraw);
    panel?.reset();
  }

  // The panel's code comes only when "Pomiary" first opens: the first frame
  // does not wait for it, and most visits never open it.  The service worker
  // keeps it for use without a network all the same.
  /** @type {Promise<Panel> | null} */
  let panelLoading = null;
  function openPanel() {
    panelLoading ??= import('./measurements_panel.js').then(({MeasurementsPanel}) => {
      // The panel's commands, each an event whose outcome is shown as the
      // menu commands' are.
      panel = new MeasurementsPanel(core, language, {
        step: () => show(core._kolidar_step()),
        stepBack: () => show(core._kolidar_step_back()),
        toContact: () => show(core._kolidar_to_contact()),
        goToTick: (tick) => show(core._kolidar_go_to_tick(tick)),
        tempo: (index) => show(core._kolidar_set_tempo(index)),
        clearRuns: () => show(core._kolidar_clear_runs()),
        undoClear: () => show(core._kolidar_undo_clear()),
        pauseAtContact: (/** @type {boolean} */ pause) => show(core._kolidar_pause_at_contact(pause ? 1 : 0)),
        layout: () => fit.fit(),
      });
      return panel;
    });
    // A program ended while the code was on its way opens no panel.
    panelLoading.then((loaded) => {
      if (!$('Form1').hidden) loaded.open();
    }, () => {
      panelLoading = null;
    });
  }

  // ---- "Laboratorium", the page's second view at #lab (lab_route.js) ----

  // Its code comes only when it is first asked for.
  /** @param {string} hash */
  const isLabAddress = (hash) => hash === '#lab' || hash.startsWith('#lab=');
  /** @type {Promise<typeof import('./lab_route.js')> | null} */
  let labRouteLoading = null;
  function labRoute() {
    // What the view takes from the main screen.
    globalThis.kolidarLabPage ??= {
      language, manualClock, testHooks, separator: () => window.kolidarDecimalSeparator ?? '.',
      relayout: () => fit.fit(),
    };
    labRouteLoading ??= import('./lab_route.js');
    labRouteLoading.catch(() => {
      labRouteLoading = null;
    });
    return labRouteLoading;
  }

  // The view for the address: the lab's, or the main screen's.
  // Kept once it is shown (or cannot be had).
  function route() {
    if (isLabAddress(location.hash)) return labRoute().then((lab) => lab.showLabFor(location.hash)).catch(() => {});
    labRouteLoading?.then((lab) => lab.hideLab()).catch(() => {});
    return Promise.resolve();
  }

  // A page cannot close itself: "Koniec" stops everything and leaves a plain
  // screen from which the program can be started afresh.
  function end() {
    ticker.stop();
    for (const dialog of document.querySelectorAll('dialog')) dialog.close();
    panel?.close();
    $('Form1').hidden = true;
    $('ended').hidden = false;
    $('runAgain').focus();
  }

  function runAgain() {
    $('ended').hidden = true;
    $('Form1').hidden = false;
    fit.fit();
    startProgram();
    sliders.suwakv1.input.focus();
  }

  async function boot() {
    // Opened at the lab's address: the lab comes first, the main screen's
    // core (hidden behind it) after, not taking the page from it meanwhile.
    const routed = route();
    await start.shown;
    await routed;
    // Asked of the locale once the first frame is up (first_frame.js).
    separator = window.kolidarDecimalSeparator ?? '.';
    performance.mark('kolidar-boot');
    // A language file that cannot be had leaves the page in Polish.
    const choosingLanguage = language.use(KolidarLanguage.initialChoice()).catch(() => language.use('pl'));
    for (const slider of Object.values(sliders)) drawTicks(slider.input);
    fit.onFitted = () => panel?.fit(fit.panelScale);
    fit.follow();
    // The frame for the locale's sign, where the first frame guessed another.
    start.showStoredFrame(separator);
    core = await createKolidar({
      // The module the page's head began compiling (index.html).
      /**
       * @param {WebAssembly.Imports} imports
       * @param {(instance: WebAssembly.Instance, module: WebAssembly.Module) => void} receive
       */
      instantiateWasm(imports, receive) {
        window.kolidarModule.then((module) => WebAssembly.instantiate(module, imports)
            .then((instance) => receive(instance, module)));
        return {};
      },
    });
    performance.mark('kolidar-core-ready');
    await choosingLanguage;
    language.install(core);
    for (const slider of Object.values(sliders)) {
      slider.input.addEventListener('input', () => sliderMoved(slider));
      slider.input.addEventListener('keydown', (event) => sliderKey(slider, event));
    }
    setUpMenu();
    $('runAgain').addEventListener('click', runAgain);
    startProgram();
    openSetupLink();
    // A link pasted into the address bar of the page already open changes
    // only its fragment: its setup is taken as on opening, unless a run
    // holds the sliders.
    window.addEventListener('hashchange', () => {
      route();
      if (core._kolidar_sliders_enabled() === 1) openSetupLink();
    });
    // Unless the stored frame came first.
    markFirstFrame();
    sliders.suwakv1.input.focus();
    // Only the dialogs need the texts: asked for once the first frame is drawn.
    dialogs.setTexts(await fetch('help_texts.json').then((response) => response.json()));
    setUpLanguage();
    document.documentElement.dataset.ready = 'true';
  }

  // What the browser tests and the figures read.
  if (testHooks) window.kolidarTest = {
    /** @param {number} ticks */
    advance(ticks) {
      for (let i = 0; i < ticks && ticker.running; ++i) ticker.fire();
    },
    /** @param {string} condition @param {number} cap */
    advanceUntil(condition, cap) {
      let ticks = 0;
      while (ticker.running && ticks < cap) {
        ticker.fire();
        ++ticks;
        if (condition === 'hit' && core._kolidar_hit()) break;
      }
      return ticks;
    },
    timerOn: () => ticker.running,
    tickInterval: () => ticker.interval,
    hit: () => core._kolidar_hit(),
    tickTimes: () => tickTimes.slice(),
  };

  // The service worker fetches every file of the site to keep it offline:
  // only once the first frame is up, so that it does not compete with it.
  boot().then(() => {
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').then(keepLanguageOffline).catch(() => {});
    }
  });
})();
