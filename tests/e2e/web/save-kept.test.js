// The save is never lost on the phone: the save made on hiding outlives the browser killed
// a second later; a damaged save's copy keeps every byte; an import the game would not load
// changes nothing and says why; kept copies never crowd out the save.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');
const { chromiumPath } = require('./browser.js');
const { serveSite } = require('./serve.js');
const { SITE } = require('./places.js');
const { withGame, hook, gold, waitForGame, waitSteps, tapLayout, tapPurse, savedGold, saveText } =
  require('./game-page.js');

const field = (page, name) => hook(page, (n) => window.orvanelle.get(n), name);

function hide(page) {
  return hook(page, () => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
    delete document.visibilityState;
  });
}

// The browser processes this test started (the children of this node process).
function browserPids() {
  let out = '';
  try {
    out = execFileSync('ps', ['-o', 'pid=,comm=', '--ppid', String(process.pid)],
                       { encoding: 'utf8' });
  } catch (e) {
    return [];
  }
  return out.split('\n').map((l) => l.trim().split(/\s+/))
    .filter(([pid, comm]) => pid && /chrom/.test(comm || '')).map(([pid]) => Number(pid));
}

function launchKept(dir) {
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launchPersistentContext(dir, {
    executablePath: chromiumPath(), args, viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3, isMobile: true, hasTouch: true, locale: 'ko-KR',
  });
}

test('the save made on hiding outlives the browser killed a second later', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'orvanelle-killed-'));
  const site = await serveSite(SITE);
  try {
    for (const round of [1, 2]) {
      const before = new Set(browserPids());
      const context = await launchKept(dir);
      const started = browserPids().filter((pid) => !before.has(pid));
      assert.equal(started.length, 1, `one browser started (${started})`);
      const page = context.pages()[0] || await context.newPage();
      await page.goto(site.url);
      await waitForGame(page);
      const kept = await gold(page);
      if (round === 2) {
        assert.ok(kept >= 30, `reopened with ${kept}, not the purse saved on hiding`);
        await context.close();
        break;
      }
      await tapPurse(page, 30);
      const tapped = await gold(page);
      await hide(page);
      assert.ok(savedGold(await saveText(page)) >= tapped);
      await new Promise((r) => setTimeout(r, 1000));
      process.kill(started[0], 'SIGKILL');
      await context.close().catch(() => {});
    }
  } finally {
    await site.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

// The game starts again from this text, as the save in localStorage.
async function startFrom(page, text) {
  await hook(page, (t) => {
    window.OrvPage.storage.holding = false;  // this page writes no more
    localStorage.setItem('orvanelle.ini', t);
  }, text);
  await page.reload();
  await waitForGame(page);
}

const copies = (page, prefix) => hook(page, (p) => Object.keys(localStorage)
  .filter((k) => k.startsWith(p)).sort().map((k) => localStorage.getItem(k)), prefix);

test('a damaged save with NUL bytes is copied whole, and what reads after them is kept', async () => {
  await withGame(async (page) => {
    const text = '\0junk\n[save]\ngold=777\n\0\0\nmoneyLv=3\n; after\0 the end\n';
    await startFrom(page, text);
    assert.deepEqual(await copies(page, 'orvanelle.ini.damaged-'), [text]);
    assert.ok((await gold(page)) >= 777);
    assert.equal(await field(page, 'moneyLv'), 3);
    await waitSteps(page, 125);
    assert.equal(/\0/.test(await saveText(page)), false, 'the next save is sound');
  });
});

async function toSettings(page) {
  await tapLayout(page, 624, 1100);
  await page.waitForFunction(() => window.orvanelle.room() === 'room_other');
  await page.locator('#transfer').waitFor({ state: 'visible' });
}

async function importFile(page, text) {
  await hook(page, () => { window.beforeImport = true; });
  await page.setInputFiles('#import-file', { name: 'orvanelle.ini', mimeType: 'text/plain',
                                             buffer: Buffer.from(text) });
}

const NOT_TAKEN = [
  ['[save]\ngold=nan\nmoneyLv=4\n', '손상된 저장 파일이라 가져오지 않았습니다'],
  ['[save]\ngold=1e309\nmoneyLv=4\n', '손상된 저장 파일이라 가져오지 않았습니다'],
  ['[save]\ngold=0x1F\nmoneyLv=4\n', '손상된 저장 파일이라 가져오지 않았습니다'],
  ['[save]\ngold=-1000000\n', '음수 값이 있어 가져오지 않았습니다'],
  ['[save]\ngold=5\nmoneyLv=-5\n', '음수 값이 있어 가져오지 않았습니다'],
  ['[save]\ngold=5\nauto=-3\n', '음수 값이 있어 가져오지 않았습니다'],
  ['[save]\ngold=5\nbounsLv=101\n', '게임에 없는 레벨이 있어 가져오지 않았습니다'],
  ['[save]\ngold=5\nmoneyLv=131\n', '게임에 없는 레벨이 있어 가져오지 않았습니다'],
  ['[save]\ngold=5\nauto=0\n', '0초 이하의 간격이 있어 가져오지 않았습니다'],
  ['[save]\ngold=5\nfiverTime=0\n', '0초 이하의 간격이 있어 가져오지 않았습니다'],
  ['\x89PNG not a save at all', '저장 파일이 아닙니다'],
];

test('an import the game would not load changes nothing, and the notice says why', async () => {
  await withGame(async (page) => {
    await tapPurse(page, 5);
    await toSettings(page);
    const held = await saveText(page);
    for (const [text, why] of NOT_TAKEN) {
      await importFile(page, text);
      const notice = page.locator('#transfer-notice');
      await page.waitForFunction((w) => {
        const n = document.getElementById('transfer-notice');
        return !n.hidden && n.textContent === w;
      }, why, { timeout: 5000 }).catch(async () => {
        assert.fail(`${JSON.stringify(text)}: the notice says ${await notice.textContent()}`);
      });
      assert.equal(await hook(page, () => window.beforeImport), true, 'the game did not restart');
      assert.equal(await field(page, 'moneyLv'), 1);
      assert.ok(savedGold(await saveText(page)) >= savedGold(held));
    }
    assert.deepEqual(await copies(page, 'orvanelle.ini.before-import-'), []);
  });
});

// A browser whose storage holds this many characters (keys and values) at most.
const QUOTA_CHARS = 700 * 1024;

function smallQuota(quota) {
  const setItem = Storage.prototype.setItem;
  window.setItemUnchecked = (key, value) => setItem.call(localStorage, key, value);
  Storage.prototype.setItem = function (key, value) {
    let used = 0;
    for (let i = 0; i < this.length; ++i) {
      const k = this.key(i);
      if (k !== key) used += k.length + this.getItem(k).length;
    }
    if (used + key.length + String(value).length > quota) {
      throw new DOMException('full', 'QuotaExceededError');
    }
    return setItem.call(this, key, value);
  };
}

test('kept copies never crowd out the save: five near-limit imports, and the save still works', async () => {
  await withGame(async (page) => {
    // Copies left from before (an older version kept every one): they fill the storage.
    await hook(page, () => {
      for (let i = 1; i <= 5; ++i) {
        window.setItemUnchecked(`orvanelle.ini.before-import-2026010${i}-120000`,
                                `[save]\ngold=${i}\n;${'x'.repeat(140 * 1024)}\n`);
      }
    });
    await tapPurse(page, 3);
    await waitSteps(page, 125);
    assert.equal(await page.locator('#save-notice').isVisible(), false, 'the save made room');
    const filler = `; ${'y'.repeat(60 * 1024)}\n`;
    for (let i = 1; i <= 5; ++i) {
      await toSettings(page);
      await importFile(page, `${filler}[save]\ngold=${1000 * i}\nmoneyLv=${i + 1}\n`);
      await page.waitForFunction(() => !window.beforeImport, null, { timeout: 20000 });
      await waitForGame(page);
      assert.equal(await field(page, 'moneyLv'), i + 1);
    }
    const kept = await copies(page, 'orvanelle.ini.before-import-');
    assert.equal(kept.length, 2, 'the newest two copies before an import are kept');
    const golds = kept.map(savedGold);
    assert.ok(golds[0] >= 3000 && golds[0] < 3100 && golds[1] >= 4000 && golds[1] < 4100,
              `the copies hold ${golds}`);
    const tapped = await tapPurse(page, 4);
    await waitSteps(page, 125);
    assert.ok(savedGold(await saveText(page)) >= tapped, 'the save works');
    assert.equal(await page.locator('#save-notice').isVisible(), false);
  }, `(${smallQuota})(${QUOTA_CHARS})`);
});
