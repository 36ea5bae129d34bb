// The web build in Chromium as a phone: it loads cleanly, plays, saves to localStorage,
// answers the back key, keeps progress over a reload, and plays offline once loaded.
// ORV_SITE names the built site (tools/web.sh build makes build-web/site).
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { launchPhone } = require('./browser.js');
const { serveSite } = require('./serve.js');
const { SITE, SHOTS } = require('./places.js');

// [SECTION] Helpers

const { hook, steps, gold, room, waitForGame, waitSteps, tapLayout, savedGold, saveText,
        canvasVariety, waitForQuestion, answer } = require('./game-page.js');

// How much of the canvas is not one colour (0 to 1): a blank or failed page is near 0.
const variedShare = (page) => page.evaluate(canvasVariety).then(({ varied }) => varied);

// [SECTION] The run

test('the web build on a phone', async (t) => {
  assert.ok(fs.existsSync(path.join(SITE, 'index.html')), `no site at ${SITE}`);
  fs.mkdirSync(SHOTS, { recursive: true });
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  const page = await context.newPage();
  // When the page registers its service worker, whose install fetches every file kept for
  // offline play: never before the first frame.
  await page.addInitScript(() => {
    const sw = navigator.serviceWorker;
    if (!sw) return;
    const register = sw.register.bind(sw);
    sw.register = (...args) => {
      if (window.serviceWorkerAskedAt === undefined) window.serviceWorkerAskedAt = performance.now();
      // Settled once the browser has checked the worker's script with the server.
      window.serviceWorkerRegistered = register(...args);
      return window.serviceWorkerRegistered;
    };
  });
  const problems = [];
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request: ${r.url()} ${r.failure().errorText}`));
  // The game asks on its own panel (question.test.js), never in a browser dialog.
  page.on('dialog', (d) => {
    problems.push(`a browser dialog: ${d.message()}`);
    d.dismiss();
  });

  try {
    await t.test('loads with no error and shows the play screen', async () => {
      await page.goto(site.url);
      await waitForGame(page);
      assert.equal(await room(page), 'room_play');
      await page.screenshot({ path: path.join(SHOTS, 'play.png') });
      const varied = await variedShare(page);
      assert.ok(varied > 0.002, `the canvas is nearly one colour (${varied})`);
      const canvas = await page.locator('#play').boundingBox();
      assert.equal(Math.round(canvas.width), 390, 'fills the phone\'s width');
      assert.ok(Math.abs(canvas.height - (390 * 1280) / 720) < 1, 'portrait 720 x 1280');
      const buffer = await hook(page, async () => {
        const { width, height } = await window.OrvPage.gfx.snapshot();
        return [width, height];
      });
      // A 3x phone is drawn at two pixels to one: sharp enough, and less than half the
      // memory and painting of three.
      assert.deepEqual(buffer, [780, 1387], 'drawn at two pixels to one');
      // The house banner: 320 x 50 CSS pixels, so 640 x 100 canvas pixels, bottom centre,
      // framed by its ink outline, with the game's name written on it.
      const banner = await hook(page, async () => {
        const { width, height, data } = await window.OrvPage.gfx.snapshot();
        const at = (x, y) => data.subarray(4 * (y * width + x), 4 * (y * width + x) + 3);
        const ink = (x, y) => {
          const [r, g, b] = at(x, y);
          return Math.abs(r - 43) + Math.abs(g - 35) + Math.abs(b - 64) < 40;
        };
        const [left, right, top] = [70, 710, height - 100];
        let dark = 0;
        for (let y = top + 17; y < top + 17 + 40; ++y) {
          for (let x = left + 100; x < left + 100 + 167; ++x) {
            const [r, g, b] = at(x, y);
            dark += r + g + b < 300;
          }
        }
        const middle = top + 50;
        return { left: [ink(left - 2, middle), ink(left + 2, middle)],
                 right: [ink(right - 3, middle), ink(right + 1, middle)],
                 top: [ink(390, top - 2), ink(390, top + 2)], dark };
      });
      assert.deepEqual(banner.left, [false, true], 'its left edge at x 70');
      assert.deepEqual(banner.right, [true, false], 'its right edge at x 710');
      assert.deepEqual(banner.top, [false, true], 'its top edge 100 pixels above the bottom');
      assert.ok(banner.dark > 450, `the game's name is written on it (${banner.dark} dark pixels)`);
      assert.equal(await hook(page, () => window.orvanelle.playing('sou_bgm1')), true,
                   'the main track counts as playing while it waits for a touch');
      await page.waitForTimeout(1000);  // the sound worker has started by now
      assert.deepEqual(site.missing, []);
      assert.deepEqual(problems, []);
    });

    await t.test('a press on the banner is the banner\'s, not a tap of the game', async () => {
      const before = await hook(page, () => window.orvanelle.get('fiver'));
      for (let i = 0; i < 6; ++i) {
        await tapLayout(page, 200, 1240);
        await page.waitForTimeout(40);
      }
      await waitSteps(page, 5);
      // Every tap of the game charges the fever gauge by 2; untouched, it only drains.
      assert.ok(await hook(page, () => window.orvanelle.get('fiver')) <= before);
    });

    await t.test('taps raise the purse, and the autosave keeps it in localStorage', async () => {
      const before = await gold(page);
      for (let i = 0; i < 12; ++i) {
        await tapLayout(page, 360, 700);
        await page.waitForTimeout(40);
      }
      await page.waitForFunction((g) => window.orvanelle.get('gold') >= g + 12, before,
                                 { timeout: 5000 });
      const tapped = await gold(page);
      await waitSteps(page, 125);  // an autosave falls every 120 steps
      const text = await saveText(page);
      assert.match(text, /^\[save\]$/m);
      assert.ok(savedGold(text) >= tapped, `saved ${savedGold(text)}, tapped to ${tapped}`);
      assert.equal(await hook(page, () => window.orvanelle.playing('sou_bgm1')), true);
      assert.deepEqual(problems, []);
    });

    await t.test('the back key asks to leave; no keeps the game running', async () => {
      for (const press of [
        () => page.keyboard.press('Escape'),
        () => page.keyboard.press('Backspace'),
        () => page.evaluate(() => history.back()),  // the phone's back gesture
      ]) {
        await press();
        assert.equal(await waitForQuestion(page), '지금당장 떠나시겠습니까?');
        await answer(page, false, { key: 'n' });
        await waitSteps(page, 10);
        assert.equal(await room(page), 'room_play');
        assert.equal(await hook(page, () => window.orvanelle.ended()), false);
      }
      assert.equal(new URL(page.url()).origin, new URL(site.url).origin, 'still on the page');
      const before = await gold(page);
      await tapLayout(page, 360, 700);
      await page.waitForFunction((g) => window.orvanelle.get('gold') > g, before,
                                 { timeout: 5000 });
      assert.deepEqual(problems, []);
    });

    await t.test('each navigation button leads to its screen and back', async () => {
      // The play screen's bottom row (y 1100) and the exit button at the top right.
      const exitButton = () => tapLayout(page, 638, 56);
      const ways = [
        ['room_upgrade', 96, exitButton],
        ['room_auction', 272, () => page.keyboard.press('Escape')],
        ['room_lotto', 448, () => page.evaluate(() => history.back())],
        ['room_other', 624, exitButton],
      ];
      for (const [screen, x, back] of ways) {
        await tapLayout(page, x, 1100);
        await page.waitForFunction((s) => window.orvanelle.room() === s, screen,
                                   { timeout: 5000 });
        await waitSteps(page, 5);
        if (screen === 'room_auction') {
          const music = await hook(page, () => ['sou_bgm1', 'sou_bgm3']
            .map((s) => window.orvanelle.playing(s)));
          assert.deepEqual(music, [true, true], 'the main track paused, the market\'s own on');
        }
        await back();
        await page.waitForFunction(() => window.orvanelle.room() === 'room_play', null,
                                   { timeout: 5000 });
        assert.equal(await hook(page, () => window.orvanelle.question()), null,
                     'leaving a screen asks nothing');
        await waitSteps(page, 3);
        const music = await hook(page, () => ['sou_bgm1', 'sou_bgm2', 'sou_bgm3']
          .map((s) => window.orvanelle.playing(s)));
        assert.deepEqual(music, [true, false, false], `music back from ${screen}`);
      }

      await exitButton();  // on the play screen it asks first
      assert.equal(await waitForQuestion(page), '떠나시겠습니까?');
      await answer(page, false);
      await waitSteps(page, 10);
      assert.equal(await room(page), 'room_play');
      assert.equal(await hook(page, () => window.orvanelle.ended()), false);
      assert.deepEqual(problems, []);
    });

    await t.test('a reload keeps the progress', async () => {
      await waitSteps(page, 125);
      const saved = savedGold(await saveText(page));
      assert.ok(saved > 0);
      await page.reload();
      await waitForGame(page);
      assert.ok((await gold(page)) >= saved, `after reload ${await gold(page)} < ${saved}`);
      // The back gesture still reaches the game after a reload, and does not reload it.
      await tapLayout(page, 360, 700);
      await hook(page, () => { window.sameDocument = true; });
      await page.evaluate(() => history.back());
      assert.equal(await waitForQuestion(page), '지금당장 떠나시겠습니까?');
      await answer(page, false, { key: 'Escape' });
      assert.equal(await hook(page, () => window.sameDocument), true);
      assert.deepEqual(problems, []);
    });

    await t.test('the files kept for offline play are fetched after the first frame', async () => {
      await page.waitForFunction(() => window.serviceWorkerAskedAt !== undefined, null,
                                 { timeout: 10000 });
      const [asked, firstFrame] = await page.evaluate(() => [
        window.serviceWorkerAskedAt,
        performance.getEntriesByName('orvanelle-first-frame')[0].startTime]);
      assert.ok(asked >= firstFrame, `registered at ${asked} ms, first frame at ${firstFrame} ms`);
    });

    await t.test('every file the page fetched is kept for offline play', async () => {
      const listed = await hook(page, () => window.OrvFiles.cache);
      const kept = new Set(listed.map((f) => (f === './' ? '/' : `/${f}`)));
      const missing = [...new Set(site.requests)].filter((r) => r !== '/sw.js' && !kept.has(r));
      assert.deepEqual(missing, []);
    });

    await t.test('offline after the first load, a reload still plays', async () => {
      await page.waitForFunction(async () => {
        const ready = await navigator.serviceWorker.ready;
        return ready.active && navigator.serviceWorker.controller !== null;
      }, null, { timeout: 20000 });
      // This page's own registration checks sw.js and files.js with the server once it is
      // idle after its first frame: done before the count is taken.
      await page.waitForFunction(() => window.serviceWorkerRegistered !== undefined, null,
                                 { timeout: 10000 });
      await page.evaluate(() => window.serviceWorkerRegistered.then(() => undefined, () => undefined));
      await context.setOffline(true);
      const served = site.requests.length;
      await page.reload();
      await waitForGame(page);
      // The browser's own check for a new version (sw.js and files.js, straight from the
      // server: updates.js) may come with the reload; every file of the game is the cache's.
      const asked = site.requests.slice(served).filter((r) => r !== '/sw.js' && r !== '/files.js');
      assert.deepEqual(asked, [], 'nothing of the game asked of the server');
      const before = await gold(page);
      await tapLayout(page, 360, 700);
      await page.waitForFunction((g) => window.orvanelle.get('gold') > g, before,
                                 { timeout: 5000 });
      // The music player's script comes from the cache too.
      await page.waitForFunction(() => window.OrvPage.audio.player !== null, null,
                                 { timeout: 5000 });
      await page.screenshot({ path: path.join(SHOTS, 'offline.png') });
      await context.setOffline(false);
      assert.deepEqual(problems, []);
    });

    await t.test('yes to the back key ends the game a second later, on an end screen', async () => {
      await page.keyboard.press('Escape');
      assert.equal(await waitForQuestion(page), '지금당장 떠나시겠습니까?');
      await answer(page, true, { key: 'y' });
      await page.waitForFunction(() => window.orvanelle.ended(), null, { timeout: 5000 });
      const last = await steps(page);
      assert.ok(await page.locator('#ended').isVisible());
      assert.equal(await page.locator('#ended p').textContent(), '게임이 종료되었습니다');
      assert.equal(await page.locator('#play').isVisible(), false);
      await page.waitForTimeout(300);
      assert.equal(await steps(page), last, 'no step runs after the end');
      assert.deepEqual(problems, []);
    });
  } finally {
    await browser.close();
    await site.close();
  }
});

test('a damaged save is kept aside, and the game starts from what it could read', async () => {
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  const damaged = '[save]\ngold=12345\nmoneyLv=lots\n';
  await context.addInitScript((text) => {
    if (!sessionStorage.getItem('seeded')) {
      sessionStorage.setItem('seeded', '1');
      localStorage.setItem('orvanelle.ini', text);
    }
  }, damaged);
  const page = await context.newPage();
  try {
    await page.goto(site.url);
    await waitForGame(page);
    assert.equal(await gold(page), 12345);
    assert.equal(await hook(page, () => window.orvanelle.get('moneyLv')), 1);
    const copies = await hook(page, () => Object.keys(localStorage)
      .filter((k) => k.startsWith('orvanelle.ini.damaged-'))
      .map((k) => [k, localStorage.getItem(k)]));
    assert.equal(copies.length, 1);
    assert.match(copies[0][0], /^orvanelle\.ini\.damaged-\d{8}-\d{6}$/);
    assert.equal(copies[0][1], damaged);
    assert.equal(savedGold(await saveText(page)), 12345, 'rewritten whole at start');
  } finally {
    await browser.close();
    await site.close();
  }
});
