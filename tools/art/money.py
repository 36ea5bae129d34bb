"""The rising money popups (worth more with every step) and the four badges."""
import math

from svg import *

NOTE_BLUE = ("#D4E8FF", "#7FB5F0", "#3E74BC")
NOTE_RED = ("#FFE0C8", "#FF9F6B", "#C4552A")
NOTE_GREEN = ("#DDF7D4", "#8ED98B", "#3C9A47")
NOTE_GOLD = ("#FFF2C6", "#FFD36B", "#C28A16")


class Ids:
    def __init__(self, s):
        self.s, self.k = s, 0

    def rad(self, cx, cy, r, stops):
        self.k += 1
        return self.s.rad("r%d" % self.k, cx, cy, r, stops)

    def lin(self, x1, y1, x2, y2, stops):
        self.k += 1
        return self.s.lin("l%d" % self.k, x1, y1, x2, y2, stops)


def coin(ids, cx, cy, r, m, sw=3):
    """A coin seen face on, its rim showing below."""
    face = ids.rad(cx - r * 0.35, cy - r * 0.4, r * 1.5, [(0, m[0]), (0.55, m[1]), (1, m[2])])
    return [circle(cx, cy + r * 0.16, r, fill=m[3], stroke=INK, sw=sw),
            circle(cx, cy, r, fill=face, stroke=INK, sw=sw),
            circle(cx, cy, r * 0.74, fill="none", stroke=m[3], sw=max(2, r * 0.08), op=0.7),
            won_sign(cx, cy + r * 0.02, r * 0.72, color=m[3], sw=max(2.2, r * 0.11)),
            path("M%s %sA%s %s 0 0 1 %s %s" % (n(cx - r * 0.62), n(cy - r * 0.2), n(r * 0.66), n(r * 0.66),
                                                n(cx - r * 0.1), n(cy - r * 0.64)),
                 fill="none", stroke=WHITE, sw=max(2.4, r * 0.12), lc="round", op=0.8)]


def disc(cx, cy, rx, ry, th, m):
    """One coin of a stack, seen from the side and a little above."""
    side = "M%s %sL%s %sA%s %s 0 0 0 %s %sL%s %sZ" % tuple(n(v) for v in (
        cx - rx, cy, cx - rx, cy + th, rx, ry, cx + rx, cy + th, cx + rx, cy))
    return [path(side, fill=m[2], stroke=INK, sw=2.5),
            ellipse(cx, cy, rx, ry, fill=m[1], stroke=INK, sw=2.5),
            ellipse(cx, cy, rx * 0.68, ry * 0.6, fill="none", stroke=m[3], sw=2, op=0.6)]


def stack(cx, base_y, count, rx=22, ry=8, th=7, m=GOLD):
    out = []
    for i in range(count):
        out += disc(cx, base_y - i * th, rx, ry, th, m)
    out.append(line(cx - rx * 0.5, base_y - (count - 1) * th - ry * 0.3, cx - rx * 0.1,
                    base_y - (count - 1) * th - ry * 0.6, stroke=WHITE, sw=2.5, op=0.8))
    return out


def note(cx, cy, w, h, col, angle=0):
    """A banknote: inner border, a portrait medallion and the won mark."""
    light, base, dark = col
    body = [rect(cx - w / 2, cy - h / 2, w, h, 5, fill=base, stroke=INK, sw=3),
            rect(cx - w / 2 + 5, cy - h / 2 + 5, w - 10, h - 10, 3, fill="none", stroke=light, sw=2.5),
            ellipse(cx - w * 0.2, cy, h * 0.27, h * 0.3, fill=light, stroke=dark, sw=2.5),
            won_sign(cx + w * 0.2, cy, h * 0.36, color=dark, sw=3)]
    tr = "rotate(%s %s %s)" % (n(angle), n(cx), n(cy)) if angle else None
    return [g(body, tr=tr)]


def bundle(cx, cy, w, h, col, angle=0):
    """A thick brick of notes with a paper band round its middle."""
    light, base, dark = col
    parts = []
    for i in range(3, 0, -1):
        parts.append(rect(cx - w / 2 + i * 1.5, cy - h / 2 + i * 3, w, h, 5, fill=dark, stroke=INK, sw=2.5))
    parts += [rect(cx - w / 2, cy - h / 2, w, h, 5, fill=base, stroke=INK, sw=3),
              rect(cx - w / 2 + 5, cy - h / 2 + 5, w - 10, h - 10, 3, fill="none", stroke=light, sw=2.5),
              ellipse(cx - w * 0.28, cy, h * 0.22, h * 0.26, fill=light, stroke=dark, sw=2),
              rect(cx - w * 0.06, cy - h / 2 - 2, w * 0.2, h + 13, 3, fill="#FFFDF4", stroke=INK, sw=2.5),
              line(cx - w * 0.01, cy - h * 0.2, cx + w * 0.09, cy - h * 0.2, stroke=dark, sw=2.5)]
    tr = "rotate(%s %s %s)" % (n(angle), n(cx), n(cy)) if angle else None
    return [g(parts, tr=tr)]


def bar(cx, by, w, h):
    """A gold ingot standing on by, seen from the front and a little above."""
    top = [(cx - w * 0.32, by - h), (cx + w * 0.32, by - h), (cx + w * 0.42, by - h * 0.55), (cx - w * 0.42, by - h * 0.55)]
    front = [(cx - w * 0.42, by - h * 0.55), (cx + w * 0.42, by - h * 0.55), (cx + w * 0.5, by), (cx - w * 0.5, by)]
    return [poly(front, fill=GOLD[2], stroke=INK, sw=3),
            poly(top, fill=GOLD[1], stroke=INK, sw=3),
            line(cx - w * 0.24, by - h * 0.86, cx + w * 0.1, by - h * 0.86, stroke=GOLD[0], sw=3),
            line(cx - w * 0.36, by - h * 0.27, cx + w * 0.36, by - h * 0.27, stroke=GOLD[3], sw=2.5, op=0.6)]


def brilliant(cx, cy, w, h, col):
    """A brilliant-cut stone: a crown of facets over a pointed pavilion."""
    light, base, dark = col
    gy = cy - h * 0.14
    tl, tr_ = (cx - w * 0.3, cy - h / 2), (cx + w * 0.3, cy - h / 2)
    l, r, b = (cx - w / 2, gy), (cx + w / 2, gy), (cx, cy + h / 2)
    m1, m2 = (cx - w * 0.14, gy), (cx + w * 0.14, gy)
    tm = (cx, cy - h / 2)
    return [poly([tl, tr_, r, b, l], fill=base, stroke=INK, sw=3),
            poly([tl, tm, m1, l], fill=light),
            poly([tm, tr_, r, m2], fill=base, op=0.6),
            poly([l, m1, b], fill=light, op=0.55),
            poly([m2, r, b], fill=dark),
            pline([l, r], stroke=INK, sw=2.5), pline([tl, m1, b, m2, tr_], stroke=INK, sw=2.2),
            pline([tm, m1], stroke=INK, sw=2), pline([tm, m2], stroke=INK, sw=2),
            poly([tl, tr_, r, b, l], fill="none", stroke=INK, sw=3)]


def step_cut(cx, cy, w, h, col):
    """An emerald cut: an octagon with a flat table."""
    light, base, dark = col
    c = min(w, h) * 0.22
    outer = [(cx - w / 2 + c, cy - h / 2), (cx + w / 2 - c, cy - h / 2), (cx + w / 2, cy - h / 2 + c),
             (cx + w / 2, cy + h / 2 - c), (cx + w / 2 - c, cy + h / 2), (cx - w / 2 + c, cy + h / 2),
             (cx - w / 2, cy + h / 2 - c), (cx - w / 2, cy - h / 2 + c)]
    k = 0.55
    inner = [(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in outer]
    return [poly(outer, fill=dark, stroke=INK, sw=3),
            poly([outer[7], outer[0], outer[1], inner[1], inner[0], inner[7]], fill=light),
            poly([outer[1], outer[2], outer[3], inner[3], inner[2], inner[1]], fill=base),
            poly(inner, fill=base, stroke=INK, sw=2.2),
            poly([inner[7], inner[0], inner[1], (cx, cy)], fill=light, op=0.6)] + [
            line(outer[i][0], outer[i][1], inner[i][0], inner[i][1], stroke=INK, sw=2) for i in range(8)]


def bag(cx, cy, s):
    """A tied money sack."""
    d = ("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % tuple(n(v) for v in (
        cx - s * 0.16, cy - s * 0.42, cx - s * 0.62, cy - s * 0.2, cx - s * 0.7, cy + s * 0.5, cx, cy + s * 0.5,
        cx + s * 0.7, cy + s * 0.5, cx + s * 0.62, cy - s * 0.2, cx + s * 0.16, cy - s * 0.42,
        cx + s * 0.3, cy - s * 0.6, cx + s * 0.24, cy - s * 0.72, cx + s * 0.1, cy - s * 0.62,
        cx, cy - s * 0.74, cx - s * 0.2, cy - s * 0.68, cx - s * 0.16, cy - s * 0.42)))
    return [path(d, fill="#E9B872", stroke=INK, sw=3),
            path("M%s %sC%s %s %s %s %s %s" % tuple(n(v) for v in (
                cx + s * 0.38, cy - s * 0.1, cx + s * 0.56, cy + s * 0.16, cx + s * 0.5, cy + s * 0.4, cx + s * 0.1, cy + s * 0.46)),
                 fill="none", stroke="#B9813F", sw=4, lc="round"),
            line(cx - s * 0.2, cy - s * 0.42, cx + s * 0.2, cy - s * 0.42, stroke="#A8612B", sw=5),
            won_sign(cx, cy + s * 0.08, s * 0.36, color="#8A4F1E", sw=4),
            path("M%s %sC%s %s %s %s %s %s" % tuple(n(v) for v in (
                cx - s * 0.42, cy + s * 0.1, cx - s * 0.44, cy - s * 0.06, cx - s * 0.34, cy - s * 0.18, cx - s * 0.22, cy - s * 0.26)),
                 fill="none", stroke=WHITE, sw=3.5, lc="round", op=0.6)]


def chest(cx, by, w, h):
    """A treasure chest, lid thrown open, heaped with gold."""
    wood, dark = "#B66A35", "#7E4320"
    x0, x1 = cx - w / 2, cx + w / 2
    top = by - h * 0.55
    lid = [(x0 + 4, top - h * 0.05), (x1 - 4, top - h * 0.05), (x1 - 12, top - h * 0.45), (x0 + 12, top - h * 0.45)]
    heap = "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(n(v) for v in (
        x0 + 6, top + 4, cx - w * 0.25, top - h * 0.42, cx, top - h * 0.34, cx + w * 0.3, top - h * 0.46, x1 - 6, top + 4))
    out = [poly(lid, fill=dark, stroke=INK, sw=3),
           poly([(x0 + 16, top - h * 0.12), (x1 - 16, top - h * 0.12), (x1 - 22, top - h * 0.38), (x0 + 22, top - h * 0.38)], fill="#5E3014"),
           path(heap, fill=GOLD[1], stroke=INK, sw=3)]
    for (dx, dy) in ((-0.28, -0.2), (0.05, -0.22), (0.3, -0.26), (-0.1, -0.08), (0.2, -0.06)):
        out.append(ellipse(cx + dx * w, top + dy * h, 7, 4, fill=GOLD[0], stroke=GOLD[3], sw=1.8))
    out += [rect(x0, top, w, by - top, 6, fill=wood, stroke=INK, sw=3),
            rect(x0, top + (by - top) * 0.34, w, 7, 0, fill=GOLD[2], stroke=INK, sw=2.5),
            rect(cx - 8, top + (by - top) * 0.24, 16, 18, 3, fill=GOLD[1], stroke=INK, sw=2.5),
            rect(x0 + 10, top, 7, by - top, 0, fill=GOLD[2], stroke=INK, sw=2),
            rect(x1 - 17, top, 7, by - top, 0, fill=GOLD[2], stroke=INK, sw=2)]
    return out


def crown(cx, by, w, h):
    x0, x1 = cx - w / 2, cx + w / 2
    top = by - h
    pts = [(x0, by - h * 0.2), (x0 - 2, top + h * 0.12), (x0 + w * 0.22, top + h * 0.42), (cx, top),
           (x1 - w * 0.22, top + h * 0.42), (x1 + 2, top + h * 0.12), (x1, by - h * 0.2)]
    out = [poly(pts, fill=GOLD[1], stroke=INK, sw=3),
           rect(x0 - 2, by - h * 0.26, w + 4, h * 0.26, 4, fill=GOLD[2], stroke=INK, sw=3),
           path("M%s %sL%s %sL%s %s" % tuple(n(v) for v in (x0 + 6, by - h * 0.32, x0 + w * 0.22, top + h * 0.52, cx - 2, top + h * 0.2)),
                fill="none", stroke=GOLD[0], sw=3, lc="round")]
    for x, y in ((x0 - 2, top + h * 0.12), (cx, top), (x1 + 2, top + h * 0.12)):
        out.append(circle(x, y - 2, 5.5, fill=GOLD[0], stroke=INK, sw=2.5))
    for x, col in ((cx - w * 0.3, EMERALD), (cx, RUBY), (cx + w * 0.3, SAPPHIRE)):
        out.append(ellipse(x, by - h * 0.13, 7, 5.5, fill=col[1], stroke=INK, sw=2.2))
        out.append(circle(x - 2, by - h * 0.16, 1.8, fill=WHITE))
    out.append(brilliant(cx, top + h * 0.52, 22, 20, RUBY))
    return out


def popup(k):
    s = Svg(140, 90)
    ids = Ids(s)
    add = s.add
    if k == 1:
        add(coin(ids, 70, 57, 26, COPPER))
    elif k == 2:
        add(coin(ids, 70, 56, 28, SILVER))
    elif k == 3:
        add(coin(ids, 70, 55, 30, GOLD), sparkle(102, 32, 8))
    elif k == 4:
        add(stack(52, 72, 3), coin(ids, 88, 52, 24, GOLD), sparkle(112, 34, 6))
    elif k == 5:
        add(stack(46, 78, 6), stack(90, 78, 4), sparkle(116, 44, 7), sparkle(24, 30, 5))
    elif k == 6:
        add(note(70, 54, 104, 48, NOTE_BLUE, -6))
    elif k == 7:
        add(note(64, 56, 100, 46, NOTE_RED, -12), note(78, 52, 100, 46, NOTE_RED, 6))
    elif k == 8:
        add(note(58, 58, 96, 44, NOTE_GREEN, -18), note(70, 52, 96, 44, NOTE_GREEN, -2), note(82, 52, 96, 44, NOTE_GREEN, 14))
    elif k == 9:
        for i, a in enumerate((-26, -10, 6, 22)):
            add(note(54 + i * 11, 56 - (i in (1, 2)) * 4, 92, 42, NOTE_GOLD, a))
        add(sparkle(122, 22, 7))
    elif k == 10:
        add(bundle(70, 46, 110, 46, NOTE_GREEN, -4), sparkle(124, 20, 6))
    elif k == 11:
        add(bundle(60, 54, 96, 40, NOTE_GREEN, -8), bundle(80, 40, 96, 40, NOTE_GOLD, 6), sparkle(126, 18, 7))
    elif k == 12:
        add(bundle(40, 62, 66, 30, NOTE_GOLD), bundle(100, 62, 66, 30, NOTE_GOLD), bundle(70, 30, 66, 30, NOTE_GOLD),
            sparkle(122, 18, 7), sparkle(16, 26, 5))
    elif k == 13:
        add(stack(28, 80, 3, 16, 6, 6), stack(114, 80, 4, 16, 6, 6), bag(70, 48, 80), sparkle(118, 20, 6))
    elif k == 14:
        add(bar(70, 72, 104, 48), sparkle(104, 26, 8), sparkle(30, 34, 5))
    elif k == 15:
        add(bar(44, 84, 76, 34), bar(96, 84, 76, 34), bar(70, 52, 76, 34), sparkle(120, 20, 8), sparkle(20, 24, 6))
    elif k == 16:
        add(chest(70, 86, 100, 66), sparkle(120, 22, 8), sparkle(22, 28, 6), sparkle(70, 6, 5))
    elif k == 17:
        add(step_cut(70, 46, 84, 66, EMERALD), sparkle(112, 18, 8), sparkle(26, 72, 6))
    elif k == 18:
        add(brilliant(70, 46, 98, 76, RUBY), sparkle(116, 16, 9), sparkle(22, 22, 6))
    elif k == 19:
        glow = ids.rad(70, 45, 45, [(0, "#C9D6FF", 0.9), (1, "#C9D6FF", 0)])
        add(circle(70, 45, 45, fill=glow), brilliant(70, 46, 104, 80, SAPPHIRE),
            sparkle(118, 16, 9), sparkle(20, 30, 7), sparkle(116, 76, 5))
    elif k == 20:
        glow = ids.rad(70, 45, 45, [(0, "#FFFFFF", 1), (0.5, "#D9FAFF", 0.7), (1, "#BFF4FF", 0)])
        rays = []
        for i in range(12):
            a = math.radians(i * 30 + 15)
            rays.append("M70 45L%s %sL%s %sZ" % (n(70 + 68 * math.cos(a - 0.1)), n(45 + 43 * math.sin(a - 0.1)),
                                                  n(70 + 68 * math.cos(a + 0.1)), n(45 + 43 * math.sin(a + 0.1))))
        add(circle(70, 45, 45, fill=glow), path("".join(rays), fill="#FFFFFF", op=0.5),
            brilliant(70, 46, 108, 82, DIAMOND), sparkle(120, 14, 10), sparkle(18, 24, 8), sparkle(122, 74, 6))
    elif k == 21:
        glow = ids.rad(70, 46, 44, [(0, "#FFF3B0", 1), (1, "#FFE680", 0)])
        add(circle(70, 46, 44, fill=glow), crown(70, 84, 104, 68),
            sparkle(124, 14, 9), sparkle(16, 20, 7), sparkle(128, 70, 6), sparkle(12, 68, 5))
    return s


# --- Badges: a ribbon of the kind's colour with its emblem in the middle ------------------------

def ribbon(s, col):
    light, base, dark = col
    fill = s.lin("rb", 0, 22, 0, 82, [(0, light), (1, base)])
    tails = [poly([(6, 40), (56, 40), (56, 82), (6, 82), (22, 61)], fill=dark, stroke=INK, sw=3),
             poly([(254, 40), (204, 40), (204, 82), (254, 82), (238, 61)], fill=dark, stroke=INK, sw=3)]
    return tails + [rect(30, 28, 200, 46, 23, fill=fill, stroke=INK, sw=4),
                    rect(44, 33, 172, 9, 4.5, fill=WHITE, op=0.45)]


def emblem_disc(cx, cy, r, fill):
    return [circle(cx, cy + 3, r, fill=INK), circle(cx, cy, r, fill=fill, stroke=INK, sw=4)]


def auto_badge():
    s = Svg(260, 100)
    s.add(ribbon(s, ("#CDEBFF", "#5FB0F2", "#2F74B8")))
    s.add(path(gear_d(130, 50, 46, 38, 10), fill="#8EA0B8", stroke=INK, sw=4))
    s.add(emblem_disc(130, 50, 32, "#FFFFFF"))
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 24 if i % 3 else 20
        s.add(line(130 + r0 * math.cos(a), 50 + r0 * math.sin(a), 130 + 28 * math.cos(a), 50 + 28 * math.sin(a),
                   stroke=INK, sw=3 if i % 3 == 0 else 2))
    s.add(line(130, 50, 130, 30, stroke=INK, sw=5), line(130, 50, 144, 58, stroke="#E2574C", sw=4.5),
          circle(130, 50, 4.5, fill=INK))
    # Motion arcs: it keeps turning by itself.
    s.add(path("M70 30A64 64 0 0 0 70 70", fill="none", stroke=WHITE, sw=5, lc="round"),
          path("M190 30A64 64 0 0 1 190 70", fill="none", stroke=WHITE, sw=5, lc="round"),
          poly([(184, 74), (198, 66), (196, 80)], fill=WHITE), poly([(76, 26), (62, 34), (64, 20)], fill=WHITE))
    return s


def clover(cx, cy, r):
    # Each leaf is a heart whose tip sits at the clover's centre.
    k = [v * r for v in (0.55, 0.2, 0.75, 0.7, 0.42, 0.92, 0.2, 1.05, 0.02, 0.92, 0.75)]
    heart = ("M0 0C-{0} -{1} -{2} -{3} -{4} -{5}C-{6} -{7} -{8} -{9} 0 -{10}"
             "C{8} -{9} {6} -{7} {4} -{5}C{2} -{3} {0} -{1} 0 0Z").format(*(n(v) for v in k))
    stem = "M%s %sQ%s %s %s %s" % tuple(n(v) for v in (cx, cy, cx + r * 0.3, cy + r * 0.7, cx + r * 0.1, cy + r * 1.2))
    out = [path(stem, fill="none", stroke=INK, sw=8, lc="round"), path(stem, fill="none", stroke="#2E9A48", sw=4, lc="round")]
    for a in (45, 135, 225, 315):
        out.append(g([path(heart, fill="#3DBE5A", stroke=INK, sw=3.5),
                      ellipse(-r * 0.3, -r * 0.72, r * 0.1, r * 0.07, fill=WHITE, op=0.7)],
                     tr="translate(%s %s) rotate(%d)" % (n(cx), n(cy), a)))
    return out


def lucky_badge():
    s = Svg(260, 100)
    s.add(ribbon(s, ("#DBFBD0", "#7BD66B", "#36964A")))
    s.add(emblem_disc(130, 48, 40, "#FFFBEA"), clover(130, 44, 34),
          sparkle(70, 22, 10, stroke=INK, sw=2), sparkle(192, 82, 9, stroke=INK, sw=2), sparkle(196, 20, 6, stroke=INK, sw=1.5))
    return s


def flame_d(cx, by, w, h):
    return ("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" %
            tuple(n(v) for v in (
                cx, by,
                cx - w * 0.62, by, cx - w * 0.66, by - h * 0.42, cx - w * 0.3, by - h * 0.72,
                cx - w * 0.28, by - h * 0.5, cx - w * 0.1, by - h * 0.46, cx - w * 0.06, by - h * 0.58,
                cx - w * 0.1, by - h * 0.8, cx + w * 0.02, by - h * 0.94, cx + w * 0.12, by - h,
                cx + w * 0.16, by - h * 0.78, cx + w * 0.66, by - h * 0.6, cx + w * 0.5, by - h * 0.22,
                cx + w * 0.42, by, cx + w * 0.1, by, cx, by)))


def fiver_badge():
    s = Svg(260, 100)
    s.add(ribbon(s, ("#FFE3B3", "#FF8A3D", "#C7452A")))
    s.add(path(flame_d(52, 78, 34, 54), fill="#FFB347", stroke=INK, sw=3),
          path(flame_d(208, 78, 34, 54), fill="#FFB347", stroke=INK, sw=3))
    outer = s.lin("fo", 0, 98, 0, 2, [(0, "#FF3D3D"), (1, "#FF9A2E")])
    s.add(path(flame_d(130, 96, 84, 94), fill=outer, stroke=INK, sw=4),
          path(flame_d(132, 90, 48, 56), fill="#FFD23F"),
          path(flame_d(134, 86, 22, 28), fill="#FFF6C8"))
    return s


def big_hit_badge():
    s = Svg(260, 100)
    burst = star_pts(130, 50, 128, 84, 14, -90)
    burst = [(130 + (x - 130), 50 + (y - 50) * 0.4) for x, y in burst]
    inner = star_pts(130, 50, 96, 64, 14, -77)
    inner = [(130 + (x - 130), 50 + (y - 50) * 0.4) for x, y in inner]
    fill = s.rad("bf", 130, 50, 130, [(0, "#FFF3B0"), (0.6, "#FFD23F"), (1, "#FF8A3D")])
    s.add(poly(burst, fill="#E84A5F", stroke=INK, sw=4), poly(inner, fill=fill, stroke=INK, sw=3))
    s.add(poly(star_pts(130, 50, 30, 13), fill="#FF5A6E", stroke=INK, sw=4),
          poly(star_pts(127, 46, 12, 5), fill=WHITE, op=0.6))
    for x, y, c, a in ((40, 18, "#4C6EF5", 20), (222, 20, "#2ED47A", -25), (36, 80, "#2ED47A", -30), (226, 82, "#A45EE5", 35),
                       (80, 88, "#4C6EF5", 10), (182, 10, "#A45EE5", -15)):
        s.add(rect(x - 6, y - 3, 12, 6, 2, fill=c, stroke=INK, sw=1.8, tr="rotate(%d %d %d)" % (a, x, y)))
    s.add(sparkle(92, 50, 7), sparkle(170, 50, 7))
    return s


def images():
    out = {"spr_money%d" % k: popup(k) for k in range(1, 22)}
    out.update({"spr_autoBadge": auto_badge(), "spr_luckyBadge": lucky_badge(),
                "spr_fiverBadge": fiver_badge(), "spr_bigHitBadge": big_hit_badge()})
    return out
