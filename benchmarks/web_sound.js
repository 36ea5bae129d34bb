// node benchmarks/web_sound.js [SITE] : what the game's sound costs the page on a slow phone.
// Chromium as a phone with its CPU slowed 4 times (SLOWDOWN), its workers too, fresh each
// run. Prints one JSON object:
//   longTasks:  the page thread's tasks of 50 ms and more in the first 5 s after the first
//               frame, [start after the first frame, duration] in ms (any cause);
//   soundMain:  the page thread's time in sound work up to 5 s after the first frame (what
//               came before the first frame held it back): the longest single piece
//               and the sum, ms (samples taken in, buffers made, the context started, and any
//               call into the game that rendered a sound on this thread), and the longest
//               few [what, start after the first frame, ms];
//   ready:      ms from the first frame until each sound's samples were there;
//   memory:     bytes of samples the page holds (its arrays and audio buffers), the music
//               player holds (the tracks' 16-bit samples on the audio thread) and the sound
//               worker's heap, 4 s after each of: the play screen after the first touch, the
//               market, back on the play screen, the lottery and back; the renderer's
//               proportional set size at each of those points (images included);
//   mostWorkerHeap: the most the worker's heap held while it rendered the screens' tracks;
//   again:      ms from the tap that opens the market a second time until its track sounds;
//   workers:    each sound worker started, [ms after the first frame, ms to its first answer].
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const e2e = path.resolve(__dirname, '../tests/e2e/web');
const { serveSite } = require(path.join(e2e, 'serve.js'));
const { openSlowedPhone } = require('./web_slow_workers.js');
const { tapLayout, waitSteps, openScreen, backToPlay } = require(path.join(e2e, 'game-page.js'));

const SITE = process.argv[2] || path.resolve(__dirname, '../build-web/site');
const SLOWDOWN = Number(process.env.SLOWDOWN || 4);

// Set up before the page's own scripts: times the page's sound work as it happens.
function watchSound() {
  window.soundBench = { tasks: [], pieces: [], ready: {}, asked: {} };
  const bench = window.soundBench;
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) bench.tasks.push([e.startTime, e.duration]);
  }).observe({ type: 'longtask', buffered: true });
  const timed = (object, name, label) => {
    const inner = object[name];
    object[name] = function (...args) {
      const start = performance.now();
      try {
        return inner.apply(this, args);
      } finally {
        bench.pieces.push([label, start, performance.now() - start]);
      }
    };
  };
  // When the sound worker started, and when it first answered.
  const NativeWorker = window.Worker;
  window.Worker = function (...args) {
    const worker = new NativeWorker(...args);
    bench.workers = bench.workers || [];
    const record = { at: performance.now(), answered: 0 };
    bench.workers.push(record);
    worker.addEventListener('message', () => {
      record.answered = record.answered || performance.now();
    });
    return worker;
  };
  Object.defineProperty(window, 'OrvPage', {
    configurable: true,
    set(orvPage) {
      Object.defineProperty(window, 'OrvPage', { value: orvPage, writable: true });
      const audio = orvPage.audio;
      const samples = audio.samples;
      audio.samples = function (sound, ...rest) {
        const name = this.sounds[sound] ? this.sounds[sound].name : String(sound);
        bench.ready[name] = performance.now();
        bench.inFrame = true;
        return samples.call(this, sound, ...rest);
      };
      // The sound worker hands a sound over in parts: it is there with its last.
      const part = audio.part;
      audio.part = function (sound, int16, from, length, ...rest) {
        if (from + int16.length >= length) {
          bench.ready[this.sounds[sound] ? this.sounds[sound].name : String(sound)] =
            performance.now();
        }
        return part.call(this, sound, int16, from, length, ...rest);
      };
      timed(audio, 'samples', 'samples');
      timed(audio, 'part', 'part');
      timed(audio, 'unlock', 'unlock');
      timed(audio, 'play', 'play');
      timed(audio, 'resume', 'resume');
      // A call into the game that handed over samples rendered them on this thread.
      const start = orvPage.start;
      orvPage.start = (module, ...rest) => {
        for (const name of ['_orv_web_frame', '_orv_web_render_sound']) {
          let inner = module[name];
          const wrapper = (...args) => {
            bench.inFrame = false;
            const at = performance.now();
            const result = inner(...args);
            if (bench.inFrame) bench.pieces.push([name, at, performance.now() - at]);
            // The runtime puts the direct export in place of its stub on the first call.
            if (module[name] !== wrapper) {
              inner = module[name];
              module[name] = wrapper;
            }
            return result;
          };
          module[name] = wrapper;
        }
        return start(module, ...rest);
      };
    },
  });
}

// The renderer processes under this program: their proportional set size, the largest (the
// game's page) in bytes.
function rendererPss(browserPid) {
  const children = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(pid));
    } catch (e) {
      // Gone meanwhile.
    }
  }
  let most = 0;
  const walk = (pid) => {
    for (const child of children.get(pid) || []) {
      try {
        const cmd = fs.readFileSync(`/proc/${child}/cmdline`, 'utf8');
        if (cmd.includes('--type=renderer')) {
          const rollup = fs.readFileSync(`/proc/${child}/smaps_rollup`, 'utf8');
          const kb = Number(/^Pss:\s+(\d+)/m.exec(rollup)[1]);
          most = Math.max(most, kb * 1024);
        }
      } catch (e) {
        // Gone meanwhile.
      }
      walk(child);
    }
  };
  walk(browserPid);
  return most;
}

async function soundMemory(page, browserPid) {
  const [held, inPlayer] = await page.evaluate(() => {
    let bytes = 0;
    let player = 0;
    for (const s of window.OrvPage.audio.sounds) {
      if (!s) continue;
      if (s.pcm) bytes += s.pcm.byteLength;
      if (s.buffer) bytes += s.buffer.length * s.buffer.numberOfChannels * 4;
      if (s.held) {
        const here = s.held.parts.reduce((n, p) => n + p.byteLength, 0);
        bytes += here;
        player += s.held.got * 2 - here;
      }
    }
    return [bytes, player];
  });
  let worker = 0;
  for (const w of page.workers()) {
    try {
      worker += await w.evaluate(() => (self.Module && self.Module.HEAP8
        ? self.Module.HEAP8.length : (self.heapBytes ? self.heapBytes() : 0)));
    } catch (e) {
      // Ended meanwhile.
    }
  }
  return { pageSamples: held, playerSamples: inPlayer, workerHeap: worker,
           rendererPss: rendererPss(browserPid) };
}

// The slowed phone's screens take longer to open than the tests' do.
const SLOWED_MS = 20000;
const openOnPhone = (page, x, room) => openScreen(page, x, room, SLOWED_MS);

async function backToPlayOnPhone(page) {
  await backToPlay(page, SLOWED_MS);
  await waitSteps(page, 5);
}

const trackReady = (page, name, after) => page.waitForFunction(
  ([n, t]) => (window.soundBench.ready[n] || 0) > t, [name, after], { timeout: 60000 });

(async () => {
  const site = await serveSite(SITE);
  const { page, close } = await openSlowedPhone(SLOWDOWN);  // the page's workers too
  const pid = process.pid;  // the browser runs under this program
  try {
    await page.addInitScript(watchSound);
    await page.goto(site.url);
    await page.waitForFunction(() => performance.getEntriesByName('orvanelle-first-frame').length,
                               null, { timeout: 60000 });
    const first = await page.evaluate(
      () => performance.getEntriesByName('orvanelle-first-frame')[0].startTime);
    await page.waitForTimeout(1500);
    await tapLayout(page, 360, 700);  // the first touch: sound may start
    await page.waitForFunction((t) => performance.now() > t + 5000, first, { timeout: 60000 });
    await trackReady(page, 'sou_bgm1', 0);
    const bench = await page.evaluate(() => window.soundBench);
    // The most the worker's heap held, while it was there.
    const heaps = [];
    const heapWatch = setInterval(async () => {
      for (const w of page.workers()) {
        heaps.push(await w.evaluate(() => self.Module.HEAP8.length).catch(() => 0));
      }
    }, 50);
    const inWindow = (start) => start >= first && start < first + 5000;
    // Sound work before the first frame holds the first frame back: it counts too.
    const pieces = bench.pieces.filter(([, start]) => start < first + 5000);
    await page.waitForTimeout(4000);  // the renderer has nothing left to do
    const memory = { play: await soundMemory(page, pid) };

    await openOnPhone(page, 272, 'room_auction');
    await trackReady(page, 'sou_bgm3', 0);
    await page.waitForTimeout(4000);
    memory.market = await soundMemory(page, pid);
    await backToPlayOnPhone(page);
    await page.waitForTimeout(4000);
    memory.back = await soundMemory(page, pid);
    await openOnPhone(page, 448, 'room_lotto');
    await trackReady(page, 'sou_bgm2', 0);
    await backToPlayOnPhone(page);
    await page.waitForTimeout(4000);
    memory.afterLottery = await soundMemory(page, pid);

    const opened = await page.evaluate(() => performance.now());
    await openOnPhone(page, 272, 'room_auction');
    const again = await page.waitForFunction((t) => {
      const audio = window.OrvPage.audio;
      const id = audio.idOf('sou_bgm3');
      const on = audio.voices.some((v) => v.sound === id && v.state === 'running');
      return on ? performance.now() - t : 0;
    }, opened, { timeout: 60000, polling: 10 }).then((h) => h.jsonValue());

    clearInterval(heapWatch);
    const round = (v) => Math.round(v * 10) / 10;
    console.log(JSON.stringify({
      slowdown: SLOWDOWN,
      firstFrameMs: round(first),
      longTasks: bench.tasks.filter(([start]) => inWindow(start))
        .map(([start, ms]) => [round(start - first), round(ms)]),
      soundMain: {
        longestMs: round(Math.max(0, ...pieces.map(([, , ms]) => ms))),
        longestWhat: (pieces.reduce((a, b) => (b[2] > a[2] ? b : a), ['', 0, 0]))[0],
        totalMs: round(pieces.reduce((n, [, , ms]) => n + ms, 0)),
        longest: [...pieces].sort((a, b) => b[2] - a[2]).slice(0, 6)
          .map(([what, start, ms]) => [what, round(start - first), round(ms)]),
      },
      ready: Object.fromEntries(Object.entries(bench.ready)
        .map(([name, at]) => [name, round(at - first)])),
      memory,
      mostWorkerHeap: Math.max(0, ...heaps),
      again: round(again),
      workers: (bench.workers || []).map((w) => [round(w.at - first), round(w.answered - w.at)]),
    }, null, 1));
  } finally {
    await close();
    await site.close();
  }
})().catch((err) => {
  console.error(err);
  process.exit(1);
});
