"""The player's weapons (TOKU): vulcan bolts, lasers, missiles, the charge shot and the missile
blasts. Player shots are long golden or cyan bolts, so they never look like the enemies' round
pink bullets."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from pixelkit import (FIRE, RAMPS, Canvas, Noise, Part, Sheet, dither_pick, raster_poly,  # noqa: E402
                      render_parts, transform, write_svg)

BOLT = ["#3a1400", "#c85a08", "#ffb420", "#fff07a", "#ffffff"]     # golden vulcan bolt
LASER = ["#001a30", "#0a6ac0", "#36c8ff", "#a8f4ff", "#ffffff"]
CHARGE = ["#00102a", "#0a50c0", "#2aa8ff", "#90e8ff", "#ffffff"]


def bolt(c, x, y, w, h):
    """A vertical bolt: pointed head, white core, golden body, dark rim."""
    cx = x + w / 2
    body = [(cx, y), (x + w, y + w * 0.9), (x + w, y + h - 1), (cx, y + h), (x, y + h - 1), (x, y + w * 0.9)]
    for px, py in raster_poly(body, c.w, c.h):
        c.set(px, py, BOLT[2])
    inner = [(cx, y + 1), (cx + w * 0.3, y + w), (cx + w * 0.3, y + h - 2), (cx - w * 0.3, y + h - 2),
             (cx - w * 0.3, y + w)]
    for px, py in raster_poly(inner, c.w, c.h):
        c.set(px, py, BOLT[3])
    core = [(cx, y + 2), (cx + w * 0.12 + 0.3, y + w), (cx + w * 0.12 + 0.3, y + h * 0.6),
            (cx - w * 0.12 - 0.3, y + h * 0.6), (cx - w * 0.12 - 0.3, y + w)]
    for px, py in raster_poly(core, c.w, c.h):
        c.set(px, py, BOLT[4])


def edge(c, colour):
    """Darkest rim: body pixels that touch the outside."""
    rim = []
    for y in range(c.h):
        for x in range(c.w):
            if c.px[y][x] is not None and any(c.get(x + dx, y + dy) is None
                                              for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                rim.append((x, y))
    for x, y in rim:
        c.px[y][x] = colour
    return c


# The short level-0 bolt, 6 x 10: a white core the whole length in a pale gold body with a dark
# rim, so it stands out on the burning field's orange-brown ground as well as in space.
SHORT_BOLT = ["..kk..",
              ".kwwk.",
              "kpwwpk",
              "kpwwpk",
              "kpwwpk",
              "kpwwpk",
              "kywwyk",
              "kyppyk",
              ".kyyk.",
              "..kk.."]


def short_bolt(c, x0):
    colours = {"k": BOLT[0], "y": BOLT[2], "p": BOLT[3], "w": BOLT[4]}
    for y, line in enumerate(SHORT_BOLT):
        for x, ch in enumerate(line):
            if ch in colours:
                c.set(x0 + x, y, colours[ch])


def shot_sheet(cell_h, widths, bolt_w, draw=None):
    """Rows of 1, 2 and 3 bolts in cells of the given widths (the main shots of MainShot 1-3);
    `draw(cell, x)` draws one finished bolt instead of the long bolt."""
    c = Canvas(widths[2], cell_h * 3)
    for row, (w, n) in enumerate(zip(widths, (1, 2, 3))):
        cell = Canvas(w, cell_h)
        if n == 1:
            xs = [(w - bolt_w) / 2]
        else:
            xs = [i * (w - bolt_w) / (n - 1) for i in range(n)]
        for x in xs:
            if draw:
                draw(cell, int(round(x)))
            else:
                bolt(cell, x, 0, bolt_w, cell_h)
        if not draw:
            edge(cell, BOLT[1])
        c.blit(cell, 0, row * cell_h)
    return c


def laser(w, h):
    c = Canvas(w, h)
    cx = w / 2
    for y in range(h):
        taper = min(1.0, (y + 1) / (w * 0.8))
        half = w / 2 * taper
        for x in range(w):
            d = abs(x + 0.5 - cx)
            if d <= half:
                t = d / max(half, 0.5)
                c.set(x, y, LASER[4] if t < 0.3 else LASER[3] if t < 0.6 else LASER[2] if t < 0.85 else LASER[1])
    return c


def missile(w, h, angle=0.0, cw=None, ch=None):
    """Nose up (angle 0), rotated clockwise by `angle` degrees about the cell centre."""
    cw, ch = cw or w, ch or h
    ox, oy = cw / 2, ch / 2
    hw, hh = w / 2, h / 2
    body = [(-hw * 0.5, -hh + 3), (0, -hh), (hw * 0.5, -hh + 3), (hw * 0.5, hh - 3), (-hw * 0.5, hh - 3)]
    nose = [(-hw * 0.5, -hh + 3.5), (0, -hh), (hw * 0.5, -hh + 3.5), (hw * 0.5, -hh + 5), (-hw * 0.5, -hh + 5)]
    fins = [(-hw, hh - 1), (-hw * 0.5, hh - 5), (hw * 0.5, hh - 5), (hw, hh - 1), (hw * 0.5, hh - 2),
            (-hw * 0.5, hh - 2)]
    flame = [(-hw * 0.35, hh - 3), (hw * 0.35, hh - 3), (0, hh + 0.5)]

    def tr(p):
        return transform(p, angle, tx=ox, ty=oy)
    parts = [
        Part(raster_poly(tr(fins), cw, ch), RAMPS["red"], style="edge"),
        Part(raster_poly(tr(body), cw, ch), RAMPS["steel"], style="edge"),
        Part(raster_poly(tr(nose), cw, ch), RAMPS["red"], style="flat"),
        Part(raster_poly(tr(flame), cw, ch), RAMPS["amber"], style="flat", flat=RAMPS["amber"][3]),
    ]
    return render_parts(cw, ch, parts)


def burst(size, frame, seed):
    """A short, hot blast; frame 0 and 1 differ in their flames (they alternate every frame)."""
    c = Canvas(size, size)
    n = Noise(seed + frame * 17)
    r = size / 2 - 1
    for y in range(size):
        for x in range(size):
            dx, dy = (x + 0.5 - size / 2) / r, (y + 0.5 - size / 2) / r
            d = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            jag = 0.72 + 0.28 * n.fbm(math.cos(a) * 2 + 8, math.sin(a) * 2 + 8 + frame * 3)
            if d > jag:
                continue
            t = d / jag + (n.fbm(x / 5.0, y / 5.0) - 0.5) * 0.5
            c.set(x, y, dither_pick(FIRE[:6], t, x, y))
    return c


def charge(angle, frame):
    """The charge shot: a thick plasma crescent, white at its leading edge, trailing speed lines;
    heading up at angle 0, rotated clockwise by `angle`. The two frames shift the speed lines."""
    s = 64
    c = Canvas(s, s)
    a = math.radians(-angle)
    for y in range(s):
        for x in range(s):
            px, py = x + 0.5 - 32, y + 0.5 - 32
            u = px * math.cos(a) - py * math.sin(a)
            v = px * math.sin(a) + py * math.cos(a)        # negative = ahead
            d_front = math.hypot(u, v - 26)
            d_back = math.hypot(u, v - 36 - frame)
            if d_front <= 40 and d_back >= 40 and abs(u) <= 29:
                depth = 40 - d_front
                k = 4 if depth < 2 else 3 if depth < 4.5 else 2 if depth < 7.5 else 1
                c.set(x, y, CHARGE[k])
            elif d_back < 40 and -10 < v < 30:
                # speed lines in the wake, thinning and fading behind the crescent
                reach = 24 * (1 - (v + 6) / 36)
                lane = int(math.floor(u + 64)) % 5
                if abs(u) < reach and lane == (0 if frame == 0 else 2):
                    t = (v + 6) / 36
                    col = dither_pick([CHARGE[3], CHARGE[2], CHARGE[1]], t, x, y)
                    if t < 0.85 or (x + y) % 2 == 0:
                        c.set(x, y, col)
    return c


def main(outdir):
    write_svg(outdir, "toku_10", shot_sheet(10, (10, 24, 40), 6, draw=short_bolt))
    write_svg(outdir, "toku_11", shot_sheet(16, (16, 32, 48), 6))
    write_svg(outdir, "toku_43", laser(10, 40))
    write_svg(outdir, "toku_44", laser(16, 48))
    write_svg(outdir, "toku_14", missile(8, 20))
    write_svg(outdir, "toku_13", missile(8, 24))
    homing = Sheet(16, 16, 8, 1)
    for d in range(8):
        homing.put(d, 0, missile(7, 15, angle=45 * d, cw=16, ch=16))
    write_svg(outdir, "toku_26", homing.canvas)
    shot = Sheet(64, 64, 2, 4)
    for row, angle in enumerate((0, 180, 270, 90)):
        for col in range(2):
            shot.put(col, row, charge(angle, col))
    write_svg(outdir, "toku_18", shot.canvas)
    for name, size, seed in (("toku_30", 32, 5), ("toku_15", 48, 11)):
        sheet = Sheet(size, size, 2, 1)
        for col in range(2):
            sheet.put(col, 0, burst(size, col, seed))
        write_svg(outdir, name, sheet.canvas)


if __name__ == "__main__":
    main(sys.argv[1])
