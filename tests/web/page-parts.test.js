// The page's own parts, outside a browser: sound voices, save storage, when the canvas asks
// for a frame again. (The step clock, touch points and frame comparison are the game's C++,
// tested in tests/common; the whole page in Chromium: tests/e2e/web.)
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');

const js = (name) => require(path.join(__dirname, '../../platform/web/site/js', name));
const { GameAudio, floatSamples } = js('audio.js');
const { MusicPlayer } = js('music-worklet.js');
const { SaveStore, BEFORE_IMPORT, BACKUP } = js('storage.js');
const { CanvasGraphics } = js('graphics.js');
const { ImageStore, ThreadMaker, WorkerMaker, PREVIEW_DIVISOR } = js('images.js');
const { FrameSender, FrameTaker } = js('frames.js');

// [SECTION] Sound voices

// An audio buffer stand-in: what it holds, as copied in.
function makeBuffer(length, rate) {
  const buffer = { length, rate, data: new Float32Array(length), copies: 0 };
  buffer.getChannelData = (channel) => {
    assert.equal(channel, 0);
    return buffer.data;
  };
  buffer.copyToChannel = (floats, channel, at = 0) => {
    assert.equal(channel, 0);
    buffer.data.set(floats, at);
    buffer.copies += 1;
  };
  return buffer;
}

// An AudioContext stand-in whose clock the test moves.
class FakeContext {
  constructor() {
    this.currentTime = 0;
    this.state = 'running';
    this.destination = {};
    this.started = [];  // {node, offset, at}
  }
  createBuffer(channels, length, rate) {
    return makeBuffer(length, rate);
  }
  createBufferSource() {
    const ctx = this;
    const node = {
      stopped: false,
      connect() {},
      disconnect() {},
      start(when, offset) { ctx.started.push({ node, offset, at: ctx.currentTime }); },
      stop() { node.stopped = true; },
    };
    return node;
  }
  resume() { this.state = 'running'; }
  suspend() { this.state = 'suspended'; }
}

const EFFECT = 0;
const TRACK = 1;
const EFFECT2 = 2;
const TRACK2 = 3;
const seconds = (s) => new Float32Array(s * 10000);  // samples at 10000 Hz
function makeAudio(createBuffer, later, createPlayer) {
  const ctx = new FakeContext();
  const audio = new GameAudio(() => ctx, createBuffer, later, createPlayer);
  audio.define(EFFECT, 'sou_coin', false);
  audio.define(TRACK, 'sou_bgm1', true);
  audio.define(EFFECT2, 'sou_menu', false);
  audio.define(TRACK2, 'sou_bgm3', true);
  audio.samples(EFFECT, seconds(0.3), 10000);
  return { ctx, audio };
}

test('effects: none before the first touch, a voice each, not playing once ended', () => {
  const { ctx, audio } = makeAudio();
  audio.play(EFFECT);
  assert.equal(audio.isPlaying(EFFECT), false, 'no sound can start before a touch');
  audio.unlock();
  audio.play(EFFECT);
  ctx.currentTime = 0.1;
  audio.play(EFFECT);
  assert.equal(ctx.started.length, 2);
  assert.equal(audio.isPlaying(EFFECT), true);
  ctx.currentTime = 0.35;  // the first voice has ended, the second has not
  assert.equal(audio.isPlaying(EFFECT), true);
  ctx.currentTime = 0.41;
  assert.equal(audio.isPlaying(EFFECT), false);
});

test('a track asked for before its samples plays when they come, and pauses in place', () => {
  const { ctx, audio } = makeAudio();
  audio.play(TRACK);
  assert.equal(audio.isPlaying(TRACK), true, 'waiting counts as playing');
  assert.equal(audio.nextToRender(), TRACK);
  assert.equal(audio.nextToRender(), -1, 'asked to render once');
  audio.samples(TRACK, seconds(10), 10000);  // 10 s
  assert.equal(ctx.started.length, 0, 'still waiting for a touch');
  audio.unlock();
  assert.deepEqual(ctx.started.map((s) => s.offset), [0]);

  ctx.currentTime = 1.5;
  audio.pause(TRACK);
  assert.ok(ctx.started[0].node.stopped);
  ctx.currentTime = 30;
  assert.equal(audio.isPlaying(TRACK), true, 'paused counts as playing');
  audio.resume(TRACK);
  assert.equal(ctx.started[1].offset, 1.5);
  ctx.currentTime = 30 + 8.4;
  assert.equal(audio.isPlaying(TRACK), true);
  ctx.currentTime = 30 + 8.6;
  assert.equal(audio.isPlaying(TRACK), false);
});

test('playing a track again starts it over; stop all silences every voice', () => {
  const { ctx, audio } = makeAudio();
  audio.unlock();
  audio.play(TRACK);
  audio.samples(TRACK, seconds(10), 10000);
  ctx.currentTime = 2;
  audio.play(TRACK);
  assert.equal(ctx.started.length, 2);
  assert.ok(ctx.started[0].node.stopped);
  assert.equal(ctx.started[1].offset, 0);
  audio.play(EFFECT);
  audio.pause(TRACK);
  audio.stopAll();
  assert.equal(audio.isPlaying(TRACK), false);
  assert.equal(audio.isPlaying(EFFECT), false);
  assert.ok(ctx.started.every((s) => s.node.stopped));
  audio.resume(TRACK);
  assert.equal(audio.isPlaying(TRACK), false, 'stopped is not paused');
});

test('a track paused while it waits for its samples resumes from its beginning', () => {
  const { ctx, audio } = makeAudio();
  audio.unlock();
  audio.play(TRACK);
  audio.pause(TRACK);
  audio.samples(TRACK, seconds(10), 10000);
  assert.equal(ctx.started.length, 0, 'paused: the samples do not start it');
  assert.equal(audio.isPlaying(TRACK), true);
  audio.resume(TRACK);
  assert.deepEqual(ctx.started.map((s) => s.offset), [0]);
});

test('the effects asked for ahead render first, in that order, then the tracks waited for', () => {
  const { audio } = makeAudio();
  audio.play(TRACK);
  for (const id of [EFFECT2, EFFECT, EFFECT2, TRACK2, 99]) audio.renderAhead(id);
  // The coin's samples are there already; an unknown sound is never asked for.
  assert.deepEqual([0, 1, 2, 3].map(() => audio.nextToRender()), [EFFECT2, TRACK2, TRACK, -1]);
});

test('samples go into a buffer as they come, kept once; 16-bit samples become floats', () => {
  const made = [];
  const { audio } = makeAudio((length, rate) => {
    const buffer = makeBuffer(length, rate);
    made.push(buffer);
    return buffer;
  });
  audio.samples(EFFECT2, floatSamples(new Int16Array([-32768, 0, 16384, 32767])), 10000);
  const s = audio.sounds[EFFECT2];
  assert.equal(s.pcm, null, 'the samples are not kept beside their buffer');
  assert.deepEqual([...s.buffer.data], [-1, 0, 0.5, 32767 / 32768]);
  audio.unlock();
  audio.play(EFFECT2);
  assert.equal(made.length, 2, 'one buffer a sound, none made again for the context');
  assert.equal(floatSamples(new Int16Array(0)).length, 1, 'a buffer needs a sample');

  // Where no buffer can be made before the context, the samples wait for it.
  const { audio: plain } = makeAudio(() => null);
  plain.samples(EFFECT2, seconds(0.2), 10000);
  assert.ok(plain.sounds[EFFECT2].pcm);
  plain.unlock();
  plain.play(EFFECT2);
  assert.equal(plain.sounds[EFFECT2].pcm, null);
  assert.equal(plain.sounds[EFFECT2].buffer.length, 2000);
});

test('a track no voice holds is let go once another plays, and plays again when asked', () => {
  const { ctx, audio } = makeAudio();
  audio.unlock();
  audio.play(TRACK);
  audio.samples(TRACK, seconds(10), 10000);
  ctx.currentTime = 2;
  audio.pause(TRACK);  // the market opens: the main track waits there, its market track plays
  audio.play(TRACK2);
  assert.equal(audio.nextToRender(), TRACK2);
  audio.samples(TRACK2, seconds(8), 10000);
  assert.equal(audio.sounds[TRACK].ready, true, 'a paused track is kept');
  audio.stopAll();  // the market closes
  audio.play(TRACK);
  assert.equal(audio.sounds[TRACK2].buffer, null, 'the market track is let go');
  assert.equal(audio.sounds[TRACK2].ready, false);
  assert.equal(audio.sounds[TRACK].ready, true, 'the track that plays is kept');

  const before = ctx.started.length;
  ctx.currentTime = 5;
  audio.pause(TRACK);
  audio.play(TRACK2);  // the market again: its track counts as playing until it is back
  assert.equal(audio.isPlaying(TRACK2), true);
  assert.equal(ctx.started.length, before);
  assert.equal(audio.nextToRender(), TRACK2);
  audio.samples(TRACK2, seconds(8), 10000);
  assert.deepEqual(ctx.started.slice(before).map((s) => s.offset), [0]);
  assert.equal(ctx.started[ctx.started.length - 1].node.buffer.length, 80000);
  audio.resume(TRACK);
  assert.equal(ctx.started[ctx.started.length - 1].offset, 3, 'the main track goes on from there');

  // Samples that come after their screen closed are not kept.
  audio.stopAll();
  audio.play(TRACK);
  audio.play(TRACK2);
  audio.stopAll();
  audio.play(TRACK);
  audio.samples(TRACK2, seconds(8), 10000);
  assert.equal(audio.sounds[TRACK2].ready, false);
  assert.equal(audio.sounds[TRACK2].rendering, false, 'rendered again when next played');
});

// As the sound worker hands a sound over: parts of `size` 16-bit samples, in order.
function inParts(audio, id, int16, rate, size) {
  for (let from = 0; from < int16.length; from += size) {
    audio.part(id, int16.slice(from, from + size), from, int16.length, rate);
  }
}

test('a sound handed over in parts goes into its buffer as they come, and is there once whole', () => {
  const ramp = (n) => Int16Array.from({ length: n }, (_, i) => Math.round(-32768 + (65535 * i) / n));
  const cases = [
    ['buffers made before the context', (length, rate) => makeBuffer(length, rate)],
    ['no buffer before the context', () => null],
  ];
  for (const [name, createBuffer] of cases) {
    const { ctx, audio } = makeAudio(createBuffer);
    audio.unlock();
    audio.play(TRACK);
    assert.equal(audio.nextToRender(), TRACK);
    const track = ramp(25000);
    audio.part(TRACK, track.slice(0, 10000), 0, track.length, 10000);
    audio.part(TRACK, track.slice(10000, 20000), 10000, track.length, 10000);
    assert.equal(audio.sounds[TRACK].ready, false, `${name}: not before its last part`);
    assert.equal(ctx.started.length, 0, name);
    audio.part(TRACK, track.slice(20000), 20000, track.length, 10000);
    const s = audio.sounds[TRACK];
    assert.equal(s.ready, true, name);
    assert.equal(s.rendering, false, name);
    assert.equal(s.pcm, null, `${name}: kept once`);
    assert.deepEqual(s.buffer.data, floatSamples(track), `${name}: every sample in its place, as floatSamples makes it`);
    assert.equal(s.seconds, 2.5, name);
    assert.deepEqual(ctx.started.map((v) => v.node.buffer), [s.buffer], `${name}: it plays`);
  }

  // A track whose screen closes while its parts come is not kept, and is rendered again when
  // it is next played.
  const { audio } = makeAudio();
  audio.unlock();
  audio.play(TRACK);
  audio.nextToRender();
  audio.samples(TRACK, seconds(10), 10000);
  audio.pause(TRACK);
  audio.play(TRACK2);
  assert.equal(audio.nextToRender(), TRACK2);
  const second = () => new Int16Array(10000);
  audio.part(TRACK2, second(), 0, 30000, 10000);
  audio.stopAll();
  audio.play(TRACK);
  assert.equal(audio.sounds[TRACK2].coming, null, 'its parts so far are let go');
  audio.part(TRACK2, second(), 10000, 30000, 10000);
  audio.play(TRACK2);
  assert.equal(audio.nextToRender(), -1, 'not asked again while its rendering is under way');
  audio.part(TRACK2, second(), 20000, 30000, 10000);
  assert.equal(audio.sounds[TRACK2].ready, false);
  assert.equal(audio.nextToRender(), TRACK2);
  inParts(audio, TRACK2, new Int16Array(30000), 10000, 10000);
  assert.equal(audio.sounds[TRACK2].ready, true);

  // An effect in one part, as short sounds come.
  audio.part(EFFECT2, new Int16Array([16384]), 0, 1, 10000);
  assert.deepEqual([...audio.sounds[EFFECT2].buffer.data], [0.5]);
});

test('a context made ahead stays silent until the first touch', () => {
  const { ctx, audio } = makeAudio();
  ctx.state = 'suspended';  // as a browser makes it before any touch
  audio.prepare();
  audio.play(EFFECT);
  audio.play(TRACK);
  audio.samples(TRACK, seconds(10), 10000);
  audio.setHidden(true);
  audio.setHidden(false);
  assert.equal(ctx.state, 'suspended', 'only a touch wakes it');
  assert.equal(ctx.started.length, 0, 'nothing sounds before the touch');
  assert.equal(audio.isPlaying(EFFECT), false, 'an effect before the touch is dropped');
  audio.unlock();
  assert.equal(ctx.state, 'running');
  assert.deepEqual(ctx.started.map((s) => s.node.buffer.length), [100000], 'the track only');
});

test('a long track fills its buffer a slice a task, and sounds once it is whole', () => {
  const tasks = [];
  const { ctx, audio } = makeAudio((length, rate) => makeBuffer(length, rate),
                                   (f) => tasks.push(f));
  audio.unlock();
  audio.play(TRACK);
  const pcm = seconds(80);
  pcm[pcm.length - 1] = 0.25;
  audio.samples(TRACK, pcm, 10000);
  assert.ok(tasks.length > 0, 'not all in one task');
  assert.equal(ctx.started.length, 0, 'not before every sample is in');
  assert.equal(audio.isPlaying(TRACK), true);
  let slices = 1;
  while (tasks.length > 0) {
    tasks.shift()();
    slices += 1;
  }
  const buffer = audio.sounds[TRACK].buffer;
  assert.equal(buffer.copies, slices);
  assert.ok(slices >= 3);
  assert.equal(buffer.data[pcm.length - 1], 0.25, 'every sample in its place');
  assert.equal(audio.sounds[TRACK].pcm, null, 'kept once');
  assert.deepEqual(ctx.started.map((s) => s.node.buffer), [buffer]);

  // A track let go while it fills stops filling.
  audio.play(TRACK2);
  audio.samples(TRACK2, seconds(80), 10000);
  const filling = audio.sounds[TRACK2].buffer;
  audio.stopAll();
  audio.play(TRACK);
  tasks.splice(0).forEach((f) => f());
  assert.equal(filling.copies, 1);
  assert.equal(audio.sounds[TRACK2].buffer, null);
});

// The music player's node as the page sees it, the real player (music-worklet.js) behind its
// port, at the context's rate; messages cross as between threads, the arrays handed over.
function makePlayerNode(rate = 10000) {
  const node = {
    connected: false,
    connect() { node.connected = true; },
    errorListeners: [],
    addEventListener(type, f) { if (type === 'processorerror') node.errorListeners.push(f); },
    // The processor threw: the node says so.
    breaks() { node.errorListeners.forEach((f) => f({ type: 'processorerror' })); },
    port: {
      onmessage: null,
      postMessage(m, transfer = []) { node.player.receive(structuredClone(m, { transfer })); },
    },
  };
  node.player = new MusicPlayer(rate, (buffers) => {
    node.port.onmessage({ data: structuredClone({ spares: buffers }, { transfer: buffers }) });
  });
  // What it plays over the next `frames` output samples.
  node.play = (frames) => {
    const out = new Float32Array(frames);
    node.player.render(out);
    return out;
  };
  return node;
}

// A GameAudio whose tracks play in a player made once the context is; the arrays it gives
// back to the sound worker.
function withPlayer(node = makePlayerNode()) {
  const made = makeAudio(undefined, undefined, () => Promise.resolve(node));
  const spares = [];
  made.audio.onSpare = (buffer) => spares.push(buffer);
  return { ...made, node, spares };
}
const settled = () => new Promise((resolve) => setImmediate(resolve));

// A track as the sound worker hands it over: the arrays, and whether the page kept each.
function handOver(audio, id, int16, size) {
  const parts = [];
  for (let from = 0; from < int16.length; from += size) {
    const samples = int16.slice(from, from + size);
    parts.push({ samples, kept: audio.part(id, samples, from, int16.length, 10000) });
  }
  return parts;
}
const wave = (n) => Int16Array.from({ length: n }, (_, i) => ((i * 37) % 2000) - 1000);

test('a track goes to the music player as it came, and is made floats only there', async () => {
  const { ctx, audio, node, spares } = withPlayer();
  audio.play(TRACK);
  assert.equal(audio.nextToRender(), TRACK);
  const track = wave(25000);
  const parts = handOver(audio, TRACK, track, 10000);  // before there is a context
  assert.ok(parts.every((p) => p.kept), 'the page keeps each array: not handed back');
  assert.ok(parts.every((p) => p.samples.byteLength > 0), 'waiting here, as they came');
  assert.equal(audio.sounds[TRACK].buffer, null, 'no floats on the page');
  assert.equal(audio.isPlaying(TRACK), true);
  audio.prepare();
  await settled();
  assert.ok(node.connected);
  assert.ok(parts.every((p) => p.samples.byteLength === 0), 'handed over, not copied');
  assert.equal(node.player.tracks.get(TRACK).got, 25000);
  assert.deepEqual(node.play(128), new Float32Array(128), 'silent until the first touch');
  audio.unlock();
  assert.deepEqual(node.play(25000), floatSamples(track));

  // Paused where it is, it goes on from there; played again, from its start.
  ctx.currentTime = 1.5;
  audio.pause(TRACK);
  assert.deepEqual(node.play(128), new Float32Array(128));
  ctx.currentTime = 9;
  assert.equal(audio.isPlaying(TRACK), true, 'paused counts as playing');
  audio.resume(TRACK);
  assert.deepEqual(node.play(100), floatSamples(track).subarray(15000, 15100));
  ctx.currentTime = 9.9;
  assert.equal(audio.isPlaying(TRACK), true);
  ctx.currentTime = 10.1;
  assert.equal(audio.isPlaying(TRACK), false, 'not after its end');
  audio.play(TRACK);
  assert.deepEqual(node.play(100), floatSamples(track).subarray(0, 100));
  assert.equal(audio.isPlaying(TRACK), true);
  assert.deepEqual(spares, [], 'the track that plays is kept');

  // Parts that come once the player runs go to it straight.
  audio.pause(TRACK);
  audio.play(TRACK2);
  assert.equal(audio.nextToRender(), TRACK2);
  const second = handOver(audio, TRACK2, wave(15000), 10000);
  assert.ok(second.every((p) => p.kept && p.samples.byteLength === 0));
  assert.equal(audio.sounds[TRACK2].ready, true);
  assert.equal(node.player.voices.length, 1, 'it plays at once');
});

test('a track let go gives its arrays back to the sound worker, wherever they are', async () => {
  const { ctx, audio, node, spares } = withPlayer();
  audio.prepare();
  await settled();
  audio.unlock();
  audio.play(TRACK);
  handOver(audio, TRACK, wave(25000), 10000);
  ctx.currentTime = 2;
  audio.pause(TRACK);  // a screen opens: its track plays over the paused main track
  audio.play(TRACK2);
  handOver(audio, TRACK2, wave(15000), 10000);
  assert.equal(audio.sounds[TRACK].ready, true, 'a paused track is kept');
  audio.stopAll();  // the screen closes
  audio.play(TRACK);
  assert.deepEqual(spares.map((b) => b.byteLength), [20000, 20000 * 5000 / 10000],
                   'the screen\'s track, every array');
  assert.deepEqual([...node.player.tracks.keys()], [TRACK], 'only the track that plays is held');
  assert.equal(audio.sounds[TRACK2].ready, false);
  assert.equal(audio.sounds[TRACK].ready, true);
  assert.equal(audio.isPlaying(TRACK2), false);

  // Its screen again: it counts as playing until it is back, and the screen closes while its
  // parts come: those sent so far come back, the rest are not kept.
  audio.play(TRACK2);
  assert.equal(audio.isPlaying(TRACK2), true);
  assert.equal(audio.nextToRender(), TRACK2);
  const first = new Int16Array(10000);
  assert.equal(audio.part(TRACK2, first, 0, 30000, 10000), true);
  audio.stopAll();
  audio.play(TRACK);
  assert.equal(spares.length, 3);
  assert.equal(audio.part(TRACK2, new Int16Array(10000), 10000, 30000, 10000), false);
  assert.equal(audio.part(TRACK2, new Int16Array(10000), 20000, 30000, 10000), false);
  assert.equal(audio.sounds[TRACK2].rendering, false, 'rendered again when next played');
  assert.deepEqual([...node.player.tracks.keys()], [TRACK]);

  // Let go while its parts wait here for the player: they come back from here.
  const early = withPlayer();
  early.audio.play(TRACK2);
  const waiting = handOver(early.audio, TRACK2, wave(15000), 10000);
  early.audio.stopAll();
  early.audio.play(TRACK);
  assert.equal(early.spares.length, 2);
  assert.ok(early.spares.every((b, i) => b === waiting[i].samples.buffer), 'the same arrays');
  early.audio.prepare();
  await settled();
  assert.equal(early.node.player.tracks.size, 0);
});

test('a broken player: its tracks come again in buffers and go on from there', async () => {
  const { ctx, audio, node } = withPlayer();
  audio.prepare();
  await settled();
  audio.unlock();
  audio.play(TRACK);
  assert.equal(audio.nextToRender(), TRACK);
  const track = wave(25000);
  handOver(audio, TRACK, track, 10000);
  assert.equal(node.player.voices.length, 1, 'playing in the player');
  ctx.currentTime = 1.2;
  node.breaks();
  assert.equal(audio.isPlaying(TRACK), true, 'still playing, as far as the game can tell');
  assert.equal(audio.nextToRender(), TRACK, 'rendered again');
  const parts = handOver(audio, TRACK, track, 10000);
  assert.ok(parts.every((p) => !p.kept), 'into a buffer: every array is given back');
  const last = ctx.started[ctx.started.length - 1];
  assert.ok(Math.abs(last.offset - 1.2) < 1e-9, 'from where it was');
  assert.deepEqual(last.node.buffer.data, floatSamples(track));
  ctx.currentTime = 1.2 + 1.3 + 0.1;
  assert.equal(audio.isPlaying(TRACK), false, 'not after its end');

  // A track on its way to the player when it broke: what is left of it is not kept, and it
  // is rendered again once it is through.
  const other = withPlayer();
  other.audio.prepare();
  await settled();
  other.audio.unlock();
  other.audio.play(TRACK);
  assert.equal(other.audio.nextToRender(), TRACK);
  const samples = wave(25000);
  assert.equal(other.audio.part(TRACK, samples.slice(0, 10000), 0, 25000, 10000), true);
  other.node.breaks();
  assert.equal(other.audio.nextToRender(), -1, 'not while the old one is still coming');
  assert.equal(other.audio.part(TRACK, samples.slice(10000, 20000), 10000, 25000, 10000), false);
  assert.equal(other.audio.part(TRACK, samples.slice(20000), 20000, 25000, 10000), false);
  assert.equal(other.audio.nextToRender(), TRACK);
  handOver(other.audio, TRACK, samples, 10000);
  assert.deepEqual(other.ctx.started[other.ctx.started.length - 1].node.buffer.data,
                   floatSamples(samples));
});

test('where the player cannot load, or there is none, the tracks play from buffers', async () => {
  const ways = [
    ['it cannot load', () => Promise.reject(new Error('no module'))],
    ['it throws', () => { throw new Error('no worklet'); }],
  ];
  for (const [name, createPlayer] of ways) {
    const { ctx, audio } = makeAudio(undefined, undefined, createPlayer);
    const spares = [];
    audio.onSpare = (buffer) => spares.push(buffer);
    audio.play(TRACK);
    const track = wave(25000);
    handOver(audio, TRACK, track, 10000);
    audio.prepare();
    await settled();
    audio.unlock();
    const s = audio.sounds[TRACK];
    assert.deepEqual(s.buffer.data, floatSamples(track), name);
    assert.equal(spares.length, 3, `${name}: the arrays go back once in the buffer`);
    assert.deepEqual(ctx.started.map((v) => v.node.buffer), [s.buffer], name);
    assert.equal(audio.part(TRACK2, new Int16Array(5), 0, 5, 10000), false,
                 `${name}: later parts are made floats here`);
  }
});

test('the game\'s answers are the same with the tracks in the player as in buffers', async () => {
  // A player's day: the main track waits for the first touch, a screen's track over it, the
  // main track again, played once more after its end.
  const script = [
    ['play', TRACK], ['parts', TRACK, 25000], ['time', 1], ['unlock'], ['time', 2],
    ['pause', TRACK], ['play', TRACK2], ['time', 3], ['parts', TRACK2, 15000], ['time', 4.4],
    ['time', 4.6], ['stopAll'], ['play', TRACK], ['resume', TRACK], ['time', 6],
    ['pause', TRACK], ['time', 50], ['resume', TRACK], ['time', 51], ['time', 51.2],
    ['play', TRACK], ['time', 53], ['hidden', true], ['hidden', false], ['time', 53.8],
  ];
  const answers = async (made) => {
    const { ctx, audio } = made;
    audio.prepare();
    await settled();
    const seen = [];
    for (const [what, id, arg] of script) {
      if (what === 'parts') handOver(audio, id, wave(arg), 10000);
      else if (what === 'time') ctx.currentTime = id;
      else if (what === 'hidden') audio.setHidden(id);
      else audio[what](id);
      seen.push([audio.isPlaying(TRACK), audio.isPlaying(TRACK2)]);
    }
    return seen;
  };
  const inPlayer = await answers(withPlayer());
  const inBuffers = await answers(makeAudio());
  assert.deepEqual(inPlayer, inBuffers);
  assert.deepEqual(inPlayer.map(([main]) => main).slice(17, 21), [true, true, false, true],
                   'the main track ends on time, paused time left out');
});

// [SECTION] Save storage

// localStorage as the browser keeps it, with a quota in characters.
class FakeLocalStorage {
  constructor(quota = Infinity) {
    this.items = new Map();
    this.quota = quota;
  }
  getItem(key) { return this.items.has(key) ? this.items.get(key) : null; }
  setItem(key, value) {
    let used = value.length;
    for (const [k, v] of this.items) used += k === key ? 0 : v.length;
    if (used > this.quota) throw new Error('QuotaExceededError');
    this.items.set(key, String(value));
  }
  removeItem(key) { this.items.delete(key); }
  get length() { return this.items.size; }
  key(i) { return [...this.items.keys()][i] ?? null; }
}

test('the save text round-trips; a refused write keeps the old text and says so', () => {
  const backend = new FakeLocalStorage(60);
  const store = new SaveStore(backend);
  assert.equal(store.read(), null);
  assert.equal(store.write('[save]\ngold=12\n'), true);
  assert.equal(store.read(), '[save]\ngold=12\n');
  const big = `[save]\ngold=${'9'.repeat(60)}\n`;
  assert.equal(store.write(big), false);
  assert.equal(backend.getItem('orvanelle.ini'), '[save]\ngold=12\n', 'the old text stays');
  // The game reloads what it just saved: it must get the refused text, not the older one.
  assert.equal(store.read(), big);
  assert.deepEqual([...backend.items.keys()].filter((k) => k.startsWith('orvanelle.ini')),
                   ['orvanelle.ini']);
  backend.quota = Infinity;  // room again: the next write lands and reads come from storage
  assert.equal(store.write('[save]\ngold=13\n'), true);
  assert.equal(store.read(), '[save]\ngold=13\n');
  assert.equal(backend.getItem('orvanelle.ini'), '[save]\ngold=13\n');

  const none = new SaveStore(null);  // storage switched off: the run keeps its progress
  assert.equal(none.read(), null);
  assert.equal(none.write('x'), false);
  assert.equal(none.read(), 'x');
});

test('a damaged save is kept under a name with the local date and time', () => {
  const backend = new FakeLocalStorage();
  new SaveStore(backend).keepDamagedCopy('gold=oops', new Date(2024, 2, 5, 7, 8, 9));
  assert.equal(backend.getItem('orvanelle.ini.damaged-20240305-070809'), 'gold=oops');
});

test('a damaged save is never replaced before its copy is kept', () => {
  const damaged = '[save]\ngold=12\nmoneyLv=lots\n';
  const backend = new FakeLocalStorage(damaged.length + 10);
  backend.setItem('orvanelle.ini', damaged);
  const store = new SaveStore(backend);
  const failing = [];
  store.onFailing = (f) => failing.push(f);
  assert.doesNotThrow(() => store.keepDamagedCopy(damaged, new Date(2024, 2, 5, 7, 8, 9)));
  assert.equal(store.write('[save]\ngold=12\n'), false, 'no room for the copy: no write');
  assert.equal(backend.getItem('orvanelle.ini'), damaged, 'the damaged text stays');
  assert.equal(store.read(), '[save]\ngold=12\n', 'the game goes on with what it saved');
  backend.quota = Infinity;
  assert.equal(store.write('[save]\ngold=13\n'), true);
  assert.equal(backend.getItem('orvanelle.ini.damaged-20240305-070809'), damaged);
  assert.equal(backend.getItem('orvanelle.ini'), '[save]\ngold=13\n');
  assert.deepEqual(failing, [true, false], 'the page is told when saving fails and works again');
});

test('copies kept before an import: the newest two stay, and none crowds out the save', () => {
  const backend = new FakeLocalStorage();
  const store = new SaveStore(backend);
  for (let day = 1; day <= 4; ++day) {
    assert.ok(store.keepAside(BEFORE_IMPORT, `[save]\ngold=${day}\n;${'c'.repeat(40)}`,
                                  new Date(2024, 2, day)));
  }
  const kept = () => [...backend.items.keys()].filter((k) => k.startsWith(BEFORE_IMPORT)).sort();
  assert.deepEqual(kept(), [`${BEFORE_IMPORT}20240303-000000`, `${BEFORE_IMPORT}20240304-000000`]);
  // Storage nearly full of copies (and a damaged one): the save lets the oldest go first.
  backend.setItem('orvanelle.ini.damaged-20240101-000000', 'x'.repeat(30));
  backend.quota = [...backend.items.values()].reduce((n, v) => n + v.length, 0) + 20;
  const save = `[save]\ngold=${'7'.repeat(30)}\n`;
  assert.equal(store.write(save), true);
  assert.equal(backend.getItem('orvanelle.ini'), save);
  assert.deepEqual(kept(), [`${BEFORE_IMPORT}20240304-000000`]);
  assert.notEqual(backend.getItem('orvanelle.ini.damaged-20240101-000000'), null, 'the last to go');
  // With every copy gone and still no room, the write is refused and the old text stays.
  assert.equal(store.write(`${save}${'8'.repeat(200)}`), false);
  assert.equal(backend.getItem('orvanelle.ini'), save);
  assert.deepEqual(kept(), []);
});

test('copies kept within one second each keep their own text, the newest two staying', () => {
  const backend = new FakeLocalStorage();
  const store = new SaveStore(backend);
  const second = new Date(2024, 2, 5, 7, 8, 9);
  for (let i = 1; i <= 3; ++i) store.keepAside(BEFORE_IMPORT, `[save]\ngold=${i}\n`, second);
  const kept = [...backend.items.keys()].filter((k) => k.startsWith(BEFORE_IMPORT)).sort();
  assert.deepEqual(kept.map((k) => backend.getItem(k)), ['[save]\ngold=2\n', '[save]\ngold=3\n']);
});

test('the history: an hour\'s, a day\'s and a week\'s copy, made at most once an hour', () => {
  const backend = new FakeLocalStorage();
  let now = Date.UTC(2026, 0, 1);
  const store = new SaveStore(backend, () => now);
  const H = 3600 * 1000, D = 24 * H;
  const at = (key) => JSON.parse(backend.getItem('orvanelle.copies'))[key];
  const saveAt = (ms, gold) => {
    now = ms;
    assert.ok(store.write(`[save]\ngold=${gold}\n`));
  };
  saveAt(now, 1);
  assert.equal(backend.getItem(BACKUP.hour), '[save]\ngold=1\n');
  saveAt(now + 59 * 60 * 1000, 2);  // within the hour: no copy
  assert.equal(backend.getItem(BACKUP.hour), '[save]\ngold=1\n');
  const first = at(BACKUP.hour);
  saveAt(first + H, 3);  // the hour's copy goes to the day (none yet), the save to the hour
  assert.deepEqual([backend.getItem(BACKUP.day), backend.getItem(BACKUP.hour)],
                   ['[save]\ngold=1\n', '[save]\ngold=3\n']);
  assert.equal(at(BACKUP.day), first, 'a copy keeps the time of the save it holds');
  saveAt(first + 2 * H, 4);  // the day's copy is not a day old: only the hour's is new
  assert.deepEqual([backend.getItem(BACKUP.day), backend.getItem(BACKUP.hour),
                    backend.getItem(BACKUP.week)], ['[save]\ngold=1\n', '[save]\ngold=4\n', null]);
  saveAt(first + D + H, 5);  // a day on: day to week, hour to day
  assert.deepEqual([backend.getItem(BACKUP.week), backend.getItem(BACKUP.day),
                    backend.getItem(BACKUP.hour)],
                   ['[save]\ngold=1\n', '[save]\ngold=4\n', '[save]\ngold=5\n']);
  saveAt(first + 2 * D + 2 * H, 6);  // the week's copy is not a week old: it stays
  assert.deepEqual([backend.getItem(BACKUP.week), backend.getItem(BACKUP.day),
                    backend.getItem(BACKUP.hour)],
                   ['[save]\ngold=1\n', '[save]\ngold=5\n', '[save]\ngold=6\n']);
  assert.deepEqual(store.history().map((c) => c.kind), ['hour', 'day', 'week']);
  // The clock gone back a year: copies are made again rather than waiting for it.
  saveAt(first - 365 * D, 7);
  assert.equal(backend.getItem(BACKUP.hour), '[save]\ngold=7\n');
});

test('a store that does not hold the game never writes', () => {
  const backend = new FakeLocalStorage();
  const store = new SaveStore(backend);
  store.holding = false;
  assert.equal(store.write('[save]\ngold=1\n'), false);
  assert.equal(backend.getItem('orvanelle.ini'), null);
  assert.equal(store.failing, false, 'not holding is no failure to show');
});

// [SECTION] Painting again

// What a canvas's context is asked to do beyond drawing, done by these stand-ins as nothing.
const CANVAS_CALLS = ['setTransform', 'fillRect', 'strokeRect', 'save', 'restore', 'beginPath',
                      'rect', 'clip'];

// A canvas that counts what is painted on it.
function countingCanvas() {
  const ctx = { drawn: 0, texts: 0 };
  for (const name of CANVAS_CALLS) ctx[name] = () => {};
  ctx.measureText = (text) => ({ width: 10 * text.length });
  ctx.drawImage = () => { ctx.drawn += 1; };
  ctx.fillText = () => { ctx.texts += 1; };
  return { width: 720, height: 1280, getContext: () => ctx, ctx };
}

// Makes the store's bitmaps when the test says: `jobs` lists what was asked for, in order.
class HandMaker {
  constructor() {
    this.jobs = [];
  }
  attach(store) { this.store = store; }
  read() {}
  make(job) { this.jobs.push(job); }
  // Finishes the oldest job (or fails it); its bitmap says what it was made as.
  finish(failed = false) {
    const job = this.jobs.shift();
    if (failed) this.store.failed(job);
    else this.store.finished(job, { width: job.width, height: job.height, tag: `${job.name} ${job.kind}`, close() { this.closed = true; } });
    return job;
  }
}

function handGraphics(canvas) {
  const maker = new HandMaker();
  const gfx = new CanvasGraphics(canvas, new ImageStore(maker));
  return { gfx, maker };
}

test('a frame whose pictures are still being made asks to be painted again until they are there', () => {
  const canvas = countingCanvas();
  const { gfx, maker } = handGraphics(canvas);
  gfx.defineSprite(0, 'spr_bank1', 10, 10, 5, 5, 1);
  gfx.resize(720, 1280, 1);
  const frame = () => {
    gfx.beginFrame();
    gfx.image(0, 0, 50, 50, 1, 0);
    gfx.endFrame();
  };
  frame();
  frame();
  assert.equal(gfx.missing, 1);
  assert.equal(canvas.ctx.drawn, 0);
  assert.equal(gfx.wantsPaint(), true, 'the picture is still being made');
  assert.equal(maker.jobs.length, 1, 'asked for once, however often drawn');
  maker.finish();
  frame();
  assert.equal(canvas.ctx.drawn, 1, 'the same draws, painted now that the picture is there');
  assert.equal(gfx.wantsPaint(), false);
  assert.equal(gfx.paints, 3);
});

test('a picture that fails draws nothing for good and is not waited for', () => {
  const canvas = countingCanvas();
  const { gfx, maker } = handGraphics(canvas);
  gfx.defineSprite(0, 'spr_broken', 10, 10, 0, 0, 1);
  gfx.resize(720, 1280, 1);
  gfx.beginFrame();
  gfx.image(0, 0, 50, 50, 1, 0);
  maker.finish(true);
  gfx.beginFrame();
  gfx.image(0, 0, 50, 50, 1, 0);
  assert.equal(gfx.wantsPaint(), false);
  assert.equal(maker.jobs.length, 0, 'never asked for again');
  assert.equal(canvas.ctx.drawn, 0);
});

// A canvas that keeps each drawImage's arguments.
function recordingCanvas(width, height) {
  const calls = [];
  const ctx = { calls };
  for (const name of CANVAS_CALLS) ctx[name] = () => {};
  ctx.measureText = (text) => ({ width: 10 * text.length });
  ctx.drawImage = (img, ...args) => calls.push([img.tag, ...args]);
  ctx.fillText = () => {};
  return { width, height, getContext: () => ctx, ctx };
}

test('after a resize the old bitmap is stretched to the new size until the new one is made', () => {
  const canvas = recordingCanvas(720, 1280);
  const { gfx, maker } = handGraphics(canvas);
  gfx.defineSprite(0, 'spr_money1', 100, 50, 0, 0, 1);
  gfx.resize(720, 1280, 1);
  const frame = () => {
    canvas.ctx.calls.length = 0;
    gfx.beginFrame();
    gfx.image(0, 0, 10, 20, 1, 0);
    gfx.imagePart(0, 0, 50, 10, 20);
    gfx.endFrame();
    return canvas.ctx.calls.slice();
  };
  frame();
  maker.finish();
  assert.deepEqual(frame(), [['spr_money1 full', 10, 20, 100, 50],
                             ['spr_money1 full', 0, 0, 50, 50, 10, 20, 50, 50]]);
  gfx.resize(1440, 2560, 2);
  assert.deepEqual(frame(), [['spr_money1 full', 20, 40, 200, 100],
                             ['spr_money1 full', 0, 0, 50, 50, 20, 40, 100, 100]],
                   'the old bitmap, stretched: its left half for the left half');
  assert.equal(gfx.wantsPaint(), true);
  const job = maker.finish();
  assert.deepEqual([job.width, job.height], [200, 100]);
  assert.deepEqual(frame()[0], ['spr_money1 full', 20, 40, 200, 100]);
  assert.equal(gfx.wantsPaint(), false);
});

test('images are made in the game\'s order ahead, and one a frame waits for goes first', () => {
  const canvas = recordingCanvas(720, 1280);
  const { gfx, maker } = handGraphics(canvas);
  ['spr_a', 'spr_b', 'spr_c', 'spr_d'].forEach((name, id) => gfx.defineSprite(id, name, 10, 10, 0, 0, 1));
  gfx.ahead(0, 0);
  gfx.ahead(1, 0);
  gfx.ahead(2, 0);
  gfx.resize(720, 1280, 1);
  gfx.beginFrame();
  gfx.image(3, 0, 0, 0, 1, 0);  // not in the list
  gfx.image(2, 0, 0, 0, 1, 0);  // later in the list
  gfx.endFrame();
  assert.deepEqual(maker.jobs.map((j) => j.name), ['spr_a', 'spr_d', 'spr_c'],
                   'what the frame waits for goes to the maker at once, all of it');
  assert.equal(gfx.images.waitingForUrgent(), true);
  maker.finish();
  maker.finish();
  assert.equal(maker.jobs.length, 1, 'made ahead only once nothing else is being made');
  maker.finish();
  assert.equal(gfx.images.waitingForUrgent(), false);
  assert.deepEqual(maker.jobs.map((j) => j.name), ['spr_b']);
  // A picture being made ahead when a frame draws it is waited for.
  gfx.beginFrame();
  gfx.image(1, 0, 0, 0, 1, 0);
  gfx.endFrame();
  assert.equal(maker.jobs.length, 1, 'not asked for twice');
  assert.equal(gfx.images.waitingForUrgent(), true);
  maker.finish();
  assert.equal(gfx.images.waitingForUrgent(), false);
});

// A worker's stand-in that keeps what it is sent.
function fakeWorker() {
  return { sent: [], postMessage(m) { this.sent.push(m); } };
}

test('on this thread pictures are painted in the order given, each read as its job comes', async () => {
  js('svg-paint.js');  // the painter ThreadMaker uses
  const svg = (w) => `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="1" viewBox="0 0 ${w} 1"><rect width="${w}" height="1"/></svg>`;
  const texts = new Map();
  const fetched = [];
  const fetchText = (name) => {
    fetched.push(name);
    return new Promise((resolve) => texts.set(name, resolve));
  };
  const ctx = new Proxy({}, { get: (target, key) => (key in target ? target[key] : () => {}), set: () => true });
  const later = handLater();
  const maker = new ThreadMaker(fetchText, (width, height) => ({ width, height, getContext: () => ctx }), later);
  const made = [];
  maker.attach({ finished: (job) => made.push(job.name), failed: (job) => made.push(`${job.name} failed`) });
  for (const name of ['a', 'b', 'c']) maker.make({ name, width: 2, height: 1 });
  await new Promise((r) => setImmediate(r));
  assert.deepEqual(fetched, ['a', 'b', 'c'], 'all three read at once');
  texts.get('c')(svg(3));
  texts.get('b')('<svg');  // unreadable
  await new Promise((r) => setImmediate(r));
  later.run();
  assert.deepEqual(made, [], 'the first in line is not read yet: nothing overtakes it');
  texts.get('a')(svg(1));
  for (let i = 0; i < 5; ++i) {
    await new Promise((r) => setImmediate(r));
    later.run();
  }
  assert.deepEqual(made, ['a', 'b failed', 'c']);
});

test('large bitmaps stay within one screen\'s worth; every other screen waits as a preview', () => {
  // One background is 720 x 1280 x 4 bytes here; the budget is two of them.
  const canvas = recordingCanvas(720, 1280);
  const { gfx, maker } = handGraphics(canvas);
  const names = ['spr_bgPlay', 'spr_bgUpgrade', 'spr_bgAuction', 'spr_bgLotto', 'spr_bgOther',
                 'spr_bank9', 'spr_bank10'];
  names.forEach((name, id) => gfx.defineSprite(id, name, 720, 1280, 0, 0, 1));
  names.forEach((name, id) => gfx.ahead(id, 0));
  gfx.resize(720, 1280, 1);
  while (maker.jobs.length) maker.finish();
  const one = 720 * 1280 * 4;
  const held = gfx.images.held();
  assert.equal(held.large, 2 * one, 'the first two made at full size ahead, within the budget');
  const preview = (720 / PREVIEW_DIVISOR) * (1280 / PREVIEW_DIVISOR) * 4;
  assert.equal(held.previews, 7 * preview, 'and a preview of each');
  // What the canvas shows of each picture (only what changed is painted again).
  const onCanvas = new Map();
  const show = (...ids) => {
    canvas.ctx.calls.length = 0;
    gfx.beginFrame();
    for (const id of ids) gfx.image(id, 0, 0, 0, 1, 0);
    gfx.endFrame();
    for (const [tag] of canvas.ctx.calls) onCanvas.set(tag.split(' ')[0], tag);
    return ids.map((id) => onCanvas.get(names[id]));
  };
  // A player going round the screens and back to the play screen each time: every first
  // look is at least the preview, the sharp one follows, and the cache never grows past
  // the budget beyond what the frame on screen draws.
  for (const screen of [[1], [0, 5], [2], [0, 6], [3], [4], [0, 5]]) {
    const first = show(...screen);
    first.forEach((tag) => assert.match(tag, / (full|preview)$/, 'a stand-in at once'));
    while (maker.jobs.length) maker.finish();
    assert.deepEqual(show(...screen), screen.map((id) => `${names[id]} full`));
    assert.ok(gfx.images.held().large <= Math.max(2 * one, screen.length * one),
              `within the budget after ${screen.map((id) => names[id])}`);
  }
  assert.deepEqual(show(1), ['spr_bgUpgrade preview'], 'the screen seen longest ago went');
});

test('the same pictures count as large at every density', () => {
  const canvas = recordingCanvas(720, 1280);
  const { gfx } = handGraphics(canvas);
  gfx.defineSprite(0, 'spr_bank1', 440, 400, 0, 0, 1);  // a property
  gfx.defineSprite(1, 'spr_button0', 600, 140, 0, 0, 1);  // a navigation button
  for (const [width, height, density] of [[1170, 2080, 3], [780, 1387, 2], [390, 693, 1]]) {
    gfx.resize(width, height, density);
    const large = [0, 1].map((id) => {
      const sprite = gfx.sprites[id];
      return gfx.images.isLarge(gfx.widthOf(sprite), gfx.heightOf(sprite));
    });
    assert.deepEqual(large, [true, false], `at ${width} x ${height}`);
  }
});

test('the picture shelf forgets a painted picture once the next is painted', async () => {
  const { PictureShelf } = require(path.join(__dirname, '../../platform/web/site/js/svg-paint.js'));
  const fetched = [];
  const shelf = new PictureShelf((name) => {
    fetched.push(name);
    return '<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1" viewBox="0 0 1 1"><rect width="1" height="1"/></svg>';
  });
  shelf.read(['a', 'b']);
  const a = await shelf.get('a');
  shelf.painted('a');
  assert.equal(await shelf.get('a'), a, 'painted again (its preview): still read');
  await shelf.get('b');
  shelf.painted('b');
  await shelf.get('b');
  await shelf.get('a');
  assert.deepEqual(fetched, ['a', 'b', 'a'], 'read ahead once each; a read again after b');
});

test('the house banner fills the banner exactly, its picture made once per size', () => {
  const calls = [];
  const ctx = {};
  for (const name of CANVAS_CALLS) ctx[name] = () => {};
  ctx.measureText = (text) => ({ width: 10 * text.length });
  ctx.drawImage = (img, x, y, w, h) => calls.push(['image', img.tag, img.width, img.height, x, y, w, h]);
  ctx.fillText = (text, x, y) => calls.push(['text', text, x, y, ctx.font]);
  const canvas = { width: 1170, height: 2080, getContext: () => ctx };
  const maker = new HandMaker();
  const gfx = new CanvasGraphics(canvas, new ImageStore(maker));
  gfx.resize(1170, 2080, 3);
  // As the game describes it (platform/common/HouseBannerArt.hpp).
  gfx.defineBanner('banner', 640, 'rgb(43,35,64)', 'rgb(255,243,200)');
  gfx.defineBannerText('Orvanelle', 104, 37, 36, true);
  gfx.defineBannerText('톡톡 두드려 부자 되기!', 106, 71, 23, false);
  const paint = (x, y, w, h) => {
    calls.length = 0;
    gfx.beginFrame();
    gfx.banner(x, y, w, h);
    gfx.endFrame();
    return calls.slice();
  };
  const first = paint(105, 1930, 960, 150);
  assert.equal(gfx.missing, 1, 'the picture is asked for');
  assert.equal(gfx.wantsPaint(), true);
  assert.equal(first.filter((c) => c[0] === 'image').length, 0);
  assert.deepEqual(maker.jobs.map((j) => [j.name, j.width, j.height]), [['banner', 960, 150]]);
  maker.finish();
  const drawn = paint(105, 1930, 960, 150);
  assert.deepEqual(drawn[0], ['image', 'banner full', 960, 150, 105, 1930, 960, 150], 'made at the banner\'s size');
  const texts = drawn.filter((c) => c[0] === 'text');
  assert.equal(texts.length, 2, 'the name and the line');
  assert.equal(texts[0][1], 'Orvanelle');
  for (const [, , x, y] of texts) {
    assert.ok(x > 105 && x < 105 + 960 / 2 && y > 1930 && y < 2080, `words on the banner: ${x},${y}`);
  }
  paint(105, 1930, 960, 150);
  assert.equal(maker.jobs.length, 0, 'the same size: the same picture');
  gfx.resize(1560, 2773, 4);  // a denser display
  const denser = paint(140, 2573, 1280, 200);
  assert.deepEqual(denser[0], ['image', 'banner full', 960, 150, 140, 2573, 1280, 200],
                   'the old picture stretched while the new size is made');
  assert.equal(maker.jobs.length, 1);
  maker.finish();
  assert.deepEqual(paint(140, 2573, 1280, 200)[0], ['image', 'banner full', 1280, 200, 140, 2573, 1280, 200]);
});

// [SECTION] Painting in the frame worker

// Tasks run when the test says, as a worker's or the page's later ones.
function handLater() {
  const tasks = [];
  const later = (f) => tasks.push(f);
  later.run = () => {
    while (tasks.length) tasks.shift()();
  };
  later.runOne = () => tasks.shift()();
  return later;
}

// The page's sender and the worker's taker, joined as a worker's messages would join them.
function frameWorker() {
  const canvas = countingCanvas();
  const { gfx, maker } = handGraphics(canvas);
  const pageLater = handLater(), workerLater = handLater();
  const toWorker = [];
  const sender = new FrameSender({ postMessage: (m) => toWorker.push(m) }, pageLater);
  const taker = new FrameTaker(gfx, workerLater);
  taker.onPainted = (paints, missing) => sender.heard({ paints, missing });
  const deliver = () => {
    pageLater.run();
    for (const m of toWorker.splice(0)) {
      if (m.calls) taker.take(m.calls);
      if ('hidden' in m) taker.setHidden(m.hidden);
    }
    workerLater.run();
  };
  return { canvas, maker, sender, taker, deliver, send: () => pageLater.run(), toWorker };
}

test('the frame worker paints the frames the page sends, the newest of those waiting', () => {
  const { canvas, maker, sender, deliver, send, toWorker } = frameWorker();
  sender.defineSprite(0, 'spr_bank1', 10, 10, 5, 5, 1);
  sender.defineFont(0, 20, false);
  sender.resize(720, 1280, 1);
  const frame = (words) => {
    sender.beginFrame();
    sender.image(0, 0, 50, 50, 1, false);
    for (const w of words) sender.text(0, 0, 100, 100, w);
    sender.endFrame();
  };
  frame(['a']);
  deliver();
  assert.deepEqual([sender.paints, sender.missing], [1, 1], 'painted, the bank still being made');
  maker.finish();
  deliver();
  assert.deepEqual([sender.paints, sender.missing], [2, 0], 'painted again once it is there');
  assert.equal(canvas.ctx.drawn, 1);
  // Two frames sent before the worker gets to them: only the second is painted.
  frame(['b']);
  send();
  frame(['c', 'd']);
  send();
  assert.equal(toWorker.length, 2, 'a message for each of the page\'s tasks');
  deliver();
  assert.equal(sender.paints, 3);
  assert.equal(canvas.ctx.texts, 1 + 2, 'the newest frame\'s two texts, not the older one');
});

test('before its first whole frame the worker paints again once every picture is there', () => {
  const { maker, sender, taker, send, deliver, toWorker } = frameWorker();
  sender.defineSprite(0, 'spr_bank1', 10, 10, 5, 5, 1);
  sender.defineSprite(1, 'spr_exit', 10, 10, 5, 5, 1);
  sender.resize(720, 1280, 1);
  const frame = () => {
    sender.beginFrame();
    sender.image(0, 0, 50, 50, 1, false);
    sender.image(1, 0, 80, 50, 1, false);
    sender.endFrame();
  };
  frame();
  send();
  taker.take(toWorker.shift().calls);  // the worker's later tasks have not run yet
  assert.deepEqual(maker.jobs.map((j) => j.name), ['spr_bank1', 'spr_exit'],
                   'its pictures asked for as it arrives');
  deliver();
  maker.finish();
  deliver();
  assert.deepEqual([sender.paints, sender.missing], [1, 2], 'not painted for one of two');
  maker.finish();
  deliver();
  assert.deepEqual([sender.paints, sender.missing], [2, 0]);
  // Once the canvas is on, each picture shows as soon as it is made.
  sender.defineSprite(2, 'spr_quit', 10, 10, 5, 5, 1);
  sender.defineSprite(3, 'spr_money1', 10, 10, 5, 5, 1);
  sender.beginFrame();
  sender.image(2, 0, 50, 50, 1, false);
  sender.image(3, 0, 80, 50, 1, false);
  sender.endFrame();
  deliver();
  maker.finish();
  deliver();
  assert.deepEqual([sender.paints, sender.missing], [4, 1]);
});

test('a picture made while the page is hidden is painted once the page shows again', () => {
  const { maker, sender, deliver } = frameWorker();
  sender.defineSprite(0, 'spr_bank1', 10, 10, 5, 5, 1);
  sender.resize(720, 1280, 1);
  sender.beginFrame();
  sender.image(0, 0, 50, 50, 1, false);
  sender.endFrame();
  deliver();
  sender.setHidden(true);
  deliver();
  maker.finish();
  deliver();
  assert.equal(sender.paints, 1, 'nothing painted while hidden');
  sender.setHidden(false);
  deliver();
  assert.deepEqual([sender.paints, sender.missing], [2, 0]);
});

test('a frame waiting to be painted goes before a picture made ahead that no frame draws yet', () => {
  const worker = fakeWorker();
  const maker = new WorkerMaker(worker, new HandMaker());
  const gfx = new CanvasGraphics(countingCanvas(), new ImageStore(maker));
  const later = handLater();
  const taker = new FrameTaker(gfx, later);
  maker.whenFree = (chore) => taker.whenFree(chore);
  maker.heard({ able: true });
  const order = [];
  taker.onPainted = () => order.push('painted');
  const finished = gfx.images.finished.bind(gfx.images);
  gfx.images.finished = (job, bitmap) => {
    order.push(`took in ${job.name}`);
    finished(job, bitmap);
  };
  const reply = (name) => {
    const m = worker.sent.find((s) => s.name === name);
    maker.heard({ job: m.job, bitmap: { width: m.width, height: m.height, close() {} } });
  };
  const pageLater = handLater();
  const sender = new FrameSender({ postMessage: (m) => taker.take(m.calls) }, pageLater);
  sender.defineSprite(0, 'spr_bank1', 10, 10, 0, 0, 1);
  sender.defineSprite(1, 'spr_money1', 10, 10, 0, 0, 1);
  sender.defineSprite(2, 'spr_money2', 10, 10, 0, 0, 1);
  sender.ahead(1, 0);
  sender.ahead(2, 0);
  sender.resize(720, 1280, 1);
  const frame = (x) => {
    sender.beginFrame();
    sender.image(0, 0, x, 50, 1, false);
    sender.endFrame();
    pageLater.run();
  };
  frame(50);
  assert.deepEqual(worker.sent.filter((m) => m.name).map((m) => m.name), ['spr_money1', 'spr_bank1']);
  reply('spr_bank1');  // the frame waits for it: taken in at once
  later.run();
  assert.deepEqual(order, ['painted', 'took in spr_bank1', 'painted']);
  order.length = 0;
  // The coin made ahead arrives just before the next frame: the frame is painted first.
  reply('spr_money1');
  frame(60);
  later.run();
  assert.deepEqual(order, ['painted', 'took in spr_money1']);
  // Frames one after another hold it back for one paint only.
  reply('spr_money2');
  frame(70);
  later.runOne();  // the picture's turn: a frame is due
  later.runOne();  // the frame
  frame(80);
  later.run();
  assert.deepEqual(order.slice(2), ['painted', 'took in spr_money2', 'painted']);
});

// [SECTION] The image worker let go while idle

const { IMAGE_WORKER_IDLE_MS } = js('images.js');

// A WorkerMaker around a stand-in worker, with a clock the test moves on and workers started
// again when the test says (as the frame worker's come, a message later).
function idleMaker() {
  const clock = { now: 0, timers: [] };
  clock.pass = (ms) => {
    clock.now += ms;
    for (const t of clock.timers.filter((t) => !t.cancelled && t.at <= clock.now)) {
      t.cancelled = true;
      t.f();
    }
  };
  const first = fakeWorker();
  const gone = [];
  const asked = [];  // ready callbacks of the starts asked for
  const fallback = new HandMaker();
  const maker = new WorkerMaker(first, fallback, {
    start: (ready) => asked.push(ready),
    letGo: (worker) => gone.push(worker),
    after: (f, ms) => {
      const timer = { f, at: clock.now + ms, cancelled: false };
      clock.timers.push(timer);
      return () => { timer.cancelled = true; };
    },
  });
  const store = new ImageStore(maker);
  maker.heard({ able: true });
  const jobsOf = (worker) => worker.sent.filter((m) => m.job);
  // The worker answers its oldest job not yet answered.
  const reply = (worker) => {
    const m = jobsOf(worker).find((s) => !s.answered);
    m.answered = true;
    maker.heard({ job: m.job, bitmap: { width: m.width, height: m.height, close() {} } });
  };
  return { clock, first, gone, asked, fallback, maker, store, jobsOf, reply };
}

test('the image worker is let go once it has had nothing to make for a while, not before', () => {
  const { clock, first, gone, maker, store, reply } = idleMaker();
  clock.pass(10 * IMAGE_WORKER_IDLE_MS);
  assert.deepEqual(gone, [], 'not before its first picture: it reads the first screen\'s');
  store.lookup('a', 10, 10, 1);
  store.lookup('a2', 10, 10, 1);
  reply(first);
  clock.pass(10 * IMAGE_WORKER_IDLE_MS);
  assert.deepEqual(gone, [], 'not while it makes one');
  reply(first);
  clock.pass(IMAGE_WORKER_IDLE_MS - 1);
  store.lookup('b', 10, 10, 2);
  reply(first);
  clock.pass(IMAGE_WORKER_IDLE_MS - 1);
  assert.deepEqual(gone, [], 'each picture asked for starts the wait afresh');
  // A picture made ahead that waits to be taken in keeps it too.
  const chores = [];
  maker.whenFree = (f) => chores.push(f);
  store.ahead([{ name: 'c', width: 10, height: 10 }]);
  store.lookup('d', 10, 10, 3);
  reply(first);
  reply(first);  // the frame's, taken in at once
  clock.pass(2 * IMAGE_WORKER_IDLE_MS);
  assert.deepEqual(gone, []);
  chores.shift()();
  clock.pass(IMAGE_WORKER_IDLE_MS);
  assert.deepEqual(gone, [first]);
  assert.equal(store.lookup('c', 10, 10, 3).exact, true, 'what it made stays');
});

test('a picture wanted once the worker is gone starts another, which makes all asked', () => {
  const { clock, first, gone, asked, maker, store, jobsOf, reply } = idleMaker();
  store.lookup('bg', 10, 10, 1);
  reply(first);
  clock.pass(IMAGE_WORKER_IDLE_MS);
  assert.deepEqual(gone, [first]);
  // A new size: the old one is drawn while a new worker starts.
  const drawn = store.lookup('bg', 20, 20, 2);
  assert.deepEqual([drawn.bitmap.width, drawn.exact], [10, false]);
  store.lookup('bg', 20, 20, 3);
  store.lookup('coin', 5, 5, 3);
  store.read(['logo']);
  assert.equal(asked.length, 1, 'one worker started for both');
  assert.equal(jobsOf(first).length, 1, 'nothing more for the one let go');
  const second = fakeWorker();
  asked[0](second);
  assert.deepEqual(jobsOf(second).map((m) => [m.name, m.width]), [['bg', 20], ['coin', 5]],
                   'each asked for once, in order');
  reply(second);
  reply(second);
  assert.equal(store.waitingForUrgent(), false);
  assert.equal(store.lookup('bg', 20, 20, 4).exact, true);
  // Let go again only once the new one has said it paints, and has been idle.
  clock.pass(IMAGE_WORKER_IDLE_MS);
  assert.deepEqual(gone, [first]);
  maker.heard({ able: true });
  store.lookup('coin', 6, 6, 5);
  reply(second);
  clock.pass(IMAGE_WORKER_IDLE_MS);
  assert.deepEqual(gone, [first, second]);
  assert.equal(maker.workers, 2);
});

test('a worker that does not start again, or cannot paint, leaves pictures to the thread', () => {
  const cases = [
    ['none starts', (ready) => ready(null)],
    ['it cannot paint', (ready, maker) => { ready(fakeWorker()); maker.heard({ able: false }); }],
    ['it breaks', (ready, maker) => { const w = fakeWorker(); ready(w); w.onerror({}); }],
  ];
  for (const [what, start] of cases) {
    const { clock, first, asked, fallback, maker, store, reply } = idleMaker();
    store.lookup('bg', 10, 10, 1);
    reply(first);
    clock.pass(IMAGE_WORKER_IDLE_MS);
    store.lookup('bg', 20, 20, 2);
    store.lookup('coin', 5, 5, 2);
    start(asked[0], maker);
    assert.deepEqual(fallback.jobs.map((j) => j.name), ['bg', 'coin'], what);
    store.lookup('coin', 6, 6, 3);
    clock.pass(10 * IMAGE_WORKER_IDLE_MS);
    assert.equal(asked.length, 1, `${what}: not started again`);
    assert.equal(fallback.jobs.length, 3, what);
    fallback.finish();
    assert.equal(store.lookup('bg', 20, 20, 4).exact, true, what);
  }
});

test('a worker that comes after the maker gave up is let go at once', () => {
  const { clock, first, gone, asked, fallback, maker, store, reply } = idleMaker();
  store.lookup('bg', 10, 10, 1);
  reply(first);
  clock.pass(IMAGE_WORKER_IDLE_MS);
  store.lookup('bg', 20, 20, 2);
  maker.giveUp();  // the page said the image worker broke
  const late = fakeWorker();
  asked[0](late);
  assert.deepEqual(gone, [first, late]);
  assert.deepEqual(fallback.jobs.map((j) => j.name), ['bg']);
  assert.equal(late.sent.length, 0);
});
