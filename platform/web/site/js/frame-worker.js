// Paints the game's canvas off the page's thread. The page hands over, once, the canvas
// (an OffscreenCanvas from transferControlToOffscreen) and a port to the image worker; then
// each task's drawing as FrameSender wrote it down (frames.js). This worker reads and paints
// its share of the first screen's pictures itself (svg-paint.js, shareFirstScreen), from its
// start on. Messages in:
//   {canvas, images}            start;
//   {calls}                     the game's drawing calls;
//   {read: [names]}             pictures to read now, ahead of being asked for;
//   {hidden}                    whether the page is hidden (nothing is painted again then);
//   {snapshot}                  the canvas's pixels, asked for by tests;
//   {imagesBroken}              the image worker failed: pictures are made here instead.
// Messages out: {paints, missing} after each painted frame (the count of frames painted, and
// the pictures that frame had to go without); {snapshot, pixels}.
'use strict';

// The painting code is loaded as the worker starts, while the page waits for the game's;
// this worker's share of the first screen's pictures is fetched meanwhile.
importScripts('../files.js');
const named = (file) => `../${((self.OrvFiles || {}).names || {})[file] || file}`;
importScripts(named('js/svg-paint.js'));

const fetchText = (name) => fetch(`../images/${name}.svg`).then((response) => {
  if (!response.ok) throw new Error(`images/${name}.svg: ${response.status}`);
  return response.text();
});
const here = self.Orv.svg.shareFirstScreen((self.OrvFiles || {}).firstScreen || [])[0];
const fetched = new Map(here.map((name) => [name, fetchText(name)]));
for (const text of fetched.values()) text.catch(() => {});  // a failure comes out when read

importScripts(...['js/damage.js', 'js/images.js', 'js/graphics.js', 'js/frames.js'].map(named));

let taker = null;
let maker = null;

function start({ canvas, images }) {
  const Orv = self.Orv;
  const text = (name) => {
    const early = fetched.get(name);
    fetched.delete(name);
    return early || fetchText(name);
  };
  const makeCanvas = (w, h) => new OffscreenCanvas(w, h);
  maker = new Orv.WorkerMaker(images, new Orv.ThreadMaker(text, makeCanvas), here);
  maker.read(here);
  const gfx = new Orv.CanvasGraphics(canvas, new Orv.ImageStore(maker));
  taker = new Orv.FrameTaker(gfx);
  maker.whenFree = (chore) => taker.whenFree(chore);
  taker.onPainted = (paints, missing) => {
    // The first frame is whole: every later picture is made in the image worker, away from
    // the frames.
    maker.shareEnds();
    self.postMessage({ paints, missing });
  };
}

self.onmessage = (e) => {
  const message = e.data;
  if (message.canvas) {
    start(message);
  } else if (message.calls) {
    taker.take(message.calls);
  } else if (message.read) {
    taker.gfx.images.read(message.read);
  } else if ('hidden' in message) {
    taker.setHidden(message.hidden);
  } else if (message.snapshot) {
    const pixels = taker.gfx.pixels();
    self.postMessage({ snapshot: message.snapshot, pixels }, [pixels.data.buffer]);
  } else if (message.imagesBroken) {
    maker.giveUp();
  }
};
