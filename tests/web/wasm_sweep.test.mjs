// The WebAssembly core against the native one over every slider setting:
// the same contact and stop ticks and the same final state, bit for bit.
// Needs only node: KOLIDAR_SITE (the built site) and KOLIDAR_WEB_DATA (the
// native references).
import assert from 'node:assert/strict';
import test from 'node:test';

import {loadCore, references} from './site.mjs';

test('every slider setting runs as in the native build', async () => {
  const core = await loadCore();
  const {sweep} = references();
  const differing = [];
  let i = 0;
  for (let speed = 2; speed <= 10; ++speed) {
    for (let mass = 1; mass <= 9; ++mass) {
      for (let impact = 0; impact <= 199; ++impact, ++i) {
        if (core._kolidar_run_fingerprint(speed, mass, impact) >>> 0 !== sweep[i]) differing.push([speed, mass, impact]);
      }
    }
  }
  assert.equal(i, sweep.length);
  assert.deepEqual(differing.slice(0, 20), [], `${differing.length} settings differ`);
});

test('the labels and status follow the run control', async () => {
  const core = await loadCore();
  const text = (ptr) => core.UTF8ToString(ptr);
  const separator = core._malloc(4);
  core.stringToUTF8(',', separator, 4);
  core._kolidar_create(separator);
  core._free(separator);
  assert.equal(text(core._kolidar_status()), 'Ustaw parametry i nasiśnij Start');
  core._kolidar_mass_changed(1);
  core._kolidar_impact_changed(199);
  assert.deepEqual([text(core._kolidar_mass_label()), text(core._kolidar_impact_label())], ['0,2', '1,99']);
  core._kolidar_start();
  assert.equal(core._kolidar_sliders_enabled(), 0);
  assert.equal(text(core._kolidar_status()), 'Aby zmienić parametry wybierz "Restart"');
});
