"""The comic thief's run cycle (six frames, running left) and his speech bubble."""
import math

from svg import *

SKIN = ("#FFE2C4", "#FFCFA0", "#E8A877")
PANTS = ("#6A6585", "#4A4560", "#332F45")
SHOE = "#7A4526"
SACK = ("#F5D39A", "#E9B872", "#B9813F")

# Thigh angle forward of straight down, and knee bend, in degrees, for the leg that lands on
# frame 0; the other leg runs three frames behind. Bob is how far the hips sink, in pixels.
LEG = [(32, 8), (12, 30), (-14, 20), (-34, 44), (-6, 96), (26, 62)]
BOB = [0, 6, -3, 0, 6, -3]
THIGH, SHIN = 36, 38


def limb(p0, p1, p2, col, width):
    """An outlined bent limb: ink underneath, colour on top, round ends."""
    pts = [p0, p1, p2]
    return [pline(pts, stroke=INK, sw=width + 7), pline(pts, stroke=col, sw=width)]


def leg(hip, thigh, knee, col):
    t = math.radians(thigh)
    k = (hip[0] - THIGH * math.sin(t), hip[1] + THIGH * math.cos(t))
    sh = math.radians(thigh - knee)
    f = (k[0] - SHIN * math.sin(sh), k[1] + SHIN * math.cos(sh))
    # The shoe points forward (left), tilted with the shin.
    tilt = (thigh - knee) * 0.6
    shoe = g([path("M6 -8Q-14 -10 -20 0Q-20 8 -8 8L10 8Q12 -2 6 -8Z", fill=SHOE, stroke=INK, sw=3.5),
              line(-16, 5, 8, 5, stroke="#4A2A16", sw=3)],
             tr="translate(%s %s) rotate(%s)" % (n(f[0]), n(f[1]), n(tilt)))
    return limb(hip, k, f, col, 15) + [shoe], f


def rot(p, c, deg):
    a = math.radians(deg)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))


def frame(i):
    s = Svg(180, 220)
    bob = BOB[i]
    hip = (96, 132 + bob)
    lean = -14
    a_th, a_kn = LEG[i]
    b_th, b_kn = LEG[(i + 3) % 6]
    far, far_foot = leg(hip, a_th, a_kn, PANTS[2])
    near, near_foot = leg(hip, b_th, b_kn, PANTS[1])

    shoulder = rot((hip[0], hip[1] - 54), hip, lean)
    neck = rot((hip[0] - 2, hip[1] - 62), hip, lean)
    head = (neck[0] - 8, neck[1] - 24)

    # Dust kicked up where a foot lands.
    if i in (0, 3):
        fx, fy = (near_foot if i == 3 else far_foot)
        s.add(circle(fx + 26, 208, 9, fill="#E6DCCB", op=0.8), circle(fx + 40, 204, 6, fill="#E6DCCB", op=0.6))
    s.add(ellipse(96, 214, 44, 5, fill=INK, op=0.18))
    s.add(far)

    # The sack rides on his back, held over the far shoulder.
    sack_c = (shoulder[0] + 44, shoulder[1] + 6 + bob * 0.3)
    sd = ("M{0} {1}C{2} {3} {4} {5} {6} {7}C{8} {9} {10} {11} {12} {13}C{14} {15} {16} {17} {0} {1}Z").format(*(n(v) for v in (
        sack_c[0] - 22, sack_c[1] - 30,
        sack_c[0] - 48, sack_c[1] - 4, sack_c[0] - 36, sack_c[1] + 42, sack_c[0] + 2, sack_c[1] + 40,
        sack_c[0] + 40, sack_c[1] + 38, sack_c[0] + 44, sack_c[1] - 6, sack_c[0] + 20, sack_c[1] - 28,
        sack_c[0] + 6, sack_c[1] - 40, sack_c[0] - 10, sack_c[1] - 40)))
    knot = (sack_c[0] - 22, sack_c[1] - 34)
    s.add(path(sd, fill=SACK[1], stroke=INK, sw=4),
          path("M%s %sQ%s %s %s %s" % tuple(n(v) for v in (sack_c[0] + 26, sack_c[1] - 4, sack_c[0] + 30, sack_c[1] + 22, sack_c[0] + 8, sack_c[1] + 32)),
               fill="none", stroke=SACK[2], sw=4, lc="round"),
          won_sign(sack_c[0] + 2, sack_c[1] + 8, 24, color="#8A4F1E", sw=4),
          ellipse(knot[0] + 4, knot[1] + 4, 9, 6, fill=SACK[2], stroke=INK, sw=3))
    # Far arm reaches up to the sack's neck.
    elbow_far = (shoulder[0] + 6, shoulder[1] + 18)
    s.add(limb((shoulder[0] + 8, shoulder[1] + 4), elbow_far, (knot[0] + 2, knot[1] + 10), "#3A3550", 12),
          circle(knot[0] + 2, knot[1] + 10, 8, fill=SKIN[1], stroke=INK, sw=3))
    s.add(near)

    # Striped shirt: a rounded torso with bands across it, leaning into the run.
    torso = []
    tw, th = 44, 66
    x0, y0 = hip[0] - tw / 2, hip[1] - th + 8
    torso.append(rect(x0, y0, tw, th, 16, fill=WHITE, stroke=INK, sw=4))
    for k in range(1, 6, 2):
        yy = y0 + k * th / 6.5 + 2
        inset = 3 if 0 < k < 5 else 6
        torso.append(rect(x0 + inset, yy, tw - 2 * inset, th / 6.5, 2, fill=INK))
    torso.append(rect(x0, y0, tw, th, 16, fill="none", stroke=INK, sw=4))
    torso.append(rect(x0 - 2, hip[1] - 6, tw + 4, 12, 5, fill=PANTS[1], stroke=INK, sw=3.5))
    s.add(g(torso, tr="rotate(%d %s %s)" % (lean, n(hip[0]), n(hip[1]))))

    # Head: beanie, burglar's mask, a wide grin, facing left.
    hx, hy = head
    s.add(circle(hx + 20, hy + 2, 7, fill=SKIN[1], stroke=INK, sw=3),
          circle(hx, hy, 25, fill=SKIN[1], stroke=INK, sw=4),
          path("M%s %sQ%s %s %s %s" % tuple(n(v) for v in (hx - 22, hy + 8, hx - 4, hy + 28, hx + 14, hy + 14)),
               fill="#B8A998", op=0.45),
          path("M%s %sA25 25 0 0 1 %s %sL%s %sQ%s %s %s %sZ" % tuple(n(v) for v in (
              hx - 25, hy - 4, hx + 25, hy - 4, hx + 25, hy - 4, hx, hy - 14, hx - 25, hy - 4)), fill=INK),
          rect(hx - 27, hy - 8, 54, 9, 4, fill="#4A4560", stroke=INK, sw=2.5),
          circle(hx + 12, hy - 30, 7, fill="#E84A5F", stroke=INK, sw=3),
          rect(hx - 28, hy - 2, 42, 13, 6, fill=INK),
          path("M%s %sL%s %sL%s %s" % tuple(n(v) for v in (hx + 12, hy + 3, hx + 26, hy - 2, hx + 28, hy + 8)), fill="none",
               stroke=INK, sw=4, lc="round"),
          ellipse(hx - 16, hy + 4, 6, 5, fill=WHITE), ellipse(hx - 2, hy + 4, 6, 5, fill=WHITE),
          circle(hx - 19, hy + 4, 2.6, fill=INK), circle(hx - 5, hy + 4, 2.6, fill=INK),
          ellipse(hx - 27, hy + 12, 6, 5, fill=SKIN[2], stroke=INK, sw=2.5),
          path("M%s %sQ%s %s %s %sZ" % tuple(n(v) for v in (hx - 22, hy + 16, hx - 14, hy + 28, hx - 2, hy + 18)),
               fill=WHITE, stroke=INK, sw=2.5))

    # Near arm pumps opposite to the near leg.
    sw_ang = math.radians(-b_th * 1.3)
    sh_n = (shoulder[0] - 4, shoulder[1] + 6)
    el = (sh_n[0] - 30 * math.sin(sw_ang), sh_n[1] + 30 * math.cos(sw_ang))
    fa = math.radians(-b_th * 1.3 + 80)
    hand = (el[0] - 24 * math.sin(fa), el[1] + 24 * math.cos(fa))
    s.add(limb(sh_n, el, hand, "#3A3550", 12), circle(hand[0], hand[1], 8, fill=SKIN[1], stroke=INK, sw=3))
    return s


def bubble():
    s = Svg(240, 130)
    d = ("M40 4H200A36 36 0 0 1 236 40V50A36 36 0 0 1 200 86H186L194 126L150 86H40"
         "A36 36 0 0 1 4 50V40A36 36 0 0 1 40 4Z")
    s.add(path(d, fill=WHITE, stroke=INK, sw=4),
          path("M18 60Q20 80 40 80L200 80Q220 80 224 62", fill="none", stroke="#DCE6F2", sw=6, lc="round"),
          rect(34, 12, 110, 9, 4.5, fill="#EAF3FF"))
    return s


def images():
    out = {"spr_thief_%d" % i: frame(i) for i in range(6)}
    out["spr_thiefSay"] = bubble()
    return out
