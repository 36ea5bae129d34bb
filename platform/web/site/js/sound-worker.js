// Renders sounds off the page's thread: a message {sound, rate} comes back as parts
// {sound, rate, from, count, length, samples}, in order: of the sound's `length` 16-bit
// samples (mono), the `count` from `from` on, at the start of `samples` (an Int16Array of
// PART); or as {sound, failed: true}. {broken: true} says the renderer could not start at all.
// Each part's array comes back ({spare}) for a later part: an effect's from the page at once,
// a track's from the music player when the track is let go. What goes across is not left for
// the page's garbage collection, which would hold a track's worth of parts for a while.
'use strict';

// Samples a part: the page makes an effect's floats in its buffer a part a task (about 2 ms
// on a slow phone); a track's go on to the music player as they are.
const PART = 1 << 17;

const spares = [];  // part arrays the page has handed back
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
  // The 16-bit samples, still in the renderer's heap: copied out a part at a time. Half the
  // bytes of floats go across, and they are made floats only where they are played.
  onRendered(sound, int16, rate) {
    const length = Math.max(1, int16.length);  // a buffer needs a sample
    for (let from = 0; from < length; from += PART) {
      const count = Math.min(PART, length - from);
      const samples = spares.pop() || new Int16Array(PART);
      if (int16.length > 0) samples.set(int16.subarray(from, from + count));
      else samples[0] = 0;
      self.postMessage({ sound, rate, from, count, length, samples }, [samples.buffer]);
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
  if (e.data.spare) spares.push(new Int16Array(e.data.spare));
  else if (ready) render(e.data);
  else pending.push(e.data);
};

importScripts('../files.js');
function named(file) {
  return ((self.OrvFiles || {}).names || {})[file] || file;
}
importScripts(`../${named('orvanelle-sound.js')}`);
