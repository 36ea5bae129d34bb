// The save's history on the phone: the settings screen lists the backups (kind, when, the
// purse as the game writes it) and brings one back, the save it replaces kept first; and
// the browser is asked to keep the data, with a notice, once, where it refuses.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { SHOTS } = require('./places.js');
const { withGame, hook, gold, waitForGame, tapLayout, tapPurse, savedGold, saveText } =
  require('./game-page.js');

async function toSettings(page) {
  await tapLayout(page, 624, 1100);
  await page.waitForFunction(() => window.orvanelle.room() === 'room_other');
  await page.locator('#transfer').waitFor({ state: 'visible' });
}

const rows = (page) => hook(page, () => [...document.querySelectorAll('#backup-list li')]
  .map((li) => [...li.querySelectorAll('span')].map((s) => s.textContent)));

test('the backups are listed, and one brought back keeps the save it replaced', async () => {
  await withGame(async (page) => {
    const now = await hook(page, () => Date.now());
    const halfAnHour = 30 * 60 * 1000, aDay = 24 * 3600 * 1000;
    await hook(page, ([t, h, d]) => {
      window.OrvPage.storage.holding = false;  // this page writes no more
      localStorage.setItem('orvanelle.ini.backup-hour', '[save]\ngold=123456789\nmoneyLv=9\n');
      localStorage.setItem('orvanelle.ini.backup-day', '[save]\ngold=5000\nmoneyLv=4\n');
      localStorage.setItem('orvanelle.copies', JSON.stringify({
        'orvanelle.ini.backup-hour': t - h, 'orvanelle.ini.backup-day': t - d - 2 * h,
      }));
    }, [now, halfAnHour, aDay]);
    await page.reload();
    await waitForGame(page);
    const before = await tapPurse(page, 6);
    await toSettings(page);
    await page.locator('#show-backups').click();
    await page.locator('#backups').waitFor({ state: 'visible' });
    await page.screenshot({ path: path.join(SHOTS, 'backups.png') });
    const shown = await rows(page);
    const when = (ms) => hook(page, (t) => window.Orv.shownTime(t), ms);
    assert.deepEqual(shown, [['한 시간 전', await when(now - halfAnHour), '1억2345만원'],
                             ['하루 전', await when(now - aDay - 2 * halfAnHour), '5000원']]);
    assert.match(shown[0][1], /^\d{4}-\d\d-\d\d \d\d:\d\d$/);

    await hook(page, () => { window.beforeRestore = true; });
    await page.locator('#backup-list li').nth(1).locator('button').click();
    await page.waitForFunction(() => !window.beforeRestore, null, { timeout: 20000 });
    await waitForGame(page);
    assert.ok((await gold(page)) >= 5000 && (await gold(page)) < 5100);
    assert.equal(await hook(page, () => window.orvanelle.get('moneyLv')), 4);
    const kept = await hook(page, () => Object.keys(localStorage)
      .filter((k) => k.startsWith('orvanelle.ini.before-restore-'))
      .map((k) => localStorage.getItem(k)));
    assert.equal(kept.length, 1);
    assert.ok(savedGold(kept[0]) >= before, 'the save it replaced is kept first');
    await toSettings(page);
    await page.locator('#show-backups').click();
    const again = await rows(page);
    assert.ok(again.some(([kind, , purse]) => kind === '되돌리기 전' && purse.endsWith('원')));
    assert.ok(savedGold(await saveText(page)) >= 5000);
  });
});

// navigator.storage that answers `answer` to persist(), and counts the asks.
function keepAnswer(answer) {
  window.persistAsked = 0;
  const manager = {
    persisted: () => Promise.resolve(false),
    persist: () => {
      window.persistAsked += 1;
      return Promise.resolve(answer);
    },
  };
  Object.defineProperty(Navigator.prototype, 'storage', { configurable: true, get: () => manager });
}

test('the browser is asked to keep the data once the player plays; a refusal is said once', async () => {
  await withGame(async (page) => {
    const notice = page.locator('#keep-notice');
    assert.equal(await hook(page, () => window.persistAsked), 0, 'not before the player plays');
    await tapPurse(page, 2);
    await notice.waitFor({ state: 'visible', timeout: 5000 });
    assert.match(await notice.textContent(), /저장 내보내기/);
    await page.screenshot({ path: path.join(SHOTS, 'keep-refused.png') });
    assert.equal(await hook(page, () => window.persistAsked), 1);
    await page.reload();
    await waitForGame(page);
    await tapPurse(page, 2);
    await page.waitForFunction(() => window.persistAsked === 1);
    await page.waitForTimeout(500);
    assert.equal(await notice.isVisible(), false, 'said once');
  }, `(${keepAnswer})(false)`);
  await withGame(async (page) => {
    await tapPurse(page, 2);
    await page.waitForFunction(() => window.persistAsked === 1);
    await page.waitForTimeout(500);
    assert.equal(await page.locator('#keep-notice').isVisible(), false);
  }, `(${keepAnswer})(true)`);
});
