// The page's workers start here, before its other scripts have loaded: the image worker reads
// the first screen's pictures at once, and the frame worker has loaded its scripts by the
// time the game's code is compiled. page.js takes them over (Orv.workers); an image worker
// let go for being idle is started again with Orv.workers.imagesAgain().
(function () {
  'use strict';

  const Orv = (window.Orv = window.Orv || {});
  // A code file's name in this build (files.js: named by content), or its plain name.
  Orv.named = (file) => ((window.OrvFiles || {}).names || {})[file] || file;

  const start = (file, options) => {
    try {
      return new Worker(Orv.named(file), options);
    } catch (err) {
      return null;
    }
  };

  // Whether this browser lets a worker paint the page's canvas.
  function canPaintInWorker(canvas) {
    try {
      return typeof canvas.transferControlToOffscreen === 'function' &&
             typeof Worker === 'function' && !!new OffscreenCanvas(1, 1).getContext('2d');
    } catch (err) {
      return false;
    }
  }

  // Safari before 16.4 (iOS 15, 16.0 to 16.3) has no OffscreenCanvas: neither worker can paint
  // there, and the page paints the canvas and makes its pictures itself (as with
  // ?painter=page).
  const here = new URLSearchParams(window.location.search).get('painter') === 'page';
  const canvas = document.getElementById('play');
  const inWorkers = !here && !!canvas && canPaintInWorker(canvas);
  Orv.workers = {
    images: inWorkers ? start('js/image-worker.js') : null,
    frames: inWorkers ? start('js/frame-worker.js') : null,
    // Named so that it does not read the first screen's pictures again: they are made.
    imagesAgain: () => start('js/image-worker.js', { name: 'again' }),
  };
})();
