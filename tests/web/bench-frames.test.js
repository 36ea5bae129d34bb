// The web bench's frame figures (benchmarks/web_frames.js) from small logs of a page: which
// frame shows a tap, and which gaps between frames a window holds.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');

const { windowFigures } = require(path.join(__dirname, '../../benchmarks/web_frames.js'));

// A page painting at 100, 200 and 300 ms, each frame seen done 10 ms after its start.
const log = (taps, frames = [0, 100, 200, 300, 400]) => ({
  frames,
  shown: [{ paints: 1, at: 110 }, { paints: 2, at: 210 }, { paints: 3, at: 310 }],
  taps,
  longTasks: [[40, 60], [420, 80]],
  steps: [[10, 0], [410, 12]],
});

test('a tap is shown by the first frame painted after the page took it', () => {
  const cases = [
    // [tap, time to its frame]
    [{ at: 50, paints: 0 }, 60],
    // Taken once the frame at 100 had painted, but before that frame was seen done: the
    // next painted frame shows it.
    [{ at: 105, paints: 1 }, 210 - 105],
    // Waited in the queue from 150 while the page was busy: its time counts from 150.
    [{ at: 150, paints: 1 }, 60],
  ];
  for (const [tap, ms] of cases) {
    const figures = windowFigures(log([tap]), 0, 500);
    assert.equal(figures.tapToShownMs, ms, JSON.stringify(tap));
    assert.equal(figures.unshownTaps, 0);
  }
});

test('a tap no frame showed is counted apart, not as shown', () => {
  const figures = windowFigures(log([{ at: 50, paints: 0 }, { at: 350, paints: 3 }]), 0, 500);
  assert.equal(figures.taps, 2);
  assert.equal(figures.unshownTaps, 1);
  assert.equal(figures.tapToShownMs, 60);
  assert.equal(windowFigures(log([{ at: 350, paints: 3 }]), 0, 500).tapToShownMs, null);
});

test('a window holds the gaps and the tasks that start in it', () => {
  const frames = [0, 16, 32, 132, 148, 164, 244];
  // [from, to, longest gap, gaps over 50 ms, longest task]
  const cases = [
    [0, 500, 100, 2, 80],
    [30, 40, 100, 1, 0],  // a gap that starts in the window and ends after it
    [40, 132, 0, 0, 60],  // inside a gap that started in the window before
    [140, 200, 80, 1, 0],
  ];
  for (const [from, to, longest, over, task] of cases) {
    const figures = windowFigures(log([], frames), from, to);
    assert.deepEqual([figures.longestFrameMs, figures.framesOver50, figures.longestTaskMs],
                     [longest, over, task], `window ${from}..${to}`);
  }
});

test('paints and steps per second within a window', () => {
  const figures = windowFigures(log([]), 0, 500);
  assert.equal(figures.paintsPerSecond, 6);
  assert.equal(figures.stepsPerSecond, 30);
});
