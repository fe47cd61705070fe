"""Pixel-art canvas for the enemy sheets.

Shapes are rasterised at pixel centres into hard-edged masks (alpha is 0 or 255, so
the loader's silhouette mask - and with it the white hit flash - is exact), shaded
in four steps per material with the light from the top left, and outlined in dark.
A sheet is written as an SVG of whole-pixel rectangles, one path per colour.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
import pixelkit  # noqa: E402

OUTLINE = (12, 10, 20)

# Light from the upper left, a little in front.
_L = (-1.0, -1.25, 1.35)
_n = math.sqrt(sum(c * c for c in _L))
LIGHT = tuple(c / _n for c in _L)


def hexc(s):
    return tuple(int(s[i:i + 2], 16) for i in (1, 3, 5))


class Material:
    """A line colour for part edges and four shades, dark to light."""

    def __init__(self, line, *shades):
        self.line = hexc(line)
        self.shades = [hexc(s) for s in shades]


def _intensity_to_shade(i, bias=0.0):
    flat = LIGHT[2]
    i += bias
    if i > flat + 0.17:
        return 3
    if i > flat - 0.16:
        return 2
    if i > flat - 0.55:
        return 1
    return 0


# ---------------------------------------------------------------------------------------------
# Masks: sets of (x, y) pixel coordinates, pixel (x, y) covering [x, x+1) x [y, y+1).

def mask_poly(pts, w, h):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    x0, x1 = max(0, int(math.floor(min(xs)))), min(w - 1, int(math.ceil(max(xs))))
    y0, y1 = max(0, int(math.floor(min(ys)))), min(h - 1, int(math.ceil(max(ys))))
    out = set()
    n = len(pts)
    for y in range(y0, y1 + 1):
        cy = y + 0.5
        crossings = []
        for i in range(n):
            ax, ay = pts[i]
            bx, by = pts[(i + 1) % n]
            if (ay <= cy < by) or (by <= cy < ay):
                crossings.append(ax + (cy - ay) * (bx - ax) / (by - ay))
        crossings.sort()
        for k in range(0, len(crossings) - 1, 2):
            a, b = crossings[k], crossings[k + 1]
            for x in range(max(x0, int(math.ceil(a - 0.5))), min(x1, int(math.floor(b - 0.5))) + 1):
                out.add((x, y))
    return out


def mask_ellipse(cx, cy, rx, ry, w, h):
    out = set()
    for y in range(max(0, int(cy - ry - 1)), min(h, int(cy + ry + 2))):
        for x in range(max(0, int(cx - rx - 1)), min(w, int(cx + rx + 2))):
            dx = (x + 0.5 - cx) / rx
            dy = (y + 0.5 - cy) / ry
            if dx * dx + dy * dy <= 1.0:
                out.add((x, y))
    return out


def mask_capsule(x0, y0, x1, y1, width, w, h):
    out = set()
    r = width / 2.0
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy
    for y in range(max(0, int(min(y0, y1) - r - 1)), min(h, int(max(y0, y1) + r + 2))):
        for x in range(max(0, int(min(x0, x1) - r - 1)), min(w, int(max(x0, x1) + r + 2))):
            px, py = x + 0.5, y + 0.5
            t = 0.0 if ll == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / ll))
            qx, qy = x0 + t * dx - px, y0 + t * dy - py
            if qx * qx + qy * qy <= r * r:
                out.add((x, y))
    return out


# ---------------------------------------------------------------------------------------------

class Canvas(pixelkit.Canvas):
    """The house canvas with the shaded fills the enemies are made of."""

    def _pillow(self, mask, r):
        """Shade index per pixel from a rounded height field built on the distance to the
        shape's edge (a soft bevel that works for any outline)."""
        offs = sorted(((dx, dy) for dy in range(-r - 1, r + 2) for dx in range(-r - 1, r + 2)
                       if 0 < dx * dx + dy * dy <= (r + 1) ** 2),
                      key=lambda o: o[0] * o[0] + o[1] * o[1])
        w, h = self.w, self.h

        def inside(x, y):
            if (x, y) in mask:
                return True
            # The cell edge does not count as the shape's edge when the shape runs off it.
            return not (0 <= x < w and 0 <= y < h) and (min(max(x, 0), w - 1), min(max(y, 0), h - 1)) in mask

        height = {}
        for (x, y) in mask:
            d = r + 1.0
            for dx, dy in offs:
                if not inside(x + dx, y + dy):
                    d = math.sqrt(dx * dx + dy * dy)
                    break
            t = min(d, r + 0.5) / (r + 0.5)
            height[(x, y)] = math.sqrt(max(0.0, 1.0 - (1.0 - t) ** 2)) * r

        def hgt(x, y):
            if (x, y) in height:
                return height[(x, y)]
            return r if inside(x, y) else 0.0

        out = {}
        for (x, y) in mask:
            nx = -(hgt(x + 1, y) - hgt(x - 1, y)) / 2.0
            ny = -(hgt(x, y + 1) - hgt(x, y - 1)) / 2.0
            nz = 1.0
            ln = math.sqrt(nx * nx + ny * ny + nz * nz)
            out[(x, y)] = (nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]) / ln
        return out

    def fill(self, mask, mat, shade="pillow", r=3, line=True, bias=0.0, sphere=None, level=2,
             cyl=None):
        """Paint a mask in a material.

        shade: "pillow" (rounded bevel of radius r), "sphere" (sphere=(cx, cy, rx, ry)),
        "cylx"/"cyly" (cyl=(centre, radius) across x or y), "flat" (one shade, level).
        line: draw the part's edge in the material's line colour.
        """
        mask = {p for p in mask if 0 <= p[0] < self.w and 0 <= p[1] < self.h}
        if not mask:
            return mask
        if shade == "pillow":
            inten = self._pillow(mask, r)
            idx = {p: _intensity_to_shade(i, bias) for p, i in inten.items()}
        elif shade == "sphere":
            cx, cy, rx, ry = sphere
            idx = {}
            for (x, y) in mask:
                nx = (x + 0.5 - cx) / rx
                ny = (y + 0.5 - cy) / ry
                nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
                ln = math.sqrt(nx * nx + ny * ny + nz * nz) or 1.0
                i = (nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]) / ln
                idx[(x, y)] = _intensity_to_shade(i + 0.12, bias)
        elif shade in ("cylx", "cyly"):
            c, rad = cyl
            idx = {}
            for (x, y) in mask:
                u = ((x if shade == "cylx" else y) + 0.5 - c) / rad
                u = max(-1.0, min(1.0, u))
                nz = math.sqrt(1.0 - u * u)
                i = (u * (LIGHT[0] if shade == "cylx" else LIGHT[1]) + nz * LIGHT[2])
                idx[(x, y)] = _intensity_to_shade(i + 0.1, bias)
        else:
            idx = {p: level for p in mask}
        for (x, y), k in idx.items():
            self.px[y][x] = mat.shades[k]
        if line:
            for (x, y) in mask:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < self.w and 0 <= ny < self.h and (nx, ny) not in mask:
                        self.px[y][x] = mat.line
                        break
        return mask

    def paint(self, mask, color):
        for (x, y) in mask:
            if 0 <= x < self.w and 0 <= y < self.h:
                self.px[y][x] = color

    def under(self, mask, color):
        """Paint only where nothing is drawn yet (flames, glows behind a finished body)."""
        for (x, y) in mask:
            if 0 <= x < self.w and 0 <= y < self.h and self.px[y][x] is None:
                self.px[y][x] = color

    def outline(self, color=OUTLINE):
        """Darken the silhouette's own border (kept inside the cell so cells never bleed)."""
        border = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] is None:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if not (0 <= nx < self.w and 0 <= ny < self.h) or self.px[ny][nx] is None:
                        border.append((x, y))
                        break
        for x, y in border:
            self.px[y][x] = color

    def despeckle(self):
        """Remove lone opaque pixels: they read as dirt and make a ragged flash."""
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] is None:
                    continue
                if all(self.get(x + dx, y + dy) is None for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    self.px[y][x] = None


# ---------------------------------------------------------------------------------------------

class Pen:
    """Draws in design coordinates: origin at (ox, oy) of the canvas, rotated by `angle`
    degrees (clockwise on screen) and mirrored by sx/sy, scaled by `k`. Shading is always
    done on the final pixels, so a rotated or mirrored part keeps its light from the top left."""

    def __init__(self, canvas, ox=None, oy=None, angle=0.0, sx=1, sy=1, k=1.0):
        self.c = canvas
        self.ox = canvas.w / 2.0 if ox is None else ox
        self.oy = canvas.h / 2.0 if oy is None else oy
        self.a = math.radians(angle)
        self.sx, self.sy, self.k = sx, sy, k

    def P(self, x, y):
        x, y = x * self.sx * self.k, y * self.sy * self.k
        ca, sa = math.cos(self.a), math.sin(self.a)
        return (self.ox + x * ca - y * sa, self.oy + x * sa + y * ca)

    def sub(self, dx=0.0, dy=0.0, angle=0.0, sx=1, sy=1, k=1.0):
        """A pen for a part placed at (dx, dy) of this one, turned by angle."""
        ox, oy = self.P(dx, dy)
        flip = self.sx * self.sy
        p = Pen(self.c, ox, oy, math.degrees(self.a) + angle * flip, self.sx * sx, self.sy * sy,
                self.k * k)
        return p

    # -- masks in design coordinates ---------------------------------------------------------
    def m_poly(self, pts):
        return mask_poly([self.P(x, y) for x, y in pts], self.c.w, self.c.h)

    def m_ellipse(self, x, y, rx, ry, n=40):
        if abs(math.sin(self.a)) < 1e-9 or abs(rx - ry) < 1e-9:
            cx, cy = self.P(x, y)
            return mask_ellipse(cx, cy, rx * self.k, ry * self.k, self.c.w, self.c.h)
        pts = [(x + rx * math.cos(2 * math.pi * i / n), y + ry * math.sin(2 * math.pi * i / n))
               for i in range(n)]
        return self.m_poly(pts)

    def m_rect(self, x0, y0, x1, y1):
        return self.m_poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])

    def m_line(self, x0, y0, x1, y1, width):
        a, b = self.P(x0, y0), self.P(x1, y1)
        return mask_capsule(a[0], a[1], b[0], b[1], width * self.k, self.c.w, self.c.h)

    # -- painted shapes ------------------------------------------------------------------------
    def poly(self, pts, mat, **kw):
        return self.c.fill(self.m_poly(pts), mat, **kw)

    def rect(self, x0, y0, x1, y1, mat, **kw):
        return self.c.fill(self.m_rect(x0, y0, x1, y1), mat, **kw)

    def line(self, x0, y0, x1, y1, width, mat, **kw):
        return self.c.fill(self.m_line(x0, y0, x1, y1, width), mat, **kw)

    def ellipse(self, x, y, rx, ry, mat, **kw):
        return self.c.fill(self.m_ellipse(x, y, rx, ry), mat, **kw)

    def ball(self, x, y, r, mat, **kw):
        """A sphere-shaded disc."""
        cx, cy = self.P(x, y)
        m = mask_ellipse(cx, cy, r * self.k, r * self.k, self.c.w, self.c.h)
        kw.setdefault("shade", "sphere")
        return self.c.fill(m, mat, sphere=(cx, cy, r * self.k, r * self.k), **kw)

    def dot(self, x, y, color):
        px, py = self.P(x, y)
        self.c.set(int(math.floor(px)), int(math.floor(py)), color)


# ---------------------------------------------------------------------------------------------

class Sheet:
    def __init__(self, cw, ch, cols, rows):
        self.cw, self.ch, self.cols, self.rows = cw, ch, cols, rows
        self.cells = {}

    def cell(self, col, row):
        c = Canvas(self.cw, self.ch)
        self.cells[(col, row)] = c
        return c

    def width(self):
        return self.cw * self.cols

    def height(self):
        return self.ch * self.rows

    def svg(self):
        w, h = self.width(), self.height()
        runs = {}
        for (col, row), c in sorted(self.cells.items()):
            ox, oy = col * self.cw, row * self.ch
            for y in range(c.h):
                x = 0
                while x < c.w:
                    col_ = c.px[y][x]
                    if col_ is None:
                        x += 1
                        continue
                    x0 = x
                    while x < c.w and c.px[y][x] == col_:
                        x += 1
                    runs.setdefault(col_, []).append("M%d %dh%dv1h-%dz" % (ox + x0, oy + y, x - x0, x - x0))
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
               'shape-rendering="crispEdges">' % (w, h, w, h)]
        for colr in sorted(runs):
            out.append('<path fill="#%02x%02x%02x" d="%s"/>' % (colr + ("".join(runs[colr]),)))
        out.append("</svg>")
        return "\n".join(out) + "\n"
