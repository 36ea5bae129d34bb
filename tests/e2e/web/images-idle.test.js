// The image worker goes once it has had nothing to make for a while, and a new one starts when
// a picture is wanted again: a screen whose background was let go for the memory budget still
// comes sharp on the next visit, whether the canvas is painted in the frame worker or on the
// page's thread (where no image worker starts at all: the browsers that need it have none
// that can paint).
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launchPhone } = require('./browser.js');
const { serveSite } = require('./serve.js');
const { SITE } = require('./places.js');
const { hook, waitForGame, waitSteps, openScreen, backToPlay } = require('./game-page.js');

// The worker's idle time (images.js), and room for a slow machine.
const IDLE_WAIT_MS = 3000 + 2000;

const imageWorkers = (page) => page.workers()
  .filter((w) => w.url().includes('image-worker')).length;

// Each screen and its navigation button on the play screen's bottom row (y 1100).
const SCREENS = [['room_upgrade', 96], ['room_auction', 272], ['room_lotto', 448],
                 ['room_other', 624]];

// Until a painted frame has every picture at its size (no preview, no older size).
async function untilSharp(page) {
  await waitSteps(page, 3);
  await page.waitForFunction(() => window.OrvPage.gfx.missing === 0, null, { timeout: 10000 });
}

// The canvas's colours, every thirteenth pixel.
const pixels = (page) => hook(page, () => window.OrvPage.gfx.snapshot().then(({ data }) => {
  const out = [];
  for (let i = 0; i < data.length; i += 4 * 13) out.push(data[i], data[i + 1], data[i + 2]);
  return out;
}));

// The share of sampled pixels that differ by more than rounding: a screen shown with its
// background's preview differs in more than 1% of them, the same screen sharp in 0.2% at most
// (what moves on it).
function differing(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 3) {
    const by = Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
    count += by > 4;
  }
  return count / (a.length / 3);
}

async function letGoAndBack(page, url, inWorkers) {
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(m.text());
  });
  await page.goto(url);
  await waitForGame(page);
  // Every screen once, each sharp: by the last, the first one's background is let go.
  const seen = new Map();
  for (const [screen, x] of SCREENS) {
    await openScreen(page, x, screen);
    await untilSharp(page);
    seen.set(screen, await pixels(page));
    await backToPlay(page);
  }
  await untilSharp(page);
  await page.waitForTimeout(IDLE_WAIT_MS);
  assert.equal(imageWorkers(page), 0, inWorkers ? 'let go once idle' : 'none on the page');
  const [screen, x] = SCREENS[0];
  await openScreen(page, x, screen);
  await untilSharp(page);
  assert.equal(imageWorkers(page), inWorkers ? 1 : 0,
               inWorkers ? 'a new one started for its background' : 'made on the page');
  const changed = differing(await pixels(page), seen.get(screen));
  assert.ok(changed < 0.005, `${screen} is as sharp as on its first visit (${changed} differs)`);
  assert.deepEqual(problems, []);
}

test('the image worker is let go while idle, and a screen let go comes sharp again', async (t) => {
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  try {
    // Safari before 16.4 has no OffscreenCanvas: the page paints and makes its pictures.
    const noOffscreenCanvas = () => {
      delete window.OffscreenCanvas;
      delete HTMLCanvasElement.prototype.transferControlToOffscreen;
    };
    for (const [name, query, inWorkers, init] of [
      ['painted in the frame worker', '', true],
      ['painted on the page', '?painter=page', false],
      ['a browser without OffscreenCanvas', '', false, noOffscreenCanvas],
    ]) {
      await t.test(name, async () => {
        // One page at a time: a second tab would find the game playing in the first.
        const page = await context.newPage();
        if (init) await page.addInitScript(init);
        try {
          await letGoAndBack(page, site.url + query, inWorkers);
        } finally {
          await page.close();
        }
      });
    }
  } finally {
    await browser.close();
    await site.close();
  }
});
