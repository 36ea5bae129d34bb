// New versions of the site reach a returning player at the next launch, never in the middle
// of play. The browser checks sw.js and files.js with the server itself (updateViaCache
// 'none'); a new version installs beside the one playing and waits. When the game next
// starts, in the tab that holds it and before its first step, the waiting version takes over
// and the page loads again from it.
(function (root) {
  'use strict';

  // How long a launch waits for the new version to take over before it plays the old one.
  const TAKE_OVER_MS = 3000;

  function register(sw) {
    return sw.register('sw.js', { updateViaCache: 'none' });
  }

  // Resolves when the game may start with the files it has; reloads instead (and never
  // resolves) when a new version is waiting.
  function takeWaitingVersion(sw, win) {
    if (!sw || !sw.controller) return Promise.resolve();
    return sw.getRegistration().then((registration) => {
      if (!registration || !registration.waiting) return undefined;
      return new Promise((resolve) => {
        sw.addEventListener('controllerchange', () => win.location.reload());
        registration.waiting.postMessage({ type: 'take-over' });
        setTimeout(resolve, TAKE_OVER_MS);
      });
    }).catch(() => undefined);
  }

  // A phone keeps an installed game open for days: look for a new version whenever the
  // player comes back to it.
  function checkOnReturn(sw, doc) {
    doc.addEventListener('visibilitychange', () => {
      if (doc.visibilityState !== 'visible') return;
      sw.getRegistration().then((r) => r && r.update()).catch(() => {});
    });
  }

  root.Orv = root.Orv || {};
  Object.assign(root.Orv, { registerServiceWorker: register, takeWaitingVersion, checkOnReturn });
})(typeof globalThis !== 'undefined' ? globalThis : this);
