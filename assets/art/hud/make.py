"""HUD pieces and pick-ups (TOKU): items, captions, chain multipliers, the charge gauge, the
engine flame, the shield and the clear medals."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from pixelkit import (FONT, RAMPS, Canvas, Noise, Sheet, dither_pick, draw_text, lerp_colour,  # noqa: E402
                      raster_ellipse, raster_poly, write_svg)

OUTLINE = "#0a0610"
TALL = [2, 2, 2, 1, 2, 2, 2]   # 7 glyph rows stretched to 13 pixels


def capsule(ramp, glow):
    """A 24 x 24 item: a rounded capsule; the blink frame gets a white rim."""
    c = Canvas(24, 24)
    for x, y in raster_ellipse(12, 12, 10.5, 10.5, 24, 24):
        d = math.hypot(x + 0.5 - 9, y + 0.5 - 9) / 15
        c.set(x, y, ramp[4] if d < 0.2 else ramp[3] if d < 0.45 else ramp[2] if d < 0.8 else ramp[1])
    c.outline("#ffffff" if glow else ramp[0])
    if glow:
        c.outline(ramp[0])
    return c


def item(row, glow):
    if row == 0:        # power-up
        c = capsule(RAMPS["red"], glow)
        draw_text(c, "P", 8, 5, "#ffffff", sx=2, rows=[2, 2, 2, 2, 2, 2, 1], gap=0)
    elif row == 1:      # extra ship: a small ship on green
        c = capsule(RAMPS["green"], glow)
        ship = [(12, 4), (14, 10), (19, 15), (19, 17), (14, 16), (13, 19), (11, 19), (10, 16), (5, 17), (5, 15),
                (10, 10)]
        for x, y in raster_poly(ship, 24, 24):
            c.set(x, y, "#ffffff")
        c.set(12, 9, RAMPS["canopy"][2])
        c.set(12, 10, RAMPS["canopy"][2])
    elif row == 2:      # shield
        c = capsule(RAMPS["blue"], glow)
        draw_text(c, "S", 7, 5, "#ffffff", sx=2, rows=[2, 2, 2, 2, 2, 2, 1], gap=0)
    else:               # map bonus crystal
        c = Canvas(24, 24)
        gem = [(12, 1), (21, 9), (12, 23), (3, 9)]
        g = RAMPS["gold"]
        for x, y in raster_poly(gem, 24, 24):
            if y < 9:
                c.set(x, y, g[4] if x < 12 else g[3])
            else:
                c.set(x, y, g[3] if x < 12 else g[2])
        for x in range(4, 21):
            if c.get(x, 9):
                c.set(x, 9, g[1])
        c.outline("#ffffff" if glow else g[0])
        if glow:
            c.outline(g[0])
    return c


def lettering(w, h, text, colours, fit_pad=1):
    """Outlined pixel lettering centred in a w x h cell: double-width letters when they fit,
    otherwise bold single-width ones."""
    c = Canvas(w, h)
    for sx, bold in ((2, False), (1, True)):
        tw = sum(len(FONT[ch][0]) * sx + (1 if bold else 0) + 1 for ch in text) - 1
        if tw + 2 * fit_pad <= w:
            break
    x = (w - tw) // 2
    y = (h - 13) // 2
    draw_text(c, text, x, y, colours, sx=sx, rows=TALL, gap=1, bold=bold)
    c.outline(OUTLINE)
    return c


def gradient(top, bottom):
    return [lerp_colour(top, bottom, i / 6) for i in range(7)]


def gauge(col, full):
    """Charge gauge, 64 x 32 above the ship's nose: an arc of energy with three sparks running
    along it."""
    c = Canvas(64, 32)
    ramp = ["#2a1800", "#c07000", "#ffc020", "#fff4a0", "#ffffff"] if full else \
        ["#001030", "#0a3c9a", "#1c78e0", "#6ab8ff", "#d0f0ff"]
    cx, cy, r = 32, 34, 26
    for y in range(32):
        for x in range(64):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            a = math.degrees(math.atan2(y + 0.5 - cy, x + 0.5 - cx))
            if -160 < a < -20 and abs(d - r) < 2.6:
                k = 3 if abs(d - r) < 1.0 else 2
                c.set(x, y, ramp[k])
    for i in range(3):
        a = math.radians(-150 + i * 50 + col * 16)
        sx, sy = cx + r * math.cos(a), cy + r * math.sin(a)
        for x, y in raster_ellipse(sx, sy, 3.2, 3.2, 64, 32):
            c.set(x, y, ramp[4])
    if full:
        for i in range(5):
            a = math.radians(-145 + i * 27 + col * 9)
            c.set(int(cx + (r + 5) * math.cos(a)), int(cy + (r + 5) * math.sin(a)), ramp[4])
    c.outline(ramp[0])
    return c


def flame(col):
    """Engine flame from the nozzle down (drawn stretched to twice its height)."""
    c = Canvas(32, 32)
    n = Noise(3 + col)
    length = 22 if col == 0 else 28
    colours = ["#ffffff", "#d0f4ff", "#ffe070", "#ff9a1c", "#e04010"]
    for y in range(length):
        w = 3.6 * (1 - y / length) + 0.6
        for x in range(32):
            d = abs(x + 0.5 - 16) / w
            if d <= 1:
                t = d * 0.6 + y / length * 0.7 + (n.at(x / 2, y / 2) - 0.5) * 0.3
                c.set(x, y, dither_pick(colours, t, x, y))
    return c


def shield(col, last):
    """A bubble round the ship: a thick ring of hexagonal facets between a bright outer rim and a
    dark inner edge, with a glint on the upper left; the facets that shine move between the two
    columns. The last shield point is drawn in red."""
    c = Canvas(48, 48)
    ramp = ["#300404", "#b01818", "#ff5a3a", "#ffb090", "#ffffff"] if last else \
        ["#001a2a", "#0a6a9a", "#24b8f0", "#9aeaff", "#ffffff"]
    for y in range(48):
        for x in range(48):
            d = math.hypot(x + 0.5 - 24, y + 0.5 - 24)
            if not 16.5 <= d <= 22.6:
                continue
            a = math.degrees(math.atan2(y + 0.5 - 24, x + 0.5 - 24)) % 360
            seg = int((a + col * 15) // 30)
            if d > 21.6:
                k = 3                      # the outer rim
            elif d < 17.6:
                k = 1                      # the inner edge
            elif (a + col * 15) % 30 < 3:
                k = 1                      # the seams between the facets
            else:
                k = 3 if seg % 3 == 0 else 2
            c.set(x, y, ramp[k])
    for y in range(48):             # the glint where the light falls on the bubble
        for x in range(48):
            d = math.hypot(x + 0.5 - 24, y + 0.5 - 24)
            a = math.degrees(math.atan2(y + 0.5 - 24, x + 0.5 - 24))
            if 19.5 <= d <= 21.0 and -150 <= a <= -120:
                c.set(x, y, ramp[4])
    c.outline(ramp[0])
    return c


def medal(d):
    metal = [RAMPS["gold"], RAMPS["steel"], RAMPS["rust"]][d]
    letter = "EHN"[d]
    c = Canvas(20, 20)
    ribbon = ["#c81c2c", "#1c5ad0", "#1c9a3c"][d]
    for x, y in raster_poly([(5, 0), (9, 0), (10, 8), (7, 8)], 20, 20):
        c.set(x, y, ribbon)
    for x, y in raster_poly([(11, 0), (15, 0), (13, 8), (10, 8)], 20, 20):
        c.set(x, y, ribbon)
    for x, y in raster_ellipse(10, 12.5, 7, 7, 20, 20):
        dd = math.hypot(x + 0.5 - 8, y + 0.5 - 10.5) / 9
        c.set(x, y, metal[4] if dd < 0.25 else metal[3] if dd < 0.6 else metal[2] if dd < 0.95 else metal[1])
    draw_text(c, letter, 8 if letter != "E" else 8, 9, metal[0], sx=1, rows=[1, 1, 1, 1, 1, 1, 1], gap=0)
    c.outline(OUTLINE)
    return c


def main(outdir):
    items = Sheet(24, 24, 2, 4)
    for row in range(4):
        for col in range(2):
            items.put(col, row, item(row, col == 1))
    write_svg(outdir, "toku_1", items.canvas)

    captions = Canvas(100, 75)
    for row, (w, text, top, bottom) in enumerate((
            (100, "POWER UP", "#fff6a0", "#ff8a10"),
            (50, "1UP", "#d8ffb0", "#30c030"),
            (40, "BONUS", "#ffffff", "#ffc020"),
            (60, "SHIELD", "#e0f8ff", "#2a8aff"),
            (40, "+100", "#ffffff", "#30e0e0"))):
        captions.blit(lettering(w, 15, text, gradient(top, bottom)), 0, 15 * row)
    write_svg(outdir, "toku_39", captions)

    multipliers = Canvas(30, 75)
    for row, text, top, bottom in ((0, "x2", "#ffffff", "#ffd020"), (1, "x3", "#ffffff", "#ff9020"),
                                   (3, "x5", "#ffffff", "#ff4a4a"), (4, "x10", "#ffffff", "#ff40d0")):
        multipliers.blit(lettering(30, 15, text, gradient(top, bottom), fit_pad=0), 0, 15 * row)
    write_svg(outdir, "toku_8", multipliers)

    g = Sheet(64, 32, 3, 2)
    for col in range(3):
        g.put(col, 0, gauge(col, True))
        g.put(col, 1, gauge(col, False))
    write_svg(outdir, "toku_7", g.canvas)

    f = Sheet(32, 32, 2, 1)
    for col in range(2):
        f.put(col, 0, flame(col))
    write_svg(outdir, "toku_31", f.canvas)

    s = Sheet(48, 48, 2, 2)
    for col in range(2):
        s.put(col, 0, shield(col, False))
        s.put(col, 1, shield(col, True))
    write_svg(outdir, "toku_37", s.canvas)

    m = Sheet(20, 20, 3, 1)
    for d in range(3):
        m.put(d, 0, medal(d))
    write_svg(outdir, "toku_27", m.canvas)


if __name__ == "__main__":
    main(sys.argv[1])
