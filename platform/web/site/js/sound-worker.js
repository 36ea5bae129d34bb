// Renders sounds off the page's thread: a message {sound, rate} comes back as parts
// {sound, rate, from, length, samples}, in order: the floats (-1 to 1, mono) ready for an
// audio buffer, of the sound's `length` samples those from `from` on; or as
// {sound, failed: true}.
// {broken: true} says the renderer could not start at all.
'use strict';

// Samples a part: the page puts each into its buffer in a task of its own (about 2 ms on a
// slow phone), and a part it is done with is freed at once, as a whole track's would not be.
const PART = 1 << 17;

const pending = [];
let ready = false;

function broken() {
  self.postMessage({ broken: true });
}

function render({ sound, rate }) {
  try {
    if (self.Module._orv_sound_render(sound, rate)) return;
  } catch (err) {
    // Out of memory, say: the page renders it itself.
  }
  self.postMessage({ sound, failed: true });
}

self.Module = {
  onRuntimeInitialized() {
    ready = true;
    pending.splice(0).forEach(render);
  },
  // The 16-bit samples, still in the renderer's heap: made floats here, so the page's thread
  // only puts them in a buffer.
  onRendered(sound, int16, rate) {
    const length = Math.max(1, int16.length);  // as floatSamples makes them
    for (let from = 0; from < length; from += PART) {
      const samples = self.Orv.floatSamples(int16.subarray(from, Math.min(from + PART, length)));
      self.postMessage({ sound, rate, from, length, samples }, [samples.buffer]);
    }
  },
  // Compiled while it downloads (from the whole download where the server does not call it
  // application/wasm); a renderer that cannot load says so instead of failing quietly.
  instantiateWasm(imports, done) {
    const file = `../${named('orvanelle-sound.wasm')}`;
    const whole = () => fetch(file).then((r) => r.arrayBuffer())
      .then((bytes) => WebAssembly.instantiate(bytes, imports));
    const compiled = WebAssembly.instantiateStreaming
      ? WebAssembly.instantiateStreaming(fetch(file), imports).catch(whole)
      : whole();
    compiled.then((result) => done(result.instance, result.module), broken);
    return {};
  },
  onAbort: broken,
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
importScripts(`../${named('js/audio.js')}`);  // floatSamples, as the page's thread makes them
importScripts(`../${named('orvanelle-sound.js')}`);
