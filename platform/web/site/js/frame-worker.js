// Paints the game's canvas off the page's thread. The page hands over, once, the canvas
// (an OffscreenCanvas from transferControlToOffscreen) and a port to the image worker; then
// each task's drawing as FrameSender wrote it down (frames.js). Messages in:
//   {canvas, images}            start;
//   {calls}                     the game's drawing calls;
//   {read: [names]}             pictures to read now, ahead of being asked for;
//   {hidden}                    whether the page is hidden (nothing is painted again then);
//   {snapshot}                  the canvas's pixels, asked for by tests;
//   {imagesBroken}              the image worker failed: pictures are made here instead;
//   {images}                    a port to a new image worker, as asked ({imagesWanted}), or
//                               null where none started (pictures are made here instead).
// Messages out: {paints, missing} after each painted frame (the count of frames painted, and
// the pictures that frame had to go without); {snapshot, pixels}; {imagesIdle}: the image
// worker has had nothing to make for a while (or cannot paint), let it go; {imagesWanted}: a
// picture is wanted again, start an image worker and send a port to it.
'use strict';

// The painting code is loaded as the worker starts (its names in this build: files.js), while
// the page waits for the game's: the first frame finds it here.
importScripts('../files.js');
importScripts(...['js/damage.js', 'js/svg-paint.js', 'js/images.js', 'js/graphics.js', 'js/frames.js']
  .map((file) => `../${((self.OrvFiles || {}).names || {})[file] || file}`));

let taker = null;
let maker = null;
let portCame = null;  // (port) => void while a new image worker is asked for

function start({ canvas, images }) {
  const Orv = self.Orv;
  const fetchText = (name) => fetch(`../images/${name}.svg`).then((response) => {
    if (!response.ok) throw new Error(`images/${name}.svg: ${response.status}`);
    return response.text();
  });
  const makeCanvas = (w, h) => new OffscreenCanvas(w, h);
  // The page holds the image worker: it lets it go and starts another when asked.
  maker = new Orv.WorkerMaker(images, new Orv.ThreadMaker(fetchText, makeCanvas), {
    start: (ready) => {
      portCame = ready;
      self.postMessage({ imagesWanted: true });
    },
    letGo: (port) => {
      port.close();
      self.postMessage({ imagesIdle: true });
    },
  });
  const gfx = new Orv.CanvasGraphics(canvas, new Orv.ImageStore(maker));
  taker = new Orv.FrameTaker(gfx);
  maker.whenFree = (chore) => taker.whenFree(chore);
  taker.onPainted = (paints, missing) => self.postMessage({ paints, missing });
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
  } else if ('images' in message) {
    const ready = portCame;
    portCame = null;
    if (ready) ready(message.images);
  }
};
