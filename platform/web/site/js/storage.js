// The save file's text, kept twice: in localStorage, which the game reads at once, and in
// IndexedDB with a durable transaction, which the browser puts on disk before it says done
// (localStorage reaches the disk lazily: a browser killed in the background a few seconds
// after the save on hiding lost it). Each write is numbered, and a start takes whichever of
// the two holds the newer one.
//
// A write that the browser refuses (storage full, private mode) first makes room by letting
// kept copies go, oldest first: a copy never crowds out the save. Still refused, it leaves
// the old text in place and the game goes on: until a write works again, reads give the
// refused text, so reloading after a save never takes the player back to an older purse.
// The page tells the player while writes are refused.
(function (root) {
  'use strict';

  const SAVE_KEY = 'orvanelle.ini';
  // { n, at }: the number of the save in localStorage and when it was written (ms).
  const WRITTEN_KEY = 'orvanelle.written';
  // Copies kept before an import replaced the save: the newest few.
  const BEFORE_IMPORT = `${SAVE_KEY}.before-import-`;
  const KEPT_OF_A_KIND = 2;
  const DAMAGED = `${SAVE_KEY}.damaged-`;

  function two(n) {
    return String(n).padStart(2, '0');
  }

  // Local time as YYYYMMDD-HHMMSS, the suffix of a kept copy's name.
  function stamp(date) {
    return `${date.getFullYear()}${two(date.getMonth() + 1)}${two(date.getDate())}-` +
           `${two(date.getHours())}${two(date.getMinutes())}${two(date.getSeconds())}`;
  }

  function parseJson(text) {
    try {
      return text ? JSON.parse(text) : null;
    } catch (e) {
      return null;
    }
  }

  // [SECTION] The durable copy --------------------------------------------------------------

  const DB_NAME = 'orvanelle';
  const DB_STORE = 'save';

  // The save in IndexedDB: one record { text, n, at } under the save's name. Writes are
  // made one at a time, each durable ('strict': on disk before it completes); one asked
  // for while another is under way waits, and only the newest of those is written.
  class DurableSave {
    constructor(db) {
      this.db = db;
      this.busy = false;
      this.next = null;
      this.onRefused = null;  // () => void: a write that did not complete
      this.onWritten = null;
    }

    // Resolves to a DurableSave, or null where the browser has no IndexedDB for this page.
    static open(indexedDB) {
      if (!indexedDB) return Promise.resolve(null);
      return new Promise((resolve) => {
        let request;
        try {
          request = indexedDB.open(DB_NAME, 1);
        } catch (e) {
          resolve(null);
          return;
        }
        request.onupgradeneeded = () => request.result.createObjectStore(DB_STORE);
        request.onsuccess = () => resolve(new DurableSave(request.result));
        request.onerror = () => resolve(null);
        request.onblocked = () => resolve(null);
      });
    }

    read() {
      return new Promise((resolve) => {
        try {
          const get = this.db.transaction(DB_STORE, 'readonly').objectStore(DB_STORE).get(SAVE_KEY);
          get.onsuccess = () => {
            const r = get.result;
            resolve(r && typeof r.text === 'string' && Number.isFinite(r.n) ? r : null);
          };
          get.onerror = () => resolve(null);
        } catch (e) {
          resolve(null);
        }
      });
    }

    write(record) {
      if (this.busy) {
        this.next = record;
        return;
      }
      this.busy = true;
      const done = (ok) => {
        this.busy = false;
        if (ok && this.onWritten) this.onWritten();
        if (!ok && this.onRefused) this.onRefused();
        const next = this.next;
        this.next = null;
        if (next) this.write(next);
      };
      try {
        const tx = this.db.transaction(DB_STORE, 'readwrite', { durability: 'strict' });
        tx.objectStore(DB_STORE).put(record, SAVE_KEY);
        tx.oncomplete = () => done(true);
        tx.onerror = () => done(false);
        tx.onabort = () => done(false);
      } catch (e) {
        done(false);
      }
    }
  }

  // [SECTION] The save ------------------------------------------------------------------------

  class SaveStore {
    // `backend` is window.localStorage, or null where the browser gives none; `now()` the
    // time in ms.
    constructor(backend, now = () => Date.now()) {
      this.backend = backend;
      this.now = now;
      this.durable = null;  // a DurableSave, once open() found one
      this.written = 0;  // the number of the newest save this page knows of
      this.unwritten = null;  // the text of a refused write
      this.pendingCopy = null;  // { key, text }: a damaged save not yet kept
      // Only the tab that holds the game writes (see tabs.js); false until it does.
      this.holding = true;
      this.failing = false;  // the last write was refused
      this.onFailing = null;  // (failing) => void, when that changes
      this.onWritten = null;  // () => void, after each save that was kept
    }

    // Resolves once the newest save is where read() finds it: the durable copy, when it is
    // newer than localStorage's (the browser lost localStorage's last writes).
    open(indexedDB) {
      return DurableSave.open(indexedDB).then((durable) => {
        this.durable = durable;
        return durable ? durable.read() : null;
      }).then((record) => {
        const local = this.localWritten();
        this.written = Math.max(local ? local.n : 0, record ? record.n : 0);
        if (!record || (local && local.n >= record.n && this.localText() !== null)) return;
        // The durable copy is newer: it becomes localStorage's again (or, without room
        // there, what reads give until a write works).
        if (!this.setLocal(record.text, record)) this.unwritten = record.text;
      });
    }

    localText() {
      try {
        return this.backend ? this.backend.getItem(SAVE_KEY) : null;
      } catch (e) {
        return null;
      }
    }

    localWritten() {
      const w = parseJson(this.localGet(WRITTEN_KEY));
      return w && Number.isFinite(w.n) ? w : null;
    }

    localGet(key) {
      try {
        return this.backend ? this.backend.getItem(key) : null;
      } catch (e) {
        return null;
      }
    }

    read() {
      if (this.unwritten !== null) return this.unwritten;
      return this.localText();
    }

    // A damaged save is never replaced before its copy is kept: while the copy finds no
    // room, the damaged text stays where it is and the write counts as refused.
    write(text) {
      if (!this.holding) return false;
      text = String(text);
      if (this.pendingCopy && this.keep(this.pendingCopy.key, this.pendingCopy.text)) {
        this.pendingCopy = null;
      }
      const kept = !this.pendingCopy && this.putSave(text);
      if (!kept) this.unwritten = text;
      this.setFailing(!kept);
      if (kept && this.onWritten) this.onWritten();
      return kept;
    }

    // The save's text in both places, numbered; false when localStorage refused it even
    // after making room (the durable copy is then not written either, so the two agree on
    // what the game last kept).
    putSave(text) {
      const record = { text, n: this.written + 1, at: this.now() };
      if (!this.setLocal(text, record)) return false;
      this.written = record.n;
      this.unwritten = null;
      if (this.durable) this.durable.write(record);
      return true;
    }

    setLocal(text, record) {
      if (!this.backend) return false;
      for (;;) {
        try {
          this.backend.setItem(SAVE_KEY, text);
          this.backend.setItem(WRITTEN_KEY, JSON.stringify({ n: record.n, at: record.at }));
          return true;
        } catch (e) {
          if (!this.makeRoom()) return false;
        }
      }
    }

    // Sets a kept copy, making room as a save would; false when there is none.
    keep(key, text) {
      if (!this.backend) return false;
      for (;;) {
        try {
          this.backend.setItem(key, text);
          return true;
        } catch (e) {
          if (!this.makeRoom(key)) return false;
        }
      }
    }

    // The kept copies, by key (those of the save itself are not copies).
    copyKeys() {
      const keys = [];
      try {
        for (let i = 0; i < this.backend.length; ++i) {
          const key = this.backend.key(i);
          if (key && key.startsWith(`${SAVE_KEY}.`)) keys.push(key);
        }
      } catch (e) {
        // No keys to read.
      }
      return keys;
    }

    // Lets the least wanted kept copy go (never `spare`): the oldest of those kept before an
    // import, then the oldest damaged copy. False when there is none left.
    makeRoom(spare) {
      const keys = this.copyKeys().filter((k) => k !== spare).sort();
      const order = [BEFORE_IMPORT, DAMAGED];
      for (const prefix of order) {
        const key = keys.find((k) => k.startsWith(prefix));
        if (key) {
          this.backend.removeItem(key);
          return true;
        }
      }
      return false;
    }

    keepDamagedCopy(text, date) {
      if (!this.backend) return;
      const key = `${DAMAGED}${stamp(date)}`;
      this.pendingCopy = { key, text: String(text) };
      // Another damaged copy must not make room for this one by letting it go.
      try {
        this.backend.setItem(key, this.pendingCopy.text);
        this.pendingCopy = null;
      } catch (e) {
        // No room for the copy yet: the next write tries again first (see write).
      }
    }

    // A copy of a save of one kind (`prefix` + the time): the newest KEPT_OF_A_KIND of the
    // kind are kept, the older go. False when there is no room for it.
    keepAside(prefix, text, date) {
      const key = prefix + stamp(date);
      if (!this.keep(key, String(text))) return null;
      const older = this.copyKeys().filter((k) => k.startsWith(prefix)).sort().reverse()
        .slice(KEPT_OF_A_KIND);
      for (const k of older) this.backend.removeItem(k);
      return key;
    }

    forget(key) {
      try {
        if (this.backend) this.backend.removeItem(key);
      } catch (e) {
        // Nothing to let go.
      }
    }

    // Puts a whole file's text (an imported save) in the save's place, as it is, for the next
    // start to load; false when it was refused, and nothing changed.
    replaceWith(text) {
      if (!this.holding) return false;
      return this.putSave(String(text));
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

  function openIndexedDb() {
    try {
      return root.indexedDB || null;
    } catch (e) {
      return null;
    }
  }

  root.Orv = root.Orv || {};
  Object.assign(root.Orv, { SaveStore, openLocalStorage, openIndexedDb, SAVE_KEY, BEFORE_IMPORT,
                            stamp });
  if (typeof module === 'object' && module.exports) {
    module.exports = { SaveStore, SAVE_KEY, BEFORE_IMPORT, stamp };
  }
})(typeof globalThis !== 'undefined' ? globalThis : this);
