"""The characters: each is a parameter set (face, eyes, colours) plus the drawing of its hair,
costume and accessories. `draw(doc, who, mood, k)` paints one character with one mood."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from vectorkit import ellipse, fmt, poly, ribbon, smooth, star  # noqa: E402

from face import Figure, backdrop  # noqa: E402


def rel(f, pts):
    """Points given relative to the face centre."""
    return [(f.cx + p[0], f.cy + p[1]) + tuple(p[2:]) for p in pts]


def hair_shine(f, clip, spots, colour, opacity="0.85"):
    """The glossy band of anime hair: short tapered strokes following the hair, clipped to it."""
    for spine, wmax in spots:
        pts = rel(f, spine)
        n = len(pts)
        widths = [0.3] + [wmax] * (n - 2) + [0.3]
        f.doc.path(ribbon(pts, widths), fill=colour, clip_path=clip, opacity=opacity)


def hair_mass(f, pts, ramp, off=(4.0, 3.5), sw=1.6):
    """A hair shape with its cel shadow; returns its path and a clip of it."""
    d = smooth(rel(f, pts))
    f.doc.cel(d, ramp[1], ramp[2], f.line, sw=sw, off=off)
    return d, f.doc.clip(d)


def strands(f, lines, colour, sw=0.9, clip=None):
    for spine in lines:
        f.doc.path(smooth(rel(f, spine), closed=False), stroke=colour, sw=sw, clip_path=clip, opacity="0.8")


# ==============================================================================================
# Shou: a young adventurer, red pilot jacket, spiky dark hair under a red headband.
SHOU = {
    "cx": 78, "cy": 64, "turn": 3.0,
    "line": "#1e0e0c",
    "skin": ("#ffe2cc", "#f0b496", "#b0684c"),
    "half_width": 28.5, "jaw_width": 18.0, "jaw_y": 26.0, "chin_y": 41.0, "chin_width": 3.5,
    "eye": {"w": 15.5, "h": 11.5, "gap": 14.5, "y": 5.0, "iris": ("#2a1006", "#8a3a10", "#f0a040"),
            "lash_width": 2.5, "slant": 1.2, "lid_in": 0.8, "flick": 1.5, "iris_w": 0.3},
    "brow": {"thick": 2.8, "y": 9.5, "length": 1.15, "halo": "#ffe2cc"},
    "vein_at": (20, -44),
    "mouth": {"y": 29.0, "w": 10.0},
    "hair": ("#180808", "#4a2a26", "#2a1414", "#8a5048", "#c08878"),   # line, base, shade, light, shine
    "tint": ("#ffd8b0", "#e86040", "#6a1010"),
}


def shou_back(f):
    ramp = SHOU["hair"]
    pts = [(-33, -10), (-44, -30, 0), (-35, -40), (-45, -58, 0), (-24, -52), (-20, -70, 0), (-5, -58),
           (8, -72, 0), (16, -58), (34, -64, 0), (32, -48), (50, -44, 0), (38, -32), (50, -18, 0), (37, -10),
           (44, 6, 0), (33, 10), (36, 26, 0), (22, 24), (-20, 24), (-34, 26, 0), (-32, 10), (-42, 2, 0)]
    hair_mass(f, pts, ramp)


def shou_costume(f):
    d, cx, cy = f.doc, f.cx, f.cy
    red = ("#e8352a", "#a01c18", "#ff7a5a")
    line = f.line
    # shoulders and jacket
    body = smooth(rel(f, [(-76, 104, 0), (-62, 60), (-36, 46), (-14, 42), (14, 42), (38, 46), (62, 58), (78, 104, 0)]))
    d.cel(body, red[0], red[1], line, sw=1.6, off=(8, 5), light=red[2], light_off=(3, 4))
    # dark undersuit at the throat
    d.path(smooth(rel(f, [(-12, 40), (12, 40), (8, 62, 0), (-8, 62, 0)])), fill="#2a2a3a", stroke=line, sw=1.2)
    # high white collar, open at the front
    for s in (-1, 1):
        col = smooth(rel(f, [(s * 11, 30), (s * 21, 34), (s * 26, 48), (s * 18, 62, 0), (s * 9, 52)]))
        d.cel(col, "#f4f4fa", "#b8bcd0", line, sw=1.4, off=(s * 3, 3))
    # gold piping down the front and on the shoulders
    for s in (-1, 1):
        d.path(smooth(rel(f, [(s * 18, 62), (s * 24, 76), (s * 26, 90)]), closed=False), stroke="#f4c030",
               sw=2.2)
        d.path(smooth(rel(f, [(s * 36, 48), (s * 52, 54), (s * 64, 64)]), closed=False), stroke="#f4c030", sw=2.0)
    # a badge on the chest
    bx, by = cx + 34, cy + 70
    d.path(star(bx, by, 5.5, 2.4, 5), fill="#ffd040", stroke=line, sw=1.0)


SHOU_BANGS = [(-33, 6, 0), (-36, -14), (-33, -36), (-20, -50), (2, -55), (22, -51), (34, -38), (36, -16),
              (34, 8, 0), (28, -12), (22, -5, 0), (15, -21), (7, -9, 0), (1, -21), (-7, -8, 0), (-13, -20),
              (-21, -7, 0), (-27, -17)]


def shou_front(f):
    ramp = SHOU["hair"]
    f.cast_shadow(smooth(rel(f, SHOU_BANGS)), dy=3.5)
    d, clip = hair_mass(f, SHOU_BANGS, ramp, off=(3.5, 4.5))
    strands(f, [[(-20, -38), (-18, -22), (-21, -8)], [(4, -40), (5, -24), (7, -8)], [(20, -40), (20, -24), (22, -6)]],
            ramp[2], clip=clip)
    hair_shine(f, clip, [([(-26, -30), (-15, -36), (-4, -37)], 2.6), ([(6, -37), (16, -36), (26, -31)], 2.4)],
               ramp[4])
    return d


def shou_headband(f):
    d = f.doc
    band = smooth(rel(f, [(-36, -28), (-10, -34), (16, -34), (37, -27), (37, -20), (16, -27), (-10, -27), (-36, -21)]))
    d.cel(band, "#e02a20", "#901410", f.line, sw=1.4, off=(0, 2.2))
    # a steel plate in the middle
    plate = smooth(rel(f, [(-9, -33, 0), (9, -33, 0), (10, -26, 0), (-9, -26, 0)]))
    d.cel(plate, "#c8d0e0", "#7c86a0", f.line, sw=1.1, off=(2, 1.5))
    # the knot's tails flying out behind, to the right
    for dy, length in ((0, 1.0), (5, 0.8)):
        tail = rel(f, [(36, -25), (46, -28 + dy), (58, -20 + dy * 1.4), (70 * length + 2, -24 + dy * 2)])
        d.path(ribbon(tail, [5, 5.5, 4.5, 0.5]), fill="#e02a20", stroke=f.line, sw=1.2)


def paint(f, back=None, costume=None, marks=None, front=None, acc=None, ears=True):
    """The standard layer order of a human character."""
    if back:
        back(f)
    if costume:
        costume(f)
    f.head(ears=ears)
    f.extras()
    f.eyes()
    f.nose()
    if marks:
        marks(f)
    f.mouth()
    if front:
        front(f)
    if acc:
        acc(f)
    f.brows()
    f.after()


def draw_shou(f):
    paint(f, shou_back, shou_costume, front=shou_front, acc=shou_headband)


# ==============================================================================================
# Stacia: the princess of Lala. Long golden hair, a tiara with a blue gem, a white and blue
# pilot suit; big round blue eyes.
STACIA = {
    "cx": 76, "cy": 66, "turn": 2.5,
    "line": "#3a1a10",
    "skin": ("#fff0e6", "#f6c2ae", "#c07866"),
    "half_width": 27.0, "jaw_width": 16.5, "jaw_y": 25.0, "chin_y": 39.5, "chin_width": 3.0,
    "eye": {"w": 17.5, "h": 15.5, "gap": 14.5, "y": 6.5, "iris": ("#0a246a", "#2a6ad8", "#90e0ff"),
            "lash_width": 2.9, "slant": 0.0, "lid_out": 0.6, "flick": 3.2, "flick_drop": 0.2, "iris_w": 0.33},
    "brow": {"thick": 2.2, "y": 12.5, "length": 1.05, "colour": "#6a3408"},
    "mouth": {"y": 28.5, "w": 8.0, "soft": True},
    "hair": ("#6a3a0a", "#f8d468", "#d49a34", "#fff0a8", "#fffbe6"),
    "tint": ("#e8f4ff", "#8ab8f0", "#2a4a9a"),
}

STACIA_BANGS = [(-33, 52, 0), (-39, 28), (-39, 0), (-37, -24), (-27, -44), (-8, -54), (12, -53), (28, -45),
                (37, -27), (39, 0), (39, 28), (35, 54, 0), (29, 30), (29, 8), (28, -4), (23, -3, 0), (17, -15),
                (11, -2, 0), (5, -14), (-2, -1, 0), (-8, -13), (-15, -3, 0), (-21, -13), (-26, 0, 0), (-29, 12),
                (-28, 30)]


def stacia_back(f):
    ramp = STACIA["hair"]
    pts = [(0, -56), (24, -50), (38, -34), (43, -10), (45, 14), (52, 40), (58, 66), (62, 92, 0), (-60, 92, 0),
           (-56, 66), (-50, 40), (-44, 14), (-42, -10), (-37, -34), (-22, -50)]
    d, clip = hair_mass(f, pts, ramp, off=(6, 3))
    strands(f, [[(-40, 10), (-46, 40), (-52, 80)], [(42, 10), (48, 44), (54, 80)]], ramp[2], clip=clip)


def stacia_costume(f):
    d = f.doc
    line = f.line
    body = smooth(rel(f, [(-72, 104, 0), (-60, 60), (-34, 47), (-12, 43), (12, 43), (36, 47), (60, 58), (74, 104, 0)]))
    d.cel(body, "#f6f8ff", "#b4bee0", line, sw=1.5, off=(8, 5))
    for s in (-1, 1):       # blue shoulder guards with gold rims
        pad = smooth(rel(f, [(s * 30, 49), (s * 50, 50), (s * 68, 64), (s * 72, 84, 0), (s * 50, 70), (s * 34, 60)]))
        d.cel(pad, "#2a62d0", "#163a8a", line, sw=1.4, off=(s * 3, 3), light="#6aa8ff")
        d.path(smooth(rel(f, [(s * 34, 60), (s * 50, 70), (s * 72, 84)]), closed=False), stroke="#f4c838",
               sw=1.6)
    panel = smooth(rel(f, [(-16, 46), (16, 46), (10, 104, 0), (-10, 104, 0)]))
    d.cel(panel, "#2a62d0", "#163a8a", line, sw=1.3, off=(3, 0), light="#6aa8ff")
    for s in (-1, 1):
        d.path(smooth(rel(f, [(s * 16, 47), (s * 13, 76), (s * 10, 104)]), closed=False), stroke="#f4c838", sw=1.5)
    for y in (70, 82):
        b = rel(f, [(0, y)])[0]
        d.path(ellipse(b[0], b[1], 2.2, 2.2), fill="#f4c838", stroke=line, sw=0.8)
    # the high collar and its jewel
    collar = smooth(rel(f, [(-12, 33), (13, 33), (15, 47, 0), (0, 52), (-14, 47, 0)]))
    d.cel(collar, "#2a62d0", "#163a8a", line, sw=1.3, off=(2, 2))
    d.path(smooth(rel(f, [(-14, 47), (0, 52), (15, 47)]), closed=False), stroke="#f4c838", sw=1.5)
    gem = rel(f, [(0, 56)])[0]
    d.path(ellipse(gem[0], gem[1], 4.2, 5.0), fill=d.radial([(0, "#c8f4ff"), (0.5, "#2a8af0"), (1, "#0a2a80")],
                                                          gem[0] - 1, gem[1] - 1.5, 5), stroke=line, sw=1.0)
    d.path(ellipse(gem[0] - 1.3, gem[1] - 1.8, 1.1, 1.4), fill="#ffffff")


def stacia_front(f):
    ramp = STACIA["hair"]
    f.cast_shadow(smooth(rel(f, STACIA_BANGS)), dy=3.0)
    d, clip = hair_mass(f, STACIA_BANGS, ramp, off=(3, 4))
    strands(f, [[(-33, 8), (-34, 28), (-32, 46)], [(33, 8), (34, 30), (32, 48)], [(-14, -36), (-12, -22), (-15, -8)],
                [(8, -38), (9, -22), (11, -8)]], ramp[2], clip=clip)
    hair_shine(f, clip, [([(-30, -28), (-20, -36), (-8, -39)], 3.0), ([(4, -39), (16, -37), (28, -30)], 2.8),
                         ([(-36, 2), (-37, 16), (-36, 28)], 2.0)], ramp[4])


def stacia_tiara(f):
    d = f.doc
    band = smooth(rel(f, [(-29, -34), (-14, -42), (0, -44), (14, -43), (29, -36), (28, -32), (14, -38), (0, -39),
                          (-14, -38), (-28, -30)]))
    d.cel(band, "#f8d040", "#b07a10", f.line, sw=1.2, off=(0, 1.5))
    crest = smooth(rel(f, [(-8, -41), (-4, -47), (0, -55, 0), (4, -47), (8, -41), (0, -38)]))
    d.cel(crest, "#f8d040", "#b07a10", f.line, sw=1.2, off=(2, 1.5), light="#fff4b0")
    c = rel(f, [(0, -44.5)])[0]
    d.path(ellipse(c[0], c[1], 3.2, 3.8), fill=d.radial([(0, "#d8f8ff"), (0.45, "#3a9af8"), (1, "#0a2a80")],
                                                      c[0] - 1, c[1] - 1, 4), stroke=f.line, sw=0.9)
    d.path(ellipse(c[0] - 1, c[1] - 1.4, 0.9, 1.1), fill="#ffffff")


def draw_stacia(f):
    paint(f, stacia_back, stacia_costume, front=stacia_front, acc=stacia_tiara)


# ==============================================================================================
# Sagan: a courier who sells speed. Silver hair swept back, goggles, tanned, a scar, a green
# flight jacket with a fur collar; narrow eyes with small green irises.
SAGAN = {
    "cx": 78, "cy": 67, "turn": 3.5,
    "line": "#1c1208",
    "skin": ("#eab48e", "#c88462", "#7a3e24"),
    "half_width": 29.0, "jaw_width": 21.0, "jaw_y": 28.0, "chin_y": 42.0, "chin_width": 6.0, "neck_width": 12.0,
    "eye": {"w": 15.0, "h": 10.0, "gap": 14.5, "y": 5.0, "iris": ("#143008", "#4a9a18", "#d4f458"),
            "lash_width": 2.3, "slant": 1.8, "lid_in": 1.6, "flick": 1.0, "iris_w": 0.26, "lower": 0.6},
    "brow": {"thick": 3.0, "y": 9.5, "length": 1.2, "colour": "#6a6a78"},
    "mouth": {"y": 29.5, "w": 11.0},
    "nose": {"size": 1.2},
    "hair": ("#2a3040", "#e4e8f2", "#a4acc4", "#ffffff", "#ffffff"),
    "tint": ("#e8ffd0", "#70b840", "#1a4a10"),
}

SAGAN_FRONT = [(-33, -2, 0), (-35, -22), (-31, -38), (-17, -50), (3, -54), (24, -49), (34, -37), (36, -18),
               (33, -2, 0), (28, -16), (21, -21), (17, -6, 0), (11, -22), (1, -25), (-6, -10, 0), (-10, -24),
               (-22, -21), (-28, -8)]


def sagan_back(f):
    ramp = SAGAN["hair"]
    pts = [(-30, -18), (-44, -32, 0), (-31, -44), (-40, -64, 0), (-16, -54), (-6, -74, 0), (5, -58), (24, -72, 0),
           (26, -54), (50, -58, 0), (39, -40), (58, -34, 0), (41, -24), (52, -8, 0), (37, -8), (42, 8, 0), (30, 4),
           (22, 20), (-22, 20), (-33, 10, 0), (-30, 0)]
    hair_mass(f, pts, ramp, off=(5, 4))


def sagan_costume(f):
    d = f.doc
    line = f.line
    body = smooth(rel(f, [(-78, 104, 0), (-64, 58), (-38, 46), (-14, 43), (14, 43), (40, 46), (66, 56), (80, 104, 0)]))
    d.cel(body, "#5a8a2a", "#34561a", line, sw=1.6, off=(9, 5), light="#8ab848", light_off=(3, 4))
    # black shirt and a dog tag
    d.path(smooth(rel(f, [(-13, 40), (14, 40), (9, 70, 0), (-8, 70, 0)])), fill="#22242c", stroke=line, sw=1.2)
    d.path(smooth(rel(f, [(-9, 44), (0, 58), (10, 44)]), closed=False), stroke="#b0b8c8", sw=0.9)
    tag = smooth(rel(f, [(-3, 57, 0), (3, 57, 0), (3, 65, 0), (-3, 65, 0)]))
    d.path(tag, fill="#d0d8e8", stroke=line, sw=0.9)
    # shearling collar
    for s in (-1, 1):
        col = smooth(rel(f, [(s * 12, 34), (s * 30, 40), (s * 42, 50), (s * 30, 58), (s * 16, 66, 0), (s * 12, 50)]))
        d.cel(col, "#f0dcb4", "#c0a070", line, sw=1.4, off=(s * 3, 3))
        for i in range(3):
            d.path(smooth(rel(f, [(s * (16 + i * 7), 42 + i * 3), (s * (18 + i * 7), 48 + i * 3)]), closed=False),
                   stroke="#b08a58", sw=0.8)
    # a patch on the shoulder
    p = smooth(rel(f, [(44, 62, 0), (58, 60, 0), (60, 72, 0), (46, 74, 0)]))
    d.path(p, fill="#f0a020", stroke=line, sw=1.1)
    d.path(poly(rel(f, [(48, 67), (52, 64), (56, 67)]), closed=False), stroke=line, sw=1.0)


def sagan_front(f):
    ramp = SAGAN["hair"]
    f.cast_shadow(smooth(rel(f, SAGAN_FRONT)), dy=3.5)
    d, clip = hair_mass(f, SAGAN_FRONT, ramp, off=(3, 4))
    strands(f, [[(-24, -40), (-14, -34), (-8, -26)], [(2, -48), (8, -38), (12, -26)], [(20, -44), (26, -34), (30, -22)]],
            ramp[2], clip=clip)


def sagan_goggles(f):
    d = f.doc
    strap = smooth(rel(f, [(-37, -30), (-12, -40), (14, -41), (37, -31), (37, -25), (14, -35), (-12, -34), (-37, -24)]))
    d.path(strap, fill="#4a3a2a", stroke=f.line, sw=1.2)
    for gx in (-12, 13):
        c = rel(f, [(gx, -40)])[0]
        d.path(ellipse(c[0], c[1], 9.5, 7.5), fill="#8a8e9a", stroke=f.line, sw=1.4)
        d.path(ellipse(c[0], c[1], 7.0, 5.4), fill=d.linear([(0, "#fff0a0"), (0.5, "#f09020"), (1, "#9a3a08")],
                                                           c[0], c[1] - 5, c[0], c[1] + 5), stroke=f.line, sw=0.9)
        d.path(ellipse(c[0] - 2.5, c[1] - 2, 2.2, 1.3, angle=-25), fill="#ffffff", opacity="0.9")
    d.path(smooth(rel(f, [(-3, -41), (1, -43), (4, -41)]), closed=False), stroke=f.line, sw=2.2)


def sagan_scar(f):
    d = f.doc
    a, b = rel(f, [(-24, 10), (-14, 18)])
    d.path(poly([a, b], closed=False), stroke=f.skin_line, sw=1.3)
    for t in (0.3, 0.65):
        x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        d.path(poly([(x - 1.5, y + 2), (x + 1.5, y - 2)], closed=False), stroke=f.skin_line, sw=0.9)


def draw_sagan(f):
    paint(f, sagan_back, sagan_costume, marks=sagan_scar, front=sagan_front, acc=sagan_goggles)


# ==============================================================================================
# Won: the sponsor, a company president in his fifties. A round balding head with a comb-over,
# round glasses, a thin moustache, a purple suit and a red bow tie.
WON = {
    "cx": 75, "cy": 66, "turn": 2.5,
    "line": "#241418",
    "skin": ("#ffdcc2", "#e8ae8e", "#a46446"),
    "half_width": 32.0, "jaw_width": 26.0, "jaw_y": 29.0, "chin_y": 43.0, "chin_width": 9.0, "cheek_y": 16.0,
    "neck_width": 13.0,
    "eye": {"w": 10.5, "h": 8.0, "gap": 13.5, "y": 4.0, "iris": ("#1a0e08", "#4a2a18", "#8a6040"),
            "lash_width": 1.8, "flick": 0.4, "iris_w": 0.34, "lower": 0.5, "lid_crease": False},
    "brow": {"thick": 2.4, "y": 10.0, "length": 1.5, "colour": "#3a3438"},
    "mouth": {"y": 31.0, "w": 11.0},
    "nose": {"size": 1.6, "y": 20.0},
    "tint": ("#fff4d8", "#d8b070", "#6a4a20"),
}


def won_costume(f):
    d = f.doc
    line = f.line
    body = smooth(rel(f, [(-80, 104, 0), (-66, 56), (-40, 46), (-14, 43), (14, 43), (42, 46), (68, 56), (82, 104, 0)]))
    d.cel(body, "#6a3a8a", "#3e1e58", line, sw=1.6, off=(9, 5), light="#9a66c0", light_off=(3, 4))
    shirt = smooth(rel(f, [(-15, 40), (16, 40), (12, 104, 0), (-11, 104, 0)]))
    d.cel(shirt, "#fafaff", "#c0c4d8", line, sw=1.2, off=(3, 2))
    for s in (-1, 1):        # lapels
        lap = smooth(rel(f, [(s * 15, 42), (s * 28, 48), (s * 22, 62, 0), (s * 12, 90, 0), (s * 8, 64)]))
        d.cel(lap, "#58307a", "#341a4a", line, sw=1.3, off=(s * 2, 2), light="#8a5ab0")
    # a red bow tie and a gold tie pin
    c = rel(f, [(0, 48)])[0]
    for s in (-1, 1):
        wing = smooth([(c[0], c[1]), (c[0] + s * 9, c[1] - 5, 0), (c[0] + s * 10, c[1] + 5, 0)])
        d.cel(wing, "#e02a30", "#901018", line, sw=1.1, off=(s * 1.5, 1.5))
    d.path(ellipse(c[0], c[1], 2.6, 3.0), fill="#c01820", stroke=line, sw=1.0)
    p = rel(f, [(-34, 64)])[0]
    d.path(star(p[0], p[1], 4, 1.6, 4), fill="#ffd040", stroke=line, sw=0.7)


def won_hair(f):
    d = f.doc
    ramp = ("#2a2a34", "#7a7a88", "#50505e", "#b0b0bc")
    for s in (-1, 1):        # greying tufts above and behind the ears
        pts = [(s * 25, -28), (s * 31, -26, 0), (s * 33, -20), (s * 38, -16, 0), (s * 36, -8), (s * 39, -2, 0),
               (s * 35, 4), (s * 37, 10, 0), (s * 31, 12), (s * 30, 0), (s * 28, -14)]
        dd, clip = hair_mass(f, pts, ramp, off=(s * 2, 2.5), sw=1.2)
        strands(f, [[(s * 29, -22), (s * 33, -10), (s * 33, 4)]], ramp[3], clip=clip)
    # the comb-over: a few brave strands across the crown
    for i, y in enumerate((-40, -36.5, -33)):
        f.doc.path(smooth(rel(f, [(-27, y + 8), (-10, y - 1), (8, y - 2), (26, y + 6)]), closed=False),
                   stroke=ramp[1], sw=1.6)
    # a shine on the bald crown
    c = rel(f, [(-10, -30)])[0]
    d.path(ellipse(c[0], c[1], 7, 3, angle=-20), fill="#ffffff", opacity="0.55")


def won_marks(f):
    d = f.doc
    # moustache
    c = rel(f, [(-f.turn, 25.5)])[0]
    for s in (-1, 1):
        m = smooth([(c[0] + s * 1, c[1] - 1.5), (c[0] + s * 8, c[1] - 1), (c[0] + s * 11, c[1] + 2.5, 0), (c[0] + s * 6, c[1] + 1.2),
                    (c[0] + s * 1, c[1] + 1)])
        d.path(m, fill="#3a3438", stroke=f.line, sw=0.8)
    # cheek lines of age
    for s in (-1, 1):
        x = f.ax + s * 14
        d.path(smooth([(x, f.cy + 20), (x + s * 2, f.cy + 28)], closed=False), stroke=f.skin_line, sw=0.9,
               opacity="0.6")


def won_glasses(f):
    d = f.doc
    far, near = f.eye_centres()
    for (ex, ey) in (far, near):
        d.path(ellipse(ex, ey, 9.0, 8.0), fill="#e8f4ff", opacity="0.28")
        d.path(ellipse(ex, ey, 9.0, 8.0), stroke="#6a4a20", sw=1.5)
        d.path(poly([(ex - 4, ey - 5), (ex - 6, ey - 1)], closed=False), stroke="#ffffff", sw=1.4, opacity="0.8")
    d.path(smooth([(far[0] + 9, far[1] - 1), (f.ax, far[1] - 3), (near[0] - 9, near[1] - 1)], closed=False),
           stroke="#6a4a20", sw=1.4)
    for (ex, ey), s in ((far, -1), (near, 1)):
        d.path(poly([(ex + s * 9, ey - 1), (ex + s * 16, ey - 3)], closed=False), stroke="#6a4a20", sw=1.3)


def draw_won(f):
    won_costume(f)
    f.head()
    won_hair(f)
    f.extras()
    f.eyes()
    f.nose()
    won_marks(f)
    f.mouth()
    won_glasses(f)
    f.brows()
    f.after()


# ==============================================================================================
# Nina: the tournament's announcer. Pink bob with a side ponytail, a headset microphone, an
# orange jacket; big green eyes.
NINA = {
    "cx": 76, "cy": 66, "turn": 2.5,
    "line": "#3a1020",
    "skin": ("#fff0e4", "#f6c0a8", "#c0705c"),
    "half_width": 27.5, "jaw_width": 17.5, "jaw_y": 25.0, "chin_y": 39.5, "chin_width": 3.5,
    "eye": {"w": 17.0, "h": 15.0, "gap": 14.5, "y": 6.5, "iris": ("#083a20", "#1a9a58", "#a8f8c0"),
            "lash_width": 2.8, "slant": 0.4, "flick": 2.8, "flick_drop": -0.6, "iris_w": 0.33},
    "brow": {"thick": 1.7, "y": 12.5, "length": 1.05, "colour": "#b03a68"},
    "mouth": {"y": 28.5, "w": 9.0, "soft": True},
    "hair": ("#5a0a2a", "#f478a8", "#c8447a", "#ffb0d0", "#ffe4f0"),
    "tint": ("#fff8d0", "#ffc850", "#c05a10"),
}

NINA_BANGS = [(-33, 30, 0), (-38, 10), (-38, -16), (-30, -40), (-10, -53), (12, -52), (30, -42), (38, -18), (38, 10),
              (34, 30, 0), (29, 12), (28, -2), (24, -4, 0), (18, -14), (12, -3, 0), (6, -14), (0, -2, 0), (-6, -13),
              (-12, -3, 0), (-18, -14), (-24, -3, 0), (-28, 4)]


def nina_back(f):
    ramp = NINA["hair"]
    wild = f.m.more.get("wild", False)
    pts = [(0, -56), (24, -50), (38, -34), (42, -10), (43, 16), (40, 34, 0), (24, 30), (-24, 30), (-40, 34, 0),
           (-42, 16), (-42, -10), (-37, -34), (-22, -50)]
    if wild:      # possessed: the hair lifts and spreads like flames
        pts = [(0, -60), (20, -66, 0), (30, -52), (50, -54, 0), (42, -34), (58, -20, 0), (44, -8), (56, 14, 0),
               (42, 18), (48, 40, 0), (24, 30), (-24, 30), (-48, 40, 0), (-42, 18), (-56, 12, 0), (-44, -8),
               (-58, -22, 0), (-42, -34), (-50, -54, 0), (-28, -52), (-18, -66, 0)]
    hair_mass(f, pts, ramp, off=(5, 3))
    # side ponytail on the right, tied with a yellow band
    tail = [(34, -34), (48, -30), (60, -10), (62, 14), (56, 36, 0), (52, 14), (46, -6), (36, -22)]
    if wild:
        tail = [(34, -34), (52, -40), (70, -50), (76, -60, 0), (64, -36), (50, -24), (38, -22)]
    hair_mass(f, tail, ramp, off=(3, 3))


def nina_costume(f):
    d = f.doc
    line = f.line
    body = smooth(rel(f, [(-72, 104, 0), (-60, 60), (-34, 47), (-12, 43), (12, 43), (36, 47), (60, 58), (74, 104, 0)]))
    d.cel(body, "#ff9a1c", "#c85a08", line, sw=1.5, off=(8, 5), light="#ffd060", light_off=(3, 4))
    shirt = smooth(rel(f, [(-13, 40), (14, 40), (8, 68, 0), (-7, 68, 0)]))
    d.cel(shirt, "#fafaff", "#c0c8e0", line, sw=1.2, off=(2, 2))
    for s in (-1, 1):
        lap = smooth(rel(f, [(s * 13, 42), (s * 26, 47), (s * 18, 60, 0), (s * 8, 76, 0), (s * 7, 58)]))
        d.cel(lap, "#fff4e0", "#e8b880", line, sw=1.2, off=(s * 2, 2))
    # a red ribbon tie and a star badge
    c = rel(f, [(0, 48)])[0]
    d.path(smooth([(c[0], c[1]), (c[0] - 7, c[1] - 4, 0), (c[0] - 6, c[1] + 4, 0)]), fill="#e8243a", stroke=line,
           sw=1.0)
    d.path(smooth([(c[0], c[1]), (c[0] + 7, c[1] - 4, 0), (c[0] + 6, c[1] + 4, 0)]), fill="#e8243a", stroke=line,
           sw=1.0)
    p = rel(f, [(36, 66)])[0]
    d.path(star(p[0], p[1], 6, 2.6, 5), fill="#fff060", stroke=line, sw=1.0)


def nina_front(f):
    ramp = NINA["hair"]
    f.cast_shadow(smooth(rel(f, NINA_BANGS)), dy=3.0)
    d, clip = hair_mass(f, NINA_BANGS, ramp, off=(3, 4))
    hair_shine(f, clip, [([(-28, -30), (-18, -38), (-6, -41)], 2.8), ([(6, -41), (18, -39), (28, -32)], 2.6)],
               ramp[4])
    # the band of the ponytail
    c = rel(f, [(38, -30)])[0]
    d_ = f.doc
    d_.path(ellipse(c[0], c[1], 4.5, 5.5, angle=30), fill="#ffe040", stroke=f.line, sw=1.1)


def nina_headset(f):
    d = f.doc
    band = smooth(rel(f, [(-37, -8), (-36, -36), (-16, -54), (8, -56), (30, -46), (38, -24), (36, -22),
                          (28, -43), (8, -52), (-15, -50), (-33, -34), (-34, -8)]))
    d.path(band, fill="#30303a", stroke=f.line, sw=1.0)
    ear = rel(f, [(-36, 2)])[0]
    d.path(ellipse(ear[0], ear[1], 5.5, 7.5), fill="#40404c", stroke=f.line, sw=1.2)
    d.path(ellipse(ear[0] - 0.5, ear[1], 3, 5), fill="#ff5a8a")
    arm = rel(f, [(-36, 8), (-30, 26), (-18, 32), (-10, 31)])
    d.path(smooth(arm, closed=False), stroke="#30303a", sw=2.0)
    m = arm[-1]
    d.path(ellipse(m[0], m[1], 3.2, 2.4), fill="#50505c", stroke=f.line, sw=1.0)


def nina_marks(f):
    if f.m.more.get("wild"):      # the possessed one: dark marks under the eyes
        d = f.doc
        far, near = f.eye_centres()
        for (ex, ey), s in ((far, -1), (near, 1)):
            d.path(smooth([(ex - 6, ey + 8), (ex, ey + 10.5), (ex + 6, ey + 8)], closed=False), stroke="#5a0a40",
                   sw=1.2)


def draw_nina(f):
    paint(f, nina_back, nina_costume, marks=nina_marks, front=nina_front, acc=nina_headset)


# ==============================================================================================
# Irairah: the general of Lala's army. A peaked cap, grey hair, a great curled moustache,
# narrow cold eyes, a navy uniform with gold epaulettes and medals.
IRAIRAH = {
    "cx": 76, "cy": 70, "turn": 3.0,
    "line": "#1a1018",
    "skin": ("#f6d4bc", "#d8a286", "#985a44"),
    "half_width": 28.0, "jaw_width": 20.0, "jaw_y": 29.0, "chin_y": 44.0, "chin_width": 5.5, "neck_width": 12.0,
    "eye": {"w": 14.0, "h": 9.0, "gap": 14.0, "y": 4.0, "iris": ("#1a1030", "#5a4a8a", "#b0a0e0"),
            "lash_width": 2.2, "slant": 0.8, "lid_in": 2.5, "flick": 0.6, "iris_w": 0.27, "lower": 0.7},
    "brow": {"thick": 3.6, "y": 9.0, "length": 1.3, "colour": "#6a6470"},
    "mouth": {"y": 33.0, "w": 11.0},
    "nose": {"size": 1.5, "y": 20.0},
    "vein_at": (25, -16),
    "tint": ("#d8d0f0", "#6a5a9a", "#1a1438"),
}


def irairah_uniform(f):
    d = f.doc
    line = f.line
    navy = ("#2c3a8a", "#18204e", "#5068c0")
    body = smooth(rel(f, [(-80, 104, 0), (-66, 54), (-40, 44), (-14, 41), (14, 41), (42, 44), (68, 54), (82, 104, 0)]))
    d.cel(body, navy[0], navy[1], line, sw=1.6, off=(9, 5), light=navy[2], light_off=(3, 4))
    # red sash across the chest
    sash = poly(rel(f, [(-50, 52), (-38, 48), (40, 84), (24, 84)]))
    d.cel(sash, "#d02030", "#801018", line, sw=1.2, off=(0, 3))
    # high collar with gold insignia
    collar = smooth(rel(f, [(-14, 30), (15, 30), (17, 46, 0), (-16, 46, 0)]))
    d.cel(collar, navy[0], navy[1], line, sw=1.3, off=(2, 2))
    d.path(poly(rel(f, [(-16, 45), (17, 45)]), closed=False), stroke="#f0c030", sw=1.8)
    for s in (-1, 1):
        c = rel(f, [(s * 10, 38)])[0]
        d.path(star(c[0], c[1], 3.2, 1.3, 4), fill="#ffd848", stroke=line, sw=0.6)
    # epaulettes with their fringe
    for s in (-1, 1):
        ep = smooth(rel(f, [(s * 40, 44), (s * 60, 46), (s * 70, 54), (s * 62, 60), (s * 42, 54)]))
        d.cel(ep, "#f4c838", "#b07a10", line, sw=1.3, off=(s * 2, 2), light="#fff0a0")
        for i in range(6):
            x = s * (44 + i * 4.2)
            d.path(poly(rel(f, [(x, 56 + i * 0.6), (x + s * 0.5, 66 + i * 0.6)]), closed=False), stroke="#d09a20",
                   sw=1.6)
    # medals on the left breast (the viewer's right)
    for i, col in enumerate(("#f0c030", "#c0c8d8", "#e05030")):
        x, y = rel(f, [(22 + i * 8, 60)])[0]
        d.path(poly([(x - 2.5, y - 5), (x + 2.5, y - 5), (x + 2.5, y), (x - 2.5, y)]), fill=["#2a60d0", "#e03030",
                                                                                           "#30a050"][i],
               stroke=line, sw=0.7)
        d.path(ellipse(x, y + 3.5, 3.0, 3.0), fill=col, stroke=line, sw=0.8)


def irairah_hair(f, wet=False):
    d = f.doc
    ramp = ("#20202a", "#8a8a98", "#5a5a6a", "#c0c0cc")
    for s in (-1, 1):
        if wet:      # flattened by the water, hanging in strands
            pts = [(s * 24, -38), (s * 33, -28), (s * 35, -6), (s * 33, 8, 0), (s * 30, -4), (s * 29, 6, 0),
                   (s * 26, -10), (s * 24, -24)]
        else:
            pts = [(s * 26, -30), (s * 34, -24), (s * 35, -6), (s * 33, 6, 0), (s * 29, -4), (s * 27, -18)]
        hair_mass(f, pts, (ramp[0],) + ramp[1:], off=(s * 2, 2.5), sw=1.2)
    if wet:          # what is left on top, plastered down
        pts = [(-30, -26), (-22, -42), (0, -46), (22, -42), (30, -26), (22, -30), (18, -18, 0), (12, -30),
               (2, -16, 0), (-4, -30), (-12, -18, 0), (-18, -30)]
        hair_mass(f, pts, (ramp[0],) + ramp[1:], off=(2, 3), sw=1.2)


def irairah_cap(f):
    d = f.doc
    line = f.line
    crown = smooth(rel(f, [(-34, -32), (-40, -46), (-30, -60), (-4, -68), (24, -66), (44, -56), (44, -42), (36, -30)]))
    d.cel(crown, "#2c3a8a", "#18204e", line, sw=1.5, off=(6, 3), light="#5068c0")
    band = smooth(rel(f, [(-34, -40, 0), (37, -40, 0), (37, -30, 0), (-34, -30, 0)]))
    d.cel(band, "#1a1a2a", "#0a0a14", line, sw=1.3, off=(0, 2))
    d.path(poly(rel(f, [(-34, -36), (37, -36)]), closed=False), stroke="#f0c030", sw=1.5)
    brim = smooth(rel(f, [(-34, -31), (0, -32), (38, -31), (30, -22), (0, -19), (-28, -23)]))
    d.cel(brim, "#20202c", "#0a0a10", line, sw=1.4, off=(0, -2.5), light="#5a5a70")
    # the crest of Lala
    c = rel(f, [(0, -48)])[0]
    d.path(star(c[0], c[1], 7, 3, 6), fill="#ffd848", stroke=line, sw=1.0)
    d.path(ellipse(c[0], c[1], 2.6, 2.6), fill="#2a6ad8", stroke=line, sw=0.7)


def irairah_moustache(f):
    d = f.doc
    c = rel(f, [(-f.turn, 27)])[0]
    for s in (-1, 1):
        m = smooth([(c[0], c[1] - 2.5), (c[0] + s * 9, c[1] - 1.5), (c[0] + s * 16, c[1] + 1.5), (c[0] + s * 21, c[1] - 4),
                    (c[0] + s * 19, c[1] - 8, 0), (c[0] + s * 22, c[1] - 2), (c[0] + s * 16, c[1] + 4.5),
                    (c[0] + s * 8, c[1] + 3), (c[0], c[1] + 2)])
        d.cel(m, "#7a7484", "#4a4652", f.line, sw=1.1, off=(s * 1.5, 1.5))
    for s in (-1, 1):        # hard lines from the nose and under the cheekbones
        x = f.ax + s * 12
        d.path(smooth([(x - s * 2, f.cy + 16), (x + s * 1, f.cy + 26)], closed=False), stroke=f.skin_line,
               sw=1.0, opacity="0.7")
        d.path(smooth([(f.ax + s * 20, f.cy + 8), (f.ax + s * 22, f.cy + 18)], closed=False), stroke=f.skin_line,
               sw=0.9, opacity="0.5")


def draw_irairah(f):
    irairah_uniform(f)
    f.head()
    irairah_hair(f)
    f.extras()
    f.eyes()
    f.nose()
    f.mouth()
    irairah_moustache(f)
    f.cast_shadow(smooth(rel(f, [(-34, -31), (0, -32), (38, -31), (30, -22), (0, -19), (-28, -23)])), dy=5, dx=0)
    irairah_cap(f)
    f.brows()
    f.after()


def hand(f, at, spin, side):
    """An open hand, palm out, fingers spread: the outlines of all parts first, then their fills,
    so the parts merge into one shape."""
    d = f.doc
    x, y = at
    parts = [ellipse(x, y, 7.5, 7.0)]
    for i, (a, length) in enumerate(((-32, 10), (-11, 12.5), (9, 12), (28, 10), (-75 * side, 9))):
        t = math.radians(a + spin - 90)
        base = (x + math.cos(t) * 4, y + math.sin(t) * 4)
        tip = (x + math.cos(t) * (4 + length), y + math.sin(t) * (4 + length))
        parts.append(ribbon([base, ((base[0] + tip[0]) / 2, (base[1] + tip[1]) / 2), tip], [4.2, 4.0, 3.6]))
        parts.append(ellipse(tip[0], tip[1], 1.8, 1.8))
    for p in parts:
        d.path(p, stroke=f.line, sw=2.6)
    for p in parts:
        d.path(p, fill=f.skin)
    d.path(ellipse(x + 2.5, y + 2.5, 4.5, 3.5), fill=f.skin_shade)


def draw_irairah_in_water(f):
    """Overboard: no cap, wet hair, the water up to the chin, hands thrashing, spray."""
    d = f.doc
    f.head()
    irairah_hair(f, wet=True)
    f.extras()
    f.eyes()
    f.nose()
    f.mouth()
    irairah_moustache(f)
    f.brows()
    # the hands, up out of the water, fingers spread
    for s, (hx, hy), spin in ((-1, (-50, 24), -18), (1, (50, 16), 14)):
        hand(f, rel(f, [(hx, hy)])[0], spin, s)
        d.path(smooth(rel(f, [(hx - 8, hy + 8), (hx + 8, hy + 8), (hx + 9, hy + 30), (hx - 9, hy + 30)])),
               fill="#2c3a8a", stroke=f.line, sw=1.2)
    # the water over everything below the chin, with ripples and spray
    wy = f.cy + 38
    surf = smooth([(-5, wy + 2), (20, wy - 2), (45, wy + 3), (f.cx, wy - 1), (105, wy + 3), (130, wy - 1), (155, wy + 2),
                   (155, 155, 0), (-5, 155, 0)])
    d.path(surf, fill=d.linear([(0, "#60b0e8", 0.92), (1, "#0a3a70", 0.98)], 0, wy, 0, 150))
    for i, y in enumerate((wy + 8, wy + 18, wy + 30)):
        d.path(smooth([(10 + i * 8, y), (40, y - 2), (70, y + 1), (100, y - 2), (140 - i * 6, y)], closed=False),
               stroke="#c8ecff", sw=1.2, opacity="0.7")
    d.path(smooth([(-5, wy + 2), (20, wy - 2), (45, wy + 3), (f.cx, wy - 1), (105, wy + 3), (130, wy - 1), (155, wy + 2)],
                  closed=False), stroke="#ffffff", sw=1.6)
    for x, y, r in ((30, wy - 10, 3), (120, wy - 14, 3.5), (22, wy - 22, 2), (130, wy - 26, 2.2), (45, wy - 4, 1.8),
                    (108, wy - 6, 2)):
        d.path(ellipse(x, y, r, r * 1.3), fill="#e8f8ff", stroke="#3a78c0", sw=0.8)
    f.after()


# ==============================================================================================
# Sham: Stacia's companion, a small lilac cat with a blue royal collar and a gold bell.
SHAM = {
    "cx": 75, "cy": 74, "turn": 2.0,
    "line": "#2e1e4a",
    "skin": ("#d8ccf0", "#a898d0", "#6a5a9a"),
    "eye": {"w": 17.0, "h": 19.0, "gap": 16.0, "y": -4.0, "iris": ("#5a3a00", "#d8a010", "#fff080")},
    "brow": {"thick": 2.0, "y": 15.0, "length": 0.8, "colour": "#5a4a8a"},
    "mouth": {"y": 16.0, "w": 12.0},
    "tint": ("#fff0f8", "#f0a8d0", "#8a3a7a"),
}


def sham_eyes(f):
    d = f.doc
    far, near = f.eye_centres()
    style = f.m.eyes
    e = SHAM["eye"]
    w, h = e["w"], e["h"]
    for (ex, ey), s in ((far, -1), (near, 1)):
        if style in ("swirl", "happy", "closed", "squeeze"):
            f.closed_eye(ex, ey, s, w, h * 0.8, style, f.line, 2.6)
            continue
        lid = f.m.more.get("lid_top", 0.0)
        white = ellipse(ex, ey, w * 0.5, h * 0.5)
        d.path(white, fill=WHITE_EYE)
        clip = d.clip(white)
        d.path(ellipse(ex + f.m.look[0] * 2, ey + 1, w * 0.42, h * 0.44),
               fill=d.linear([(0, e["iris"][0]), (0.4, e["iris"][1]), (1, e["iris"][2])], ex, ey - h * 0.4, ex,
                             ey + h * 0.45), clip_path=clip)
        d.path(ellipse(ex + f.m.look[0] * 2, ey + 1, w * 0.09, h * 0.34), fill="#1a0a00", clip_path=clip)
        d.path(ellipse(ex - 3, ey - 4, 3.4, 2.8), fill="#ffffff", clip_path=clip)
        d.path(ellipse(ex + 3, ey + 5, 1.5, 1.2), fill="#ffffff", clip_path=clip)
        if lid:       # a heavy lid over the top of the eye
            lidp = poly([(ex - w, ey - h), (ex + w, ey - h), (ex + w, ey - h * 0.5 + lid), (ex - w, ey - h * 0.5 + lid)])
            d.path(lidp, fill=SHAM["skin"][1], clip_path=clip)
            d.path(poly([(ex - w * 0.5, ey - h * 0.5 + lid), (ex + w * 0.5, ey - h * 0.5 + lid)], closed=False),
                   stroke=f.line, sw=2.2, clip_path=clip)
        d.path(white, stroke=f.line, sw=2.0)


WHITE_EYE = "#fdfdff"


def draw_sham(f):
    d = f.doc
    fur, shade, line = SHAM["skin"][0], SHAM["skin"][1], f.line
    cx, cy = f.cx, f.cy
    # the little body, sitting, with a fluffy chest
    body = smooth(rel(f, [(-34, 40), (-40, 62), (-44, 86, 0), (44, 86, 0), (40, 62), (34, 40)]))
    d.cel(body, fur, shade, line, sw=1.6, off=(6, 4))
    chest = smooth(rel(f, [(-18, 40), (-20, 56), (-12, 62, 0), (-6, 56), (0, 64, 0), (6, 56), (12, 62, 0), (20, 56), (18, 40)]))
    d.path(chest, fill="#fff8f0", stroke=line, sw=1.2)
    # a tail curling up on the right
    tail = rel(f, [(36, 70), (56, 62), (62, 40), (56, 26), (60, 18)])
    d.path(ribbon(tail, [10, 10, 9, 8, 5]), fill=fur, stroke=line, sw=1.5)
    d.path(ribbon(tail[-2:], [8, 5]), fill="#7a68b0")
    # ears
    for s in (-1, 1):
        ear = smooth(rel(f, [(s * 14, -30), (s * 36, -66, 0), (s * 42, -20)]))
        d.cel(ear, fur, shade, line, sw=1.6, off=(s * 3, 2))
        inner = smooth(rel(f, [(s * 20, -30), (s * 35, -56, 0), (s * 37, -24)]))
        d.path(inner, fill="#ffb0c8")
    # the round head with cheek tufts
    head = smooth(rel(f, [(0, -40), (24, -36), (38, -20), (44, 0, 0), (40, 6), (46, 14, 0), (36, 20), (30, 30),
                          (0, 36), (-30, 30), (-36, 20), (-46, 14, 0), (-40, 6), (-44, 0, 0), (-38, -20), (-24, -36)]))
    d.cel(head, fur, shade, line, sw=1.8, off=(7, 4), light="#f4eeff")
    f.face_clip = d.clip(head)
    # stripes on the forehead
    for x0 in (-8, 0, 8):
        p = rel(f, [(x0 - 2, -40), (x0 + 2, -40), (x0 * 0.8, -28, 0)])
        d.path(poly(p), fill="#9a86c8", clip_path=f.face_clip)
    # muzzle
    muz = smooth(rel(f, [(-14, 8), (0, 4), (14, 8), (16, 20), (0, 28), (-16, 20)]))
    d.path(muz, fill="#fffaf4")
    f.extras()
    sham_eyes(f)
    n = rel(f, [(-f.turn, 10)])[0]
    d.path(smooth([(n[0] - 3, n[1] - 1.5), (n[0] + 3, n[1] - 1.5), (n[0], n[1] + 2, 0)]), fill="#ff7a9a", stroke=line,
           sw=1.0)
    f.mouth()
    for s in (-1, 1):        # whiskers
        for i, dy in enumerate((-2, 2, 6)):
            a = rel(f, [(s * 22, 14 + dy * 0.5), (s * 44, 8 + dy * 1.6)])
            d.path(poly(a, closed=False), stroke=line, sw=1.0)
    # the royal collar and its bell
    col = smooth(rel(f, [(-30, 30), (0, 38), (30, 30), (30, 38), (0, 46), (-30, 38)]))
    d.cel(col, "#2a62d0", "#163a8a", line, sw=1.3, off=(0, 2))
    b = rel(f, [(0, 49)])[0]
    d.path(ellipse(b[0], b[1], 5.5, 5.5), fill=d.radial([(0, "#fff8c0"), (0.5, "#f0c030"), (1, "#a06a08")], b[0] - 2,
                                                        b[1] - 2, 6), stroke=line, sw=1.1)
    d.path(poly([(b[0] - 3, b[1] + 1), (b[0] + 3, b[1] + 1)], closed=False), stroke=line, sw=1.0)
    f.brows()
    if "bump" in f.m.extras:     # a lump on the head, with stars going round
        p = rel(f, [(10, -40)])[0]
        d.path(smooth([(p[0] - 8, p[1] + 4), (p[0] - 6, p[1] - 6), (p[0] + 2, p[1] - 10), (p[0] + 8, p[1] - 4),
                       (p[0] + 8, p[1] + 4)]), fill=fur, stroke=line, sw=1.5)
        d.path(ellipse(p[0] - 1, p[1] - 4, 2.5, 1.5), fill="#ffffff", opacity="0.8")
        for i in range(4):
            a = i * math.pi / 2 + 0.4
            x, y = cx + 42 * math.cos(a), cy - 52 + 9 * math.sin(a)
            d.path(star(x, y, 5, 2.1, 5), fill="#fff060", stroke="#a07010", sw=0.8)
    f.after()


# ==============================================================================================
CAST = {
    "shou": (SHOU, draw_shou),
    "stacia": (STACIA, draw_stacia),
    "sagan": (SAGAN, draw_sagan),
    "won": (WON, draw_won),
    "nina": (NINA, draw_nina),
    "sham": (SHAM, draw_sham),
    "irairah": (IRAIRAH, draw_irairah),
    "irairah_water": (IRAIRAH, draw_irairah_in_water),
}


def draw(doc, who, mood, with_backdrop=True):
    params, painter = CAST[who]
    if with_backdrop:
        backdrop(doc, mood.backdrop, mood.more.get("tint", params["tint"]), seed=sum(map(ord, who)))
    f = Figure(doc, params, mood)
    if mood.tilt:
        doc.open(transform="rotate(%s %s %s)" % (fmt(mood.tilt), fmt(f.cx), fmt(f.cy + 70)))
    painter(f)
    if mood.tilt:
        doc.close()
    return f
