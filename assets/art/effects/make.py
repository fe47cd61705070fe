"""Explosions (TOKU): hot, short fireballs that burn out into smoke."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from pixelkit import Canvas, Sheet, dither_pick, raster_poly, transform, write_svg  # noqa: E402

# Every blast is drawn as solid billows (overlapping balls, each shaded on its own) in bands of
# one ramp, never as per-pixel noise, and outlined so it reads on bright ground as well as in space.
EMBER = ["#ffffff", "#fff4b0", "#ffd040", "#ff9820", "#e85810", "#a82808", "#601008", "#2a0606"]
PLASMA = ["#ffffff", "#dcfaff", "#8ae4ff", "#3aa8ff", "#1c5ae0", "#2a1c9a", "#1a0c4a", "#0a0418"]
# Smoke is warm and dark so that it stays visible on the grey moon as well as on black space.
SOOT = ["#a88a70", "#7e624e", "#5a4236", "#3c2a24", "#24181a", "#120a0c"]
METAL = ["#0c0c12", "#3a3e4c", "#6a7084", "#b4bacc"]
CELLS = 9          # every explosion sheet: 0 flash, 1-3 fireball swelling, 4-6 burning out, 7-8 smoke
SIZE = 96


def billows(seed, count, spread, size_range):
    """The balls a blast is made of: (angle, distance, radius) around the blast's centre."""
    rnd = random.Random(seed)
    out = []
    for i in range(count):
        a = 2 * math.pi * i / count + rnd.uniform(-0.4, 0.4)
        out.append((a, rnd.uniform(0.25, 1.0) * spread, rnd.uniform(*size_range)))
    return out


def paint_billows(c, balls, heat_at, ramp, light=0.3):
    """Paints balls (cx, cy, r), the later ones in front; each pixel's shade is `heat_at` of its
    place plus the ball's own roundness (lit from the upper left), cut into the ramp's bands.
    Neighbouring balls differ by a little heat, so every billow shows as a lump of its own."""
    n = len(ramp) - 1
    for i, (cx, cy, r) in enumerate(balls):
        lump = (0.06 if i % 2 else -0.04) if len(balls) > 1 else 0.0
        for y in range(max(0, int(cy - r - 1)), min(c.h, int(cy + r + 2))):
            for x in range(max(0, int(cx - r - 1)), min(c.w, int(cx + r + 2))):
                dx, dy = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
                d2 = dx * dx + dy * dy
                if d2 > 1.0:
                    continue
                nz = math.sqrt(1.0 - d2)
                t = heat_at(x + 0.5, y + 0.5) + lump - light * (0.6 * nz - 0.5 * (dx + dy) - 0.35)
                c.set(x, y, ramp[max(0, min(n, int(round(t * n))))])


def debris(c, seed, count, reach, hot):
    """Metal chunks thrown outwards, each a dark-rimmed plate with a lit corner; `hot` adds a
    glowing trail behind each."""
    rnd = random.Random(seed)
    cx = cy = SIZE / 2
    for i in range(count):
        a = 2 * math.pi * i / count + rnd.uniform(-0.3, 0.3)
        d = reach * rnd.uniform(0.6, 1.05)
        x, y = cx + d * math.cos(a), cy + d * math.sin(a)
        k = rnd.choice((2.2, 2.8, 3.4))
        pts = transform([(-k, -k * 0.7), (k, -k * 0.4), (k * 0.6, k * 0.8), (-k * 0.8, k * 0.6)],
                        rnd.uniform(0, 360), tx=x, ty=y)
        if hot:
            for s in range(2, 7):
                c.set(int(x - s * math.cos(a)), int(y - s * math.sin(a)), EMBER[2 if s < 4 else 4])
        plate = Canvas(SIZE, SIZE)
        for px, py in raster_poly(pts, SIZE, SIZE):
            plate.set(px, py, METAL[1] if (px - x) + (py - y) > -1 else METAL[3])
        plate.outline(METAL[0])
        c.blit(plate, 0, 0)
    return c


def sparks(c, seed, count, r0, r1, colours, length=None):
    """Bright streaks flying straight out from the centre, between radii r0 and r1 (each `length`
    pixels long at a random place in that span when given)."""
    rnd = random.Random(seed)
    for i in range(count):
        a = 2 * math.pi * i / count + rnd.uniform(-0.25, 0.25)
        ra, rb = r0 * rnd.uniform(0.8, 1.1), r1 * rnd.uniform(0.8, 1.1)
        if length:
            ra = rnd.uniform(r0, max(r0, r1 - length))
            rb = ra + length
        steps = max(1, int(rb - ra))
        for s in range(steps + 1):
            r = ra + (rb - ra) * s / steps
            c.set(int(SIZE / 2 + r * math.cos(a)), int(SIZE / 2 + r * math.sin(a)),
                  colours[min(len(colours) - 1, (steps - s) * len(colours) // (steps + 1))])


def star_flash(c, radius, arms, ramp, turn=0.0):
    """The first instant of a blast: a white star with a hot halo."""
    pts = []
    for i in range(arms * 2):
        a = i * math.pi / arms + turn
        r = radius if i % 2 == 0 else radius * 0.38
        pts.append((SIZE / 2 + r * math.cos(a), SIZE / 2 + r * math.sin(a)))
    for x, y in raster_poly(pts, SIZE, SIZE):
        d = math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2) / radius
        c.set(x, y, ramp[0] if d < 0.35 else ramp[1] if d < 0.6 else ramp[2])
    paint_billows(c, [(SIZE / 2, SIZE / 2, radius * 0.42)], lambda x, y: 0.0, ramp, light=0.0)


def smoke_puffs(c, seed, frame, count, spread, size, embers):
    """Soot puffs of about `size` pixels rising and spreading from the blast; a few still glow at
    their hearts."""
    balls = [(SIZE / 2 + d * math.cos(a), SIZE / 2 + d * math.sin(a) - frame * 2, r * size)
             for a, d, r in billows(seed, count, spread, (0.8, 1.2))]
    paint_billows(c, balls, lambda x, y: 0.45, SOOT, light=0.35)
    for cx, cy, r in balls[:embers]:
        paint_billows(c, [(cx + r * 0.15, cy + r * 0.2, r * 0.4)], lambda x, y: 0.55, EMBER[2:], light=0.3)


def fire_heat(core, radius, cool):
    """Heat falls from the core outwards; `cool` (0 white hot .. 1 burnt out) darkens it all."""
    return lambda x, y: min(1.0, math.hypot(x - SIZE / 2, y - SIZE / 2) / radius) * 0.75 + cool - core


def ring(c, radius, width, colour, gaps=0, seed=0):
    """The shock ring; with `gaps` it is broken into that many arcs."""
    rnd = random.Random(seed)
    cuts = sorted(rnd.uniform(0, 2 * math.pi) for _ in range(gaps))
    for y in range(SIZE):
        for x in range(SIZE):
            if abs(math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2) - radius) > width / 2:
                continue
            a = math.atan2(y + 0.5 - SIZE / 2, x + 0.5 - SIZE / 2) % (2 * math.pi)
            if any(abs((a - k + math.pi) % (2 * math.pi) - math.pi) * radius < 3 + width for k in cuts):
                continue
            c.set(x, y, colour)


def fireball(c, seed, count, grow, spread, sizes, cool, shrink):
    """The burning mass: `count` billows round a core ball, all shrinking by `shrink` as it burns
    out."""
    balls = [(SIZE / 2 + d * math.cos(a), SIZE / 2 + d * math.sin(a), r * (1.0 - shrink))
             for a, d, r in billows(seed, count, grow * spread, (grow * sizes[0], grow * sizes[1]))]
    balls.append((SIZE / 2, SIZE / 2, grow * 0.62 * (1.0 - shrink)))
    paint_billows(c, balls, fire_heat(0.1, grow, cool), EMBER[:7])


def enemy_blast(frame):
    """A destroyed enemy: a flash, an orange fireball that swells, throws out metal debris and
    burns out into soot."""
    c = Canvas(SIZE, SIZE)
    if frame == 0:
        star_flash(c, 20, 4, EMBER, turn=math.pi / 4)
        return c.outline(EMBER[4])
    grow = [0, 15, 22, 27, 30, 32, 33, 33, 33][frame]
    if frame >= 4:   # the rim has burnt to soot
        smoke_puffs(c, 22, frame - 4, [0, 0, 0, 0, 9, 10, 10, 10, 8][frame],
                    grow * [0, 0, 0, 0, 0.8, 0.8, 0.75, 0.7, 0.75][frame], [0, 0, 0, 0, 9, 10, 10, 8, 5][frame], [0, 0, 0, 0, 0, 0, 3, 2, 0][frame])
    if frame <= 6:
        fireball(c, 21, 9, grow, 0.7, (0.36, 0.5), [0, 0.0, 0.06, 0.16, 0.3, 0.45, 0.58][frame],
                 [0, 0, 0, 0, 0.15, 0.35, 0.55][frame])
    c.outline(EMBER[7])
    debris(c, 23, 7, grow + 4 + frame * 3, hot=frame <= 4)
    if frame <= 3:
        sparks(c, 24, 10, grow * 0.9, grow + 6 + frame * 4, EMBER[:4])
    return c


def plasma_blast(frame):
    """A shot's burst and the player's ship going up: a blue-white plasma ball inside a shock ring
    that races outwards, then a cloud of cooling sparks."""
    c = Canvas(SIZE, SIZE)
    if frame == 0:
        star_flash(c, 24, 6, PLASMA)
        return c.outline(PLASMA[4])
    radius = [0, 18, 26, 33, 38, 42, 44, 46, 47][frame]
    ring(c, radius, [0, 4, 4, 3, 3, 2, 2, 2, 1][frame], PLASMA[1 + frame // 2], gaps=frame // 2, seed=35)
    if frame <= 6:
        core = [0, 22, 26, 27, 25, 20, 13][frame]
        balls = [(SIZE / 2 + d * math.cos(a), SIZE / 2 + d * math.sin(a), r)
                 for a, d, r in billows(33, 8, core * 0.55, (core * 0.4, core * 0.55))]
        balls.append((SIZE / 2, SIZE / 2, core * 0.65))
        paint_billows(c, balls, fire_heat(0.05, core + 4, frame * 0.1), PLASMA[:6])
    c.outline(PLASMA[7])
    sparks(c, 34, 16, core_reach(frame), radius - 2, PLASMA[:4] if frame < 6 else PLASMA[2:6], length=4)
    return c


def core_reach(frame):
    return [0, 14, 18, 22, 24, 24, 22, 20, 20][frame]


def boss_blast(frame):
    """A dying boss: a wide flash, a towering fire cloud of many billows inside a shock ring, heavy
    debris, then a pall of soot."""
    c = Canvas(SIZE, SIZE)
    if frame == 0:
        star_flash(c, 30, 8, EMBER, turn=math.pi / 8)
        c.outline(EMBER[4])
        sparks(c, 46, 16, 24, 40, EMBER[:3])
        return c
    grow = [0, 22, 30, 36, 40, 42, 44, 44, 44][frame]
    if frame <= 4:
        ring(c, [0, 30, 38, 44, 47][frame], 2.4, EMBER[1] if frame < 3 else EMBER[3], gaps=frame + 1, seed=51)
    if frame >= 3:
        smoke_puffs(c, 48, frame - 3, [0, 0, 0, 12, 13, 14, 14, 14, 10][frame],
                    grow * [0, 0, 0, 0.8, 0.8, 0.8, 0.75, 0.7, 0.75][frame],
                    [0, 0, 0, 11, 12, 13, 13, 11, 7][frame], [0, 0, 0, 0, 0, 4, 5, 4, 1][frame])
    if frame <= 6:
        fireball(c, 47, 13, grow, 0.7, (0.28, 0.42), [0, 0.0, 0.03, 0.1, 0.22, 0.36, 0.5][frame],
                 [0, 0, 0, 0, 0.14, 0.3, 0.46][frame])
    c.outline(EMBER[7])
    debris(c, 49, 11, min(46, grow + frame * 2), hot=frame <= 5)
    if frame <= 2:
        sparks(c, 50, 16, grow * 0.9, grow + 8, EMBER[:4])
    return c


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
    for name, blast in (("toku_4", enemy_blast), ("toku_3", plasma_blast), ("toku_9", boss_blast)):
        sheet = Sheet(SIZE, SIZE, CELLS, 1)
        for f in range(CELLS):
            sheet.put(f, 0, blast(f))
        write_svg(outdir, name, sheet.canvas)
    sheet = Sheet(96, 96, 5, 1)
    for f in range(1, 5):
        sheet.put(f, 0, flash(f))
    write_svg(outdir, "toku_29", sheet.canvas)


if __name__ == "__main__":
    main(sys.argv[1])
