// The phone's own habits: the page zooms as the player likes while the game's canvas takes
// pinches and double taps as taps; the page's own buttons are a finger's size on a small
// phone and stay in the settings screen's free band; the home-screen offer (the browser's
// install prompt, or on an iPhone a hint shown until it is closed).
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { launchPhone } = require('./browser.js');
const { serveSite } = require('./serve.js');
const { SITE, SHOTS } = require('./places.js');
const { hook, gold, withGame, waitForGame, tapLayout, openScreen } = require('./game-page.js');

const IPHONE = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 ' +
               '(KHTML, like Gecko) Version/17.4 Mobile/15E148 Safari/604.1';

const zoom = (page) => hook(page, () => window.visualViewport.scale);

// Two fingers spreading apart around (x, y), CSS pixels.
async function pinch(page, x, y) {
  const cdp = await page.context().newCDPSession(page);
  const fingers = (d) => [{ x: x - d, y, id: 1 }, { x: x + d, y, id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(10) });
  for (let d = 14; d <= 90; d += 4) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(d) });
    await page.waitForTimeout(16);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(300);
}

test('zoom is the player\'s, and the canvas takes pinches and double taps as taps', async () => {
  await withGame(async (page) => {
    const viewport = await hook(page, () => document.querySelector('meta[name=viewport]').content);
    assert.doesNotMatch(viewport, /user-scalable|maximum-scale/);
    assert.equal(await hook(page, () => getComputedStyle(document.getElementById('play'))
      .touchAction), 'none');

    // A double tap is two taps of the purse, and no zoom.
    const before = await gold(page);
    const box = await page.locator('#play').boundingBox();
    const [x, y] = [box.x + box.width / 2, box.y + (700 * box.width) / 720];
    await page.touchscreen.tap(x, y);
    await page.waitForTimeout(60);
    await page.touchscreen.tap(x, y);
    await page.waitForFunction((g) => window.orvanelle.get('gold') >= g + 2, before,
                               { timeout: 5000 });
    assert.equal(await zoom(page), 1);

    // A pinch on the canvas is the game's: its two fingers are taps, and nothing zooms.
    // Beside the canvas, the page's own.
    const pinched = await gold(page);
    await pinch(page, x, y);
    assert.equal(await zoom(page), 1, 'a pinch on the canvas zooms nothing');
    await page.waitForFunction((g) => window.orvanelle.get('gold') >= g + 2, pinched,
                               { timeout: 5000 });
    const played = await gold(page);
    await tapLayout(page, 360, 700);
    await page.waitForFunction((g) => window.orvanelle.get('gold') > g, played, { timeout: 5000 });
    assert.ok(box.y > 20, 'the phone leaves a bar above the canvas');
    await pinch(page, box.x + box.width / 2, box.y / 2);
    assert.ok((await zoom(page)) > 1.2, 'a pinch beside the game zooms the page');
  });
});

// The settings screen of a 360 px wide phone, as `userAgent` (or the default) sees it.
async function onSmallPhone(use, userAgent) {
  const site = await serveSite(SITE);
  const { browser } = await launchPhone();
  try {
    const context = await browser.newContext({
      viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true,
      hasTouch: true, locale: 'ko-KR', ...(userAgent ? { userAgent } : {}),
    });
    const page = await context.newPage();
    await page.goto(site.url);
    await waitForGame(page);
    await use(page, site);
  } finally {
    await browser.close();
    await site.close();
  }
}

// Every box of the settings screen's own buttons (CSS px), and the band's edges: under the
// toggles (layout y 1055) and above the banner's strip (layout y 1180).
async function ownButtons(page) {
  return hook(page, () => {
    const canvas = document.getElementById('play').getBoundingClientRect();
    const perLayout = canvas.width / 720;
    const shown = [...document.querySelectorAll('#transfer > button, #install-hint')]
      .filter((b) => b.offsetParent !== null);
    return {
      boxes: shown.map((b) => {
        const r = b.getBoundingClientRect();
        return { id: b.id, left: r.left, right: r.right, top: r.top, bottom: r.bottom,
                 height: r.height, width: r.width };
      }),
      toggles: canvas.top + 1055 * perLayout,
      banner: canvas.top + 1180 * perLayout,
      left: canvas.left,
      right: canvas.right,
    };
  });
}

function assertFingerSized({ boxes, toggles, banner, left, right }, ids) {
  assert.deepEqual(boxes.map((b) => b.id).sort(), [...ids].sort());
  for (const b of boxes) {
    if (b.id !== 'install-hint') assert.ok(b.height >= 44 && b.width >= 44, `${b.id}: ${b.height}`);
    assert.ok(b.top >= toggles && b.bottom <= banner, `${b.id} stays in the band`);
    assert.ok(b.left >= left && b.right <= right, `${b.id} stays on the canvas`);
  }
  for (const a of boxes) {
    for (const b of boxes) {
      if (a !== b) assert.ok(a.right <= b.left || b.right <= a.left, `${a.id} and ${b.id} apart`);
    }
  }
}

test('on a 360 px phone the page\'s buttons are a finger\'s size, and the browser\'s install ' +
     'prompt is offered from the band until it is used', async () => {
  await onSmallPhone(async (page) => {
    await openScreen(page, 624, 'room_other');
    assertFingerSized(await ownButtons(page), ['export-save', 'import-save', 'show-backups']);

    // The browser offers to install: the band's button opens its prompt, once.
    await hook(page, () => {
      const offer = new Event('beforeinstallprompt', { cancelable: true });
      offer.prompt = () => { window.prompted = (window.prompted || 0) + 1; };
      offer.userChoice = Promise.resolve({ outcome: 'accepted' });
      window.dispatchEvent(offer);
      window.offerKept = offer.defaultPrevented;
    });
    assert.equal(await hook(page, () => window.offerKept), true, 'the page shows its own offer');
    const withOffer = await ownButtons(page);
    assertFingerSized(withOffer, ['export-save', 'import-save', 'show-backups', 'install-app']);
    await page.screenshot({ path: path.join(SHOTS, 'settings-360.png') });
    await page.locator('#install-app').tap();
    assert.equal(await hook(page, () => window.prompted), 1);
    assert.equal(await page.locator('#install-app').isVisible(), false);
    assert.equal(await page.locator('#install-hint').isVisible(), false, 'no iPhone hint here');

    // The backups' list's buttons too.
    await page.locator('#show-backups').tap();
    const close = await page.locator('#backups-close').boundingBox();
    assert.ok(close.height >= 44, `the list's close button: ${close.height}`);
  });
});

test('on an iPhone the hint shows until it is closed, and never again', async () => {
  await onSmallPhone(async (page) => {
    await openScreen(page, 624, 'room_other');
    assert.equal(await page.locator('#install-hint').textContent(), '공유 → 홈 화면에 추가✕');
    assertFingerSized(await ownButtons(page),
                      ['export-save', 'import-save', 'show-backups', 'install-hint']);
    const close = await page.locator('#install-hint-close').boundingBox();
    assert.ok(close.height >= 44 && close.width >= 44, 'its close button is a finger\'s size');
    await page.screenshot({ path: path.join(SHOTS, 'settings-iphone-hint.png') });
    await page.locator('#install-hint-close').tap();
    assert.equal(await page.locator('#install-hint').isVisible(), false);
    await page.reload();
    await waitForGame(page);
    await openScreen(page, 624, 'room_other');
    assert.equal(await page.locator('#install-hint').isVisible(), false, 'closed for good');
    assert.equal(await page.locator('#export-save').isVisible(), true);
  }, IPHONE);
});
