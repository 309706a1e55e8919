// The page's side of Kolidar 2D: it mirrors what the WebAssembly program's
// run control decides onto real HTML controls, shows its frame on the
// canvas, keeps the animation clock (30 ms, or slower at a slower tempo) and
// keeps the "Pomiary" panel in step.
'use strict';

(() => {
  // The clock's step until the core says otherwise.
  const kTickMs = 30;
  const kFrameWidth = 570;
  const kFrameHeight = 250;
  const params = new URLSearchParams(location.search);
  // Tests step the clock themselves, so that every tick is one they asked for.
  const manualClock = params.get('clock') === 'manual';
  // The hooks the browser tests and the figures read exist only when asked
  // for (a manual clock needs them to be stepped at all).
  const testHooks = manualClock || params.has('test');

  const $ = (id) => document.getElementById(id);


  // Ticks every interval (30 ms at the first tempo, 60 or 120 at the slower
  // ones) on a fixed grid of the monotonic clock, so that the
  // small lateness of each timeout does not add up.  A tick that comes too
  // late is not made up: like the desktop timer, missed ticks are dropped and
  // the next one keeps the grid.  In a hidden tab the browser runs timers at
  // most about once a second, so the animation only creeps on until the tab
  // is shown again, and then continues at its normal pace.
  class Ticker {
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

  let core = null;
  let panel = null;
  let texts = null;
  // The page's language (language.js); its file is fetched while the core loads.
  const language = new KolidarLanguage.PageLanguage();
  let separator = '.';
  // The first frame, the window's zoom and the picture's canvas came first (first_frame.js, fit.js).
  const start = globalThis.kolidarStart;
  const fit = start.fit;
  const picture = fit.picture;
  const ticker = new Ticker(tick);
  const sliders = {
    suwakv1: {input: $('suwakv1'), label: $('opisv1'), changed: 'kolidar_speed_changed', text: 'kolidar_speed_label'},
    suwakm1: {input: $('suwakm1'), label: $('opism2'), changed: 'kolidar_mass_changed', text: 'kolidar_mass_label'},
    suwakb: {input: $('suwakb'), label: $('opisb2'), changed: 'kolidar_impact_changed', text: 'kolidar_impact_label'},
  };
  // Durations of the last ticks, for the page's figures.
  const tickTimes = [];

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

  // The canvas's text alternative.  Most frames say what the one before
  // said; only a change is written.  During a run (sliders locked) a change
  // is news, the balls touching or stopping, and is read out; idle, the
  // words change only with the speed slider, whose own value is read out.
  function describeFrame() {
    const words = text(core._kolidar_picture_description());
    const alternative = $('wykres1Opis');
    if (alternative.textContent === words) return;
    alternative.textContent = words;
    if (core._kolidar_sliders_enabled() !== 1) $('announcer').textContent = words;
  }

  // Timer, sliders and status line as the run control has them.
  function showRunState() {
    if (core._kolidar_timer_on()) ticker.start(); else ticker.stop();
    const enabled = core._kolidar_sliders_enabled() === 1;
    // The same order as the desktop window: impact, mass, speed.
    for (const name of ['suwakb', 'suwakm1', 'suwakv1']) sliders[name].input.disabled = !enabled;
    const status = text(core._kolidar_status());
    if ($('StaticText1').textContent !== status) $('StaticText1').textContent = status;
  }

  function showLabel(slider) {
    const value = text(core['_' + slider.text]());
    slider.label.value = value;
    slider.input.setAttribute('aria-valuetext', value);
  }

  function tick() {
    const begin = performance.now();
    if (core._kolidar_tick()) showFrame();
    // The step switches the timer off once both balls have stopped.
    if (!core._kolidar_timer_on()) showRunState();
    panel?.follow();
    if (!testHooks) return;
    tickTimes.push(performance.now() - begin);
    if (tickTimes.length > 2000) tickTimes.shift();
  }

  function sliderMoved(slider) {
    if (core['_' + slider.changed](Number(slider.input.value))) showFrame();
    showLabel(slider);
    panel?.follow();
  }

  // The desktop slider's keys: arrows by the line size (2 on the impact
  // slider), Page Up and Page Down by the page size, Home and End to the ends.
  function sliderKey(slider, event) {
    const input = slider.input;
    const line = Number(input.dataset.line);
    const page = Number(input.dataset.page);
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

  // ---- Help dialogs ----

  // The help texts are the desktop's, in Polish; the language gives each its translation.
  const helpText = (key) => language.text(texts[key], 'Help');

  function fillHelpTexts() {
    for (const element of document.querySelectorAll('[data-text]')) element.textContent = helpText(element.dataset.text);
    for (const address of document.querySelectorAll('.address')) address.title = helpText('webAddressHint');
    $('Memo1').value = helpText('freewareNotice');
  }

  // The description is built run by run on every opening, like the desktop
  // dialog's creation handler: a look set with no text still applies to what
  // follows, and the text starts below one empty line.
  function buildDescription() {
    const box = $('RichEdit1');
    box.replaceChildren();
    const emptyLine = document.createElement('p');
    emptyLine.append(document.createElement('br'));
    let paragraph = document.createElement('p');
    box.append(emptyLine, paragraph);
    let look = {colour: '#000000', bold: false, italic: false, underline: false};
    for (const run of texts.descriptionRuns) {
      if (run.look) look = run.look;
      if (run.placement === 'paragraph') {
        paragraph = document.createElement('p');
        box.append(paragraph);
      }
      if (run.placement === 'style' || run.text === '') continue;
      const span = document.createElement('span');
      span.textContent = language.text(run.text, 'Description');
      span.style.color = look.colour;
      if (look.bold) span.style.fontWeight = '700';
      if (look.italic) span.style.fontStyle = 'italic';
      if (look.underline) span.style.textDecoration = 'underline';
      paragraph.append(span);
    }
    box.scrollTop = 0;
  }

  function openDialog(id) {
    closeHelpMenu();
    const dialog = $(id);
    // The texts come a moment after the first frame.
    if (!texts) return;
    if (dialog.open) return;
    if (id === 'form3') buildDescription();
    dialog.showModal();
    fit.fitDialog(dialog);
    dialog.querySelector('.ok').focus();
  }

  function setUpDialogs() {
    for (const dialog of document.querySelectorAll('dialog.help')) {
      dialog.querySelector('.ok').addEventListener('click', () => dialog.close());
      // No cancel button: Esc presses nothing.
      dialog.addEventListener('cancel', (event) => event.preventDefault());
      dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') event.preventDefault();
        // OK is the default button, wherever the focus is.
        if (event.key === 'Enter' && event.target.tagName !== 'BUTTON') {
          event.preventDefault();
          dialog.close();
        }
      });
    }
  }

  // ---- Menu ----

  function closeHelpMenu() {
    $('Pomoc1Menu').hidden = true;
    $('Pomoc1').setAttribute('aria-expanded', 'false');
  }

  function setUpMenu() {
    $('Start1').addEventListener('click', () => {
      core._kolidar_start();
      showRunState();
      panel?.follow();
    });
    $('Stop11').addEventListener('click', () => {
      core._kolidar_stop();
      showRunState();
      panel?.follow();
    });
    $('wyczysc1').addEventListener('click', () => {
      const drew = core._kolidar_restart();
      showRunState();
      if (drew) showFrame();
      panel?.follow();
    });
    $('Pomiary1').addEventListener('click', openPanel);
    $('Koniec1').addEventListener('click', end);
    $('Pomoc1').addEventListener('click', (event) => {
      event.stopPropagation();
      const menu = $('Pomoc1Menu');
      menu.hidden = !menu.hidden;
      $('Pomoc1').setAttribute('aria-expanded', String(!menu.hidden));
      if (!menu.hidden) $('Opisprogramu1').focus();
    });
    $('Pomoc1Menu').addEventListener('keydown', (event) => {
      const items = [$('Opisprogramu1'), $('Oprogramie1')];
      const at = items.indexOf(document.activeElement);
      if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        event.preventDefault();
        items[(at + (event.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length].focus();
      } else if (event.key === 'Escape') {
        closeHelpMenu();
        $('Pomoc1').focus();
      }
    });
    document.addEventListener('click', closeHelpMenu);
    $('Opisprogramu1').addEventListener('click', () => openDialog('form3'));
    $('Oprogramie1').addEventListener('click', () => openDialog('form2'));
    setUpFullScreen();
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

  // ---- Language ----

  // A switch of language while the program runs: the core's words (status
  // line, picture, panel) are composed anew, the help texts filled in again,
  // and the window and panel placed for the new widths.  The run goes on.
  function showLanguage() {
    language.install(core);
    showRunState();
    // Said without the announcement a run's news gets: nothing happened.
    $('wykres1Opis').textContent = text(core._kolidar_picture_description());
    panel?.retranslate();
    if (texts) fillHelpTexts();
    if ($('form3').open) buildDescription();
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

  // ---- Start and end ----

  function startProgram() {
    const bytes = core.lengthBytesUTF8(separator) + 1;
    const pointer = core._malloc(bytes);
    core.stringToUTF8(separator, pointer, bytes);
    core._kolidar_create(pointer);
    core._free(pointer);
    for (const slider of Object.values(sliders)) {
      slider.input.value = slider.input.defaultValue;
      showLabel(slider);
    }
    showFrame();
    ticker.setInterval(core._kolidar_timer_interval());
    showRunState();
    panel?.reset();
  }

  // ---- The "Pomiary" panel's time commands ----

  // As a menu command: the run state first, then the frame if there is a new one.
  function timeCommand(command, ...args) {
    const drew = core[command](...args);
    showRunState();
    if (drew) showFrame();
    panel?.follow();
  }

  // The panel's code comes only when "Pomiary" first opens: the first frame
  // does not wait for it, and most visits never open it.  The service worker
  // keeps it for use without a network all the same.
  let panelLoading = null;
  function openPanel() {
    panelLoading ??= import('./measurements_panel.js').then(({MeasurementsPanel}) => {
      panel = new MeasurementsPanel(core, language, {
        step: () => timeCommand('_kolidar_step'),
        stepBack: () => timeCommand('_kolidar_step_back'),
        toContact: () => timeCommand('_kolidar_to_contact'),
        goToTick: (tick) => timeCommand('_kolidar_go_to_tick', tick),
        tempo: (index) => {
          core._kolidar_set_tempo(index);
          ticker.setInterval(core._kolidar_timer_interval());
        },
        layout: () => fit.fit(),
      });
    });
    // A program ended while the code was on its way opens no panel.
    panelLoading.then(() => {
      if (!$('Form1').hidden) panel.open();
    }, () => {
      panelLoading = null;
    });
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
    await start.shown;
    // Asked of the locale once the first frame is up (first_frame.js).
    separator = window.kolidarDecimalSeparator ?? '.';
    performance.mark('kolidar-boot');
    // A language file that cannot be had leaves the page in Polish.
    const choosingLanguage = language.use(KolidarLanguage.initialChoice()).catch(() => language.use('pl'));
    for (const slider of Object.values(sliders)) drawTicks(slider.input);
    fit.onFitted = () => panel?.fit();
    fit.follow();
    // The frame for the locale's sign, where the first frame guessed another.
    start.showStoredFrame(separator);
    core = await createKolidar({
      // The module the page's head began compiling (index.html).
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
    // Unless the stored frame came first.
    markFirstFrame();
    sliders.suwakv1.input.focus();
    // Only the dialogs need the texts: asked for once the first frame is drawn.
    texts = await fetch('help_texts.json').then((response) => response.json());
    fillHelpTexts();
    setUpDialogs();
    setUpLanguage();
    document.documentElement.dataset.ready = 'true';
  }

  // What the browser tests and the figures read.
  if (testHooks) window.kolidarTest = {
    advance(ticks) {
      for (let i = 0; i < ticks && ticker.running; ++i) ticker.fire();
    },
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
