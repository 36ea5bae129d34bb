// What a frame changes on the canvas. The canvas keeps the draws of the frame it shows; the
// next frame's draws are lined up with them in order, and only the places where a draw came,
// went or changed are painted again (graphics.js). A place outside every such draw is
// covered by the same draws in the same order in both frames, so it already shows the new
// frame's pixels.
//
// [SECTION] Draws  [SECTION] Lining up  [SECTION] Places
(function (root) {
  'use strict';

  // [SECTION] Draws ---------------------------------------------------------------------------

  // One draw as the game asked for it, with what painting it needs. Two draws show the same
  // pixels when these fields match (`drawable` is the very bitmap painted: a picture that has
  // just loaded, or was made again, is another draw); its place on the canvas follows from
  // them (left, top: where a bitmap lands; stretched: a bitmap of another size, stretched to
  // the place). x0, y0, x1, y1: the pixels it may touch, whole canvas pixels, once `placed`.
  function blankDraw() {
    return {
      kind: 0, id: 0, frame: 0, x: 0, y: 0, w: 0, h: 0, alpha: 1, flag: 0, text: '',
      drawable: null, left: 0, top: 0, stretched: false, placed: false, x0: 0, y0: 0, x1: 0,
      y1: 0, match: -1,
    };
  }

  function sameDraw(a, b) {
    return a.kind === b.kind && a.id === b.id && a.frame === b.frame && a.x === b.x &&
           a.y === b.y && a.w === b.w && a.h === b.h && a.alpha === b.alpha &&
           a.flag === b.flag && a.text === b.text && a.drawable === b.drawable;
  }

  // A frame's draws, in order. Its entries are reused from frame to frame, so a steady game
  // makes no garbage here.
  class DrawList {
    constructor() {
      this.items = [];
      this.count = 0;
    }

    clear() {
      this.count = 0;
    }

    add() {
      if (this.count === this.items.length) this.items.push(blankDraw());
      const d = this.items[this.count++];
      d.placed = false;
      d.stretched = false;
      d.match = -1;
      return d;
    }
  }

  // [SECTION] Lining up -----------------------------------------------------------------------

  // Beyond this many pairs the middle of two frames is not lined up draw by draw: all of it
  // counts as changed (a new screen, say, where little is kept anyway).
  const MOST_PAIRS = 1 << 18;

  // Sets `match` on each draw of `after` to the index of the same draw in `before` (-1: none)
  // and on each draw of `before` to the index in `after`, keeping both in order: the longest
  // run of draws the two frames share. `table` is scratch memory, grown as needed.
  function lineUp(before, after, table) {
    const a = before.items, b = after.items;
    let n = before.count, m = after.count;
    for (let i = 0; i < n; ++i) a[i].match = -1;
    for (let j = 0; j < m; ++j) b[j].match = -1;
    // The same draws at the start and at the end, as most frames begin and end.
    let start = 0;
    while (start < n && start < m && sameDraw(a[start], b[start])) {
      a[start].match = start;
      b[start].match = start;
      ++start;
    }
    while (n > start && m > start && sameDraw(a[n - 1], b[m - 1])) {
      --n;
      --m;
      a[n].match = m;
      b[m].match = n;
    }
    const rows = n - start, cols = m - start;
    if (rows === 0 || cols === 0 || rows * cols > MOST_PAIRS) return table;
    // The longest common run of the middles, from their ends: cell (i, j) holds its length
    // for a[start + i ..] and b[start + j ..].
    const width = cols + 1;
    if (!table || table.length < (rows + 1) * width) table = new Uint16Array((rows + 1) * width);
    for (let j = 0; j <= cols; ++j) table[rows * width + j] = 0;
    for (let i = rows - 1; i >= 0; --i) {
      const row = i * width, below = row + width;
      table[row + cols] = 0;
      for (let j = cols - 1; j >= 0; --j) {
        table[row + j] = sameDraw(a[start + i], b[start + j])
          ? table[below + j + 1] + 1
          : Math.max(table[below + j], table[row + j + 1]);
      }
    }
    for (let i = 0, j = 0; i < rows && j < cols;) {
      if (sameDraw(a[start + i], b[start + j])) {
        a[start + i].match = start + j;
        b[start + j].match = start + i;
        ++i;
        ++j;
      } else if (table[(i + 1) * width + j] >= table[i * width + j + 1]) {
        ++i;
      } else {
        ++j;
      }
    }
    return table;
  }

  // [SECTION] Places --------------------------------------------------------------------------

  // Painting one more place costs about as much as painting this many more pixels (another
  // clip, and the background picture under it copied again), in canvas pixels.
  const PLACE_COST = 96 * 96;
  // At most this many places a frame; the nearest ones are painted as one beyond.
  const MOST_PLACES = 6;
  // A frame that changes at least this share of the canvas is painted whole.
  const MOST_SHARE = 0.6;

  const area = (r) => (r[2] - r[0]) * (r[3] - r[1]);
  // How many pixels painting a and b as one paints beyond painting each alone.
  const waste = (a, b) => (Math.max(a[2], b[2]) - Math.min(a[0], b[0])) *
                          (Math.max(a[3], b[3]) - Math.min(a[1], b[1])) - area(a) - area(b);
  function takeIn(into, r) {
    into[0] = Math.min(into[0], r[0]);
    into[1] = Math.min(into[1], r[1]);
    into[2] = Math.max(into[2], r[2]);
    into[3] = Math.max(into[3], r[3]);
  }

  // The places to paint for these damaged rectangles [x0, y0, x1, y1] (whole pixels) on a
  // canvas of width x height: a few rectangles within the canvas, or null when the whole
  // canvas is to be painted.
  function placesToPaint(damaged, width, height) {
    const places = [];
    for (const r of damaged) {
      const p = [Math.max(0, r[0]), Math.max(0, r[1]), Math.min(width, r[2]),
                 Math.min(height, r[3])];
      if (p[2] > p[0] && p[3] > p[1]) places.push(p);
    }
    // Overlapping or near places are painted as one, as that costs less than two; a place
    // that grew is tried against the others again.
    for (let merged = true; merged;) {
      merged = false;
      for (let i = 0; i < places.length; ++i) {
        for (let j = i + 1; j < places.length; ++j) {
          if (waste(places[i], places[j]) > PLACE_COST) continue;
          takeIn(places[i], places[j]);
          places.splice(j, 1);
          merged = true;
          j = i;
        }
      }
    }
    while (places.length > MOST_PLACES) {
      let best = [0, 1], least = Infinity;
      for (let i = 0; i < places.length; ++i) {
        for (let j = i + 1; j < places.length; ++j) {
          const w = waste(places[i], places[j]);
          if (w < least) {
            least = w;
            best = [i, j];
          }
        }
      }
      takeIn(places[best[0]], places[best[1]]);
      places.splice(best[1], 1);
    }
    const painted = places.reduce((sum, p) => sum + area(p), 0);
    return painted >= MOST_SHARE * width * height ? null : places;
  }

  // A bitmap stretched to its place is sampled by the browser from where the whole lands,
  // and a cut through one may land its pixels otherwise: a place that reaches into a
  // stretched draw of `draws` takes in all of it. The places to paint then
  // (see placesToPaint), or null for the whole canvas.
  function takeInStretched(places, draws, width, height) {
    if (!places) return null;
    const grown = places.map((p) => p.slice());
    for (let changed = true; changed;) {
      changed = false;
      for (const p of grown) {
        for (let i = 0; i < draws.count; ++i) {
          const d = draws.items[i];
          if (!d.stretched || d.x1 <= p[0] || d.x0 >= p[2] || d.y1 <= p[1] || d.y0 >= p[3]) continue;
          if (d.x0 >= p[0] && d.y0 >= p[1] && d.x1 <= p[2] && d.y1 <= p[3]) continue;
          takeIn(p, [d.x0, d.y0, d.x1, d.y1]);
          changed = true;
        }
      }
    }
    return placesToPaint(grown, width, height);
  }

  const exported = { DrawList, sameDraw, lineUp, placesToPaint, takeInStretched };
  root.Orv = root.Orv || {};
  root.Orv.damage = exported;
  if (typeof module === 'object' && module.exports) module.exports = exported;
})(typeof globalThis !== 'undefined' ? globalThis : this);
