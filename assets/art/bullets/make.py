"""Enemy bullets and beams (TOKU): bright pink orbs with a big white core and a dark rim that
pulse between two shades of pink, so they read on black space, on bright ground and on the
burning field's orange lava alike (no enemy bullet is orange)."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from pixelkit import (Canvas, Noise, Sheet, dither_pick, raster_poly, transform,  # noqa: E402
                      write_svg)

PINK = ["#3a0020", "#c0106a", "#ff3c9a", "#ff9ad0", "#ffffff"]     # rim .. core
PINK_HOT = ["#3a0020", "#ff3c9a", "#ffa0d8", "#ffe4f4", "#ffffff"]  # the pulse's bright phase
VIOLET = ["#200038", "#8a1ae0", "#c060ff", "#ecb8ff", "#ffffff"]
LIME = ["#102a00", "#50b000", "#9af030", "#e8ffa0", "#ffffff"]
RED = ["#300000", "#b00010", "#ff2a2a", "#ffa0a0", "#ffffff"]


def orb(size, colours, r=None, cx=None, cy=None, c=None):
    """A round bullet: dark rim, coloured ring, light inner ring, white core."""
    c = c or Canvas(size, size)
    r = r or size / 2
    cx = size / 2 if cx is None else cx
    cy = size / 2 if cy is None else cy
    for y in range(c.h):
        for x in range(c.w):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / r
            if d <= 1.0:
                k = 0 if d > 0.84 else 1 if d > 0.62 else 2 if d > 0.42 else 3 if d > 0.22 else 4
                if r < 6:  # small bullets: fewer bands so the core stays visible
                    k = 0 if d > 0.8 else 2 if d > 0.5 else 4
                c.set(x, y, colours[k])
    return c


def beam(w, h, colours, vertical=True):
    """A beam segment: white core, coloured sides, dark edges, slightly tapered ends."""
    c = Canvas(w, h)
    across, along = (w, h) if vertical else (h, w)
    for a in range(along):
        end = min(a, along - 1 - a)
        for b in range(across):
            d = abs(b + 0.5 - across / 2) / (across / 2)
            if end == 0 and d > 0.5:
                continue
            k = 4 if d < 0.25 else 3 if d < 0.5 else 2 if d < 0.8 else 0
            if across <= 5:
                k = 4 if d < 0.3 else 2 if d < 0.7 else 0
            x, y = (b, a) if vertical else (a, b)
            c.set(x, y, colours[k])
    return c


def long_beam(w, h, colours):
    """A beam that the game reveals from the bottom up while it grows. A white-hot core in a
    coloured sheath with a crackling edge, two energy strands twisting round the core, a bright
    pulse ring every few rows, and a flaring head in the bottom rows (the leading end)."""
    c = Canvas(w, h)
    n = Noise(w * 7 + 3)
    head = min(18, w + 2)
    half = w / 2
    for y in range(h):
        # the edge crackles: the sheath's width wavers a little from row to row
        wob = (n.at(y / 2.5, 1.5) - 0.5) * 0.16
        for x in range(w):
            d = abs(x + 0.5 - half) / half
            if y >= h - head:
                t = (y - (h - head)) / head
                r = math.sqrt(max(0.0, 1 - t * t)) * (1.0 + 0.12 * (1 - t))
                if d > min(1.0, r):
                    continue
                d = d / max(0.25, r)
            elif d > 0.94 + wob:
                continue
            pulse = 0.16 if (y % 24) in (0, 1) else 0.07 if (y % 24) in (2, 23) else 0.0
            e = d - pulse
            k = 4 if e < 0.24 else 3 if e < 0.46 else 2 if e < 0.74 else 1 if e < 0.88 + wob else 0
            c.set(x, y, colours[k])
    # two strands twisting round the core, drawn as joined runs so they read as lines
    f = 0.13 if w > 20 else 0.21
    for ph in (0.0, math.pi):
        prev = None
        for y in range(h - head):
            sx = half + math.sin(y * f + ph) * half * 0.58
            front = math.cos(y * f + ph) > 0
            xs = range(int(min(sx, prev if prev is not None else sx)), int(max(sx, prev if prev is not None else sx)) + 2)
            for xx in xs:
                if 0 <= xx < w and c.px[y][xx] is not None:
                    c.set(xx, y, colours[4] if front else colours[1])
            prev = sx
    return c


def mine(frame_debris=False):
    c = Canvas(24, 24)
    if not frame_debris:
        # spikes
        for i in range(8):
            a = i * math.pi / 4
            spike = [(12 + 11.5 * math.cos(a), 12 + 11.5 * math.sin(a)),
                     (12 + 6 * math.cos(a + 0.35), 12 + 6 * math.sin(a + 0.35)),
                     (12 + 6 * math.cos(a - 0.35), 12 + 6 * math.sin(a - 0.35))]
            for x, y in raster_poly(spike, 24, 24):
                c.set(x, y, "#b8c0d0" if i % 2 else "#707890")
        orb(24, RED, r=7.5, c=c)
        c.outline("#200008")
    else:
        debris(c, RED, 3)
    return c


def debris(c, colours, seed):
    """Broken pieces and sparks flying apart."""
    n = Noise(seed)
    for i in range(7):
        a = i * 2 * math.pi / 7 + seed
        dist = 5 + 5 * n.at(i * 3.1, 2)
        px, py = 12 + dist * math.cos(a), 12 + dist * math.sin(a)
        shard = transform([(-2, -1.5), (2, -1), (1.5, 2), (-1.5, 1.5)], math.degrees(a) + 30 * i, tx=px, ty=py)
        for x, y in raster_poly(shard, 24, 24):
            c.set(x, y, colours[2] if i % 2 else colours[3])
    for i in range(6):
        a = i * math.pi / 3 + 0.5
        c.set(int(12 + 10 * math.cos(a)), int(12 + 10 * math.sin(a)), colours[4])
    c.outline(colours[0])


def seeker(colours, spikes):
    """An enemy missile that can fly any way: a glowing core inside a spinning star."""
    c = Canvas(24, 24)
    pts = []
    for i in range(spikes * 2):
        a = i * math.pi / spikes
        r = 10.5 if i % 2 == 0 else 5
        pts.append((12 + r * math.cos(a), 12 + r * math.sin(a)))
    for x, y in raster_poly(pts, 24, 24):
        c.set(x, y, colours[1])
    inner = [(12 + 0.6 * (x - 12), 12 + 0.6 * (y - 12)) for x, y in pts]
    for x, y in raster_poly(inner, 24, 24):
        c.set(x, y, colours[2])
    orb(24, colours, r=4.6, c=c)
    c.outline(colours[0])
    return c


def big_orb(direction, frame):
    """Large orb, 64 x 64, with a flame tail behind it; direction 0 up, 1 down, 2 left, 3 right."""
    c = Canvas(64, 64)
    n = Noise(40 + frame)
    # tail: the orb travels towards -v; the tail lies at +v
    rot = {0: 0, 1: 180, 2: 270, 3: 90}[direction]
    a = math.radians(rot)
    for y in range(64):
        for x in range(64):
            px, py = x + 0.5 - 32, y + 0.5 - 32
            u = px * math.cos(a) + py * math.sin(a)
            v = -px * math.sin(a) + py * math.cos(a)
            if v > 0:
                width = 19 * (1 - v / 34.0)
                wob = (n.at(u / 4 + 10, v / 4 + frame * 2) - 0.5) * 8
                if abs(u) + wob * 0.5 < width and v < 32:
                    t = 0.25 + v / 34.0 + abs(u) / 40.0 + (n.at(u / 3, v / 3) - 0.5) * 0.3
                    c.set(x, y, dither_pick([PINK[3], PINK[2], PINK[1], PINK[0]], t, x, y))
    r = 16.5 if frame == 0 else 15
    ox, oy = 32 + 8 * math.sin(a), 32 - 8 * math.cos(a)  # orb sits ahead of the centre
    orb(64, PINK if frame == 0 else PINK_HOT, r=r, cx=ox, cy=oy, c=c)
    return c


def blast(frame):
    """A mine going off: a spiky pink-white burst."""
    c = Canvas(48, 48)
    n = Noise(77 + frame * 5)
    for y in range(48):
        for x in range(48):
            dx, dy = x + 0.5 - 24, y + 0.5 - 24
            d = math.hypot(dx, dy)
            ang = math.atan2(dy, dx)
            reach = 14 + 9 * abs(math.cos(ang * 4 + frame * 0.4)) + 4 * n.at(math.cos(ang) * 3 + 5, math.sin(ang) * 3 + 5)
            if d <= reach:
                t = d / reach + (n.fbm(x / 4, y / 4) - 0.5) * 0.3
                c.set(x, y, dither_pick([PINK[4], PINK[3], PINK[2], PINK[1]], t, x, y))
    c.outline(PINK[0])
    return c


def main(outdir):
    small = Sheet(10, 10, 2, 1)
    small.put(0, 0, orb(10, PINK))
    small.put(1, 0, orb(10, PINK_HOT))
    write_svg(outdir, "toku_2", small.canvas)
    large = Sheet(16, 16, 2, 1)
    large.put(0, 0, orb(16, PINK))
    large.put(1, 0, orb(16, PINK_HOT))
    write_svg(outdir, "toku_32", large.canvas)
    for name, cell in (("toku_23", mine()),):
        sheet = Sheet(24, 24, 1, 2)
        sheet.put(0, 0, cell)
        sheet.put(0, 1, mine(frame_debris=True))
        write_svg(outdir, name, sheet.canvas)
    for name, colours, spikes, seed in (("toku_20", VIOLET, 4, 5), ("toku_24", LIME, 6, 9)):
        sheet = Sheet(24, 24, 1, 2)
        sheet.put(0, 0, seeker(colours, spikes))
        d = Canvas(24, 24)
        debris(d, colours, seed)
        sheet.put(0, 1, d)
        write_svg(outdir, name, sheet.canvas)
    write_svg(outdir, "toku_21", beam(5, 32, PINK))
    write_svg(outdir, "toku_22", beam(32, 5, PINK, vertical=False))
    write_svg(outdir, "toku_5", beam(5, 64, PINK_HOT))
    orbs = Sheet(64, 64, 2, 4)
    for row in range(4):
        for col in range(2):
            orbs.put(col, row, big_orb(row, col))
    write_svg(outdir, "toku_19", orbs.canvas)
    blasts = Sheet(48, 48, 2, 1)
    for col in range(2):
        blasts.put(col, 0, blast(col))
    write_svg(outdir, "toku_16", blasts.canvas)
    write_svg(outdir, "toku_12", long_beam(64, 153, VIOLET))
    write_svg(outdir, "toku_17", long_beam(16, 153, PINK))


if __name__ == "__main__":
    main(sys.argv[1])
