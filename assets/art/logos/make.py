"""The VELTRA lettering: the title logo MOJI 1 (480 x 140) and the first screen's logo HAI 3
(310 x 65). Slanted block letters, chrome above the horizon line and burning red below it, with
a bevel, a dark double outline and a drop shadow."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from pixelkit import Canvas, lerp_colour, raster_poly, write_svg  # noqa: E402

# Letters in a 10 x 14 unit box, y downwards: (outline, holes).
GLYPHS = {
    "V": ([(0, 0), (3.2, 0), (5, 9.5), (6.8, 0), (10, 0), (6.6, 14), (3.4, 14)], []),
    "E": ([(0, 0), (10, 0), (10, 3), (3.4, 3), (3.4, 5.6), (8.6, 5.6), (8.6, 8.4), (3.4, 8.4), (3.4, 11),
           (10, 11), (10, 14), (0, 14)], []),
    "L": ([(0, 0), (3.4, 0), (3.4, 11), (10, 11), (10, 14), (0, 14)], []),
    "T": ([(0, 0), (10, 0), (10, 3), (6.7, 3), (6.7, 14), (3.3, 14), (3.3, 3), (0, 3)], []),
    "R": ([(0, 0), (7.5, 0), (10, 2.2), (10, 6.2), (8.3, 7.7), (10.5, 14), (6.9, 14), (5.2, 8.6), (3.4, 8.6),
           (3.4, 14), (0, 14)], [[(3.4, 2.9), (6.6, 2.9), (6.6, 5.7), (3.4, 5.7)]]),
    "A": ([(3.2, 0), (6.8, 0), (10.5, 14), (7, 14), (6.3, 11.3), (3.7, 11.3), (3, 14), (-0.5, 14)],
          [[(4.35, 8.4), (5.65, 8.4), (5, 5.2)]]),
}
# Pairs that sit closer than the plain advance (the L's foot leaves room under the T's bar).
KERNING = {("L", "T"): -2.6}
CHROME = ["#ffffff", "#e4ecff", "#b0c0e0", "#7c8cb4", "#4a5480"]
BURN = ["#fff0a0", "#ffb030", "#f06018", "#c02010", "#701008"]
OUTLINE_IN = "#0c0a2a"
OUTLINE_OUT = "#020208"
SHADOW = "#140a24"


def word_pixels(text, x0, y0, height, slant=0.22):
    unit = height / 14.0
    pix = set()
    x = x0
    for i, ch in enumerate(text):
        outer, holes = GLYPHS[ch]

        def place(pts):
            return [(x + px * unit + (14 - py) * unit * slant, y0 + py * unit) for px, py in pts]
        body = set(raster_poly(place(outer), 4096, 4096))
        for h in holes:
            body -= set(raster_poly(place(h), 4096, 4096))
        pix |= body
        x += (11.6 + KERNING.get((ch, text[i + 1] if i + 1 < len(text) else ""), 0)) * unit
    return pix


def word_width(text, height, slant=0.22):
    unit = height / 14.0
    kern = sum(KERNING.get(pair, 0) for pair in zip(text, text[1:]))
    return (11.6 * len(text) - 1.6 + kern) * unit + 14 * unit * slant


def fill_colour(y, top, height):
    """Chrome above the horizon (at 55 % of the height), burning below it."""
    t = (y + 0.5 - top) / height
    if t < 0.55:
        k = t / 0.55
        return CHROME[min(4, int(k * 4.999))]
    if t < 0.6:
        return "#ffffff"
    k = (t - 0.6) / 0.4
    return BURN[min(4, int(k * 4.999))]


def logo(w, h, text_h, top, shadow=(4, 4), extra=None):
    c = Canvas(w, h)
    left = (w - word_width("VELTRA", text_h)) / 2
    pix = word_pixels("VELTRA", left, top, text_h)
    # drop shadow, then the two outlines, then the letters with their bevel
    ring1 = {(x + dx, y + dy) for x, y in pix for dx in (-1, 0, 1) for dy in (-1, 0, 1)} - pix
    ring2 = {(x + dx, y + dy) for x, y in ring1 for dx in (-1, 0, 1) for dy in (-1, 0, 1)} - pix - ring1
    whole = pix | ring1 | ring2
    for x, y in whole:
        c.set(x + shadow[0], y + shadow[1], SHADOW)
    if extra:
        extra(c)
    for x, y in ring2:
        c.set(x, y, OUTLINE_OUT)
    for x, y in ring1:
        c.set(x, y, OUTLINE_IN)
    for x, y in pix:
        col = fill_colour(y, top, text_h)
        if (x - 1, y - 1) not in pix or (x, y - 1) not in pix or (x - 1, y) not in pix:
            col = lerp_colour(col, "#ffffff", 0.6)
        elif (x + 1, y + 1) not in pix or (x, y + 1) not in pix or (x + 1, y) not in pix:
            col = lerp_colour(col, "#000020", 0.45)
        c.set(x, y, col)
    return c


def streaks(y, x_from, x_to, thickness, colours):
    """Speed lines tapering towards both ends."""
    def draw(c):
        mid = (x_from + x_to) / 2
        half = (x_to - x_from) / 2
        for x in range(int(x_from), int(x_to)):
            k = 1 - abs(x + 0.5 - mid) / half
            n = max(1, int(round(thickness * k)))
            for i in range(n):
                c.set(x, y + i, colours[min(len(colours) - 1, i)])
            c.set(x, y + n, OUTLINE_OUT)
            c.set(x, y - 1, OUTLINE_OUT)
    return draw


def main(outdir):
    def title_extra(c):
        streaks(110, 20, 460, 6, ["#fff4c0", "#ffe080", "#ffb030", "#ff7a18", "#d04010", "#801008"])(c)
    write_svg(outdir, "moji_1", logo(480, 140, 84, 14, shadow=(5, 5), extra=title_extra))

    def first_extra(c):
        streaks(24, 0, 56, 3, ["#ffe080", "#ff9020", "#c03010"])(c)
        streaks(24, 254, 310, 3, ["#ffe080", "#ff9020", "#c03010"])(c)
    # the bottom ten rows stay empty: the logo rises over its own last picture
    write_svg(outdir, "hai_3", logo(310, 65, 44, 4, shadow=(3, 3), extra=first_extra))


if __name__ == "__main__":
    main(sys.argv[1])
