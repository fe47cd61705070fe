"""The pictures of the credits roll: the VELTRA Project emblem (the maker's picture on the
"PRESENTED By" card, also the face icon CH 0 of the ranking's house entries) and the picture of
the last card: the three pilots with Sham under an evening sky, their ships passing overhead.
The title lettering and the ships are borrowed from the groups that draw them (uses.txt)."""

import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
from pixelkit import FONT  # noqa: E402
from vectorkit import Doc, ellipse, fmt, poly, smooth, star, starfield  # noqa: E402

import cast  # noqa: E402
from face import Mood  # noqa: E402

LINE = "#0a0a14"
GOLD = ("#fff4b0", "#f6c83a", "#c88a10", "#7a4a06")

# The title lettering's glyphs, so the emblem's word matches the logo.
def borrow(name, path):
    spec = importlib.util.spec_from_file_location(name, os.path.join(HERE, "..", *path))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


_logo = borrow("logo_glyphs", ("logos", "make.py"))
# The ships as the story scenes draw them.
_scenes = borrow("story_scenes", ("story", "scenes.py"))


def word(doc, text, x, y, height, fill, line, slant=0.22):
    """The logo's slanted block letters as vector shapes, top-left at (x, y)."""
    unit = height / 14.0
    d = []
    for i, ch in enumerate(text):
        outer, holes = _logo.GLYPHS[ch]

        def place(pts):
            return [(x + px * unit + (14 - py) * unit * slant, y + py * unit) for px, py in pts]
        d.append(poly(place(outer)))
        for h in holes:
            d.append(poly(place(h)))
        x += (11.6 + _logo.KERNING.get((ch, text[i + 1] if i + 1 < len(text) else ""), 0)) * unit
    path = "".join(d)
    doc.path(path, stroke=line, sw=height * 0.16, fill_rule="evenodd")
    doc.path(path, fill=fill, fill_rule="evenodd")


def word_width(text, height, slant=0.22):
    return _logo.word_width(text, height, slant)


def pixel_text(doc, text, x, y, scale, fill):
    """Small capitals in the game's 5 x 7 pixel font, as crisp squares."""
    d = []
    for ch in text:
        g = FONT[ch]
        for r, row in enumerate(g):
            for c, bit in enumerate(row):
                if bit == "#":
                    d.append("M%s %sh%sv%sh-%sz" % (fmt(x + c * scale), fmt(y + r * scale), fmt(scale), fmt(scale),
                                                     fmt(scale)))
        x += (len(g[0]) + 1) * scale
    doc.path("".join(d), fill=fill, shape_rendering="crispEdges")


def pixel_width(text, scale):
    return sum((len(FONT[ch][0]) + 1) * scale for ch in text) - scale


def badge(doc, cx, cy, r):
    """The emblem's badge: a gold ring round a night sky, three comet trails in the ships'
    colours sweeping up into a star - the V of VELTRA."""
    doc.path(ellipse(cx, cy, r, r), fill=doc.linear([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[3])], cx - r, cy - r,
                                                    cx + r, cy + r), stroke=LINE, sw=max(1.0, r * 0.05))
    inner = r * 0.82
    doc.path(ellipse(cx, cy, inner, inner), fill=doc.radial([(0, "#2a3a8a"), (0.7, "#101848"), (1, "#060a20")],
                                                            cx - inner * 0.3, cy - inner * 0.4, inner * 1.3),
             stroke=GOLD[3], sw=max(0.8, r * 0.03))
    clip = doc.clip(ellipse(cx, cy, inner, inner))
    if r > 20:
        doc.open(clip_path=clip)
        starfield(doc, 3, int(r * 0.8), cx - inner, cy - inner, inner * 2, inner * 2)
        doc.close()
    # three trails meeting at the bottom of a V, each ending in a comet head
    tip = (cx, cy + inner * 0.55)
    for colour, glow, (ex, ey) in (("#e8352a", "#ffb070", (-0.62, -0.55)), ("#56a8ff", "#c8ecff", (0.0, -0.72)),
                                   ("#6ad83a", "#d8ff90", (0.62, -0.55))):
        end = (cx + ex * inner, cy + ey * inner)
        mid = ((tip[0] + end[0]) / 2 + ex * r * 0.08, (tip[1] + end[1]) / 2)
        wide = r * 0.16
        nx, ny = -(end[1] - tip[1]), end[0] - tip[0]
        ln = math.hypot(nx, ny)
        nx, ny = nx / ln * wide, ny / ln * wide
        trail = smooth([tip + (0,), (mid[0] + nx * 0.5, mid[1] + ny * 0.5), (end[0] + nx, end[1] + ny),
                        (end[0] - nx, end[1] - ny), (mid[0] - nx * 0.5, mid[1] - ny * 0.5)])
        doc.path(trail, fill=doc.linear([(0, colour, 0.2), (1, colour)], tip[0], tip[1], end[0], end[1]),
                 clip_path=clip)
        doc.path(ellipse(end[0], end[1], wide * 1.1, wide * 1.1), fill=doc.radial([(0, "#ffffff"), (0.5, glow),
                                                                                  (1, colour)], end[0], end[1], wide * 1.1),
                 stroke=LINE, sw=max(0.6, r * 0.025))
    doc.path(star(tip[0], tip[1], r * 0.26, r * 0.07, 4), fill="#ffffff")


def emblem():
    """STORY 20, 220 x 150: the badge over the words VELTRA PROJECT."""
    doc = Doc(220, 150)
    badge(doc, 110, 50, 46)
    h = 24
    w = word_width("VELTRA", h)
    x = (220 - w) / 2
    word(doc, "VELTRA", x + 2, 104, h, "#10121c", "#10121c")
    word(doc, "VELTRA", x, 102, h, doc.linear([(0, "#ffffff"), (0.5, "#b0c0e0"), (0.55, "#f06018"), (1, "#701008")],
                                              0, 102, 0, 102 + h), LINE)
    pw = pixel_width("PROJECT", 2)
    doc.path(poly([(30, 134), (190, 134), (190, 148), (30, 148)]), fill="#10121c")
    pixel_text(doc, "PROJECT", (220 - pw) / 2, 134, 2, GOLD[1])
    return doc


def emblem_icon():
    """CH 0, 32 x 32: the badge alone, for the ranking's house entries."""
    doc = Doc(32, 32)
    doc.rect(0, 0, 32, 32, "#101848")
    badge(doc, 16, 16, 15.5)
    return doc


def last_card():
    """STORY 21, 400 x 300: the cast together at dusk, their three ships passing overhead."""
    W, H = 400, 300
    doc = Doc(W, H)
    frame = smooth([(8, 0, 0), (392, 0, 0), (400, 8, 0), (400, 292, 0), (392, 300, 0), (8, 300, 0), (0, 292, 0),
                    (0, 8, 0)])
    doc.path(frame, fill=doc.linear([(0, "#0e1a50"), (0.35, "#4a2a7a"), (0.6, "#c05a80"), (0.8, "#ffa060"),
                                     (1, "#ffe0a0")], 0, 0, 0, H))
    doc.open(clip_path=doc.clip(frame))
    starfield(doc, 21, 70, 0, 0, W, 110)
    doc.path(ellipse(200, 300, 220, 110), fill=doc.radial([(0, "#fff8d0"), (0.4, "#ffd080", 0.8), (1, "#ffc060", 0)],
                                                          200, 300, 220))
    # the three ships in formation, climbing away to the right, their trails behind them
    for n, (x, y) in ((1, (262, 54)), (2, (306, 34)), (3, (296, 80))):
        doc.path(poly([(x - 10, y + 3), (-20, y + 40), (-20, y + 46)]), fill="#ffffff", opacity="0.35")
        _scenes.ship(doc, n, x, y, 30, angle=64)
    # the people: Sagan on the right, Shou on the left (turned to face the others), Stacia in
    # front in the middle, Sham at her feet
    happy = {"shou": Mood(mouth="open", eyes="happy", brows="relaxed"),
             "sagan": Mood(mouth="laugh", eyes="happy", brows="relaxed"),
             "stacia": Mood(mouth="laugh", eyes="happy", brows="relaxed", extras=["blush"]),
             "sham": Mood(mouth="cat", eyes="happy", brows="relaxed")}
    for who, tr in (("sagan", "translate(200 92) scale(1.3)"), ("shou", "translate(200 92) scale(-1.3 1.3)"),
                    ("stacia", "translate(102 106) scale(1.3)"), ("sham", "translate(-4 196) scale(0.72)")):
        doc.open(transform=tr)
        cast.draw(doc, who, happy[who], with_backdrop=False)
        doc.close()
    doc.close()
    doc.path(frame, stroke=GOLD[2], sw=4)
    doc.path(frame, stroke=LINE, sw=1.2)
    return doc
