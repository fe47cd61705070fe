"""Menu pictures: the weapon icons WEPTS 0 (a 4 x 4 grid of 70 x 70 icons), the EDIT MODE ship
panel WEPTS 1 and the area pictures AREGRA 1-7 and 11 (70 x 70). All are copied whole, so they are
fully opaque."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from pixelkit import (FIRE, RAMPS, Canvas, Noise, dither_pick, draw_text, lerp_colour, raster_ellipse,  # noqa: E402
                      raster_poly, transform, write_svg)

S = 70
SLOT_COLOURS = [RAMPS["gold"], RAMPS["green"], RAMPS["orange"], RAMPS["cyan"]]


# ---------------------------------------------------------------------------------------------
# Weapon icons: a dark panel, the ship at the bottom centre and the pattern its weapon fires.
def panel(ramp):
    c = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            c.set(x, y, lerp_colour("#0c1028", "#1a1440", y / S))
    for i in range(S):
        for (x, y, col) in ((i, 0, ramp[3]), (0, i, ramp[3]), (i, S - 1, ramp[1]), (S - 1, i, ramp[1]),
                            (i, 1, ramp[2]), (1, i, ramp[2]), (i, S - 2, ramp[0]), (S - 2, i, ramp[0])):
            c.set(x, y, col)
    # faint grid
    for v in range(10, S - 2, 10):
        for i in range(2, S - 2, 2):
            c.set(v, i, "#222a50")
            c.set(i, v, "#222a50")
    return c


def ship(c, x, y):
    body = [(x, y - 6), (x + 2, y - 1), (x + 6, y + 3), (x + 6, y + 5), (x + 1, y + 4), (x, y + 6), (x - 1, y + 4),
            (x - 6, y + 5), (x - 6, y + 3), (x - 2, y - 1)]
    for px, py in raster_poly(body, S, S):
        c.set(px, py, "#e8ecf8")
    c.set(x, y - 1, "#3ab0ff")
    c.set(x, y, "#3ab0ff")


def bolt(c, x, y, angle, ramp, length=7, width=3):
    pts = transform([(-width / 2, length / 2), (-width / 2, -length / 2 + 1), (0, -length / 2),
                     (width / 2, -length / 2 + 1), (width / 2, length / 2)], angle, tx=x, ty=y)
    for px, py in raster_poly(pts, S, S):
        c.set(px, py, ramp[3])
    inner = transform([(0, -length / 2 + 1), (0, length / 2 - 1)], angle, tx=x, ty=y)
    c.line(inner[0][0], inner[0][1], inner[1][0], inner[1][1], ramp[4])


def trail(c, pts, colour):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, colour)


def wave(c, x, y, angle, ramp, r=7):
    """A charge-shot crescent heading at `angle` (0 = up, clockwise)."""
    for px in range(S):
        for py in range(S):
            dx, dy = px + 0.5 - x, py + 0.5 - y
            a = math.radians(-angle)
            u = dx * math.cos(a) - dy * math.sin(a)
            v = dx * math.sin(a) + dy * math.cos(a)
            d1 = math.hypot(u, v - r * 0.6)
            d2 = math.hypot(u, v - r * 1.1)
            if d1 <= r * 1.25 and d2 >= r * 1.35 and abs(u) < r:
                c.set(px, py, ramp[4] if d1 > r * 1.05 else ramp[3])


def icon(slot, option):
    ramp = SLOT_COLOURS[slot]
    c = panel(ramp)
    sx, sy = 35, 56
    if slot == 0:                    # main shot: single, twin, wide, laser
        if option < 3:
            xs = {0: [0], 1: [-5, 5], 2: [-9, 0, 9]}[option]
            for dx in xs:
                for k in range(3):
                    bolt(c, sx + dx, sy - 16 - 13 * k, 0, ramp)
        else:
            for y in range(8, sy - 8):
                for dx in range(-2, 3):
                    c.set(sx + dx, y, RAMPS["cyan"][4] if abs(dx) < 1 else RAMPS["cyan"][3] if abs(dx) < 2
                          else RAMPS["cyan"][2])
    elif slot == 1:                  # sub shot: 2-way up, back 2-way, sides, back
        dirs = {0: [-27, 27], 1: [-153, 153], 2: [-90, 90], 3: [180, 180]}[option]
        if option in (1, 3):         # shots that fly backwards: the ship sits high
            sy = 20
        elif option == 2:
            sy = 40
        for i, ang in enumerate(dirs):
            for k in range(1, 4):
                off = (-6 if i == 0 else 6) if option == 3 else 0
                a = math.radians(ang)
                bolt(c, sx + off + math.sin(a) * 10 * k, sy - 4 - math.cos(a) * 10 * k, ang, ramp, length=6)
    elif slot == 2:                  # missiles: back-front, homing, spread, side seekers
        mr = RAMPS["orange"]
        if option == 0:
            for side in (-1, 1):
                pts = [(sx + side * 6, sy), (sx + side * 8, sy + 8), (sx + side * 10, sy + 4), (sx + side * 11, sy - 10),
                       (sx + side * 11, sy - 40)]
                trail(c, pts, mr[2])
                bolt(c, sx + side * 11, sy - 44, 0, mr, length=8)
        elif option == 1:
            tx, ty = 35, 14
            for a in range(0, 360, 10):
                c.set(int(tx + 7 * math.cos(math.radians(a))), int(ty + 7 * math.sin(math.radians(a))), "#ff4040")
            c.line(tx - 10, ty, tx + 10, ty, "#ff4040")
            c.line(tx, ty - 10, tx, ty + 10, "#ff4040")
            for side in (-1, 1):
                pts = [(sx + side * 4, sy - 4), (sx + side * 14, sy - 14), (sx + side * 16, sy - 26), (tx + side * 9,
                                                                                                     ty + 9)]
                trail(c, pts, mr[2])
                bolt(c, tx + side * 10, ty + 10, side * -45, mr, length=8)
        elif option == 2:
            for side in (-1, 1):
                pts = [(sx + side * 8, sy), (sx + side * 24, sy - 38)]
                trail(c, pts, mr[2])
                bolt(c, sx + side * 25, sy - 42, side * 22, mr, length=8)
        else:
            for side in (-1, 1):
                pts = [(sx + side * 12, sy + 4), (sx + side * 12, sy - 22), (sx + side * 28, sy - 22)]
                trail(c, pts, mr[2])
                bolt(c, sx + side * 29, sy - 22, side * 90, mr, length=8)
    else:                            # charge shots: wide, 3-way, cross, all round
        cr = ramp
        if option == 0:
            for dx in (-14, 0, 14):
                wave(c, sx + dx, 22, 0, cr)
        elif option == 1:
            for ang in (-30, 0, 30):
                a = math.radians(ang)
                wave(c, sx + math.sin(a) * 30, sy - 8 - math.cos(a) * 30, ang, cr)
        elif option == 2:
            for ang in (0, 90, 180, 270):
                a = math.radians(ang)
                wave(c, 35 + math.sin(a) * 22, 35 - math.cos(a) * 22, ang, cr)
            sy = 35
        else:
            for ang in range(0, 360, 45):
                a = math.radians(ang)
                wave(c, 35 + math.sin(a) * 24, 35 - math.cos(a) * 24, ang, cr, r=5)
            sy = 35
    ship(c, sx, sy)
    return c


# ---------------------------------------------------------------------------------------------
# Area pictures.
def frame(c, colour):
    for i in range(S):
        for x, y in ((i, 0), (0, i), (i, S - 1), (S - 1, i)):
            c.set(x, y, colour)
    return c


def stars(c, seed, count, colours=("#ffffff", "#a0b0ff", "#606a9a")):
    rnd = random.Random(seed)
    for _ in range(count):
        x, y = rnd.randrange(S), rnd.randrange(S)
        c.set(x, y, colours[rnd.randrange(len(colours))])


def space(seed, top="#02020c", bottom="#0a0620"):
    c = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            c.set(x, y, lerp_colour(top, bottom, y / S))
    stars(c, seed, 60)
    return c


def area(n):
    rnd = random.Random(n)
    noise = Noise(100 + n)
    if n == 1:        # burning field: fire walls on both sides of a scorched channel
        c = Canvas(S, S)
        for y in range(S):
            for x in range(S):
                edge = min(x, S - 1 - x)
                v = noise.fbm(x / 8, y / 8)
                reach = 14 + 10 * v
                if edge < reach:
                    c.set(x, y, dither_pick(FIRE[1:7], edge / reach * 0.9 + (1 - v) * 0.2, x, y))
                else:
                    c.set(x, y, dither_pick(["#5a1808", "#3a0c06", "#200604"], noise.fbm(x / 5 + 9, y / 5), x, y))
        return frame(c, "#ff8030")
    if n == 2:        # outer space: nebula and a passing squadron
        c = space(2)
        for y in range(S):
            for x in range(S):
                v = noise.fbm(x / 14, y / 14)
                if v > 0.52:
                    c.set(x, y, dither_pick(["#1a0c40", "#3a1a70", "#6a2c9a", "#a050c0"], (v - 0.52) * 3, x, y))
        stars(c, 22, 25)
        for i, (x, y) in enumerate(((22, 20), (40, 30), (30, 46), (50, 52))):
            for px, py in raster_poly([(x, y + 5), (x - 5, y - 3), (x, y - 1), (x + 5, y - 3)], S, S):
                c.set(px, py, "#c03040" if i % 2 else "#e06020")
        return frame(c, "#8060d0")
    if n == 3:        # high speed space: streaks
        c = space(3, "#000008", "#001030")
        for _ in range(40):
            x = rnd.randrange(S)
            y = rnd.randrange(-20, S)
            length = rnd.randrange(6, 24)
            col = rnd.choice(["#ffffff", "#80d0ff", "#3a80ff"])
            for k in range(length):
                c.set(x, y + k, col if k > length // 3 else lerp_colour(col, "#001030", 0.6))
        return frame(c, "#40a0ff")
    if n == 4:        # asteroids
        c = space(4)
        for (x, y, r) in ((20, 22, 14), (52, 16, 9), (46, 50, 16), (14, 56, 7)):
            for px, py in raster_ellipse(x, y, r, r * 0.85, S, S):
                v = noise.fbm(px / 4, py / 4)
                light = ((px - x) + (py - y)) / (2 * r)
                c.set(px, py, dither_pick(RAMPS["brown"][4:0:-1], light + 0.5 + (v - 0.5) * 0.6, px, py))
            for k in range(3):
                cx, cy = x + rnd.randrange(-r // 2, r // 2 + 1), y + rnd.randrange(-r // 2, r // 2 + 1)
                for px, py in raster_ellipse(cx, cy, 2.2, 1.8, S, S):
                    if c.get(px, py) and c.get(px, py) != "#02020c":
                        c.set(px, py, RAMPS["brown"][1])
        return frame(c, "#c08640")
    if n == 5:        # earth from orbit
        c = space(5)
        for y in range(S):
            for x in range(S):
                d = math.hypot(x - 35, y - 110) / 80
                if d <= 1:
                    v = noise.fbm(x / 9, y / 9)
                    col = "#1a50c0" if v < 0.5 else "#2a8a3a" if v < 0.62 else "#8a7a40"
                    if noise.fbm(x / 6 + 40, y / 4) > 0.6:
                        col = "#f0f4ff"
                    if d > 0.96:
                        col = "#80c8ff"
                    c.set(x, y, col)
                elif d <= 1.04:
                    c.set(x, y, "#3a78d0")
        return frame(c, "#40c0ff")
    if n == 6:        # the moon's surface
        c = Canvas(S, S)
        for y in range(S):
            for x in range(S):
                v = noise.fbm(x / 10, y / 10)
                c.set(x, y, dither_pick(["#d8d8d0", "#a8a8a4", "#78787c", "#4a4a54"], 0.3 + v * 0.6, x, y))
        for _ in range(9):
            x, y, r = rnd.randrange(6, 64), rnd.randrange(6, 64), rnd.uniform(3, 9)
            for px, py in raster_ellipse(x, y, r, r * 0.75, S, S):
                dx, dy = (px + 0.5 - x) / r, (py + 0.5 - y) / (r * 0.75)
                if dx * dx + dy * dy < 0.55:
                    col = "#6a6a72"                        # crater floor
                else:
                    col = "#3a3a44" if dx + dy < 0 else "#ecece4"   # shaded and lit rim
                c.set(px, py, col)
        return frame(c, "#d0d0c8")
    if n == 7:        # battle arena: a steel floor with barriers and lights
        c = Canvas(S, S)
        for y in range(S):
            for x in range(S):
                k = 2 if (x // 10 + y // 10) % 2 else 1
                if x % 10 == 0 or y % 10 == 0:
                    k = 0
                c.set(x, y, RAMPS["gunmetal"][k + 1])
        for x0 in (0, 60):
            for y in range(S):
                for x in range(x0, x0 + 10):
                    c.set(x, y, RAMPS["steel"][2] if x in (x0 + 1, x0 + 2) else RAMPS["gunmetal"][1])
                if y % 12 < 4:
                    c.set(x0 + 5, y, "#ff3020")
                    c.set(x0 + 4, y, "#ff3020")
        for y in range(S):
            c.set(12 + int(2 * math.sin(y / 4)), y, "#80f0ff")
            c.set(57 + int(2 * math.sin(y / 4 + 2)), y, "#80f0ff")
        return frame(c, "#ff5040")
    # 11: covered
    c = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            c.set(x, y, "#20203a" if (x + y) % 8 < 4 else "#181828")
    draw_text(c, "?", 20, 12, ["#ffffff", "#e0e0ff", "#c0c0f0", "#a0a0e0", "#8080d0", "#6060c0", "#ffffff"],
              sx=6, rows=[6] * 7, gap=0)
    return frame(c, "#8080c0")


# ---------------------------------------------------------------------------------------------
# The EDIT MODE page's ship panel: a launch bay seen from above, in the frame of the weapon icons,
# with a lit pad in the middle where the ship body is drawn.
def bay_panel():
    steel = RAMPS["steel"]
    c = panel(steel)
    cx, cy = 35.5, 35.5
    for y in range(2, S - 2):
        for x in range(2, S - 2):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d < 24:
                # the pad: brushed plates in rings, darker towards the rim
                ring = int(d) // 6
                base = ["#2a3346", "#242c3e", "#1e2536", "#1a2030"][ring]
                c.set(x, y, base if (x + y) % 7 else lerp_colour(base, "#4a5670", 0.5))
            if 23 <= d < 25:
                c.set(x, y, steel[2] if (x - cx) + (y - cy) < 0 else steel[1])
            if 19.5 <= d < 20.5:
                c.set(x, y, "#10141e")
    # guide lights on the pad's rim, the four at the axes amber, the rest cyan
    for k in range(16):
        a = math.radians(k * 22.5)
        x, y = int(cx + 22 * math.cos(a)), int(cy + 22 * math.sin(a))
        colour = RAMPS["amber"][3] if k % 4 == 0 else RAMPS["cyan"][3]
        c.set(x, y, colour)
    # hazard stripes in the corners
    for i in range(10):
        for j in range(10 - i):
            for (x, y) in ((3 + i, 3 + j), (S - 4 - i, 3 + j), (3 + i, S - 4 - j), (S - 4 - i, S - 4 - j)):
                c.set(x, y, "#e0b020" if ((x + y) // 3) % 2 else "#2a2200")
    return c


def main(outdir):
    w = Canvas(4 * S, 4 * S)
    for slot in range(4):
        for option in range(4):
            w.blit(icon(slot, option), S * slot, S * option)
    write_svg(outdir, "wepts_0", w)
    write_svg(outdir, "wepts_1", bay_panel())
    for n in (1, 2, 3, 4, 5, 6, 7, 11):
        write_svg(outdir, "aregra_%d" % n, area(n))


if __name__ == "__main__":
    main(sys.argv[1])
