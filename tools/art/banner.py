"""The house banner the banner service shows where no ad network is linked.

640 x 100, the shape of a 320 x 50 point phone banner; the front ends draw it at exactly
the banner's size in display pixels. Like every image it carries no lettering: the front
ends write the game's name and its line over the quiet band between the icon and the
treasure (from x 104, see platform/sdl/HouseBanner.hpp and the web's graphics.js), so the
words stay sharp at any size.
"""
from svg import *
from money import Ids, coin, note, stack

W, H = 640, 100
TEXT_BAND_RIGHT = 440  # the words stay left of this; the treasure stands right of it


def app_tile(ids, x, y, side):
    """The game's icon in small: a gold won coin on a sky-blue tile."""
    tile = ids.lin(0, y, 0, y + side, [(0, "#8FD3FF"), (1, "#3FA9E8")])
    cx, cy = x + side / 2, y + side / 2
    return [rect(x, y, side, side, side * 0.24, fill=tile, stroke=INK, sw=3),
            circle(cx, cy, side * 0.42, fill=WHITE, op=0.2),
            coin(ids, cx, cy - 2, side * 0.32, GOLD, sw=3),
            sparkle(x + side * 0.82, y + side * 0.18, 6)]


def banner():
    s = Svg(W, H)
    ids = Ids(s)
    face = s.lin("bf", 0, 4, 0, H - 4, [(0, "#FFFBEA"), (1, "#FFE7A0")])
    s.add(rect(2, 2, W - 4, H - 4, 14, fill=face, stroke=INK, sw=4),
          rect(9, 9, W - 18, H - 18, 9, fill="none", stroke=GOLD[2], sw=2.5, op=0.8),
          rect(24, 12, W - 48, 14, 7, fill=WHITE, op=0.45))
    s.add(app_tile(ids, 16, 14, 72))
    # The treasure at the right end: a fan of notes behind two coin stacks and a coin.
    s.add(note(540, 48, 64, 34, ("#DDF7D4", "#8ED98B", "#3C9A47"), -14),
          note(566, 44, 64, 34, ("#FFF2C6", "#FFD36B", "#C28A16"), 10))
    s.add(stack(506, 80, 4, rx=20, ry=7, th=7),
          stack(602, 82, 5, rx=18, ry=6.5, th=7))
    s.add(coin(ids, 556, 66, 18, GOLD))
    s.add(sparkle(474, 26, 8), sparkle(626, 28, 7), sparkle(450, 74, 5),
          sparkle(TEXT_BAND_RIGHT - 6, 22, 5))
    return s


def images():
    return {"banner": banner()}
