// The page's notices (the save refused, an import's answer) cover none of the words the game
// draws, on any screen. Shots of each screen with its notice go to build-web/e2e.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { launchPhone } = require('./browser.js');
const { serveSite } = require('./serve.js');
const { SITE, SHOTS } = require('./places.js');
const { hook, waitForGame, openScreen, backToPlay } = require('./game-page.js');

// Keeps the words of the last frame the game drew (window.lastWords), and its fonts.
function recordWords() {
  let page;
  Object.defineProperty(window, 'OrvPage', {
    configurable: true,
    get: () => page,
    set: (value) => {
      page = value;
      const gfx = value.gfx;
      const fonts = [];
      let words = [];
      const wrap = (name, also) => {
        const call = gfx[name].bind(gfx);
        gfx[name] = (...args) => {
          also(...args);
          return call(...args);
        };
      };
      wrap('defineFont', (slot, sizePx, bold) => { fonts[slot] = { sizePx, bold }; });
      wrap('beginFrame', () => { words = []; });
      wrap('text', (slot, align, x, y, text) => words.push({ font: fonts[slot], align, x, y, text }));
      wrap('endFrame', () => { window.lastWords = words; });
    },
  });
}

// The boxes of the last frame's words and of every notice shown, CSS pixels.
function boxes() {
  const canvas = document.getElementById('play').getBoundingClientRect();
  const scale = canvas.width / 720;
  const ctx = document.createElement('canvas').getContext('2d');
  const words = window.lastWords.map((w) => {
    const size = w.font.sizePx * scale;
    ctx.font = `${w.font.bold ? 'bold ' : ''}${size}px "NanumGothic", "Nanum Gothic", sans-serif`;
    const width = ctx.measureText(w.text).width;
    const left = canvas.left + w.x * scale - (w.align === 1 ? 0 : width / 2);
    const top = canvas.top + w.y * scale - size / 2;
    return { text: w.text, left, top, right: left + width, bottom: top + size };
  });
  const notices = [...document.querySelectorAll('.notice')].filter((n) => !n.hidden).map((n) => {
    const r = n.getBoundingClientRect();
    return { id: n.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  });
  return { words, notices };
}

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

const SCREENS = [['room_play', 0], ['room_upgrade', 96], ['room_auction', 272],
                 ['room_lotto', 448], ['room_other', 624]];

test('the notices cover no words on any screen', async () => {
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  try {
    await context.addInitScript(recordWords);
    // The test shows each notice itself: the page's own keep-data notice (raised when the
    // browser refuses to keep the data, and hidden again by its own timer) must not come and
    // go meanwhile.
    await context.addInitScript(() => {
      if (navigator.storage) navigator.storage.persist = () => Promise.resolve(true);
    });
    const page = await context.newPage();
    await page.goto(site.url);
    await waitForGame(page);
    for (const [screen, x] of SCREENS) {
      if (x > 0) await openScreen(page, x, screen);
      await hook(page, () => {
        document.getElementById('save-notice').hidden = false;
        const answer = document.getElementById('transfer-notice');
        answer.textContent = '게임에 없는 레벨이 있어 가져오지 않았습니다';  // the longest
      });
      for (const id of ['save-notice', 'transfer-notice', 'keep-notice']) {
        await hook(page, (shown) => {
          for (const n of document.querySelectorAll('.notice')) n.hidden = n.id !== shown;
        }, id);
        await page.waitForTimeout(600);  // the page places them four times a second
        const { words, notices } = await hook(page, boxes);
        assert.ok(words.length > 0, `${screen}: words drawn`);
        assert.equal(notices.length, 1);
        const covered = words.filter((w) => overlap(w, notices[0])).map((w) => w.text);
        assert.deepEqual(covered, [], `${screen}: ${id} covers words`);
        if (id === 'save-notice') {
          await page.screenshot({ path: path.join(SHOTS, `notice-${screen}.png`) });
        }
      }
      await hook(page, () => {
        for (const n of document.querySelectorAll('.notice')) n.hidden = true;
      });
      if (x > 0) await backToPlay(page);
    }
  } finally {
    await browser.close();
    await site.close();
  }
});
