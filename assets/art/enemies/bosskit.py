"""Painting kit for the bosses and the large enemies: big machines and creatures built of
layered, bevelled parts in six-step colour ramps.

A picture is an `Art`: every pixel holds a ramp and a level (0 the ramp's line colour .. 5 its
highlight) and the part that painted it. Parts are painted back to front; each is shaded from its
own outline (a plate with a bevel, a dome, a cylinder, a soft pillow, a radial glow), may carry a
clumped wear texture, draws a dark rim and casts a short shadow on what lies under it. Seams,
rivets, vents, lamps, hazard stripes and battle damage work on the levels already painted, so
they keep the material of what they mark. `cell()` turns a region into a sprite cell with the
dark silhouette outline of the house style.
"""
import math
import random

from pixel import Canvas, mask_capsule, mask_ellipse, mask_poly, hexc

import pixelkit

OUTLINE = hexc("#0b0912")
LIGHT3 = (-0.55, -0.65, 0.52)          # towards the light: up-left and in front
_n = math.sqrt(sum(c * c for c in LIGHT3))
LIGHT3 = tuple(c / _n for c in LIGHT3)


# ----------------------------------------------------------------------------------------------
# Ramps: six colours, 0 the part's line colour .. 5 the highlight. Shadows lean towards blue-violet
# and highlights towards warm yellow.

def fixed(*hexes):
    """A ramp given colour by colour (six, dark to light)."""
    return tuple(hexc(h) for h in hexes)


# Metals and paints.
STEEL = fixed("#0c0e18", "#262c3e", "#434d66", "#67738e", "#96a3ba", "#d6deec")
GUNMETAL = fixed("#08080e", "#17171f", "#272833", "#3b3d4b", "#575b6c", "#868b9e")
IRON = fixed("#0c0809", "#211819", "#372a2a", "#52403d", "#77605a", "#a88f82")
NAVAL = fixed("#0b0f13", "#222a31", "#3b4750", "#5a6a74", "#84949c", "#bccacf")
HULL = fixed("#101628", "#2a3656", "#526588", "#8499b9", "#bccbe0", "#f0f6ff")
NAVY = fixed("#090b1c", "#151d46", "#223276", "#3650a4", "#5878cc", "#92b0ee")
VIOLET = fixed("#10061e", "#2a0f4a", "#47207c", "#6b36ae", "#9a62dc", "#d4aefc")
RUST = fixed("#170905", "#3a1a0e", "#642e16", "#934a25", "#c27440", "#ecad77")
KHAKI = fixed("#17130c", "#38301e", "#5e5136", "#877650", "#b4a272", "#e6daa8")
OLIVE = fixed("#0f1309", "#262f17", "#414f27", "#62753b", "#8fa257", "#c6d48e")
CRIMSON = fixed("#1a0307", "#460a14", "#781420", "#ac262b", "#dc5440", "#ff9a74")
GOLD = fixed("#1c0f00", "#4a2d05", "#84580d", "#c38f1b", "#f0c548", "#fff0ae")
BRASS = fixed("#160d02", "#3c2808", "#6a4a12", "#9c7226", "#cca452", "#f4dc9a")
BONE = fixed("#1c1610", "#483a2a", "#786446", "#a48e68", "#d0bf97", "#fbf2d8")
MUSCLE = fixed("#16040a", "#3e0a18", "#6e1426", "#a0283a", "#d05a5e", "#f8a49a")
ABYSS = fixed("#030d12", "#08262e", "#0f4048", "#1a6466", "#35938a", "#86d2bc")   # cold deep-sea flesh
OBSIDIAN = fixed("#07050a", "#141018", "#231d2c", "#362d44", "#514664", "#80749a")
HAZARD = fixed("#1e1600", "#584300", "#9c7800", "#dcac00", "#ffd62a", "#fff29a")
BLACK = fixed("#060508", "#0e0c12", "#17141d", "#221e2a", "#2f2a3a", "#443e52")
WHITE = fixed("#141822", "#3a4456", "#6c788c", "#a2adbe", "#d6dde8", "#ffffff")

# Glows (0 the dark socket .. 5 white-hot).
G_MAGMA = fixed("#2a0604", "#7a1408", "#c8340a", "#f27418", "#ffc443", "#fff8cc")
G_RED = fixed("#220004", "#6a0610", "#b8101a", "#f23a2a", "#ff9a70", "#fff2dc")
G_CYAN = fixed("#021a24", "#05485e", "#0a8aaa", "#2cd2ea", "#a0f6ff", "#ffffff")
G_BLUE = fixed("#04082a", "#0c2270", "#1c4ed0", "#4c94ff", "#b0dcff", "#ffffff")
G_GREEN = fixed("#021404", "#0a3c10", "#16781c", "#40c030", "#a6f470", "#f2ffd6")
G_PINK = fixed("#200012", "#62063c", "#b0106e", "#f040a4", "#ffa8dc", "#fff2fa")
G_AMBER = fixed("#1e0a00", "#6a2c00", "#b86400", "#f0a418", "#ffe070", "#fffbe0")
G_VIOLET = fixed("#12002a", "#3c0a78", "#7424d0", "#a860ff", "#dcb8ff", "#ffffff")


# ----------------------------------------------------------------------------------------------
def _chamfer(mask, limit):
    """Distance (in pixels, about Euclidean) from every pixel of `mask` to the nearest pixel outside
    it, capped at `limit`. Pixels off the picture count as outside unless `mask` runs off it."""
    if not mask:
        return {}
    INF = 10 ** 6
    xs = [p[0] for p in mask]
    ys = [p[1] for p in mask]
    x0, x1, y0, y1 = min(xs) - 1, max(xs) + 1, min(ys) - 1, max(ys) + 1
    w, h = x1 - x0 + 1, y1 - y0 + 1
    cap = int(limit * 3 + 3)
    d = [[0] * w for _ in range(h)]
    for (x, y) in mask:
        d[y - y0][x - x0] = cap
    for y in range(1, h - 1):
        row, up = d[y], d[y - 1]
        for x in range(1, w - 1):
            v = row[x]
            if v:
                v = min(v, row[x - 1] + 3, up[x] + 3, up[x - 1] + 4, up[x + 1] + 4)
                row[x] = v
    for y in range(h - 2, 0, -1):
        row, dn = d[y], d[y + 1]
        for x in range(w - 2, 0, -1):
            v = row[x]
            if v:
                v = min(v, row[x + 1] + 3, dn[x] + 3, dn[x + 1] + 4, dn[x - 1] + 4)
                row[x] = v
    return {(x, y): min(limit, d[y - y0][x - x0] / 3.0) for (x, y) in mask}


BEVEL_GAIN = 2.6      # levels per unit of slope towards the light on a bevel


def _step(f, gain):
    v = f * gain
    return int(math.floor(v + 0.5)) if v >= 0 else -int(math.floor(-v + 0.5))


class Art:
    """A picture in ramp levels. Coordinates are whole pixels; shapes come as pixel sets."""

    def __init__(self, w, h, seed=1):
        self.w, self.h = w, h
        self.rp = [[None] * w for _ in range(h)]
        self.lv = [[0] * w for _ in range(h)]
        self.pid = [[-1] * w for _ in range(h)]
        self.parts = 0
        self.noise = pixelkit.Noise(seed)
        self.rnd = random.Random(seed)

    # -- masks ---------------------------------------------------------------------------------
    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def poly(self, pts):
        return mask_poly(pts, self.w, self.h)

    def rect(self, x0, y0, x1, y1):
        """Pixels x0..x1-1, y0..y1-1."""
        return {(x, y) for y in range(max(0, int(y0)), min(self.h, int(y1)))
                for x in range(max(0, int(x0)), min(self.w, int(x1)))}

    def ellipse(self, cx, cy, rx, ry):
        return mask_ellipse(cx, cy, rx, ry, self.w, self.h)

    def disc(self, cx, cy, r):
        return mask_ellipse(cx, cy, r, r, self.w, self.h)

    def capsule(self, x0, y0, x1, y1, width):
        return mask_capsule(x0, y0, x1, y1, width, self.w, self.h)

    def ring(self, cx, cy, r0, r1):
        return self.disc(cx, cy, r1) - self.disc(cx, cy, r0)

    def opaque(self):
        return {(x, y) for y in range(self.h) for x in range(self.w) if self.rp[y][x] is not None}

    # -- shaded parts --------------------------------------------------------------------------
    def part(self, mask, rp, shade="plate", base=3, bevel=2.0, lo=1, hi=5, rim=True,
             cast=True, tex=0.0, texscale=4.0, grad=0.0, sphere=None, axis=None, spec=True):
        """Paints one part and returns its pixels.

        shade: "plate" (flat top, bevel of `bevel` px), "pillow" (rounded over `bevel` px),
        "dome" (sphere over the mask's box or `sphere`=(cx, cy, rx, ry)), "cylx"/"cyly" (a
        cylinder across x or y; `axis`=(centre, radius)), "radial" (a glow: `hi` in the middle
        down to `lo` at the edge) or "flat". `tex` (0..1) adds clumped wear; `grad` darkens
        towards the bottom by that many levels over the part's height."""
        mask = {p for p in mask if self.inside(*p)}
        if not mask:
            return mask
        lv = self._shade(mask, shade, base, bevel, lo, hi, sphere, axis, spec)
        if grad:
            ys = [p[1] for p in mask]
            y0, y1 = min(ys), max(ys) + 1
            for p in mask:
                lv[p] -= int(grad * (p[1] - y0) / max(1, y1 - y0) + 0.35)
        if tex:
            self._texture(mask, lv, tex, texscale)
        for p in mask:
            lv[p] = max(lo if shade != "radial" else 0, min(hi, lv[p]))
        pid = self.parts
        self.parts += 1
        if cast:
            shaded = set()
            for (x, y) in mask:
                for dx, dy in ((1, 1), (2, 2), (1, 2), (2, 1)):
                    q = (x + dx, y + dy)
                    if q in mask or q in shaded or not self.inside(*q):
                        continue
                    if self.rp[q[1]][q[0]] is not None and self.pid[q[1]][q[0]] != pid:
                        shaded.add(q)
            for (x, y) in shaded:
                self.lv[y][x] = max(1, self.lv[y][x] - 1)
        for (x, y) in mask:
            self.rp[y][x] = rp
            self.lv[y][x] = lv[(x, y)]
            self.pid[y][x] = pid
        if rim:
            for (x, y) in mask:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    q = (x + dx, y + dy)
                    if q not in mask and self.inside(*q):
                        self.lv[y][x] = 0
                        break
        return mask

    def _shade(self, mask, shade, base, bevel, lo, hi, sphere, axis, spec):
        lx, ly, lz = LIGHT3
        if shade == "flat":
            return {p: base for p in mask}
        if shade in ("plate", "pillow"):
            r = max(1.0, bevel)
            dist = _chamfer(mask, r + 1)

            def hgt(q):
                d = dist.get(q)
                if d is None:
                    return 0.0 if self.inside(*q) else hgt((min(max(q[0], 0), self.w - 1),
                                                            min(max(q[1], 0), self.h - 1)))
                t = min(d, r) / r
                return t if shade == "plate" else math.sqrt(max(0.0, 1 - (1 - t) ** 2))
            out = {}
            for (x, y) in mask:
                gx = (hgt((x + 1, y)) - hgt((x - 1, y))) / 2
                gy = (hgt((x, y + 1)) - hgt((x, y - 1))) / 2
                f = (gx * -lx + gy * -ly) / 0.85
                out[(x, y)] = base + _step(f, BEVEL_GAIN)
            return out
        if shade == "dome":
            if sphere:
                cx, cy, rx, ry = sphere
            else:
                xs = [p[0] for p in mask]
                ys = [p[1] for p in mask]
                cx, cy = (min(xs) + max(xs) + 1) / 2, (min(ys) + max(ys) + 1) / 2
                rx, ry = (max(xs) - min(xs) + 1) / 2, (max(ys) - min(ys) + 1) / 2
            out = {}
            for (x, y) in mask:
                nx, ny = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
                nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
                i = nx * lx + ny * ly + nz * lz
                t = (i + 0.15) / 1.15
                v = lo + t * (hi - lo)
                if spec and i > 0.97:
                    v = hi + 1
                out[(x, y)] = int(math.floor(v + 0.5))
            return out
        if shade in ("cylx", "cyly"):
            c, rad = axis
            out = {}
            for (x, y) in mask:
                u = ((x if shade == "cylx" else y) + 0.5 - c) / rad
                u = max(-1.0, min(1.0, u))
                nz = math.sqrt(1 - u * u)
                i = u * (lx if shade == "cylx" else ly) + nz * lz
                t = (i + 0.1) / 1.1
                v = lo + t * (hi - lo)
                if spec and i > 0.985:
                    v = hi + 1
                out[(x, y)] = int(math.floor(v + 0.5))
            return out
        if shade == "radial":
            if sphere:
                cx, cy, rx, ry = sphere
            else:
                xs = [p[0] for p in mask]
                ys = [p[1] for p in mask]
                cx, cy = (min(xs) + max(xs) + 1) / 2, (min(ys) + max(ys) + 1) / 2
                rx, ry = (max(xs) - min(xs) + 1) / 2, (max(ys) - min(ys) + 1) / 2
            out = {}
            for (x, y) in mask:
                d = math.hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry)
                t = max(0.0, 1 - d)
                out[(x, y)] = lo + int(t ** 0.8 * (hi - lo + 0.999))
            return out
        raise ValueError(shade)

    def _texture(self, mask, lv, amount, scale):
        """Wear in clumps: small patches a level darker, a few lighter scuffs, never lone pixels."""
        n = self.noise
        k = self.rnd.random() * 50
        delta = {}
        for (x, y) in mask:
            v = n.fbm(x / scale + k, y / scale + k * 0.7, 2)
            if v < 0.37 - 0.12 * (1 - amount):
                delta[(x, y)] = -1
            elif v > 0.73 + 0.1 * (1 - amount):
                delta[(x, y)] = 1
        for p, dv in list(delta.items()):
            x, y = p
            same = sum(1 for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)) if delta.get(q) == dv)
            if same >= 2 and lv[p] > 1:
                lv[p] += dv

    def sheen(self, mask, width=4, at=0.3, d=1):
        """A diagonal band of reflected light across a plate (the polish of flat metal)."""
        mask = [p for p in mask if self._on(*p) and self.lv[p[1]][p[0]] > 0]
        if not mask:
            return
        s = [p[0] + p[1] for p in mask]
        k = min(s) + (max(s) - min(s)) * at
        for (x, y) in mask:
            if abs(x + y - k) < width / 2 and 0 < self.lv[y][x] < 5:
                self.lv[y][x] += d

    # -- marks on what is painted ----------------------------------------------------------------
    def _on(self, x, y):
        return self.inside(x, y) and self.rp[y][x] is not None

    def setlv(self, pixels, v, rp=None):
        for (x, y) in pixels:
            if self._on(x, y) or (rp is not None and self.inside(x, y)):
                if rp is not None:
                    self.rp[y][x] = rp
                self.lv[y][x] = v

    def paint(self, pixels, rp, v):
        """Sets ramp and level wherever the picture is already opaque."""
        for (x, y) in pixels:
            if self._on(x, y):
                self.rp[y][x] = rp
                self.lv[y][x] = v

    def line_px(self, x0, y0, x1, y1):
        return list(pixelkit.raster_line(x0, y0, x1, y1))

    def seam(self, x0, y0, x1, y1, depth=2, lip=1):
        """An engraved panel line: a dark groove with a lit lip on its lower/right side."""
        pts = self.line_px(x0, y0, x1, y1)
        horiz = abs(x1 - x0) >= abs(y1 - y0)
        dx, dy = (0, 1) if horiz else (1, 0)
        s = set(pts)
        for (x, y) in pts:
            if self._on(x, y):
                self.lv[y][x] = max(0, min(self.lv[y][x] - depth, 1))
        if lip:
            for (x, y) in pts:
                q = (x + dx, y + dy)
                if q not in s and self._on(*q) and self.lv[q[1]][q[0]] > 0:
                    self.lv[q[1]][q[0]] = min(5, self.lv[q[1]][q[0]] + lip)

    def rivet(self, x, y):
        if self._on(x, y) and self._on(x + 1, y + 1):
            self.lv[y][x] = 5
            self.lv[y + 1][x + 1] = 1

    def rivets(self, x0, y0, x1, y1, step):
        """Rivets along a line from (x0, y0) to (x1, y1), `step` px apart."""
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / step))
        for i in range(n + 1):
            t = i / n
            self.rivet(int(round(x0 + (x1 - x0) * t)), int(round(y0 + (y1 - y0) * t)))

    def vent(self, x0, y0, x1, y1, horizontal=True, pitch=2):
        """A grille: a dark frame with alternating deep and lit slats."""
        box = self.rect(x0, y0, x1, y1)
        for (x, y) in box:
            if not self._on(x, y):
                continue
            edge_tl = x == x0 or y == y0
            edge_br = x == x1 - 1 or y == y1 - 1
            if edge_tl:
                self.lv[y][x] = 0
            elif edge_br:
                self.lv[y][x] = 4
            else:
                k = (y - y0) if horizontal else (x - x0)
                self.lv[y][x] = 1 if k % pitch == 1 else 3

    def hazard(self, pixels, width=3, shift=0):
        """Yellow and black warning stripes, diagonal; `shift` moves them along by that many pixels
        (a band that crawls from frame to frame)."""
        for (x, y) in pixels:
            if self._on(x, y):
                if ((x + y + shift) // width) % 2 == 0:
                    self.rp[y][x], self.lv[y][x] = HAZARD, 4
                else:
                    self.rp[y][x], self.lv[y][x] = BLACK, 2

    def lamp(self, x, y, rp, on=True):
        """A small signal lamp: a lit lens, or a dull one when off."""
        self.setlv([(x, y)], 5 if on else 2, rp)
        self.setlv([(x + 1, y), (x, y + 1)], 3 if on else 1, rp)
        self.setlv([(x + 1, y + 1)], 2 if on else 1, rp)

    def glow(self, cx, cy, r, rp, hot=1.0, socket=1):
        """A glowing core in a dark socket `socket` px wide."""
        if socket:
            self.part(self.disc(cx, cy, r + socket), rp, "flat", base=0, rim=False)
        top = 5 if hot >= 1 else 4
        m = self.part(self.disc(cx, cy, r), rp, "radial", lo=1 if hot >= 1 else 1, hi=top, rim=False,
                      cast=False)
        # the hot spot sits up-left of the middle, like a lens catching the light
        self.setlv(self.disc(cx - r * 0.3, cy - r * 0.3, max(0.8, r * 0.22)), top)
        return m

    def pipe(self, x0, y0, x1, y1, width, rp, bands=0, base=3):
        """A round pipe or barrel between two points, with optional collar bands."""
        m = self.capsule(x0, y0, x1, y1, width)
        if abs(x1 - x0) < abs(y1 - y0):
            c = (x0 + x1) / 2 + 0.5
            got = self.part(m, rp, "cylx", axis=(c, width / 2 + 0.3), lo=1, hi=5)
        elif abs(y1 - y0) < 0.5:
            c = (y0 + y1) / 2 + 0.5
            got = self.part(m, rp, "cyly", axis=(c, width / 2 + 0.3), lo=1, hi=5)
        else:
            got = self.part(m, rp, "pillow", bevel=width / 2, base=base)
        if bands:
            ln = math.hypot(x1 - x0, y1 - y0)
            ux, uy = (x1 - x0) / ln, (y1 - y0) / ln
            for i in range(1, bands + 1):
                t = ln * i / (bands + 1)
                px, py = x0 + ux * t, y0 + uy * t
                self.seam(px - uy * width / 2, py + ux * width / 2, px + uy * width / 2,
                          py - ux * width / 2, depth=1)
        return got

    # -- battle damage ---------------------------------------------------------------------------
    def scorch(self, region, seed, amount=0.5, scale=5.0):
        """Soot in clumps: patches one or two levels darker, densest in the middle of `region`."""
        n = pixelkit.Noise(seed)
        pts = [p for p in region if self._on(*p)]
        if not pts:
            return
        cx = sum(p[0] for p in pts) / len(pts)
        cy = sum(p[1] for p in pts) / len(pts)
        rad = max(1.0, max(math.hypot(x - cx, y - cy) for x, y in pts))
        for (x, y) in pts:
            if self.lv[y][x] == 0:
                continue
            fall = 1.0 - math.hypot(x - cx, y - cy) / rad
            v = n.fbm(x / scale, y / scale, 3) - 0.45 * fall * amount
            if v < 0.42:
                self.lv[y][x] = max(1, self.lv[y][x] - (2 if v < 0.28 else 1))

    def crack(self, x, y, length, seed, glow=G_MAGMA, angle=None, branch=True):
        """A jagged crack: a dark split with a glowing fissure along its widest part."""
        rnd = random.Random(seed)
        a = rnd.uniform(0, 2 * math.pi) if angle is None else angle
        pts = [(x, y)]
        for _ in range(max(2, int(length / 3))):
            a += rnd.uniform(-0.7, 0.7)
            x += 3 * math.cos(a)
            y += 3 * math.sin(a)
            pts.append((x, y))
        line = []
        for i in range(len(pts) - 1):
            line += self.line_px(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1])
        mid = len(line) // 2
        for i, (px, py) in enumerate(line):
            if not self._on(px, py):
                continue
            self.lv[py][px] = 0
            q = (px + 1, py + 1)
            if glow is not None and abs(i - mid) < len(line) * 0.35:
                self.rp[py][px] = glow
                self.lv[py][px] = 4 if abs(i - mid) < len(line) * 0.15 else 3
                if self._on(*q) and q not in line:
                    self.rp[q[1]][q[0]], self.lv[q[1]][q[0]] = glow, 1
            elif self._on(*q) and q not in line:
                self.lv[q[1]][q[0]] = min(5, self.lv[q[1]][q[0]] + 1)
        if branch and len(pts) > 3:
            bx, by = pts[len(pts) // 2]
            self.crack(bx, by, length * 0.5, seed + 7, glow=None, branch=False)

    def hole(self, mask, seed, glow=G_MAGMA, inner=GUNMETAL):
        """Armour blown away: a ragged hole, a bent lit lip round it, torn pipes and glowing
        wreckage in the dark inside."""
        n = pixelkit.Noise(seed)
        rag = {(x, y) for (x, y) in mask if self._on(x, y) and n.at(x / 2.2, y / 2.2) > 0.18}
        edge = {(x, y) for (x, y) in rag
                if any((x + dx, y + dy) not in rag for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}
        for (x, y) in rag:
            self.rp[y][x], self.lv[y][x] = BLACK, 1
        for (x, y) in rag:
            v = n.at(x / 1.6 + 9, y / 1.6 + 3)
            if v > 0.66:
                self.rp[y][x], self.lv[y][x] = glow, 3 + (v > 0.8) + (v > 0.9)
            elif v < 0.3:
                self.rp[y][x], self.lv[y][x] = inner, 2
        # the torn lip: lit where it faces the light, a glowing inner rim below
        for (x, y) in edge:
            self.rp[y][x] = inner
            self.lv[y][x] = 4 if (x - 1, y - 1) not in rag else 2
        for (x, y) in rag - edge:
            if any((x + dx, y + dy) in edge for dx, dy in ((0, -1), (-1, 0))) and n.at(x, y) > 0.4:
                self.rp[y][x], self.lv[y][x] = glow, 2
        # soot just outside
        for (x, y) in edge:
            for dx, dy in ((1, 1), (2, 1), (1, 2), (-1, 1), (1, -1)):
                q = (x + dx, y + dy)
                if self._on(*q) and q not in rag and self.lv[q[1]][q[0]] > 1:
                    self.lv[q[1]][q[0]] -= 1
        return rag

    def sparks(self, region, seed, count, rp=G_AMBER):
        rnd = random.Random(seed)
        pts = sorted(p for p in region if self._on(*p))
        for _ in range(count):
            if not pts:
                return
            x, y = rnd.choice(pts)
            self.setlv([(x, y)], 5, rp)
            for q in ((x + 1, y), (x - 1, y), (x, y - 1), (x, y + 1)):
                if self._on(*q) and rnd.random() < 0.75:
                    self.setlv([q], 3, rp)

    # -- output ----------------------------------------------------------------------------------
    def colour(self, x, y):
        rp = self.rp[y][x]
        return None if rp is None else rp[self.lv[y][x]]

    def cell(self, x0=0, y0=0, w=None, h=None, open_edges=""):
        """The region (x0, y0, w, h) as a sprite cell: the silhouette's border pixels become the
        outline colour (a border on an `open_edges` side - any of "lrtb" - where the picture runs on
        into a neighbouring part is left as it is)."""
        w = self.w - x0 if w is None else w
        h = self.h - y0 if h is None else h
        c = Canvas(w, h)
        for y in range(h):
            for x in range(w):
                sx, sy = x0 + x, y0 + y
                if not self.inside(sx, sy):
                    continue
                c.px[y][x] = self.colour(sx, sy)
        border = []
        for y in range(h):
            for x in range(w):
                if c.px[y][x] is None:
                    continue
                for dx, dy, side in ((1, 0, "r"), (-1, 0, "l"), (0, 1, "b"), (0, -1, "t")):
                    nx, ny = x + dx, y + dy
                    if not (0 <= nx < w and 0 <= ny < h):
                        if side in open_edges:
                            continue
                        border.append((x, y))
                        break
                    if c.px[ny][nx] is None:
                        border.append((x, y))
                        break
        for x, y in border:
            c.px[y][x] = OUTLINE
        # lone pixels make a ragged flash silhouette
        for y in range(h):
            for x in range(w):
                if c.px[y][x] is not None and all(
                        not (0 <= x + dx < w and 0 <= y + dy < h) or c.px[y + dy][x + dx] is None
                        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    c.px[y][x] = None
        return c


def put(sheet, col, row, canvas):
    """Places a finished cell canvas on an enemy sheet."""
    c = sheet.cell(col, row)
    for y in range(min(c.h, canvas.h)):
        for x in range(min(c.w, canvas.w)):
            c.px[y][x] = canvas.px[y][x]
    return c
