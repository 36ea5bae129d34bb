// Sound through Web Audio, with the game's semantics:
// - play starts a sound once from its beginning; an effect already sounding gets one more
//   voice, a music track starts over;
// - pause stops every voice of the sound where it is, resume carries on from there;
// - a sound counts as playing while a voice sounds or is paused; a voice that has run to
//   its end does not count;
// - a music track asked to play before its samples exist (they are rendered the first time
//   it is played) counts as playing, and starts when they arrive; an effect asked to play
//   before its samples exist is not heard (the effects are rendered ahead, the tap's first);
// - at most MAX_EFFECT_VOICES voices of one effect.
// Sound starts on the first touch or key (browsers only let sound start from one); tracks
// asked for before then wait for it. Effects from before then are dropped. The AudioContext
// may be made before (prepare: making one can hold the page's thread for a while), silent
// until then.
// Memory: a sound's samples are kept once, as an audio buffer as soon as one can be made. A
// track is kept while a voice of it sounds, waits or is paused; once another track plays
// (its screen was left) it is let go, and rendered again when it is next played. The sound
// worker hands a sound over in parts of 16-bit samples, each made floats straight into the
// buffer as it comes: a whole track of floats beside its buffer would be as big again, and
// the browser frees what is handed over only when it next collects garbage.
(function (root) {
  'use strict';

  // More voices of one effect than this and the oldest is cut (a storm of taps).
  const MAX_EFFECT_VOICES = 12;
  // Samples copied into a buffer in one go: a fresh buffer costs the page's thread about
  // 4 ms a megabyte to fill on a slow phone, so a track's goes in a slice a task.
  const FILL_SLICE = 1 << 18;

  // Context state changes return promises that may be refused (no sound device).
  function quietly(promise) {
    if (promise && promise.catch) promise.catch(() => {});
  }

  class GameAudio {
    // `createContext` makes the AudioContext (or a stand-in for tests); `createBuffer(length,
    // rate)`, where the browser can, a mono audio buffer before there is a context (null
    // where it cannot); `later(f)` runs f in a task of its own.
    constructor(createContext, createBuffer, later) {
      this.createContext = createContext;
      this.createBuffer = createBuffer || (() => null);
      this.later = later || ((f) => setTimeout(f, 0));
      this.context = null;
      this.unlocked = false;  // whether a touch or key has let sound start
      this.hidden = false;
      // By id: {name, isMusic, ready, seconds, pcm, rate, buffer, rendering, coming}. pcm
      // holds the samples until they are all in the buffer; coming, the sound whose parts are
      // arriving: {length, rate, buffer, pcm, got}.
      this.sounds = [];
      this.ahead = [];  // sounds to render before any is played, first first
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
        rendering: false, coming: null,
      };
    }

    // The game will play this sound: it is rendered before the tracks that voices wait for.
    renderAhead(id) {
      if (this.sounds[id] && !this.ahead.includes(id)) this.ahead.push(id);
    }

    idOf(name) {
      return this.sounds.findIndex((s) => s && s.name === name);
    }

    // Makes the context ahead of the first touch; nothing sounds before it.
    prepare() {
      if (this.context) return;
      try {
        this.context = this.createContext();
      } catch (e) {
        return;
      }
      this.sounds.forEach((s) => s && this.fill(s));
    }

    // Called from a touch or key handler: sound may start; makes or wakes the context.
    unlock() {
      this.prepare();
      if (!this.context) return;
      if (!this.unlocked) {
        this.unlocked = true;
        this.startWaiting();
      }
      if (this.context.state === 'suspended' && !this.hidden) quietly(this.context.resume());
    }

    // The page went to the background (voices freeze where they are) or came back.
    setHidden(hidden) {
      this.hidden = hidden;
      if (!this.context) return;
      if (hidden) quietly(this.context.suspend());
      else if (this.unlocked) quietly(this.context.resume());
    }

    close() {
      this.stopAll();
      if (this.context && this.context.close) quietly(this.context.close());
      this.context = null;
      this.unlocked = false;
      this.master = null;
    }

    // A sound's samples: floats from -1 to 1, mono, at least one; kept, not copied, so the
    // caller gives them up. A track no voice waits for any more is not kept.
    samples(id, floats, rate) {
      const s = this.sounds[id];
      s.rendering = false;
      s.coming = null;
      if (s.isMusic && !this.voices.some((v) => v.sound === id)) return;
      s.pcm = floats;
      s.rate = rate;
      s.seconds = floats.length / rate;
      s.ready = true;
      s.buffer = null;
      this.fill(s);
    }

    // One part of a sound's 16-bit samples: they go at `from` of its `length`, made floats
    // as floatSamples makes them, straight into its buffer; the sound is there once every
    // part has come, in order. A track no voice waits for any more is not kept.
    part(id, int16, from, length, rate) {
      const s = this.sounds[id];
      if (from === 0) {
        s.coming = null;
        if (!s.isMusic || this.voices.some((v) => v.sound === id)) {
          const buffer = this.makeBuffer(length, rate);
          s.coming = { length, rate, buffer, pcm: buffer ? null : new Float32Array(length), got: 0 };
        }
      }
      const coming = s.coming;
      const last = from + int16.length >= length;
      if (last) s.rendering = false;
      if (!coming) return;
      const floats = coming.buffer ? coming.buffer.getChannelData(0) : coming.pcm;
      for (let i = 0; i < int16.length; ++i) floats[from + i] = int16[i] / 32768;
      coming.got += int16.length;
      if (!last) return;
      s.coming = null;
      if (coming.got !== length || (s.isMusic && !this.voices.some((v) => v.sound === id))) return;
      s.rate = rate;
      s.seconds = length / rate;
      s.ready = true;
      s.buffer = coming.buffer;
      s.pcm = coming.pcm;
      if (s.buffer) this.startWaiting();
      else this.fill(s);
    }

    // A mono buffer for the samples, where one can be made yet; else null.
    makeBuffer(length, rate) {
      return this.context ? this.context.createBuffer(1, length, rate)
        : this.createBuffer(length, rate);
    }

    // The next sound to render and that nobody is rendering yet, marked as being rendered:
    // those asked for ahead, then the tracks that voices wait for. -1 when none.
    nextToRender() {
      const waiting = (id) => !this.sounds[id].ready && !this.sounds[id].rendering;
      let id = -1;
      while (this.ahead.length > 0 && id < 0) {
        const next = this.ahead.shift();
        if (waiting(next)) id = next;
      }
      if (id < 0) {
        const v = this.voices.find((w) => waiting(w.sound));
        if (v) id = v.sound;
      }
      if (id >= 0) this.sounds[id].rendering = true;
      return id;
    }

    // Puts the sound's samples into a buffer where one can be made, a slice a task, and
    // starts the voices that wait for it once they are all in.
    fill(s) {
      if (s.buffer || !s.pcm) return;
      const pcm = s.pcm;
      const buffer = this.makeBuffer(pcm.length, s.rate);
      if (!buffer) return;
      s.buffer = buffer;
      let from = 0;
      const slice = () => {
        if (s.buffer !== buffer) return;  // let go meanwhile
        const to = Math.min(pcm.length, from + FILL_SLICE);
        buffer.copyToChannel(from === 0 && to === pcm.length ? pcm : pcm.subarray(from, to), 0,
                             from);
        from = to;
        if (from < pcm.length) {
          this.later(slice);
          return;
        }
        s.pcm = null;
        this.startWaiting();
      };
      slice();
    }

    // The sound's buffer once it holds every sample, else null.
    bufferOf(s) {
      return s.buffer && !s.pcm ? s.buffer : null;
    }

    // Every track but `keep` that no voice sounds, waits for or holds paused lets its samples
    // go: a screen's track is rendered again when the screen opens next (it counts as
    // playing meanwhile), which is cheaper for the player than holding it all along.
    letTracksGo(keep) {
      this.sounds.forEach((s, id) => {
        if (!s || !s.isMusic || (!s.ready && !s.coming) || id === keep) return;
        if (this.voices.some((v) => v.sound === id)) return;
        s.coming = null;  // its other parts are not kept either
        s.ready = false;
        s.seconds = 0;
        s.pcm = null;
        s.buffer = null;
      });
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
      if (!this.unlocked) return;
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
        this.letTracksGo(id);
      } else {
        if (!this.unlocked || !this.bufferOf(s)) return;
        const mine = this.voices.filter((v) => v.sound === id && !this.finished(v));
        if (mine.length >= MAX_EFFECT_VOICES) {
          this.stopVoice(mine[0]);
          this.voices = this.voices.filter((v) => v !== mine[0]);
        }
      }
      const v = { sound: id, state: 'waiting', node: null, startedAt: 0, offset: 0 };
      this.voices.push(v);
      if (this.unlocked) this.startVoice(v);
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
        if (this.unlocked) this.startVoice(v);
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
  // 16-bit samples as the floats GameAudio.samples takes, in an array of their own.
  function floatSamples(int16) {
    const floats = new Float32Array(Math.max(1, int16.length));  // a buffer needs a sample
    for (let i = 0; i < int16.length; ++i) floats[i] = int16[i] / 32768;
    return floats;
  }

  root.Orv.GameAudio = GameAudio;
  root.Orv.floatSamples = floatSamples;
  if (typeof module === 'object' && module.exports) module.exports = { GameAudio, floatSamples };
})(typeof globalThis !== 'undefined' ? globalThis : this);
