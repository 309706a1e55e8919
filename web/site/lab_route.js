// @ts-check
// The page's second view, "Laboratorium", at the address #lab: shown in
// place of the main screen, which goes on as it was and comes back with the
// browser's Back.  A lab setup link (#lab=1.…) shows the view too.
//
// A module, imported only when the view is first asked for (app.js routes
// the addresses here); the view's code, core and style sheet come then.

/** @typedef {import('./lab_view.js').LabView} LabView */

// Whether an address's fragment is the lab's: "#lab", or a lab setup link.
/** @param {string} hash */
export function isLabAddress(hash) {
  return hash === '#lab' || hash.startsWith('#lab=');
}

/** @type {Promise<LabView> | null} */
let loading = null;
/** @type {LabView | null} */
let shown = null;
// The main screen's parts that were on show when the lab came, to be shown
// again when it goes.
/** @type {HTMLElement[]} */
let covered = [];

// What the main screen hands over (app.js sets it before importing this).
function page() {
  return /** @type {NonNullable<typeof globalThis.kolidarLabPage>} */ (globalThis.kolidarLabPage);
}

function view() {
  loading ??= import('./lab_view.js').then(async ({createLabView}) => {
    const context = page();
    const made = await createLabView(context.language, context.separator(), {manualClock: context.manualClock});
    document.getElementById('Jezyk')?.before(made.root);
    made.retranslate();
    context.language.onChange(() => {
      made.retranslate();
      if (!made.root.hidden) made.fit();
    });
    window.addEventListener('resize', () => {
      if (!made.root.hidden) made.fit();
    });
    made.root.querySelector('#labBack')?.addEventListener('click', leaveLab);
    if (context.testHooks) globalThis.kolidarLabTest = testHooks(made);
    keepOffline();
    return made;
  });
  loading.catch(() => {
    loading = null;
  });
  return loading;
}

// The lab's files, which the service worker does not store at install (a
// first visit to the main screen would take longer): handed to it to keep
// once the lab has come, so that it opens without a network from then on.
const kLabFiles = ['lab_route.js', 'lab_view.js', 'lab.css', 'lab.js', 'lab.wasm'];
function keepOffline() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  navigator.serviceWorker.ready.then((registration) => registration.active?.postMessage({keep: kLabFiles}))
      .catch(() => {});
}

// Shows the view for the address the page is at, as app.js routes it.
/** @param {string} hash */
export async function showLabFor(hash) {
  const lab = await view();
  // The address may have moved on while the code came.
  if (!isLabAddress(location.hash)) return lab;
  if (lab.root.hidden) {
    covered = ['Form1', 'ended', 'formPomiary', 'komunikatLinku'].map((id) => document.getElementById(id))
        .filter((part) => part !== null && !part.hidden).map((part) => /** @type {HTMLElement} */ (part));
    for (const part of covered) part.hidden = true;
    lab.open();
    shown = lab;
    document.title = `${lab.root.querySelector('#labTitle')?.textContent} · Kolidar 2D`;
  }
  if (hash.startsWith('#lab=')) lab.linkOpened(hash);
  return lab;
}

// Back to the main screen as it was (the browser's Back, or an address
// that is not the lab's).
export function hideLab() {
  if (!shown) return;
  shown.close();
  shown = null;
  for (const part of covered) part.hidden = false;
  covered = [];
  document.title = 'Kolidar 2D';
  page().relayout();
}

// The view's own way back: the browser's Back where the lab was entered
// from the page, the main screen's address where it was opened directly.
function leaveLab() {
  if (history.state?.kolidarFromMain) {
    history.back();
  } else {
    history.pushState(null, '', location.pathname + location.search);
    hideLab();
  }
}

/**
 * Shows the lab view and, when a setup file's text is given, opens that
 * setup in it (null: the lab as it is).  The address becomes #lab, so that
 * the browser's Back returns to the main screen.
 * @param {string | null} [setupFileText]
 */
export async function openLab(setupFileText = null) {
  if (!isLabAddress(location.hash)) {
    history.pushState({kolidarFromMain: true}, '', '#lab');
  }
  const lab = await showLabFor(location.hash);
  if (setupFileText !== null) lab.setupOpened(setupFileText);
  return lab;
}

// What the browser tests and the figures read, as app.js's hooks.
/** @param {LabView} lab */
function testHooks(lab) {
  return {
    /** @param {number} ticks */
    advance(ticks) {
      for (let i = 0; i < ticks && lab.ticker.running; ++i) lab.ticker.fire();
    },
    timerOn: () => lab.ticker.running,
    // The FNV-1a hash of the core's picture, as the native dump computes it.
    pictureHash: () => fnv64(lab.pictureBytes()),
    // The same over the canvas's pixels, as the browser holds them.
    canvasHash() {
      const canvas = /** @type {HTMLCanvasElement} */ (lab.root.querySelector('#labPicture'));
      const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
      return fnv64(context.getImageData(0, 0, canvas.width, canvas.height).data);
    },
    /** @param {string} text */
    setupOpened: (text) => lab.setupOpened(text),
    core: lab.core,
    /** @param {number} outcome */
    show: (outcome) => lab.show(outcome),
    setupFile: () => lab.string(lab.core._kolidar_lab_setup_file()),
  };
}

/**
 * FNV-1a over bytes, 64 bits in four 16-bit limbs, low first.
 * @param {Uint8Array | Uint8ClampedArray} bytes
 */
function fnv64(bytes) {
  let [h0, h1, h2, h3] = [0x2325, 0x8422, 0x9CE4, 0xCBF2];
  for (const byte of bytes) {
    h0 ^= byte;
    // Times 0x100000001B3: 0x1B3, and 2 to the 40th (two limbs and 8 bits).
    const t0 = h0 * 0x1B3;
    const t1 = h1 * 0x1B3 + (t0 >>> 16);
    const t2 = h2 * 0x1B3 + h0 * 256 + (t1 >>> 16);
    const t3 = h3 * 0x1B3 + h1 * 256 + (t2 >>> 16);
    [h0, h1, h2, h3] = [t0 & 0xFFFF, t1 & 0xFFFF, t2 & 0xFFFF, t3 & 0xFFFF];
  }
  return [h3, h2, h1, h0].map((limb) => limb.toString(16).padStart(4, '0')).join('');
}
