"""Small pixel-art kit shared by the art generators (python3 standard library only).

A picture is drawn on a Canvas of palette colours ('#rrggbb' strings, None = transparent) and
written as an SVG of crisp one-pixel runs, so rsvg-convert renders it back pixel for pixel.

Sprites are built from shaded parts: each part is a filled shape with a colour ramp (darkest
first). `render_parts` lights every part from the upper left (a lit rim, a shadowed rim, the body in
between) and `outline` puts the dark contour around the whole sprite, which is the look of the
16-bit shooters: strong dark outlines and three or four shades per material.
"""

import math
import os
import random

# ----------------------------------------------------------------------------------------------
# Colour ramps, darkest (outline) first. Shared so every group uses the same materials.
RAMPS = {
    "red":     ["#2a0508", "#7a0f14", "#c8241c", "#f25a2a", "#ffb070"],
    "blue":    ["#060c2e", "#12307a", "#2662d0", "#56a8ff", "#c8ecff"],
    "green":   ["#04200c", "#0f5a1c", "#23a02c", "#6ad83a", "#d8ff90"],
    "violet":  ["#16062a", "#44167a", "#7c34c0", "#b878f0", "#ecd0ff"],
    "steel":   ["#10121c", "#3a4256", "#6c7890", "#a8b4c8", "#eef4ff"],
    "gunmetal": ["#0c0c12", "#2a2c38", "#4a4e60", "#767c90", "#b4bacc"],
    "gold":    ["#2a1600", "#7a4a06", "#c88a10", "#f6c83a", "#fff4b0"],
    "orange":  ["#2a0a00", "#8a3206", "#e0700c", "#ffae30", "#fff0a0"],
    "cyan":    ["#021e26", "#0a5e70", "#12a8c0", "#5ae8f0", "#e0ffff"],
    "magenta": ["#260018", "#7a0a50", "#d01c8c", "#ff64c8", "#ffd8f4"],
    "olive":   ["#141806", "#3c4a12", "#6a7a22", "#a0b048", "#e0ec9c"],
    "brown":   ["#1a0c04", "#4e2a10", "#86501e", "#c08640", "#f0cc8c"],
    "bone":    ["#1e1a14", "#5a5246", "#948a76", "#cec4a8", "#fffaea"],
    "canopy":  ["#04101e", "#0c3a6a", "#1c78c0", "#62c8ff", "#f0ffff"],
    "amber":   ["#200800", "#803000", "#e08000", "#ffd040", "#ffffd0"],
    "rust":    ["#1c0a06", "#5a2410", "#9a4a20", "#d07a3c", "#f8c090"],
}
FIRE = ["#ffffff", "#fff6a0", "#ffd23a", "#ff9a1c", "#f05010", "#b8200c", "#6a0c08", "#2a0604"]
SMOKE = ["#b0a8a0", "#807870", "#585250", "#38343a", "#201e24"]


# ----------------------------------------------------------------------------------------------
class Canvas:
    """A grid of colours; None is transparent."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[None] * w for _ in range(h)]

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return None

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    # -- primitives (coordinates are pixel units; a pixel is filled when its centre is inside) --
    def line(self, x0, y0, x1, y1, c):
        for x, y in raster_line(x0, y0, x1, y1):
            self.set(x, y, c)

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                c = other.px[y][x]
                if c is not None:
                    self.set(ox + x, oy + y, c)

    def mirrored(self):
        c = Canvas(self.w, self.h)
        for y in range(self.h):
            c.px[y] = self.px[y][::-1]
        return c

    def outline(self, colour, darken_from=None):
        """Every transparent pixel that touches the sprite becomes `colour` (or, with
        `darken_from`, the darkest shade of the ramp its neighbour belongs to)."""
        add = []
        nb = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] is None:
                    for dx, dy in nb:
                        n = self.get(x + dx, y + dy)
                        if n is not None:
                            add.append((x, y, darken_from.get(n, colour) if darken_from else colour))
                            break
        for x, y, c in add:
            self.px[y][x] = c
        return self


# ----------------------------------------------------------------------------------------------
def raster_poly(pts, w, h):
    """Pixels whose centres lie inside the polygon (even-odd rule)."""
    if not pts:
        return
    ys = [p[1] for p in pts]
    y0 = max(0, int(math.floor(min(ys))))
    y1 = min(h - 1, int(math.ceil(max(ys))))
    n = len(pts)
    for y in range(y0, y1 + 1):
        cy = y + 0.5
        xs = []
        for i in range(n):
            ax, ay = pts[i]
            bx, by = pts[(i + 1) % n]
            if (ay <= cy < by) or (by <= cy < ay):
                xs.append(ax + (cy - ay) * (bx - ax) / (by - ay))
        xs.sort()
        for i in range(0, len(xs) - 1, 2):
            xa = max(0, int(math.ceil(xs[i] - 0.5)))
            xb = min(w - 1, int(math.floor(xs[i + 1] - 0.5)))
            for x in range(xa, xb + 1):
                yield x, y


def raster_ellipse(cx, cy, rx, ry, w, h):
    if rx <= 0 or ry <= 0:
        return
    for y in range(max(0, int(cy - ry - 1)), min(h, int(cy + ry + 2))):
        for x in range(max(0, int(cx - rx - 1)), min(w, int(cx + rx + 2))):
            dx = (x + 0.5 - cx) / rx
            dy = (y + 0.5 - cy) / ry
            if dx * dx + dy * dy <= 1.0:
                yield x, y


def raster_line(x0, y0, x1, y1):
    x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx = 1 if x0 < x1 else -1
    sy = 1 if y0 < y1 else -1
    err = dx + dy
    while True:
        yield x0, y0
        if x0 == x1 and y0 == y1:
            return
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def transform(pts, angle_deg=0.0, tx=0.0, ty=0.0):
    """Rotates clockwise by `angle_deg` (screen coordinates, y down), then moves."""
    a = math.radians(angle_deg)
    ca, sa = math.cos(a), math.sin(a)
    out = []
    for x, y in pts:
        out.append((x * ca - y * sa + tx, x * sa + y * ca + ty))
    return out


# ----------------------------------------------------------------------------------------------
# Shaded parts. A Part is a set of pixels with a ramp and a shading style; parts drawn later lie
# in front. `render_parts` shades every part and outlines the whole.
LIGHT = (-1, -1)   # every sprite is lit from the upper left


class Part:
    """style: "edge" (lit and shadowed rims), "sphere" (round shading) or "flat" (one colour,
    `flat` or the body shade)."""

    def __init__(self, pixels, ramp_colours, style="edge", flat=None):
        self.pixels = set(pixels)
        self.ramp = ramp_colours
        self.style = style
        self.flat = flat


def shade_part(canvas, part):
    """Shades a part onto the canvas. Ramp index: 1 shadow, 2 body, 3 light, 4 glint."""
    px = part.pixels
    r = part.ramp
    if not px:
        return
    lx, ly = LIGHT
    if part.style == "flat":
        for x, y in px:
            canvas.set(x, y, part.flat or r[2])
        return
    if part.style == "sphere":
        xs = [p[0] for p in px]
        ys = [p[1] for p in px]
        cx, cy = (min(xs) + max(xs) + 1) / 2, (min(ys) + max(ys) + 1) / 2
        rx, ry = max(1, (max(xs) - min(xs) + 1) / 2), max(1, (max(ys) - min(ys) + 1) / 2)
        for x, y in px:
            dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            # brightness: towards the light is brighter, the rim darker
            t = -(dx * lx + dy * ly) * 0.55 - (dx * dx + dy * dy) * 0.55 + 0.35
            if t > 0.55 and len(r) > 4:
                c = r[4]
            elif t > 0.2:
                c = r[3]
            elif t > -0.35:
                c = r[2]
            else:
                c = r[1]
            canvas.set(x, y, c)
        return
    # "edge": a lit rim on the sides facing the light, a shadowed rim on the others
    def outside(dx, dy):
        return (x + dx, y + dy) not in px
    for x, y in px:
        if outside(lx, ly) or (ly and outside(0, ly)) or (lx and outside(lx, 0)):
            c = r[3]
        elif outside(-lx, -ly) or (ly and outside(0, -ly)) or (lx and outside(-lx, 0)):
            c = r[1]
        else:
            c = r[2]
        canvas.set(x, y, c)


def render_parts(w, h, parts):
    """Draws the parts back to front, shades them and outlines the sprite. Where a part lies over
    another one its edge gets the darker shade, which keeps the panels readable."""
    c = Canvas(w, h)
    owner = {}
    for i, p in enumerate(parts):
        shade_part(c, p)
        for q in p.pixels:
            owner[q] = i
    for (x, y), i in owner.items():
        p = parts[i]
        for dx, dy in ((0, 1), (1, 0)):
            j = owner.get((x + dx, y + dy))
            if j is not None and j < i and parts[j].ramp is not p.ramp:
                # the part in front draws a thin dark seam on its lower-right border
                c.set(x, y, p.ramp[1])
    darkest = {}
    for p in parts:
        for col in p.ramp:
            darkest[col] = p.ramp[0]
    c.outline("#0a0a10", darken_from=darkest)
    return c


# ----------------------------------------------------------------------------------------------
# Pixel font, 5 x 7, proportional. Rows top to bottom, '#' = ink.
FONT = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "?": [".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": [".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"],
    "2": [".###.", "#...#", "....#", "..##.", ".#...", "#....", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    "J": ["..###", "....#", "....#", "....#", "#...#", "#...#", ".###."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
    "-": [".....", ".....", ".....", "#####", ".....", ".....", "....."],
    ".": [".", ".", ".", ".", ".", ".", "#"],
    ":": [".", ".", "#", ".", ".", "#", "."],
    "_": [".....", ".....", ".....", ".....", ".....", ".....", "#####"],
    "/": ["....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."],
    "x": [".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    " ": ["...", "...", "...", "...", "...", "...", "..."],
}


def draw_text(canvas, text, x, y, colours, sx=1, rows=None, gap=1, bold=False):
    """Draws text with the pixel font. `rows` gives the pixel height of each of the 7 glyph rows
    (default all 1); `colours` is one colour or a list by glyph row (a vertical gradient).
    `bold` doubles every stroke one pixel to the right. Returns the width drawn."""
    rows = rows or [1] * 7
    if isinstance(colours, str):
        colours = [colours] * 7
    cx = x
    for ch in text:
        g = FONT[ch]
        yy = y
        for r, line in enumerate(g):
            for c, bit in enumerate(line):
                if bit == "#":
                    for dy in range(rows[r]):
                        for dx in range(sx + (1 if bold else 0)):
                            canvas.set(cx + c * sx + dx, yy + dy, colours[r])
            yy += rows[r]
        cx += len(g[0]) * sx + gap + (1 if bold else 0)
    return cx - x - gap


# ----------------------------------------------------------------------------------------------
# Noise for fire, smoke, rock and nebulae.
class Noise:
    def __init__(self, seed, size=64):
        rnd = random.Random(seed)
        self.size = size
        self.v = [[rnd.random() for _ in range(size)] for _ in range(size)]

    def at(self, x, y):
        s = self.size
        x0, y0 = int(math.floor(x)), int(math.floor(y))
        fx, fy = x - x0, y - y0
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = self.v[y0 % s][x0 % s]
        b = self.v[y0 % s][(x0 + 1) % s]
        c = self.v[(y0 + 1) % s][x0 % s]
        d = self.v[(y0 + 1) % s][(x0 + 1) % s]
        return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy

    def fbm(self, x, y, octaves=3):
        t, amp, norm = 0.0, 1.0, 0.0
        for i in range(octaves):
            t += self.at(x * (2 ** i), y * (2 ** i)) * amp
            norm += amp
            amp *= 0.5
        return t / norm


BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dither_pick(colours, t, x, y):
    """Picks from `colours` (index 0 at t = 0 .. last at t = 1) with 4x4 ordered dithering."""
    n = len(colours) - 1
    v = max(0.0, min(1.0, t)) * n
    i = int(v)
    f = v - i
    if i >= n:
        return colours[n]
    return colours[i + 1] if f * 16 > BAYER4[y % 4][x % 4] + 0.5 else colours[i]


# ----------------------------------------------------------------------------------------------
class Sheet:
    """A picture made of cells; `put(col, row, canvas)` places a cell-sized canvas."""

    def __init__(self, cell_w, cell_h, cols, rows):
        self.cw, self.ch, self.cols, self.rows = cell_w, cell_h, cols, rows
        self.canvas = Canvas(cell_w * cols, cell_h * rows)

    def put(self, col, row, cell):
        self.canvas.blit(cell, col * self.cw, row * self.ch)


def to_svg(canvas):
    """One path per colour, each a union of horizontal one-pixel-high runs."""
    runs = {}
    for y in range(canvas.h):
        x = 0
        row = canvas.px[y]
        while x < canvas.w:
            c = row[x]
            if c is None:
                x += 1
                continue
            x0 = x
            while x < canvas.w and row[x] == c:
                x += 1
            runs.setdefault(c, []).append("M%d %dh%dv1h-%dz" % (x0, y, x - x0, x - x0))
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
           'shape-rendering="crispEdges">' % (canvas.w, canvas.h, canvas.w, canvas.h)]
    for c in sorted(runs):
        out.append('<path fill="%s" d="%s"/>' % (c, "".join(runs[c])))
    out.append("</svg>\n")
    return "\n".join(out)


def write_svg(outdir, name, canvas):
    os.makedirs(outdir, exist_ok=True)
    path = os.path.join(outdir, name + ".svg")
    with open(path, "w") as f:
        f.write(to_svg(canvas))
    return path


def lerp_colour(a, b, t):
    a = int(a[1:], 16)
    b = int(b[1:], 16)
    out = 0
    for sh in (16, 8, 0):
        ca, cb = (a >> sh) & 255, (b >> sh) & 255
        out |= int(round(ca + (cb - ca) * t)) << sh
    return "#%06x" % out
