#!/usr/bin/env python3
"""desktop_question.py GAME SHOTS_DIR

The desktop's yes/no question in the live window, on the X display in $DISPLAY (Xvfb): the
player's clicks and keys come through the X server's XTEST extension (libXtst, by ctypes).
The exit button's question shows the game's panel with the question in Hangul over the veiled
frame (read back from the screen); no by a click and by N leaves the game running; yes by a
click ends it a second later, and so does Enter on the back key's question. Exits 1 on a
failure, saying which.
"""

import ctypes
import os
import re
import subprocess
import sys
import tempfile
import time

X11 = ctypes.CDLL("libX11.so.6")
XTST = ctypes.CDLL("libXtst.so.6")
X11.XOpenDisplay.restype = ctypes.c_void_p
X11.XOpenDisplay.argtypes = [ctypes.c_char_p]
X11.XFlush.argtypes = [ctypes.c_void_p]
X11.XStringToKeysym.restype = ctypes.c_ulong
X11.XStringToKeysym.argtypes = [ctypes.c_char_p]
X11.XKeysymToKeycode.restype = ctypes.c_ubyte
X11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
XTST.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]
XTST.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
XTST.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

# Layout pixels (platform/common/QuestionPanel.hpp, the play screen's exit button).
EXIT_BUTTON = (638, 56)
YES, NO = (250, 712), (470, 712)
QUESTION_LINE = (150, 548, 570, 594)
AWAY = (360, 250)


def fail(message):
    print("desktop question: " + message)
    sys.exit(1)


class Window:
    """The game's window on the display: where its layout stands, and the player's hands."""

    def __init__(self, display, process):
        self.display = display
        self.process = process
        for _ in range(200):
            info = subprocess.run(["xwininfo", "-name", "Orvanelle"], capture_output=True, text=True)
            if info.returncode == 0:
                break
            if process.poll() is not None:
                fail("the game ended before its window showed")
            time.sleep(0.05)
        else:
            fail("no window named Orvanelle")
        field = lambda name: int(re.search(name + r":\s+(-?\d+)", info.stdout).group(1))
        self.left, self.top = field("Absolute upper-left X"), field("Absolute upper-left Y")
        self.width, self.height = field("Width"), field("Height")
        self.scale = min(self.width / 720, self.height / 1280)
        self.offset_x = (self.width - 720 * self.scale) / 2
        self.offset_y = (self.height - 1280 * self.scale) / 2

    def screen_point(self, layout):
        return (round(self.left + self.offset_x + layout[0] * self.scale),
                round(self.top + self.offset_y + layout[1] * self.scale))

    def click(self, layout):
        x, y = self.screen_point(layout)
        XTST.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        X11.XFlush(self.display)
        time.sleep(0.05)
        XTST.XTestFakeButtonEvent(self.display, 1, 1, 0)
        X11.XFlush(self.display)
        time.sleep(0.08)
        XTST.XTestFakeButtonEvent(self.display, 1, 0, 0)
        X11.XFlush(self.display)

    def key(self, name):
        # The pointer over the window gives it the keyboard (no window manager here).
        x, y = self.screen_point(AWAY)
        XTST.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        code = X11.XKeysymToKeycode(self.display, X11.XStringToKeysym(name.encode()))
        XTST.XTestFakeKeyEvent(self.display, code, 1, 0)
        X11.XFlush(self.display)
        time.sleep(0.05)
        XTST.XTestFakeKeyEvent(self.display, code, 0, 0)
        X11.XFlush(self.display)

    def shot(self, path):
        """The window's pixels now: a PNG at `path`, and the RGB rows."""
        subprocess.run(["import", "-window", "root", "-crop",
                        "%dx%d+%d+%d" % (self.width, self.height, self.left, self.top),
                        "+repage", path], check=True)
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                             check=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        width = int(header.group(1))
        pixels = ppm[header.end():]
        return lambda x, y: pixels[3 * (y * width + x):3 * (y * width + x) + 3]

    def brightness(self, pixel, layout):
        x, y = (round(self.offset_x + layout[0] * self.scale), round(self.offset_y + layout[1] * self.scale))
        return sum(pixel(x, y))

    def ink(self, pixel, box):
        """The share of near-black pixels in a layout box, and their width in layout pixels."""
        x0, y0 = self.screen_point(box[:2])
        x1, y1 = self.screen_point(box[2:])
        x0, x1, y0, y1 = x0 - self.left, x1 - self.left, y0 - self.top, y1 - self.top
        dark, xs = 0, []
        for y in range(y0, y1):
            for x in range(x0, x1):
                if sum(pixel(x, y)) < 120:
                    dark += 1
                    xs.append(x)
        span = (max(xs) - min(xs)) / self.scale if xs else 0
        return dark / ((x1 - x0) * (y1 - y0)), span


def alive_after(process, seconds):
    try:
        process.wait(timeout=seconds)
        return False
    except subprocess.TimeoutExpired:
        return True


def ended_within(process, seconds):
    try:
        return process.wait(timeout=seconds) == 0
    except subprocess.TimeoutExpired:
        return False


def run(game, shots):
    display = X11.XOpenDisplay(None)
    if not display:
        fail("cannot open the display " + os.environ.get("DISPLAY", "(none)"))
    with tempfile.TemporaryDirectory() as saves:
        process = subprocess.Popen([game, "--save-dir", saves])
        try:
            window = Window(display, process)
            time.sleep(1.5)  # the first frames, their images made
            before = window.shot(os.path.join(shots, "desktop-before-question.png"))

            window.click(EXIT_BUTTON)
            time.sleep(0.8)
            shown = window.shot(os.path.join(shots, "desktop-question.png"))
            share, span = window.ink(shown, QUESTION_LINE)
            # "떠나시겠습니까?": eight glyphs of 34 layout px.
            if not (0.06 < share < 0.5 and 180 < span < 330):
                fail("no question line on the panel (ink %.3f over %d layout px)" % (share, span))
            if not window.brightness(shown, AWAY) < window.brightness(before, AWAY) * 0.75:
                fail("the game is not veiled under the panel")
            window.click(NO)
            if not alive_after(process, 1.5):
                fail("no by a click ended the game")
            window.key("Escape")
            time.sleep(0.5)
            window.key("n")
            if not alive_after(process, 1.5):
                fail("no by N ended the game")
            window.click(EXIT_BUTTON)
            time.sleep(0.5)
            window.click(YES)
            if not ended_within(process, 4):
                fail("yes by a click on the exit button's question did not end the game")
            print("desktop question: the panel shows the question (ink %.3f over %d layout px); "
                  "no by click and by N plays on, yes by click ends the game" % (share, span))
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()

        process = subprocess.Popen([game, "--save-dir", saves])
        try:
            window = Window(display, process)
            time.sleep(1)
            window.key("Escape")
            time.sleep(0.5)
            window.key("Return")
            if not ended_within(process, 4):
                fail("yes by Enter on the back key's question did not end the game")
            print("desktop question: yes by Enter ends the game")
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()


if __name__ == "__main__":
    run(sys.argv[1], sys.argv[2])
