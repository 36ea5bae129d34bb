// What the page's dedicated workers did in a run, from a Chromium trace: the tasks of each
// worker's thread (the trace's RunTask slices, one turn of the thread's event loop each, as
// the browser's own performance tools show them), on the page's own clock. Once a worker
// paints the canvas, a slow paint is a long task there, not a gap between the page's
// animation frames.
'use strict';

const CATEGORIES = [
  'disabled-by-default-devtools.timeline',  // RunTask
  'devtools.timeline',  // EvaluateScript: the script a worker started with, its name here
  'blink.user_timing',  // the page's first-frame mark, which ties the trace to its clock
];

// Starts tracing the browser behind `cdp`; resolves to { stop() }, which ends the trace and
// resolves to { events, lost } (lost: the browser's buffer ran out and dropped events).
async function startTrace(cdp) {
  await cdp.send('Tracing.start', {
    transferMode: 'ReturnAsStream',
    traceConfig: { includedCategories: CATEGORIES, recordMode: 'recordUntilFull' },
  });
  return {
    async stop() {
      const complete = new Promise((done) => cdp.once('Tracing.tracingComplete', done));
      await cdp.send('Tracing.end');
      const { stream, dataLossOccurred } = await complete;
      const chunks = [];
      for (;;) {
        const { data, eof, base64Encoded } = await cdp.send('IO.read',
                                                            { handle: stream, size: 1 << 22 });
        chunks.push(Buffer.from(data, base64Encoded ? 'base64' : 'utf8'));
        if (eof) break;
      }
      await cdp.send('IO.close', { handle: stream });
      const trace = JSON.parse(Buffer.concat(chunks).toString('utf8'));
      return { events: Array.isArray(trace) ? trace : trace.traceEvents, lost: !!dataLossOccurred };
    },
  };
}

// A worker's name: its script's file, without the content hash a built site puts in it.
function scriptName(url) {
  const file = new URL(url).pathname.split('/').pop();
  return file.replace(/\.[0-9a-f]{8,}(?=\.m?js$)/, '');
}

// The tasks of every dedicated worker of the page that set the performance mark `mark`:
// [start, duration, worker] in ms, start on the page's clock (performance.now()), in order
// of their start. A task run inside another (a nested event loop) is part of the outer one.
// `names` (thread id to worker) names the workers that started before this trace did, and
// takes those that started in it, for a later trace of the same page.
function workerTasks(events, mark, names = new Map()) {
  const marked = events.find((e) => e.name === mark && e.args && e.args.data &&
                                    typeof e.args.data.startTime === 'number');
  if (!marked) throw new Error(`the trace has no ${mark} mark`);
  const pid = marked.pid;
  const shiftMs = marked.ts / 1000 - marked.args.data.startTime;
  const threads = new Map();
  for (const e of events) {
    if (e.ph === 'M' && e.name === 'thread_name' && e.pid === pid &&
        e.args.name === 'DedicatedWorker thread') {
      threads.set(e.tid, { script: null, scriptAt: Infinity, tasks: [] });
    }
  }
  for (const e of events) {
    const thread = e.pid === pid && threads.get(e.tid);
    if (!thread) continue;
    if (e.name === 'RunTask' && e.ph === 'X') {
      thread.tasks.push(e);
    } else if (e.name === 'EvaluateScript' && e.ts < thread.scriptAt && e.args && e.args.data &&
               e.args.data.url) {
      thread.script = scriptName(e.args.data.url);
      thread.scriptAt = e.ts;
    }
  }
  const out = [];
  for (const [tid, thread] of threads) {
    if (thread.script) names.set(tid, thread.script);
    const name = names.get(tid) || `worker thread ${tid}`;
    let end = -Infinity;
    for (const task of thread.tasks.sort((a, b) => a.ts - b.ts)) {
      if (task.ts < end) continue;
      end = task.ts + task.dur;
      out.push([task.ts / 1000 - shiftMs, task.dur / 1000, name]);
    }
  }
  return out.sort((a, b) => a[0] - b[0]);
}

module.exports = { startTrace, workerTasks };
