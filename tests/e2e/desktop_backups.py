#!/usr/bin/env python3
"""desktop_backups.py GAME SHOTS_DIR

The save's backups in the live desktop window, on the X display in $DISPLAY (Xvfb), clicked
at through XTEST as desktop_question.py does: on the settings screen the "백업" button opens the
list (its Hangul read back from the screen); choosing the day copy asks on the game's panel;
no changes nothing; a copy gone before yes says so in the window and changes nothing; yes
brings the day copy back in the same process (the save and the game's purse are the copy's,
the save it replaced is kept, the folder still the game's alone). Exits 1 on a failure.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_question as dq  # noqa: E402

# Layout pixels (src/shell/NavLayout.hpp, platform/sdl/BackupsList.hpp).
GO_OTHER = (624, 1100)
BACKUPS_BUTTON = (360, 1115)
BUTTON_LABEL = (300, 1100, 420, 1132)
TITLE = (300, 270, 420, 310)
ROWS_TOP, ROW_HEIGHT = 322, 86
FAILED_LINE = (200, 930, 520, 962)
HOUR_GOLD, DAY_GOLD, SAVE_GOLD = 5555, 777777, 10


def row(i):
    return (360, ROWS_TOP + ROW_HEIGHT * i + ROW_HEIGHT // 2)


def row_kind(i):
    top = ROWS_TOP + ROW_HEIGHT * i
    return (48, top + 15, 220, top + 45)


def gold_of(path):
    with open(path, encoding="utf-8") as f:
        m = re.search(r"^gold=([0-9.e+]+)$", f.read(), re.M)
    return float(m.group(1)) if m else None


def kept_before_restore(saves):
    return sorted(n for n in os.listdir(saves) if n.startswith("orvanelle.ini.before-restore-"))


def run(game, shots):
    display = dq.X11.XOpenDisplay(None)
    if not display:
        dq.fail("cannot open the display " + os.environ.get("DISPLAY", "(none)"))
    with tempfile.TemporaryDirectory() as saves:
        save = os.path.join(saves, "orvanelle.ini")
        hour = save + ".backup-hour"
        day = save + ".backup-day"
        now = time.time()
        for path, gold, age in ((save, SAVE_GOLD, 0), (hour, HOUR_GOLD, 1800),
                                (day, DAY_GOLD, 2 * 86400)):
            with open(path, "w", encoding="utf-8") as f:
                f.write("[save]\ngold=%d\n" % gold)
            os.utime(path, (now - age, now - age))

        process = subprocess.Popen([game, "--save-dir", saves])
        try:
            window = dq.Window(display, process)
            time.sleep(1.5)
            window.click(GO_OTHER)
            time.sleep(0.8)
            settings = window.shot(os.path.join(shots, "desktop-backups-button.png"))
            share, _ = window.ink(settings, BUTTON_LABEL)
            if not 0.04 < share < 0.6:
                dq.fail("no 백업 button on the settings screen (ink %.3f)" % share)

            # By the keyboard: B opens, Escape closes (and the game stays on the settings
            # screen).
            for key in ("b",):
                window.key(key)
                time.sleep(0.3)
            time.sleep(0.3)
            share, _ = window.ink(window.shot(os.path.join(shots, "desktop-backups-keys.png")), TITLE)
            if not 0.04 < share < 0.6:
                dq.fail("B does not open the list (ink %.3f)" % share)
            window.key("Escape")
            time.sleep(0.6)
            closed = window.shot(os.path.join(shots, "desktop-backups-closed.png"))
            if window.ink(closed, row_kind(0))[0] > 0.01 or window.ink(closed, BUTTON_LABEL)[0] < 0.04:
                dq.fail("Escape did not close the list back to the settings screen")

            window.click(BACKUPS_BUTTON)
            time.sleep(0.6)
            listed = window.shot(os.path.join(shots, "desktop-backups-list.png"))
            for name, box in (("title", TITLE), ("hour row", row_kind(0)), ("day row", row_kind(1))):
                share, _ = window.ink(listed, box)
                if not 0.04 < share < 0.6:
                    dq.fail("the list shows no %s (ink %.3f)" % (name, share))
            share, _ = window.ink(listed, row_kind(2))
            if share > 0.01:
                dq.fail("a third row where there are two copies (ink %.3f)" % share)

            # The day copy (newest first: the hour copy, then the day copy); no keeps everything.
            before = sorted(os.listdir(saves))
            window.click(row(1))
            time.sleep(0.6)
            asked = window.shot(os.path.join(shots, "desktop-backups-question.png"))
            share, _ = window.ink(asked, dq.QUESTION_LINE)
            if not 0.04 < share < 0.5:
                dq.fail("choosing a copy asks nothing (ink %.3f)" % share)
            window.click(dq.NO)
            time.sleep(0.6)
            if sorted(os.listdir(saves)) != before or gold_of(save) >= HOUR_GOLD:
                dq.fail("no changed the save folder: %s" % sorted(os.listdir(saves)))
            if gold_of(day) != DAY_GOLD:
                dq.fail("no changed the day copy")

            # The hour copy goes while the question waits: yes fails, and says so.
            window.click(row(0))
            time.sleep(0.6)
            os.remove(hour)
            window.click(dq.YES)
            time.sleep(0.8)
            failed = window.shot(os.path.join(shots, "desktop-backups-failed.png"))
            share, _ = window.ink(failed, FAILED_LINE)
            if not 0.04 < share < 0.6:
                dq.fail("a failed restore says nothing in the window (ink %.3f)" % share)
            if kept_before_restore(saves) or gold_of(save) >= HOUR_GOLD:
                dq.fail("a failed restore changed the save")

            # Now the day copy is the only row.
            window.click(row(0))
            time.sleep(0.6)
            window.click(dq.YES)
            time.sleep(1.5)
            window.shot(os.path.join(shots, "desktop-backups-restored.png"))
            if process.poll() is not None:
                dq.fail("the game ended on a restore")
            kept = kept_before_restore(saves)
            if len(kept) != 1 or gold_of(os.path.join(saves, kept[0])) >= HOUR_GOLD:
                dq.fail("the save replaced was not kept first: %s" % kept)
            if not DAY_GOLD <= gold_of(save) < DAY_GOLD + 10000:
                dq.fail("the save is not the day copy's: gold %s" % gold_of(save))
            # Still the one game on the folder: a restore from a terminal is turned away.
            other = subprocess.run([game, "--save-dir", saves, "--restore-backup", "day"],
                                   capture_output=True, text=True)
            if other.returncode == 0:
                dq.fail("the folder's lock was let go by the restore")
            # The game's own purse: what it saves when the window closes.
            process.terminate()
            process.wait(timeout=5)
            if not DAY_GOLD <= gold_of(save) < DAY_GOLD + 10000:
                dq.fail("the game's purse is not the day copy's: gold %s" % gold_of(save))
            print("desktop backups: 백업 (clicked, or the B key) lists the copies; no and a vanished copy change nothing "
                  "(the failure shown); yes brings the day copy back in the same process, the "
                  "save it replaced kept")
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()


if __name__ == "__main__":
    run(sys.argv[1], sys.argv[2])
