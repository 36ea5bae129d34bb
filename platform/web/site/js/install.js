// Putting the game on the phone's home screen, where the phone allows it. A Chromium-family
// browser hands the page its install prompt (beforeinstallprompt): while the game is not
// installed, the settings screen's band offers "홈 화면에 추가", which opens that prompt.
// Safari on an iPhone has no prompt: outside the home-screen app, one small hint there says
// how (공유 → 홈 화면에 추가) until the player closes it, and never again afterwards.
(function (root) {
  'use strict';

  // Set once the player has closed the iPhone hint (not a save key: storage.js leaves it be).
  const HINT_CLOSED_KEY = 'orvanelle.install-hint-closed';

  // Safari on an iPhone or iPad (an iPad says it is a Mac, but has a touch screen), any
  // browser there being Safari underneath.
  function isAppleTouch(nav) {
    const agent = String(nav.userAgent || '');
    return /iPhone|iPad|iPod/.test(agent) || (/Macintosh/.test(agent) && nav.maxTouchPoints > 1);
  }

  // Already opened from the home screen.
  function isStandalone(win) {
    if (win.navigator.standalone === true) return true;
    return !!(win.matchMedia && win.matchMedia('(display-mode: standalone)').matches);
  }

  function hintClosed(storage) {
    try {
      return !!storage && storage.getItem(HINT_CLOSED_KEY) === '1';
    } catch (err) {
      return false;  // storage switched off: the hint shows, and closes for this visit
    }
  }

  // `storage`, localStorage or null.
  function offerInstall(doc, win, storage) {
    const button = doc.getElementById('install-app');
    const hint = doc.getElementById('install-hint');
    let prompt = null;
    win.addEventListener('beforeinstallprompt', (e) => {
      e.preventDefault();  // ours to show, from the band's button
      prompt = e;
      button.hidden = isStandalone(win);
    });
    win.addEventListener('appinstalled', () => {
      prompt = null;
      button.hidden = true;
    });
    button.onclick = () => {
      if (!prompt) return;
      const asked = prompt;
      prompt = null;  // a prompt is good for one call
      button.hidden = true;
      asked.prompt();
      Promise.resolve(asked.userChoice).then((choice) => {
        // Dismissed: the browser hands a new prompt later, and the button comes back then.
        if (choice && choice.outcome === 'accepted') button.hidden = true;
      }).catch(() => {});
    };
    hint.hidden = !isAppleTouch(win.navigator) || isStandalone(win) || hintClosed(storage);
    doc.getElementById('install-hint-close').onclick = () => {
      hint.hidden = true;
      try {
        if (storage) storage.setItem(HINT_CLOSED_KEY, '1');
      } catch (err) {
        // No room or no storage: closed for this visit only.
      }
    };
  }

  root.Orv = root.Orv || {};
  Object.assign(root.Orv, { offerInstall, isAppleTouch, HINT_CLOSED_KEY });
})(typeof globalThis !== 'undefined' ? globalThis : this);
