// The phone's ways of losing progress, in Chromium as a phone: the page hidden or closed,
// two tabs of the game, storage that refuses the save, and the game's end.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { launchPhone } = require('./browser.js');
const { serveSite } = require('./serve.js');
const { SITE, SHOTS } = require('./places.js');
const { hook, gold, waitForGame, waitSteps, tapPurse, savedGold, saveText, waitForQuestion,
        answer } = require('./game-page.js');

// The back key on the play screen, and yes to its question on the game's panel.
async function leaveNow(page) {
  await page.keyboard.press('Escape');
  await waitForQuestion(page);
  await answer(page, true, { key: 'Enter' });
}


// The page as the browser leaves it when the player switches apps: hidden, then (a page
// being closed or swiped away) pagehide. The save is read within the same task.
function hideAndRead(page, event) {
  return hook(page, (kind) => {
    if (kind === 'visibilitychange') {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
      delete document.visibilityState;
    } else {
      window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false }));
    }
    return localStorage.getItem('orvanelle.ini');
  }, event);
}

async function withPhone(use) {
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  try {
    await use(context, site);
  } finally {
    await browser.close();
    await site.close();
  }
}

async function openGame(context, site) {
  const page = await context.newPage();
  await page.goto(site.url);
  return page;
}

test('hiding or closing the page saves within the same event', async () => {
  await withPhone(async (context, site) => {
    const page = await openGame(context, site);
    await waitForGame(page);
    for (const event of ['visibilitychange', 'pagehide']) {
      const tapped = await tapPurse(page, 6);
      const saved = savedGold(await hideAndRead(page, event));
      assert.ok(saved >= tapped, `${event}: saved ${saved}, tapped to ${tapped}`);
    }
  });
});

test('one tab plays at a time, and neither order loses the other tab\'s progress', async () => {
  await withPhone(async (context, site) => {
    const a = await openGame(context, site);
    await waitForGame(a);
    const fromA = await tapPurse(a, 10);

    // B opens while A plays: B waits behind the notice, starts nothing and writes nothing.
    const b = await openGame(context, site);
    await b.locator('#elsewhere').waitFor({ state: 'visible' });
    await b.screenshot({ path: path.join(SHOTS, 'elsewhere.png') });
    assert.equal(await b.locator('#elsewhere p').textContent(), '게임이 다른 탭에서 열려 있습니다');
    await a.bringToFront();  // the player goes back to A (a tab behind runs no frames)
    const moreInA = await tapPurse(a, 5);
    await waitSteps(a, 125);
    assert.ok(savedGold(await saveText(a)) >= moreInA, 'A still saves');
    assert.equal(await hook(b, () => window.orvanelle), undefined, 'no game runs in B');

    // B takes over: A saves, stops and shows the notice; B starts from A's last purse.
    const beforeTake = await tapPurse(a, 3);
    await b.bringToFront();
    await b.locator('#play-here').click();
    await waitForGame(b);
    await a.locator('#elsewhere').waitFor({ state: 'visible' });
    assert.ok((await gold(b)) >= beforeTake, `B starts at ${await gold(b)}, A had ${beforeTake}`);
    const fromB = await tapPurse(b, 8);
    await waitSteps(b, 125);

    // And back: A takes the game again and starts from B's purse, which holds A's taps.
    await a.bringToFront();
    await a.locator('#play-here').click();
    await waitForGame(a);
    await b.locator('#elsewhere').waitFor({ state: 'visible' });
    assert.ok((await gold(a)) >= fromB, `A starts at ${await gold(a)}, B had ${fromB}`);
    assert.ok(fromB > fromA);
    // The tab that stopped writes nothing more, even when it is hidden or closed.
    const held = await saveText(a);
    await hideAndRead(b, 'pagehide');
    assert.equal(await saveText(a), held);
  });
});

// Whether the game plays in this tab: it runs, has not stopped, and its canvas is on.
const playing = (page) => hook(page, () => !!window.orvanelle && !window.orvanelle.ended() &&
                                          !document.getElementById('play').hidden);

test('take-overs in any rhythm leave exactly one tab playing, the last one asked', async () => {
  for (const gapMs of [0, 150, 600, 1500]) {
    await withPhone(async (context, site) => {
      const a = await openGame(context, site);
      await waitForGame(a);
      const b = await openGame(context, site);
      await b.locator('#elsewhere').waitFor({ state: 'visible' });
      // B, A, B: each presses "play here" as soon as its button shows, then waits the gap.
      const order = [b, a, b];
      for (const tab of order) {
        await tab.bringToFront();
        await tab.locator('#play-here').click({ timeout: 20000 });
        if (gapMs > 0) await tab.waitForTimeout(gapMs);
      }
      const last = order[order.length - 1], other = last === a ? b : a;
      await waitForGame(last);
      const shown = (page) => hook(page, () => [...document.querySelectorAll('.screen')]
        .filter((e) => !e.hidden).map((e) => e.id).join());
      await other.locator('#elsewhere').waitFor({ state: 'visible', timeout: 20000 })
        .catch(async (e) => {
          throw new Error(`at ${gapMs} ms: the other tab shows ${await shown(other)}, ` +
                          `playing ${await playing(other)}; ${e.message}`);
        });
      // Past the time a tab that does not answer is given: still one, and still the same.
      await last.waitForTimeout(3500);
      assert.deepEqual([await playing(last), await playing(other)], [true, false],
                       `at a ${gapMs} ms rhythm`);
      assert.equal(await other.locator('#elsewhere').isVisible(), true);
      const tapped = await tapPurse(last, 3);
      await waitSteps(last, 125);
      assert.ok(savedGold(await saveText(last)) >= tapped, 'the tab that plays saves');
    });
  }
});

test('a refused save shows a notice while the game plays on, until a save works', async () => {
  await withPhone(async (context, site) => {
    await context.addInitScript(() => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (window.refuseSaves) throw new DOMException('full', 'QuotaExceededError');
        return setItem.call(this, key, value);
      };
    });
    const page = await openGame(context, site);
    await waitForGame(page);
    const notice = page.locator('#save-notice');
    assert.equal(await notice.isVisible(), false);
    const kept = await saveText(page);
    await hook(page, () => { window.refuseSaves = true; });
    await tapPurse(page, 4);
    await notice.waitFor({ state: 'visible', timeout: 6000 });
    assert.equal(await notice.textContent(), '진행 상황이 저장되지 않고 있습니다');
    await page.screenshot({ path: path.join(SHOTS, 'save-refused.png') });
    assert.equal(await saveText(page), kept, 'the old save stays');
    const tapped = await tapPurse(page, 4);  // taps go through the notice's corner too
    assert.ok(tapped > savedGold(kept));
    await hook(page, () => { window.refuseSaves = false; });
    await notice.waitFor({ state: 'hidden', timeout: 6000 });
    assert.ok(savedGold(await saveText(page)) >= tapped);
  });
});

test('after the game ends, the end screen starts it again from its save', async () => {
  await withPhone(async (context, site) => {
    const page = await openGame(context, site);
    await waitForGame(page);
    const tapped = await tapPurse(page, 5);
    await leaveNow(page);  // "leave right now?", answered yes
    await page.locator('#ended').waitFor({ state: 'visible', timeout: 5000 });
    await page.screenshot({ path: path.join(SHOTS, 'ended.png') });
    const saved = savedGold(await saveText(page));
    assert.ok(saved >= tapped);
    await page.locator('#play-again').click();
    await waitForGame(page);
    assert.equal(await gold(page), saved);
  });
});

test('after the game ends, the back gesture leaves the site', async () => {
  await withPhone(async (context, site) => {
    const page = await context.newPage();
      await page.goto(`${site.url}manifest.webmanifest`);  // where the player came from
    await page.goto(site.url);
    await waitForGame(page);
    await tapPurse(page, 1);  // the first touch puts the game's own history entry on top
    await leaveNow(page);
    await page.locator('#ended').waitFor({ state: 'visible', timeout: 5000 });
    await page.goBack();
    assert.match(page.url(), /manifest\.webmanifest$/);
  });
});

test('an installed app opened again after the end starts the game', async () => {
  await withPhone(async (context, site) => {
    await context.addInitScript(() => {
      const media = window.matchMedia.bind(window);
      window.matchMedia = (q) => (q === '(display-mode: standalone)' ? { matches: true } : media(q));
    });
    const page = await openGame(context, site);
    await waitForGame(page);
    const tapped = await tapPurse(page, 3);
    await leaveNow(page);
    await page.locator('#ended').waitFor({ state: 'visible', timeout: 5000 });
    await hook(page, () => { window.endedHere = true; });
    await hideAndRead(page, 'visibilitychange');  // the player leaves the app ...
    await hook(page, () => document.dispatchEvent(new Event('visibilitychange')));  // ... and opens it
    await page.waitForFunction(() => !window.endedHere && window.orvanelle &&
                               !window.orvanelle.ended() && window.orvanelle.steps() > 3);
    assert.ok((await gold(page)) >= tapped);
  });
});
