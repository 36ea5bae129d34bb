// Renders sounds off the page's thread: a message {sound, rate} comes back as
// {sound, rate, samples} (16-bit mono), or {sound, failed: true}.
'use strict';

const pending = [];
let ready = false;

function render({ sound, rate }) {
  const m = self.Module;
  const countPtr = m._malloc(4);
  try {
    const ptr = m._orv_sound_render(sound, rate, countPtr);
    const count = m.HEAP32[countPtr >> 2];
    if (!ptr) {
      self.postMessage({ sound, failed: true });
      return;
    }
    const samples = new Int16Array(m.HEAP16.subarray(ptr >> 1, (ptr >> 1) + count));
    m._free(ptr);
    self.postMessage({ sound, rate, samples }, [samples.buffer]);
  } finally {
    m._free(countPtr);
  }
}

self.Module = {
  onRuntimeInitialized() {
    ready = true;
    pending.splice(0).forEach(render);
  },
  // The renderer's files stand beside the page, one folder up from this script, under the
  // names of this build.
  locateFile: (name) => `../${named(name)}`,
  print: () => {},
  printErr: () => {},
};

self.onmessage = (e) => {
  if (ready) render(e.data);
  else pending.push(e.data);
};

importScripts('../files.js');
function named(file) {
  return ((self.OrvFiles || {}).names || {})[file] || file;
}
importScripts(`../${named('orvanelle-sound.js')}`);
