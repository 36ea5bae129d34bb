// What a player sees of a page, frame by frame: the in-page watcher (installed before the
// page's own scripts run) and the figures made from its log.
//
// The watcher logs every animation frame's start, the end of each frame that painted a
// changed picture, every tap and every long task:
// - a frame "shown": the page's count of painted frames (`paints`) went up in it. The count
//   is read in a message posted from the frame's animation callback, which runs only once
//   the whole frame (every page's callbacks, style, layout, the canvas's commit) is done;
// - a tap: its input event's time (when the touch came in, however long the page then kept
//   it waiting) and the count of painted frames once the page's own handler had taken it:
//   the tap is shown by the first frame painted after that (a frame paints only when the
//   game stepped, and a step takes every touch that came before it).
'use strict';

// Runs in the page (page.addInitScript): `counter` names the page's count of painted frames.
function watchFrames(counter) {
  const paints = counter === 'floor'
    ? () => (window.floorPage ? window.floorPage.paints : 0)
    : () => (window.OrvPage && window.OrvPage.gfx ? window.OrvPage.gfx.paints : 0);
  const steps = () => (window.orvanelle ? window.orvanelle.steps() : 0);
  const log = { frames: [], shown: [], taps: [], longTasks: [], steps: [] };
  window.benchFrames = log;
  const channel = new MessageChannel();
  let seen = 0;
  channel.port1.onmessage = () => {
    log.steps.push([performance.now(), steps()]);
    const now = paints();
    if (now === seen) return;
    seen = now;
    log.shown.push({ paints: now, at: performance.now() });
  };
  const tick = (start) => {
    log.frames.push(start);
    channel.port2.postMessage(0);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
  // Bubbling: the canvas's own handler has run by the time this one does.
  window.addEventListener('pointerdown', (e) => {
    log.taps.push({ at: e.timeStamp, paints: paints() });
  });
  try {
    new PerformanceObserver((list) => {
      for (const task of list.getEntries()) log.longTasks.push([task.startTime, task.duration]);
    }).observe({ type: 'longtask', buffered: true });
  } catch (err) {
    // No long-task timing in this browser: the frames' gaps alone tell.
  }
}

// The time from each tap to the end of the first frame painted after the page took it
// (null: no frame showed it before the log ends).
function tapLatencies(log, taps) {
  return taps.map((tap) => {
    const shown = log.shown.find((s) => s.paints > tap.paints);
    return shown ? shown.at - tap.at : null;
  });
}

// The rise of a count logged as [time, count] pairs, per second.
function perSecond(counts) {
  if (counts.length < 2) return 0;
  const [t0, n0] = counts[0];
  const [t1, n1] = counts[counts.length - 1];
  return t1 > t0 ? (n1 - n0) / ((t1 - t0) / 1000) : 0;
}

// The frames and taps in [from, to) of the page's clock, in ms:
//   longestFrameMs   the longest gap between two animation frames that starts in the window
//                    (a gap belongs to the window its first frame starts in: windows side
//                    by side count each gap once, and the frame that draws the first picture,
//                    which starts before its mark, is not one of the frames after it);
//   framesOver50     gaps over 50 ms;
//   longestTaskMs    the longest main-thread task that started in the window;
//   tapToShownMs     the longest time from a tap to its frame on screen, and the median;
//   unshownTaps      taps no frame showed;
//   paintsPerSecond  frames painted, and stepsPerSecond the game's steps (0 on the floor);
//   worker           the longest task that started in the window on the worker that paints
//                    the canvas (log.workerTasks, from the run's trace: web_trace.js), the
//                    worker it ran in and the tasks over 50 ms;
//   otherWorkers     the same for the page's other dedicated workers: they make what a frame
//                    will draw or play (pictures, sounds), so a long task there is a picture
//                    or a sound that comes late, not a frame, and is told apart;
//   longestMs        the larger of the longest frame and the painting worker's longest task:
//                    once a worker paints the canvas, a slow paint holds up the picture there,
//                    not the page's frames.
// The workers whose tasks hold up a frame on screen: the one that paints the canvas.
const PAINTING_WORKERS = new Set(['frame-worker.js']);

function windowFigures(log, from, to) {
  const frames = log.frames;
  let longest = 0;
  let over = 0;
  let count = 0;
  for (let i = 1; i < frames.length; ++i) {
    if (frames[i - 1] < from || frames[i - 1] >= to) continue;
    const gap = frames[i] - frames[i - 1];
    longest = Math.max(longest, gap);
    if (gap > 50) ++over;
    ++count;
  }
  const tasks = log.longTasks.filter(([start]) => start >= from && start < to);
  const worker = { longestTaskMs: 0, longestIn: null, tasksOver50: 0 };
  const otherWorkers = { longestTaskMs: 0, longestIn: null, tasksOver50: 0 };
  for (const [start, ms, name] of log.workerTasks || []) {
    if (start < from || start >= to) continue;
    const held = PAINTING_WORKERS.has(name) ? worker : otherWorkers;
    if (ms > 50) ++held.tasksOver50;
    if (ms > held.longestTaskMs) Object.assign(held, { longestTaskMs: ms, longestIn: name });
  }
  const taps = log.taps.filter((t) => t.at >= from && t.at < to);
  const latencies = tapLatencies(log, taps);
  const shown = latencies.filter((ms) => ms !== null).sort((a, b) => a - b);
  return {
    fromMs: from,
    toMs: to,
    frames: count,
    longestFrameMs: longest,
    framesOver50: over,
    longestTaskMs: tasks.reduce((n, [, ms]) => Math.max(n, ms), 0),
    taps: taps.length,
    tapToShownMs: shown.length ? shown[shown.length - 1] : null,
    tapToShownMedianMs: shown.length ? shown[Math.floor(shown.length / 2)] : null,
    unshownTaps: latencies.length - shown.length,
    paintsPerSecond: log.shown.filter((s) => s.at >= from && s.at < to).length / ((to - from) / 1000),
    stepsPerSecond: perSecond(log.steps.filter(([at]) => at >= from && at < to)),
    worker,
    otherWorkers,
    longestMs: Math.max(longest, worker.longestTaskMs),
  };
}

// Each worker's busy share of [from, to): the time its tasks ran within the window (a task
// that straddles an end counts in part) over the window's length, by worker.
function workerBusy(tasks, from, to) {
  const busy = {};
  for (const [start, ms, name] of tasks) {
    const inside = Math.min(start + ms, to) - Math.max(start, from);
    busy[name] = (busy[name] || 0) + Math.max(inside, 0) / (to - from);
  }
  return busy;
}

module.exports = { watchFrames, windowFigures, workerBusy };
