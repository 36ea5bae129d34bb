// node benchmarks/web_phone.js GAME_SITE FLOOR_SITE RUNS IDLE_SECONDS
// The web build on a cheap phone: Debian's chromium as the phone of tests/e2e/web/browser.js
// (390 x 844 CSS pixels at 3x) with its CPU slowed 4 times, the page's workers too
// (web_slow_workers.js), each run in a browser of its own (no cache, nothing kept, a renderer
// process of its own), the game against the floor page (benchmarks/floor: a canvas of the
// game's size that paints once a tap). Prints one JSON object:
//   workers:                whether the workers could be slowed (and why not), and a fixed
//                           loop's time on the page's thread and in a worker, at full speed
//                           and slowed;
//   runs: [{game, floor}]   a player tapping the middle of the play screen 10 times a second
//                           from the first frame on:
//     start        frames and taps in the first 3 s after the first frame (web_frames.js),
//                  and the workers' longest task (traced: web_trace.js);
//     settled      the same from then until START_MS + SETTLE_MS + TAPPING_MS after the
//                  first frame;
//     tapping      the main thread's busy share over TAPPING_MS of tapping after the settled
//                  window (untraced), and each worker's over the last TAPPING_MS of that
//                  window;
//     visits       (game) each screen opened from the play screen and left with the back
//                  key, every screen twice: the second after each opening tap;
//     memory       the renderer's memory once it has all been seen, after a few seconds idle;
//     firstLoad    the bytes and responses the browser received (the service worker's too)
//                  before the first frame, and in all until the memory was read;
//     workers      the worker threads slowed, the workers the trace saw, whether it lost any;
//   plain: [{firstFrameMs, memory, firstLoad}]  a plain canvas page (benchmarks/floor/
//                           plain.html, no Emscripten) of the game's canvas size, each run;
//   idle:                   the game left alone from the first frame on: its frames, paints
//                           and steps in the first 3 s and over IDLE_SECONDS after them.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const e2e = path.resolve(__dirname, '../tests/e2e/web');
const { launchPhone } = require(path.join(e2e, 'browser.js'));
const { serveSite } = require(path.join(e2e, 'serve.js'));
const { watchFrames, windowFigures, workerBusy } = require('./web_frames.js');
const { openSlowedPhone } = require('./web_slow_workers.js');
const { startTrace, workerTasks } = require('./web_trace.js');

const [gameSite, floorSite, runsArg, idleArg] = process.argv.slice(2);
const RUNS = Number(runsArg || 3);
const IDLE_MS = Number(idleArg || 60) * 1000;

const SLOWDOWN = 4;
const START_MS = 3000;  // the first seconds after the first frame, a figure of their own
// Then the settled window: SETTLE_MS and TAPPING_MS more, the workers' busy shares taken over
// the latter; the main thread's over TAPPING_MS after the trace has ended (TRACE_END_MS).
const SETTLE_MS = 2000;
const TAPPING_MS = 10000;
const TRACE_END_MS = 2000;
const CLOCK_MARK = 'orvanelle-bench-clock';  // ties a trace begun later to the page's clock
const TAP_EVERY_MS = 100;
const VISIT_MS = 1000;  // a screen's opening tap and the second after it
const MEMORY_IDLE_MS = 3000;

// Layout pixels (720 wide, from the canvas's top): the purse in the middle of the play
// screen, and the navigation row's buttons with the screens they open.
const PURSE = [360, 700];
const NAV_Y = 1100;
const SCREENS = [['upgrade', 96, 'room_upgrade'], ['market', 272, 'room_auction'],
                 ['lottery', 448, 'room_lotto'], ['other', 624, 'room_other']];

const sleep = (ms) => new Promise((done) => setTimeout(done, Math.max(ms, 0)));

// A page in a browser of its own on the slowed phone, its workers slowed as well, watched
// from before its scripts run (and traced, with `trace`). close() closes the browser.
async function openPhone(counter, { trace = false } = {}) {
  const phone = await openSlowedPhone(SLOWDOWN);
  await phone.cdp.send('Performance.enable');
  if (counter) await phone.page.addInitScript(watchFrames, counter);
  const tracing = trace ? await startTrace(phone.cdp) : null;
  return { ...phone, tracing };
}

// A fixed loop's time on the page's thread and in a dedicated worker, at full speed and on
// the slowed phone: whether the workers are slowed as much as the page. The worker runs it
// three times over: its first run apart (a new worker's thread gets a few tens of ms at full
// speed before the kernel's limit takes hold), then the median of the others. Then short
// pieces of the same loop, 90 ms apart, as a worker's tasks come: the kernel holds a thread
// to its share at its clock's tick (4 ms here), so the shortest run at nearly full speed.
const LOOP_PAGE = `<!doctype html><script>
function spin(n) { let x = 0; for (let i = 0; i < n; ++i) x = (x * 31 + i) | 0; return x; }
function timed(n) { const t = performance.now(); spin(n); return performance.now() - t; }
function pause() { return new Promise((done) => setTimeout(done, 90)); }
async function pieces(n) {
  const ms = [];
  for (let i = 0; i < 7; ++i) {
    await pause();
    ms.push(timed(n));
  }
  return ms.sort((a, b) => a - b)[3];
}
async function run() {
  const loops = [timed(1e7), timed(1e7), timed(1e7)];
  postMessage({ loops, short: await pieces(3e5), longer: await pieces(1.5e6) });
}
const source = [spin, timed, pause, pieces, run].join(';') + ';onmessage = run;';
window.inWorker = () => new Promise((done) => {
  const worker = new Worker(URL.createObjectURL(new Blob([source])));
  worker.onmessage = (e) => { worker.terminate(); done(e.data); };
  worker.postMessage(0);
});
</script>`;

async function loopTimes() {
  const median = (v) => v.sort((a, b) => a - b)[Math.floor(v.length / 2)];
  const times = async (page) => {
    const main = [];
    for (let i = 0; i < 3; ++i) main.push(await page.evaluate(() => timed(1e7)));
    const { loops: [first, ...then], short, longer } = await page.evaluate(() => window.inWorker());
    return { mainMs: median(main), workerFirstMs: first, workerMs: median(then),
             workerShortMs: short, workerLongerMs: longer };
  };
  const full = await launchPhone();
  let fullSpeed;
  try {
    const page = await full.context.newPage();
    await page.setContent(LOOP_PAGE);
    fullSpeed = await times(page);
  } finally {
    await full.browser.close();
  }
  const phone = await openPhone(null);
  try {
    await phone.page.setContent(LOOP_PAGE);
    const slowed = await times(phone.page);
    return { slowed: phone.workers.slowed, reason: phone.workers.reason, fullSpeed, phone: slowed };
  } finally {
    await phone.close();
  }
}

// Navigates and waits for the page's first-frame mark; returns its time and the page's
// clock as a wall-clock origin (ms since the epoch at the page's time 0).
async function firstFrame(page, url, mark) {
  await page.goto(url);
  for (let i = 0; i < 1200; ++i) {
    const at = await page.evaluate((m) => {
      const entry = performance.getEntriesByName(m)[0];
      return entry ? entry.startTime : null;
    }, mark);
    if (at !== null) return { at, origin: await page.evaluate(() => performance.timeOrigin) };
    await sleep(50);
  }
  throw new Error(`no ${mark} within a minute`);
}

async function metrics(cdp) {
  const { metrics: list } = await cdp.send('Performance.getMetrics');
  const value = (name) => list.find((m) => m.name === name).value * 1000;
  return { busyMs: value('TaskDuration'), atMs: value('Timestamp') };
}

// Read by hand: the first use of a locator loads the driver's own script into the page,
// a long task of its own that the figures would count.
function canvasBox(page, selector) {
  return page.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  }, selector);
}

// Polls `expression` (a function of the page) until it holds, as a player would look.
async function until(page, expression, what) {
  for (let i = 0; i < 200; ++i) {
    if (await page.evaluate(expression)) return;
    await sleep(50);
  }
  throw new Error(`${what} within 10 s`);
}

function layoutPoint(box, [x, y]) {
  return [box.x + (x * box.width) / 720, box.y + (y * box.width) / 720];
}

// Taps `point` every TAP_EVERY_MS until the page's clock reads `untilMs`; a tap that comes
// late does not bunch the next ones up.
async function tapUntil(page, origin, point, untilMs, onTime) {
  let next = Date.now() - origin;
  while (next < untilMs) {
    await sleep(next - (Date.now() - origin));
    await page.touchscreen.tap(point[0], point[1]);
    if (onTime) await onTime(Date.now() - origin);
    next = Math.max(next + TAP_EVERY_MS, Date.now() - origin);
  }
}

// The main thread's busy share from the first tap at or after `fromMs` (the page's clock)
// to the end of the tapping, and that stretch on the page's clock (`pageNow`), over which
// the workers' shares are taken.
function busyShare(cdp, fromMs, pageNow) {
  let first = null;
  let firstAt = null;
  return {
    async at(nowMs) {
      if (first === null && nowMs >= fromMs) {
        first = await metrics(cdp);
        firstAt = pageNow();
      }
    },
    async finish() {
      if (!first) return null;
      const last = await metrics(cdp);
      return { share: (last.busyMs - first.busyMs) / (last.atMs - first.atMs),
               seconds: (last.atMs - first.atMs) / 1000, fromMs: firstAt, toMs: pageNow() };
    },
  };
}

// The memory of every renderer process of this browser (one page: its renderer, and the
// spare ones the browser keeps ready), from /proc: the pages the renderers alone hold (the
// figure: other browsers on the machine do not move it), and the proportional set size
// (shared pages counted in part, in shares that do move with them).
async function rendererMemory(browser) {
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  const pids = processInfo.filter((p) => p.type === 'renderer').map((p) => p.id);
  let pss = 0;
  let priv = 0;
  const each = [];
  for (const pid of pids) {
    const fields = {};
    for (const line of fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').split('\n')) {
      const m = /^(\w+):\s+(\d+) kB/.exec(line);
      if (m) fields[m[1]] = Number(m[2]) / 1024;
    }
    pss += fields.Pss || 0;
    each.push(fields.Pss || 0);
    priv += (fields.Private_Clean || 0) + (fields.Private_Dirty || 0);
  }
  return { pssMb: pss, privateMb: priv, renderers: pids.length, eachPssMb: each };
}

// Each screen opened and left, twice over: which it was, whether it opened, and the index
// of its opening tap in the page's log (the figures come once the run's trace is in).
async function visitScreens(page, box) {
  const room = () => page.evaluate(() => window.orvanelle.room());
  const visits = [];
  for (const visit of [1, 2]) {
    for (const [name, x, screen] of SCREENS) {
      const [px, py] = layoutPoint(box, [x, NAV_Y]);
      const tapsBefore = await page.evaluate(() => window.benchFrames.taps.length);
      await page.touchscreen.tap(px, py);
      await sleep(VISIT_MS);
      const opened = (await room()) === screen;
      await page.keyboard.press('Escape');
      await until(page, () => window.orvanelle.room() === 'room_play', 'no play screen');
      await sleep(700);
      visits.push({ name, visit, opened, tap: tapsBefore });
    }
  }
  return visits;
}

// One player's run on the game or the floor, in a browser of its own. Tracing costs the
// page's thread a few percent of its time, so the run is traced in two stretches: from the
// start to the end of the settled window, and the screens' visits; the main thread's busy
// share is taken between them, the tapping going on untraced.
async function tappingRun(side, url, mark, selector) {
  const phone = await openPhone(side, { trace: true });
  const { browser, page, cdp } = phone;
  const received = receivedBytes(page);
  try {
    const { at: first, origin } = await firstFrame(page, url, mark);
    const pageNow = () => Date.now() - origin;
    const box = await canvasBox(page, selector);
    const size = await page.evaluate((s) => {
      const c = document.querySelector(s);
      return [c.width, c.height];
    }, selector);
    const purse = layoutPoint(box, PURSE);
    const settledEnd = first + START_MS + SETTLE_MS + TAPPING_MS;
    await tapUntil(page, origin, purse, settledEnd);
    const stopping = phone.tracing.stop();  // while the player goes on tapping
    const busy = busyShare(cdp, settledEnd + TRACE_END_MS, pageNow);
    await tapUntil(page, origin, purse, settledEnd + TRACE_END_MS + TAPPING_MS,
                   (now) => busy.at(now));
    const tapping = await busy.finish();
    const traces = [await stopping];
    await sleep(300);  // the last tap's frame
    let visits = [];
    if (side === 'game') {
      const tracing = await startTrace(cdp);
      await page.evaluate((m) => performance.mark(m), CLOCK_MARK);
      visits = await visitScreens(page, box);
      traces.push(await tracing.stop());
    }
    const log = await page.evaluate(() => window.benchFrames);
    const names = new Map();
    log.workerTasks = [...workerTasks(traces[0].events, mark, names),
                       ...(traces[1] ? workerTasks(traces[1].events, CLOCK_MARK, names) : [])];
    if (tapping) {
      tapping.workers = workerBusy(log.workerTasks, first + START_MS + SETTLE_MS, settledEnd);
    }
    const out = {
      canvas: size,
      firstFrameMs: first,
      start: windowFigures(log, first, first + START_MS),
      settled: windowFigures(log, first + START_MS, settledEnd),
      tapping,
      workers: { slowed: phone.workers.slowed, reason: phone.workers.reason,
                 threadsSlowed: phone.workers.threads, traceLost: traces.some((t) => t.lost),
                 traced: [...new Set(log.workerTasks.map(([, , name]) => name))].sort() },
    };
    if (side === 'game') {
      out.visits = visits.map(({ name, visit, opened, tap }) => {
        const at = log.taps[tap].at;
        return { name, visit, opened, ...windowFigures(log, at, at + VISIT_MS) };
      });
    }
    await sleep(MEMORY_IDLE_MS);
    out.memory = await rendererMemory(browser);
    out.firstLoad = await received.before(origin + first);
    return out;
  } finally {
    await phone.close();
  }
}

// Every response the page's browser receives from now on, the service worker's included:
// when it finished (wall clock, ms) and its bytes on the wire (headers and encoded body).
// The sizes of a worker's script held for slowing never come: its Content-Length stands in.
// before(at): those finished by `at` and in all.
function receivedBytes(page) {
  const finished = [];
  const within = (promise, fallback) => Promise.race([
    promise.catch(() => fallback),
    new Promise((done) => setTimeout(() => done(fallback), 3000))]);
  page.context().on('requestfinished', (request) => {
    const at = Date.now();
    finished.push(within(request.sizes(), null).then(async (s) => {
      if (s) return { at, bytes: s.responseHeadersSize + s.responseBodySize };
      const response = await within(request.response(), null);
      const length = response ? await within(response.headerValue('content-length'), null) : null;
      return { at, bytes: Number(length) || 0 };
    }));
  });
  return {
    async before(at) {
      const all = await Promise.all(finished);
      const early = all.filter((r) => r.at <= at);
      const sum = (list) => list.reduce((n, r) => n + r.bytes, 0);
      return { beforeFirstFrameBytes: sum(early), beforeFirstFrameResponses: early.length,
               allBytes: sum(all), allResponses: all.length };
    },
  };
}

// A plain canvas page on the phone: its first frame, its renderer's memory after the same
// idle, and what it received.
async function plainRun(url) {
  const phone = await openPhone(null);
  const { browser, page } = phone;
  const received = receivedBytes(page);
  try {
    const { at: first, origin } = await firstFrame(page, url, 'floor-first-frame');
    await sleep(MEMORY_IDLE_MS);
    return { firstFrameMs: first, memory: await rendererMemory(browser),
             firstLoad: await received.before(origin + first) };
  } finally {
    await phone.close();
  }
}

async function idleRun(url) {
  const phone = await openPhone('game');
  const { page } = phone;
  try {
    const { at: first, origin } = await firstFrame(page, url, 'orvanelle-first-frame');
    await sleep(first + START_MS + IDLE_MS + 200 - (Date.now() - origin));
    const log = await page.evaluate(() => window.benchFrames);
    return {
      seconds: IDLE_MS / 1000,
      start: windowFigures(log, first, first + START_MS),
      minute: windowFigures(log, first + START_MS, first + START_MS + IDLE_MS),
    };
  } finally {
    await phone.close();
  }
}

(async () => {
  const game = await serveSite(gameSite);
  const floor = await serveSite(floorSite);
  try {
    const workers = await loopTimes();
    const loop = (t) => `page ${t.mainMs.toFixed(0)} ms, worker ${t.workerMs.toFixed(0)} ms ` +
                        `(its first run ${t.workerFirstMs.toFixed(0)} ms, pieces ` +
                        `${t.workerShortMs.toFixed(1)} / ${t.workerLongerMs.toFixed(1)} ms)`;
    console.error(`  a fixed loop at full speed: ${loop(workers.fullSpeed)}; on the phone: ` +
                  `${loop(workers.phone)}` +
                  (workers.slowed ? '' : `; the workers are not slowed: ${workers.reason}`));
    const runs = [];
    const plain = [];
    for (let r = 0; r < RUNS; ++r) {
      const g = await tappingRun('game', game.url, 'orvanelle-first-frame', '#play');
      // The floor's canvas takes the game's drawing-buffer size.
      const f = await tappingRun('floor', `${floor.url}?w=${g.canvas[0]}&h=${g.canvas[1]}`,
                                 'floor-first-frame', '#canvas');
      runs.push({ game: g, floor: f });
      plain.push(await plainRun(`${floor.url}plain.html?w=${g.canvas[0]}&h=${g.canvas[1]}`));
      console.error(`  phone run ${r + 1}: game first 3 s longest frame ` +
                    `${g.start.longestFrameMs.toFixed(0)} ms, longest worker task ` +
                    `${g.start.worker.longestTaskMs.toFixed(0)} ms ` +
                    `(${g.start.worker.longestIn}), ` +
                    `tap shown ${g.start.tapToShownMs} ms; ` +
                    `busy ${(g.tapping ? g.tapping.share * 100 : NaN).toFixed(0)}% (floor ` +
                    `${(f.tapping ? f.tapping.share * 100 : NaN).toFixed(0)}%); renderer ` +
                    `${g.memory.privateMb.toFixed(0)} MB private (floor ` +
                    `${f.memory.privateMb.toFixed(0)} MB)`);
    }
    const idle = await idleRun(game.url);
    console.log(JSON.stringify({ slowdown: SLOWDOWN, tapEveryMs: TAP_EVERY_MS, startMs: START_MS,
                                 settleMs: SETTLE_MS, tappingMs: TAPPING_MS,
                                 traceEndMs: TRACE_END_MS, visitMs: VISIT_MS,
                                 workers, runs, plain, idle }));
  } finally {
    await game.close();
    await floor.close();
  }
})().catch((err) => {
  console.error(err);
  process.exit(1);
});
