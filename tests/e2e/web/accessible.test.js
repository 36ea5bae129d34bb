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
const { hook, steps, withGame, waitForGame, waitSteps, openScreen, backToPlay, tapPurse,
        waitForQuestion } =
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
    window.Orv.sayNotices(document, [document.getElementById('note')], MutationObserver);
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

// [SECTION] The whole game, on a clock the test moves

// The game's own randomness from a fixed seed, so that two runs given the same presses at
// the same steps play the same game.
function fixedSeed() {
  crypto.getRandomValues = (words) => {
    for (let i = 0; i < words.length; ++i) words[i] = 0x9e3779b9 ^ (i * 7919);
    return words;
  };
}

// A phone with the game running from `save` (the text of orvanelle.ini; none: a fresh
// game), its clock the test's from a fixed time on. `use(page)`.
async function onClock(save, use) {
  await withGame(async (page) => {
    await page.clock.install({ time: new Date('2027-01-05T09:00:00Z') });
    await use(page);
  }, save === null ? fixedSeed : `(${fixedSeed})(); localStorage.setItem('orvanelle.ini', ${JSON.stringify(save)});`);
}

const describe = (page) => hook(page, () => window.orvanelle.describe());
const run = (page, ms) => page.clock.runFor(ms);

// The purse of a fresh game's save set to `gold`.
async function saveWithGold(gold) {
  let text = null;
  await withGame(async (page) => {
    await hook(page, () => window.OrvPage.storage.read());
    text = await hook(page, () => { document.dispatchEvent(new Event('visibilitychange'));
                                    return localStorage.getItem('orvanelle.ini'); });
  });
  assert.match(text, /^gold=/m);
  return text.replace(/^gold=.*$/m, `gold=${gold}`);
}

// The browser's accessibility tree: every button's name and states, and the live region's
// words.
async function axTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const prop = (n, name) => {
    const p = (n.properties || []).find((q) => q.name === name);
    return p ? p.value.value : undefined;
  };
  const buttons = nodes.filter((n) => !n.ignored && n.role && n.role.value === 'button')
    .map((n) => ({ name: n.name ? n.name.value : '', pressed: prop(n, 'pressed'),
                   disabled: prop(n, 'disabled') === true }));
  const words = (n) => (n.role && n.role.value === 'StaticText' ? [n.name.value] : [])
    .concat(...(n.childIds || []).map((id) => byId.get(id)).filter(Boolean).map(words));
  const live = nodes.find((n) => n.role && n.role.value === 'status' && prop(n, 'live') === 'polite');
  return { buttons, live: live ? words(live).join('') : null };
}

// Every pressable place of the screen shown is a button of the tree, with its name and state.
async function assertTreeHasScreen(page) {
  const { places, screen } = await describe(page);
  const { buttons } = await axTree(page);
  for (const place of places.filter((p) => p.role !== 'text')) {
    const name = place.state ? `${place.name}, ${place.state}` : place.name;
    const found = buttons.find((b) => b.name === name);
    assert.ok(found, `${screen}: ${name} among ${JSON.stringify(buttons.map((b) => b.name))}`);
    assert.equal(found.disabled, !place.enabled, `${screen}: ${name} enabled`);
    if (place.role === 'toggle') assert.equal(found.pressed, place.state === '켜짐' ? 'true' : 'false');
  }
  return places;
}

// Presses a place of the screen by the layer's button of that name.
async function pressNamed(page, id) {
  const place = (await describe(page)).places.find((p) => p.id === id);
  assert.ok(place, `no ${id} on this screen`);
  const name = place.state ? `${place.name}, ${place.state}` : place.name;
  await page.getByRole('button', { name, exact: true }).dispatchEvent('click');
}

test('the accessibility tree holds every screen\'s buttons with their states, and says a ' +
     'jackpot, a thief caught, a purchase and a lottery result', async () => {
  const save = await saveWithGold(5000000);
  await onClock(save, async (page) => {
    await run(page, 1000);
    await assertTreeHasScreen(page);
    const jackpotLine = async () => (await describe(page)).places.find((p) => p.id === 'jackpot').name;
    for (let s = 0; s < 60 && !(await jackpotLine()).includes('준비완료'); ++s) await run(page, 1000);
    assert.equal((await axTree(page)).live, '대박수금 준비완료', `at step ${await steps(page)}`);

    // A thief comes within 100 s to a purse this full; pressed while he runs, he is caught.
    for (let s = 0; s < 110 && !(await describe(page)).places.some((p) => p.id === 'thief'); ++s) {
      await run(page, 1000);
    }
    assert.match((await axTree(page)).live, /도둑이 침입했습니다!/);
    await assertTreeHasScreen(page);
    await pressNamed(page, 'thief');
    await run(page, 200);
    assert.equal((await axTree(page)).live, '도둑을 잡았습니다!');

    await pressNamed(page, 'nav_upgrade');
    await run(page, 300);
    assert.equal((await axTree(page)).live, '업글 화면');
    await assertTreeHasScreen(page);
    await pressNamed(page, 'upgrade_1');
    await run(page, 300);
    assert.match((await axTree(page)).live, /^기본수금.* 구입$/);
    await pressNamed(page, 'exit');
    await run(page, 300);

    await pressNamed(page, 'nav_auction');
    await run(page, 300);
    await assertTreeHasScreen(page);
    await pressNamed(page, 'auction_buy');
    await run(page, 300);
    assert.match((await axTree(page)).live, /구입, /);
    await assertTreeHasScreen(page);
    await pressNamed(page, 'exit');
    await run(page, 300);

    await pressNamed(page, 'nav_lotto');
    for (let s = 0; s < 30 && !(await describe(page)).places.find((p) => p.id === 'ticket_1').enabled; ++s) {
      await run(page, 500);
    }
    await assertTreeHasScreen(page);
    const board = (await describe(page)).places.find((p) => p.id === 'board').name;
    await pressNamed(page, 'ticket_1');
    await run(page, 300);
    const result = (await describe(page)).places.find((p) => p.id === 'board').name;
    assert.notEqual(result, board, 'the board shows the result');
    assert.equal((await axTree(page)).live, result);
    await assertTreeHasScreen(page);
    await pressNamed(page, 'exit');
    await run(page, 300);

    await pressNamed(page, 'nav_other');
    await run(page, 300);
    await assertTreeHasScreen(page);
    await pressNamed(page, 'sound_toggle');
    await run(page, 300);
    const sound = (await assertTreeHasScreen(page)).find((p) => p.id === 'sound_toggle');
    assert.equal(sound.state, '꺼짐');
    assert.deepEqual(await axeViolations(page), []);
  });
});

// One way of pressing a place: a tap on the canvas at its centre, the layer's button of its
// name, or the keyboard (the game's focus moved onto it, then Enter; with no focus on the
// play screen, Space taps the play area).
const WAYS = {
  async taps(page, place) {
    const box = await page.locator('#play').boundingBox();
    const perLayout = box.width / 720;
    await page.touchscreen.tap(box.x + (place.x + place.w / 2) * perLayout,
                               box.y + (place.y + place.h / 2) * perLayout);
  },
  async layer(page, place) {
    await pressNamed(page, place.id);
  },
  async keys(page, place, description, focus) {
    const pressable = description.places.filter((p) => p.role !== 'text').map((p) => p.id);
    const from = pressable.indexOf(focus.id);
    if (from < 0 && place.id === 'play_area' && description.screen === 'room_play') {
      await page.keyboard.press('Space');
      return;
    }
    const to = pressable.indexOf(place.id);
    const forward = (to - from + pressable.length) % pressable.length || pressable.length;
    // Forward by Tab and Down by turns, or back by Shift+Tab and Up when that is shorter.
    const [keys, moves] = from >= 0 && forward > pressable.length / 2
      ? [['Shift+Tab', 'ArrowUp'], pressable.length - forward]
      : [['Tab', 'ArrowDown'], from < 0 ? to + 1 : forward];
    for (let i = 0; i < moves; ++i) await page.keyboard.press(keys[i % 2]);
    await page.keyboard.press('Enter');
    focus.id = place.id;
  },
};

// Through every screen: taps, upgrades, a property bought and the next one looked at, a
// lottery ticket once the tickets open, both toggles, and back to play.
const ROUTE = ['play_area', 'play_area', 'play_area', 'nav_upgrade', 'upgrade_1', 'upgrade_2',
               'exit', 'nav_auction', 'auction_buy', 'auction_right', 'exit', 'nav_lotto',
               'ticket_1', 'exit', 'nav_other', 'sound_toggle', 'bgm_toggle', 'exit', 'play_area'];

// The clock moved on until the game has run step `step`, a step at a time at most.
async function untilStep(page, step) {
  while ((await steps(page)) < step) await run(page, 17);
}

// Each press comes at the same step of the game whatever way it is made (a press on its
// way to the game may take its step up to a frame sooner, as a tap does).
const STEPS_APART = 20;

async function playRoute(save, way) {
  let end = null;
  await onClock(save, async (page) => {
    await run(page, 1000);
    let next = Math.ceil((await steps(page)) / 10) * 10 + STEPS_APART;
    const focus = { id: '', screen: '' };
    for (const id of ROUTE) {
      await untilStep(page, next);
      let description = await describe(page);
      // The tickets open a while after the lottery screen does.
      while (!description.places.find((p) => p.id === id)?.enabled && next < 20000) {
        next += STEPS_APART;
        await untilStep(page, next);
        description = await describe(page);
      }
      next += STEPS_APART;
      if (description.screen !== focus.screen) Object.assign(focus, { id: '', screen: description.screen });
      const place = description.places.find((p) => p.id === id);
      assert.ok(place && place.enabled, `${way}: ${id} on ${description.screen}`);
      await WAYS[way](page, place, description, focus);
    }
    await untilStep(page, next + 100);
    end = await hook(page, () => ({
      screen: window.orvanelle.room(),
      fields: Object.fromEntries(['gold', 'moneyLv', 'autoLv', 'production1', 'sound', 'bgm']
        .map((f) => [f, window.orvanelle.get(f)])),
      save: localStorage.getItem('orvanelle.ini'),
    }));
  });
  return end;
}

test('a game played only through the layer, and one only by keyboard, reach the same purse ' +
     'and save as the same game by taps', async () => {
  const save = await saveWithGold(5000000);
  const byTaps = await playRoute(save, 'taps');
  assert.equal(byTaps.screen, 'room_play');
  assert.ok(byTaps.fields.moneyLv > 1 && byTaps.fields.autoLv > 1, 'the upgrades were bought');
  assert.equal(byTaps.fields.production1, 1, 'the property was bought');
  assert.deepEqual([byTaps.fields.sound, byTaps.fields.bgm], [0, 0], 'both toggles went off');
  assert.notEqual(byTaps.save, save);
  for (const way of ['layer', 'keys']) {
    assert.deepEqual(await playRoute(save, way), byTaps, way);
  }
});

test('the yes/no question is read out and answered through the layer', async () => {
  await withGame(async (page) => {
    await pressNamed(page, 'exit');
    const question = await waitForQuestion(page);
    await page.waitForFunction((q) => document.getElementById('a11y-live').textContent === q, question);
    const { buttons } = await axTree(page);
    assert.deepEqual(buttons.filter((b) => ['예', '아니오'].includes(b.name)).map((b) => b.name),
                     ['예', '아니오']);
    await page.getByRole('button', { name: '아니오', exact: true }).dispatchEvent('click');
    await page.waitForFunction(() => window.orvanelle.question() === null, null, { timeout: 5000 });
    await waitSteps(page, 5);
    assert.equal(await hook(page, () => window.orvanelle.room()), 'room_play');
    assert.ok((await axTree(page)).buttons.some((b) => b.name === '수금하기'), 'the play screen again');
  });
});
