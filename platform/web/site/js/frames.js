// The game's drawing, sent to the frame worker (frame-worker.js), which paints the canvas
// there: the page's thread only runs the game's steps and writes down what each frame draws.
// A frame's painting (lining it up with the last, cutting to what changed, drawing the
// bitmaps, committing the big canvas) then never holds up a touch or a step.
//
// FrameSender stands where CanvasGraphics (graphics.js) stands on the page's thread, with
// the same calls; each call becomes a few entries of one flat list, posted once the page's
// task is done (so a step's whole frame goes in one message). FrameTaker, in the worker,
// plays the list back into a CanvasGraphics: the calls between beginFrame and endFrame are a
// frame, kept to be painted again when a picture it waited for is made; the others
// (definitions, a new size) are done at once. Frames that arrive faster than the worker
// paints are not all painted: the newest stands for them. Until a frame has been painted
// whole (the page shows no canvas yet), each frame is painted as it arrives, so that its
// pictures are asked for at once.
(function (root) {
  'use strict';

  // The calls that cross, by their number in this list, with their count of arguments.
  const CALLS = [
    ['defineSprite', 7], ['defineFont', 3], ['ahead', 2], ['defineBanner', 4],
    ['defineBannerText', 5], ['resize', 3], ['beginFrame', 0], ['image', 6],
    ['imagePart', 5], ['text', 5], ['banner', 4], ['endFrame', 0], ['veil', 2],
  ];
  const NUMBER = new Map(CALLS.map(([name], i) => [name, i]));
  const BEGIN = NUMBER.get('beginFrame'), END = NUMBER.get('endFrame');

  class FrameSender {
    // `worker` takes the lists; `later(f)` runs f once the page's current task is done.
    constructor(worker, later = (f) => queueMicrotask(f)) {
      this.worker = worker;
      this.later = later;
      this.calls = [];
      this.paints = 0;  // frames the worker painted, as it last said
      this.missing = 0;  // pictures its last painted frame had to go without
      this.lastBanner = null;  // where the last frame drew the banner, for tests
      this.onPainted = null;
      this.snapshots = new Map();
      this.nextSnapshot = 1;
      this.images = { read: (names) => this.post({ read: names }) };
      for (const [name, count] of CALLS) {
        if (typeof this[name] !== 'function') this[name] = (...args) => this.call(NUMBER.get(name), args, count);
      }
      worker.onmessage = (e) => this.heard(e.data);
    }

    call(number, args, count) {
      if (this.calls.length === 0) this.later(() => this.flush());
      this.calls.push(number);
      for (let i = 0; i < count; ++i) this.calls.push(args[i]);
    }

    banner(x, y, width, height) {
      this.lastBanner = { x, y, width, height };
      this.call(NUMBER.get('banner'), [x, y, width, height], 4);
    }

    flush() {
      if (this.calls.length === 0) return;
      const calls = this.calls;
      this.calls = [];
      this.worker.postMessage({ calls });
    }

    post(message) {
      this.flush();
      this.worker.postMessage(message);
    }

    // The worker paints again by itself once a picture it waited for is made.
    wantsPaint() {
      return false;
    }

    // Whether the page is hidden: the worker paints nothing again meanwhile.
    setHidden(hidden) {
      this.post({ hidden });
    }

    // The canvas's pixels: {width, height, data}.
    snapshot() {
      const id = this.nextSnapshot++;
      return new Promise((resolve) => {
        this.snapshots.set(id, resolve);
        this.post({ snapshot: id });
      });
    }

    heard(message) {
      if (message.snapshot) {
        const resolve = this.snapshots.get(message.snapshot);
        this.snapshots.delete(message.snapshot);
        if (resolve) resolve(message.pixels);
        return;
      }
      if (!('paints' in message)) return;  // about the image worker, for page.js
      this.paints = message.paints;
      this.missing = message.missing;
      if (this.onPainted) this.onPainted();
    }
  }

  class FrameTaker {
    // `gfx` is the worker's CanvasGraphics; `later(f)` runs f after the messages waiting now.
    constructor(gfx, later = (f) => setTimeout(f, 0)) {
      this.gfx = gfx;
      this.later = later;
      this.frame = null;  // the newest frame's calls, painted or not
      this.due = false;  // whether that frame waits to be painted
      this.scheduled = false;
      this.hidden = false;
      this.wholeOnce = false;  // whether a frame with every picture has been painted
      this.onPainted = null;
      this.chores = [];  // work no frame waits for, done while no frame is due (whenFree)
      this.choresScheduled = false;
      this.paintedSinceChore = false;
      gfx.images.onMade = () => this.paintAgainIfWaiting();
      if (gfx.canvas.addEventListener) {
        gfx.canvas.addEventListener('contextrestored', () => this.paintAgainIfWaiting());
      }
    }

    // The last frame drew a picture still being made, or the canvas lost it: it is painted
    // again, unless the page is hidden (then once it shows).
    // Until a frame has been painted whole the page shows no canvas, so the frame is
    // painted again once every picture it waits for is there, not as each comes.
    paintAgainIfWaiting() {
      if (this.hidden || !this.frame || !this.gfx.wantsPaint()) return;
      if (!this.wholeOnce && this.gfx.images.waitingForUrgent()) return;
      this.paintSoon();
    }

    setHidden(hidden) {
      this.hidden = hidden;
      this.paintAgainIfWaiting();
    }

    // Plays a list from FrameSender: what is not a frame at once, the last frame soon.
    take(calls) {
      for (let at = 0; at < calls.length;) {
        const number = calls[at];
        if (number === BEGIN) {
          const end = endOfFrame(calls, at);
          this.frame = calls.slice(at + 1, end);
          this.due = true;
          at = end + 1;
          continue;
        }
        const count = CALLS[number][1];
        this.gfx[CALLS[number][0]](...calls.slice(at + 1, at + 1 + count));
        at += 1 + count;
      }
      if (!this.due) return;
      // The first frame's pictures are asked for now, not after the tasks waiting here.
      if (this.wholeOnce) this.paintSoon();
      else this.paint();
    }

    // Work no frame waits for (a picture made ahead coming in) is done while no frame is
    // due: after the paint, a piece a task, so that a frame arriving meanwhile goes first
    // (but one piece after each paint whatever comes, so frames in a row hold none back).
    whenFree(chore) {
      if (this.chores.length === 0) this.paintedSinceChore = false;
      this.chores.push(chore);
      this.choresSoon();
    }

    choresSoon() {
      if (this.choresScheduled || this.chores.length === 0) return;
      this.choresScheduled = true;
      this.later(() => {
        this.choresScheduled = false;
        if (this.due && !this.paintedSinceChore) return;  // the paint first; it calls again
        this.paintedSinceChore = false;
        this.chores.shift()();
        this.choresSoon();
      });
    }

    paintSoon() {
      this.due = true;
      if (this.scheduled) return;
      this.scheduled = true;
      this.later(() => {
        this.scheduled = false;
        if (this.due) this.paint();
      });
    }

    paint() {
      this.due = false;
      this.paintedSinceChore = true;
      this.choresSoon();
      const gfx = this.gfx, calls = this.frame;
      gfx.beginFrame();
      for (let at = 0; at < calls.length;) {
        const [name, count] = CALLS[calls[at]];
        gfx[name](...calls.slice(at + 1, at + 1 + count));
        at += 1 + count;
      }
      gfx.endFrame();
      if (gfx.missing === 0) this.wholeOnce = true;
      if (this.onPainted) this.onPainted(gfx.paints, gfx.missing);
    }
  }

  // Where the frame that begins at `begin` ends (its endFrame), or the list's end.
  function endOfFrame(calls, begin) {
    let at = begin + 1;
    while (at < calls.length && calls[at] !== END) at += 1 + CALLS[calls[at]][1];
    return at;
  }

  const api = { FrameSender, FrameTaker };
  root.Orv = root.Orv || {};
  Object.assign(root.Orv, api);
  if (typeof module === 'object' && module.exports) module.exports = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
