"""Explosions (TOKU): hot, short fireballs that burn out into smoke. (The shards of boss 230's
shell, TOKU 25, are cut from its picture by the enemies group.)"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from pixelkit import FIRE, SMOKE, Canvas, Noise, Sheet, dither_pick, raster_poly, write_svg  # noqa: E402

BLUE_FIRE = ["#ffffff", "#e0f8ff", "#9ae0ff", "#ffe070", "#ff9a1c", "#d04010", "#6a1008", "#2a0604"]


def fireball(frame, frames, seed, colours, lobes):
    """One frame of an explosion: a bright core swelling, then cooling from the inside out into a
    ragged smoke ring."""
    size = 96
    c = Canvas(size, size)
    n = Noise(seed)
    f = frame / (frames - 1)
    radius = size / 2 * (0.5 + 0.5 * math.sqrt(f)) - 2
    heat = 1.0 - f                    # 1 white hot .. 0 burnt out
    hole = max(0.0, f - 0.55) * 1.6   # the centre burns out last
    centres = [(size / 2, size / 2, 1.0)]
    for i in range(lobes - 1):
        a = i * 2 * math.pi / (lobes - 1) + seed
        centres.append((size / 2 + math.cos(a) * size * 0.2, size / 2 + math.sin(a) * size * 0.2, 0.62))
    for y in range(size):
        for x in range(size):
            best = 9.0
            for cx, cy, k in centres:
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / (radius * k)
                best = min(best, d)
            ang = math.atan2(y - size / 2, x - size / 2)
            edge = 0.78 + 0.3 * n.fbm(math.cos(ang) * 2.5 + 10 + f, math.sin(ang) * 2.5 + 10)
            if best > edge:
                continue
            turb = n.fbm(x / 9.0 + f * 2, y / 9.0) - 0.5
            d = best / edge
            if d < hole + turb * 0.4:
                continue
            t = d * 0.75 + (1 - heat) * 0.65 + turb * 0.45
            if t > 1.05 and f > 0.4:
                c.set(x, y, dither_pick(SMOKE[1:], min(1.0, (t - 1.05) * 2.5), x, y))
            else:
                c.set(x, y, dither_pick(colours, min(1.0, max(0.0, t)), x, y))
    return c


def sparks(c, frame, seed, colour):
    n = Noise(seed)
    for i in range(14):
        a = i * 2 * math.pi / 14 + n.at(i, 1) * 0.6
        r = 14 + frame * 9 + 6 * n.at(i, 3)
        x, y = c.w / 2 + r * math.cos(a), c.h / 2 + r * math.sin(a)
        for k in range(2):
            c.set(int(x - k * math.cos(a)), int(y - k * math.sin(a)), colour)


def flash(frame):
    """The impact flash: a star that blinks (frames 1, 2), then a ring that fades (3, 4)."""
    c = Canvas(96, 96)
    if frame in (1, 2):
        arms = 8 if frame == 1 else 4
        pts = []
        for i in range(arms * 2):
            a = i * math.pi / arms + (0 if frame == 1 else math.pi / 4)
            r = 44 if i % 2 == 0 else 12
            pts.append((48 + r * math.cos(a), 48 + r * math.sin(a)))
        for x, y in raster_poly(pts, 96, 96):
            d = math.hypot(x + 0.5 - 48, y + 0.5 - 48) / 44
            c.set(x, y, dither_pick(["#ffffff", "#fff6a0", "#ffd23a", "#ff9a1c"], d * 1.2, x, y))
    else:
        r0 = 26 if frame == 3 else 38
        for y in range(96):
            for x in range(96):
                d = math.hypot(x + 0.5 - 48, y + 0.5 - 48)
                if abs(d - r0) < (6 if frame == 3 else 3):
                    t = abs(d - r0) / 6 + (0.2 if frame == 3 else 0.5)
                    c.set(x, y, dither_pick(["#ffffff", "#ffe070", "#ff8a1a", "#b8200c"], t, x, y))
    return c


def main(outdir):
    sets = (
        ("toku_4", 5, 21, FIRE[:7], 1, None),
        ("toku_3", 5, 33, BLUE_FIRE, 1, "#c8f0ff"),
        ("toku_9", 5, 47, FIRE[:7], 4, "#fff6a0"),
    )
    for name, frames, seed, colours, lobes, spark in sets:
        sheet = Sheet(96, 96, frames, 1)
        for f in range(frames):
            cell = fireball(f, frames, seed, colours, lobes=lobes)
            if spark:
                sparks(cell, f, seed, spark)
            sheet.put(f, 0, cell)
        write_svg(outdir, name, sheet.canvas)
    sheet = Sheet(96, 96, 5, 1)
    for f in range(1, 5):
        sheet.put(f, 0, flash(f))
    write_svg(outdir, "toku_29", sheet.canvas)


if __name__ == "__main__":
    main(sys.argv[1])
