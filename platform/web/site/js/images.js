// The game's pictures as bitmaps of the sizes they are drawn at, made away from the frames:
// in the image worker (image-worker.js) where the browser can paint there, else on this
// thread one picture at a time between frames (svg-paint.js either way). A frame never
// waits: it draws what there is, an older bitmap of another size stretched, or a small
// preview, while the right one is made, and nothing only before anything is there. The image
// worker is let go while it has nothing to make, and started again for the next picture.
//
// Memory: small pictures (coins, buttons, the thief) are kept for good once made; large
// ones (backgrounds, properties, level pictures: more than a tenth of the canvas each, so
// the same pictures at any density) are kept within a budget the page sets (one screen's
// worth), those drawn longest ago going first;
// each large one also keeps a preview of a sixteenth of its pixels, made ahead, so a screen
// opened first or again shows at once, a little coarse while its sharp background is made
// (a tenth to a quarter of a second on a slow phone). Stretched without smoothing, each of
// its pixels is four canvas pixels across: on the flat shapes of the backgrounds and
// properties only their edges show it, for that moment, and the previews of every screen
// hold a quarter of the memory that previews of a quarter of the pixels did (2 MB against
// 8 on a 2x canvas).
//
// [SECTION] Store  [SECTION] Makers
(function (root) {
  'use strict';

  // Until the page sets its canvas: a tenth of a 3x phone's.
  const LARGE_BYTES = 1 << 20;
  const PREVIEW_DIVISOR = 4;  // a preview's width and height, as parts of the full size

  const release = (bitmap) => {
    if (!bitmap) return;
    if (typeof bitmap.close === 'function') bitmap.close();
    else bitmap.width = 0;  // a canvas hands its memory back at once
  };
  const bytesOf = (w, h) => w * h * 4;

  // [SECTION] Store ------------------------------------------------------------------------

  class ImageStore {
    // `maker` paints jobs {name, width, height} and calls back finished(job, bitmap) or
    // failed(job) (see the makers below).
    constructor(maker) {
      this.maker = maker;
      this.entries = new Map();  // name -> {full, preview, failed, lastUsed}
      this.urgent = [];  // jobs a frame is waiting for, oldest first
      this.later = [];   // jobs made ahead, in the order the screens want them
      this.queued = new Set();  // job keys asked for and not yet made
      this.making = new Map();  // key -> job, handed to the maker and not back yet
      this.urgentMaking = 0;  // of those, the jobs a frame waits for
      this.budget = Infinity;  // bytes of large full-size bitmaps
      this.largeFrom = LARGE_BYTES;  // a bitmap of more bytes than this is large
      this.madeJobs = 0;  // for tests and measurements
      this.onMade = null;  // called once a picture is made, or has failed
      maker.attach(this);
    }

    entry(name) {
      let e = this.entries.get(name);
      if (!e) {
        e = { full: null, preview: null, failed: false, lastUsed: 0 };
        this.entries.set(name, e);
      }
      return e;
    }

    // What to draw for `name` at width x height now: {bitmap, exact}; bitmap is null while
    // nothing of it is made, and for good once it failed (failed: true).
    lookup(name, width, height, tick) {
      const e = this.entry(name);
      if (e.failed) return { bitmap: null, exact: false, failed: true };
      e.lastUsed = tick;
      if (e.full && e.full.width === width && e.full.height === height) {
        return { bitmap: e.full.bitmap, exact: true, failed: false };
      }
      this.ask({ name, width, height, kind: 'full' }, this.urgent);
      const standIn = e.full || e.preview;
      return { bitmap: standIn ? standIn.bitmap : null, exact: false, failed: false };
    }

    // Made when nothing is waiting, in the order asked; `ahead` replaces the previous list.
    ahead(jobs) {
      for (const job of this.later) this.queued.delete(keyOf(job));
      this.later = [];
      for (const { name, width, height } of jobs) this.ask({ name, width, height, kind: 'ahead' }, this.later);
      this.pump();
    }

    // Reads these pictures now (the first screen's, while the game's code compiles).
    read(names) {
      this.maker.read(names);
    }

    ask(job, queue) {
      const key = keyOf(job);
      if (this.queued.has(key)) {
        // Asked for ahead and now wanted at once: it moves up, or, being made already, is
        // waited for.
        if (queue === this.urgent) {
          const at = this.later.findIndex((j) => keyOf(j) === key);
          if (at >= 0) {
            this.urgent.push(Object.assign(this.later.splice(at, 1)[0], { kind: 'full' }));
            this.pump();
          }
          const making = this.making.get(key);
          if (making && !making.urgent) {
            making.urgent = true;
            this.urgentMaking += 1;
          }
        }
        return;
      }
      this.queued.add(key);
      queue.push(job);
      this.pump();
    }

    // What an ahead job makes once its turn comes: the full size where it is small or fits
    // the budget, else a preview; nothing where enough is there already.
    resolve(job) {
      const e = this.entry(job.name);
      if (e.failed) return null;
      if (job.kind === 'full' || job.kind === 'preview') return job;
      if (e.full && e.full.width === job.width && e.full.height === job.height) return null;
      if (!this.isLarge(job.width, job.height) ||
          this.largeBytes() + bytesOf(job.width, job.height) <= this.budget) {
        return Object.assign(job, { kind: 'full' });
      }
      return e.preview || e.full ? null : previewOf(job);
    }

    // What frames wait for goes to the maker at once, all of it: the makers take their jobs
    // in the order given, and none then waits between two for its answer to come through
    // this thread (a worker's thread, busy painting). What is made ahead goes one job at a
    // time, once nothing else is being made, so that what a frame wants overtakes it.
    pump() {
      while (this.urgent.length) this.send(this.urgent.shift(), true);
      while (this.making.size === 0 && this.later.length) this.send(this.later.shift(), false);
    }

    send(next, urgent) {
      this.queued.delete(keyOf(next));
      const job = this.resolve(next);
      if (!job) return;
      // Counted as asked for until it is made, so the frames meanwhile do not ask again.
      const key = keyOf(job);
      this.queued.add(key);
      job.urgent = urgent;
      this.making.set(key, job);
      if (urgent) this.urgentMaking += 1;
      this.maker.make(job);
    }

    // A job is back from the maker, made or failed.
    back(job) {
      const key = keyOf(job);
      this.queued.delete(key);
      this.making.delete(key);
      if (job.urgent) this.urgentMaking -= 1;
    }

    finished(job, bitmap) {
      this.back(job);
      this.madeJobs += 1;
      const e = this.entry(job.name);
      const made = { bitmap, width: job.width, height: job.height };
      if (job.kind === 'preview') {
        release(e.preview && e.preview.bitmap);
        e.preview = made;
      } else {
        release(e.full && e.full.bitmap);
        e.full = made;
        // A large picture's first full bitmap leaves a preview behind, for when it is gone.
        if (this.isLarge(job.width, job.height) && !e.preview) {
          this.ask(previewOf(job), this.later);
        }
      }
      this.pump();
      if (this.onMade) this.onMade();
    }

    failed(job) {
      this.back(job);
      this.entry(job.name).failed = true;
      this.pump();
      if (this.onMade) this.onMade();
    }

    // Whether a picture a frame drew is still to be made (asked for, or being made).
    waitingForUrgent() {
      return this.urgent.length > 0 || this.urgentMaking > 0;
    }

    isLarge(width, height) {
      return bytesOf(width, height) > this.largeFrom;
    }

    largeBytes() {
      let sum = 0;
      for (const e of this.entries.values()) {
        if (e.full && this.isLarge(e.full.width, e.full.height)) sum += bytesOf(e.full.width, e.full.height);
      }
      return sum;
    }

    // Keeps the large full-size bitmaps within the budget: those not drawn for the longest
    // go first, none drawn in frame `tick`.
    trim(tick) {
      let over = this.largeBytes() - this.budget;
      if (over <= 0) return;
      const large = [...this.entries.values()]
        .filter((e) => e.full && this.isLarge(e.full.width, e.full.height) && e.lastUsed !== tick)
        .sort((a, b) => a.lastUsed - b.lastUsed);
      for (const e of large) {
        if (over <= 0) break;
        over -= bytesOf(e.full.width, e.full.height);
        release(e.full.bitmap);
        e.full = null;
      }
    }

    // Bytes held in bitmaps: {small, large, previews}.
    held() {
      const out = { small: 0, large: 0, previews: 0 };
      for (const e of this.entries.values()) {
        if (e.full) out[this.isLarge(e.full.width, e.full.height) ? 'large' : 'small'] += bytesOf(e.full.width, e.full.height);
        if (e.preview) out.previews += bytesOf(e.preview.width, e.preview.height);
      }
      return out;
    }
  }

  const previewOf = (job) => ({
    name: job.name, kind: 'preview',
    width: Math.max(1, Math.ceil(job.width / PREVIEW_DIVISOR)),
    height: Math.max(1, Math.ceil(job.height / PREVIEW_DIVISOR)),
  });
  const keyOf = (job) => `${job.name} ${job.width}x${job.height} ${job.kind === 'preview' ? 'p' : ''}`;

  // [SECTION] Makers -----------------------------------------------------------------------

  // Paints on this thread, one job in each pause between frames, in the order given (each
  // picture is read as soon as its job comes). `fetchText(name)` gives a picture's SVG
  // text; `makeCanvas(w, h)` a canvas.
  class ThreadMaker {
    constructor(fetchText, makeCanvas, later = (f) => setTimeout(f, 0)) {
      this.fetchText = fetchText;
      this.makeCanvas = makeCanvas;
      this.later = later;
      this.pictures = new root.Orv.svg.PictureShelf(fetchText);
      this.painter = new root.Orv.svg.Painter(makeCanvas);
      this.turn = Promise.resolve();  // the job before, once it is done
    }

    attach(store) {
      this.store = store;
    }

    read(names) {
      this.pictures.read(names);
    }

    make(job) {
      const reading = this.pictures.get(job.name);
      reading.catch(() => {});  // its failure comes out in its turn
      this.turn = this.turn.then(() => reading).then((doc) => new Promise((done) => this.later(() => {
        this.pictures.painted(job.name);
        const canvas = this.makeCanvas(job.width, job.height);
        this.painter.paint(canvas.getContext('2d'), doc, job.width, job.height);
        // In a worker, a bitmap: drawn at once, with nothing left to finish on the frame's way.
        done(canvas.transferToImageBitmap ? canvas.transferToImageBitmap() : canvas);
      }))).then((canvas) => this.store.finished(job, canvas), (err) => {
        console.warn(String(err && err.message));
        this.store.failed(job);
      }).catch((err) => console.error(err));
    }
  }

  // The image worker is let go after this long with nothing to make (ms). Past the first
  // seconds it has made every picture asked for ahead and is wanted only now and then (a
  // background let go for the budget and drawn again, a new size after a resize), while its
  // heap and thread hold some 6 MB of a phone's memory. While a new one starts the frames
  // draw a preview or an older size, as they do while any picture is made. Long enough that
  // a player going from screen to screen keeps the one there is.
  const IMAGE_WORKER_IDLE_MS = 3000;

  // Hands the jobs to the image worker; where the worker says it cannot paint (no
  // OffscreenCanvas there), or it breaks, the jobs go to `fallback` (a ThreadMaker) instead.
  // A picture made ahead, which no frame waits for, is taken in through `whenFree(f)` (in the
  // frame worker: while no frame waits to be painted).
  // With `restarts`, the worker is let go once it has had nothing to make for `idleMs`, and
  // another started for the next job; the jobs asked for meanwhile go to the new one:
  //   start(ready)   start a worker (or a port to one): ready(worker) once there is one, or
  //                  ready(null) where none starts (the jobs then go to `fallback`);
  //   letGo(worker)  let it go (a worker's terminate() where not given);
  //   after(f, ms)   runs f in ms unless the function it returns is called (setTimeout's).
  class WorkerMaker {
    constructor(worker, fallback, restarts = null) {
      this.fallback = fallback;
      this.restarts = restarts && Object.assign({
        letGo: (w) => w.terminate(),
        idleMs: IMAGE_WORKER_IDLE_MS,
        after: (f, ms) => {
          const timer = setTimeout(f, ms);
          return () => clearTimeout(timer);
        },
      }, restarts);
      this.whenFree = (f) => f();
      this.worker = null;  // null while let go, or starting
      this.starting = false;
      this.able = null;  // unknown until the worker says; false for good once given up
      this.jobs = new Map();  // id -> job, sent or waiting for the worker, until back
      this.unsent = [];  // ids of the jobs asked for while there was no worker
      this.takingIn = 0;  // pictures back and not yet taken in (whenFree)
      this.cancelIdle = null;
      this.nextJob = 1;
      this.workers = 0;  // workers started, the first one included: for tests
      this.adopt(worker);
    }

    adopt(worker) {
      this.worker = worker;
      this.able = null;
      this.workers += 1;
      worker.onmessage = (e) => this.heard(e.data);
      worker.onerror = (e) => {
        if (e && e.preventDefault) e.preventDefault();
        this.giveUp();
      };
    }

    attach(store) {
      this.store = store;
      this.fallback.attach(store);
    }

    // Reading ahead is only worth it to a worker that is there: one let go reads each picture
    // as its job comes.
    read(names) {
      if (this.able === false) this.fallback.read(names);
      else if (this.worker) this.worker.postMessage({ read: names });
    }

    make(job) {
      if (this.able === false) {
        this.fallback.make(job);
        return;
      }
      this.stayAwake();
      const id = this.nextJob++;
      this.jobs.set(id, job);
      if (this.worker) {
        this.send(id);
        return;
      }
      this.unsent.push(id);
      if (!this.starting) this.startAgain();
    }

    send(id) {
      const job = this.jobs.get(id);
      this.worker.postMessage({ job: id, name: job.name, width: job.width, height: job.height });
    }

    startAgain() {
      this.starting = true;
      this.restarts.start((worker) => {
        this.starting = false;
        if (this.able === false) {  // given up meanwhile
          if (worker) this.restarts.letGo(worker);
          return;
        }
        if (!worker) {
          this.giveUp();
          return;
        }
        this.adopt(worker);
        for (const id of this.unsent.splice(0)) this.send(id);
      });
    }

    heard(message) {
      if ('able' in message) {
        if (!message.able) this.giveUp();
        else this.able = true;
        return;
      }
      const job = this.jobs.get(message.job);
      if (!job) return;
      this.jobs.delete(message.job);
      this.takingIn += 1;
      const takeIn = () => {
        this.takingIn -= 1;
        if (message.failed) {
          console.warn(message.why);
          this.store.failed(job);
        } else {
          this.store.finished(job, message.bitmap);
        }
        // Taking it in may have asked for the next job made ahead.
        if (this.idle()) this.stayAwake(this.restarts.idleMs);
      };
      if (job.urgent) takeIn();
      else this.whenFree(takeIn);
    }

    // Whether the worker could go: nothing sent to it or waiting to be taken in. Only a worker
    // that has made something is let go, so that the first screen's pictures it reads while
    // the game loads are not lost.
    idle() {
      return this.restarts !== null && this.worker !== null && this.able === true &&
             this.jobs.size === 0 && this.takingIn === 0;
    }

    // No letting go for now; with `ms`, once that long has passed with nothing asked.
    stayAwake(ms) {
      if (this.cancelIdle) this.cancelIdle();
      this.cancelIdle = null;
      if (ms === undefined) return;
      this.cancelIdle = this.restarts.after(() => {
        this.cancelIdle = null;
        if (!this.idle()) return;
        const worker = this.worker;
        worker.onmessage = null;
        worker.onerror = null;
        this.worker = null;
        this.able = null;
        this.restarts.letGo(worker);
      }, ms);
    }

    giveUp() {
      if (this.able === false) return;
      this.able = false;
      this.stayAwake();
      const worker = this.worker;
      this.worker = null;
      if (worker && this.restarts) this.restarts.letGo(worker);
      else if (worker && worker.terminate) worker.terminate();  // a port to it is just let go
      const jobs = [...this.jobs.values()];
      this.jobs.clear();
      this.unsent = [];
      for (const job of jobs) this.fallback.make(job);
    }
  }

  const api = {
    ImageStore, ThreadMaker, WorkerMaker, LARGE_BYTES, PREVIEW_DIVISOR, IMAGE_WORKER_IDLE_MS,
  };
  root.Orv = root.Orv || {};
  Object.assign(root.Orv, api);
  if (typeof module === 'object' && module.exports) module.exports = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
