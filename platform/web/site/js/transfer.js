// Carrying the save to another device: on the settings screen, under its two toggles, two
// small buttons export the save as the file orvanelle.ini (the same text the desktop keeps)
// and import one. An imported file is judged by the game itself before anything changes
// (game.check: the load's own reader, and the values play can reach); a file it refuses
// changes nothing, and the notice says why. Otherwise the save it replaces is kept aside
// (the newest two such copies stay), the file takes its place, and the game starts again
// from it through the same load as always. A third button lists the history (storage.js)
// and brings a copy back the same way, the save it replaces kept first.
(function (root) {
  'use strict';

  // Where the buttons stand, layout pixels: the free band between the toggles (down to
  // y 1055) and the banner's strip (from y 1180).
  const BAND = { top: 1075, height: 80 };
  // A save is a few KB; the game carries at most 64 KiB of other text. A bigger file is not
  // even read.
  const MOST_BYTES = 1024 * 1024;
  // What the notice says for each of the game's reasons (orv::SaveRefusal).
  const REFUSALS = [
    '',
    '저장 파일이 아닙니다',
    '손상된 저장 파일이라 가져오지 않았습니다',
    '음수 값이 있어 가져오지 않았습니다',
    '게임에 없는 레벨이 있어 가져오지 않았습니다',
    '0초 이하의 간격이 있어 가져오지 않았습니다',
    '건물 소유 값이 잘못되어 가져오지 않았습니다',
  ];
  const NO_ROOM = '저장 공간이 부족해 가져오지 못했습니다';
  const NO_ROOM_TO_RESTORE = '저장 공간이 부족해 되돌리지 못했습니다';
  // The history's kinds of copy, as the list names them.
  const KINDS = { hour: '한 시간 전', day: '하루 전', week: '일주일 전', import: '가져오기 전',
                  restore: '되돌리기 전' };
  // The list stands over the settings screen's credits, between its top bar and its toggles.
  const LIST_BAND = { top: 250, height: 790, side: 24 };

  class SaveTransfer {
    // `game` gives { suspend(), check(text), purse(text), replace(text) } of the running
    // game: check says why the game refuses a save's text (0: it takes it), purse the purse
    // it holds as the game writes amounts.
    constructor(doc, store, game) {
      this.doc = doc;
      this.store = store;
      this.game = game;
      this.panel = doc.getElementById('transfer');
      this.list = doc.getElementById('backups');
      doc.getElementById('show-backups').onclick = () => this.showHistory();
      doc.getElementById('backups-close').onclick = () => { this.list.hidden = true; };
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
      if (!shown) {
        this.list.hidden = true;
        return;
      }
      const rect = canvas.getBoundingClientRect();
      const perLayout = rect.width / 720;
      Object.assign(this.panel.style, {
        left: `${rect.left}px`, width: `${rect.width}px`,
        top: `${rect.top + BAND.top * perLayout}px`, height: `${BAND.height * perLayout}px`,
      });
      const margin = LIST_BAND.side * perLayout;
      Object.assign(this.list.style, {
        left: `${rect.left + margin}px`, width: `${rect.width - 2 * margin}px`,
        top: `${rect.top + LIST_BAND.top * perLayout}px`,
        maxHeight: `${LIST_BAND.height * perLayout}px`,
      });
    }

    // The history, newest first: what kind of copy, when its save was made, its purse, and a
    // button that brings it back.
    showHistory() {
      const rows = this.doc.getElementById('backup-list');
      rows.textContent = '';
      const copies = this.store.history();
      for (const copy of copies) {
        const row = this.doc.createElement('li');
        for (const [name, text] of [['kind', KINDS[copy.kind]], ['when', root.Orv.shownTime(copy.at)],
                                    ['purse', this.game.purse(copy.text)]]) {
          const cell = this.doc.createElement('span');
          cell.className = name;
          cell.textContent = text;
          row.appendChild(cell);
        }
        const back = this.doc.createElement('button');
        back.type = 'button';
        back.textContent = '되돌리기';
        back.onclick = () => this.restore(copy);
        row.appendChild(back);
        rows.appendChild(row);
      }
      this.doc.getElementById('backup-empty').hidden = copies.length > 0;
      this.list.hidden = false;
    }

    // A copy becomes the save, as an import does; the save it replaces is kept first.
    restore(copy) {
      const refusal = this.game.check(copy.text);
      if (refusal !== 0) {
        this.say(REFUSALS[refusal] || REFUSALS[1]);
        return false;
      }
      this.game.suspend();
      const current = this.store.read();
      const kept = current === null ? '' :
        this.store.keepAside(root.Orv.BEFORE_RESTORE, current, new Date(), this.store.savedAt());
      if (kept === null || !this.game.replace(copy.text)) {
        if (kept) this.store.forget(kept);
        this.say(NO_ROOM_TO_RESTORE);
        return false;
      }
      this.list.hidden = true;
      return true;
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
        this.say(REFUSALS[1]);
        return Promise.resolve(false);
      }
      return file.text().then((text) => this.importText(text, new Date()));
    }

    importText(text, date) {
      const refusal = this.game.check(text);
      if (refusal !== 0) {
        this.say(REFUSALS[refusal] || REFUSALS[1]);
        return false;
      }
      this.game.suspend();
      const current = this.store.read();
      const kept = current === null ? '' :
        this.store.keepAside(root.Orv.BEFORE_IMPORT, current, date, this.store.savedAt());
      if (kept === null) {
        this.say(NO_ROOM);
        return false;
      }
      if (!this.game.replace(text)) {
        if (kept) this.store.forget(kept);  // it would only take the room the save needs
        this.say(NO_ROOM);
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
  Object.assign(root.Orv, { SaveTransfer, REFUSALS });
  if (typeof module === 'object' && module.exports) module.exports = { SaveTransfer, REFUSALS };
})(typeof globalThis !== 'undefined' ? globalThis : this);
