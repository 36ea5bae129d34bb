"""Pieces of buildings shared by the bank pictures, the properties and the scenes."""
from svg import *

STONE = ("#FFFDF6", "#F3E9D6", "#D9C8A8")
BRICK = ("#F7A58A", "#E57A5A", "#B9533A")
WOOD = ("#E7B37A", "#C98A4E", "#94592B")
GLASS = ("#E6F7FF", "#9ED8F5", "#5AA9D6")
ROOF_RED = ("#FF8A7A", "#E2574C", "#A8352E")
ROOF_TEAL = ("#8FE3DA", "#3FB8AF", "#24807A")
ROOF_BLUE = ("#A9C6FF", "#5C86E6", "#3558A8")


def ground(cx, cy, rx, ry=None):
    ry = ry or rx * 0.13
    return [ellipse(cx, cy + 4, rx, ry, fill=INK, op=0.18),
            ellipse(cx, cy, rx * 0.96, ry * 0.85, fill=GRASS[1], stroke=INK, sw=4),
            ellipse(cx - rx * 0.2, cy - ry * 0.25, rx * 0.5, ry * 0.3, fill=GRASS[0], op=0.7)]


def window(x, y, w, h, frame=WHITE, glass=GLASS, cross=True, arch=False, sw=3):
    out = []
    if arch:
        d = "M%s %sL%s %sA%s %s 0 0 1 %s %sL%s %sZ" % tuple(n(v) for v in (
            x, y + h, x, y + w / 2, w / 2, w / 2, x + w, y + w / 2, x + w, y + h))
        out.append(path(d, fill=glass[1], stroke=INK, sw=sw))
    else:
        out.append(rect(x, y, w, h, 2, fill=glass[1], stroke=INK, sw=sw))
    # A pale diagonal glint across the pane.
    out.append(poly([(x + w * 0.15, y + h * 0.85), (x + w * 0.55, y + h * 0.15 + (w * 0.3 if arch else 0)),
                     (x + w * 0.78, y + h * 0.15 + (w * 0.3 if arch else 0)), (x + w * 0.38, y + h * 0.85)],
                    fill=glass[0], op=0.7))
    if cross:
        out.append(line(x + w / 2, y + (w * 0.1 if arch else 0), x + w / 2, y + h, stroke=frame, sw=max(2.5, w * 0.08), lc="butt"))
        out.append(line(x, y + h * 0.52, x + w, y + h * 0.52, stroke=frame, sw=max(2.5, w * 0.08), lc="butt"))
    if arch:
        d = "M%s %sL%s %sA%s %s 0 0 1 %s %sL%s %sZ" % tuple(n(v) for v in (
            x, y + h, x, y + w / 2, w / 2, w / 2, x + w, y + w / 2, x + w, y + h))
        out.append(path(d, fill="none", stroke=INK, sw=sw))
    else:
        out.append(rect(x, y, w, h, 2, fill="none", stroke=INK, sw=sw))
    return out


def door(x, y, w, h, col=WOOD, arch=False, double=False):
    out = []
    if arch:
        d = "M%s %sL%s %sA%s %s 0 0 1 %s %sL%s %sZ" % tuple(n(v) for v in (
            x, y + h, x, y + w / 2, w / 2, w / 2, x + w, y + w / 2, x + w, y + h))
        out.append(path(d, fill=col[1], stroke=INK, sw=4))
    else:
        out.append(rect(x, y, w, h, 3, fill=col[1], stroke=INK, sw=4))
    if double:
        out.append(line(x + w / 2, y + (w * 0.5 if arch else 4), x + w / 2, y + h, stroke=INK, sw=3))
        out += [circle(x + w / 2 - 6, y + h * 0.58, 3, fill=GOLD[1], stroke=INK, sw=1.5),
                circle(x + w / 2 + 6, y + h * 0.58, 3, fill=GOLD[1], stroke=INK, sw=1.5)]
    else:
        out.append(rect(x + w * 0.18, y + h * 0.14 + (w * 0.3 if arch else 0), w * 0.64, h * 0.3, 2, fill=col[0], op=0.5))
        out.append(circle(x + w * 0.78, y + h * 0.58, 3.5, fill=GOLD[1], stroke=INK, sw=1.5))
    return out


def column(x, top, bot, w, col=STONE):
    return [rect(x - w * 0.65, top, w * 1.3, w * 0.45, 2, fill=col[0], stroke=INK, sw=3),
            rect(x - w / 2, top + w * 0.45, w, bot - top - w * 0.9, 0, fill=col[1], stroke=INK, sw=3),
            line(x - w * 0.15, top + w * 0.7, x - w * 0.15, bot - w * 0.7, stroke=col[2], sw=max(2, w * 0.12)),
            line(x + w * 0.2, top + w * 0.7, x + w * 0.2, bot - w * 0.7, stroke=WHITE, sw=max(2, w * 0.1), op=0.8),
            rect(x - w * 0.65, bot - w * 0.45, w * 1.3, w * 0.45, 2, fill=col[0], stroke=INK, sw=3)]


def pediment(x0, x1, base, h, col=STONE):
    cx = (x0 + x1) / 2
    return [poly([(x0, base), (cx, base - h), (x1, base)], fill=col[0], stroke=INK, sw=4),
            poly([(x0 + h * 0.5, base - h * 0.18), (cx, base - h * 0.78), (x1 - h * 0.5, base - h * 0.18)], fill=col[1], stroke=INK, sw=2.5)]


def steps(cx, by, w, count=3, h=10, col=STONE):
    out = []
    for i in range(count):
        ww = w - i * 16
        out.append(rect(cx - ww / 2, by - (i + 1) * h, ww, h, 2, fill=col[1] if i % 2 else col[0], stroke=INK, sw=3))
    return out


def awning(x, y, w, h, colors, scallops=None):
    """A striped shop awning with a scalloped hem."""
    k = scallops or max(3, int(round(w / 34)))
    sw_ = w / k
    out = [poly([(x + 6, y), (x + w - 6, y), (x + w, y + h), (x, y + h)], fill=colors[0], stroke=INK, sw=4)]
    for i in range(k):
        if i % 2:
            continue
        xa, xb = x + i * sw_, x + (i + 1) * sw_
        out.append(poly([(x + 6 + (xa - x) * (w - 12) / w, y + 2), (x + 6 + (xb - x) * (w - 12) / w, y + 2), (xb, y + h), (xa, y + h)],
                        fill=colors[1]))
    hem = "M%s %s" % (n(x), n(y + h))
    for i in range(k):
        xa = x + i * sw_
        hem += "A%s %s 0 0 0 %s %s" % (n(sw_ / 2), n(sw_ / 2.4), n(xa + sw_), n(y + h))
    hem += "Z"
    out.append(path(hem, fill=colors[1], stroke=INK, sw=3.5))
    out.append(poly([(x + 6, y), (x + w - 6, y), (x + w, y + h), (x, y + h)], fill="none", stroke=INK, sw=4))
    return out


def tree(cx, by, s, col=GRASS):
    return [rect(cx - s * 0.09, by - s * 0.5, s * 0.18, s * 0.5, 3, fill=WOOD[2], stroke=INK, sw=3),
            circle(cx - s * 0.22, by - s * 0.62, s * 0.28, fill=col[2], stroke=INK, sw=3),
            circle(cx + s * 0.22, by - s * 0.6, s * 0.26, fill=col[2], stroke=INK, sw=3),
            circle(cx, by - s * 0.85, s * 0.33, fill=col[1], stroke=INK, sw=3),
            circle(cx - s * 0.1, by - s * 0.95, s * 0.12, fill=col[0], op=0.8)]


def bush(cx, by, s, col=GRASS):
    return [path("M%s %sA%s %s 0 0 1 %s %sA%s %s 0 0 1 %s %sA%s %s 0 0 1 %s %sZ" % tuple(n(v) for v in (
        cx - s, by, s * 0.5, s * 0.5, cx - s * 0.1, by - s * 0.5, s * 0.5, s * 0.55, cx + s * 0.6, by - s * 0.3,
        s * 0.4, s * 0.4, cx + s, by)), fill=col[1], stroke=INK, sw=3),
            circle(cx - s * 0.45, by - s * 0.45, s * 0.15, fill=col[0], op=0.8)]


def flag(x, y, h, col):
    return [line(x, y, x, y + h, stroke=INK, sw=4),
            path("M%s %sQ%s %s %s %sQ%s %s %s %sL%s %sZ" % tuple(n(v) for v in (
                x + 2, y + 2, x + h * 0.3, y - 4, x + h * 0.55, y + 6, x + h * 0.5, y + h * 0.3, x + h * 0.55, y + h * 0.36,
                x + 2, y + h * 0.34)), fill=col, stroke=INK, sw=3),
            circle(x, y - 2, 3.5, fill=GOLD[1], stroke=INK, sw=2)]


def coin_sign(cx, cy, r):
    """The round gold won emblem banks hang over their doors."""
    return [circle(cx, cy + 3, r, fill=GOLD[3], stroke=INK, sw=3),
            circle(cx, cy, r, fill=GOLD[1], stroke=INK, sw=3.5),
            circle(cx, cy, r * 0.75, fill="none", stroke=GOLD[3], sw=2.5),
            won_sign(cx, cy, r * 0.8, color=GOLD[3], sw=max(2.5, r * 0.13))]


def wall_shade(x, y, w, h, op=0.12):
    """Shade on the right of a wall: light comes from the top left."""
    return rect(x + w * 0.78, y, w * 0.22, h, 0, fill=INK, op=op)
