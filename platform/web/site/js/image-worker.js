// Makes the game's pictures off the page's thread: reads each SVG once (svg-paint.js) and
// paints it at the size asked for on an OffscreenCanvas. Messages in:
//   {read: [names]}                 read these pictures now, ahead of being asked for;
//   {job, name, width, height}      paint `name` at width x height device pixels; jobs are
//                                   painted one at a time in the order they come, each
//                                   picture read as soon as its job comes.
//   {port}                          a MessagePort to take jobs from and answer on instead.
// Messages out: {able} once, whether this browser can paint here at all; then per job
// {job, name, width, height, bitmap} (an ImageBitmap, transferred) or {job, name, failed}.
'use strict';

importScripts('../files.js');
function named(file) {
  return ((self.OrvFiles || {}).names || {})[file] || file;
}
importScripts(`../${named('js/svg-paint.js')}`);

const { PictureShelf, Painter } = self.Orv.svg;
const pictures = new PictureShelf((name) => fetch(`../images/${name}.svg`).then((response) => {
  if (!response.ok) throw new Error(`images/${name}.svg: ${response.status}`);
  return response.text();
}));
const painter = new Painter((w, h) => new OffscreenCanvas(w, h));
// The first screen's pictures are read at once, before anyone asks; a worker started again
// after one was let go (named 'again', workers.js) reads each picture as its job comes.
if (self.name !== 'again') pictures.read((self.OrvFiles || {}).firstScreen || []);

function able() {
  try {
    return typeof OffscreenCanvas === 'function' && !!new OffscreenCanvas(1, 1).getContext('2d');
  } catch (err) {
    return false;
  }
}

let turn = Promise.resolve();  // the job before, once it is painted

function paintInTurn(job) {
  const reading = pictures.get(job.name);
  reading.catch(() => {});  // its failure comes out in its turn
  turn = turn.then(() => paint(job, reading));
}

async function paint({ job, name, width, height }, reading) {
  try {
    const doc = await reading;
    pictures.painted(name);
    const canvas = new OffscreenCanvas(width, height);
    painter.paint(canvas.getContext('2d'), doc, width, height);
    const bitmap = canvas.transferToImageBitmap();
    out.postMessage({ job, name, width, height, bitmap }, [bitmap]);
  } catch (err) {
    // A picture that cannot be read stays unreadable: the page draws nothing for it.
    out.postMessage({ job, name, failed: true, why: String(err && err.message) });
  }
}

// Where the canvas is painted in the frame worker, the page hands a port to it ({port}):
// from then on the jobs come from there and go back there.
let out = self;

function heard(e) {
  if (e.data.port) {
    out = e.data.port;
    out.onmessage = heard;
    out.postMessage({ able: able() });
  } else if (e.data.read) {
    pictures.read(e.data.read);
  } else {
    paintInTurn(e.data);
  }
}

self.onmessage = heard;
self.postMessage({ able: able() });
