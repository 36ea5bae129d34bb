// node benchmarks/web_bench.js GAME_SITE FLOOR_SITE RUNS
// The web build in Debian's chromium as a phone (tests/e2e/web/browser.js), against the empty
// Emscripten page. Prints one JSON object:
//   firstFrameMs: {game: [...], floor: [...]}  the first frame's mark, ms after navigation,
//                                               each run in a fresh phone (no cache);
//   idle:    calls into the game, steps, frames drawn and canvas paints over 5 s of the
//            idle play screen,
//            and the main thread's busy time per second;
//   hidden:  the same over 2 s with the page hidden, and the steps run after it comes back;
//   burst:   the longest call into the game and the longest gap between two animation
//            frames while a jackpot burst (23 popups, then more taps) is on screen.
'use strict';

const path = require('node:path');
const e2e = path.resolve(__dirname, '../tests/e2e/web');
const { launchPhone, newPhoneContext } = require(path.join(e2e, 'browser.js'));
const { serveSite } = require(path.join(e2e, 'serve.js'));

const [gameSite, floorSite, runsArg] = process.argv.slice(2);
const RUNS = Number(runsArg || 5);

// A purse of lucky taps with a long fever, and the jackpot at its full 20 popups: the
// biggest burst a tap can make (the jackpot is ready 30 s after the start).
const BURST_SAVE = '[save]\nlucky=300\nbounsLv=100\nbouns=104\nfiverTime=60\n';

async function firstFrame(browser, url, mark) {
  const context = await newPhoneContext(browser);
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction((m) => performance.getEntriesByName(m).length > 0, mark,
                               { timeout: 60000 });
    return await page.evaluate((m) => performance.getEntriesByName(m)[0].startTime, mark);
  } finally {
    await context.close();
  }
}

// Counts every call into the game (its steps, how long it took) and every animation frame.
function instrument() {
  const run = window.Module._orv_web_frame;
  const log = { calls: [], frames: [] };
  window.benchLog = log;
  window.Module._orv_web_frame = (app, now) => {
    const start = performance.now();
    const steps = run(app, now);
    log.calls.push({ at: start, steps: Math.max(steps, 0), ms: performance.now() - start });
    return steps;
  };
  const tick = (now) => {
    log.frames.push(now);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

function summary(log, fromMs, toMs) {
  const calls = log.calls.filter((c) => c.at >= fromMs && c.at < toMs);
  const frames = log.frames.filter((f) => f >= fromMs && f < toMs);
  let longestGap = 0;
  for (let i = 1; i < frames.length; ++i) longestGap = Math.max(longestGap, frames[i] - frames[i - 1]);
  const seconds = (toMs - fromMs) / 1000;
  return {
    seconds,
    drawnPerSecond: calls.filter((c) => c.steps > 0).length / seconds,
    stepsPerSecond: calls.reduce((n, c) => n + c.steps, 0) / seconds,
    mostStepsInACall: calls.reduce((n, c) => Math.max(n, c.steps), 0),
    longestCallMs: calls.reduce((n, c) => Math.max(n, c.ms), 0),
    animationFramesPerSecond: frames.length / seconds,
    longestFrameGapMs: longestGap,
  };
}

async function busyMs(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value * 1000;
}

async function playPage(browser, url, save) {
  const context = await newPhoneContext(browser);
  const page = await context.newPage();
  if (save) {
    await page.addInitScript((text) => {
      if (!localStorage.getItem('orvanelle.ini')) localStorage.setItem('orvanelle.ini', text);
    }, save);
  }
  await page.goto(url);
  await page.waitForFunction(() => window.orvanelle && window.orvanelle.steps() > 30,
                             undefined, { timeout: 60000 });
  await page.evaluate(instrument);
  return { context, page };
}

async function idleAndHidden(browser, url) {
  const { context, page } = await playPage(browser, url);
  try {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const paints = () => page.evaluate(() => window.OrvPage.gfx.paints);
    const t0 = await page.evaluate(() => performance.now());
    const busy0 = await busyMs(cdp);
    const paints0 = await paints();
    await page.waitForTimeout(5000);
    const busy1 = await busyMs(cdp);
    const paints1 = await paints();
    const t1 = await page.evaluate(() => performance.now());
    const idle = summary(await page.evaluate(() => window.benchLog), t0, t1);
    idle.mainThreadBusyPerSecondMs = (busy1 - busy0) / ((t1 - t0) / 1000);
    // The canvas is painted only when a frame differs from the one on it.
    idle.paintedPerSecond = (paints1 - paints0) / ((t1 - t0) / 1000);

    // A headless page is never hidden by itself: it is told so, as a phone tells a page
    // that went to the background (the animation frames may still come).
    const steps0 = await page.evaluate(() => window.orvanelle.steps());
    const h0 = await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
      return performance.now();
    });
    await page.waitForTimeout(2000);
    const h1 = await page.evaluate(() => performance.now());
    const steps1 = await page.evaluate(() => window.orvanelle.steps());
    const hidden = summary(await page.evaluate(() => window.benchLog), h0, h1);
    hidden.stepsWhileHidden = steps1 - steps0;
    await page.evaluate(() => {
      delete document.hidden;
      delete document.visibilityState;
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.waitForTimeout(1000);
    hidden.stepsInTheSecondAfter = (await page.evaluate(() => window.orvanelle.steps())) - steps1;
    return { idle, hidden };
  } finally {
    await context.close();
  }
}

async function burst(browser, url) {
  const { context, page } = await playPage(browser, url, BURST_SAVE);
  try {
    const box = await page.locator('#play').boundingBox();
    const x = box.x + box.width / 2;
    const y = box.y + box.height * 0.45;
    // 2 points a tap against 1 a second of drain: the fever comes after about 155 taps.
    for (let i = 0; i < 400 && (await page.evaluate(() => window.orvanelle.get('fiverOn'))) !== 1;
         ++i) {
      await page.touchscreen.tap(x, y);
    }
    const fever = await page.evaluate(() => window.orvanelle.get('fiverOn'));
    await page.waitForFunction(() => window.orvanelle.get('skillOn') === 1, undefined,
                               { timeout: 60000 });
    const t0 = await page.evaluate(() => performance.now());
    await page.touchscreen.tap(x, y);  // the jackpot
    for (let i = 0; i < 24; ++i) {
      await page.waitForTimeout(125);
      await page.touchscreen.tap(x, y);
    }
    await page.waitForTimeout(1000);
    const t1 = await page.evaluate(() => performance.now());
    const result = summary(await page.evaluate(() => window.benchLog), t0, t1);
    result.feverOn = fever;
    result.jackpotTaken = (await page.evaluate(() => window.orvanelle.get('skillOn'))) === 0;
    return result;
  } finally {
    await context.close();
  }
}

(async () => {
  const game = await serveSite(gameSite);
  const floor = await serveSite(floorSite);
  const { browser } = await launchPhone();
  try {
    const firstFrameMs = { game: [], floor: [] };
    for (let r = 0; r < RUNS; ++r) {
      firstFrameMs.game.push(await firstFrame(browser, game.url, 'orvanelle-first-frame'));
      firstFrameMs.floor.push(await firstFrame(browser, floor.url, 'floor-first-frame'));
    }
    const { idle, hidden } = await idleAndHidden(browser, game.url);
    const jackpot = await burst(browser, game.url);
    console.log(JSON.stringify({ firstFrameMs, idle, hidden, burst: jackpot }));
  } finally {
    await browser.close();
    await game.close();
    await floor.close();
  }
})().catch((err) => {
  console.error(err);
  process.exit(1);
});
