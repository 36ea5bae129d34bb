// The game's sound in Chromium as a phone: every sound rendered away from the page's thread,
// the tap heard from the first touch, the tracks played in the music player (an audio
// worklet), the screens' tracks let go and played again; and the game going on, its music
// silent, where the music player cannot load or breaks.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launchPhone, newPhoneContext } = require('./browser.js');
const { serveSite } = require('./serve.js');
const { SITE } = require('./places.js');
const {
  hook, room, waitForGame, waitSteps, tapLayout, openScreen, backToPlay,
} = require('./game-page.js');

const EFFECTS = ['sou_coin', 'sou_coin2', 'sou_bill', 'sou_bills', 'sou_menu', 'sou_buy',
                 'sou_lotto0', 'sou_lotto1', 'sou_lotto2'];

// The states of the sound's voices: 'running', 'waiting', 'paused'.
const voices = (page, name) => hook(page, (n) => {
  const audio = window.OrvPage.audio;
  const id = audio.idOf(n);
  return audio.voices.filter((v) => v.sound === id).map((v) => v.state);
}, name);

// From now on, the names of the sounds whose voices start (window.started): a short effect's
// voice may end before a slowed page's next animation frame looks for it.
const recordStarts = (page) => hook(page, () => {
  const audio = window.OrvPage.audio;
  const start = audio.startVoice.bind(audio);
  window.started = [];
  audio.startVoice = (v) => {
    const started = start(v);
    if (started) window.started.push(audio.sounds[v.sound].name);
    return started;
  };
});
const started = (page, name, timeout) =>
  page.waitForFunction((n) => window.started.includes(n), name, { timeout });

const sounding = (page, name, timeout = 20000) => page.waitForFunction((n) => {
  const audio = window.OrvPage.audio;
  const id = audio.idOf(n);
  return audio.voices.some((v) => v.sound === id && v.state === 'running');
}, name, { timeout, polling: 'raf' });

// Whether the music player makes sound (not silence) within `ms`.
const playerHeard = (page, ms = 3000) => hook(page, async (within) => {
  const audio = window.OrvPage.audio;
  const analyser = audio.context.createAnalyser();
  audio.player.connect(analyser);
  const samples = new Float32Array(analyser.fftSize);
  const until = performance.now() + within;
  try {
    while (performance.now() < until) {
      await new Promise((resolve) => setTimeout(resolve, 50));
      analyser.getFloatTimeDomainData(samples);
      if (samples.some((v) => Math.abs(v) > 1e-3)) return true;
    }
    return false;
  } finally {
    audio.player.disconnect(analyser);
  }
}, ms);

// Where the track's samples are: 'player', 'buffer' or 'none'.
const trackIn = (page, name) => hook(page, (n) => {
  const s = window.OrvPage.audio.sounds[window.OrvPage.audio.idOf(n)];
  if (s.held && s.held.sent) return 'player';
  return s.buffer ? 'buffer' : 'none';
}, name);

// Counts the arrays the page gives back to the sound worker for it to fill again.
function countSpares() {
  window.spares = 0;
  Object.defineProperty(window, 'OrvPage', {
    configurable: true,
    set(orvPage) {
      Object.defineProperty(window, 'OrvPage', { value: orvPage, writable: true });
      let onSpare = null;
      Object.defineProperty(orvPage.audio, 'onSpare', {
        get: () => (buffer) => {
          window.spares += 1;
          onSpare(buffer);
        },
        set: (f) => { onSpare = f; },
      });
    },
  });
}

const effectsReady = (page) => page.waitForFunction((names) => names.every((n) => {
  const audio = window.OrvPage.audio;
  return audio.sounds[audio.idOf(n)].ready;
}), EFFECTS, { timeout: 20000 });

async function backToPlayStepped(page) {
  await backToPlay(page);
  await waitSteps(page, 3);
}

test('sound through the worker, from the first touch on', async () => {
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
  const workers = [];
  page.on('worker', (w) => {
    if (w.url().includes('sound-worker')) workers.push(w);
  });
  await page.addInitScript(countSpares);
  try {
    await page.goto(site.url);
    await waitForGame(page);
    await effectsReady(page);
    assert.deepEqual(await voices(page, 'sou_bgm1'), ['waiting'], 'the main track waits');

    // The first touch: its own coin is heard, and the main track starts, in the music player.
    await recordStarts(page);
    await tapLayout(page, 360, 700);
    await started(page, 'sou_coin', 2000);
    await sounding(page, 'sou_bgm1');
    assert.equal(await trackIn(page, 'sou_bgm1'), 'player');
    assert.equal(await playerHeard(page), true, 'the main track is heard');
    assert.equal(await hook(page, () => window.OrvPage.audio.voicesPerEffect), 48,
                 'the game gives its voices per effect');

    // The market's track plays over the paused main track; back on the play screen the
    // market's is let go, and rendered again for the next visit.
    await openScreen(page, 272, 'room_auction');
    await sounding(page, 'sou_bgm3');
    assert.deepEqual(await voices(page, 'sou_bgm1'), ['paused']);
    assert.equal(await trackIn(page, 'sou_bgm3'), 'player');
    const parts = await hook(page, () => {
      const audio = window.OrvPage.audio;
      return Math.ceil(audio.sounds[audio.idOf('sou_bgm3')].held.length / (1 << 17));
    });
    assert.equal(await hook(page, () => window.spares), 0, 'the tracks that play are kept');
    await backToPlayStepped(page);
    await sounding(page, 'sou_bgm1');
    assert.equal(await trackIn(page, 'sou_bgm3'), 'none', 'the market track is let go');
    await page.waitForFunction((n) => window.spares >= n, parts, { timeout: 5000 });
    assert.equal(await hook(page, () => window.spares), parts,
                 'each of its arrays back to the sound worker');
    await openScreen(page, 272, 'room_auction');
    await waitSteps(page, 2);
    assert.equal(await hook(page, () => window.orvanelle.playing('sou_bgm3')), true,
                 'it counts as playing while it renders again');
    await sounding(page, 'sou_bgm3');
    assert.equal(await room(page), 'room_auction');

    assert.ok(workers.length >= 1, 'a worker rendered the sounds');
    // With nothing left to render the worker goes, and its heap with it.
    const closed = Promise.all(workers.map((w) => new Promise((resolve) => {
      w.on('close', resolve);
      w.evaluate(() => 0).catch(resolve);  // closed already
    })));
    const late = new Promise((resolve) => setTimeout(() => resolve('late'), 10000));
    assert.notEqual(await Promise.race([closed, late]), 'late', 'the idle worker goes');
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    await site.close();
  }
});

test('a sound renderer that cannot load leaves the game playing, silent', async () => {
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  try {
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
    await page.route(/orvanelle-sound\.[0-9a-f]+\.wasm$/, (r) => r.abort());
    await page.goto(site.url);
    await waitForGame(page);
    const gold = await hook(page, () => window.orvanelle.get('gold'));
    await tapLayout(page, 360, 700);
    await waitSteps(page, 10);
    assert.ok(await hook(page, () => window.orvanelle.get('gold')) > gold, 'the tap pays');
    assert.equal(await hook(page, () => window.orvanelle.ended()), false);
    assert.deepEqual(await voices(page, 'sou_coin'), [], 'no coin without its samples');
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    await site.close();
  }
});

// Every browser the game is for has an audio worklet: where the player cannot load, or breaks,
// the music is silent, the tracks count as playing, and the game and its effects go on.
test('without a working music player the game plays on, its tracks silent', async (t) => {
  const ways = [
    ['no audio worklet', (page) => page.addInitScript(() => { delete window.AudioWorkletNode; })],
    ['its script cannot load', (page) => page.addInitScript(() => {
      AudioWorklet.prototype.addModule = () => Promise.reject(new DOMException('', 'AbortError'));
    })],
    ['it breaks as it plays', null],
  ];
  const site = await serveSite(SITE);
  const { browser } = await launchPhone();
  try {
    for (const [name, breakIt] of ways) {
      await t.test(name, async () => {
        const context = await newPhoneContext(browser);
        const page = await context.newPage();
        const problems = [];
        page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
        if (breakIt) await breakIt(page);
        await page.goto(site.url);
        await waitForGame(page);
        await effectsReady(page);
        await recordStarts(page);
        await tapLayout(page, 360, 700);
        await started(page, 'sou_coin', 5000);
        if (!breakIt) {
          await sounding(page, 'sou_bgm1');
          // As the browser says so when the player's processor throws.
          await hook(page, () => window.OrvPage.audio.player.dispatchEvent(new Event('processorerror')));
        }
        await page.waitForFunction(() => window.OrvPage.audio.silentMusic, null, { timeout: 10000 });
        assert.equal(await hook(page, () => window.OrvPage.audio.player), null);
        assert.equal(await hook(page, () => window.orvanelle.playing('sou_bgm1')), true);
        await openScreen(page, 272, 'room_auction');
        await waitSteps(page, 10);
        assert.equal(await hook(page, () => window.orvanelle.playing('sou_bgm3')), true);
        assert.equal(await trackIn(page, 'sou_bgm3'), 'none', 'nothing rendered for it');
        await backToPlayStepped(page);
        assert.deepEqual(problems, []);
        await context.close();
      });
    }
  } finally {
    await browser.close();
    await site.close();
  }
});

test('the sound of a tap at the saved collection level is rendered first', async () => {
  const site = await serveSite(SITE);
  const { browser, context } = await launchPhone();
  await context.addInitScript(() => {
    localStorage.setItem('orvanelle.ini', '[save]\nmoneyLv=80\n');
    Object.defineProperty(window, 'OrvPage', {
      configurable: true,
      set(orvPage) {
        Object.defineProperty(window, 'OrvPage', { value: orvPage, writable: true });
        const audio = orvPage.audio;
        const next = audio.nextToRender.bind(audio);
        window.asked = [];
        audio.nextToRender = () => {
          const sound = next();
          if (sound >= 0) window.asked.push(audio.sounds[sound].name);
          return sound;
        };
      },
    });
  });
  const page = await context.newPage();
  try {
    await page.goto(site.url);
    await waitForGame(page);
    assert.equal(await hook(page, () => window.orvanelle.get('moneyLv')), 80);
    const asked = await hook(page, () => window.asked);
    assert.equal(asked[0], 'sou_bills');
    assert.deepEqual([...asked].sort(), [...EFFECTS, 'sou_bgm1'].sort(), 'each once');
  } finally {
    await browser.close();
    await site.close();
  }
});
