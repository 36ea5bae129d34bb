// Reading and driving the game in a page: the read-only hook (window.orvanelle), taps at
// layout pixels, and the save in localStorage.
'use strict';

const { launchPhone } = require('./browser.js');
const { serveSite } = require('./serve.js');
const { SITE } = require('./places.js');

const hook = (page, expr, arg) => page.evaluate(expr, arg);
const steps = (page) => hook(page, () => window.orvanelle.steps());
const gold = (page) => hook(page, () => window.orvanelle.get('gold'));
const room = (page) => hook(page, () => window.orvanelle.room());

// The game runs and its canvas is on (with its first frame whose pictures are all made).
async function waitForGame(page) {
  await page.waitForFunction(() => window.orvanelle && window.orvanelle.steps() > 3 &&
                                   !document.getElementById('play').hidden, null,
                             { timeout: 20000 });
}

async function waitSteps(page, count) {
  const until = (await steps(page)) + count;
  await page.waitForFunction((n) => window.orvanelle.steps() >= n, until, { timeout: 20000 });
}

// A tap at layout pixels (720 x 1280), wherever the canvas stands on the page. The layout
// fills the canvas's width from its top.
async function tapLayout(page, x, y) {
  const box = await page.locator('#play').boundingBox();
  await page.touchscreen.tap(box.x + (x * box.width) / 720, box.y + (y * box.width) / 720);
}

// `count` taps on the middle of the play screen, and the purse once they have all counted.
async function tapPurse(page, count) {
  const before = await gold(page);
  for (let i = 0; i < count; ++i) {
    await tapLayout(page, 360, 700);
    await page.waitForTimeout(40);
  }
  await page.waitForFunction((g) => window.orvanelle.get('gold') >= g, before + count,
                             { timeout: 5000 });
  return gold(page);
}

function savedGold(text) {
  const m = /^gold=(.*)$/m.exec(text || '');
  return m ? Number(m[1]) : NaN;
}

const saveText = (page) => hook(page, () => localStorage.getItem('orvanelle.ini'));

// Run in the page (Playwright's evaluate, or a WebDriver script): the canvas's size and how
// much of it is not its commonest colour (0 to 1); a blank or failed page is near 0.
function canvasVariety() {
  return window.OrvPage.gfx.snapshot().then(({ width, height, data }) => {
    const counts = new Map();
    let samples = 0;
    for (let i = 0; i < data.length; i += 4 * 97) {
      const key = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      counts.set(key, (counts.get(key) || 0) + 1);
      samples += 1;
    }
    return { width, height, varied: samples ? 1 - Math.max(...counts.values()) / samples : 0 };
  });
}

// Opens a screen from its navigation button on the play screen's bottom row (layout y 1100);
// a slowed phone wants a longer `timeout`.
async function openScreen(page, x, screen, timeout = 5000) {
  await tapLayout(page, x, 1100);
  await page.waitForFunction((s) => window.orvanelle.room() === s, screen, { timeout });
}

// Back to the play screen with the back key.
async function backToPlay(page, timeout = 5000) {
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => window.orvanelle.room() === 'room_play', null, { timeout });
}

// The yes/no question the game waits on (its text), once its panel is up.
async function waitForQuestion(page) {
  await page.waitForFunction(() => window.orvanelle.question() !== null, null, { timeout: 5000 });
  return hook(page, () => window.orvanelle.question());
}

// The panel's buttons, layout pixels (platform/common/QuestionPanel.hpp).
const ANSWER_BUTTONS = { yes: [250, 712], no: [470, 712] };

// Answers the question the game waits on: by a tap on its button, or by a key ('Enter',
// 'y', 'n', 'Escape').
async function answer(page, yes, { key = null } = {}) {
  if (key) {
    await page.keyboard.press(key);
  } else {
    await tapLayout(page, ...ANSWER_BUTTONS[yes ? 'yes' : 'no']);
  }
  await page.waitForFunction(() => window.orvanelle.question() === null, null, { timeout: 5000 });
}

// A phone's browser on the served site with the game running, for `use(page)`; `init`, a
// script the page runs before its own. The browser and the server go afterwards.
async function withGame(use, init) {
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  try {
    if (init) await context.addInitScript(init);
    const page = await context.newPage();
    page.on('dialog', (d) => d.accept());
    await page.goto(site.url);
    await waitForGame(page);
    await use(page);
  } finally {
    await browser.close();
    await site.close();
  }
}

module.exports = { withGame, hook, steps, gold, room, waitForGame, waitSteps, tapLayout, tapPurse,
                   savedGold, saveText, canvasVariety, openScreen, backToPlay, waitForQuestion,
                   answer, ANSWER_BUTTONS };
