// Small notices over the page that never take a touch: the game plays on under them. The
// game says, with each screen it shows, where on it a notice covers none of its words.
(function (root) {
  'use strict';

  // Shown while the save is refused (storage full, blocked, private mode), gone once a save
  // works again.
  function watchSaving(store, doc) {
    const notice = doc.getElementById('save-notice');
    store.onFailing = (failing) => {
      notice.hidden = !failing;
    };
    notice.hidden = !store.failing;
  }

  // Puts every notice with its middle at layout y `y`, the free band of the screen shown;
  // with none (no screen yet, the game ended) they keep the page's own place.
  function placeNotices(doc, canvas, y) {
    const rect = canvas.getBoundingClientRect();
    for (const notice of doc.querySelectorAll('.notice')) {
      if (y === null || y === undefined || rect.width === 0) {
        notice.style.top = '';
        notice.style.transform = '';
        continue;
      }
      notice.style.top = `${rect.top + (y * rect.width) / 720}px`;
      notice.style.transform = 'translate(-50%, -50%)';
    }
  }

  root.Orv = root.Orv || {};
  Object.assign(root.Orv, { watchSaving, placeNotices });
})(typeof globalThis !== 'undefined' ? globalThis : this);
