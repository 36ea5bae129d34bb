// The yes/no question on the game's own panel, in Chromium as a phone: drawn on the canvas in
// the game's font over the veiled last frame, no step running while it waits, answered by
// touch, mouse or key; no leaves the game running, yes ends it a second later.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { launchPhone } = require('./browser.js');
const { serveSite } = require('./serve.js');
const { SITE, SHOTS } = require('./places.js');
const { hook, steps, room, waitForGame, waitSteps, tapLayout, tapPurse, waitForQuestion, answer,
        ANSWER_BUTTONS } = require('./game-page.js');

// Layout pixels: where the question's line stands on the panel, and a place of the play
// screen away from it.
const QUESTION_LINE = [150, 548, 570, 594];
const AWAY = [360, 250];
const exitButton = (page) => tapLayout(page, 638, 56);

// Run in the page: of the canvas, the share of near-black pixels in a layout rectangle (the
// game's black text), the darkest pixels' left and right edges in layout pixels, and the
// brightness of one layout point.
function looks([[x0, y0, x1, y1], [ax, ay]]) {
  return window.OrvPage.gfx.snapshot().then(({ width, data }) => {
    const s = width / 720;
    let ink = 0, all = 0, left = Infinity, right = -Infinity;
    for (let y = Math.round(y0 * s); y < y1 * s; ++y) {
      for (let x = Math.round(x0 * s); x < x1 * s; ++x) {
        const i = 4 * (y * width + x);
        all += 1;
        if (data[i] + data[i + 1] + data[i + 2] < 120) {
          ink += 1;
          left = Math.min(left, x / s);
          right = Math.max(right, x / s);
        }
      }
    }
    const i = 4 * (Math.round(ay * s) * width + Math.round(ax * s));
    return { ink: ink / all, left, right, brightness: data[i] + data[i + 1] + data[i + 2] };
  });
}

async function withGame(use) {
  fs.mkdirSync(SHOTS, { recursive: true });
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console: ${m.text()}`);
  });
  page.on('dialog', (d) => {
    problems.push(`a browser dialog: ${d.message()}`);
    d.dismiss();
  });
  try {
    await page.goto(site.url);
    await waitForGame(page);
    await tapPurse(page, 1);  // the first touch: sound and the back gesture's own entry
    await use(page);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    await site.close();
  }
}

test('the question is the game\'s panel; no step runs until it is answered, no goes on', async () => {
  await withGame(async (page) => {
    const before = await hook(page, looks, [QUESTION_LINE, AWAY]);
    await page.keyboard.press('Escape');
    assert.equal(await waitForQuestion(page), '지금당장 떠나시겠습니까?');
    await page.waitForTimeout(300);  // the panel's picture is made by now
    await page.screenshot({ path: path.join(SHOTS, 'question.png') });
    const shown = await hook(page, looks, [QUESTION_LINE, AWAY]);
    // Black Hangul on the cream card, about as wide as the line's twelve glyphs.
    assert.ok(shown.ink > 0.06 && shown.ink < 0.5, `ink over the question's line: ${shown.ink}`);
    assert.ok(shown.right - shown.left > 280 && shown.right - shown.left < 440,
              `the line spans ${shown.left}..${shown.right}`);
    assert.ok(shown.brightness < before.brightness * 0.75,
              `the game under the veil: ${before.brightness} -> ${shown.brightness}`);

    const waiting = await steps(page);
    await page.waitForTimeout(500);
    assert.equal(await steps(page), waiting, 'no step runs while the question waits');
    // A touch beside the buttons answers nothing, and goes nowhere in the game.
    await tapLayout(page, 360, 600);
    await page.waitForTimeout(100);
    assert.equal(await hook(page, () => window.orvanelle.question()), '지금당장 떠나시겠습니까?');

    await answer(page, false, { key: 'n' });
    await waitSteps(page, 45);
    assert.equal(await hook(page, () => window.orvanelle.ended()), false, 'no: the game goes on');
    assert.equal(await room(page), 'room_play');

    // The exit button's question, answered no by a touch, then by the mouse.
    await exitButton(page);
    assert.equal(await waitForQuestion(page), '떠나시겠습니까?');
    await answer(page, false);
    await exitButton(page);
    await waitForQuestion(page);
    const box = await page.locator('#play').boundingBox();
    const [nx, ny] = ANSWER_BUTTONS.no;
    await page.mouse.click(box.x + (nx * box.width) / 720, box.y + (ny * box.width) / 720);
    await page.waitForFunction(() => window.orvanelle.question() === null, null, { timeout: 5000 });
    // The back gesture answers no too.
    await page.keyboard.press('Escape');
    await waitForQuestion(page);
    await page.evaluate(() => history.back());
    await page.waitForFunction(() => window.orvanelle.question() === null, null, { timeout: 5000 });
    await waitSteps(page, 45);
    assert.equal(await hook(page, () => window.orvanelle.ended()), false);
    // The touches the panel took are not the game's: a tap on the purse still counts.
    await tapPurse(page, 2);
  });
});

test('yes by a touch on the exit button\'s question ends the game a second later', async () => {
  await withGame(async (page) => {
    await exitButton(page);
    assert.equal(await waitForQuestion(page), '떠나시겠습니까?');
    const asked = await steps(page);
    await answer(page, true);
    await page.waitForFunction(() => window.orvanelle.ended(), null, { timeout: 5000 });
    const ran = (await steps(page)) - asked;
    assert.ok(ran >= 29 && ran <= 31, `ended ${ran} steps after the yes`);
    assert.ok(await page.locator('#ended').isVisible());
  });
});

test('yes by Enter on the back key\'s question ends the game', async () => {
  await withGame(async (page) => {
    await page.keyboard.press('Escape');
    assert.equal(await waitForQuestion(page), '지금당장 떠나시겠습니까?');
    await answer(page, true, { key: 'Enter' });
    await page.locator('#ended').waitFor({ state: 'visible', timeout: 5000 });
  });
});
