// What a frame changes on the canvas, outside a browser: which draws of two frames are the
// same (in order), and the few places painted for what changed. That the canvas then shows
// what painting whole shows is tested in Chromium (tests/e2e/web/repaint.test.js).
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');

const { DrawList, lineUp, placesToPaint } =
  require(path.join(__dirname, '../../platform/web/site/js/damage.js'));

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
