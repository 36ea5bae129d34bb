"""Small SVG writer for the game's art.

Every image is built from plain shapes, strokes, opacity and gradients in user space,
the subset both the desktop renderer and the browser draw the same way. Numbers are
rounded to one decimal to keep the files small.
"""
import math

# Palette: see assets/STYLE.md.
INK = "#2B2340"
WHITE = "#FFFFFF"
CREAM = "#FFF8E7"
GOLD = ("#FFF3B0", "#FFD23F", "#F5B324", "#D98E04")
SILVER = ("#F7F9FB", "#D5DCE4", "#B7C1CD", "#8E9AAB")
COPPER = ("#F9C99C", "#E08D55", "#C9713A", "#A2522A")
SKY = ("#EAF8FF", "#BFE8FF", "#8FD3FF")
GRASS = ("#B6E88F", "#8FD66A", "#5DB14A")
EMERALD = ("#B5F7D1", "#2ED47A", "#15985A")
RUBY = ("#FFC2CB", "#F0435A", "#B21E3B")
SAPPHIRE = ("#C9D6FF", "#4C6EF5", "#2B3FB0")
AMETHYST = ("#EAD2FF", "#A45EE5", "#6C2FB0")
DIAMOND = ("#FFFFFF", "#BFF4FF", "#6CCFEA")


def n(v):
    """A number with at most one decimal, no trailing zero."""
    r = round(float(v), 1)
    if r == int(r):
        return str(int(r))
    return ("%.1f" % r).replace("-0.", "-.").lstrip("0") if abs(r) < 1 else "%.1f" % r


_ATTR = {
    "sw": "stroke-width", "op": "opacity", "fo": "fill-opacity", "so": "stroke-opacity",
    "lj": "stroke-linejoin", "lc": "stroke-linecap", "tr": "transform", "fr": "fill-rule",
    "da": "stroke-dasharray",
}


def attrs(a):
    out = []
    for k, v in a.items():
        if v is None:
            continue
        key = _ATTR.get(k, k)
        if isinstance(v, (int, float)):
            v = n(v)
        out.append('%s="%s"' % (key, v))
    return (" " + " ".join(out)) if out else ""


def outline(a):
    """Ink outline defaults: round joins so corners never spike."""
    if "stroke" in a and "lj" not in a:
        a["lj"] = "round"
    return a


def rect(x, y, w, h, rx=0, **a):
    r = ' rx="%s"' % n(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (n(x), n(y), n(w), n(h), r, attrs(outline(a)))


def circle(cx, cy, r, **a):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (n(cx), n(cy), n(r), attrs(outline(a)))


def ellipse(cx, cy, rx, ry, **a):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (n(cx), n(cy), n(rx), n(ry), attrs(outline(a)))


def path(d, **a):
    return '<path d="%s"%s/>' % (d, attrs(outline(a)))


def poly(pts, **a):
    return '<polygon points="%s"%s/>' % (" ".join("%s,%s" % (n(x), n(y)) for x, y in pts), attrs(outline(a)))


def line(x1, y1, x2, y2, **a):
    a.setdefault("lc", "round")
    return '<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>' % (n(x1), n(y1), n(x2), n(y2), attrs(a))


def pline(pts, **a):
    a.setdefault("fill", "none")
    a.setdefault("lc", "round")
    a.setdefault("lj", "round")
    return '<polyline points="%s"%s/>' % (" ".join("%s,%s" % (n(x), n(y)) for x, y in pts), attrs(a))


def flat(items):
    out = []
    for it in items:
        if isinstance(it, (list, tuple)):
            out.extend(flat(it))
        else:
            out.append(it)
    return out


def g(children, **a):
    return "<g%s>%s</g>" % (attrs(a), "".join(flat(children)))


def pts_d(pts, close=True):
    d = "M" + " L".join("%s %s" % (n(x), n(y)) for x, y in pts)
    return d + ("Z" if close else "")


def star_pts(cx, cy, r1, r2, k=5, rot=-90):
    out = []
    for i in range(2 * k):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / k)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def sparkle(cx, cy, r, fill=WHITE, **a):
    """A four-pointed glint."""
    q = r * 0.22
    d = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        n(cx), n(cy - r), n(cx + q), n(cy - q), n(cx + r), n(cy),
        n(cx + q), n(cy + q), n(cx), n(cy + r), n(cx - q), n(cy + q), n(cx - r), n(cy),
        n(cx - q), n(cy - q), n(cx), n(cy - r))
    return path(d, fill=fill, **a)


def gear_d(cx, cy, r_out, r_in, teeth):
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a0 = i * step
        for da, r in ((-0.28, r_in), (-0.16, r_out), (0.16, r_out), (0.28, r_in)):
            a = a0 + da * step * 1.6
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts_d(pts)


def won_sign(cx, cy, s, color=INK, sw=None):
    """The won mark as strokes: a W with two bars, s is its height."""
    w = s * 0.9
    sw = sw or max(2.0, s * 0.14)
    top, bot = cy - s / 2, cy + s / 2
    ws = pline([(cx - w / 2, top), (cx - w / 4, bot), (cx, top + s * 0.3), (cx + w / 4, bot), (cx + w / 2, top)],
               stroke=color, sw=sw)
    bars = (line(cx - w * 0.62, cy - s * 0.08, cx + w * 0.62, cy - s * 0.08, stroke=color, sw=sw * 0.75) +
            line(cx - w * 0.62, cy + s * 0.2, cx + w * 0.62, cy + s * 0.2, stroke=color, sw=sw * 0.75))
    return ws + bars


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = set()

    def lin(self, gid, x1, y1, x2, y2, stops):
        """A linear gradient in absolute user-space coordinates."""
        assert gid not in self._ids
        self._ids.add(gid)
        s = "".join(self._stop(st) for st in stops)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, n(x1), n(y1), n(x2), n(y2), s))
        return "url(#%s)" % gid

    def rad(self, gid, cx, cy, r, stops):
        assert gid not in self._ids
        self._ids.add(gid)
        s = "".join(self._stop(st) for st in stops)
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, n(cx), n(cy), n(r), s))
        return "url(#%s)" % gid

    @staticmethod
    def _stop(st):
        off, col = st[0], st[1]
        opa = ' stop-opacity="%s"' % n_op(st[2]) if len(st) > 2 else ""
        return '<stop offset="%s" stop-color="%s"%s/>' % (n_op(off), col, opa)

    def add(self, *items):
        self.body.extend(flat(items))

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
            self.w, self.h, self.w, self.h)
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + defs + "".join(self.body) + "</svg>\n"


def n_op(v):
    r = round(float(v), 2)
    return ("%g" % r)
