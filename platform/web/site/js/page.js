// The page around the game: one portrait canvas, letterboxed and sharp at the device's
// pixel density (up to two pixels to one); touches, keys and the phone's back gesture
// handed to the game; the animation-frame loop; one playing tab (tabs.js), the save when
// the page goes away and the end screen (lifecycle.js); the service worker that keeps the
// game playable offline. The step clock, the touch points, the canvas's size and the choice
// of frames to paint are the game's own (WebApp). The game (orvanelle.js/.wasm) calls in
// through the global OrvPage (see library.js).
//
// [SECTION] Layout  [SECTION] Input  [SECTION] Loop  [SECTION] Start
(function () {
  'use strict';

  const Orv = window.Orv;
  const HISTORY_GUARD = { orvanelle: 'back' };
  // The sound worker goes after this long with nothing to render (ms).
  const SOUND_WORKER_IDLE_MS = 3000;
  const named = Orv.named;

  const canvas = document.getElementById('play');
  const storage = new Orv.SaveStore(Orv.openLocalStorage());
  storage.holding = false;  // until this tab holds the game
  const oneGame = Orv.openOneGame();
  // A buffer needs no context where the browser can make one alone: the samples go into one
  // as they arrive, even before the first touch. The tracks play in our music player, an
  // audio worklet of this site.
  const audio = new Orv.GameAudio(() => new (window.AudioContext || window.webkitAudioContext)(),
                                  (length, sampleRate) => {
                                    try {
                                      return new AudioBuffer({ length, sampleRate });
                                    } catch (err) {
                                      return null;
                                    }
                                  }, undefined, Orv.musicPlayer(named('js/music-worklet.js')));
  const gfx = makeGraphics();

  let game = null;  // { module, app, sampleRate } once the game runs
  let ended = false;
  let shown = false;  // whether a whole frame is on screen yet
  let audioAsked = false;  // whether the AudioContext is made or about to be
  let soundSystemStarted = Promise.resolve();  // settles once the browser's sound system runs
  let renderSound = null;  // (sound, sampleRate) => void, once this tab holds the game
  // While the game waits for the answer to its yes/no question: { text, wake(yes) }. Its
  // step is suspended meanwhile (see library.js), so the loop runs no step until then.
  let asking = null;
  // The screen the game shows (its name), the settings screen's bands for the page's own
  // buttons, and what puts those buttons and the notices where the screen leaves room.
  let screenShown = '';
  let noticesAt = null;  // the middle of that screen's band for notices (layout y), if any
  let ownBands = null;
  let placeOwnParts = () => {};
  let layer = null;  // the screen for a screen reader (a11y.js), once the game runs

  // The canvas is painted in the frame worker (frames.js) where the browser lets a worker
  // have it (workers.js started it), and on this thread (CanvasGraphics) elsewhere, or with
  // ?painter=page.
  function makeGraphics() {
    const { frames, images } = Orv.workers;
    if (frames && images) {
      try {
        return frameWorker(frames, images);
      } catch (err) {
        console.warn(String(err && err.message));
      }
    }
    if (frames) frames.terminate();
    if (images) images.terminate();
    return new Orv.CanvasGraphics(canvas, imageStore());
  }

  // The frame worker paints; the image worker makes the pictures and hands them to it
  // straight, over a channel of their own. Once the canvas is handed over it is the worker's
  // for good: should the worker break, the game stops and says so.
  function frameWorker(painter, images) {
    const offscreen = canvas.transferControlToOffscreen();
    painter.onerror = (e) => {
      e.preventDefault();
      fail(new Error(`frame worker: ${e.message}`));
    };
    const port = connectImages(painter, images);
    painter.postMessage({ canvas: offscreen, images: port }, [offscreen, port]);
    return new Orv.FrameSender(painter);
  }

  // The image worker's end of its channel to the frame worker goes to it, and the frame
  // worker's end comes back. The frame worker lets the image worker go while it has nothing to
  // make ({imagesIdle}) and asks for another, with a channel of its own, when a picture is
  // wanted again ({imagesWanted}; null where none starts).
  function connectImages(painter, first) {
    let images = null;
    const connect = (worker) => {
      images = worker;
      const channel = new MessageChannel();
      worker.postMessage({ port: channel.port1 }, [channel.port1]);
      worker.onerror = (e) => {
        e.preventDefault();
        if (worker === images) painter.postMessage({ imagesBroken: true });
      };
      return channel.port2;
    };
    const letGo = () => {
      if (images) images.terminate();
      images = null;
    };
    painter.addEventListener('message', (e) => {
      if (e.data.imagesIdle) {
        letGo();
      } else if (e.data.imagesWanted) {
        letGo();
        const worker = Orv.workers.imagesAgain();
        const port = worker ? connect(worker) : null;
        painter.postMessage({ images: port }, port ? [port] : []);
      }
    });
    return connect(first);
  }

  // Where the page paints, it makes the pictures too, on this thread between frames: where
  // it paints (Safari before 16.4), no worker can.
  function imageStore() {
    const makeCanvas = (w, h) => {
      const bitmap = document.createElement('canvas');
      bitmap.width = w;
      bitmap.height = h;
      return bitmap;
    };
    const fetchText = (name) => fetch(`images/${name}.svg`).then((response) => {
      if (!response.ok) throw new Error(`images/${name}.svg: ${response.status}`);
      return response.text();
    });
    return new Orv.ImageStore(new Orv.ThreadMaker(fetchText, makeCanvas));
  }

  function showOnly(id) {
    for (const el of document.querySelectorAll('.screen')) el.hidden = el.id !== id;
  }

  // [SECTION] Layout ------------------------------------------------------------------------

  // The view the game fits its canvas into: CSS pixels, and the device's pixel ratio.
  function view() {
    return [document.documentElement.clientWidth || window.innerWidth,
            document.documentElement.clientHeight || window.innerHeight,
            window.devicePixelRatio || 1];
  }

  // The game's choice of canvas (WebApp::fitCanvas): its drawing buffer and its CSS size.
  function resizeCanvas(width, height, density) {
    canvas.style.width = `${width / density}px`;
    canvas.style.height = `${height / density}px`;
    gfx.resize(width, height, density);
    placeOwnParts();
  }

  // [SECTION] Input -------------------------------------------------------------------------

  // Pointer events go to the game's touch points (orv_web_pointer_*), as CSS pixels on the
  // canvas and the canvas's size; the game maps them into its layout, which fills the
  // canvas's width from its top.
  function pointer(e, exported) {
    if (!game) return;
    const rect = canvas.getBoundingClientRect();
    game.module[exported](game.app, e.pointerId, e.pointerType === 'mouse' ? 1 : 0,
                          e.clientX - rect.left, e.clientY - rect.top, rect.width, rect.height);
  }

  function releaseAll() {
    if (game) game.module._orv_web_release_all(game.app);
  }

  // The phone's back gesture walks back through the page's history: one entry of our own
  // stands on top, and taking it away is the back key. Pushed from a touch or key, since
  // browsers skip entries that a page adds before the player has done anything.
  function guardHistory() {
    if (ended || (history.state && history.state.orvanelle)) return;
    history.pushState(HISTORY_GUARD, '');
  }

  // A touch or key: sound may start from here on.
  function activated() {
    if (ended) return;
    audio.unlock();
    guardHistory();
  }

  function onPointerDown(e) {
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    e.preventDefault();
    activated();
    try {
      canvas.setPointerCapture(e.pointerId);
    } catch (err) {
      // The pointer is already gone.
    }
    pointer(e, '_orv_web_pointer_down');
    stepForTouch();
  }

  function onPointerMove(e) {
    pointer(e, '_orv_web_pointer_move');
  }

  function onPointerUp(e) {
    if (game) game.module._orv_web_pointer_up(game.app, e.pointerId, e.pointerType === 'mouse' ? 1 : 0);
    // Some phones let sound start only when the finger lifts.
    if (e.type === 'pointerup') audio.unlock();
    stepForTouch();
  }

  function isBackKey(e) {
    return e.key === 'Escape' || e.key === 'Backspace' || e.keyCode === 8 || e.keyCode === 27;
  }

  // The yes/no question's keys: Enter and Y for yes, N and the back keys for no (null: not
  // an answer). Y and N by their place too, so that a Korean keyboard's ㅛ and ㅜ answer.
  function answerKey(e) {
    if (e.key === 'Enter' || e.code === 'KeyY' || e.key === 'y' || e.key === 'Y') return true;
    if (isBackKey(e) || e.code === 'KeyN' || e.key === 'n' || e.key === 'N') return false;
    return null;
  }

  // The game's focus ring: Tab, Shift+Tab and the arrows move it ({ moves }), Enter and Space
  // press the place it is on ({ activate }); null for any other key.
  function focusKey(e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return null;
    if (e.key === 'Tab') return { moves: e.shiftKey ? -1 : 1, activate: false };
    if (e.key === 'ArrowRight' || e.key === 'ArrowDown') return { moves: 1, activate: false };
    if (e.key === 'ArrowLeft' || e.key === 'ArrowUp') return { moves: -1, activate: false };
    if (e.key === 'Enter' || e.key === ' ') return e.repeat ? null : { moves: 0, activate: true };
    return null;
  }

  // A key on one of the page's own elements (the accessible layer's buttons, export and
  // import, the backups' list) is that element's: Enter presses it once, by its own click.
  function isOwnElement(target) {
    return !!(target && target.closest && target !== canvas &&
              target.closest('button, input, a, [role=dialog]'));
  }

  function onKeyDown(e) {
    activated();
    if (asking) {
      const yes = answerKey(e);
      if (yes === null) return;
      e.preventDefault();
      if (!e.repeat) game.module._orv_web_answer(game.app, yes ? 1 : 0);
      return;
    }
    const key = isOwnElement(e.target) ? null : focusKey(e);
    if (key) {
      e.preventDefault();
      if (game) game.module._orv_web_key(game.app, key.moves, key.activate ? 1 : 0);
      stepForTouch();
      return;
    }
    if (!isBackKey(e)) return;
    e.preventDefault();
    if (!e.repeat && game) game.module._orv_web_back(game.app);
    stepForTouch();
  }

  // The back gesture; while the question waits it answers no.
  function onPopState() {
    if (ended || !game) return;
    history.pushState(HISTORY_GUARD, '');
    game.module._orv_web_back(game.app);
  }

  function onVisibility() {
    audio.setHidden(document.hidden);
    if (gfx.setHidden) gfx.setHidden(document.hidden);
    // As a phone app pauses in the background: no steps run while hidden, and the time
    // away is not caught up afterwards.
    if (game) game.module._orv_web_pause(game.app);
  }

  function listen() {
    canvas.addEventListener('pointerdown', onPointerDown);
    canvas.addEventListener('pointermove', onPointerMove);
    canvas.addEventListener('pointerup', onPointerUp);
    canvas.addEventListener('pointercancel', onPointerUp);
    canvas.addEventListener('lostpointercapture', onPointerUp);
    window.addEventListener('keydown', onKeyDown);
    window.addEventListener('popstate', onPopState);
    window.addEventListener('resize', () => {
      if (game) game.module._orv_web_resize(game.app);
      placeOwnParts();
    });
    window.addEventListener('blur', releaseAll);
    document.addEventListener('visibilitychange', onVisibility);
    for (const type of ['contextmenu', 'selectstart']) {
      document.addEventListener(type, (e) => e.preventDefault());
    }
    // A pinch or a double tap on the game is its taps, never a zoom (touch-action: none does
    // it where the browser follows it); the rest of the page zooms.
    for (const type of ['dblclick', 'gesturestart']) {
      canvas.addEventListener(type, (e) => e.preventDefault());
    }
  }

  // [SECTION] Loop --------------------------------------------------------------------------

  // The loop stops for good and `shownInstead` takes the page.
  function stop(shownInstead) {
    ended = true;
    audio.close();
    showOnly(shownInstead);
    if (layer) layer.setShown(false);
    placeOwnParts();
  }

  function fail(err) {
    stop('failed');
    console.error(err);
  }

  // The page may be frozen or closed next: the exit button's save, at once.
  function suspend() {
    if (!game || ended) return;
    try {
      game.module._orv_web_suspend(game.app);
    } catch (err) {
      fail(err);
    }
  }

  function frame(now) {
    if (ended) return;
    if (document.hidden) {
      game.module._orv_web_pause(game.app);
      requestAnimationFrame(frame);
      return;
    }
    if (asking) {
      // No step: only the panel, painted again when a picture it drew has been made since,
      // and its question and answers for a screen reader.
      if (gfx.wantsPaint()) game.module._orv_web_repaint_question(game.app);
      if (layer) layer.update();
      requestAnimationFrame(frame);
      return;
    }
    if (advance(now)) requestAnimationFrame(frame);
  }

  // The game at `now`: the steps due, and the frame sent to be painted when it changed.
  // False once the game has ended (or failed).
  function advance(now) {
    try {
      const ran = game.module._orv_web_frame(game.app, now);
      // A step that asked is suspended: the answer resumes it (answered).
      if (!asking && ran < 0) return false;
    } catch (err) {
      fail(err);
      return false;
    }
    askForSounds();
    if (layer) layer.update();
    return true;
  }

  // A touch takes its step at once where one is nearly due (the game's clock lets a touch's
  // step come a frame early), rather than at the next animation frame: the tap shows a
  // frame sooner.
  function stepForTouch() {
    if (game && !ended && !asking && !document.hidden) advance(performance.now());
  }

  // Every sound the game wants rendered and nobody renders yet goes to the renderer.
  function askForSounds() {
    for (let sound = audio.nextToRender(); sound >= 0; sound = audio.nextToRender()) {
      renderSound(sound, game.sampleRate);
    }
  }

  // Every sound is synthesized in a worker, away from the frames, and comes back as 16-bit
  // samples, a part a message. The worker starts while the game's code loads, so it runs by the
  // first frame (a worker's first messages, and every answer, wait for this thread, which is
  // busiest after the first frame); it is let go once it has had nothing to do for a while
  // (its heap is as big as the longest track it rendered) and started again for the next
  // track. Every browser the game is for has workers that run WebAssembly; a renderer that
  // fails leaves its sound unheard (and is not asked for it again), never the game stopped.
  function soundRenderer() {
    const asked = new Set();
    let worker = null;
    let broken = false;  // the renderer could not start here: no sound
    let idle = 0;
    const giveUp = () => {
      broken = true;
      if (worker) worker.terminate();
      worker = null;
      asked.clear();
    };
    const letGo = () => {
      if (!worker || asked.size > 0) return;
      worker.terminate();
      worker = null;
    };
    const startWorker = () => {
      try {
        worker = new Worker(named('js/sound-worker.js'));
      } catch (err) {
        giveUp();
        return;
      }
      worker.onmessage = (e) => {
        const { sound, samples, rate, from, count, length } = e.data;
        if (e.data.broken) {
          giveUp();
          return;
        }
        if (samples) {
          const last = from + count >= length;
          // A track's array goes on to the music player; the others back, for a later part.
          const kept = asked.has(sound) && !ended &&
                       audio.part(sound, samples.subarray(0, count), from, length, rate);
          if (!kept) e.target.postMessage({ spare: samples.buffer }, [samples.buffer]);
          if (!last || !asked.delete(sound)) return;
        } else if (!asked.delete(sound)) {  // it failed: not heard
          return;
        }
        if (asked.size === 0) idle = setTimeout(letGo, SOUND_WORKER_IDLE_MS);
      };
      worker.onerror = (e) => {
        e.preventDefault();
        giveUp();
      };
    };
    startWorker();
    // The arrays of a track let go come back to be filled again; a worker that has gone took
    // its own with it, and these are left to the garbage collector.
    audio.onSpare = (buffer) => {
      if (worker) worker.postMessage({ spare: buffer }, [buffer]);
    };
    return (sound, sampleRate) => {
      clearTimeout(idle);
      if (!broken && !worker) startWorker();
      if (!worker) return;
      asked.add(sound);
      worker.postMessage({ sound, rate: sampleRate });
    };
  }

  function quit() {
    stop('ended');
    Orv.afterEnd(document, window);
  }

  // Another tab takes the game: this one saves (unless the game was taken without asking,
  // and the other tab has loaded already), then never writes again.
  oneGame.onTakenAway = (save) => {
    if (save) suspend();
    storage.holding = false;
    if (!ended) stop('elsewhere');
  };

  // Resolves once this tab holds the game; meanwhile the notice offers to play here.
  function holdTheGame() {
    const held = Orv.askedToPlayHere(window) ? oneGame.takeOver() : oneGame.tryHold();
    return held.then((holding) => {
      if (holding) return undefined;
      showOnly('elsewhere');
      return new Promise((resolve) => {
        // The game has not started here yet: it starts once the other tab lets it go.
        document.getElementById('play-here').onclick = () => {
          showOnly('loading');
          oneGame.takeOver().then(resolve);
        };
      });
    }).then(() => {
      // From now on a take-over goes through a fresh start, however often it comes.
      document.getElementById('play-here').onclick = () => Orv.playHereAfterReload(window);
      return Orv.takeWaitingVersion(serviceWorker, window);
    }).then(() => {
      // The game may have been taken again meanwhile: only a tab that holds it writes.
      storage.holding = oneGame.holding;
    });
  }

  // The game asks (its step suspended until `wake(yes)`); its panel is on the canvas.
  function ask(text, wake) {
    asking = { text, wake };
  }

  // The panel has the answer. The step resumes once this event is done (not inside the
  // game's own call that answered), runs to its end, and the loop goes on.
  function answered(yes) {
    const waiting = asking;
    if (!waiting) return;
    queueMicrotask(() => {
      asking = null;
      try {
        waiting.wake(yes);
      } catch (err) {
        fail(err);
        return;
      }
      askForSounds();
    });
  }

  // [SECTION] Start -------------------------------------------------------------------------

  // The read-only hook for tests and curious players: a field of the game state by name,
  // the screen and its description, whether a sound plays, the steps run. Nothing here
  // changes the game.
  function debugHook() {
    const withString = (text, use) => {
      const m = game.module;
      const size = m.lengthBytesUTF8(text) + 1;
      const ptr = m._malloc(size);
      m.stringToUTF8(text, ptr, size);
      try {
        return use(ptr);
      } finally {
        m._free(ptr);
      }
    };
    return Object.freeze({
      get: (field) => withString(String(field), (ptr) => game.module._orv_web_get(game.app, ptr)),
      room: () => {
        const m = game.module;
        const ptr = m._malloc(64);
        try {
          m._orv_web_room(game.app, ptr, 64);
          return m.UTF8ToString(ptr);
        } finally {
          m._free(ptr);
        }
      },
      steps: () => game.module._orv_web_steps(game.app),
      // The screen's description, as the accessible layer reads it.
      describe: () => JSON.parse(game.module.UTF8ToString(game.module._orv_web_describe(game.app))),
      // The yes/no question the game waits on, or null.
      question: () => (asking ? asking.text : null),
      playing: (sound) => audio.isPlaying(audio.idOf(String(sound))),
      ended: () => ended,
    });
  }

  // The canvas comes on with the first frame that has every picture it draws (the loading
  // line stays until then: the images it asked for are being made); the other screens'
  // images are made after them, in the order the game lists them (CanvasGraphics.ahead).
  function showOnceWhole() {
    // A game stopped before its first frame (taken by another tab) leaves its notice up.
    if (shown || ended || gfx.missing > 0) return;
    shown = true;
    showOnly('play');
    if (layer) layer.setShown(true);
    placeOwnParts();  // the canvas stands in the page now
    performance.mark('orvanelle-first-frame');
    // The files kept for offline play are fetched after the first frame, when the page is
    // idle (at most two seconds on): never before the bytes the first screen needs.
    if (window.requestIdleCallback) {
      window.requestIdleCallback(registerServiceWorker, { timeout: 2000 });
    } else {
      setTimeout(registerServiceWorker, 0);
    }
  }

  // Making the AudioContext can hold this thread for tens of milliseconds (55 ms in a
  // desktop Chromium): done once the first frame is painted, while the rest of its pictures
  // are made, rather than while the code loads (it held up the workers' start), between the
  // game's first steps, or at the first touch.
  // Most of that time is the browser starting its sound system, on the first context of its
  // session (a process of its own in Chromium: hundreds of milliseconds of this thread on a
  // slow phone); asking for the list of sound devices starts it too, without waiting here, so
  // it is asked for as the page starts and the context made once it answers.
  function prepareAudio() {
    if (audioAsked) return;
    audioAsked = true;
    const make = () => setTimeout(() => audio.prepare(), 0);
    soundSystemStarted.then(make, make);
  }

  function startSoundSystem() {
    const devices = navigator.mediaDevices;
    if (!devices || !devices.enumerateDevices) return Promise.resolve();
    try {
      return Promise.resolve(devices.enumerateDevices());
    } catch (err) {
      return Promise.resolve();
    }
  }

  // A text in the game's memory for the length of `use(ptr, byteLength)`.
  function withText(text, use) {
    const m = game.module;
    const bytes = new TextEncoder().encode(text);
    const ptr = m._malloc(bytes.length + 1);
    m.HEAPU8.set(bytes, ptr);
    try {
      return use(ptr, bytes.length);
    } finally {
      m._free(ptr);
    }
  }

  // The export and import of the save, on the settings screen.
  function offerTransfer() {
    const transfer = new Orv.SaveTransfer(document, storage, {
      suspend,
      check: (text) => withText(text, (ptr, length) => game.module._orv_web_check_save(ptr, length)),
      purse: (text) => withText(text, (ptr, length) => {
        const m = game.module;
        const out = m._malloc(64);
        try {
          m._orv_web_saved_purse(ptr, length, out, 64);
          return m.UTF8ToString(out);
        } finally {
          m._free(out);
        }
      }),
      // The game stops here without another save, and starts again from the new file.
      replace: (text) => {
        if (!storage.replaceWith(text)) return false;
        storage.holding = false;
        stop('loading');
        Orv.playHereAfterReload(window);
        return true;
      },
    }, ownBands);
    placeOwnParts = () => {
      const room = ended ? '' : screenShown;
      transfer.place(canvas, room);
      Orv.placeNotices(document, canvas, ended ? null : noticesAt);
      if (layer) layer.place();
    };
    placeOwnParts();
  }

  // The game says which screen it shows as it changes (WebApp::tellScreen), and where the
  // settings screen leaves room for the page's buttons (once, as it starts).
  function screen(name, noticeMiddleY) {
    screenShown = name;
    noticesAt = noticeMiddleY;
    placeOwnParts();
  }

  function settingsBands(buttons, list) {
    ownBands = { buttons, list };
  }

  // The screen for a screen reader, from the game's description of it; its presses are
  // taps at their places, and it says what happened.
  function offerLayer() {
    const m = game.module;
    const json = (ptr) => (ptr ? JSON.parse(m.UTF8ToString(ptr)) : null);
    layer = new Orv.AccessibleLayer(document, canvas, {
      revision: () => m._orv_web_description_revision(game.app),
      describe: () => json(m._orv_web_describe(game.app)),
      announcements: () => json(m._orv_web_take_announcements(game.app)) || [],
      press: (id) => {  // while the question waits, an answer
        if (ended) return;
        activated();
        withText(id, (ptr, length) => m._orv_web_press(game.app, ptr, length));
        stepForTouch();
      },
    });
  }

  function start(module, app, sampleRate) {
    game = { module, app, sampleRate };
    offerLayer();
    gfx.onPainted = () => {
      showOnceWhole();
      prepareAudio();
    };
    window.orvanelle = debugHook();
    offerTransfer();
    requestAnimationFrame(frame);
    // The effects the game asked for ahead, now: the worker takes them as soon as it runs.
    askForSounds();
  }

  const serviceWorker = 'serviceWorker' in navigator && window.isSecureContext
    ? navigator.serviceWorker : null;

  function registerServiceWorker() {
    if (!serviceWorker) return;
    Orv.registerServiceWorker(serviceWorker).catch(() => {});
    Orv.checkOnReturn(serviceWorker, document);
  }

  // The game starts as soon as its code is compiled; its first screen's pictures are read
  // meanwhile, and made at their size as the first frame asks for them (see showOnceWhole).
  function boot() {
    listen();
    soundSystemStarted = startSoundSystem();
    gfx.images.read((window.OrvFiles || { firstScreen: [] }).firstScreen);
    document.getElementById('play-again').onclick = () => window.location.reload();
    // A tab whose game went to another starts afresh to take it back.
    document.getElementById('play-here').onclick = () => Orv.playHereAfterReload(window);
    const held = holdTheGame();
    // The newest save, wherever the browser kept it, before the game reads it.
    const opened = storage.open(Orv.openIndexedDb());
    // Once a waiting version has had its chance to take over (a worker of the page would
    // hold it back).
    held.then(() => {
      renderSound = soundRenderer();
    });
    const code = fetch(named('orvanelle.wasm'));
    window.Module = {
      instantiateWasm(imports, done) {
        // Compiled while it downloads; a server that does not call it application/wasm
        // gets it compiled from the whole download instead.
        const whole = () => fetch(named('orvanelle.wasm')).then((r) => r.arrayBuffer())
          .then((bytes) => WebAssembly.instantiate(bytes, imports));
        const compiled = WebAssembly.instantiateStreaming
          ? WebAssembly.instantiateStreaming(code, imports).catch(whole)
          : whole();
        // The game starts (and first saves) only in the tab that holds it.
        Promise.all([compiled, held, opened])
          .then(([result]) => done(result.instance, result.module)).catch(fail);
        return {};
      },
      print: () => {},
      printErr: (text) => console.warn(text),
      onAbort: fail,
    };
    const script = document.createElement('script');
    script.src = named('orvanelle.js');
    script.onerror = () => fail(new Error('orvanelle.js did not load'));
    document.body.appendChild(script);
    Orv.saveWhenHidden(document, window, suspend);
    Orv.watchSaving(storage, document);
    Orv.askToKeepData(navigator.storage, storage.backend, document);
    Orv.offerInstall(document, window, Orv.openLocalStorage());
    const notices = ['keep-notice', 'transfer-notice', 'save-notice', 'elsewhere', 'ended',
                     'failed'].map((id) => document.getElementById(id));
    if (window.MutationObserver) Orv.sayNotices(document, notices, window.MutationObserver);
  }

  window.OrvPage = { gfx, audio, storage, view, resizeCanvas, ask, answered, quit, start, screen,
                     settingsBands };
  if (typeof WebAssembly !== 'object') {
    showOnly('unsupported');
  } else {
    boot();
  }
})();
