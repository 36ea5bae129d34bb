"""The web page's own pictures: the app icon (a gold won coin on a sky-blue tile), the
same coin for a home screen that cuts icons to its own shape (maskable: the tile fills the
square, the coin stays within its middle 80%), and the picture that asks a phone held
sideways to be turned upright."""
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


def coin(s, cx, cy, r):
    """The won coin of the icon, r its radius, on the drawing s."""
    k = r / 170
    face = s.rad("cf", cx - 56 * k, cy - 62 * k, 260 * k, [(0, GOLD[0]), (0.55, GOLD[1]), (1, GOLD[2])])
    return [circle(cx, cy + 24 * k, r, fill=GOLD[3], stroke=INK, sw=12 * k),
            circle(cx, cy, r, fill=face, stroke=INK, sw=12 * k),
            circle(cx, cy, 128 * k, fill="none", stroke=GOLD[3], sw=10 * k, op=0.7),
            won_sign(cx, cy + 4 * k, 130 * k, color=GOLD[3], sw=20 * k)]


def icon_maskable():
    s = Svg(512, 512)
    tile = s.lin("tl", 0, 0, 0, 512, [(0, "#8FD3FF"), (1, "#3FA9E8")])
    s.add(rect(0, 0, 512, 512, fill=tile),
          circle(256, 256, 190, fill="#FFFFFF", op=0.18),
          *coin(s, 256, 248, 136),
          sparkle(370, 150, 24))
    return s


def phone(x, y, w, h, **a):
    """A phone's body with its screen, top left at (x, y)."""
    m = min(w, h) * 0.09
    return [rect(x, y, w, h, m * 2.2, fill=INK, **a),
            rect(x + m, y + m, w - 2 * m, h - 2 * m, m * 1.2, fill=CREAM, **a)]


def rotate():
    """A phone lying on its side turns upright, along an arrow, on a pale sky disc."""
    s = Svg(240, 240)
    s.add(circle(120, 120, 116, fill=SKY[0]),
          circle(120, 120, 116, fill="none", stroke=SKY[2], sw=4),
          # Lying on its side, faded: the way it is held now.
          *phone(22, 132, 112, 64, op=0.35),
          # Upright, as the game wants it, with the coin on its screen.
          *phone(130, 38, 72, 128),
          *coin(s, 166, 100, 22),
          # The turn, from the lying phone up to the upright one.
          path("M56 118Q60 56 116 50", fill="none", stroke=GOLD[3], sw=10, lc="round"),
          poly([(112, 34), (132, 51), (110, 66)], fill=GOLD[3], stroke=GOLD[3], sw=4))
    return s


def images():
    return {"icon": icon(), "icon-maskable": icon_maskable(), "rotate": rotate()}
