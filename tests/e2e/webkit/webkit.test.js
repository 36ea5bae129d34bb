// The web build in WebKit, the engine of every iPhone browser: the game comes on with its
// canvas painted in the frame worker, plays, takes taps, plays its music, and draws; with
// ?painter=page the page's own painter comes on too. Needs an X display
// (tests/stages/30-web.sh makes one).
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { openBrowser } = require('./webdriver.js');
const { serveSite } = require('../web/serve.js');
const { SITE, SHOTS } = require('../web/places.js');
const { canvasVariety } = require('../web/game-page.js');

// [SECTION] Reading the page

// What the page shows and runs, for the failure messages.
const STATE = `
  const gfx = window.OrvPage && window.OrvPage.gfx;
  const hook = window.orvanelle;
  return {
    screens: [...document.querySelectorAll('.screen')].filter((e) => !e.hidden).map((e) => e.id),
    firstFrame: performance.getEntriesByName('orvanelle-first-frame').length > 0,
    painter: !gfx ? null
      : gfx instanceof Orv.FrameSender ? 'worker'
      : gfx instanceof Orv.CanvasGraphics ? 'page'
      : String(gfx.constructor && gfx.constructor.name),
    paints: gfx ? gfx.paints : null,
    steps: hook ? hook.steps() : null,
    gold: hook ? hook.get('gold') : null,
    viewport: innerWidth + ' x ' + innerHeight,
  };`;

// Whether this browser could paint in a worker: what the page asks before it tries.
const WORKER_PATH = `
  try {
    return typeof HTMLCanvasElement.prototype.transferControlToOffscreen === 'function' &&
           typeof Worker === 'function' && typeof OffscreenCanvas === 'function' &&
           !!new OffscreenCanvas(1, 1).getContext('2d');
  } catch (err) {
    return false;
  }`;

// How much of the canvas is not its commonest colour (0 to 1), as the Chromium tests count.
const VARIED = `return (${canvasVariety})();`;

// Polls `script` until it returns something truthy; on time out says what the page showed.
async function waitFor(browser, what, script, timeoutMs = 20000) {
  const until = Date.now() + timeoutMs;
  let last;
  while (Date.now() < until) {
    try {
      last = await browser.run(script);
      if (last) return last;
    } catch (err) {
      last = err.message;
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  let state;
  try {
    state = JSON.stringify(await browser.run(STATE));
  } catch (err) {
    state = err.message;
  }
  throw new Error(`${what}: not within ${timeoutMs / 1000} s (last ${JSON.stringify(last)}; ` +
                  `page ${state})`);
}

const gameOn = `return performance.getEntriesByName('orvanelle-first-frame').length > 0 &&
  !document.getElementById('play').hidden && !!window.orvanelle;`;

async function stepsRise(browser) {
  const from = await browser.run('return window.orvanelle.steps();');
  await waitFor(browser, `the steps going on from ${from}`,
                `return window.orvanelle.steps() >= ${from + 10};`);
}

async function assertDrawn(browser) {
  const { width, height, varied } = await browser.run(VARIED);
  assert.ok(width > 0 && height > 0, `an empty canvas (${width} x ${height})`);
  assert.ok(varied > 0.002, `the canvas is nearly one colour (${varied})`);
}

// [SECTION] The run

test('the web build in WebKit', async (t) => {
  assert.ok(fs.existsSync(path.join(SITE, 'index.html')), `no site at ${SITE}`);
  fs.mkdirSync(SHOTS, { recursive: true });
  const site = await serveSite(SITE);
  let browser;
  try {
    browser = await openBrowser();
    // Upright, near a phone's size (MiniBrowser keeps a size of its own close to it).
    await browser.setSize(390, 844);

    await t.test('comes on with its canvas painted in the frame worker', async (st) => {
      await browser.go(site.url);
      try {
        await waitFor(browser, 'the first frame and the play screen', gameOn);
      } catch (err) {
        // MiniBrowser under Xvfb has once quit while the page loaded (a lost session, not a
        // wrong page): said, with what it wrote, and tried once more in a new browser.
        if (!/invalid session id/.test(err.message)) throw err;
        st.diagnostic(`the browser went away; it wrote:\n${browser.log()}`);
        await browser.close();
        browser = await openBrowser();
        await browser.setSize(390, 844);
        await browser.go(site.url);
        await waitFor(browser, 'the first frame and the play screen', gameOn);
      }
      const state = await browser.run(STATE);
      st.diagnostic(`painter: ${state.painter}, viewport ${state.viewport}`);
      const workerPath = await browser.run(WORKER_PATH);
      assert.equal(state.painter, workerPath ? 'worker' : 'page',
                   workerPath ? 'WebKit can paint in a worker, but the page fell back'
                     : 'no worker painting in this WebKit, so the page paints');
      await waitFor(browser, 'a frame painted', 'return window.OrvPage.gfx.paints > 0;');
    });

    await t.test('plays, and taps on the purse raise it', async () => {
      await stepsRise(browser);
      const [before, money] = await browser.run(
        "return [window.orvanelle.get('gold'), window.orvanelle.get('money')];");
      // The purse: the middle of the play screen, at layout pixels (720 wide, from the top).
      const box = await browser.run(`
        const r = document.getElementById('play').getBoundingClientRect();
        return { x: r.left, y: r.top, width: r.width };`);
      // Three taps' worth: the automatic income brings at most one in these seconds.
      for (let i = 0; i < 3; ++i) {
        await browser.tap(box.x + (360 * box.width) / 720, box.y + (700 * box.width) / 720);
      }
      await waitFor(browser, `the purse rising from ${before} by three taps of ${money}`,
                    `return window.orvanelle.get('gold') >= ${before + 3 * money};`, 5000);
    });

    await t.test('keeps the save in IndexedDB too, the same text as localStorage\'s', async () => {
      // The autosave comes every 4 s: wait for one after the taps above.
      await waitFor(browser, 'a save numbered past the first', `
        const w = JSON.parse(localStorage.getItem('orvanelle.written') || 'null');
        return !!w && w.n >= 2;`, 10000);
      const kept = await browser.run(`
        return new Promise((resolve) => {
          const open = indexedDB.open('orvanelle');
          open.onerror = () => resolve({ error: String(open.error) });
          open.onsuccess = () => {
            const get = open.result.transaction('save').objectStore('save').get('orvanelle.ini');
            get.onerror = () => resolve({ error: String(get.error) });
            get.onsuccess = () => {
              const r = get.result || {};
              resolve({ text: r.text, n: r.n, local: localStorage.getItem('orvanelle.ini'),
                        written: JSON.parse(localStorage.getItem('orvanelle.written')).n });
            };
          };
        });`);
      assert.equal(kept.error, undefined);
      assert.match(kept.text, /^gold=/m);
      // A save may land between the two reads: the durable copy is never behind by more.
      assert.ok(kept.n === kept.written || kept.n === kept.written - 1, JSON.stringify(kept));
      if (kept.n === kept.written) assert.equal(kept.text, kept.local);
    });

    await t.test('plays its music in the music player, where WebKit has an audio worklet', async () => {
      const worklet = await browser.run("return typeof AudioWorkletNode === 'function';");
      // The taps above let sound start: the main track sounds once it is rendered.
      const where = await waitFor(browser, 'the main track sounding', `
        const audio = window.OrvPage.audio;
        const id = audio.idOf('sou_bgm1');
        const s = audio.sounds[id];
        if (!audio.voices.some((v) => v.sound === id && v.state === 'running')) return null;
        return s.held && s.held.sent ? 'player' : s.buffer ? 'buffer' : 'nowhere';`);
      assert.equal(where, worklet ? 'player' : 'buffer');
    });

    await t.test('draws the game', async () => {
      await assertDrawn(browser);
      fs.writeFileSync(path.join(SHOTS, 'webkit-play.png'), await browser.screenshot());
    });

    await t.test('with ?painter=page the page\'s own painter comes on', async () => {
      await browser.go(`${site.url}?painter=page`);
      await waitFor(browser, 'the first frame and the play screen (?painter=page)', gameOn);
      const { painter } = await browser.run(STATE);
      assert.equal(painter, 'page');
      await stepsRise(browser);
      await assertDrawn(browser);
      fs.writeFileSync(path.join(SHOTS, 'webkit-page-painter.png'), await browser.screenshot());
    });
  } finally {
    if (browser) await browser.close();
    await site.close();
  }
});
