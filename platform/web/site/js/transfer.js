// Carrying the save to another device: on the settings screen, under its two toggles, two
// small buttons export the save as the file orvanelle.ini (the same text the desktop keeps)
// and import one. An imported file must hold the save's keys: the game's own reader counts
// them first, and a file with none (a photo, an empty file) changes nothing. Otherwise the
// save it replaces is kept aside, the file takes its place, and the game starts again from
// it, through the same load as always (a damaged file is copied aside there and every value
// that still reads is kept).
(function (root) {
  'use strict';

  // Where the buttons stand, layout pixels: the free band between the toggles (down to
  // y 1055) and the banner's strip (from y 1180).
  const BAND = { top: 1075, height: 80 };
  // A save is a few KB; the game carries at most 64 KiB of other text.
  const MOST_BYTES = 1024 * 1024;
  const KEPT_PREFIX = 'orvanelle.ini.before-import-';

  class SaveTransfer {
    // `game` gives { room(), suspend(), saveKeys(text), replace(text) } of the running game.
    constructor(doc, store, game) {
      this.doc = doc;
      this.store = store;
      this.game = game;
      this.panel = doc.getElementById('transfer');
      this.picker = doc.getElementById('import-file');
      this.notice = doc.getElementById('transfer-notice');
      doc.getElementById('export-save').onclick = () => this.exportSave();
      doc.getElementById('import-save').onclick = () => this.picker.click();
      this.picker.onchange = () => {
        const file = this.picker.files && this.picker.files[0];
        this.picker.value = '';
        if (file) this.importFile(file);
      };
    }

    // Shown on the settings screen only, over its free band.
    place(canvas, room) {
      const shown = room === 'room_other';
      this.panel.hidden = !shown;
      if (!shown) return;
      const rect = canvas.getBoundingClientRect();
      const perLayout = rect.width / 720;
      Object.assign(this.panel.style, {
        left: `${rect.left}px`, width: `${rect.width}px`,
        top: `${rect.top + BAND.top * perLayout}px`, height: `${BAND.height * perLayout}px`,
      });
    }

    exportSave() {
      this.game.suspend();  // the file holds this very moment
      const text = this.store.read();
      if (text === null) return;
      const link = this.doc.createElement('a');
      link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
      link.download = 'orvanelle.ini';
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
    }

    importFile(file) {
      if (file.size > MOST_BYTES) {
        this.say('저장 파일이 아닙니다');
        return Promise.resolve(false);
      }
      return file.text().then((text) => this.importText(text, new Date()));
    }

    importText(text, date) {
      if (this.game.saveKeys(text) === 0) {
        this.say('저장 파일이 아닙니다');
        return false;
      }
      this.game.suspend();
      const current = this.store.read();
      if (current !== null && !this.store.keepAside(KEPT_PREFIX + root.Orv.stamp(date), current)) {
        this.say('저장 공간이 부족해 가져오지 못했습니다');
        return false;
      }
      if (!this.game.replace(text)) {
        this.say('저장 공간이 부족해 가져오지 못했습니다');
        return false;
      }
      return true;
    }

    say(text) {
      this.notice.textContent = text;
      this.notice.hidden = false;
      clearTimeout(this.sayTimer);
      this.sayTimer = setTimeout(() => { this.notice.hidden = true; }, 3000);
    }
  }

  root.Orv = root.Orv || {};
  Object.assign(root.Orv, { SaveTransfer });
  if (typeof module === 'object' && module.exports) module.exports = { SaveTransfer };
})(typeof globalThis !== 'undefined' ? globalThis : this);
