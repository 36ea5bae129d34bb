"""The ten market properties, from a street stall to a skyscraper."""
import math

from svg import *
from build import *

W, H = 480, 420
GY = 384  # where every property stands
OFFICE_GLASS = ("#D8F0FF", "#7CC4F0", "#3F86C4")


def frame():
    s = Svg(W, H)
    return s


def grid(x0, y0, cols, rows, w, h, gx, gy, glass=GLASS, cross=False, sw=3):
    out = []
    for r in range(rows):
        for c in range(cols):
            out += window(x0 + c * (w + gx), y0 + r * (h + gy), w, h, glass=glass, cross=cross, sw=sw)
    return out


def wheel(cx, cy, r):
    out = [circle(cx, cy, r, fill="#4A4560", stroke=INK, sw=4), circle(cx, cy, r * 0.45, fill="#C9CFDA", stroke=INK, sw=3)]
    for i in range(4):
        a = math.radians(i * 45)
        out.append(line(cx - r * 0.8 * math.cos(a), cy - r * 0.8 * math.sin(a), cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a),
                        stroke="#C9CFDA", sw=2.5))
    return out


def stall():
    s = frame()
    s.add(ground(240, GY, 200))
    s.add(line(160, 190, 160, 290, stroke=INK, sw=5), line(320, 190, 320, 290, stroke=INK, sw=5))
    s.add(awning(120, 130, 240, 66, ("#FFFFFF", "#E84A5F"), 7))
    s.add(rect(130, 280, 220, 76, 8, fill="#4FB3E8", stroke=INK, sw=4),
          rect(130, 280, 220, 18, 6, fill="#8FD3FF", stroke=INK, sw=3),
          rect(150, 308, 180, 36, 5, fill="#3B93C8", stroke=INK, sw=3))
    for x, c in ((168, "#FF9F40"), (196, "#FFD23F"), (224, "#E84A5F"), (252, "#7ED957"), (280, "#FF9F40")):
        s.add(circle(x + 12, 268, 13, fill=c, stroke=INK, sw=3), circle(x + 8, 264, 4, fill=WHITE, op=0.6))
    s.add(wheel(170, 362, 22), wheel(310, 362, 22),
          line(350, 300, 396, 280, stroke=INK, sw=6), line(350, 300, 396, 280, stroke=WOOD[1], sw=3))
    return s


def shop():
    s = frame()
    s.add(ground(240, GY, 210))
    s.add(rect(110, 150, 260, 232, 0, fill="#FFE6A8", stroke=INK, sw=4), wall_shade(110, 150, 260, 232),
          rect(100, 132, 280, 26, 4, fill="#5C86E6", stroke=INK, sw=4))
    s.add(rect(160, 168, 160, 40, 6, fill=WHITE, stroke=INK, sw=3.5),
          path("M222 178L258 178L262 200L218 200Z", fill="#FF8A7A", stroke=INK, sw=3),
          path("M230 180Q240 168 250 180", fill="none", stroke=INK, sw=3))
    s.add(awning(112, 216, 256, 44, ("#FFFFFF", "#5C86E6"), 7))
    s.add(window(128, 270, 120, 84, cross=False), door(272, 270, 70, 112, ("#BDE6FF", "#7CC4F0", "#3F86C4")))
    for x, c in ((146, "#FFD23F"), (178, "#E84A5F"), (210, "#7ED957")):
        s.add(rect(x, 322, 24, 32, 4, fill=c, stroke=INK, sw=3))
    s.add(bush(96, GY - 2, 26), bush(398, GY - 2, 24))
    return s


def cafe():
    s = frame()
    s.add(ground(240, GY, 215))
    s.add(rect(96, 130, 240, 250, 0, fill="#E9F5EE", stroke=INK, sw=4), wall_shade(96, 130, 240, 250),
          poly([(86, 136), (346, 136), (326, 96), (106, 96)], fill="#8A5A44", stroke=INK, sw=4))
    # A cup on the sign, steam rising.
    s.add(circle(216, 166, 22, fill=WHITE, stroke=INK, sw=3.5),
          path("M204 160L228 160L226 176Q216 182 206 176Z", fill="#B07A52", stroke=INK, sw=2.5),
          path("M228 164Q236 166 228 172", fill="none", stroke=INK, sw=2.5))
    s.add(awning(100, 196, 232, 44, ("#FFFFFF", "#3DAE6A"), 6))
    s.add(window(114, 252, 130, 90), door(260, 252, 60, 128, WOOD, arch=True))
    s.add(rect(108, 342, 142, 10, 3, fill=WOOD[1], stroke=INK, sw=3))
    for x in (120, 170, 220):
        s.add(circle(x + 10, 336, 8, fill="#FF8A7A", stroke=INK, sw=2.5))
    # Terrace table under a parasol.
    s.add(line(392, 220, 392, 360, stroke=INK, sw=5),
          path("M332 236Q392 176 452 236Z", fill="#FFD23F", stroke=INK, sw=4),
          path("M372 236Q392 190 412 236", fill="#FFF3B0", stroke=INK, sw=3),
          rect(362, 320, 60, 10, 4, fill=WOOD[1], stroke=INK, sw=3), line(392, 330, 392, 372, stroke=INK, sw=4),
          rect(346, 340, 14, 34, 3, fill=WOOD[2], stroke=INK, sw=2.5), rect(424, 340, 14, 34, 3, fill=WOOD[2], stroke=INK, sw=2.5),
          path("M386 304L398 304L396 318L388 318Z", fill=WHITE, stroke=INK, sw=2.5))
    return s


def house():
    s = frame()
    s.add(ground(240, GY, 220))
    s.add(rect(320, 86, 28, 70, 2, fill=BRICK[1], stroke=INK, sw=4),
          rect(134, 190, 212, 192, 0, fill="#FFF4DD", stroke=INK, sw=4), wall_shade(134, 190, 212, 192),
          poly([(110, 198), (240, 84), (370, 198)], fill=ROOF_RED[1], stroke=INK, sw=5),
          poly([(130, 190), (240, 96), (250, 104), (144, 194)], fill=ROOF_RED[0], op=0.7),
          window(220, 130, 40, 44, arch=True))
    s.add(window(156, 220, 56, 56), window(268, 220, 56, 56), window(156, 300, 56, 56),
          door(262, 296, 60, 86, ROOF_BLUE))
    s.add(rect(252, 288, 80, 10, 3, fill=STONE[0], stroke=INK, sw=3))
    # Picket fence and a tree.
    for x in list(range(40, 130, 18)) + list(range(354, 446, 18)):
        s.add(path("M%d 388L%d 350L%d 342L%d 350L%d 388Z" % (x, x, x + 6, x + 12, x + 12), fill=WHITE, stroke=INK, sw=2.5))
    s.add(line(36, 362, 130, 362, stroke=INK, sw=3), line(352, 362, 448, 362, stroke=INK, sw=3))
    s.add(tree(76, 340, 110))
    return s


def restaurant():
    s = frame()
    s.add(ground(240, GY, 228))
    s.add(rect(62, 160, 356, 222, 0, fill="#FFF0E0", stroke=INK, sw=4), wall_shade(62, 160, 356, 222),
          poly([(40, 166), (440, 166), (406, 104), (74, 104)], fill="#F08A3C", stroke=INK, sw=5))
    for x in range(86, 400, 28):
        s.add(line(x, 108, x - 6 + (x - 240) * 0.08, 162, stroke="#C7662A", sw=2.5))
    s.add(rect(174, 74, 132, 50, 8, fill="#B8372E", stroke=INK, sw=4),
          circle(240, 99, 17, fill=WHITE, stroke=INK, sw=3), circle(240, 99, 10, fill="none", stroke="#B8372E", sw=2.5),
          line(212, 86, 212, 112, stroke=WHITE, sw=4), line(268, 86, 268, 112, stroke=WHITE, sw=4))
    s.add(window(82, 200, 96, 90, arch=True), window(302, 200, 96, 90, arch=True),
          door(200, 222, 80, 160, WOOD, arch=True, double=True))
    for x in (92, 388):
        s.add(line(x, 166, x, 182, stroke=INK, sw=2.5), ellipse(x, 194, 14, 18, fill="#E84A5F", stroke=INK, sw=3),
              line(x - 12, 194, x + 12, 194, stroke="#FFD23F", sw=2.5))
    for x in (100, 380):
        s.add(rect(x - 22, 324, 44, 40, 5, fill="#C9713A", stroke=INK, sw=3), bush(x, 328, 28))
    s.add(rect(84, 296, 100, 10, 3, fill=WOOD[1], stroke=INK, sw=3), rect(298, 296, 100, 10, 3, fill=WOOD[1], stroke=INK, sw=3))
    return s


def apartments():
    s = frame()
    s.add(ground(240, GY, 215))
    s.add(rect(120, 60, 240, 322, 0, fill="#F4D9C6", stroke=INK, sw=4), wall_shade(120, 60, 240, 322, 0.1),
          rect(110, 46, 260, 20, 3, fill="#C97A5A", stroke=INK, sw=4))
    for r in range(5):
        y = 78 + r * 54
        for c in range(3):
            x = 138 + c * 74
            s.add(window(x, y, 56, 34))
            s.add(rect(x - 4, y + 34, 64, 10, 2, fill=WHITE, stroke=INK, sw=3))
    s.add(rect(196, 352, 88, 30, 0, fill="#EAD2C0", stroke=INK, sw=3), door(212, 344, 56, 38, GLASS, double=True),
          rect(186, 330, 108, 14, 4, fill="#5C86E6", stroke=INK, sw=3.5))
    s.add(tree(86, GY - 4, 120), tree(400, GY - 4, 100), bush(150, GY - 2, 22))
    return s


def hotel():
    s = frame()
    s.add(ground(240, GY, 220))
    body = s.lin("hb", 140, 0, 340, 0, [(0, "#FFF6E8"), (1, "#EBD9BA")])
    s.add(rect(140, 70, 200, 312, 0, fill=body, stroke=INK, sw=4),
          rect(60, 250, 84, 132, 0, fill="#F6E6CC", stroke=INK, sw=4), rect(336, 250, 84, 132, 0, fill="#F6E6CC", stroke=INK, sw=4),
          rect(128, 56, 224, 20, 3, fill="#8A2E4A", stroke=INK, sw=4),
          path("M168 56L168 38Q240 10 312 38L312 56Z", fill="#A8385A", stroke=INK, sw=4))
    for i in range(5):
        s.add(poly(star_pts(200 + i * 20, 40, 8, 3.5), fill=GOLD[1], stroke=INK, sw=1.8))
    s.add(grid(158, 92, 4, 5, 32, 30, 12, 16, cross=False))
    s.add(grid(76, 270, 2, 2, 22, 26, 12, 20, cross=False), grid(352, 270, 2, 2, 22, 26, 12, 20, cross=False))
    s.add(door(206, 322, 68, 60, GLASS, double=True),
          path("M186 318L294 318L304 300L176 300Z", fill="#E2404F", stroke=INK, sw=4),
          line(190, 318, 190, 382, stroke=GOLD[3], sw=4), line(290, 318, 290, 382, stroke=GOLD[3], sw=4))
    s.add(flag(86, 200, 50, "#4C6EF5"), flag(394, 200, 50, "#E84A5F"),
          bush(54, GY - 2, 22), bush(426, GY - 2, 22))
    return s


def office():
    s = frame()
    s.add(ground(240, GY, 215))
    glass = s.lin("og", 0, 30, 0, 380, [(0, "#BFE6FF"), (1, "#5DA8DE")])
    glass2 = s.lin("og2", 0, 120, 0, 380, [(0, "#CFE8F7"), (1, "#7DB7DA")])
    s.add(poly([(290, 130), (372, 112), (372, 382), (290, 382)], fill=glass2, stroke=INK, sw=4))
    for y in range(146, 376, 26):
        s.add(line(292, y, 370, y - 6, stroke=WHITE, sw=2.5, op=0.6))
    s.add(poly([(130, 60), (290, 28), (290, 382), (130, 382)], fill=glass, stroke=INK, sw=4))
    for x in range(162, 290, 32):
        s.add(line(x, 60 - (x - 130) * 0.2 + 10, x, 382, stroke="#4A8CC0", sw=2.5))
    for y in range(96, 376, 28):
        s.add(line(132, y, 288, y - 32, stroke=WHITE, sw=3, op=0.7))
    s.add(poly([(150, 120), (196, 110), (140, 260)], fill=WHITE, op=0.35),
          poly([(124, 54), (296, 20), (296, 36), (124, 70)], fill="#4A5B7A", stroke=INK, sw=3.5),
          line(250, 30, 250, 4, stroke=INK, sw=4), circle(250, 6, 4, fill="#E84A5F", stroke=INK, sw=2))
    s.add(rect(180, 334, 70, 48, 0, fill="#3F6E99", stroke=INK, sw=3.5), door(190, 340, 50, 42, GLASS, double=True),
          tree(86, GY - 4, 100), tree(412, GY - 4, 90))
    return s


def palm(x, by, h, lean=1):
    tip = (x + 26 * lean, by - h)
    out = [path("M%s %sQ%s %s %s %s" % tuple(n(v) for v in (x, by, x + 4 * lean, by - h * 0.5, tip[0], tip[1])),
                fill="none", stroke=INK, sw=11, lc="round"),
           path("M%s %sQ%s %s %s %s" % tuple(n(v) for v in (x, by, x + 4 * lean, by - h * 0.5, tip[0], tip[1])),
                fill="none", stroke="#B5835A", sw=6, lc="round")]
    for a in (-160, -120, -60, -20, 20):
        ang = math.radians(a)
        ex, ey = tip[0] + 54 * math.cos(ang), tip[1] + 54 * math.sin(ang) + 18
        cx, cy = tip[0] + 30 * math.cos(ang), tip[1] + 30 * math.sin(ang) - 10
        out.append(path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(n(v) for v in (
            tip[0], tip[1], cx, cy - 8, ex, ey, cx, cy + 8, tip[0], tip[1])), fill="#3DBE5A", stroke=INK, sw=3))
    out.append(circle(tip[0], tip[1] + 4, 6, fill="#8A5A2B", stroke=INK, sw=2))
    return out


def resort():
    s = frame()
    s.add(ground(240, GY, 234, 40))
    s.add(path("M60 300L60 150Q240 80 420 150L420 300Z", fill="#FFFBF2", stroke=INK, sw=4),
          path("M50 154Q240 70 430 154L430 138Q240 56 50 138Z", fill="#3FB8AF", stroke=INK, sw=4))
    for r, y in enumerate((164, 212, 256)):
        for c in range(7):
            x = 82 + c * 48
            s.add(window(x, y - (12 if r == 0 and c in (0, 6) else 0), 32, 30, cross=False))
        s.add(rect(64, y + 32, 352, 6, 2, fill="#3FB8AF", op=0.8))
    pool = s.lin("pl", 0, 310, 0, 376, [(0, "#8FE3F8"), (1, "#37A9DB")])
    s.add(rect(112, 312, 256, 60, 28, fill=WHITE, stroke=INK, sw=4), rect(120, 318, 240, 48, 22, fill=pool),
          path("M140 336Q160 328 180 336T220 336T260 336T300 336T340 336", fill="none", stroke=WHITE, sw=3.5, op=0.8))
    s.add(palm(54, 372, 190, 1), palm(430, 372, 170, -1))
    s.add(line(394, 372, 394, 320, stroke=INK, sw=4), path("M360 326Q394 290 428 326Z", fill="#FF8A7A", stroke=INK, sw=3.5),
          rect(86, 354, 40, 10, 4, fill="#FFD23F", stroke=INK, sw=2.5, tr="rotate(-12 106 359)"))
    return s


def skyscraper():
    s = frame()
    glow = s.rad("sg", 240, 170, 200, [(0, "#FFF3B0", 0.9), (1, "#FFE680", 0)])
    s.add(circle(240, 190, 190, fill=glow))
    s.add(ground(240, GY, 230))
    side = s.lin("sk", 150, 0, 330, 0, [(0, "#E3F2FF"), (0.5, "#9CCBF0"), (1, "#5A8EC0")])
    # Neighbours at the foot of the tower.
    for x0, w, h, c in ((44, 80, 130, "#F4D9C6"), (116, 56, 90, "#E9F5EE"), (320, 60, 110, "#FFE6A8"), (372, 70, 150, "#E3E0F5")):
        s.add(rect(x0, GY - 4 - h, w, h, 0, fill=c, stroke=INK, sw=3.5),
              grid(x0 + 10, GY - h + 10, int((w - 14) // 22), int((h - 20) // 30), 14, 18, 8, 12, sw=2.5))
    tiers = [(168, 312, 300, 380), (184, 296, 170, 300), (200, 280, 90, 170), (214, 266, 46, 90)]
    for x0, x1, y0, y1 in tiers:
        s.add(rect(x0, y0, x1 - x0, y1 - y0, 0, fill=side, stroke=INK, sw=4))
        for x in range(x0 + 16, x1 - 6, 16):
            s.add(line(x, y0 + 6, x, y1 - 4, stroke="#4A7FB3", sw=2.5))
        for y in range(y0 + 14, y1 - 4, 22):
            s.add(line(x0 + 2, y, x1 - 2, y, stroke=WHITE, sw=2.5, op=0.6))
        s.add(rect(x0 - 6, y0 - 8, x1 - x0 + 12, 12, 3, fill=GOLD[1], stroke=INK, sw=3))
    s.add(poly([(226, 38), (254, 38), (240, 4)], fill=GOLD[1], stroke=INK, sw=3),
          line(240, 4, 240, -2, stroke=INK, sw=3),
          poly([(178, 310), (206, 302), (176, 370)], fill=WHITE, op=0.35),
          rect(212, 350, 56, 30, 0, fill="#2F5E8C", stroke=INK, sw=3), door(220, 354, 40, 30, ("#FFF3B0", GOLD[1], GOLD[3]), double=True),
          sparkle(330, 70, 12), sparkle(150, 100, 9), sparkle(300, 160, 7))
    return s


def images():
    makers = [stall, shop, cafe, house, restaurant, apartments, hotel, office, resort, skyscraper]
    return {"spr_production%d" % (i + 1): m() for i, m in enumerate(makers)}
