// node benchmarks/web_frame_costs.js [SITE] : what a frame of the web build costs on a slow phone.
// Chromium as a phone with its CPU slowed down 4 times, its workers too (a cheap phone,
// roughly), the player tapping 8 times a second for 10 seconds. Prints the time to the first
// frame, the time each call into the game took (steps and drawing of one frame), and how
// long the main track takes to render, in milliseconds.
'use strict';

const path = require('node:path');
const e2e = path.resolve(__dirname, '../tests/e2e/web');
const { serveSite } = require(path.join(e2e, 'serve.js'));
const { openSlowedPhone } = require('./web_slow_workers.js');

const SITE = process.argv[2] || path.resolve(__dirname, '../build-web/site');
const SLOWDOWN = Number(process.env.SLOWDOWN || 4);

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const mean = sorted.reduce((a, b) => a + b, 0) / sorted.length;
  return `mean ${mean.toFixed(2)}  median ${at(0.5).toFixed(2)}  p95 ${at(0.95).toFixed(2)}  ` +
         `max ${sorted[sorted.length - 1].toFixed(2)}  (${sorted.length} frames)`;
}

(async () => {
  const site = await serveSite(SITE);
  const { page, close } = await openSlowedPhone(SLOWDOWN);  // the page's workers too
  try {
    // The main track is asked for right after the first frame: time it until its samples
    // are there (a worker renders it while the game goes on).
    await page.addInitScript(() => {
      window.renderMs = [];
      Object.defineProperty(window, 'OrvPage', {
        configurable: true,
        set(orvPage) {
          Object.defineProperty(window, 'OrvPage', { value: orvPage, writable: true });
          const audio = orvPage.audio;
          const askedAt = new Map();
          const next = audio.nextToRender.bind(audio);
          audio.nextToRender = () => {
            const sound = next();
            if (sound >= 0 && audio.sounds[sound].isMusic) askedAt.set(sound, performance.now());
            return sound;
          };
          const ready = (sound) => {
            if (askedAt.has(sound)) window.renderMs.push(performance.now() - askedAt.get(sound));
          };
          // On this thread a sound comes whole; from the sound worker in parts, there with
          // its last.
          const samples = audio.samples.bind(audio);
          audio.samples = (sound, pcm, rate) => {
            ready(sound);
            samples(sound, pcm, rate);
          };
          const part = audio.part.bind(audio);
          audio.part = (sound, int16, from, length, ...rest) => {
            if (from + int16.length >= length) ready(sound);
            return part(sound, int16, from, length, ...rest);
          };
        },
      });
    });
    await page.goto(site.url);
    await page.waitForFunction(() => window.orvanelle && window.orvanelle.steps() > 30);
    const firstFrame = await page.evaluate(
      () => performance.getEntriesByName('orvanelle-first-frame')[0].startTime);
    await page.evaluate(() => {
      const run = window.Module._orv_web_frame;
      window.frameMs = [];
      window.Module._orv_web_frame = (app, now) => {
        const start = performance.now();
        const steps = run(app, now);
        if (steps !== 0) window.frameMs.push(performance.now() - start);
        return steps;
      };
    });
    const box = await page.locator('#play').boundingBox();
    for (let i = 0; i < 80; ++i) {
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      await page.waitForTimeout(125);
    }
    const frames = await page.evaluate(() => window.frameMs);
    const steps = await page.evaluate(() => window.orvanelle.steps());
    console.log(`CPU slowed ${SLOWDOWN}x; first frame at ${firstFrame.toFixed(0)} ms after ` +
                `navigation; ${steps} steps run`);
    console.log(`one frame of the game (its steps and drawing): ${summary(frames)}`);
    const renders = await page.evaluate(() => window.renderMs);
    console.log('a music track, from asked for to ready to play: ' +
                `${renders.map((ms) => ms.toFixed(0)).join(', ')} ms`);
  } finally {
    await close();
    await site.close();
  }
})();
