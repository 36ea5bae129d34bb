"""Buttons, arrows, the fever gauge, lottery tickets, the result board and the question panel."""
import math

from svg import *

# Button faces: (top, bottom, lip) colours; the lip is the button's thick bottom edge.
PLAIN = ("#F4F7FC", "#D3DCE9", "#9CA9BE")
LIT = ("#FFF0A0", "#FFC93A", "#D48B06")
HOT = ("#FFD27A", "#FF8A3D", "#C7452A")
MINT = ("#D8FBC8", "#86DE6E", "#3F9E3E")
LILAC = ("#F3F1FA", "#D6D2E6", "#A09AB8")
SEA = ("#DDF2FF", "#97D1F7", "#4B8EC6")
CORAL = ("#FFE0DA", "#FF9C8C", "#C9534A")


def button_base(s, gid, w, h, rx, face, lip_h=10):
    """A raised button filling w x h: ink-outlined face over a darker lip, a soft gloss on top."""
    top, bot, lip = face
    fill = s.lin(gid, 0, 4, 0, h - lip_h, [(0, top), (1, bot)])
    return [
        rect(2, lip_h - 2, w - 4, h - lip_h, rx, fill=lip, stroke=INK, sw=4),
        rect(2, 2, w - 4, h - lip_h - 2, rx, fill=fill, stroke=INK, sw=4),
        rect(rx * 0.7, 8, w - rx * 1.4, (h - lip_h) * 0.22, (h - lip_h) * 0.11, fill=WHITE, op=0.45),
    ]


def up_badge(cx, cy, r, fill, arrow=WHITE):
    """Round medallion with an upward arrow: the mark of every upgrade."""
    a = r * 0.55
    d = pts_d([(cx, cy - a), (cx + a * 0.95, cy + a * 0.05), (cx + a * 0.38, cy + a * 0.05),
               (cx + a * 0.38, cy + a * 0.85), (cx - a * 0.38, cy + a * 0.85), (cx - a * 0.38, cy + a * 0.05),
               (cx - a * 0.95, cy + a * 0.05)])
    return [circle(cx, cy, r, fill=fill, stroke=INK, sw=4),
            circle(cx - r * 0.25, cy - r * 0.3, r * 0.28, fill=WHITE, op=0.35),
            path(d, fill=arrow, stroke=INK, sw=3)]


def upgrade_button(lit):
    w, h = 600, 140
    s = Svg(w, h)
    s.add(button_base(s, "f", w, h, 30, LIT if lit else PLAIN, 12))
    cy = (h - 12) / 2 + 1
    col = "#4CC46A" if lit else "#A9B6C8"
    s.add(up_badge(58, cy, 32, col), up_badge(w - 58, cy, 32, col))
    if lit:
        s.add(sparkle(118, 30, 10), sparkle(w - 118, 98, 9), sparkle(w - 130, 26, 6), sparkle(128, 100, 6))
    return s


def nav_button(state):
    w, h = 160, 110
    s = Svg(w, h)
    if state == 2:
        # The strongest call: a warm halo around an orange face.
        s.add(rect(0, 0, w, h, 30, fill="#FF6A3D", op=0.35))
        s.add([g(button_base(s, "f", w - 12, h - 10, 24, HOT, 10), tr="translate(6 4)")])
        s.add(sparkle(26, 26, 11), sparkle(136, 78, 9), sparkle(134, 24, 6), sparkle(30, 82, 5))
    else:
        s.add(button_base(s, "f", w, h, 26, LIT if state == 1 else PLAIN, 10))
        if state == 1:
            s.add(sparkle(24, 24, 8), sparkle(138, 80, 7))
    return s


def action_button(lit):
    w, h = 420, 120
    s = Svg(w, h)
    s.add(button_base(s, "f", w, h, 34, MINT if lit else LILAC, 12))
    cy = (h - 12) / 2 + 1
    # The marks keep to the ends: the widest label, "100억으로 로또업글!", needs the middle 280 px.
    if lit:
        for x in (36, w - 36):
            s.add(poly(star_pts(x, cy, 16, 7), fill=GOLD[1], stroke=INK, sw=3))
        s.add(sparkle(76, 26, 7), sparkle(w - 76, 88, 7))
    else:
        for x in (36, w - 36):
            s.add(circle(x, cy, 8, fill="#B9B3CE", stroke=INK, sw=3))
    return s


def arrow(bright):
    w, h = 120, 160
    s = Svg(w, h)
    # A fat rounded triangle pointing right, centred on the origin.
    d = "M30 18Q14 10 14 30L14 130Q14 150 30 142L104 94Q118 80 104 66Z"
    if bright:
        fill = s.lin("f", 0, 10, 0, 150, [(0, "#FFE27A"), (1, "#FF9A2E")])
        s.add(path("M32 26Q18 20 18 38L18 138Q18 156 32 148L104 100Q116 88 104 76Z", fill="#C25E12", stroke=INK, sw=4),
              path(d, fill=fill, stroke=INK, sw=5),
              path("M32 34Q28 32 28 38L28 74Q40 58 70 50Z", fill=WHITE, op=0.5))
    else:
        s.add(path(d, fill="#C8CEDA", stroke="#8A93A6", sw=5, op=0.8),
              path("M32 34Q28 32 28 38L28 74Q40 58 70 50Z", fill=WHITE, op=0.35))
    return s


def pill(face):
    # Narrow enough that the exit and quit buttons leave the widest purse line room.
    w, h = 132, 76
    s = Svg(w, h)
    s.add(button_base(s, "f", w, h, 30, face, 9))
    return s


def power_mark(cx, cy, r):
    """A red medallion with the white power sign: this button switches the game off."""
    arc = r * 0.52
    gap = math.radians(42)  # half the opening at the top of the ring
    x0, y0 = cx - arc * math.sin(gap), cy - arc * math.cos(gap)
    x1, y1 = cx + arc * math.sin(gap), y0
    ring = "M%s %sA%s %s 0 1 0 %s %s" % (n(x0), n(y0), n(arc), n(arc), n(x1), n(y1))
    sign = [path(ring, fill="none", stroke=WHITE, sw=r * 0.26, lc="round"),
            line(cx, cy - arc * 1.12, cx, cy - arc * 0.2, stroke=WHITE, sw=r * 0.26)]
    return [circle(cx, cy + 2, r, fill="#A8243F", stroke=INK, sw=3),
            circle(cx, cy, r, fill="#E84A5F", stroke=INK, sw=3),
            circle(cx - r * 0.3, cy - r * 0.35, r * 0.3, fill=WHITE, op=0.3)] + sign


def quit_tile():
    # Taller than the exit pill and crowned with the power sign, so the button that ends the
    # game at once never passes for the one that asks first. The label sits under the sign
    # (the origin in sprites.inc is the label's centre).
    w, h = 120, 104
    s = Svg(w, h)
    s.add(button_base(s, "f", w, h, 30, CORAL, 9))
    s.add(power_mark(w / 2, 26, 17))
    return s


def gauge_back():
    w, h = 600, 44
    s = Svg(w, h)
    trough = s.lin("t", 0, 8, 0, 36, [(0, "#D9CBB0"), (1, "#F3EAD8")])
    s.add(rect(2, 2, w - 4, h - 4, 20, fill="#FFF6E2", stroke=INK, sw=4),
          rect(8, 8, w - 16, h - 16, 14, fill=trough))
    for i in range(1, 5):
        x = 8 + (w - 16) * i / 5
        s.add(line(x, 13, x, 31, stroke="#BBA98A", sw=4))
    return s


def gauge_bar():
    w, h = 600, 44
    s = Svg(w, h)
    # Warms from yellow to a hot pink across the whole width, so a fuller bar looks hotter.
    heat = s.lin("h", 8, 0, 592, 0, [(0, "#FFE14D"), (0.5, "#FF9A2E"), (1, "#FF3D6E")])
    s.add(rect(8, 8, w - 16, h - 16, 14, fill=heat))
    stripes = []
    for x in range(20, 580, 36):
        stripes.append("M%d 8L%d 8L%d 36L%d 36Z" % (x + 10, x + 24, x + 12, x - 2))
    s.add(path("".join(stripes), fill=WHITE, op=0.2),
          rect(16, 11, w - 32, 7, 3.5, fill=WHITE, op=0.5),
          rect(8, 29, w - 16, 7, 3.5, fill="#B3261E", op=0.2))
    return s


def ticket_d(x0, y0, x1, y1, r, notch):
    """A ticket outline: rounded corners and a half-round notch in each short side."""
    cy = (y0 + y1) / 2
    return ("M%s %sL%s %sQ%s %s %s %sL%s %sA%s %s 0 0 0 %s %sL%s %sQ%s %s %s %sL%s %sQ%s %s %s %sL%s %s"
            "A%s %s 0 0 0 %s %sL%s %sQ%s %s %s %sZ") % tuple(n(v) for v in (
                x0 + r, y0, x1 - r, y0, x1, y0, x1, y0 + r, x1, cy - notch, notch, notch, x1, cy + notch,
                x1, y1 - r, x1, y1, x1 - r, y1, x0 + r, y1, x0, y1, x0, y1 - r, x0, cy + notch,
                notch, notch, x0, cy - notch, x0, y0 + r, x0, y0, x0 + r, y0))


def padlock(cx, cy, k, body, shackle):
    return [path("M%s %sL%s %sA%s %s 0 0 1 %s %sL%s %s" % tuple(n(v) for v in (
                cx - k * 0.6, cy, cx - k * 0.6, cy - k * 0.5, k * 0.6, k * 0.6, cx + k * 0.6, cy - k * 0.5,
                cx + k * 0.6, cy)), fill="none", stroke=shackle, sw=k * 0.32),
            rect(cx - k, cy - k * 0.15, k * 2, k * 1.5, k * 0.3, fill=body, stroke=INK, sw=3),
            circle(cx, cy + k * 0.5, k * 0.22, fill=INK)]


def ticket(open_):
    w, h = 300, 180
    s = Svg(w, h)
    if open_:
        body = s.lin("b", 0, 6, 300, 174, [(0, "#FF7FA8"), (0.55, "#FFA35C"), (1, "#FFCB47")])
        panel, dash, mark = "#FFF7DC", "#FFFFFF", GOLD[1]
        shadow = "#C4466E"
    else:
        body = s.lin("b", 0, 6, 0, 174, [(0, "#D5DAE3"), (1, "#B8BFCC")])
        panel, dash, mark = "#ECEEF2", "#F4F6F9", "#C5CBD6"
        shadow = "#8C94A5"
    s.add(path(ticket_d(4, 12, 296, 176, 18, 12), fill=shadow, stroke=INK, sw=4),
          path(ticket_d(4, 4, 296, 168, 18, 12), fill=body, stroke=INK, sw=4),
          rect(74, 18, 152, 136, 14, fill=panel, stroke=INK, sw=3),
          line(62, 16, 62, 156, stroke=dash, sw=4, da="8 8"),
          line(238, 16, 238, 156, stroke=dash, sw=4, da="8 8"))
    if open_:
        s.add(poly(star_pts(37, 86, 17, 7.5), fill=mark, stroke=INK, sw=3),
              poly(star_pts(263, 86, 17, 7.5), fill=mark, stroke=INK, sw=3),
              sparkle(88, 32, 8), sparkle(212, 140, 8), sparkle(36, 36, 7), sparkle(264, 136, 7),
              sparkle(264, 38, 5), sparkle(36, 134, 5))
    else:
        s.add(poly(star_pts(37, 86, 15, 6.5), fill=mark, stroke="#8C94A5", sw=3),
              padlock(263, 88, 13, "#A3ABBB", "#6E7689"))
    return s


def board():
    w, h = 640, 200
    s = Svg(w, h)
    frame = s.lin("fr", 0, 0, 0, 200, [(0, "#FF6B7F"), (1, "#D93A56")])
    bulb = s.rad("bl", 0, 0, 9, [(0, "#FFFFFF"), (0.45, "#FFE680"), (1, "#F5B324")])
    s.add(rect(2, 8, w - 4, h - 10, 30, fill="#A8243F", stroke=INK, sw=4),
          rect(2, 2, w - 4, h - 12, 30, fill=frame, stroke=INK, sw=4),
          rect(34, 28, w - 68, h - 64, 16, fill="#FFFBEF", stroke=INK, sw=4),
          rect(44, 36, w - 88, 10, 5, fill="#FFFFFF", op=0.8))
    bulbs = []
    for i in range(14):
        x = 30 + i * (w - 60) / 13
        bulbs.append((x, 15))
        bulbs.append((x, h - 25))
    for y in (62, 100, 138 - 4):
        bulbs.append((17, y))
        bulbs.append((w - 17, y))
    for x, y in bulbs:
        s.add(g([circle(0, 0, 7.5, fill=bulb, stroke=INK, sw=2.5)], tr="translate(%s %s)" % (n(x), n(y))))
    return s


def question_panel():
    """The yes/no question's panel: a gold-framed cream card on a thick lip. The question is
    written in its upper half and the two answer buttons (the navigation buttons' faces) sit
    in its lower half, so the card leaves both plain."""
    w, h = 600, 360
    s = Svg(w, h)
    frame = s.lin("fr", 0, 0, 0, h, [(0, "#FFE680"), (1, GOLD[2])])
    card = s.lin("cd", 0, 24, 0, h - 36, [(0, "#FFFDF6"), (1, "#F3E9D6")])
    s.add(rect(2, 12, w - 4, h - 14, 30, fill=GOLD[3], stroke=INK, sw=4),
          rect(2, 2, w - 4, h - 14, 30, fill=frame, stroke=INK, sw=4),
          rect(22, 22, w - 44, h - 54, 20, fill=card, stroke=INK, sw=3),
          rect(40, 30, w - 80, 10, 5, fill=WHITE, op=0.8),
          line(60, 172, w - 60, 172, stroke="#D9C8A8", sw=4, da="10 10"),
          rect(34, h - 36, w - 68, 8, 4, fill=INK, op=0.12))
    s.add(sparkle(24, 22, 10), sparkle(w - 26, h - 30, 9), sparkle(w - 40, 18, 6), sparkle(40, h - 26, 5))
    return s


def images():
    return {
        "spr_button0": upgrade_button(False), "spr_button1": upgrade_button(True),
        "spr_button20": nav_button(0), "spr_button21": nav_button(1), "spr_button22": nav_button(2),
        "spr_button30": action_button(False), "spr_button31": action_button(True),
        "spr_right0": arrow(False), "spr_right1": arrow(True),
        "spr_exit": pill(SEA), "spr_quit": quit_tile(),
        "spr_fiver0": gauge_back(), "spr_fiver1": gauge_bar(),
        "spr_lotto0": ticket(False), "spr_lotto1": ticket(True), "spr_lottoBoard": board(),
        "spr_question": question_panel(),
    }
