// The save file's text in localStorage. A write that the browser refuses (storage full,
// private mode) leaves the old text in place, and the game goes on: until a write works
// again, reads give the refused text, so reloading after a save never takes the player
// back to an older purse.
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
    }

    read() {
      if (this.unwritten !== null) return this.unwritten;
      try {
        return this.backend ? this.backend.getItem(SAVE_KEY) : null;
      } catch (e) {
        return null;
      }
    }

    write(text) {
      try {
        if (!this.backend) throw new Error('no storage');
        this.backend.setItem(SAVE_KEY, text);
        this.unwritten = null;
        return true;
      } catch (e) {
        this.unwritten = String(text);
        return false;
      }
    }

    keepDamagedCopy(text, date) {
      if (!this.backend) return;
      try {
        this.backend.setItem(`${SAVE_KEY}.damaged-${stamp(date)}`, text);
      } catch (e) {
        // No room for the copy: the damaged text is simply not kept.
      }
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
