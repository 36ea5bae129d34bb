// Sound through Web Audio, with the game's semantics:
// - play starts a sound once from its beginning; an effect already sounding gets one more
//   voice, a music track starts over;
// - pause stops every voice of the sound where it is, resume carries on from there;
// - a sound counts as playing while a voice sounds or is paused; a voice that has run to
//   its end does not count;
// - a music track asked to play before its samples exist (they are rendered the first time
//   it is played) counts as playing, and starts when they arrive.
// The AudioContext is made on the first touch or key (browsers only let sound start from
// one); tracks asked for before then wait for it. Effects from before then are dropped.
(function (root) {
  'use strict';

  // More voices of one effect than this and the oldest is cut (a storm of taps).
  const MAX_EFFECT_VOICES = 12;

  // Context state changes return promises that may be refused (no sound device).
  function quietly(promise) {
    if (promise && promise.catch) promise.catch(() => {});
  }

  class GameAudio {
    // `createContext` makes the AudioContext (or a stand-in for tests).
    constructor(createContext) {
      this.createContext = createContext;
      this.context = null;
      this.hidden = false;
      // By id: {name, isMusic, ready, seconds, pcm, rate, buffer, rendering}. pcm holds the
      // samples until the context exists to make a buffer of them.
      this.sounds = [];
      this.voices = [];  // {sound, state: 'waiting'|'running'|'paused', node, startedAt, offset}
      this.master = null;  // where every voice goes: a limiter before the speakers
    }

    // A jackpot starts 21 coin voices in one step; summed they would clip at the speakers,
    // so every voice goes through one gentle limiter (where the browser has one).
    output() {
      if (!this.master) {
        const ctx = this.context;
        if (ctx.createDynamicsCompressor) {
          const limiter = ctx.createDynamicsCompressor();
          limiter.threshold.value = -8;
          limiter.knee.value = 6;
          limiter.ratio.value = 12;
          limiter.attack.value = 0.002;
          limiter.release.value = 0.12;
          limiter.connect(ctx.destination);
          this.master = limiter;
        } else {
          this.master = ctx.destination;
        }
      }
      return this.master;
    }

    define(id, name, isMusic) {
      this.sounds[id] = {
        name, isMusic, ready: false, seconds: 0, pcm: null, rate: 0, buffer: null,
        rendering: false,
      };
    }

    idOf(name) {
      return this.sounds.findIndex((s) => s && s.name === name);
    }

    // Called from a touch or key handler: makes or wakes the context.
    unlock() {
      if (!this.context) {
        try {
          this.context = this.createContext();
        } catch (e) {
          return;
        }
        this.startWaiting();
      }
      if (this.context.state === 'suspended' && !this.hidden) quietly(this.context.resume());
    }

    // The page went to the background (voices freeze where they are) or came back.
    setHidden(hidden) {
      this.hidden = hidden;
      if (!this.context) return;
      quietly(hidden ? this.context.suspend() : this.context.resume());
    }

    close() {
      this.stopAll();
      if (this.context && this.context.close) quietly(this.context.close());
      this.context = null;
      this.master = null;
    }

    // A sound's samples, 16-bit mono; copied, so the caller may free them.
    samples(id, int16, rate) {
      const s = this.sounds[id];
      // A buffer needs at least one sample.
      const pcm = new Float32Array(Math.max(1, int16.length));
      for (let i = 0; i < int16.length; ++i) pcm[i] = int16[i] / 32768;
      s.pcm = pcm;
      s.rate = rate;
      s.seconds = int16.length / rate;
      s.ready = true;
      s.rendering = false;
      s.buffer = null;
      this.startWaiting();
    }

    // A track that a voice waits for and that nobody is rendering yet; marks it as being
    // rendered. -1 when none.
    nextToRender() {
      const v = this.voices.find((v) => {
        const s = this.sounds[v.sound];
        return !s.ready && !s.rendering;
      });
      if (!v) return -1;
      this.sounds[v.sound].rendering = true;
      return v.sound;
    }

    bufferOf(s) {
      if (!s.buffer && s.ready && this.context) {
        s.buffer = this.context.createBuffer(1, s.pcm.length, s.rate);
        s.buffer.copyToChannel(s.pcm, 0);
        s.pcm = null;
      }
      return s.buffer;
    }

    startVoice(v) {
      const s = this.sounds[v.sound];
      const buffer = this.bufferOf(s);
      if (!buffer) return false;
      const node = this.context.createBufferSource();
      node.buffer = buffer;
      node.connect(this.output());
      node.onended = () => {
        if (v.node === node) this.voices = this.voices.filter((w) => w !== v);
      };
      node.start(0, v.offset);
      v.node = node;
      v.state = 'running';
      v.startedAt = this.context.currentTime;
      return true;
    }

    stopVoice(v) {
      if (!v.node) return;
      const node = v.node;
      v.node = null;
      node.onended = null;
      try {
        node.stop();
      } catch (e) {
        // Already ended.
      }
      node.disconnect();
    }

    startWaiting() {
      if (!this.context) return;
      for (const v of this.voices) {
        if (v.state === 'waiting') this.startVoice(v);
      }
    }

    // Seconds into the sound, for a running voice.
    position(v) {
      return v.offset + Math.max(0, this.context.currentTime - v.startedAt);
    }

    finished(v) {
      return v.state === 'running' && this.position(v) >= this.sounds[v.sound].seconds;
    }

    play(id) {
      const s = this.sounds[id];
      if (!s) return;
      if (s.isMusic) {
        for (const v of this.voices) {
          if (v.sound === id) this.stopVoice(v);
        }
        this.voices = this.voices.filter((v) => v.sound !== id);
      } else {
        if (!this.context || !s.ready) return;
        const mine = this.voices.filter((v) => v.sound === id && !this.finished(v));
        if (mine.length >= MAX_EFFECT_VOICES) {
          this.stopVoice(mine[0]);
          this.voices = this.voices.filter((v) => v !== mine[0]);
        }
      }
      const v = { sound: id, state: 'waiting', node: null, startedAt: 0, offset: 0 };
      this.voices.push(v);
      if (this.context && s.ready) this.startVoice(v);
    }

    pause(id) {
      for (const v of this.voices) {
        if (v.sound !== id || v.state === 'paused' || this.finished(v)) continue;
        if (v.state === 'running') v.offset = this.position(v);
        this.stopVoice(v);
        v.state = 'paused';
      }
    }

    resume(id) {
      for (const v of this.voices) {
        if (v.sound !== id || v.state !== 'paused') continue;
        v.state = 'waiting';
        if (this.context && this.sounds[id].ready) this.startVoice(v);
      }
    }

    stopAll() {
      for (const v of this.voices) this.stopVoice(v);
      this.voices = [];
    }

    isPlaying(id) {
      this.voices = this.voices.filter((v) => {
        if (!this.finished(v)) return true;
        this.stopVoice(v);
        return false;
      });
      return this.voices.some((v) => v.sound === id);
    }
  }

  root.Orv = root.Orv || {};
  root.Orv.GameAudio = GameAudio;
  if (typeof module === 'object' && module.exports) module.exports = { GameAudio };
})(typeof globalThis !== 'undefined' ? globalThis : this);
