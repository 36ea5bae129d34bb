"""Full-screen pictures: one background per screen and the level pictures from level 81 on.

Every one keeps the top ~200 px pale and quiet (black purse text and the gauge stand there)
and the strip below y 1180 plain (the banner covers it). The middle stays light enough for
black amounts over rising coins.
"""
import math
import random

from svg import *
from build import *
from money import stack, bar, coin, brilliant, Ids

W, H = 720, 1280


def cloud(cx, cy, s, col=WHITE, op=1):
    d = ("M%s %sA%s %s 0 0 1 %s %sA%s %s 0 0 1 %s %sA%s %s 0 0 1 %s %sA%s %s 0 0 1 %s %sZ" % tuple(n(v) for v in (
        cx - s, cy, s * 0.42, s * 0.42, cx - s * 0.45, cy - s * 0.35, s * 0.5, s * 0.5, cx + s * 0.3, cy - s * 0.42,
        s * 0.42, s * 0.42, cx + s * 0.85, cy - s * 0.1, s * 0.2, s * 0.2, cx + s, cy)))
    return path(d, fill=col, op=op)


def hills(y, amp, col, seed, step=120):
    rnd = random.Random(seed)
    d = "M0 %s" % n(y)
    x = 0
    while x < W:
        nx = x + step
        d += "Q%s %s %s %s" % (n(x + step / 2), n(y - amp * (0.6 + rnd.random() * 0.8)), n(nx), n(y))
        x = nx
    return path(d + "L%d %dL0 %dZ" % (W, H, H), fill=col)


def skyline(y, col, seed, hmin=60, hmax=200, wmin=40, wmax=90, windows=None):
    rnd = random.Random(seed)
    out = []
    x = -10
    d = ""
    wins = []
    while x < W:
        w = rnd.randint(wmin, wmax)
        h = rnd.randint(hmin, hmax)
        d += "M%d %dL%d %dL%d %dL%d %dZ" % (x, y, x, y - h, x + w, y - h, x + w, y)
        if windows:
            for wy in range(y - h + 14, y - 14, 26):
                for wx in range(x + 10, x + w - 14, 20):
                    wins.append("M%d %dh8v12h-8Z" % (wx, wy))
        x += w + rnd.randint(-6, 4)
    out.append(path(d, fill=col))
    if windows:
        out.append(path("".join(wins), fill=windows))
    return out


def sky(s, gid, top, bottom, y1=900):
    return rect(0, 0, W, H, 0, fill=s.lin(gid, 0, 0, 0, y1, [(0, top), (1, bottom)]))


def bottom_strip(col):
    return rect(0, 1180, W, 100, 0, fill=col)


def sun(s, cx, cy, r):
    halo = s.rad("sun", cx, cy, r * 2.4, [(0, "#FFF6C8", 0.9), (0.45, "#FFF6C8", 0.4), (1, "#FFF6C8", 0)])
    return [circle(cx, cy, r * 2.4, fill=halo), circle(cx, cy, r, fill="#FFE98A"), circle(cx, cy, r * 0.8, fill="#FFF3B8")]


def tiles(y0, y1, col, gap=60, rows=None):
    """Paving joints: horizontal courses and staggered vertical joints."""
    d = ""
    rows = rows or gap * 0.5
    y = y0
    k = 0
    while y < y1:
        d += "M0 %sH%d" % (n(y), W)
        off = (k % 2) * gap / 2
        x = off
        while x < W:
            d += "M%s %sV%s" % (n(x), n(y), n(min(y + rows, y1)))
            x += gap
        y += rows
        k += 1
    return path(d, fill="none", stroke=col, sw=3)


# --- Backgrounds ------------------------------------------------------------------------------

def bg_play():
    s = Svg(W, H)
    s.add(sky(s, "sk", "#EAF8FF", "#BFE6FF", 820), sun(s, 600, 150, 46))
    s.add(cloud(150, 330, 90, op=0.95), cloud(540, 420, 70, op=0.9), cloud(360, 250, 50, op=0.8), cloud(90, 560, 56, op=0.8))
    s.add(hills(760, 90, "#CDEBC0", 3, 180), skyline(780, "#E3D9F0", 7, 40, 130, 40, 80, "#F2ECF8"))
    s.add(hills(830, 60, "#B4E09A", 5, 150), hills(880, 40, "#9BD67E", 9, 110))
    for x, sz in ((70, 120), (650, 140), (560, 96)):
        s.add(tree(x, 935, sz))
    s.add(bush(200, 960, 36), bush(470, 962, 30))
    s.add(rect(0, 960, W, 40, 0, fill="#8BCB6E"), rect(0, 990, W, 14, 0, fill="#D9CDB8"), line(0, 990, W, 990, stroke="#B7A78C", sw=3))
    pave = s.lin("pv", 0, 1000, 0, 1180, [(0, "#F3EBDD"), (1, "#E6DBC8")])
    s.add(rect(0, 1004, W, 176, 0, fill=pave), tiles(1004, 1180, "#D9CCB4", 90, 44))
    s.add(bottom_strip("#CBBFA9"))
    # Flowers along the verge.
    for i, x in enumerate(range(30, 720, 64)):
        c = ("#FF8FB1", "#FFD23F", "#FFFFFF")[i % 3]
        s.add(circle(x, 975 - (i % 2) * 6, 6, fill=c, stroke=INK, sw=2))
    return s


# The shop's column of five upgrade buttons (600 x 140, centred at x 360, y 300 + 185 k):
# the pegboard stands behind all of it, and what hangs on it shows in the gaps and margins.
SHOP_TOP, SHOP_BOTTOM = 230, 1110


def bg_upgrade():
    s = Svg(W, H)
    wall = s.lin("wl", 0, 0, 0, 1140, [(0, "#FFF3DF"), (1, "#F4DDB8")])
    s.add(rect(0, 0, W, H, 0, fill=wall))
    planks = "".join("M%d 0V1140" % x for x in range(90, 720, 90))
    s.add(path(planks, fill="none", stroke="#E9CFA6", sw=4))
    # Pegboard with the tools of each upgrade, pale so buttons read over it.
    top, bottom = SHOP_TOP - 26, SHOP_BOTTOM + 24
    s.add(rect(24, top, 672, bottom - top, 24, fill="#F7E7CB", stroke="#E2C79C", sw=5))
    holes = "".join("M%d %dh6v6h-6Z" % (x, y) for x in range(42, 680, 48) for y in range(top + 14, bottom - 10, 46))
    s.add(path(holes, fill="#E2C79C"))
    pale = "#E8D2AE"
    s.add(path(gear_d(634, 578, 44, 34, 10), fill=pale), circle(634, 578, 15, fill="#F7E7CB"),
          path(gear_d(92, 762, 38, 29, 9), fill=pale), circle(92, 762, 13, fill="#F7E7CB"),
          path(gear_d(640, 948, 30, 23, 8), fill=pale), circle(640, 948, 10, fill="#F7E7CB"))
    # Wrench and hammer silhouettes, hanging across the gap under the top button.
    s.add(g([rect(-10, -70, 20, 140, 8, fill=pale), circle(0, -80, 26, fill=pale), rect(-8, -112, 16, 36, 2, fill="#F7E7CB")],
            tr="translate(150 392) rotate(-78)"),
          g([rect(-9, -60, 18, 130, 6, fill=pale), rect(-40, -84, 80, 30, 8, fill=pale)], tr="translate(560 392) rotate(80)"))
    # A slim beam: the purse line stands just under it.
    s.add(rect(0, 0, W, 14, 0, fill="#E7C89A"), line(0, 14, W, 14, stroke="#D4B17D", sw=4))
    # Skirting board and floor under the column.
    s.add(rect(0, 1146, W, 34, 0, fill="#D9A066"), rect(0, 1140, W, 12, 0, fill="#E8B47A"),
          line(0, 1152, W, 1152, stroke="#B98148", sw=4))
    s.add(bottom_strip("#B98148"))
    return s


def bunting(s, y0, sag, cols, x0=-20, x1=740, k=13):
    d = "M%s %sQ%s %s %s %s" % (n(x0), n(y0), n((x0 + x1) / 2), n(y0 + sag * 2), n(x1), n(y0))
    out = [path(d, fill="none", stroke="#B7A78C", sw=3)]
    for i in range(k):
        t = (i + 0.5) / k
        x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * (x0 + x1) / 2 + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * (y0 + sag * 2) + t * t * y0
        out.append(poly([(x - 20, y), (x + 20, y), (x, y + 40)], fill=cols[i % len(cols)], stroke=INK, sw=2.5, op=0.85))
    return out


def bg_auction():
    s = Svg(W, H)
    s.add(sky(s, "sk", "#F1FAFF", "#CDEBFF", 600), cloud(560, 180, 60, op=0.9), cloud(170, 130, 44, op=0.8))
    # Buildings round the plaza.
    fac = [(0, 150, 330, "#F7E0D0"), (150, 130, 260, "#FFF0C8"), (280, 160, 300, "#E6F0DC"), (440, 130, 270, "#E8E2F4"), (570, 150, 340, "#FBE3E6")]
    for x0, w, h, c in fac:
        top = 720 - h
        s.add(rect(x0, top, w, h, 0, fill=c), rect(x0 - 4, top - 14, w + 8, 16, 2, fill="#FFFFFF", op=0.8))
        for wy in range(top + 30, 680, 70):
            for wx in range(x0 + 22, x0 + w - 30, 46):
                s.add(rect(wx, wy, 26, 38, 12, fill="#D6EBF7"))
    s.add(path("".join("M%d %dV%d" % (x, 720 - 340, 720) for x in (150, 280, 440, 570)), fill="none", stroke="#FFFFFF", sw=4, op=0.7))
    s.add(bunting(s, 330, 60, ["#FF8FB1", "#FFD23F", "#7FD1F0", "#9BE58A"]))
    plaza = s.lin("pz", 0, 720, 0, 1180, [(0, "#F2E6D2"), (1, "#E5D5BA")])
    s.add(rect(0, 720, W, 460, 0, fill=plaza))
    # Radiating joints from a point far up the plaza, and courses that widen towards us.
    d = ""
    for k in range(-8, 9):
        d += "M%d 720L%d 1180" % (360 + k * 50, 360 + k * 140)
    y = 720
    gap = 18
    while y < 1180:
        d += "M0 %dH720" % y
        y += gap
        gap = gap * 1.25
    s.add(path(d, fill="none", stroke="#D7C4A4", sw=3))
    s.add(ellipse(360, 790, 200, 34, fill="#E2D0B0"))
    # Lamp posts stand below the arrows (120 x 160 at x 60 and 660, y 580 to 740), not under them.
    for x in (60, 660):
        s.add(line(x, 842, x, 1000, stroke="#6A6585", sw=8), circle(x, 830, 18, fill="#FFF3B8", stroke="#6A6585", sw=5),
              rect(x - 14, 1000, 28, 14, 3, fill="#6A6585"))
    s.add(bush(40, 720, 46), bush(700, 720, 40), bottom_strip("#D3C1A2"))
    return s


def bg_lotto():
    s = Svg(W, H)
    back = s.lin("bk", 0, 0, 0, 1100, [(0, "#FFF4F8"), (1, "#F6DDF0")])
    s.add(rect(0, 0, W, H, 0, fill=back))
    s.add(path("".join("M%d 0h45v1080h-45Z" % x for x in range(0, 720, 90)), fill="#FBE6F1"))
    # Pale striped awning along the top, scalloped hem.
    s.add(awning(-10, -6, 740, 96, ("#FFFFFF", "#FFC9D8"), 10))
    rnd = random.Random(4)
    conf = ["#FFD23F", "#7FD1F0", "#9BE58A", "#FF8FB1", "#B89CF0"]
    for i in range(46):
        x, y = rnd.randint(10, 710), rnd.randint(150, 1040)
        c = conf[i % 5]
        if i % 3 == 0:
            s.add(poly(star_pts(x, y, 10, 4.5, 5, rnd.randint(0, 70)), fill=c, op=0.55))
        else:
            s.add(rect(x - 7, y - 3, 14, 6, 3, fill=c, op=0.5, tr="rotate(%d %d %d)" % (rnd.randint(0, 180), x, y)))
    # A string of bulbs.
    d = "M-10 170Q360 250 730 170"
    s.add(path(d, fill="none", stroke="#C9A3B8", sw=3))
    for i in range(12):
        t = (i + 0.5) / 12
        x = (1 - t) ** 2 * -10 + 2 * t * (1 - t) * 360 + t * t * 730
        y = (1 - t) ** 2 * 170 + 2 * t * (1 - t) * 250 + t * t * 170
        s.add(circle(x, y + 10, 9, fill=("#FFE680", "#FFB3C7", "#A8E6FF")[i % 3], stroke="#C9A3B8", sw=2.5))
    # Booth counter.
    s.add(rect(0, 1070, W, 110, 0, fill="#E85A7A"), rect(0, 1056, W, 22, 0, fill="#FFD23F"),
          line(0, 1078, W, 1078, stroke="#C7365A", sw=4))
    for x in range(60, 720, 120):
        s.add(poly(star_pts(x, 1128, 20, 9), fill="#FFD23F", op=0.85))
    s.add(bottom_strip("#C7365A"))
    return s


def bg_other():
    s = Svg(W, H)
    back = s.lin("bk", 0, 0, 0, 1280, [(0, "#F4FBF8"), (0.6, "#E4F2F4"), (1, "#E6E4F7")])
    s.add(rect(0, 0, W, H, 0, fill=back))
    s.add(circle(620, 420, 220, fill="#DDF1EC", op=0.8), circle(80, 820, 260, fill="#E3E9F8", op=0.8),
          circle(560, 1060, 160, fill="#EAE3F6", op=0.8))
    s.add(path("M0 980Q180 930 360 980T720 980V1180H0Z", fill="#D9EDE8"),
          path("M0 1040Q200 1000 400 1040T800 1040V1180H0Z", fill="#CDE6E0"))
    for x, y, r in ((140, 330, 12), (560, 640, 9), (300, 880, 10), (640, 220, 7), (90, 560, 7)):
        s.add(sparkle(x, y, r, fill="#FFFFFF"))
    s.add(bottom_strip("#BFDCD5"))
    return s


# --- Level pictures ---------------------------------------------------------------------------

def coin_heap(ids, cx, by, w, h, seed, count=26):
    """A mound of gold coins and a few bars."""
    rnd = random.Random(seed)
    d = "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(n(v) for v in (
        cx - w / 2, by, cx - w * 0.3, by - h * 1.05, cx, by - h, cx + w * 0.3, by - h * 1.05, cx + w / 2, by))
    out = [path(d, fill=GOLD[2], stroke=INK, sw=4),
           path("M%s %sQ%s %s %s %s" % tuple(n(v) for v in (cx - w * 0.38, by - h * 0.2, cx - w * 0.2, by - h * 0.85, cx, by - h * 0.88)),
                fill="none", stroke=GOLD[0], sw=5, lc="round", op=0.8)]
    for _ in range(count):
        t = rnd.random()
        x = cx - w * 0.42 + t * w * 0.84
        top = by - h * (1 - ((x - cx) / (w / 2)) ** 2) * 0.95
        y = top + rnd.random() * (by - top) * 0.8
        out.append(ellipse(x, y, 13, 6, fill=GOLD[1], stroke=GOLD[3], sw=2))
    return out


def vault():
    s = Svg(W, H)
    ids = Ids(s)
    wall = s.lin("wl", 0, 0, 0, 900, [(0, "#FBF4E4"), (1, "#EADBC0")])
    s.add(rect(0, 0, W, H, 0, fill=wall), tiles(230, 900, "#E0CDAA", 120, 60))
    s.add(rect(0, 200, W, 30, 0, fill="#E3CFA8"))
    floor = s.lin("fl", 0, 900, 0, 1180, [(0, "#D9C7A6"), (1, "#C9B38C")])
    s.add(rect(0, 900, W, 280, 0, fill=floor), line(0, 900, W, 900, stroke="#B89E74", sw=5))
    d = "".join("M%d 900L%d 1180" % (360 + k * 90, 360 + k * 200) for k in range(-5, 6))
    s.add(path(d, fill="none", stroke="#BFA67E", sw=3))
    # The vault door, swung open on the right; its round doorway on the left shows the gold.
    s.add(circle(300, 600, 250, fill="#9AA3B0", stroke=INK, sw=6), circle(300, 600, 222, fill="#6E7887", stroke=INK, sw=4),
          circle(300, 600, 206, fill="#FFE9A8"))
    glow = s.rad("gv", 300, 640, 200, [(0, "#FFFBEA"), (1, "#FFD97A")])
    s.add(circle(300, 600, 200, fill=glow))
    s.add(coin_heap(ids, 300, 770, 360, 170, 1, 30), bar(210, 780, 110, 50), bar(390, 785, 110, 50), bar(300, 740, 110, 50))
    s.add(rect(96, 770, 408, 40, 0, fill="#6E7887"), circle(300, 600, 206, fill="none", stroke=INK, sw=5))
    for i in range(12):
        a = math.radians(i * 30)
        s.add(circle(300 + 236 * math.cos(a), 600 + 236 * math.sin(a), 8, fill="#C9D0DA", stroke=INK, sw=3))
    s.add(ellipse(620, 600, 72, 250, fill="#B7C1CD", stroke=INK, sw=6), ellipse(632, 600, 52, 200, fill="#9AA3B0", stroke=INK, sw=4))
    for dy in (-70, 0, 70):
        s.add(line(600, 600 + dy, 660, 600 + dy, stroke=INK, sw=8), line(600, 600 + dy, 660, 600 + dy, stroke="#E9EEF2", sw=4))
    s.add(circle(634, 600, 22, fill="#E9EEF2", stroke=INK, sw=4))
    s.add(stack(90, 1010, 6, 34, 12, 12), stack(170, 1030, 3, 34, 12, 12), stack(610, 1020, 5, 34, 12, 12),
          sparkle(220, 470, 16), sparkle(400, 520, 12), sparkle(300, 430, 9), bottom_strip("#BFA67E"))
    return s


def treasury():
    s = Svg(W, H)
    ids = Ids(s)
    wall = s.lin("wl", 0, 0, 0, 960, [(0, "#FFF8E6"), (1, "#F6E2B6")])
    s.add(rect(0, 0, W, H, 0, fill=wall))
    # Shelves of gold bars between golden pillars.
    for y in (330, 520, 710):
        s.add(rect(60, y, 600, 18, 4, fill="#C98A4E", stroke=INK, sw=4))
        for x in range(110, 640, 84):
            s.add(bar(x, y, 76, 36))
    for x in (30, 690):
        s.add(column(x, 200, 960, 40, ("#FFF3B0", GOLD[1], GOLD[3])))
    s.add(rect(0, 200, W, 24, 0, fill=GOLD[1]), line(0, 224, W, 224, stroke=GOLD[3], sw=4))
    floor = s.lin("fl", 0, 940, 0, 1180, [(0, "#F0D9A8"), (1, "#DDBF85")])
    s.add(rect(0, 950, W, 230, 0, fill=floor), poly([(300, 950), (420, 950), (560, 1180), (160, 1180)], fill="#E2404F"),
          poly([(318, 950), (402, 950), (520, 1180), (200, 1180)], fill="none", stroke=GOLD[1], sw=4))
    s.add(coin_heap(ids, 130, 1000, 220, 120, 3, 16), coin_heap(ids, 590, 1010, 240, 140, 5, 18),
          brilliant(590, 860, 70, 56, EMERALD), brilliant(130, 870, 60, 48, RUBY))
    s.add(sparkle(200, 300, 12), sparkle(520, 480, 14), sparkle(340, 680, 10), sparkle(610, 290, 9), bottom_strip("#C9A66A"))
    return s


def bank_tower():
    s = Svg(W, H)
    s.add(sky(s, "sk", "#F2FAFF", "#BFE3FF", 900), cloud(140, 300, 70, op=0.9), cloud(600, 470, 56, op=0.85))
    s.add(skyline(900, "#D7E3F2", 11, 160, 380, 50, 90, "#E8F0F8"))
    body = s.lin("tw", 250, 0, 470, 0, [(0, "#F4FAFF"), (0.55, "#A9D2F2"), (1, "#6C9CCB")])
    # The bank's tower, crowned with the won emblem.
    s.add(rect(250, 400, 220, 610, 0, fill=body, stroke=INK, sw=5))
    for x in range(272, 460, 28):
        s.add(line(x, 410, x, 1000, stroke="#7FA9D1", sw=3))
    for y in range(430, 1000, 36):
        s.add(line(252, y, 468, y, stroke=WHITE, sw=3, op=0.6))
    s.add(poly([(236, 400), (484, 400), (440, 350), (280, 350)], fill=GOLD[1], stroke=INK, sw=5),
          coin_sign(360, 294, 54), line(360, 240, 360, 210, stroke=INK, sw=5), circle(360, 206, 8, fill="#E84A5F", stroke=INK, sw=3))
    for x0, w, h, c in ((40, 150, 420, "#FFF0D8"), (540, 150, 480, "#E9E4F7"), (160, 100, 260, "#E6F4E4"), (470, 90, 300, "#FBE3E6")):
        top = 1010 - h
        s.add(rect(x0, top, w, h, 0, fill=c, stroke=INK, sw=4))
        s.add(grid_pale(x0 + 16, top + 24, w - 32, h - 40))
    s.add(rect(0, 1000, W, 180, 0, fill="#E8E0D2"), line(0, 1004, W, 1004, stroke="#C9BDA8", sw=4),
          tiles(1010, 1180, "#D6CAB4", 100, 50), bottom_strip("#C9BDA8"))
    s.add(sparkle(500, 300, 14), sparkle(220, 320, 10))
    return s


def grid_pale(x, y, w, h):
    d = ""
    for yy in range(int(y), int(y + h - 30), 42):
        for xx in range(int(x), int(x + w - 18), 34):
            d += "M%d %dh20v28h-20Z" % (xx, yy)
    return path(d, fill="#CFE3F2", stroke=INK, sw=2.5)


def palace():
    s = Svg(W, H)
    s.add(sky(s, "sk", "#FFF9EC", "#FFE3B8", 800), sun(s, 360, 330, 60))
    s.add(hills(780, 60, "#F3D9A6", 2, 180))
    # A golden palace: a great dome between two towers.
    wall = ("#FFFDF5", "#FFF3D6", "#E8CC96")
    s.add(rect(110, 560, 500, 400, 0, fill=wall[1], stroke=INK, sw=5))
    for x in (60, 580):
        s.add(rect(x, 440, 80, 520, 0, fill=wall[0], stroke=INK, sw=5),
              path("M%d 440Q%d 360 %d 330Q%d 360 %d 440Z" % (x - 6, x + 10, x + 40, x + 70, x + 86), fill=GOLD[1], stroke=INK, sw=5),
              line(x + 40, 330, x + 40, 296, stroke=INK, sw=4), circle(x + 40, 292, 7, fill=GOLD[1], stroke=INK, sw=3))
        for y in (500, 620, 740):
            s.add(window(x + 22, y, 36, 70, arch=True))
    dome_fill = s.rad("dm", 330, 420, 230, [(0, "#FFF3B0"), (0.6, GOLD[1]), (1, GOLD[3])])
    s.add(path("M200 560Q200 380 360 330Q520 380 520 560Z", fill=dome_fill, stroke=INK, sw=5),
          path("M360 330Q320 420 330 560M360 330Q400 420 390 560M360 330Q260 420 260 560M360 330Q460 420 460 560", fill="none", stroke=GOLD[3], sw=3),
          line(360, 330, 360, 270, stroke=INK, sw=5), poly(star_pts(360, 256, 20, 9), fill=GOLD[1], stroke=INK, sw=3))
    s.add(rect(180, 548, 360, 22, 4, fill=GOLD[2], stroke=INK, sw=4))
    for x in range(160, 600, 64):
        s.add(column(x, 600, 940, 22, ("#FFFFFF", "#FFF6DC", GOLD[2])))
    s.add(door(318, 800, 84, 140, ("#FFE9A8", GOLD[2], GOLD[3]), arch=True, double=True))
    garden = s.lin("gd", 0, 940, 0, 1180, [(0, "#A8DD84"), (1, "#86C96A")])
    s.add(rect(0, 950, W, 230, 0, fill=garden), poly([(300, 950), (420, 950), (520, 1180), (200, 1180)], fill="#F3E6CC"))
    # Fountains on either side of the path.
    for x in (130, 590):
        s.add(ellipse(x, 1080, 90, 24, fill="#BFEAF7", stroke=INK, sw=4), rect(x - 10, 1000, 20, 80, 4, fill=WHITE, stroke=INK, sw=3),
              path("M%d 1000Q%d 950 %d 1060M%d 1000Q%d 950 %d 1060" % (x, x - 50, x - 70, x, x + 50, x + 70), fill="none", stroke="#7FD1F0", sw=6, lc="round"))
    s.add(bush(40, 960, 40), bush(680, 960, 40), bottom_strip("#74B85A"))
    s.add(sparkle(250, 420, 14), sparkle(470, 380, 11))
    return s


def gold_tower(s, x0, w, h, top_kind, base=1000):
    top = base - h
    fill = s.lin("t%d" % x0, x0, 0, x0 + w, 0, [(0, "#FFF0A8"), (0.45, GOLD[1]), (1, GOLD[2])])
    out = [rect(x0, top, w, h, 0, fill=fill, stroke=INK, sw=4),
           rect(x0 + w * 0.76, top + 2, w * 0.24 - 2, h - 4, 0, fill=GOLD[3], op=0.35)]
    d = "".join("M%d %dV%d" % (x, top + 16, base - 8) for x in range(int(x0 + 16), int(x0 + w - 8), 18))
    out.append(path(d, fill="none", stroke="#FFF7D6", sw=4, op=0.7))
    d = "".join("M%d %dH%d" % (x0 + 4, y, x0 + w - 4) for y in range(top + 40, base, 60))
    out.append(path(d, fill="none", stroke=GOLD[3], sw=3, op=0.5))
    cx = x0 + w / 2
    if top_kind == "spire":
        out += [poly([(x0 + w * 0.2, top), (cx, top - 70), (x0 + w * 0.8, top)], fill=GOLD[2], stroke=INK, sw=4),
                circle(cx, top - 74, 6, fill=GOLD[0], stroke=INK, sw=2.5)]
    elif top_kind == "dome":
        out += [path("M%s %sA%s %s 0 0 1 %s %sZ" % (n(x0 + 8), n(top), n(w / 2 - 8), n(w / 2 - 8), n(x0 + w - 8), n(top)),
                     fill=GOLD[1], stroke=INK, sw=4),
                line(cx, top - w / 2 + 8, cx, top - w / 2 - 22, stroke=INK, sw=4)]
    else:
        pts = [(x0 + 4, top), (x0 + 4, top - 36), (x0 + w * 0.27, top - 14), (cx, top - 44), (x0 + w * 0.73, top - 14),
               (x0 + w - 4, top - 36), (x0 + w - 4, top)]
        out += [poly(pts, fill=GOLD[1], stroke=INK, sw=4), circle(cx, top - 18, 7, fill=RUBY[1], stroke=INK, sw=2.5)]
    return out


def gold_city():
    s = Svg(W, H)
    ids = Ids(s)
    s.add(sky(s, "sk", "#FFF6E4", "#FFC9A3", 900), sun(s, 360, 700, 110))
    s.add(cloud(140, 320, 70, "#FFFFFF", 0.7), cloud(590, 260, 60, "#FFFFFF", 0.7))
    s.add(skyline(1000, "#F6C98E", 21, 200, 460, 50, 90, "#FFE2B0"))
    for x0, w, h, k in ((30, 110, 520, "spire"), (160, 80, 380, "dome"), (250, 130, 640, "crown"),
                        (400, 90, 470, "dome"), (500, 120, 590, "spire"), (635, 80, 420, "crown")):
        s.add(gold_tower(s, x0, w, h, k))
    # Coins drifting down over the city.
    rnd = random.Random(8)
    for _ in range(14):
        x, y = rnd.randint(30, 690), rnd.randint(250, 700)
        s.add(ellipse(x, y, 11, 5, fill=GOLD[1], stroke=GOLD[3], sw=2, tr="rotate(%d %d %d)" % (rnd.randint(-40, 40), x, y)))
    s.add(rect(0, 1000, W, 180, 0, fill="#F0D4A2"), line(0, 1002, W, 1002, stroke="#C99E5C", sw=4),
          tiles(1008, 1180, "#E0BE86", 100, 50), bottom_strip("#C99E5C"))
    # A giant coin on a plinth at the end of the boulevard.
    s.add(rect(300, 960, 120, 44, 6, fill=STONE[0], stroke=INK, sw=4), coin(ids, 360, 900, 56, GOLD, 5))
    for x, y, r in ((120, 560, 14), (600, 420, 16), (330, 300, 10), (470, 640, 12), (420, 860, 10)):
        s.add(sparkle(x, y, r))
    return s


def sky_castle():
    s = Svg(W, H)
    s.add(sky(s, "sk", "#F4FAFF", "#D8ECFF", 1000))
    # A rainbow arching behind the island.
    for i, c in enumerate(("#FFB3B3", "#FFD9A8", "#FFF3A8", "#C8F0B0", "#B3E0FF", "#D4C4FF")):
        r = 400 - i * 22
        s.add(path("M%d 900A%d %d 0 0 1 %d 900" % (360 - r, r, r, 360 + r), fill="none", stroke=c, sw=22, op=0.85))
    s.add(cloud(120, 930, 110), cloud(560, 950, 120), cloud(360, 1010, 140))
    # The floating island and its golden castle.
    s.add(path("M120 760Q360 700 600 760L520 860Q420 960 360 1000Q300 960 200 860Z", fill="#C9A27A", stroke=INK, sw=5),
          path("M120 760Q360 700 600 760Q600 790 560 796Q360 770 160 796Q120 790 120 760Z", fill="#8FD66A", stroke=INK, sw=5))
    wall = ("#FFF8E0", "#FFE9A8", GOLD[3])
    s.add(rect(220, 560, 280, 200, 0, fill=wall[0], stroke=INK, sw=5))
    for x0 in (180, 470):
        s.add(rect(x0, 470, 70, 290, 0, fill=wall[1], stroke=INK, sw=5),
              poly([(x0 - 10, 470), (x0 + 35, 390), (x0 + 80, 470)], fill=GOLD[1], stroke=INK, sw=5),
              flag(x0 + 35, 340, 44, "#E84A5F"), window(x0 + 20, 520, 30, 50, arch=True))
    s.add(rect(300, 440, 120, 320, 0, fill=wall[1], stroke=INK, sw=5),
          poly([(290, 440), (360, 330), (430, 440)], fill=GOLD[1], stroke=INK, sw=5), circle(360, 320, 10, fill=GOLD[1], stroke=INK, sw=3))
    for x in range(220, 500, 28):
        s.add(rect(x, 544, 16, 18, 0, fill=wall[0], stroke=INK, sw=3))
    s.add(door(330, 660, 60, 100, ("#FFE9A8", GOLD[2], GOLD[3]), arch=True), window(335, 480, 50, 70, arch=True))
    # Gold pouring off the island's edge.
    s.add(path("M540 790Q560 880 550 1000L580 1000Q590 880 566 790Z", fill=GOLD[1], stroke=INK, sw=3))
    for y in (860, 920, 980):
        s.add(ellipse(563, y, 10, 5, fill=GOLD[0]))
    s.add(cloud(620, 320, 60, op=0.9), cloud(120, 380, 50, op=0.9), bottom_strip("#E3F0FF"),
          rect(0, 1100, W, 80, 0, fill="#F3F8FF"), cloud(200, 1110, 90), cloud(560, 1120, 80))
    s.add(sparkle(560, 520, 14), sparkle(150, 600, 12), sparkle(360, 280, 9))
    return s


def golden_world():
    s = Svg(W, H)
    s.add(sky(s, "sk", "#FFF5E2", "#E8D4FF", 1100))
    rnd = random.Random(12)
    for _ in range(40):
        x, y = rnd.randint(10, 710), rnd.randint(240, 1000)
        s.add(circle(x, y, rnd.choice((2.5, 3.5, 5)), fill="#FFFFFF", op=0.9))
    # A golden planet with a jewelled ring, a crown above it.
    s.add(path("M90 640Q360 500 630 640", fill="none", stroke="#B89CF0", sw=26, op=0.8, lc="round"))
    pl = s.rad("pl", 300, 540, 260, [(0, "#FFF6C8"), (0.5, GOLD[1]), (1, GOLD[3])])
    s.add(circle(360, 640, 190, fill=pl, stroke=INK, sw=5),
          path("M200 560Q360 520 520 560", fill="none", stroke="#FFF3B0", sw=10, op=0.7, lc="round"),
          path("M190 690Q360 730 530 690", fill="none", stroke=GOLD[3], sw=10, op=0.5, lc="round"))
    s.add(path("M90 640Q360 780 630 640", fill="none", stroke=INK, sw=34, lc="round"),
          path("M90 640Q360 780 630 640", fill="none", stroke="#C9B3FF", sw=26, lc="round"))
    for t in (0.12, 0.3, 0.5, 0.7, 0.88):
        x = (1 - t) ** 2 * 90 + 2 * t * (1 - t) * 360 + t * t * 630
        y = (1 - t) ** 2 * 640 + 2 * t * (1 - t) * 780 + t * t * 640
        col = (RUBY, EMERALD, DIAMOND, SAPPHIRE, RUBY)[int(t * 5)]
        s.add(brilliant(x, y, 30, 26, col))
    s.add(g([poly([(-80, 40), (-90, -30), (-40, 0), (0, -56), (40, 0), (90, -30), (80, 40)], fill=GOLD[1], stroke=INK, sw=5),
             rect(-84, 30, 168, 30, 6, fill=GOLD[2], stroke=INK, sw=4),
             circle(0, -62, 10, fill=GOLD[0], stroke=INK, sw=3), circle(-92, -34, 8, fill=GOLD[0], stroke=INK, sw=3),
             circle(92, -34, 8, fill=GOLD[0], stroke=INK, sw=3), brilliant(0, 10, 30, 28, RUBY)], tr="translate(360 330)"))
    # A shining city on the horizon.
    s.add(skyline(1060, "#F6D58E", 31, 80, 220, 40, 70, "#FFF0C0"), rect(0, 1050, W, 130, 0, fill="#F0D9A8"),
          line(0, 1052, W, 1052, stroke="#C99E5C", sw=4), bottom_strip("#C9A66A"))
    s.add(sparkle(150, 460, 16), sparkle(590, 420, 14), sparkle(560, 860, 12), sparkle(130, 880, 10), sparkle(360, 230, 9))
    return s


def images():
    return {"spr_bgPlay": bg_play(), "spr_bgUpgrade": bg_upgrade(), "spr_bgAuction": bg_auction(),
            "spr_bgLotto": bg_lotto(), "spr_bgOther": bg_other(),
            "spr_bank9": vault(), "spr_bank10": treasury(), "spr_bank11": bank_tower(), "spr_bank12": palace(),
            "spr_bank13": gold_city(), "spr_bank14": sky_castle(), "spr_bank15": golden_world()}
