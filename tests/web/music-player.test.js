// The music player of the audio thread (music-worklet.js) as the browser runs it: its
// processor's process() a render quantum at a time, the page's messages on its port.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');

const js = (name) => require(path.join(__dirname, '../../platform/web/site/js', name));
// 16-bit samples as floats, as the player makes them.
const floatSamples = (int16) => Float32Array.from(int16, (v) => v / 32768);

// The audio worklet's scope, as far as the processor uses it.
const registered = {};
globalThis.AudioWorkletProcessor = class {
  constructor() {
    this.port = {
      onmessage: null,
      posted: [],
      postMessage(m, transfer) { this.posted.push(structuredClone(m, { transfer })); },
    };
  }
};
globalThis.registerProcessor = (name, processor) => { registered[name] = processor; };
const { PROCESSOR } = js('music-worklet.js');

const QUANTUM = 128;

// A processor in a context at `rate`, and what it plays a quantum at a time.
function makeProcessor(rate) {
  globalThis.sampleRate = rate;
  const processor = new registered[PROCESSOR]();
  const send = (m, transfer = []) => {
    processor.port.onmessage({ data: structuredClone(m, { transfer }) });
  };
  const quantum = () => {
    const out = new Float32Array(QUANTUM);
    assert.equal(processor.process([], [[out]], {}), true, 'it keeps running');
    return out;
  };
  const play = (quanta) => {
    const all = new Float32Array(quanta * QUANTUM);
    for (let q = 0; q < quanta; ++q) all.set(quantum(), q * QUANTUM);
    return all;
  };
  const given = () => processor.port.posted.flatMap((m) => m.spares);
  return { processor, send, play, given };
}

// A track's samples as the sound worker hands them over: parts of `stride`, in order.
function sendTrack(send, track, int16, rate, stride) {
  for (let from = 0; from < int16.length; from += stride) {
    const samples = int16.slice(from, from + stride);
    send({ part: track, from, length: int16.length, rate, samples }, [samples.buffer]);
  }
}

// Every 16-bit value's corners, then a ramp.
const ramp = (n) => Int16Array.from({ length: n }, (_, i) => [-32768, 32767, 0, -1, 1][i] ??
                                     Math.round(-30000 + (60000 * i) / n));

test('silence until a track has come; then its samples as floats, exactly, to its end', () => {
  const { send, play } = makeProcessor(10000);
  assert.deepEqual(play(2), new Float32Array(256), 'silence with nothing to play');
  send({ start: 1, track: 5, offset: 0 });
  assert.deepEqual(play(2), new Float32Array(256), 'silence before its samples come');
  // Parts that do not line up with the quanta; the voice kept time meanwhile.
  const track = ramp(1000);
  sendTrack(send, 5, track, 10000, 300);
  const heard = play(8);
  const expected = new Float32Array(8 * QUANTUM);
  expected.set(floatSamples(track).subarray(256));
  assert.deepEqual(heard, expected, 'samples 256 on, as floatSamples makes them, then silence');
  send({ start: 2, track: 5, offset: 0 });
  assert.deepEqual(play(8).subarray(0, 1000), floatSamples(track), 'from its start again');
  assert.deepEqual(play(1), new Float32Array(QUANTUM), 'a voice that ended stays silent');
});

test('a voice stopped and started again from an offset goes on from there', () => {
  const { send, play } = makeProcessor(10000);
  const track = ramp(3000);
  sendTrack(send, 7, track, 10000, 1024);
  send({ start: 1, track: 7, offset: 0 });
  play(3);
  send({ stop: 1 });
  assert.deepEqual(play(2), new Float32Array(256), 'stopped: silence');
  send({ start: 2, track: 7, offset: 0.0384 });  // 384 samples in, as the page counted them
  const heard = play(2);
  assert.deepEqual(heard, floatSamples(track).subarray(384, 640));

  // Two tracks at once are summed.
  sendTrack(send, 8, Int16Array.from({ length: 3000 }, () => 100), 10000, 1024);
  send({ start: 3, track: 8, offset: 0 });
  const both = play(1);
  for (let i = 0; i < QUANTUM; ++i) {
    assert.equal(both[i], Math.fround(track[640 + i] / 32768 + 100 / 32768));
  }
});

test('at another rate than the context\'s a track is read a step of one over the other', () => {
  const cases = [
    // context rate, track rate, the first samples heard (in steps of the track's), how many
    // it makes, the last of them (towards the silence past the end)
    [20000, 10000, [0, 0.5, 1, 1.5, 2], 12, 7.5],
    [15000, 10000, [0, 2 / 3, 4 / 3, 2, 8 / 3], 9, 10],
  ];
  for (const [contextRate, trackRate, first, frames, last] of cases) {
    const { send, play } = makeProcessor(contextRate);
    const track = Int16Array.from([0, 3, 6, 9, 12, 15]);
    sendTrack(send, 1, track, trackRate, 4);
    send({ start: 1, track: 1, offset: 0 });
    const heard = [...play(1)].map((f) => f * 32768);
    const near = (a, b) => Math.abs(a - b) < 1e-3;
    assert.ok(first.every((x, i) => near(heard[i], 3 * x)), `${contextRate}: ${heard.slice(0, 5)}`);
    assert.ok(near(heard[frames - 1], last), `${contextRate}: ${heard[frames - 1]}`);
    assert.deepEqual(heard.slice(frames), new Array(QUANTUM - frames).fill(0),
                     `${contextRate}: ends on time`);
  }
});

test('a track let go or replaced gives its arrays back; one out of its place is not played', () => {
  const { send, play, given } = makeProcessor(10000);
  sendTrack(send, 1, ramp(2500), 10000, 1000);
  send({ start: 1, track: 1, offset: 0 });
  sendTrack(send, 1, new Int16Array(1500).fill(8), 10000, 1000);  // rendered again: replaces it
  assert.deepEqual(given().map((b) => b.byteLength), [2000, 2000, 1000]);
  assert.deepEqual(play(1), new Float32Array(QUANTUM), 'its voices went with it');
  send({ start: 2, track: 1, offset: 0 });
  assert.ok(play(1).every((f) => f === 8 / 32768));

  send({ drop: 1 });
  assert.deepEqual(given().map((b) => b.byteLength), [2000, 2000, 1000, 2000, 1000]);
  assert.deepEqual(play(1), new Float32Array(QUANTUM));

  // A part that is not the next of its track comes straight back.
  const samples = new Int16Array(10);
  send({ part: 4, from: 10, length: 20, rate: 10000, samples }, [samples.buffer]);
  assert.equal(given().length, 6);
  send({ start: 3, track: 4, offset: 0 });
  assert.deepEqual(play(1), new Float32Array(QUANTUM));
});
