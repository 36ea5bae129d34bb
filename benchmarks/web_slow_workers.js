// The page's workers slowed as much as its main thread, on the bench's cheap phone.
//
// Chromium's CPU throttling (CDP Emulation.setCPUThrottlingRate on the page) slows the page's
// main thread only: a fixed loop in a dedicated worker runs at full speed, and a worker's
// own session refuses the command ("only supported for pages"). So each worker's thread is
// put in a CPU control group of its own (Linux cgroup v1, the cpu controller's bandwidth
// limit) that lets it run 1 ms in every SLOWDOWN ms: busy, it gets a SLOWDOWN-th of a CPU,
// as the slowed main thread does. Less finely, though: the kernel holds a thread to its share
// at its clock's tick, so a task of a few ms runs at nearly full speed, and a new thread's
// first few tens of ms run before the limit takes hold (web_phone.js measures both).
// The browser holds each new worker, the service worker too, before its first line runs
// (Target.setAutoAttach, waitForDebuggerOnStart) until its thread is in its group; a sweep
// every SWEEP_MS catches any worker thread that starts without such a hold.
//
// Needs root and the cgroup v1 cpu controller; without them the workers run at full speed,
// and `slowed` says so (with why) for the report.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { launchPhone } = require(path.resolve(__dirname, '../tests/e2e/web/browser.js'));

const SWEEP_MS = 100;
const SLICE_US = 1000;  // the least run time the kernel takes for a bandwidth limit
const WORKER_THREAD = /^(DedicatedWorker|ServiceWorker)/;  // thread names are cut at 15 chars

// The cpu controller's folder for this process, or a reason there is none.
function cpuGroupRoot() {
  const mounts = fs.readFileSync('/proc/self/mounts', 'utf8').split('\n')
    .map((line) => line.split(' '))
    .filter(([, , type, options]) => type === 'cgroup' && options.split(',').includes('cpu'));
  if (mounts.length === 0) return { reason: 'no cgroup v1 cpu controller' };
  const own = fs.readFileSync('/proc/self/cgroup', 'utf8').split('\n')
    .map((line) => line.split(':'))
    .find(([, controllers]) => controllers && controllers.split(',').includes('cpu'));
  return { mount: mounts[0][1], own: own ? own[2] : '/' };
}

let groupsMade = 0;

// Starts slowing the workers of the page behind `cdp` (a CDP session of the page, in
// `browser`) `rate` times. Resolves to { slowed, reason, threads, stop(), remove() }:
// `threads` counts the worker threads put in a group so far; stop() ends the sweep; remove(),
// once the browser is closed, removes the groups.
async function slowWorkers(browser, cdp, rate) {
  const root = cpuGroupRoot();
  let base = null;
  let reason = root.reason || null;
  if (root.mount) {
    base = path.join(root.mount, root.own, `orvanelle-bench-${process.pid}-${++groupsMade}`);
    try {
      fs.mkdirSync(base);
    } catch (err) {
      reason = `cannot make a cpu control group (${err.code})`;
      base = null;
    }
  }
  const state = { slowed: base !== null, reason, threads: 0 };
  const browserCdp = await browser.newBrowserCDPSession();
  const groups = [];

  const inOurGroup = (pid, tid) => {
    try {
      return fs.readFileSync(`/proc/${pid}/task/${tid}/cgroup`, 'utf8').split('\n')
        .map((line) => line.split(':'))
        .some(([, controllers, group]) => controllers && controllers.split(',').includes('cpu') &&
                                          path.join(root.mount, group).startsWith(`${base}/`));
    } catch (err) {
      return true;  // the thread has ended
    }
  };
  const place = (pid, tid) => {
    const dir = path.join(base, `thread-${tid}`);
    try {
      if (!fs.existsSync(dir)) {
        fs.mkdirSync(dir);
        groups.push(dir);
        fs.writeFileSync(path.join(dir, 'cpu.cfs_period_us'), String(SLICE_US * rate));
        fs.writeFileSync(path.join(dir, 'cpu.cfs_quota_us'), String(SLICE_US));
      }
      fs.writeFileSync(path.join(dir, 'tasks'), String(tid));
      ++state.threads;
    } catch (err) {
      if (err.code === 'ESRCH') return;  // the thread ended before it could be moved
      // A worker left at full speed: the figures must not say they were all slowed.
      state.slowed = false;
      state.reason = `a worker thread could not be slowed (${err.code || err.message})`;
    }
  };
  // Every worker thread of this browser's renderers not yet in a group of ours.
  let sweeping = Promise.resolve();
  const sweep = () => {
    sweeping = sweeping.then(async () => {
      if (!base || state.stopped) return;
      const { processInfo } = await browserCdp.send('SystemInfo.getProcessInfo');
      for (const { id: pid, type } of processInfo) {
        if (type !== 'renderer') continue;
        let tids = [];
        try {
          tids = fs.readdirSync(`/proc/${pid}/task`);
        } catch (err) {
          continue;  // the renderer has ended
        }
        for (const tid of tids) {
          let name = '';
          try {
            name = fs.readFileSync(`/proc/${pid}/task/${tid}/comm`, 'utf8');
          } catch (err) {
            continue;
          }
          if (WORKER_THREAD.test(name) && !inOurGroup(pid, tid)) place(pid, tid);
        }
      }
    }).catch((err) => {
      if (!state.stopped) console.error(`  slowing the workers: ${err.message}`);
    });
    return sweeping;
  };

  // Non-flat sessions: the messages to a held worker go through the page's own session.
  let nextId = 0;
  cdp.on('Target.attachedToTarget', async ({ sessionId, waitingForDebugger }) => {
    await sweep();
    if (!waitingForDebugger) return;
    const message = JSON.stringify({ id: ++nextId, method: 'Runtime.runIfWaitingForDebugger' });
    await cdp.send('Target.sendMessageToTarget', { sessionId, message }).catch(() => {});
  });
  await cdp.send('Target.setAutoAttach',
                 { autoAttach: true, waitForDebuggerOnStart: true, flatten: false });
  const timer = setInterval(sweep, SWEEP_MS);

  state.stop = async () => {
    state.stopped = true;
    clearInterval(timer);
    await sweeping;
  };
  // Once the browser is closed its threads are gone and their groups can go.
  state.remove = async () => {
    await state.stop();
    if (!base) return;
    for (const dir of [...groups, base]) {
      for (let i = 0; i < 20; ++i) {
        try {
          fs.rmdirSync(dir);
          break;
        } catch (err) {
          if (err.code === 'ENOENT') break;
          await new Promise((done) => setTimeout(done, 50));
        }
      }
    }
  };
  return state;
}

// A page in a phone browser of its own, its CPU slowed `rate` times, its workers too:
// { browser, context, page, cdp, workers, close() }; close() closes the browser and removes
// the workers' groups.
async function openSlowedPhone(rate) {
  const { browser, context } = await launchPhone();
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  const workers = await slowWorkers(browser, cdp, rate);
  const close = async () => {
    await workers.stop();
    await browser.close();
    await workers.remove();
  };
  return { browser, context, page, cdp, workers, close };
}

module.exports = { slowWorkers, openSlowedPhone };
