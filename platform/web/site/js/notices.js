// Small notices over the page that never take a touch: the game plays on under them. Each
// screen has a band where a notice covers none of its words (layout pixels, its middle):
// under the play screen's top row in the sky; between the upgrade screen's top bar and its
// panel; in the market's sky; between the lottery's tickets and its band of stars; between
// the settings screen's top bar and its credits.
(function (root) {
  'use strict';

  const FREE_BAND = {
    room_play: 360,
    room_upgrade: 150,
    room_auction: 250,
    room_lotto: 990,
    room_other: 170,
  };

  // Shown while the save is refused (storage full, blocked, private mode), gone once a save
  // works again.
  function watchSaving(store, doc) {
    const notice = doc.getElementById('save-notice');
    store.onFailing = (failing) => {
      notice.hidden = !failing;
    };
    notice.hidden = !store.failing;
  }

  // Puts every notice in the free band of the screen shown (`room`, the game's name of it);
  // elsewhere (no screen yet, the game ended) they keep the page's own place.
  function placeNotices(doc, canvas, room) {
    const y = FREE_BAND[room];
    const rect = canvas.getBoundingClientRect();
    for (const notice of doc.querySelectorAll('.notice')) {
      if (y === undefined || rect.width === 0) {
        notice.style.top = '';
        notice.style.transform = '';
        continue;
      }
      notice.style.top = `${rect.top + (y * rect.width) / 720}px`;
      notice.style.transform = 'translate(-50%, -50%)';
    }
  }

  root.Orv = root.Orv || {};
  Object.assign(root.Orv, { watchSaving, placeNotices, FREE_BAND });
})(typeof globalThis !== 'undefined' ? globalThis : this);
