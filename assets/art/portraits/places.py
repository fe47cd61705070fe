"""The three places of the final story, painted at portrait size: the source of the meteors,
the tournament's control centre and the general's fortress."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from pixelkit import lerp_colour  # noqa: E402
from vectorkit import ellipse, fmt, poly, smooth, star, starfield  # noqa: E402

LINE = "#0a0a14"
S = 150


def meteor(d, x, y, angle, length, r, seed):
    """A burning rock with its trail, flying along `angle` (degrees, 0 = right, 90 = down)."""
    a = math.radians(angle)
    tx, ty = x - math.cos(a) * length, y - math.sin(a) * length
    nx, ny = -math.sin(a), math.cos(a)
    trail = poly([(x + nx * r, y + ny * r), (tx, ty), (x - nx * r, y - ny * r)])
    d.path(trail, fill=d.linear([(0, "#fff0a0", 0.95), (0.35, "#ff8020", 0.7), (1, "#a01010", 0)], x, y, tx, ty))
    rnd = random.Random(seed)
    pts = []
    for i in range(9):
        t = 2 * math.pi * i / 9
        rr = r * (0.8 + rnd.random() * 0.35)
        pts.append((x + rr * math.cos(t), y + rr * math.sin(t)))
    rock = smooth(pts)
    d.cel(rock, "#7a5a4a", "#3a2420", LINE, sw=1.0, off=(r * 0.5, r * 0.5), light="#ffc080")


def meteor_source(d):
    """A cursed rock in a vortex of dark light, throwing meteors at a small blue Earth."""
    d.rect(0, 0, S, S, d.radial([(0, "#4a1050"), (0.5, "#1a0828"), (1, "#040208")], 92, 52, 120))
    starfield(d, 8, 70, 0, 0, S, S)
    # the vortex
    for i in range(7):
        r = 20 + i * 11
        d.path(ellipse(92, 52, r * 1.25, r * 0.55, angle=-18), stroke=lerp_colour("#c040ff", "#ff4060", i / 7.0),
               sw=3.0 - i * 0.3, opacity=fmt(0.55 - i * 0.06))
    d.path(ellipse(92, 52, 46, 26, angle=-18), fill=d.radial([(0, "#ff80ff", 0.5), (1, "#8020a0", 0)], 92, 52, 46))
    # the rock itself, with glowing cracks and an eye
    rock = smooth([(70, 38), (84, 24), (104, 26), (118, 40), (116, 62), (100, 76), (78, 72), (66, 56)])
    d.cel(rock, "#3a2a44", "#1a1020", LINE, sw=1.6, off=(8, 6), light="#7a5a90")
    for spine in ([(76, 44), (86, 50), (84, 62)], [(100, 32), (96, 44), (108, 54), (106, 66)], [(88, 30), (92, 40)]):
        d.path(smooth(spine, closed=False), stroke="#ff5020", sw=2.2)
        d.path(smooth(spine, closed=False), stroke="#fff080", sw=0.8)
    d.path(ellipse(94, 50, 8, 4.5), fill="#200008", stroke="#ff3020", sw=1.2)
    d.path(ellipse(94, 50, 2.2, 4), fill="#ffe040")
    # the meteors, flying down-left towards the Earth
    for i, (x, y, L, r) in enumerate(((58, 70, 34, 4.5), (40, 44, 30, 3.2), (72, 96, 40, 5.5), (30, 86, 26, 3.0),
                                      (100, 100, 30, 3.6), (50, 118, 36, 4.2))):
        meteor(d, x, y, 140, L, r, i)
    # the Earth in the corner
    e = (18, 136)
    d.path(ellipse(e[0], e[1], 30, 30), fill=d.radial([(0, "#a0e0ff"), (0.6, "#2a70d0"), (1, "#0a1a50")], e[0] + 8,
                                                      e[1] - 10, 34), stroke=LINE, sw=1.2)
    for spine in ([(2, 118), (14, 114), (24, 124), (20, 134)], [(28, 140), (38, 130), (42, 144)]):
        d.path(smooth(spine), fill="#3aa048", opacity="0.9")
    d.path(ellipse(e[0], e[1], 32, 32), stroke="#80d0ff", sw=2.0, opacity="0.5")


def control_centre(d):
    """The tournament's control tower at night: lit screens, red alarms, and the sick green glow
    of the virus in its dome."""
    d.rect(0, 0, S, S, d.linear([(0, "#0a0a2a"), (0.6, "#2a1a4a"), (1, "#5a2a4a")], 0, 0, 0, S))
    starfield(d, 9, 40, 0, 0, S, 70)
    # search beams
    for x0, a in ((30, -70), (120, -110)):
        t = math.radians(a)
        d.path(poly([(x0, 150), (x0 + math.cos(t - 0.08) * 200, 150 + math.sin(t - 0.08) * 200),
                     (x0 + math.cos(t + 0.08) * 200, 150 + math.sin(t + 0.08) * 200)]),
               fill=d.linear([(0, "#fff8c0", 0.45), (1, "#fff8c0", 0)], x0, 150, x0, 0))
    # the stadium bowl below
    bowl = smooth([(-10, 120), (40, 108), (110, 108), (160, 120), (160, 160, 0), (-10, 160, 0)])
    d.cel(bowl, "#3a3a5a", "#1a1a30", LINE, sw=1.4, off=(0, 4), light="#6a6a90")
    for i in range(14):
        x = 4 + i * 11
        d.path(ellipse(x, 116 + abs(7 - i) * 0.6, 1.5, 1.2), fill="#ffe080")
    # the tower
    tower = poly([(60, 120), (64, 50), (86, 50), (90, 120)])
    d.cel(tower, "#5a6080", "#2a2e48", LINE, sw=1.5, off=(6, 0), light="#9aa0c8")
    for r in range(8):
        for c in range(3):
            lit = (r * 3 + c) % 4 != 1
            x, y = 67 + c * 6.5, 56 + r * 8
            d.rect(x, y, 4, 4.5, "#ffe27a" if lit else "#202030")
    # the dome with the main computer, glowing green with the virus
    dome = smooth([(54, 52, 0), (58, 36), (75, 26), (92, 36), (96, 52, 0)])
    d.cel(dome, "#80c0d0", "#3a6a80", LINE, sw=1.5, off=(5, 3), light="#e0ffff")
    d.path(dome, fill=d.radial([(0, "#80ff60", 0.9), (0.6, "#30c030", 0.5), (1, "#30c030", 0)], 75, 44, 24))
    for i in range(5):
        y = 34 + i * 3.5
        d.path(poly([(60 + i * 2, y), (90 - i * 2, y)], closed=False), stroke="#c0ff80", sw=0.8, opacity="0.6",
               stroke_dasharray="2 1.5")
    # antenna with warning lights
    d.path(poly([(75, 26), (75, 6)], closed=False), stroke=LINE, sw=2.2)
    d.path(poly([(75, 26), (75, 6)], closed=False), stroke="#9aa0c8", sw=1.0)
    for x, y in ((75, 6), (56, 52), (94, 52)):
        d.path(ellipse(x, y, 6, 6), fill=d.radial([(0, "#ff4040", 0.9), (1, "#ff0000", 0)], x, y, 6))
        d.path(ellipse(x, y, 1.8, 1.8), fill="#ffe0e0")
    # glitch bars of the virus
    rnd = random.Random(3)
    for _ in range(9):
        x, y = rnd.random() * 130 + 5, rnd.random() * 100 + 10
        d.rect(x, y, 6 + rnd.random() * 16, 1.5, "#60ff80", opacity="0.55")


def fortress(d):
    """The general's flying fortress over a sea of cloud at dusk, guns out, the crest of Lala on
    its bow."""
    d.rect(0, 0, S, S, d.linear([(0, "#2a1a4a"), (0.45, "#a04a5a"), (0.75, "#f0a060"), (1, "#ffe0a0")], 0, 0, 0, S))
    # the setting sun and cloud sea
    d.path(ellipse(110, 112, 22, 22), fill=d.radial([(0, "#fff8d0"), (0.6, "#ffc060"), (1, "#ff8040", 0)], 110, 112, 26))
    for i, (y, col) in enumerate(((118, "#c07a8a"), (130, "#a05a7a"), (142, "#7a3a6a"))):
        pts = [(-10, y)]
        for k in range(9):
            pts.append((-10 + k * 20, y - 6 - (k * 7 + i * 3) % 7))
        pts += [(170, y), (170, 160, 0), (-10, 160, 0)]
        d.path(smooth(pts), fill=col)
    # the fortress: a stepped hull with towers and turrets
    hull = smooth([(8, 80, 0), (30, 70), (120, 66), (146, 74, 0), (132, 92), (104, 102), (40, 102), (18, 92)])
    d.cel(hull, "#5a5a78", "#2a2a40", LINE, sw=1.6, off=(0, 6), light="#9a9ab8")
    deck = poly([(34, 70), (40, 50), (100, 48), (110, 67)])
    d.cel(deck, "#6a6a8a", "#34344e", LINE, sw=1.4, off=(6, 0), light="#a8a8c8")
    for x, h in ((48, 22), (64, 32), (82, 26), (96, 16)):
        tw = poly([(x - 5, 50), (x - 4, 50 - h), (x + 4, 50 - h), (x + 5, 50)])
        d.cel(tw, "#6a6a8a", "#34344e", LINE, sw=1.2, off=(3, 0), light="#b0b0d0")
        d.path(poly([(x - 6, 50 - h), (x, 50 - h - 8), (x + 6, 50 - h)]), fill="#a02a3a", stroke=LINE, sw=1.1)
        d.rect(x - 1.5, 50 - h + 6, 3, 4, "#ffe27a")
    # gun barrels
    for x, y, L in ((34, 86, 16), (56, 94, 14), (118, 84, 14), (98, 96, 12)):
        d.path(ellipse(x, y, 4.5, 3.5), fill="#3a3a52", stroke=LINE, sw=1.0)
        d.path(poly([(x, y), (x - L, y + L * 0.3)], closed=False), stroke=LINE, sw=3.6)
        d.path(poly([(x, y), (x - L, y + L * 0.3)], closed=False), stroke="#4a4a66", sw=1.8)
    # portholes and the crest on the bow
    for i in range(8):
        d.path(ellipse(40 + i * 10, 84, 1.6, 1.6), fill="#ffd060")
    d.path(star(138, 76, 7, 3, 6), fill="#ffd848", stroke=LINE, sw=1.0)
    d.path(ellipse(138, 76, 2.5, 2.5), fill="#2a6ad8")
    # engine glow under the hull
    for x in (46, 76, 104):
        d.path(ellipse(x, 104, 7, 3), fill=d.radial([(0, "#e0ffff"), (0.5, "#40c0ff", 0.8), (1, "#40c0ff", 0)], x, 104, 8))
    # escort ships
    for x, y in ((20, 40), (130, 30), (120, 46)):
        d.path(poly([(x - 5, y), (x + 5, y - 1.5), (x + 6, y + 1), (x - 4, y + 2)]), fill="#3a3a56", stroke=LINE, sw=0.8)


PLACES = {8: meteor_source, 9: control_centre, 10: fortress}
