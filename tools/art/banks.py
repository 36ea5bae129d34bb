"""The bank on the play screen, from a piggy bank to a golden bank (collection levels 1-80)."""
from svg import *
from build import *
from money import stack, coin, note, bag, Ids, NOTE_GREEN

W, H = 440, 400
PINK = ("#FFD6E2", "#FFA6C1", "#E0728F")
STEEL = ("#B7E2DA", "#6FB3A8", "#3D7E74")


def piggy():
    s = Svg(W, H)
    ids = Ids(s)
    body = s.rad("pb", 180, 200, 170, [(0, PINK[0]), (0.6, PINK[1]), (1, PINK[2])])
    s.add(ground(220, 352, 170))
    for x in (150, 196, 252, 296):
        s.add(rect(x - 16, 296, 32, 52, 12, fill=PINK[2], stroke=INK, sw=4))
    s.add(path("M336 236C368 220 372 262 350 258C336 256 344 236 362 240", fill="none", stroke=INK, sw=5, lc="round"),
          poly([(150, 170), (160, 118), (196, 156)], fill=PINK[2], stroke=INK, sw=4),
          ellipse(225, 246, 128, 94, fill=body, stroke=INK, sw=4),
          poly([(160, 164), (166, 134), (184, 156)], fill=PINK[0]),
          ellipse(102, 258, 28, 34, fill=PINK[1], stroke=INK, sw=4),
          ellipse(94, 248, 5, 9, fill=INK), ellipse(110, 250, 5, 9, fill=INK),
          circle(152, 214, 8, fill=INK), circle(155, 211, 2.5, fill=WHITE),
          path("M130 262Q146 274 160 262", fill="none", stroke=INK, sw=3.5, lc="round"),
          ellipse(174, 246, 14, 9, fill="#FF7FA0", op=0.55),
          path("M190 186Q226 166 270 178", fill="none", stroke=WHITE, sw=7, lc="round", op=0.6),
          rect(214, 152, 62, 13, 6.5, fill="#7A2E48", stroke=INK, sw=3.5))
    # A coin dropping into the slot.
    s.add(g(coin(ids, 0, 0, 28, GOLD), tr="translate(245 104) rotate(-8)"),
          line(290, 70, 302, 56, stroke=INK, sw=4), line(300, 92, 318, 86, stroke=INK, sw=4),
          sparkle(190, 70, 10))
    return s


def safe():
    s = Svg(W, H)
    ids = Ids(s)
    s.add(ground(220, 352, 190))
    body = s.lin("sb", 120, 0, 320, 0, [(0, STEEL[0]), (0.5, STEEL[1]), (1, STEEL[2])])
    s.add(rect(136, 330, 30, 20, 4, fill=INK), rect(274, 330, 30, 20, 4, fill=INK),
          rect(120, 126, 200, 212, 18, fill=body, stroke=INK, sw=4),
          rect(140, 146, 160, 172, 10, fill=STEEL[1], stroke=INK, sw=4),
          rect(150, 154, 140, 10, 5, fill=WHITE, op=0.4),
          rect(130, 176, 14, 30, 4, fill="#8C9BA8", stroke=INK, sw=3), rect(130, 262, 14, 30, 4, fill="#8C9BA8", stroke=INK, sw=3),
          circle(220, 226, 44, fill="#E9EEF2", stroke=INK, sw=4), circle(220, 226, 32, fill="#C9D3DC", stroke=INK, sw=3))
    import math
    for i in range(12):
        a = math.radians(i * 30)
        s.add(line(220 + 37 * math.cos(a), 226 + 37 * math.sin(a), 220 + 42 * math.cos(a), 226 + 42 * math.sin(a), stroke=INK, sw=2.5))
    s.add(line(220, 226, 220, 202, stroke=INK, sw=6), circle(220, 226, 8, fill=GOLD[1], stroke=INK, sw=3),
          rect(252, 282, 36, 14, 7, fill=GOLD[1], stroke=INK, sw=3))
    s.add(stack(76, 338, 5, 26, 9, 9), stack(372, 338, 3, 26, 9, 9),
          g(coin(ids, 0, 0, 24, GOLD), tr="translate(356 282) rotate(10)"),
          note(80, 278, 70, 34, NOTE_GREEN, -22), sparkle(112, 250, 9), sparkle(338, 118, 10))
    return s


def stall():
    s = Svg(W, H)
    s.add(ground(220, 356, 200))
    s.add(rect(112, 150, 216, 130, 0, fill="#FFF1D6", stroke=INK, sw=4),
          rect(112, 150, 216, 22, 0, fill=INK, op=0.12),
          rect(120, 140, 14, 210, 3, fill=WOOD[2], stroke=INK, sw=4), rect(306, 140, 14, 210, 3, fill=WOOD[2], stroke=INK, sw=4))
    s.add(awning(92, 110, 256, 56, ("#FFFFFF", GOLD[1]), 7))
    s.add(rect(96, 262, 248, 24, 4, fill=WOOD[0], stroke=INK, sw=4),
          rect(106, 286, 228, 62, 3, fill=WOOD[1], stroke=INK, sw=4),
          line(106, 306, 334, 306, stroke=WOOD[2], sw=3), line(106, 326, 334, 326, stroke=WOOD[2], sw=3))
    s.add(stack(150, 254, 4, 20, 7, 7), stack(190, 254, 2, 20, 7, 7), bag(268, 226, 62),
          coin_sign(220, 76, 36), rect(206, 102, 28, 12, 3, fill=WOOD[2], stroke=INK, sw=3),
          sparkle(278, 52, 9), bush(70, 352, 36), bush(372, 352, 32))
    return s


def shop_bank():
    s = Svg(W, H)
    s.add(ground(220, 356, 205))
    s.add(rect(80, 142, 280, 210, 0, fill=BRICK[1], stroke=INK, sw=4), wall_shade(80, 142, 280, 210))
    for y in range(166, 340, 26):
        s.add(line(84, y, 356, y, stroke=BRICK[2], sw=2.5, op=0.5))
    s.add(rect(68, 118, 304, 30, 4, fill=STONE[0], stroke=INK, sw=4), rect(74, 106, 292, 16, 3, fill=STONE[1], stroke=INK, sw=3.5))
    s.add(window(100, 206, 64, 76), window(276, 206, 64, 76),
          rect(96, 282, 72, 10, 2, fill=STONE[0], stroke=INK, sw=3), rect(272, 282, 72, 10, 2, fill=STONE[0], stroke=INK, sw=3))
    s.add(rect(186, 226, 68, 126, 4, fill=STONE[1], stroke=INK, sw=4), door(194, 236, 52, 116, GLASS, double=True))
    s.add(coin_sign(220, 186, 30), steps(220, 358, 110, 1, 8), bush(72, 352, 30), tree(390, 352, 70))
    return s


def town_bank():
    s = Svg(W, H)
    s.add(ground(220, 358, 210))
    s.add(rect(70, 120, 300, 232, 0, fill=STONE[1], stroke=INK, sw=4), wall_shade(70, 120, 300, 232))
    s.add(rect(60, 98, 320, 26, 4, fill=ROOF_TEAL[1], stroke=INK, sw=4), rect(60, 232, 320, 12, 0, fill=STONE[0], stroke=INK, sw=3))
    for x in (92, 300):
        s.add(window(x, 144, 48, 66, arch=True), window(x, 262, 48, 70))
    s.add(rect(156, 150, 128, 202, 0, fill=STONE[0], stroke=INK, sw=4))
    s.add(pediment(144, 296, 152, 58), coin_sign(220, 122, 20))
    s.add(door(192, 244, 56, 108, WOOD, arch=True, double=True))
    for x in (170, 270):
        s.add(column(x, 158, 352, 18))
    s.add(steps(220, 362, 150, 2, 8), bush(52, 354, 30), bush(392, 354, 30))
    return s


def classic_bank():
    s = Svg(W, H)
    s.add(ground(220, 360, 215))
    s.add(rect(52, 156, 336, 194, 0, fill=STONE[1], stroke=INK, sw=4),
          rect(40, 140, 360, 22, 3, fill=STONE[0], stroke=INK, sw=4))
    s.add(pediment(34, 406, 142, 78), coin_sign(220, 104, 24))
    s.add(rect(84, 176, 272, 160, 0, fill=STONE[2], op=0.45))
    for x in (128, 312):
        s.add(window(x - 18, 198, 36, 58, arch=True))
    s.add(door(190, 240, 60, 100, WOOD, arch=True, double=True))
    for x in (76, 156, 284, 364):
        s.add(column(x, 162, 340, 22))
    s.add(steps(220, 366, 360, 3, 9))
    for x in (20, 420):
        s.add(line(x, 310, x, 348, stroke=INK, sw=5), circle(x, 302, 10, fill=GOLD[0], stroke=INK, sw=3))
    return s


def dome(s, gid, cx, base, r, col):
    fill = s.rad(gid, cx - r * 0.35, base - r * 0.7, r * 1.4, [(0, col[0]), (0.6, col[1]), (1, col[2])])
    d = "M%s %sA%s %s 0 0 1 %s %sZ" % (n(cx - r), n(base), n(r), n(r * 0.92), n(cx + r), n(base))
    return [path(d, fill=fill, stroke=INK, sw=4),
            path("M%s %sQ%s %s %s %s" % tuple(n(v) for v in (cx - r * 0.5, base - 4, cx - r * 0.45, base - r * 0.6, cx - r * 0.1, base - r * 0.86)),
                 fill="none", stroke=INK, sw=2.5, op=0.5),
            path("M%s %sQ%s %s %s %s" % tuple(n(v) for v in (cx + r * 0.5, base - 4, cx + r * 0.45, base - r * 0.6, cx + r * 0.1, base - r * 0.86)),
                 fill="none", stroke=INK, sw=2.5, op=0.5),
            rect(cx - r - 6, base - 4, 2 * r + 12, 14, 3, fill=STONE[0], stroke=INK, sw=3.5),
            rect(cx - r * 0.18, base - r * 0.92 - r * 0.32, r * 0.36, r * 0.36, 3, fill=col[1], stroke=INK, sw=3),
            circle(cx, base - r * 0.92 - r * 0.42, r * 0.12, fill=GOLD[1], stroke=INK, sw=2.5)]


def grand_bank(golden):
    s = Svg(W, H)
    trim = GOLD if golden else STONE
    wall = ("#FFFFFF", "#FBF6EA", "#E6D9BE") if golden else STONE
    if golden:
        # Glow and rays fade out well inside the picture's edges.
        glow = s.rad("gl", 220, 196, 196, [(0, "#FFF3B0", 0.95), (0.6, "#FFE680", 0.4), (1, "#FFE680", 0)])
        fade = s.rad("rf", 220, 168, 164, [(0, "#FFFFFF", 0.7), (1, "#FFFFFF", 0)])
        s.add(circle(220, 196, 196, fill=glow))
        import math
        rays = []
        for i in range(16):
            a = math.radians(i * 22.5)
            rays.append("M220 168L%s %sL%s %sZ" % (n(220 + 164 * math.cos(a - 0.08)), n(168 + 164 * math.sin(a - 0.08)),
                                                    n(220 + 164 * math.cos(a + 0.08)), n(168 + 164 * math.sin(a + 0.08))))
        s.add(path("".join(rays), fill=fade))
    s.add(ground(220, 362, 218))
    # Wings, then the central hall under its dome.
    for x0 in (24, 300):
        s.add(rect(x0, 196, 116, 156, 0, fill=wall[1], stroke=INK, sw=4),
              rect(x0 - 6, 182, 128, 18, 3, fill=trim[1] if golden else trim[0], stroke=INK, sw=3.5),
              window(x0 + 22, 220, 30, 50, arch=True), window(x0 + 64, 220, 30, 50, arch=True),
              window(x0 + 22, 290, 30, 42), window(x0 + 64, 290, 30, 42))
    s.add(flag(44, 124, 58, "#E84A5F"), flag(396, 124, 58, "#4C6EF5" if not golden else "#2ED47A"))
    s.add(dome(s, "dm", 220, 118, 74, GOLD if golden else ROOF_TEAL))
    s.add(rect(128, 124, 184, 228, 0, fill=wall[0], stroke=INK, sw=4),
          rect(118, 112, 204, 18, 3, fill=trim[1] if golden else trim[0], stroke=INK, sw=3.5))
    s.add(pediment(114, 326, 170, 50, ("#FFFFFF", trim[1] if golden else STONE[1], STONE[2])), coin_sign(220, 146, 16))
    s.add(door(194, 252, 52, 100, ("#FFE9A8", GOLD[2], GOLD[3]) if golden else WOOD, arch=True, double=True))
    for x in (140, 180, 260, 300):
        s.add(column(x, 172, 352, 16, ("#FFFFFF", "#FFF3CC", GOLD[2]) if golden else STONE))
    s.add(steps(220, 370, 230, 2, 9))
    if golden:
        s.add(poly([(204, 352), (236, 352), (252, 370), (188, 370)], fill="#E2404F", stroke=INK, sw=3),
              sparkle(80, 60, 12), sparkle(360, 80, 10), sparkle(330, 20, 7), sparkle(120, 130, 7), sparkle(26, 160, 8))
    return s


def images():
    return {"spr_bank1": piggy(), "spr_bank2": safe(), "spr_bank3": stall(), "spr_bank4": shop_bank(),
            "spr_bank5": town_bank(), "spr_bank6": classic_bank(), "spr_bank7": grand_bank(False),
            "spr_bank8": grand_bank(True)}
