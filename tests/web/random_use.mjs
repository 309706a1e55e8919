// Random use of the page: a seeded sequence of what a user can do there, and
// a model that predicts from the sequence alone what the page must show after
// every event.  The model keeps the run states itself (timer, sliders, status
// line, the help menu, the dialogs, the ended screen) and has the picture
// drawn by a second copy of the WebAssembly core, which it steps only when
// its own run state says the page's timer and sliders would.

const kStatusAtStartUp = 'Ustaw parametry i nasiśnij Start';
const kStatusAfterRestart = 'Ustaw parametry i nasiśnij "Start"';
const kStatusRunning = 'Aby zmienić parametry wybierz "Restart"';

// The desktop window's sliders: ranges, start positions, and the arrow and
// Page Up/Down steps.  Written out here rather than read from the page, so
// that a page whose slider went astray disagrees with the model.
export const kSliders = {
  suwakv1: {min: 2, max: 10, start: 6, line: 1, page: 2, changed: '_kolidar_speed_changed',
    label: '_kolidar_speed_label'},
  suwakm1: {min: 1, max: 9, start: 5, line: 1, page: 2, changed: '_kolidar_mass_changed',
    label: '_kolidar_mass_label'},
  suwakb: {min: 0, max: 199, start: 100, line: 2, page: 2, changed: '_kolidar_impact_changed',
    label: '_kolidar_impact_label'},
};
const kSliderNames = Object.keys(kSliders);
const kSliderKeys = ['ArrowRight', 'ArrowLeft', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End'];
const kHelpItems = ['Opisprogramu1', 'Oprogramie1', 'Zadania1'];
const kDialogOf = {Opisprogramu1: 'form3', Oprogramie1: 'form2', Zadania1: 'formZadania'};
// The help menu's ring of items, as the arrow keys go round it.
const nextItem = (at, key) => (at + (key === 'ArrowDown' ? 1 : kHelpItems.length - 1)) % kHelpItems.length;

// Events:
//   {kind: 'click', id}            a mouse click on the control with that id
//   {kind: 'key', key, slider?}    a key press, after focusing the slider if one is named
//   {kind: 'set', slider, value}   the slider dragged to a value (a press on it, if it is locked)
//   {kind: 'ticks', count}         the animation clock ticking `count` times, checked after each
// Every event but the ticks is one of the user's.
export const isUserEvent = (event) => event.kind !== 'ticks';

// A small seeded generator (mulberry32): the same seed gives the same
// sequence on every machine and node version.
function random32(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function pickWeighted(random, table) {
  let pick = random() * table.reduce((sum, [weight]) => sum + weight, 0);
  for (const [weight, make] of table) {
    if (pick < weight) return make();
    pick -= weight;
  }
  return table[table.length - 1][1]();
}

// Where the user is decides what they can do next; it follows from the
// events alone, not from the run state, so the sequence needs no page.
export function randomEvents(seed, userEvents) {
  const random = random32(seed);
  const integer = (min, max) => min + Math.floor(random() * (max - min + 1));
  const oneOf = (list) => list[integer(0, list.length - 1)];
  // Mostly short waits of one tick; now and then the user watches for a
  // while, so that runs get to the collision and end by themselves.
  const ticks = () => ({kind: 'ticks', count: random() < 0.8 ? 1 : integer(10, 120)});
  const click = (id) => () => ({kind: 'click', id});
  const key = (k) => () => ({kind: 'key', key: k});

  const inWindow = [
    [300, ticks],
    [60, click('Start1')], [35, click('Stop11')], [15, click('wyczysc1')], [4, click('Koniec1')],
    [30, click('Pomoc1')],
    [90, () => {
      const slider = oneOf(kSliderNames);
      return {kind: 'set', slider, value: integer(kSliders[slider].min, kSliders[slider].max)};
    }],
    [150, () => ({kind: 'key', key: oneOf(kSliderKeys), slider: oneOf(kSliderNames)})],
  ];
  const inHelpMenu = [
    [20, ticks],
    [25, key('ArrowDown')], [15, key('ArrowUp')], [25, key('Enter')], [10, key('Escape')],
    [30, () => ({kind: 'click', id: oneOf(kHelpItems)})],
    [8, click('Pomoc1')],
    [12, () => ({kind: 'click', id: oneOf(['Start1', 'Stop11', 'wyczysc1'])})],
  ];
  const inDialog = [
    [40, ticks], [15, key('Escape')], [10, key('ArrowRight')], [15, key('Enter')],
    [20, () => ({kind: 'click', id: 'ok'})],
  ];

  const events = [];
  let where = 'window';
  let menuFocus = 0;
  let dialog = null;
  let count = 0;
  while (count < userEvents) {
    let event;
    if (where === 'ended') event = {kind: 'click', id: 'runAgain'};
    else event = pickWeighted(random, where === 'window' ? inWindow : where === 'menu' ? inHelpMenu : inDialog);
    events.push(event);
    if (isUserEvent(event)) ++count;

    const id = event.kind === 'click' ? event.id : null;
    if (where === 'ended') {
      where = 'window';
    } else if (id === 'Koniec1') {
      where = 'ended';
    } else if (where === 'window' && id === 'Pomoc1') {
      where = 'menu';
      menuFocus = 0;
    } else if (where === 'menu') {
      if (event.key === 'ArrowDown' || event.key === 'ArrowUp') menuFocus = nextItem(menuFocus, event.key);
      else if (event.key === 'Enter' || kHelpItems.includes(id)) {
        where = 'dialog';
        dialog = kDialogOf[id ?? kHelpItems[menuFocus]];
      } else if (event.key === 'Escape' || id) where = 'window';
    } else if (where === 'dialog' && closesDialog(dialog, event)) {
      where = 'window';
    }
  }
  return events;
}

// The help dialogs close on Enter and their OK only (the program's own have
// no cancel); "Zadania", whose focus starts on its heading, on its "Zamknij"
// and on Esc.
function closesDialog(dialog, event) {
  const key = event.kind === 'key' ? event.key : null;
  const id = event.kind === 'click' ? event.id : null;
  if (dialog === 'formZadania') return key === 'Escape' || id === 'ok';
  return key === 'Enter' || id === 'ok';
}

export function eventText(event) {
  switch (event.kind) {
    case 'click': return event.id;
    case 'key': return event.slider ? `${event.key} on ${event.slider}` : event.key;
    case 'set': return `${event.slider}=${event.value}`;
    default: return event.count === 1 ? 'Tick' : `Tick x${event.count}`;
  }
}

// The events as a short text, with repeats counted.
export function describeEvents(events) {
  const parts = [];
  for (let i = 0; i < events.length;) {
    const text = eventText(events[i]);
    let repeats = 1;
    while (i + repeats < events.length && eventText(events[i + repeats]) === text) ++repeats;
    parts.push(repeats > 1 ? `${text} (${repeats} times)` : text);
    i += repeats;
  }
  return parts.join(', ');
}

// FNV-1a over the RGBA pixels taken as 32-bit words, a quarter of the work of
// hashing bytes: the page's canvas is hashed after every tick.
export function hashPixels(pixels) {
  let hash = 2166136261;
  for (let i = 0; i < pixels.length; ++i) hash = Math.imul(hash ^ pixels[i], 16777619) >>> 0;
  return hash;
}

const kFrameBytes = 570 * 250 * 4;

export class PageModel {
  constructor(core, separator = '.') {
    this.core = core;
    this.separator = separator;
    this.coverage = {
      startsIdle: 0, startsRunning: 0, startsPaused: 0, startsAfterTheEnd: 0,
      stopsWhileRunning: 0, restartsIdle: 0, restartsRunning: 0, restartsPaused: 0,
      collisions: 0, runsEndedByThemselves: 0, sliderMovesWhileIdle: 0, sliderMovesRefused: 0,
      sliderKeysAtTheEnd: 0, dialogsByKeyboard: 0, dialogsWhileRunning: 0, ticksBehindDialogs: 0,
      commandsFromTheHelpMenu: 0, endsWhileRunning: 0, startsAfterEnding: 0,
    };
    this.startProgram();
  }

  // As the page starts, and starts again after "Koniec".
  startProgram() {
    const bytes = this.core.lengthBytesUTF8(this.separator) + 1;
    const pointer = this.core._malloc(bytes);
    this.core.stringToUTF8(this.separator, pointer, bytes);
    this.core._kolidar_create(pointer);
    this.core._free(pointer);
    this.timerOn = false;
    this.slidersEnabled = true;
    this.status = kStatusAtStartUp;
    this.positions = Object.fromEntries(kSliderNames.map((name) => [name, kSliders[name].start]));
    this.menuOpen = false;
    this.menuFocus = 0;
    this.dialog = null;
    this.ended = false;
    this.runHasEnded = false;  // both balls stopped by themselves
    this.frameHash = null;
  }

  runState() {
    if (this.slidersEnabled) return 'Idle';
    return this.timerOn ? 'Running' : 'Paused';
  }

  // Applies the event; returns why it cannot happen here, or null.
  apply(event) {
    if (this.ended) {
      if (event.kind !== 'click' || event.id !== 'runAgain') return 'only "Uruchom ponownie" is left after Koniec';
      ++this.coverage.startsAfterEnding;
      this.startProgram();
      return null;
    }
    if (event.kind === 'ticks') {
      for (let i = 0; i < event.count; ++i) this.tick();
      return null;
    }
    if (this.dialog) return this.inDialog(event);
    if (this.menuOpen) return this.inHelpMenu(event);
    return this.inWindow(event);
  }

  inWindow(event) {
    if (event.kind === 'set') {
      this.moveSlider(event.slider, event.value);
    } else if (event.kind === 'key') {
      if (!event.slider) return `the key ${event.key} needs a slider to go to`;
      this.sliderKey(event.slider, event.key);
    } else if (event.id === 'Pomoc1') {
      this.menuOpen = true;
      this.menuFocus = 0;
    } else {
      return this.command(event.id);
    }
    return null;
  }

  inHelpMenu(event) {
    if (event.kind === 'key') {
      if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        this.menuFocus = nextItem(this.menuFocus, event.key);
      } else if (event.key === 'Escape') {
        this.menuOpen = false;
      } else if (event.key === 'Enter') {
        ++this.coverage.dialogsByKeyboard;
        this.openDialog(kHelpItems[this.menuFocus]);
      } else {
        return `the key ${event.key} in the help menu`;
      }
      return null;
    }
    if (event.kind !== 'click') return `${eventText(event)} while the help menu is open`;
    // A click anywhere closes the help menu; Pomoc itself toggles it.
    this.menuOpen = false;
    if (kHelpItems.includes(event.id)) {
      this.openDialog(event.id);
      return null;
    }
    if (event.id === 'Pomoc1') return null;
    ++this.coverage.commandsFromTheHelpMenu;
    return this.command(event.id);
  }

  inDialog(event) {
    const closes = closesDialog(this.dialog, event);
    // Otherwise Esc, Enter and the arrow press nothing.
    const nothing = event.kind === 'key' && ['Escape', 'ArrowRight', 'Enter'].includes(event.key);
    if (!closes && !nothing) return `${eventText(event)} while a modal dialog is open`;
    if (closes) this.dialog = null;
    return null;
  }

  openDialog(item) {
    this.menuOpen = false;
    this.dialog = kDialogOf[item];
    if (this.timerOn) ++this.coverage.dialogsWhileRunning;
  }

  command(id) {
    const state = this.runState();
    switch (id) {
      case 'Start1':
        ++this.coverage[`starts${state}`];
        if (this.runHasEnded) ++this.coverage.startsAfterTheEnd;
        this.runHasEnded = false;
        this.timerOn = true;
        this.slidersEnabled = false;
        this.status = kStatusRunning;
        this.core._kolidar_start();
        return null;
      case 'Stop11':
        if (this.timerOn) ++this.coverage.stopsWhileRunning;
        this.timerOn = false;
        this.core._kolidar_stop();
        return null;
      case 'wyczysc1':
        ++this.coverage[`restarts${state}`];
        this.timerOn = false;
        this.slidersEnabled = true;
        this.status = kStatusAfterRestart;
        this.runHasEnded = false;
        if (this.core._kolidar_restart()) this.frameHash = null;
        return null;
      case 'Koniec1':
        if (this.timerOn) ++this.coverage.endsWhileRunning;
        this.timerOn = false;
        this.menuOpen = false;
        this.ended = true;
        return null;
      default:
        return `no command ${id} in the window`;
    }
  }

  moveSlider(name, value) {
    if (!this.slidersEnabled) {
      ++this.coverage.sliderMovesRefused;
      return;
    }
    ++this.coverage.sliderMovesWhileIdle;
    this.positions[name] = value;
    if (this.core[kSliders[name].changed](value)) this.frameHash = null;
  }

  // The desktop slider's keys; a locked slider cannot take the focus, and a
  // key that would not move the slider sends no move.
  sliderKey(name, key) {
    if (!this.slidersEnabled) {
      ++this.coverage.sliderMovesRefused;
      return;
    }
    const {min, max, line, page} = kSliders[name];
    const value = this.positions[name];
    const steps = {ArrowRight: line, ArrowUp: line, ArrowLeft: -line, ArrowDown: -line, PageUp: page, PageDown: -page};
    let target = key === 'Home' ? min : key === 'End' ? max : value + steps[key];
    target = Math.min(max, Math.max(min, target));
    if (target === value) {
      ++this.coverage.sliderKeysAtTheEnd;
      return;
    }
    this.moveSlider(name, target);
  }

  tick() {
    if (this.ended || !this.timerOn) return;
    if (this.dialog) ++this.coverage.ticksBehindDialogs;
    const hitBefore = this.core._kolidar_hit();
    if (this.core._kolidar_tick()) this.frameHash = null;
    if (!hitBefore && this.core._kolidar_hit()) ++this.coverage.collisions;
    // The step switches the timer off once both balls have stopped.
    if (!this.core._kolidar_timer_on()) {
      ++this.coverage.runsEndedByThemselves;
      this.timerOn = false;
      this.runHasEnded = true;
    }
  }

  // Where the model and the core it drives disagree: a run state the model
  // got wrong, or a run control that changed.
  selfCheck() {
    // "Koniec" only stops the page's clock; the core waits as it was.
    if (this.ended) return [];
    const core = this.core;
    const differences = [];
    if (Boolean(core._kolidar_timer_on()) !== this.timerOn) differences.push('the core\'s timer differs');
    if (Boolean(core._kolidar_sliders_enabled()) !== this.slidersEnabled) differences.push('the core\'s sliders differ');
    if (core.UTF8ToString(core._kolidar_status()) !== this.status) differences.push('the core\'s status differs');
    return differences;
  }

  // What the page must show now, in the shape the page's look() returns.
  expected() {
    if (this.frameHash === null) {
      const pixels = new Uint32Array(this.core.HEAPU8.buffer, this.core._kolidar_frame(), kFrameBytes / 4);
      this.frameHash = hashPixels(pixels);
    }
    return {
      timer: this.timerOn,
      disabled: kSliderNames.map(() => !this.slidersEnabled),
      values: kSliderNames.map((name) => this.positions[name]),
      labels: kSliderNames.map((name) => this.core.UTF8ToString(this.core[kSliders[name].label]())),
      status: this.status,
      picture: this.frameHash,
      helpMenuOpen: this.menuOpen,
      description: this.dialog === 'form3',
      about: this.dialog === 'form2',
      tasks: this.dialog === 'formZadania',
      ended: this.ended,
    };
  }
}
