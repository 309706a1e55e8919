// The page's side of Kolidar 2D: it mirrors what the WebAssembly program's
// run control decides onto real HTML controls, shows its frame on the
// canvas, and keeps the 30 ms animation clock.
'use strict';

(() => {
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


  // Ticks every 30 ms on a fixed grid of the monotonic clock, so that the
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
    }
    start() {
      // Starting a running clock keeps the tick that is due.
      if (this.running) return;
      this.running = true;
      this.next = performance.now() + kTickMs;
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
      this.next += kTickMs;
      if (this.next <= now) this.next += Math.ceil((now - this.next) / kTickMs) * kTickMs;
      if (this.next <= now) this.next += kTickMs;
      if (this.running) this.schedule();
    }
  }

  let core = null;
  let texts = null;
  let separator = '.';
  const ticker = new Ticker(tick);
  const canvas = $('wykres1');
  const context = canvas.getContext('2d', {alpha: false});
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
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, core._kolidar_frame(), kFrameWidth * kFrameHeight * 4);
    context.putImageData(new ImageData(pixels, kFrameWidth, kFrameHeight), 0, 0);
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
    if (!testHooks) return;
    tickTimes.push(performance.now() - begin);
    if (tickTimes.length > 2000) tickTimes.shift();
  }

  function sliderMoved(slider) {
    if (core['_' + slider.changed](Number(slider.input.value))) showFrame();
    showLabel(slider);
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

  function fillHelpTexts() {
    for (const element of document.querySelectorAll('[data-text]')) element.textContent = texts[element.dataset.text];
    for (const address of document.querySelectorAll('.address')) address.title = texts.webAddressHint;
    $('Memo1').value = texts.freewareNotice;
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
      span.textContent = run.text;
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
    });
    $('Stop11').addEventListener('click', () => {
      core._kolidar_stop();
      showRunState();
    });
    $('wyczysc1').addEventListener('click', () => {
      const drew = core._kolidar_restart();
      showRunState();
      if (drew) showFrame();
    });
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
    showRunState();
  }

  // A page cannot close itself: "Koniec" stops everything and leaves a plain
  // screen from which the program can be started afresh.
  function end() {
    ticker.stop();
    for (const dialog of document.querySelectorAll('dialog')) dialog.close();
    $('Form1').hidden = true;
    $('ended').hidden = false;
    $('runAgain').focus();
  }

  function runAgain() {
    $('ended').hidden = true;
    $('Form1').hidden = false;
    startProgram();
    sliders.suwakv1.input.focus();
  }

  async function boot() {
    // Asked of the locale by the page's head (index.html).
    separator = window.kolidarDecimalSeparator ?? '.';
    // Only the dialogs need the texts: the first frame does not wait for them.
    const helpTexts = fetch('help_texts.json').then((response) => response.json());
    performance.mark('kolidar-boot');
    core = await createKolidar();
    performance.mark('kolidar-core-ready');
    for (const slider of Object.values(sliders)) {
      drawTicks(slider.input);
      slider.input.addEventListener('input', () => sliderMoved(slider));
      slider.input.addEventListener('keydown', (event) => sliderKey(slider, event));
    }
    setUpMenu();
    $('runAgain').addEventListener('click', runAgain);
    startProgram();
    performance.mark('kolidar-first-frame');
    sliders.suwakv1.input.focus();
    texts = await helpTexts;
    fillHelpTexts();
    setUpDialogs();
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
    hit: () => core._kolidar_hit(),
    tickTimes: () => tickTimes.slice(),
  };

  // The service worker fetches every file of the site to keep it offline:
  // only once the first frame is up, so that it does not compete with it.
  boot().then(() => {
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }
  });
})();
