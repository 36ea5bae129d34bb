// The save file's text, kept twice: in localStorage, which the game reads at once, and in
// IndexedDB with a durable transaction, which the browser puts on disk before it says done
// (localStorage reaches the disk lazily: a browser killed in the background a few seconds
// after the save on hiding lost it). Each write is numbered, and a start takes whichever of
// the two holds the newer one.
//
// Beside it, the history (backups about an hour, a day and a week old, and the copies kept
// before an import or a restore) under keys of their own, each a plain orvanelle.ini text.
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
  // The history: copies of the save about an hour, a day and a week old, and those kept
  // before a backup was brought back. { key: time the copy's save was made (ms) }.
  const BEFORE_RESTORE = `${SAVE_KEY}.before-restore-`;
  const BACKUP = { hour: `${SAVE_KEY}.backup-hour`, day: `${SAVE_KEY}.backup-day`,
                   week: `${SAVE_KEY}.backup-week` };
  const COPY_TIMES_KEY = 'orvanelle.copies';
  const HOUR_MS = 3600 * 1000;
  const DAY_MS = 24 * HOUR_MS;
  const WEEK_MS = 7 * DAY_MS;

  function two(n) {
    return String(n).padStart(2, '0');
  }

  // Local time as YYYYMMDD-HHMMSS, the suffix of a kept copy's name.
  function stamp(date) {
    return `${date.getFullYear()}${two(date.getMonth() + 1)}${two(date.getDate())}-` +
           `${two(date.getHours())}${two(date.getMinutes())}${two(date.getSeconds())}`;
  }

  // The local time of a YYYYMMDD-HHMMSS suffix, in ms (NaN for one that is none).
  function timeOfStamp(text) {
    const m = /^(\d{4})(\d{2})(\d{2})-(\d{2})(\d{2})(\d{2})$/.exec(text);
    if (!m) return NaN;
    return new Date(+m[1], m[2] - 1, +m[3], +m[4], +m[5], +m[6]).getTime();
  }

  // Local time as YYYY-MM-DD HH:MM, as the history lists a copy.
  function shownTime(ms) {
    if (!Number.isFinite(ms)) return '';
    const d = new Date(ms);
    return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())} ` +
           `${two(d.getHours())}:${two(d.getMinutes())}`;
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
  const OPEN_PATIENCE_MS = 2000;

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

    // Resolves to a DurableSave, or null where the browser has no IndexedDB for this page, or
    // does not open it within OPEN_PATIENCE_MS (the game then starts from localStorage rather
    // than wait).
    static open(indexedDB) {
      if (!indexedDB) return Promise.resolve(null);
      return new Promise((resolve) => {
        let request;
        let late = false;
        const timer = setTimeout(() => {
          late = true;
          resolve(null);
        }, OPEN_PATIENCE_MS);
        const settle = (durable) => {
          clearTimeout(timer);
          resolve(durable);
        };
        try {
          request = indexedDB.open(DB_NAME, 1);
        } catch (e) {
          settle(null);
          return;
        }
        request.onupgradeneeded = () => request.result.createObjectStore(DB_STORE);
        request.onsuccess = () => {
          if (late) {
            request.result.close();
            return;
          }
          settle(new DurableSave(request.result));
        };
        request.onerror = () => settle(null);
        request.onblocked = () => settle(null);
      });
    }

    read() {
      return Promise.race([this.readRecord(), new Promise((resolve) => {
        setTimeout(() => resolve(null), OPEN_PATIENCE_MS);
      })]);
    }

    readRecord() {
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
      if (kept) this.rotateBackups(text);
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
    // import or a restore, then the backups from the oldest, then the oldest damaged copy.
    // False when there is none left.
    makeRoom(spare) {
      const keys = this.copyKeys().filter((k) => k !== spare).sort();
      const order = [BEFORE_IMPORT, BEFORE_RESTORE, BACKUP.week, BACKUP.day, BACKUP.hour, DAMAGED];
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
    // `madeAt` is when the copy's save was made (ms), where the page knows it.
    keepAside(prefix, text, date, madeAt) {
      // A second copy within the same second takes a number, never the first one's place.
      let key = prefix + stamp(date);
      for (let n = 2; this.backend.getItem(key) !== null; ++n) {
        key = `${prefix}${stamp(date)}-${n}`;
      }
      if (!this.keep(key, String(text))) return null;
      const older = this.copyKeys().filter((k) => k.startsWith(prefix)).sort().reverse()
        .slice(KEPT_OF_A_KIND);
      for (const k of older) this.backend.removeItem(k);
      const times = this.copyTimes();
      for (const k of older) delete times[k];
      times[key] = Number.isFinite(madeAt) ? madeAt : date.getTime();
      this.setCopyTimes(times);
      return key;
    }

    // When the save now kept was written (ms), where it is known.
    savedAt() {
      const w = this.localWritten();
      return w && Number.isFinite(w.at) ? w.at : undefined;
    }

    // [SECTION] The history ---------------------------------------------------------------

    copyTimes() {
      const times = parseJson(this.localGet(COPY_TIMES_KEY));
      return times && typeof times === 'object' ? times : {};
    }

    setCopyTimes(times) {
      try {
        this.backend.setItem(COPY_TIMES_KEY, JSON.stringify(times));
        return true;
      } catch (e) {
        return false;
      }
    }

    // How old the copy under `key` is, from its time alone (Infinity where there is none, or
    // where the clock has gone back past it).
    ageOf(key, times, now) {
      const age = Number.isFinite(times[key]) ? now - times[key] : Infinity;
      return age < 0 ? Infinity : age;
    }

    // After a save of this run (sound: the game wrote it), at most once an hour: the day's
    // copy becomes the week's when that is a week old, the hour's the day's when that is a
    // day old, and the save just written the hour's. A copy finds room or is not made: the
    // history never crowds out the save.
    rotateBackups(text) {
      if (!this.backend) return;
      const now = this.now();
      const times = this.copyTimes();
      if (this.ageOf(BACKUP.hour, times, now) < HOUR_MS && this.localGet(BACKUP.hour) !== null) {
        return;
      }
      const move = (from, to) => {
        const copy = this.localGet(from);
        if (copy === null) return;
        try {
          this.backend.setItem(to, copy);
          times[to] = times[from];
          this.backend.removeItem(from);
          delete times[from];
        } catch (e) {
          // No room: the older copy stays where it is.
        }
      };
      if (this.ageOf(BACKUP.day, times, now) >= DAY_MS) {
        if (this.ageOf(BACKUP.week, times, now) >= WEEK_MS) move(BACKUP.day, BACKUP.week);
        move(BACKUP.hour, BACKUP.day);
      }
      try {
        this.backend.setItem(BACKUP.hour, text);
        times[BACKUP.hour] = now;
      } catch (e) {
        // No room for it now; an hour's copy is tried again at the next save.
      }
      this.setCopyTimes(times);
    }

    // The copies a player can bring back, newest first: { key, kind, at, text }, `kind` one
    // of hour, day, week, import, restore.
    history() {
      if (!this.backend) return [];
      const times = this.copyTimes();
      const list = [];
      for (const [kind, key] of Object.entries(BACKUP)) {
        const text = this.localGet(key);
        if (text !== null) list.push({ key, kind, at: times[key], text });
      }
      for (const key of this.copyKeys()) {
        const kind = key.startsWith(BEFORE_IMPORT) ? 'import'
          : key.startsWith(BEFORE_RESTORE) ? 'restore' : null;
        if (!kind) continue;
        const at = Number.isFinite(times[key]) ? times[key] : timeOfStamp(key.slice(-15));
        list.push({ key, kind, at, text: this.localGet(key) });
      }
      return list.filter((c) => c.text !== null)
        .sort((a, b) => (b.at || 0) - (a.at || 0));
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
                            BEFORE_RESTORE, BACKUP, stamp, shownTime });
  if (typeof module === 'object' && module.exports) {
    module.exports = { SaveStore, SAVE_KEY, BEFORE_IMPORT, BEFORE_RESTORE, BACKUP, stamp,
                       shownTime };
  }
})(typeof globalThis !== 'undefined' ? globalThis : this);
