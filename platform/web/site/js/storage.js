// The save file's text in localStorage. A write that the browser refuses (storage full,
// private mode) leaves the old text in place, and the game goes on: until a write works
// again, reads give the refused text, so reloading after a save never takes the player
// back to an older purse. The page tells the player while writes are refused.
(function (root) {
  'use strict';

  const SAVE_KEY = 'orvanelle.ini';

  function two(n) {
    return String(n).padStart(2, '0');
  }

  // Local time as YYYYMMDD-HHMMSS, the suffix of a damaged copy's name.
  function stamp(date) {
    return `${date.getFullYear()}${two(date.getMonth() + 1)}${two(date.getDate())}-` +
           `${two(date.getHours())}${two(date.getMinutes())}${two(date.getSeconds())}`;
  }

  class SaveStore {
    // `backend` is window.localStorage, or null where the browser gives none.
    constructor(backend) {
      this.backend = backend;
      this.unwritten = null;  // the text of a refused write
      this.pendingCopy = null;  // { key, text }: a damaged save not yet kept
      // Only the tab that holds the game writes (see tabs.js); false until it does.
      this.holding = true;
      this.failing = false;  // the last write was refused
      this.onFailing = null;  // (failing) => void, when that changes
    }

    read() {
      if (this.unwritten !== null) return this.unwritten;
      try {
        return this.backend ? this.backend.getItem(SAVE_KEY) : null;
      } catch (e) {
        return null;
      }
    }

    // A damaged save is never replaced before its copy is kept: while the copy finds no
    // room, the damaged text stays where it is and the write counts as refused.
    write(text) {
      if (!this.holding) return false;
      try {
        if (!this.backend) throw new Error('no storage');
        if (this.pendingCopy) {
          this.backend.setItem(this.pendingCopy.key, this.pendingCopy.text);
          this.pendingCopy = null;
        }
        this.backend.setItem(SAVE_KEY, text);
        this.unwritten = null;
        this.setFailing(false);
        return true;
      } catch (e) {
        this.unwritten = String(text);
        this.setFailing(true);
        return false;
      }
    }

    keepDamagedCopy(text, date) {
      if (!this.backend) return;
      this.pendingCopy = { key: `${SAVE_KEY}.damaged-${stamp(date)}`, text: String(text) };
      try {
        this.backend.setItem(this.pendingCopy.key, this.pendingCopy.text);
        this.pendingCopy = null;
      } catch (e) {
        // No room for the copy yet: the next write tries again first (see write).
      }
    }

    // A copy of a save under its own key (say, the save an import replaces); false when
    // there is no room for it.
    keepAside(key, text) {
      try {
        if (!this.backend) return false;
        this.backend.setItem(key, text);
        return true;
      } catch (e) {
        return false;
      }
    }

    // Puts a whole file's text (an imported save) in the save's place, as it is, for the next
    // start to load; false when it was refused, and nothing changed.
    replaceWith(text) {
      if (!this.holding || !this.backend) return false;
      try {
        this.backend.setItem(SAVE_KEY, text);
        this.unwritten = null;
        return true;
      } catch (e) {
        return false;
      }
    }

    setFailing(failing) {
      if (failing === this.failing) return;
      this.failing = failing;
      if (this.onFailing) this.onFailing(failing);
    }
  }

  // localStorage itself can throw (storage switched off in the browser's settings).
  function openLocalStorage() {
    try {
      return root.localStorage || null;
    } catch (e) {
      return null;
    }
  }

  root.Orv = root.Orv || {};
  Object.assign(root.Orv, { SaveStore, openLocalStorage, SAVE_KEY, stamp });
  if (typeof module === 'object' && module.exports) {
    module.exports = { SaveStore, SAVE_KEY, stamp };
  }
})(typeof globalThis !== 'undefined' ? globalThis : this);
