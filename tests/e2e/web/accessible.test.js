// Every player can play: axe-core finds no violation on any screen in its telling states
// (the page's notices, the backups' list, the other-tab and end screens among them); the
// accessible layer follows the game's description of its screen, element for element.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { launchPhone } = require('./browser.js');
const { serveSite } = require('./serve.js');
const { SITE, REPO } = require('./places.js');
const { hook, withGame, waitForGame, openScreen, backToPlay, tapPurse } =
  require('./game-page.js');
const { axeViolations } = require('./axe.js');

const SCREENS = [['room_upgrade', 96], ['room_auction', 272], ['room_lotto', 448],
                 ['room_other', 624]];

async function assertClean(page, what) {
  assert.deepEqual(await axeViolations(page), [], what);
}

test('axe finds no violation on any screen, with the page\'s notices and lists', async () => {
  await withGame(async (page) => {
    await assertClean(page, 'the play screen');
    await tapPurse(page, 5);
    await hook(page, () => { document.getElementById('save-notice').hidden = false; });
    await assertClean(page, 'the play screen with the save refused');
    await hook(page, () => { document.getElementById('save-notice').hidden = true; });
    for (const [screen, x] of SCREENS) {
      await openScreen(page, x, screen);
      await assertClean(page, screen);
      if (screen !== 'room_other') await backToPlay(page);
    }
    await page.locator('#show-backups').click();
    await assertClean(page, 'the backups\' list');
    await page.locator('#backups-close').click();
  });
});

test('axe finds no violation on the other-tab and end screens', async () => {
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  try {
    const first = await context.newPage();
    await first.goto(site.url);
    await waitForGame(first);
    const second = await context.newPage();
    await second.goto(site.url);
    await second.locator('#elsewhere').waitFor({ state: 'visible', timeout: 20000 });
    await assertClean(second, 'the other-tab notice');
    await hook(first, () => window.OrvPage.quit());
    await first.locator('#ended').waitFor({ state: 'visible' });
    await assertClean(first, 'the end screen');
  } finally {
    await browser.close();
    await site.close();
  }
});

// The layer on a page of its own, over a canvas of 360 x 640 CSS px, with a stand-in game
// whose description the test sets (window.describe) and whose presses it counts.
async function layerPage(browser) {
  const page = await browser.newPage();
  await page.setContent('<!doctype html><html lang="ko"><title>층</title><main><canvas id="play" width="360" height="640" ' +
                        'style="position:fixed;left:0;top:0;width:360px;height:640px"></canvas>' +
                        '<div id="a11y"><h1 id="a11y-title"></h1></div>' +
                        '<div id="a11y-live" role="status"></div>' +
                        '<p id="note" hidden>저장이 안 됩니다</p></main>');
  await page.addScriptTag({ path: path.join(REPO, 'platform/web/site/js/a11y.js') });
  await page.evaluate(() => {
    window.pressed = [];
    window.said = [];
    window.revisions = 0;
    window.description = { revision: 1, title: '', places: [] };
    window.layer = new window.Orv.AccessibleLayer(document, document.getElementById('play'), {
      revision: () => window.description.revision,
      describe: () => { window.revisions += 1; return window.description; },
      announcements: () => window.said.splice(0),
      press: (id) => window.pressed.push(id),
    });
    window.layer.sayNotices([document.getElementById('note')], MutationObserver);
  });
  return page;
}

const place = (id, role, name, state, enabled, x, y) => ({ id, role, name, state, enabled, x, y,
                                                           w: 100, h: 50 });

test('the layer follows the description: roles, names, states, places, and one press per ' +
     'activation', async () => {
  const { browser } = await launchPhone();
  try {
    const page = await layerPage(browser);
    const show = (places, revision) => page.evaluate(([p, r]) => {
      window.description = { revision: r, title: '업그레이드', places: p };
      window.layer.update();
    }, [places, revision]);
    const read = () => page.evaluate(() => [...document.querySelectorAll('#a11y > *')].map((e) => [
      e.tagName, e.textContent, e.getAttribute('aria-pressed'), e.getAttribute('aria-disabled'),
      e.style.left, e.style.top]));
    await show([place('purse', 'text', '소지금 1.2만원', '', true, 0, 0),
                place('upgrade_1', 'button', '돈 업그레이드 레벨 3, 500원', '살 수 있음', true, 60, 200),
                place('sound_toggle', 'toggle', '효과음', '켜짐', true, 100, 1000),
                place('bgm_toggle', 'toggle', '배경음', '꺼짐', false, 400, 1000)], 1);
    assert.deepEqual(await read(), [
      ['H1', '업그레이드', null, null, '', ''],
      ['P', '소지금 1.2만원', null, null, '0px', '0px'],
      ['BUTTON', '돈 업그레이드 레벨 3, 500원, 살 수 있음', null, 'false', '30px', '100px'],
      ['BUTTON', '효과음, 켜짐', 'true', 'false', '50px', '500px'],
      ['BUTTON', '배경음, 꺼짐', 'false', 'true', '200px', '500px'],
    ]);

    // Focus on a button stays through a change of its state; Enter presses it once.
    await page.locator('#a11y button').first().focus();
    await page.keyboard.press('Enter');
    await show([place('upgrade_1', 'button', '돈 업그레이드 레벨 4, 900원', '돈이 모자람', false, 60, 200),
                place('sound_toggle', 'toggle', '효과음', '켜짐', true, 100, 1000)], 2);
    assert.equal(await page.evaluate(() => document.activeElement.textContent),
                 '돈 업그레이드 레벨 4, 900원, 돈이 모자람');
    assert.equal((await read()).length, 3, 'the places gone are gone');
    await page.locator('#a11y button').nth(1).dispatchEvent('click');
    assert.deepEqual(await page.evaluate(() => window.pressed), ['upgrade_1', 'sound_toggle']);

    // An unchanged revision reads nothing more; what happened is said, once each time.
    const describedBefore = await page.evaluate(() => window.revisions);
    await page.evaluate(() => { window.said.push('잭팟 준비 완료'); window.layer.update(); });
    assert.equal(await page.evaluate(() => window.revisions), describedBefore);
    assert.equal(await page.locator('#a11y-live').textContent(), '잭팟 준비 완료');
    await page.evaluate(() => { window.said.push('도둑이 나타났습니다', '도둑을 잡았습니다'); window.layer.update(); });
    assert.equal(await page.locator('#a11y-live').textContent(), '도둑이 나타났습니다 도둑을 잡았습니다');
    await page.evaluate(() => { document.getElementById('note').hidden = false; });
    await page.waitForFunction(() => document.getElementById('a11y-live').textContent === '저장이 안 됩니다');
    assert.deepEqual(await axeViolations(page), []);
  } finally {
    await browser.close();
  }
});
