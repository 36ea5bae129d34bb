#!/usr/bin/env python3
"""desktop_keys.py GAME SHOTS_DIR

The keyboard in the live desktop window, on the X display in $DISPLAY (Xvfb): one game
played by clicks and the same game played by keys only (Tab and the arrows move the focus,
Enter and Space press), both through every screen, the keys coming through the X server's
XTEST extension. Both start from the same save (no automatic income, no lucky extra, a purse
too small for a thief, so time plays no part) and must end with the same save file. A
screenshot of the focus ring is kept. Exits 1 on a failure, saying which.
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_question import X11, Window, ended_within, fail  # noqa: E402

START = "[save]\ngold=5000\nauto=1000\nlucky=-1\n"

# Layout pixels where a finger taps each place.
BANK, UPGRADE_1, BUY, SOUND_TOGGLE, EXIT = (360, 600), (360, 300), (360, 1080), (230, 1000), (638, 56)
NAV = {"upgrade": (96, 1100), "auction": (272, 1100), "lotto": (448, 1100), "other": (624, 1100)}
YES = (250, 712)


def by_clicks(window):
    for place in (BANK, BANK, NAV["upgrade"], UPGRADE_1, EXIT, NAV["auction"], BUY, EXIT,
                  NAV["lotto"], EXIT, NAV["other"], SOUND_TOGGLE, EXIT, EXIT):
        window.click(place)
        time.sleep(0.5)
    window.click(YES)


def by_keys(window, shots):
    def keys(*names):
        for name in names:
            window.key(name)
            time.sleep(0.1)
        time.sleep(0.4)

    keys("Return")  # no focus on the play screen: a collecting tap
    keys("space")
    keys("Tab", "Tab")  # the upgrade screen's button, with the ring around it
    time.sleep(0.3)
    window.shot(os.path.join(shots, "desktop-focus-ring.png"))
    keys("Return")
    keys("Tab", "Return")  # the collection upgrade
    keys("Left", "Return")  # back from the first place wraps to the last: the exit button
    keys("Tab", "Tab", "Tab", "Return")  # the market
    keys("Right", "Right", "Right", "Return")  # the buy button
    keys("Tab", "Return")
    keys("Tab", "Tab", "Tab", "Tab", "Return")  # the lottery
    keys("Up", "Return")  # from no focus, back: the last place, the exit button
    keys("Tab", "Tab", "Tab", "Tab", "Tab", "Return")  # the settings
    keys("Down", "Return")  # the effects off
    keys("Tab", "Tab", "Return")
    keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return")  # the exit button: its question
    keys("Return")  # yes


def play(game, display, how, shots):
    with tempfile.TemporaryDirectory() as saves:
        with open(os.path.join(saves, "orvanelle.ini"), "w", encoding="utf-8") as f:
            f.write(START)
        process = subprocess.Popen([game, "--save-dir", saves])
        try:
            window = Window(display, process)
            time.sleep(1.5)  # the first frames, their images made
            if how == "clicks":
                by_clicks(window)
            else:
                by_keys(window, shots)
            if not ended_within(process, 5):
                fail("the game played by %s did not end on the exit's yes" % how)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        with open(os.path.join(saves, "orvanelle.ini"), encoding="utf-8") as f:
            return f.read()


def field(save, name):
    for line in save.splitlines():
        if line.startswith(name + "="):
            return line[len(name) + 1:]
    return None


def run(game, shots):
    display = X11.XOpenDisplay(None)
    if not display:
        fail("cannot open the display " + os.environ.get("DISPLAY", "(none)"))
    clicked = play(game, display, "clicks", shots)
    keyed = play(game, display, "keys", shots)
    # What the clicks did: two collecting taps and one with every button of the play
    # screen, the collection upgrade (100) and the first property (1000) bought.
    if (field(clicked, "moneyLv"), field(clicked, "production1")) != ("2", "1"):
        fail("the game played by clicks did not buy what it tapped:\n" + clicked)
    if keyed != clicked:
        fail("the game played by keys saved\n%s\nand by clicks\n%s" % (keyed, clicked))
    print("desktop keys: by keys as by clicks through every screen, the same save (gold %s)"
          % field(keyed, "gold"))


if __name__ == "__main__":
    run(sys.argv[1], sys.argv[2])
