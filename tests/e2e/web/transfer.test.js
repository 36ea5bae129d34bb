// Carrying the save between the phone and the desktop: the web exports orvanelle.ini, the
// native game reads it and saves on, and the web imports what the native game wrote. An
// import that is no save, or a damaged one, changes nothing; the save an import replaces is
// kept aside. (save-kept.test.js tries every kind of file the game refuses.)
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { launchPhone } = require('./browser.js');
const { serveSite } = require('./serve.js');
const { REPO, SITE, SHOTS } = require('./places.js');
const { hook, gold, room, waitForGame, tapLayout, tapPurse, savedGold } =
  require('./game-page.js');

const HEADLESS = process.env.ORV_HEADLESS || path.join(REPO, 'build/orvanelle-headless');

const field = (page, name) => hook(page, (n) => window.orvanelle.get(n), name);
const keys = (page, prefix) => hook(page, (p) => Object.keys(localStorage)
  .filter((k) => k.startsWith(p)).map((k) => localStorage.getItem(k)), prefix);

async function toSettings(page) {
  await tapLayout(page, 624, 1100);
  await page.waitForFunction(() => window.orvanelle.room() === 'room_other');
  await page.locator('#transfer').waitFor({ state: 'visible' });
}

// Imports a file of this text and, when the game takes it, waits for the game to start again
// with its canvas on.
async function importText(page, text, taken) {
  await hook(page, () => { window.beforeImport = true; });
  await page.setInputFiles('#import-file', { name: 'orvanelle.ini', mimeType: 'text/plain',
                                             buffer: Buffer.from(text) });
  if (!taken) return;
  await page.waitForFunction(() => !window.beforeImport, null, { timeout: 20000 });
  await waitForGame(page);
}

test('a save moves from the phone to the desktop and back', async () => {
  assert.ok(fs.existsSync(HEADLESS), `no native build at ${HEADLESS} (tools/build.sh build)`);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'orvanelle-transfer-'));
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  try {
    const page = await context.newPage();
    await page.goto(site.url);
    await waitForGame(page);
    const tapped = await tapPurse(page, 9);
    await toSettings(page);
    await page.screenshot({ path: path.join(SHOTS, 'transfer.png') });
    const [download] = await Promise.all([page.waitForEvent('download'),
                                          page.locator('#export-save').click()]);
    assert.equal(download.suggestedFilename(), 'orvanelle.ini');
    await download.saveAs(path.join(dir, 'orvanelle.ini'));
    const exported = fs.readFileSync(path.join(dir, 'orvanelle.ini'), 'utf8');
    assert.ok(savedGold(exported) >= tapped, 'the export holds the purse of this moment');

    // The native game reads the exported file, then plays on and saves.
    const script = path.join(dir, 'play.script');
    fs.writeFileSync(script, 'get gold\nset gold 4242\nset moneyLv 7\nstep 125\n');
    const out = execFileSync(HEADLESS, ['--save-dir', dir, script], { encoding: 'utf8' });
    assert.equal(Number(/^gold=(.*)$/m.exec(out)[1]), savedGold(exported));
    const native = fs.readFileSync(path.join(dir, 'orvanelle.ini'), 'utf8');
    assert.equal(savedGold(native), 4242);

    // The web takes the native file; the web's own save is kept aside first.
    const before = await hook(page, () => localStorage.getItem('orvanelle.ini'));
    await importText(page, native, true);
    assert.equal(await room(page), 'room_play');
    assert.ok((await gold(page)) >= 4242 && (await gold(page)) < 4300);
    assert.equal(await field(page, 'moneyLv'), 7);
    assert.deepEqual(await keys(page, 'orvanelle.ini.before-import-'), [before]);

    // A file that is no save changes nothing, and says so.
    await toSettings(page);
    const held = await hook(page, () => localStorage.getItem('orvanelle.ini'));
    await importText(page, '\x89PNG not a save at all', false);
    await page.locator('#transfer-notice').waitFor({ state: 'visible' });
    assert.equal(await page.locator('#transfer-notice').textContent(), '저장 파일이 아닙니다');
    assert.equal(await hook(page, () => window.beforeImport), true, 'the game did not restart');
    assert.equal(await field(page, 'moneyLv'), 7);
    assert.equal(savedGold(await hook(page, () => localStorage.getItem('orvanelle.ini'))),
                 savedGold(held));

    // A damaged file is refused too, before anything changes: the load would lose a value.
    await importText(page, '[save]\ngold=99\nmoneyLv=lots\n', false);
    await page.waitForFunction(() => document.getElementById('transfer-notice').textContent ===
                               '손상된 저장 파일이라 가져오지 않았습니다');
    assert.equal(await hook(page, () => window.beforeImport), true, 'the game did not restart');
    assert.equal(await field(page, 'moneyLv'), 7);
    assert.deepEqual(await keys(page, 'orvanelle.ini.damaged-'), []);
    assert.deepEqual(await keys(page, 'orvanelle.ini.before-import-'), [before]);
  } finally {
    await browser.close();
    await site.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
