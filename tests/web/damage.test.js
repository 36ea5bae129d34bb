// What a frame changes on the canvas, outside a browser: which draws of two frames are the
// same (in order), and the few places painted for what changed. That the canvas then shows
// what painting whole shows is tested in Chromium (tests/e2e/web/repaint.test.js).
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');

const js = (name) => require(path.join(__dirname, '../../platform/web/site/js', name));
const { DrawList, lineUp, placesToPaint, takeInStretched } = js('damage.js');
const { CanvasGraphics } = js('graphics.js');

// A frame of image draws, each named by a letter (its sprite) and standing at its x.
function frame(letters) {
  const list = new DrawList();
  for (const [i, letter] of [...letters].entries()) {
    const d = list.add();
    Object.assign(d, { kind: 0, id: letter.charCodeAt(0), frame: 0, x: i === 0 ? 0 : 10,
                       y: 0, w: 0, h: 0, alpha: 1, flag: 0, text: '', drawable: letter });
  }
  return list;
}

// The draws of `after` that match none of `before`, and those of `before` that went.
function changes(before, after) {
  const b = frame(before), a = frame(after);
  lineUp(b, a, null);
  const kept = [];
  for (let j = 0; j < a.count; ++j) {
    const i = a.items[j].match;
    if (i >= 0) {
      assert.equal(b.items[i].match, j, 'matched both ways');
      kept.push([i, j]);
    }
  }
  for (let k = 1; k < kept.length; ++k) {
    assert.ok(kept[k][0] > kept[k - 1][0] && kept[k][1] > kept[k - 1][1], 'in order');
  }
  const came = a.items.slice(0, a.count).filter((d) => d.match < 0).map((d) => d.drawable);
  const went = b.items.slice(0, b.count).filter((d) => d.match < 0).map((d) => d.drawable);
  return { came: came.join(''), went: went.join('') };
}

test('two frames line up on the draws they share, in order', () => {
  const cases = [
    // before, after, came, went
    ['abcde', 'abcde', '', ''],
    ['abcde', 'abXcde', 'X', ''],  // a coin appears among the others
    ['abcde', 'bcde', 'b', 'ab'],  // the first goes: b now stands first, at another x
    ['abcde', 'abde', '', 'c'],
    ['abcde', 'aXcYe', 'XY', 'bd'],  // two changes apart
    ['', 'ab', 'ab', ''],
    ['ab', '', '', 'ab'],
  ];
  for (const [before, after, came, went] of cases) {
    assert.deepEqual(changes(before, after), { came, went }, `${before} -> ${after}`);
  }
  // Two draws that swap places in the order: one of them is painted again over the other.
  const swapped = changes('abcd', 'acbd');
  assert.ok(swapped.came.length === 1 && swapped.came === swapped.went &&
            'bc'.includes(swapped.came), JSON.stringify(swapped));
});

test('a draw whose bitmap was made again is another draw', () => {
  const b = frame('ab'), a = frame('ab');
  a.items[1].drawable = { width: 10, height: 10 };  // the same sprite, a new bitmap
  lineUp(b, a, null);
  assert.deepEqual([a.items[0].match, a.items[1].match], [0, -1]);
});

test('what changed is painted in a few places of whole pixels, or the canvas whole', () => {
  const W = 1000, H = 2000;
  const cases = [
    ['nothing', [], []],
    ['overlapping places are one', [[10, 10, 60, 60], [40, 40, 100, 100]], [[10, 10, 100, 100]]],
    ['near places are one', [[10, 10, 50, 50], [55, 10, 90, 50]], [[10, 10, 90, 50]]],
    ['far places stay apart', [[0, 0, 50, 50], [500, 1500, 550, 1550]],
     [[0, 0, 50, 50], [500, 1500, 550, 1550]]],
    ['cut to the canvas', [[-20, -20, 30, 30], [990, 1990, 1100, 2100], [2000, 10, 2100, 20]],
     [[0, 0, 30, 30], [990, 1990, 1000, 2000]]],
    ['most of the canvas: whole', [[0, 0, 1000, 1300]], null],
  ];
  for (const [what, damaged, places] of cases) {
    assert.deepEqual(placesToPaint(damaged, W, H), places, what);
  }
  // Twenty coins scattered over the screen: a few places, covering every one.
  const coins = [];
  for (let i = 0; i < 20; ++i) {
    const x = (i * 137) % 900, y = (i * 311) % 1900;
    coins.push([x, y, x + 40, y + 40]);
  }
  const few = placesToPaint(coins, W, H);
  assert.ok(few.length <= 6, `${few.length} places`);
  for (const c of coins) {
    assert.ok(few.some((p) => p[0] <= c[0] && p[1] <= c[1] && p[2] >= c[2] && p[3] >= c[3]),
              `coin ${c} is painted`);
  }
});

test('a place that reaches into a stretched bitmap takes in all of it', () => {
  const draws = new DrawList();
  const add = (box, stretched) => Object.assign(draws.add(), { stretched, placed: true,
                                                              x0: box[0], y0: box[1],
                                                              x1: box[2], y1: box[3] });
  add([100, 100, 300, 200], true);  // a stand-in, stretched until its own size is made
  add([600, 100, 700, 200], false);
  assert.deepEqual(takeInStretched([[250, 150, 280, 170], [650, 150, 680, 170]], draws, 1000, 2000),
                   [[100, 100, 300, 200], [650, 150, 680, 170]]);
  assert.equal(takeInStretched(null, draws, 1000, 2000), null, 'whole stays whole');
});

test('a canvas that comes back blank asks for a frame, and gets it whole', () => {
  const listeners = {};
  const painted = [];
  const ctx = { measureText: (text) => ({ width: 10 * text.length }),
                fillText: (text) => painted.push(text) };
  for (const name of ['setTransform', 'fillRect', 'save', 'restore', 'beginPath', 'rect', 'clip']) {
    ctx[name] = () => {};
  }
  const canvas = { width: 720, height: 1280, getContext: () => ctx,
                   addEventListener: (type, f) => { listeners[type] = f; } };
  const noImages = { ahead() {}, trim() {}, lookup: () => ({ bitmap: null, exact: false, failed: true }) };
  const gfx = new CanvasGraphics(canvas, noImages);
  gfx.defineFont(0, 34, true);
  gfx.resize(720, 1280, 1);
  const frame = (purse) => {
    painted.length = 0;
    gfx.beginFrame();
    gfx.text(0, 1, 40, 40, 'title');
    gfx.text(0, 1, 40, 600, purse);
    gfx.endFrame();
    return [...painted];
  };
  assert.deepEqual(frame('100'), ['title', '100'], 'the first frame whole');
  assert.deepEqual(frame('100'), [], 'the same frame: nothing painted');
  assert.deepEqual(frame('101'), ['101'], 'only the purse, far from the title');
  assert.equal(gfx.wantsPaint(), false);
  listeners.contextrestored();
  assert.equal(gfx.wantsPaint(), true, 'the blank canvas asks for a frame');
  assert.deepEqual(frame('101'), ['title', '101'], 'and gets it whole');
  assert.equal(gfx.wantsPaint(), false);
});
