// @ts-check
// The way to "Laboratorium" on the page, for whoever has a setup to open in it.

/** @param {string} setupFileText the lab's setup file, as text */
// eslint-disable-next-line no-unused-vars
export async function openLab(setupFileText) {
  location.hash = '#lab';
}
