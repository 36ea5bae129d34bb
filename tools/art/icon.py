"""The app icon: a gold won coin on a sky-blue tile, for the web manifest."""
from svg import *


def icon():
    s = Svg(512, 512)
    tile = s.lin("tl", 0, 0, 0, 512, [(0, "#8FD3FF"), (1, "#3FA9E8")])
    face = s.rad("cf", 200, 190, 260, [(0, GOLD[0]), (0.55, GOLD[1]), (1, GOLD[2])])
    s.add(rect(0, 0, 512, 512, 112, fill=tile),
          circle(256, 256, 220, fill="#FFFFFF", op=0.18),
          circle(256, 276, 170, fill=GOLD[3], stroke=INK, sw=12),
          circle(256, 252, 170, fill=face, stroke=INK, sw=12),
          circle(256, 252, 128, fill="none", stroke=GOLD[3], sw=10, op=0.7),
          won_sign(256, 256, 130, color=GOLD[3], sw=20),
          path("M136 210A124 124 0 0 1 220 132", fill="none", stroke=WHITE, sw=16, lc="round", op=0.85),
          sparkle(412, 104, 40), sparkle(100, 420, 26), sparkle(440, 400, 18))
    return s


def images():
    return {"icon": icon()}
