// The web bench's frame figures (benchmarks/web_frames.js) from small logs of a page: which
// frame shows a tap, which gaps between frames and which workers' tasks a window holds; and
// the workers' tasks as the bench reads them from a trace (benchmarks/web_trace.js).
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');

const benchmarks = path.join(__dirname, '../../benchmarks');
const { windowFigures, workerBusy } = require(path.join(benchmarks, 'web_frames.js'));
const { workerTasks } = require(path.join(benchmarks, 'web_trace.js'));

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

test('a window\'s longest frame: the larger of the page\'s frames and the painter\'s tasks', () => {
  const frames = [0, 16, 32, 132, 148, 164, 244];
  const workerTasks = [[20, 30, 'frame-worker.js'], [150, 120, 'sound-worker.js'],
                       [160, 70, 'frame-worker.js'], [210, 55, 'frame-worker.js']];
  // [from, to, longest, painter's longest task, its tasks over 50 ms, other workers' longest]
  const cases = [
    [0, 500, 100, 70, 2, 120],  // the sound worker's long task is no frame
    [0, 100, 100, 30, 0, 0],  // the page's gap is the longer
    [200, 300, 55, 55, 1, 0],  // a task belongs to the window it starts in
    [300, 400, 0, 0, 0, 0],
  ];
  for (const [from, to, longest, task, over, others] of cases) {
    const figures = windowFigures({ ...log([], frames), workerTasks }, from, to);
    assert.deepEqual([figures.longestMs, figures.worker.longestTaskMs, figures.worker.tasksOver50,
                      figures.otherWorkers.longestTaskMs], [longest, task, over, others],
                     `window ${from}..${to}`);
  }
  // A page with no workers traced: its frames alone.
  assert.equal(windowFigures(log([], frames), 0, 500).longestMs, 100);
});

test('a worker\'s busy share counts the part of each task inside the window', () => {
  const tasks = [[50, 100, 'a'], [300, 50, 'a'], [900, 200, 'a'], [400, 100, 'b'],
                 [1200, 10, 'b']];
  assert.deepEqual(workerBusy(tasks, 100, 1000), { a: (50 + 50 + 100) / 900, b: 100 / 900 });
});

test('the tasks of the page\'s dedicated workers from a trace, on the page\'s clock', () => {
  const thread = (pid, tid, name) => ({ ph: 'M', name: 'thread_name', pid, tid, args: { name } });
  const task = (pid, tid, ts, dur) => ({ ph: 'X', name: 'RunTask', pid, tid, ts, dur });
  const script = (tid, ts, url) => ({ ph: 'X', name: 'EvaluateScript', pid: 7, tid, ts, dur: 10,
                                      args: { data: { url } } });
  const mark = (name, ts, startTime) => ({ ph: 'I', name, pid: 7, tid: 1, ts,
                                           args: { data: { startTime } } });
  const events = [
    thread(7, 1, 'CrRendererMain'), thread(7, 2, 'DedicatedWorker thread'),
    thread(7, 3, 'DedicatedWorker thread'), thread(7, 4, 'ServiceWorker thread'),
    thread(8, 9, 'DedicatedWorker thread'),  // another renderer's
    // The page's clock read 1000 ms when the trace's read 5000 ms.
    mark('first-frame', 5e6, 1000),
    script(2, 4.95e6, 'http://127.0.0.1:8080/js/files.js'),
    script(2, 4.9e6, 'http://127.0.0.1:8080/js/frame-worker.0123abcd45.js'),
    task(7, 2, 5.1e6, 30000), task(7, 2, 5.11e6, 5000),  // a task inside a task: one task
    task(7, 3, 5.05e6, 2000), task(7, 1, 5.2e6, 90000), task(7, 4, 5.3e6, 80000),
    task(8, 9, 5.4e6, 70000),
  ];
  assert.deepEqual(workerTasks(events, 'first-frame'),
                   [[1050, 2, 'worker thread 3'], [1100, 30, 'frame-worker.js']]);
  assert.throws(() => workerTasks(events, 'floor-first-frame'), /no floor-first-frame mark/);
  // A later trace of the same page: its workers keep the names the first trace found.
  const names = new Map();
  workerTasks(events, 'first-frame', names);
  const later = [thread(7, 2, 'DedicatedWorker thread'), task(7, 2, 9e6, 1000),
                 mark('clock', 8e6, 4000)];
  assert.deepEqual(workerTasks(later, 'clock', names), [[5000, 1, 'frame-worker.js']]);
});
