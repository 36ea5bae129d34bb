// Small notices over the page that never take a touch: the game plays on under them.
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

  root.Orv = root.Orv || {};
  Object.assign(root.Orv, { watchSaving });
})(typeof globalThis !== 'undefined' ? globalThis : this);
