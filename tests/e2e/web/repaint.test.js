// Painting only what changed shows the same picture as painting every frame whole: the game
// is played (taps and their coins, the jackpot's burst, another screen and back, the thief,
// a new size and a new density) while a twin of the page's canvas gets the same draws and
// paints each frame whole, and after every frame the two canvases are compared pixel for
// pixel. Shots of the play screen while tapping go to build-web/e2e.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { launchPhone } = require('./browser.js');
const { serveSite } = require('./serve.js');
const { SITE, SHOTS } = require('./places.js');
const { hook, gold, room, waitForGame, tapLayout } = require('./game-page.js');

// A purse worth robbing (the thief comes for it), lucky taps, a jackpot of many coins.
const SAVE = '[save]\ngold=1000000\nlucky=300\nbounsLv=40\nbouns=44\n';
// The game's clock runs this many times as fast, so the jackpot and the thief come soon.
const SPEED = 4;

// In the page, before it starts: every call the game makes to the canvas goes to a twin too,
// which paints each frame whole on a canvas of its own; after each frame the two are
// compared. window.repaint keeps the tally.
function twinTheCanvas() {
  const tally = { frames: 0, partial: 0, whole: 0, partialPixels: 0, differing: [], on: true };
  window.repaint = tally;
  Object.defineProperty(window, 'OrvPage', {
    configurable: true,
    set(orvPage) {
      Object.defineProperty(window, 'OrvPage', { value: orvPage, writable: true });
      const gfx = orvPage.gfx;
      // The twin shares the page's pictures, so both draw the same bitmaps each frame.
      const twin = new window.Orv.CanvasGraphics(document.createElement('canvas'), gfx.images,
                                                 { wholeFrames: true });
      for (const name of ['defineSprite', 'ahead', 'defineFont', 'defineBanner',
                          'defineBannerText', 'resize', 'beginFrame', 'image', 'imagePart',
                          'text', 'banner']) {
        const own = gfx[name].bind(gfx), other = twin[name].bind(twin);
        gfx[name] = (...args) => {
          own(...args);
          other(...args);
        };
      }
      const end = gfx.endFrame.bind(gfx);
      gfx.endFrame = () => {
        end();
        twin.endFrame();
        if (!tally.on) return;
        const { width, height } = gfx.canvas;
        const mine = new Uint32Array(gfx.ctx.getImageData(0, 0, width, height).data.buffer);
        const whole = new Uint32Array(twin.ctx.getImageData(0, 0, width, height).data.buffer);
        tally.frames += 1;
        if (gfx.painted.places) {
          tally.partial += 1;
          tally.partialPixels += gfx.painted.pixels;
        } else {
          tally.whole += 1;
        }
        let count = 0, x0 = width, y0 = height, x1 = -1, y1 = -1;
        for (let i = 0; i < mine.length; ++i) {
          if (mine[i] === whole[i]) continue;
          count += 1;
          const x = i % width, y = (i - x) / width;
          x0 = Math.min(x0, x);
          x1 = Math.max(x1, x);
          y0 = Math.min(y0, y);
          y1 = Math.max(y1, y);
        }
        if (count > 0 && tally.differing.length < 5) {
          tally.differing.push({ frame: tally.frames, pixels: count, box: [x0, y0, x1, y1],
                                 room: window.orvanelle ? window.orvanelle.room() : '' });
        }
      };
    },
  });
}

// The game's clock, SPEED times as fast from now on (at most a few steps a frame still).
function hurryTheClock(speed) {
  const run = window.Module._orv_web_frame;
  let from = -1;
  window.Module._orv_web_frame = (app, now) => {
    if (from < 0) from = now;
    return run(app, from + (now - from) * speed);
  };
}

const tally = (page) => hook(page, () => {
  const { differing, ...counts } = window.repaint;
  return { ...counts, differing };
});

test('painting what changed shows what painting whole shows', async (t) => {
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  const page = await context.newPage();
  await page.addInitScript((text) => {
    if (!localStorage.getItem('orvanelle.ini')) localStorage.setItem('orvanelle.ini', text);
  }, SAVE);
  await page.addInitScript(twinTheCanvas);
  const same = async (what) => {
    const now = await tally(page);
    assert.deepEqual(now.differing, [], `${what}: frames that differ from a whole repaint`);
    return now;
  };
  try {
    // The page painter: its canvas can be read back frame by frame (the frame worker paints
    // with the same CanvasGraphics, and the other tests play that path).
    await page.goto(`${site.url}?painter=page`);
    await waitForGame(page);
    await hook(page, hurryTheClock, SPEED);

    await t.test('taps, their coins and numbers', async () => {
      for (let i = 0; i < 20; ++i) {
        await tapLayout(page, 200 + (i % 5) * 80, 640 + (i % 3) * 60);
        await page.waitForTimeout(100);
        if (i === 6 || i === 13) {
          await page.screenshot({ path: path.join(SHOTS, `repaint-tapping-${i}.png`) });
        }
      }
      const now = await same('tapping');
      assert.ok(now.partial >= 20, `most frames painted in part: ${JSON.stringify(now)}`);
      // A tap changes a few numbers and a coin: far less than the canvas a frame.
      const canvas = await hook(page, () => window.OrvPage.gfx.canvas.width *
                                            window.OrvPage.gfx.canvas.height);
      assert.ok(now.partialPixels / now.partial < canvas / 8,
                `${now.partialPixels / now.partial} pixels a frame of ${canvas}`);
    });

    await t.test('the jackpot\'s burst', async () => {
      await page.waitForFunction(() => window.orvanelle.get('skillOn') === 1, null,
                                 { timeout: 30000 });
      await tapLayout(page, 360, 700);
      for (let i = 0; i < 8; ++i) {
        await page.waitForTimeout(120);
        await tapLayout(page, 360, 700);
      }
      await page.screenshot({ path: path.join(SHOTS, 'repaint-jackpot.png') });
      await same('the jackpot');
    });

    await t.test('another screen and back', async () => {
      await tapLayout(page, 96, 1100);
      await page.waitForFunction(() => window.orvanelle.room() === 'room_upgrade', null,
                                 { timeout: 5000 });
      await page.waitForTimeout(300);
      await tapLayout(page, 638, 56);
      await page.waitForFunction(() => window.orvanelle.room() === 'room_play', null,
                                 { timeout: 5000 });
      await page.waitForTimeout(300);
      await same('a screen change');
    });

    await t.test('the thief runs in and away', async () => {
      // He takes 15 taps' worth from the purse as he comes; auto income only adds.
      let most = await gold(page);
      await page.waitForFunction((g) => window.orvanelle.get('gold') < g, most,
                                 { timeout: 60000, polling: 50 }).catch(async () => {
        most = await gold(page);
        throw new Error(`no thief came (purse ${most})`);
      });
      for (let i = 0; i < 6; ++i) {
        await page.waitForTimeout(150);
        if (i === 2) await page.screenshot({ path: path.join(SHOTS, 'repaint-thief.png') });
      }
      assert.equal(await room(page), 'room_play');
      await same('the thief');
    });

    await t.test('a new size and a new density are painted whole, then in part again',
                 async () => {
      const cdp = await context.newCDPSession(page);
      for (const [width, height, density] of [[360, 700, 3], [390, 844, 1.5]]) {
        const before = await tally(page);
        await cdp.send('Emulation.setDeviceMetricsOverride',
                       { width, height, deviceScaleFactor: density, mobile: true });
        await page.waitForTimeout(300);
        for (let i = 0; i < 4; ++i) {
          await tapLayout(page, 360, 700);
          await page.waitForTimeout(100);
        }
        const after = await same(`at ${width} x ${height}, density ${density}`);
        assert.ok(after.whole > before.whole, 'the new size is painted whole');
        assert.ok(after.partial > before.partial, 'and then in part');
        const size = await hook(page, () => [window.OrvPage.gfx.canvas.width,
                                              window.OrvPage.gfx.density]);
        assert.equal(size[1], Math.min(density, 2), 'at most two pixels to one');
      }
    });
  } finally {
    await browser.close();
    await site.close();
  }
});
