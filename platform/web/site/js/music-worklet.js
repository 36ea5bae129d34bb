// The music tracks, played on the audio thread (an AudioWorklet) from the 16-bit samples the
// sound worker made: a track is held in the parts it came in, half the bytes of floats, and
// made floats only a render quantum at a time as it sounds. The page (audio.js) keeps the
// clock: it says which track a voice plays and from where, and stops it; this only makes the
// sound. Messages from the page, in order:
//   {part: track, from, length, rate, samples}  the track's samples from `from` on (an
//       Int16Array; parts come in order from 0, each as long as the first but the last); a
//       part at 0 replaces what the track held;
//   {start: voice, track, offset}  a voice of the track from `offset` seconds on, now;
//   {stop: voice};
//   {drop: track}  the track is let go.
// Every array a track let go or replaced held goes back to the page ({spares}, transferred),
// which hands it to the sound worker to fill again: nothing of a track waits here for the
// garbage collector.
// Where the track's rate is not the context's, its samples are read a step of one rate over
// the other apart, each between its two neighbours (as an audio buffer at another rate
// plays); at the same rate each goes out exactly as it came (a sample / 32768).
(function () {
  'use strict';

  const PROCESSOR = 'orvanelle-music';

  class MusicPlayer {
    // `outputRate`: the context's samples a second; `giveBack(buffers)` takes the arrays of a
    // track let go or replaced.
    constructor(outputRate, giveBack) {
      this.outputRate = outputRate;
      this.giveBack = giveBack;
      this.tracks = new Map();  // id: {length, rate, stride, got, parts: [Int16Array]}
      // {id, track, offset (s), start (its sample, once the track is here), frames (gone out
      // so far), ended}
      this.voices = [];
    }

    receive(m) {
      if (m.part !== undefined) this.part(m);
      else if (m.start !== undefined) {
        this.stop(m.start);
        this.voices.push({ id: m.start, track: m.track, offset: m.offset, start: -1, frames: 0 });
      } else if (m.stop !== undefined) this.stop(m.stop);
      else if (m.drop !== undefined) this.drop(m.drop);
    }

    part({ part: id, from, length, rate, samples }) {
      if (from === 0) this.drop(id);
      const t = this.tracks.get(id);
      if (from === 0 && samples.length > 0 && length > 0) {
        this.tracks.set(id, { length, rate, stride: samples.length, got: samples.length,
                              parts: [samples] });
      } else if (t && from === t.got && length === t.length &&
                 (samples.length === t.stride || from + samples.length === length)) {
        t.parts.push(samples);
        t.got += samples.length;
      } else {
        this.giveBack([samples.buffer]);  // out of its place: never played
      }
    }

    stop(voice) {
      this.voices = this.voices.filter((v) => v.id !== voice);
    }

    drop(id) {
      const t = this.tracks.get(id);
      if (!t) return;
      this.tracks.delete(id);
      this.voices = this.voices.filter((v) => v.track !== id);
      this.giveBack(t.parts.map((p) => p.buffer));
    }

    // Adds every voice's next samples to `out` (silence where none sounds). A voice whose
    // samples have not all come is silent where they are missing, and keeps time meanwhile.
    // Nothing is made here a quantum: the audio thread would collect it.
    render(out) {
      let ended = false;
      for (let n = 0; n < this.voices.length; ++n) {
        const v = this.voices[n];
        const t = this.tracks.get(v.track);
        if (t) {
          if (v.start < 0) v.start = Math.round(v.offset * t.rate);
          v.ended = MusicPlayer.add(t, v.start, v.frames, t.rate / this.outputRate, out);
          ended = ended || v.ended;
        }
        v.frames += out.length;
      }
      if (ended) this.voices = this.voices.filter((v) => !v.ended);
    }

    // The track's samples from output frame `frames` of a voice begun at sample `start`, added
    // to `out`; whether the track has ended.
    static add(t, start, frames, step, out) {
      for (let i = 0; i < out.length; ++i) {
        const x = start + (frames + i) * step;
        const k = Math.floor(x);
        if (k >= t.length) return true;
        const a = MusicPlayer.sample(t, k);
        const frac = x - k;
        out[i] += (frac === 0 ? a : a + (MusicPlayer.sample(t, k + 1) - a) * frac) / 32768;
      }
      return false;
    }

    // A 16-bit sample; 0 where it has not come, and past the end.
    static sample(t, k) {
      return k < t.got ? t.parts[Math.floor(k / t.stride)][k % t.stride] : 0;
    }
  }

  if (typeof registerProcessor === 'function') {
    class MusicProcessor extends AudioWorkletProcessor {
      constructor() {
        super();
        this.player = new MusicPlayer(sampleRate, (buffers) => {
          this.port.postMessage({ spares: buffers }, buffers);
        });
        this.port.onmessage = (e) => this.player.receive(e.data);
      }

      // One mono output; kept running for the context's life (tracks come and go).
      process(inputs, outputs) {
        const out = outputs[0] && outputs[0][0];
        if (out) this.player.render(out);
        return true;
      }
    }
    registerProcessor(PROCESSOR, MusicProcessor);
  }
  if (typeof module === 'object' && module.exports) module.exports = { MusicPlayer, PROCESSOR };
})();
