"""Rounded hulls in six-step ramps, for the enemies that show large surfaces.

`fill` shades a whole part as one curved surface (not only a bevel at its rim), so a 48-pixel
hull reads as a body lit from the upper left, in six shades from its line colour to a glint.
The texture helpers work in clumps of several pixels - panel seams with a lit lip, camouflage
blotches, rivets - never in single-pixel noise.
"""
import math

from pixel import LIGHT, hexc
from pixelkit import Noise


class Ramp:
    """A line colour and five shades, dark to light (the last is the glint)."""

    def __init__(self, *colours):
        assert len(colours) == 6
        self.c = [hexc(x) for x in colours]
        self.line = self.c[0]


# Hull materials, one family of enemies each.
SAND = Ramp("#1e1408", "#4a3418", "#7a5a2c", "#a8864a", "#cfb070", "#f4e0a8")
CAMO = Ramp("#141404", "#2e3010", "#4a4c1c", "#6a6a2c", "#8e8a44", "#c0b870")
CRIMSON = Ramp("#1c0406", "#4a0c12", "#801a1e", "#b8322a", "#e8664a", "#ffb89a")
MAROON = Ramp("#160408", "#3a0c1c", "#642034", "#903450", "#c05a74", "#f0a4b8")
COBALT = Ramp("#060a1c", "#122050", "#1e3a86", "#3060bc", "#5a94e4", "#b4dcff")
JADE = Ramp("#04140e", "#0c3224", "#16583c", "#26845a", "#4cb47e", "#a8ecc4")
IVORY = Ramp("#1a1712", "#4a4438", "#7c7462", "#aca28a", "#d8ceb2", "#fffaea")
BRONZE = Ramp("#180c02", "#442408", "#744014", "#a86424", "#d89440", "#ffd890")
NIGHT = Ramp("#0a0812", "#221c34", "#3a3056", "#554878", "#7a6ca4", "#b0a4dc")
IRON = Ramp("#0a0c10", "#262a34", "#424856", "#626a7c", "#8a94a8", "#c8d0e0")
STEEL = Ramp("#10121c", "#2e3446", "#4e586e", "#76829a", "#a4b0c4", "#e8f0ff")
GOLD = Ramp("#201000", "#5a3406", "#94600e", "#cc9420", "#f4c84a", "#fff4b8")
FLESH = Ramp("#1c0614", "#4e1038", "#7a1e54", "#a83a78", "#d46aa0", "#ffb8d8")
BIO = Ramp("#081a08", "#1c4814", "#2e6a1e", "#4c9a2e", "#7ccc4c", "#d0f8a0")
GLOW = Ramp("#021e26", "#0a5e70", "#12a8c0", "#5ae8f0", "#b0faff", "#ffffff")
ORCHID = Ramp("#160626", "#3a1060", "#622098", "#9040c8", "#bc78ec", "#ecc8ff")


def _clip(c, mask):
    return {p for p in mask if 0 <= p[0] < c.w and 0 <= p[1] < c.h}


def _depth(mask):
    """Largest distance (in pixels) from any pixel of the mask to its edge, at most 12."""
    best = 1
    for (x, y) in mask:
        for d in range(best + 1, 13):
            if all((x + dx, y + dy) in mask for dx, dy in ((d, 0), (-d, 0), (0, d), (0, -d))):
                best = d
            else:
                break
    return best


def fill(pen, mask, ramp, r=None, bias=0.0, line=True, glint=True):
    """Shades `mask` as one rounded surface of bevel radius r (by default the part's whole
    depth, so it domes to its middle) in the ramp's five shades, its border in the line colour."""
    c = pen.c
    mask = _clip(c, mask)
    if not mask:
        return mask
    r = r or max(2, _depth(mask))
    inten = c._pillow(mask, r)
    flat = LIGHT[2]
    for (x, y), i in inten.items():
        i += bias
        k = 5 if i > flat + 0.22 else 4 if i > flat + 0.04 else 3 if i > flat - 0.25 else 2 if i > flat - 0.62 else 1
        if k == 5 and not glint:
            k = 4
        c.px[y][x] = ramp.c[k]
    if line:
        for (x, y) in mask:
            if any((x + dx, y + dy) not in mask and 0 <= x + dx < c.w and 0 <= y + dy < c.h
                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                c.px[y][x] = ramp.line
    return mask


def poly(pen, pts, ramp, **kw):
    return fill(pen, pen.m_poly(pts), ramp, **kw)


def ellipse(pen, x, y, rx, ry, ramp, **kw):
    return fill(pen, pen.m_ellipse(x, y, rx, ry), ramp, **kw)


def rect(pen, x0, y0, x1, y1, ramp, **kw):
    return fill(pen, pen.m_rect(x0, y0, x1, y1), ramp, **kw)


def _index(ramp, colour):
    return ramp.c.index(colour) if colour in ramp.c else None


def seam(pen, mask, x0, y0, x1, y1, ramp):
    """A panel seam across a part: a dark groove with a lit lip below it, only inside `mask`."""
    c = pen.c
    a, b = pen.P(x0, y0), pen.P(x1, y1)
    n = int(max(abs(b[0] - a[0]), abs(b[1] - a[1]))) + 1
    for s in range(n + 1):
        x = int(math.floor(a[0] + (b[0] - a[0]) * s / n))
        y = int(math.floor(a[1] + (b[1] - a[1]) * s / n))
        if (x, y) in mask and c.px[y][x] != ramp.line:
            k = _index(ramp, c.px[y][x])
            c.px[y][x] = ramp.c[1]
            below = (x, y + 1) if abs(b[0] - a[0]) >= abs(b[1] - a[1]) else (x + 1, y)
            if below in mask and k is not None and c.px[below[1]][below[0]] not in (ramp.line, ramp.c[1]):
                c.px[below[1]][below[0]] = ramp.c[min(5, k + 1)]


def blotches(pen, mask, ramp, seed, scale=5.0, cover=0.38, shift=-1):
    """Camouflage or grime: blobs several pixels across (noise above a threshold) moved `shift`
    steps along the ramp, keeping the shading underneath."""
    c = pen.c
    n = Noise(seed, 16)
    cut = 1.0 - cover
    for (x, y) in mask:
        if n.fbm(x / scale, y / scale, 2) > cut:
            k = _index(ramp, c.px[y][x])
            if k is not None and k >= 1:
                c.px[y][x] = ramp.c[max(1, min(5, k + shift))]


def rivets(pen, points, ramp):
    """A rivet is a lit pixel over a dark one."""
    for x, y in points:
        px, py = pen.P(x, y)
        px, py = int(math.floor(px)), int(math.floor(py))
        if pen.c.get(px, py) is not None:
            pen.c.set(px, py, ramp.c[5])
            if pen.c.get(px + 1, py + 1) is not None:
                pen.c.set(px + 1, py + 1, ramp.c[1])
