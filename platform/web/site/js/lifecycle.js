// The page's life around the game, as a phone treats it: the browser may freeze or kill a
// page in the background without warning, so the game saves whenever the page is hidden or
// goes away; a game that has ended leaves an end screen that starts it again, and gives the
// back gesture back to the browser.
(function (root) {
  'use strict';

  const TAKE_OVER_KEY = 'orvanelle.playHere';

  // `suspend` saves at once, within the event: a hidden page may get no other chance.
  function saveWhenHidden(doc, win, suspend) {
    doc.addEventListener('visibilitychange', () => {
      if (doc.visibilityState === 'hidden') suspend();
    });
    win.addEventListener('pagehide', () => suspend());
  }

  function installed(win) {
    return (win.matchMedia && win.matchMedia('(display-mode: standalone)').matches) ||
           win.navigator.standalone === true;
  }

  // After the end: our own history entry goes, so the next back gesture leaves the site; an
  // installed app that is opened again (it comes back to the front, or from the page cache)
  // starts the game rather than showing the end.
  function afterEnd(doc, win) {
    if (win.history.state && win.history.state.orvanelle) win.history.back();
    const again = () => {
      if (doc.visibilityState === 'visible' && installed(win)) win.location.reload();
    };
    doc.addEventListener('visibilitychange', again);
    win.addEventListener('pageshow', (e) => {
      if (e.persisted) again();
    });
  }

  // A tab whose game was taken over starts afresh to play again, taking it back at once.
  function playHereAfterReload(win) {
    try {
      win.sessionStorage.setItem(TAKE_OVER_KEY, '1');
    } catch (e) {
      // Without session storage the reloaded tab offers its button once more.
    }
    win.location.reload();
  }

  // Whether this start follows a press of "play here" (and forgets it).
  function askedToPlayHere(win) {
    try {
      const asked = win.sessionStorage.getItem(TAKE_OVER_KEY) === '1';
      win.sessionStorage.removeItem(TAKE_OVER_KEY);
      return asked;
    } catch (e) {
      return false;
    }
  }

  // Said once, ever, on this browser.
  const KEEP_REFUSED_SAID_KEY = 'orvanelle.keepRefusedSaid';
  const KEEP_NOTICE_MS = 8000;

  // Once the player has played (the first touch or key), the browser is asked to keep the
  // site's data for good (navigator.storage.persist); where it says no, it may clear the save
  // when space runs short, and a notice says so once, with the way to keep a copy.
  function askToKeepData(manager, backend, doc) {
    if (!manager || typeof manager.persist !== 'function') return;
    let asked = false;
    const ask = () => {
      if (asked) return;
      asked = true;
      const already = typeof manager.persisted === 'function'
        ? manager.persisted() : Promise.resolve(false);
      already.then((kept) => kept || manager.persist()).then((kept) => {
        if (kept || !backend) return;
        try {
          if (backend.getItem(KEEP_REFUSED_SAID_KEY)) return;
          backend.setItem(KEEP_REFUSED_SAID_KEY, '1');
        } catch (e) {
          return;  // nowhere to remember it: not said at every start
        }
        const notice = doc.getElementById('keep-notice');
        notice.hidden = false;
        setTimeout(() => { notice.hidden = true; }, KEEP_NOTICE_MS);
      }).catch(() => {});
    };
    doc.addEventListener('pointerdown', ask, { once: true, capture: true });
    doc.addEventListener('keydown', ask, { once: true, capture: true });
  }

  root.Orv = root.Orv || {};
  Object.assign(root.Orv, { saveWhenHidden, afterEnd, playHereAfterReload, askedToPlayHere,
                            askToKeepData });
})(typeof globalThis !== 'undefined' ? globalThis : this);
