// Sound through Web Audio, with the game's semantics:
// - play starts a sound once from its beginning; an effect already sounding gets one more
//   voice, a music track starts over;
// - pause stops every voice of the sound where it is, resume carries on from there;
// - a sound counts as playing while a voice sounds or is paused; a voice that has run to
//   its end does not count;
// - a music track asked to play before its samples exist (they are rendered the first time
//   it is played) counts as playing, and starts when they arrive; an effect asked to play
//   before its samples exist is not heard (the effects are rendered ahead, the tap's first);
// - at most voicesPerEffect voices of one effect (the game's kVoicesPerEffect, given at
//   start): a play past it cuts the effect's oldest voice.
// Sound starts on the first touch or key (browsers only let sound start from one); tracks
// asked for before then wait for it. Effects from before then are dropped. The AudioContext
// may be made before (prepare: making one can hold the page's thread for a while), silent
// until then.
// Memory: a sound's samples are kept once. A track is kept while a voice of it sounds, waits
// or is paused; once another track plays (its screen was left) it is let go, and rendered
// again when it is next played. The sound worker hands a sound over in parts of 16-bit
// samples. An effect's are made floats straight into its audio buffer as they come (short,
// and many voices of it). A track's go to our music player on the audio thread
// (music-worklet.js), which holds them as they came, half the bytes of floats, and makes
// floats only as it plays: nothing of a track is converted or copied on the page's thread,
// and the arrays of a track let go go back to the sound worker to be filled again, so none
// waits for the garbage collector. Until the player runs (it loads once the context is made)
// a track's parts wait here as they came. Every browser the game is for has an audio worklet
// (Safari from 14.5 on iOS, Chrome Android from 66, Firefox Android from 79); where the player
// cannot load, or breaks as it plays, the music is silent from then on, and a track that is
// played still counts as playing. The page keeps the clock: a voice's position is the
// context's time since it started.
(function (root) {
  'use strict';

  // Samples copied into a buffer in one go: a fresh buffer costs the page's thread about
  // 4 ms a megabyte to fill on a slow phone, so a long one goes in a slice a task.
  const FILL_SLICE = 1 << 18;
  // The name music-worklet.js registers its processor under.
  const MUSIC_PROCESSOR = 'orvanelle-music';

  // Context state changes return promises that may be refused (no sound device).
  function quietly(promise) {
    if (promise && promise.catch) promise.catch(() => {});
  }

  class GameAudio {
    // `createContext` makes the AudioContext (or a stand-in for tests); `createBuffer(length,
    // rate)`, where the browser can, a mono audio buffer before there is a context (null
    // where it cannot); `later(f)` runs f in a task of its own; `createPlayer(context)`
    // resolves to the music player's node in the context (musicPlayer).
    constructor(createContext, createBuffer, later, createPlayer) {
      this.createContext = createContext;
      this.createBuffer = createBuffer || (() => null);
      this.later = later || ((f) => setTimeout(f, 0));
      this.createPlayer = createPlayer;
      this.silentMusic = false;  // the player could not load, or broke: no track is heard
      this.player = null;  // the music player's node, once it runs
      this.playerAsked = false;  // whether it is loading (or loaded) in this context
      this.playerVoices = 0;  // the last voice number the player was given
      // Takes an array of 16-bit samples the page is done with (the sound worker fills it
      // again); the page sets it.
      this.onSpare = () => {};
      this.context = null;
      this.unlocked = false;  // whether a touch or key has let sound start
      this.hidden = false;
      // By id: {name, isMusic, ready, seconds, pcm, rate, buffer, rendering, coming, held}.
      // pcm holds the samples until they are all in the buffer; coming, the sound whose parts
      // are arriving: {length, rate, buffer, pcm, got}; held, a track for the music player:
      // {length, rate, got, parts: its Int16Arrays while they wait here, sent: whether the
      // player has them}.
      this.sounds = [];
      this.ahead = [];  // sounds to render before any is played, first first
      this.voices = [];  // {sound, state: 'waiting'|'running'|'paused', node, startedAt, offset}
      this.master = null;  // where every voice goes: a limiter before the speakers
      this.voicesPerEffect = 1;  // until the game says how many (setVoicesPerEffect)
    }

    // The most voices of one effect that sound at once (the game's contract).
    setVoicesPerEffect(count) {
      this.voicesPerEffect = count;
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
        rendering: false, coming: null, held: null,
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
      this.loadPlayer();
    }

    // Loads the music player into the context; once it runs, the tracks waiting here go to
    // it.
    loadPlayer() {
      if (this.silentMusic || this.playerAsked) return;
      this.playerAsked = true;
      const ctx = this.context;
      let made;
      try {
        made = Promise.resolve(this.createPlayer(ctx));
      } catch (e) {
        made = Promise.reject(e);
      }
      made.then((node) => {
        if (this.context !== ctx) return;  // closed meanwhile
        node.connect(this.output());
        node.port.onmessage = (e) => (e.data.spares || []).forEach((b) => this.onSpare(b));
        // A listener, not the onprocessorerror property: Chromium does not call the property
        // for every such event (not for one dispatched at the node), a listener hears them all.
        node.addEventListener('processorerror', () => this.playerBroke(node));
        this.player = node;
        this.sounds.forEach((s, id) => s && s.held && this.sendHeld(s, id));
        this.startWaiting();
      }).catch(() => {
        if (this.context === ctx && !this.player) this.silenceMusic();
      });
    }

    // The track's parts that wait here, to the player (handed over, not copied).
    sendHeld(s, id) {
      const held = s.held;
      let from = 0;
      for (const samples of held.parts) {
        const count = samples.length;  // none once handed over
        this.sendPart(id, samples, from, held.length, held.rate);
        from += count;
      }
      held.parts = [];
      held.sent = true;
    }

    // One part of a track to the player, its array handed over.
    sendPart(id, samples, from, length, rate) {
      this.player.port.postMessage({ part: id, from, length, rate, samples }, [samples.buffer]);
    }

    // The player stopped with an error (its processor threw) and the tracks it held went with
    // it: the music is silent from now on. A voice of a track that had not run to its end
    // still counts as playing (paused where it was paused).
    playerBroke(node) {
      if (this.player !== node) return;
      this.player = null;
      this.voices = this.voices.filter((v) => {
        const s = this.sounds[v.sound];
        if (!s.isMusic) return true;
        if (this.finished(v)) return false;
        if (v.state === 'running') v.offset = this.position(v);
        if (v.state !== 'paused') v.state = 'waiting';
        v.node = null;
        return true;
      });
      this.silenceMusic();
    }

    // No track is heard from now on: none is rendered again, and the arrays of those held
    // here go back to the sound worker.
    silenceMusic() {
      this.silentMusic = true;
      this.sounds.forEach((s, id) => s && s.isMusic && this.letGoHeld(s, id));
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
      // The tracks the player held went with the context: each is rendered again when next
      // wanted.
      this.sounds.forEach((s) => {
        if (!s || !s.held || !s.held.sent) return;
        s.held = null;
        s.ready = false;
        s.seconds = 0;
      });
      this.player = null;
      this.playerAsked = false;
    }

    // One part of a sound's 16-bit samples: they go at `from` of its `length`; the sound is
    // there once every part has come, in order. An effect's are made floats (v / 32768)
    // straight into its buffer; a track's array itself goes to the player, or waits here for
    // it. Whether the array was kept: if not, the caller may fill it again.
    part(id, int16, from, length, rate) {
      const s = this.sounds[id];
      if (from === 0) this.letGoHeld(s, id);
      if (s.isMusic) return this.trackPart(s, id, int16, from, length, rate);
      if (from === 0) {
        const buffer = this.makeBuffer(length, rate);
        s.coming = { length, rate, buffer, pcm: buffer ? null : new Float32Array(length), got: 0 };
      }
      const coming = s.coming;
      const last = from + int16.length >= length;
      if (last) s.rendering = false;
      if (!coming) return false;
      const floats = coming.buffer ? coming.buffer.getChannelData(0) : coming.pcm;
      for (let i = 0; i < int16.length; ++i) floats[from + i] = int16[i] / 32768;
      coming.got += int16.length;
      if (!last) return false;
      s.coming = null;
      if (coming.got !== length) return false;
      s.rate = rate;
      s.seconds = length / rate;
      s.ready = true;
      s.buffer = coming.buffer;
      s.pcm = coming.pcm;
      if (s.buffer) this.startWaiting();
      else this.fill(s);
      return false;
    }

    // A part of a track for the player: to it straight where it runs, else kept here until it
    // does. The track is there once every part has come, and sounds once the player has it.
    trackPart(s, id, int16, from, length, rate) {
      const count = int16.length;  // none once handed over
      const last = from + count >= length;
      if (last) s.rendering = false;
      if (from === 0) {
        const kept = this.wanted(id) && !this.silentMusic;
        s.held = kept ? { length, rate, got: 0, parts: [], sent: !!this.player } : null;
      }
      const held = s.held;
      if (!held || s.ready) return false;
      if (held.sent) {
        this.sendPart(id, int16, from, length, rate);
      } else {
        held.parts.push(int16);
      }
      held.got += count;
      if (!last) return true;
      if (held.got !== length || !this.wanted(id)) {
        this.letGoHeld(s, id);
        return true;
      }
      s.rate = rate;
      s.seconds = length / rate;
      s.ready = true;
      this.startWaiting();
      return true;
    }

    // Whether a voice of the sound sounds, waits or is paused.
    wanted(id) {
      return this.voices.some((v) => v.sound === id);
    }

    // The track's samples for the player are let go (it is not there any more): the arrays
    // that wait here go back to the sound worker, and the player gives back those it has.
    letGoHeld(s, id) {
      const held = s.held;
      if (!held) return;
      s.held = null;
      s.ready = false;
      s.seconds = 0;
      held.parts.forEach((samples) => this.onSpare(samples.buffer));
      if (held.sent && this.player) this.player.port.postMessage({ drop: id });
    }

    // A mono buffer for the samples, where one can be made yet; else null.
    makeBuffer(length, rate) {
      return this.context ? this.context.createBuffer(1, length, rate)
        : this.createBuffer(length, rate);
    }

    // The next sound to render and that nobody is rendering yet, marked as being rendered:
    // those asked for ahead, then the tracks that voices wait for. -1 when none.
    nextToRender() {
      const waiting = (id) => {
        const s = this.sounds[id];
        return !s.ready && !s.rendering && !(s.isMusic && this.silentMusic);
      };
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
        if (!s || !s.isMusic || !s.held || id === keep || this.wanted(id)) return;
        this.letGoHeld(s, id);
      });
    }

    startVoice(v) {
      const s = this.sounds[v.sound];
      if (s.isMusic) return this.startPlayerVoice(v, s);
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

    // A voice of a track the player holds, from the voice's offset on, now.
    startPlayerVoice(v, s) {
      if (!s.ready || !s.held || !s.held.sent || !this.player) return false;
      const port = this.player.port;
      const voice = ++this.playerVoices;
      port.postMessage({ start: voice, track: v.sound, offset: v.offset });
      v.node = { stop: () => port.postMessage({ stop: voice }), disconnect() {} };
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
        if (mine.length >= this.voicesPerEffect) {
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
  // Makes the music player in a context, from the script at `url` (music-worklet.js of this
  // site, under its name in this build); resolves to its node (refused where the browser has
  // no audio worklet: a page that is not secure, say).
  function musicPlayer(url) {
    return (ctx) => ctx.audioWorklet.addModule(url).then(() => new AudioWorkletNode(
      ctx, MUSIC_PROCESSOR, { numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [1] }));
  }

  root.Orv.GameAudio = GameAudio;
  root.Orv.musicPlayer = musicPlayer;
  if (typeof module === 'object' && module.exports) {
    module.exports = { GameAudio, musicPlayer };
  }
})(typeof globalThis !== 'undefined' ? globalThis : this);
