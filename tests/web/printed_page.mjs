// A page printed as Chromium's "Save as PDF" writes it (page.pdf, A4),
// read back by poppler's tools, for the printout tests of "Pomiary" and of
// the lab.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// The page printed as "Save as PDF" prints it, and what pdfinfo and
// pdftotext read in it.  KOLIDAR_KEEP_PDF=FOLDER keeps a copy to look at.
export async function printed(page, name) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kolidar-print-'));
  const file = path.join(folder, `${name}.pdf`);
  await page.pdf({path: file, format: 'A4'});
  if (process.env.KOLIDAR_KEEP_PDF) fs.copyFileSync(file, path.join(process.env.KOLIDAR_KEEP_PDF, `${name}.pdf`));
  const info = execFileSync('pdfinfo', [file], {encoding: 'utf8'});
  const text = execFileSync('pdftotext', ['-layout', file, '-'], {encoding: 'utf8'});
  // After the two heading lines: page, num, type, width, height, color,
  // comp, bpc, enc, interp, ...
  const images = execFileSync('pdfimages', ['-list', file], {encoding: 'utf8'}).split('\n').slice(2)
      .filter((line) => line.trim() !== '').map((line) => line.trim().split(/\s+/))
      .map((fields) => ({width: Number(fields[3]), height: Number(fields[4]), interpolated: fields[9] !== 'no'}));
  fs.rmSync(folder, {recursive: true});
  return {info, text, images};
}

const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
// One line of the text holds these cells in this order, only space between.
export function holdsRow(text, cells) {
  const parts = cells.filter((cell) => cell !== '').map(escaped);
  return new RegExp(`(^|\\s)${parts.join('[ \\t]+')}(\\s|$)`, 'm').test(text);
}

export function assertOneA4Page(info) {
  assert.match(info, /Pages:\s+1\n/, info);
  assert.match(info, /Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts/, info);
}

// The browser's today, as the printout words it.
export const today = (page) => page.evaluate(() => {
  const d = new Date();
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
});
