// The page on screens of other shapes: a phone held sideways, a short split screen, a small
// phone. Shots of each go to build-web/e2e.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { launchPhone } = require('./browser.js');
const { serveSite } = require('./serve.js');
const { SITE, SHOTS } = require('./places.js');
const { hook, waitForGame, tapPurse } = require('./game-page.js');


// The navigation buttons' lower edge, in layout pixels.
const BUTTONS_BOTTOM = 1160;

// Where the banner stands, in layout pixels: its top, and whether it lies within the canvas.
function bannerPlace(page) {
  return hook(page, () => {
    const c = document.getElementById('play');
    const b = window.OrvPage.gfx.lastBanner;  // as the last frame painted it
    return { top: (b.y * 720) / c.width, inside: b.y + b.height <= c.height + 0.5 };
  });
}

test('screens of every shape', async (t) => {
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  const page = await context.newPage();
  try {
    await page.goto(site.url);
    await waitForGame(page);
    for (const [width, height] of [[390, 844], [360, 640], [390, 520], [412, 430]]) {
      await t.test(`at ${width} x ${height} the banner stays under the buttons`, async () => {
        await page.setViewportSize({ width, height });
        await page.waitForTimeout(300);
        await page.screenshot({ path: path.join(SHOTS, `screen-${width}x${height}.png`) });
        const { top, inside } = await bannerPlace(page);
        assert.ok(top >= BUTTONS_BOTTOM, `the banner starts at layout y ${top}`);
        assert.ok(inside, 'the banner is on the canvas');
        const box = await page.locator('#play').boundingBox();
        assert.ok(box.y >= 0 && box.y + box.height <= height + 0.5, 'the canvas fits the view');
        await tapPurse(page, 2);  // taps still land where they are aimed
      });
    }

    await t.test('a phone held sideways is asked to turn upright', async () => {
      await page.setViewportSize({ width: 844, height: 390 });
      const rotate = page.locator('#rotate');
      await rotate.waitFor({ state: 'visible' });
      assert.equal(await page.locator('#rotate p').textContent(), '휴대폰을 세로로 돌려 주세요');
      const picture = await hook(page, () => {
        const img = document.querySelector('#rotate img');
        return img.complete && img.naturalWidth;
      });
      assert.ok(picture > 0, 'the picture loaded');
      await page.screenshot({ path: path.join(SHOTS, 'rotate-844x390.png') });
      await page.setViewportSize({ width: 390, height: 844 });
      await rotate.waitFor({ state: 'hidden' });
    });
  } finally {
    await browser.close();
    await site.close();
  }
});
