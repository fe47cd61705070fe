"""The large enemies of the middle of an area (kinds 150-165): each its own silhouette, drawn
nose down, in two frames that alternate (engines, rotors and lamps) unless the sheet says
otherwise."""
import math

from bosskit import (Art, BLACK, BRASS, CRIMSON, G_AMBER, G_CYAN, G_RED, GOLD, GUNMETAL, HULL,
                     IRON, KHAKI, NAVY, OLIVE, RUST, STEEL, put)


def flame(a, x, y, w, length, frame, up=True):
    """An engine plume leaving (x, y) upwards (or downwards), drawn behind the craft."""
    ln = length * (1.0 if frame == 0 else 0.7)
    s = -1 if up else 1
    under = {p for p in a.poly([(x - w / 2, y), (x + w / 2, y), (x + w / 4, y + s * ln * 0.6), (x, y + s * ln),
                                (x - w / 4, y + s * ln * 0.6)]) if a.rp[p[1]][p[0]] is None}
    a.part(under, G_AMBER, "radial", sphere=(x, y, w * 0.6, ln * 1.1), lo=1, hi=5, rim=False, cast=False)


# -- 150: the circling wheel (EN 16) ----------------------------------------------------------

def wheel(frame):
    """A spoked saw wheel: a toothed rim on six spokes round a gun hub (open between the spokes);
    the second frame turns the rim half a tooth and swaps the lamps."""
    a = Art(64, 64, seed=150)
    c = 32
    teeth = []
    for i in range(32):
        ang = math.radians(i * 11.25 + frame * 5.6)
        r = 31.5 if i % 2 == 0 else 27.5
        teeth.append((c + r * math.cos(ang), c + r * math.sin(ang)))
    a.part(a.poly(teeth) - a.disc(c, c, 19), STEEL, "pillow", bevel=3, base=4)
    a.part(a.ring(c, c, 19, 24), CRIMSON, "pillow", bevel=2, base=3)
    for i in range(12):
        ang = math.radians(i * 30 + 15 + frame * 15)
        a.lamp(int(c + 21.5 * math.cos(ang)), int(c + 21.5 * math.sin(ang)), G_AMBER, (i + frame) % 2 == 0)
    for i in range(6):
        ang = math.radians(i * 60 + 30)
        a.part(a.capsule(c + 10 * math.cos(ang), c + 10 * math.sin(ang), c + 20 * math.cos(ang),
                         c + 20 * math.sin(ang), 6), STEEL, "pillow", bevel=2, base=2, cast=False)
    a.part(a.disc(c, c, 13), BRASS, bevel=2, base=3)
    for i in range(8):
        ang = math.radians(i * 45 + 22.5)
        a.seam(c + 10 * math.cos(ang), c + 10 * math.sin(ang), c + 13 * math.cos(ang), c + 13 * math.sin(ang), 1)
    a.part(a.disc(c, c, 9.5), GUNMETAL, "dome", lo=1, hi=4)
    a.pipe(c, c + 3, c, c + 14, 5, GUNMETAL, bands=1)
    a.glow(c, c - 1, 5.5, G_RED, hot=1 if frame == 0 else 0.8)
    return a.cell()


def en_16(sheet):
    for col in range(2):
        put(sheet, col, 0, wheel(col))


# -- 151-153: the gunships (EN 18) -------------------------------------------------------------

def gunship_153(frame):
    """The tracker: a narrow interceptor behind one long heavy gun."""
    a = Art(48, 48, seed=153)
    for s in (-1, 1):
        a.part(a.poly([(24 + s * 5, 14), (24 + s * 22, 6), (24 + s * 21, 14), (24 + s * 8, 30)]), OLIVE,
               bevel=2, base=3, tex=0.5)
        a.part(a.poly([(24 + s * 7, 30), (24 + s * 14, 36), (24 + s * 6, 38)]), OLIVE, bevel=1, base=3)
        a.lamp(24 + s * 19 - (1 if s > 0 else 0), 9, G_RED if s < 0 else G_CYAN, frame == 0)
    a.part(a.poly([(19, 2), (29, 2), (31, 12), (30, 34), (24, 40), (18, 34), (17, 12)]), STEEL, bevel=2,
           base=3, grad=0.6)
    a.seam(18, 22, 30, 22)
    a.part(a.ellipse(24, 15, 4, 6), G_CYAN, "dome", lo=1, hi=4)
    a.pipe(24, 28, 24, 46, 6, GUNMETAL, bands=2)
    a.part(a.rect(21, 44, 27, 47), GUNMETAL, "flat", base=1)
    for s in (-1, 1):
        a.part(a.rect(24 + s * 6 - 2, 1, 24 + s * 6 + 2, 6), GUNMETAL, bevel=1, base=2)
        flame(a, 24 + s * 6, 1, 4, 6, frame)
    return a.cell()


def gunship_151(frame):
    """The twin-beam ship: a wide flat hull between two emitter pontoons at its edges."""
    a = Art(48, 48, seed=151)
    a.part(a.poly([(8, 14), (40, 14), (44, 22), (40, 34), (8, 34), (4, 22)]), OLIVE, bevel=2, base=3, tex=0.5)
    for x in (2, 39):
        a.part(a.poly([(x, 4), (x + 7, 4), (x + 7, 42), (x + 4, 47), (x + 3, 47), (x, 42)]), STEEL, bevel=2,
               base=3, grad=0.8)
        a.seam(x, 18, x + 7, 18)
        a.seam(x, 30, x + 7, 30)
        a.glow(x + 3.5, 42, 2.6, G_CYAN, hot=1 if frame == 0 else 0.7)
    a.part(a.poly([(17, 8), (31, 8), (33, 30), (24, 40), (15, 30)]), KHAKI, bevel=2, base=3)
    a.part(a.ellipse(24, 20, 4, 6), G_CYAN, "dome", lo=1, hi=4)
    a.vent(18, 28, 30, 33, horizontal=False)
    for x in (12, 33):
        a.lamp(x, 24, G_RED, (x < 24) == (frame == 0))
    for x in (5.5, 42.5):
        flame(a, x, 4, 4, 5, frame)
    return a.cell()


def gunship_152(frame):
    """The fan ship: a broad crescent wing with five muzzles along its front."""
    a = Art(48, 48, seed=152)
    a.part(a.poly([(1, 12), (12, 6), (36, 6), (47, 12), (44, 24), (34, 34), (14, 34), (4, 24)]), OLIVE,
           bevel=2, base=3, tex=0.5)
    a.part(a.poly([(14, 12), (34, 12), (38, 22), (31, 32), (17, 32), (10, 22)]), KHAKI, bevel=2, base=3)
    for i, x in enumerate((12, 18, 24, 30, 36)):
        y = 30 + (4 - abs(i - 2) * 2)
        a.pipe(x, y - 6, x + (x - 24) * 0.12, y + 5, 4, GUNMETAL)
    a.part(a.ellipse(24, 18, 5, 5), G_CYAN, "dome", lo=1, hi=4)
    for x in (6, 41):
        a.lamp(x, 14, G_AMBER, (x < 24) == (frame == 0))
    for x in (17, 31):
        a.part(a.rect(x - 3, 2, x + 3, 8), GUNMETAL, bevel=1, base=2)
        flame(a, x, 2, 5, 5, frame)
    return a.cell()


def en_18(sheet):
    for row, paint in enumerate((gunship_153, gunship_151, gunship_152)):
        for col in range(2):
            put(sheet, col, row, paint(col))


# -- 155-156: the leg-path gunship (EN 39) -----------------------------------------------------

def cruiser(frame):
    """A heavy gunboat: broad swept wings with weapon sponsons, two big engines, and a battery of
    five guns under its armoured prow."""
    a = Art(64, 64, seed=155)
    for s in (-1, 1):
        wing = a.poly([(32 + s * 10, 18), (32 + s * 30, 28), (32 + s * 32, 40), (32 + s * 26, 44), (32 + s * 12, 42)])
        a.part(wing, HULL, bevel=2, base=3, tex=0.3)
        a.sheen(wing, 3, 0.3)
        a.part(a.poly([(32 + s * 24, 30), (32 + s * 32, 34), (32 + s * 32, 40), (32 + s * 24, 40)]), CRIMSON,
               bevel=1, base=3)
        a.pipe(32 + s * 22, 36, 32 + s * 22, 50, 3, GUNMETAL)
        a.part(a.rect(32 + s * 16 - 5, 8, 32 + s * 16 + 5, 30), STEEL, "cylx", axis=(32 + s * 16, 5.5))
        for y in (14, 22):
            a.seam(32 + s * 16 - 5, y, 32 + s * 16 + 5, y, 1)
        a.part(a.rect(32 + s * 16 - 4, 7, 32 + s * 16 + 4, 10), GUNMETAL, "flat", base=1)
        flame(a, 32 + s * 16, 7, 7, 8, frame)
        a.lamp(32 + s * 30 - (1 if s > 0 else 0), 37, G_RED if s < 0 else G_CYAN, frame == 0)
    hull = a.poly([(24, 10), (40, 10), (45, 30), (42, 48), (32, 56), (22, 48), (19, 30)])
    a.part(hull, HULL, bevel=3, base=3, tex=0.3)
    a.sheen(hull, 3, 0.3)
    a.part(a.poly([(26, 34), (38, 34), (40, 46), (32, 52), (24, 46)]), CRIMSON, bevel=2, base=3)
    a.seam(21, 28, 43, 28)
    a.part(a.ellipse(32, 19, 4, 6), G_CYAN, "dome", lo=1, hi=4)
    for dx in (-10, -5, 0, 5, 10):
        a.pipe(32 + dx, 46 + abs(dx) * 0.3, 32 + dx * 1.2, 62 - abs(dx) * 0.5, 3.2, GUNMETAL)
    a.glow(32, 42, 3.5, G_RED, hot=1 if frame == 0 else 0.7)
    return a.cell()


def en_39(sheet):
    for col in range(2):
        put(sheet, col, 0, cruiser(col))


# -- 160: the corner runner (EN 19) ------------------------------------------------------------

def runner(frame):
    """A square hover tank: it runs along every edge, so it has no front."""
    a = Art(64, 64, seed=160)
    c = 32
    for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        px, py = c + sx * 22, c + sy * 22
        a.part(a.disc(px, py, 9), GUNMETAL, bevel=2, base=2)
        a.part(a.disc(px, py, 6), IRON, "flat", base=1, rim=False, cast=False)
        for i in range(3):
            ang = math.radians(i * 120 + frame * 40 + (sx * sy) * 15)
            a.pipe(px, py, px + 5 * math.cos(ang), py + 5 * math.sin(ang), 2, STEEL)
        a.glow(px, py, 2, G_AMBER, hot=1 if frame else 0.7, socket=0)
    a.part(a.poly([(14, 6), (50, 6), (58, 14), (58, 50), (50, 58), (14, 58), (6, 50), (6, 14)]), KHAKI,
           bevel=3, base=3, tex=0.6, grad=0.5)
    a.part(a.poly([(18, 12), (46, 12), (52, 18), (52, 46), (46, 52), (18, 52), (12, 46), (12, 18)]), RUST,
           bevel=2, base=3, tex=0.4)
    for t in (16, 48):
        a.seam(16, t, 48, t)
        a.seam(t, 16, t, 48)
    for x, y in ((9, 20), (9, 44), (55, 20), (55, 44), (20, 9), (44, 9), (20, 55), (44, 55)):
        a.rivet(x, y)
    a.vent(22, 6, 42, 11, horizontal=False)
    a.vent(22, 53, 42, 58, horizontal=False)
    a.part(a.disc(c, c, 12), KHAKI, bevel=2, base=3)
    a.part(a.disc(c, c, 9), GUNMETAL, "dome", lo=1, hi=4)
    a.pipe(c, c, c, c + 19, 5, GUNMETAL, bands=2)
    a.glow(c - 1, c - 2, 3.5, G_RED, hot=1 if frame == 0 else 0.8)
    return a.cell()


def en_19(sheet):
    for col in range(2):
        put(sheet, col, 0, runner(col))


# -- 161: the bomb dropper (EN 20) -------------------------------------------------------------

def bomber(rot):
    """A heavy bomber: two ducted fans on pylons either side of an armoured fuselage with a bomb
    bay; `rot` 0-2 turns the fan blades."""
    a = Art(64, 64, seed=161)
    c = 32
    for s in (-1, 1):
        rx, ry = c + s * 20, 26
        a.part(a.rect(min(c + s * 6, c + s * 12), 22, max(c + s * 6, c + s * 12), 30), GUNMETAL, bevel=1, base=3)
        a.part(a.disc(rx, ry, 12), STEEL, "pillow", bevel=3, base=3)
        a.hazard(a.ring(rx, ry, 9, 10.5), 2)
        a.part(a.disc(rx, ry, 9), BLACK, "flat", base=1, cast=False)
        for i in range(4):
            ang = math.radians(i * 90 + rot * 30 * s + 15)
            a.part(a.poly([(rx, ry), (rx + 8.5 * math.cos(ang - 0.15), ry + 8.5 * math.sin(ang - 0.15)),
                           (rx + 8.5 * math.cos(ang + 0.35), ry + 8.5 * math.sin(ang + 0.35))]), GUNMETAL, "flat",
                   base=4, cast=False, rim=False)
        a.part(a.disc(rx, ry, 2.5), CRIMSON, "dome", lo=1, hi=5, cast=False)
    # tail fins, fuselage, bomb bay, cockpit at the nose (bottom)
    for s in (-1, 1):
        a.part(a.poly([(c + s * 3, 4), (c + s * 12, 1), (c + s * 11, 8), (c + s * 4, 12)]), CRIMSON, bevel=1, base=3)
    body = a.ellipse(c, 33, 10, 30)
    a.part(body, IRON, "pillow", bevel=5, base=3, tex=0.3)
    a.part(a.ellipse(c, 36, 7, 22), CRIMSON, bevel=2, base=3)
    a.sheen(a.ellipse(c, 36, 7, 22), 2, 0.3)
    a.part(a.rect(c - 4, 26, c + 5, 46), GUNMETAL, bevel=1, base=2)
    a.hazard(a.rect(c - 4, 26, c + 5, 28), 2)
    a.vent(c - 3, 29, c + 4, 45, horizontal=True, pitch=2)
    a.part(a.ellipse(c, 55, 4, 5), G_CYAN, "dome", lo=1, hi=4)
    a.part(a.ellipse(c, 15, 3, 3), G_AMBER, "radial", lo=1, hi=4 if rot != 1 else 3, rim=False)
    for s in (-1, 1):
        a.lamp(c + s * 8 - (1 if s > 0 else 0), 48, G_RED, rot != 1)
    return a.cell()


def en_20(sheet):
    for col in range(3):
        put(sheet, col, 0, bomber(col))


# -- 165: the armoured ring-firer (EN 31) ------------------------------------------------------

def ring_firer(opened):
    """Shut: four armour petals close over the core (it cannot be hurt). Open: the petals slide
    out and the core with its twelve ports shows."""
    a = Art(64, 64, seed=165)
    c = 32
    if opened:
        a.part(a.disc(c, c, 21), GUNMETAL, bevel=2, base=2)
        for i in range(12):
            ang = math.radians(i * 30)
            px, py = c + 17 * math.cos(ang), c + 17 * math.sin(ang)
            a.part(a.disc(px, py, 2.6), IRON, "flat", base=0, cast=False, rim=False)
            a.glow(px, py, 1.6, G_AMBER, hot=1, socket=0)
        a.part(a.disc(c, c, 12), BRASS, bevel=2, base=3)
        a.glow(c, c, 8, G_RED, hot=1)
    out = 6 if opened else 0
    for i in range(4):
        ang = math.radians(45 + 90 * i)
        ux, uy = math.cos(ang), math.sin(ang)
        vx, vy = -uy, ux
        r0, r1 = (13 if not opened else 20) + out * 0.3, 30
        pts = []
        for k in range(9):
            t = math.radians(-40 + 80 * k / 8)
            ca, sa = math.cos(t), math.sin(t)
            pts.append((c + (ux * ca + vx * sa) * r1 + ux * out * 0.2, c + (uy * ca + vy * sa) * r1 + uy * out * 0.2))
        for k in range(8, -1, -1):
            t = math.radians(-40 + 80 * k / 8)
            ca, sa = math.cos(t), math.sin(t)
            pts.append((c + (ux * ca + vx * sa) * r0, c + (uy * ca + vy * sa) * r0))
        if opened:
            pts = [(x + ux * 2, y + uy * 2) for x, y in pts]
        a.part(a.poly(pts), STEEL, bevel=3, base=3, tex=0.5)
        mx, my = c + ux * (r0 + r1) / 2, c + uy * (r0 + r1) / 2
        a.part(a.disc(mx, my, 3.5), GOLD, "dome", lo=1, hi=5)
        a.seam(c + ux * (r0 + 3) - vx * 5, c + uy * (r0 + 3) - vy * 5, c + ux * (r0 + 3) + vx * 5,
               c + uy * (r0 + 3) + vy * 5, 1)
    if not opened:
        a.part(a.disc(c, c, 7), GUNMETAL, "dome", lo=1, hi=4)
        a.lamp(c - 1, c - 1, G_RED, True)
        for i in range(4):
            ang = math.radians(90 * i)
            a.part(a.capsule(c + 8 * math.cos(ang), c + 8 * math.sin(ang), c + 26 * math.cos(ang),
                             c + 26 * math.sin(ang), 2.5), NAVY, "flat", base=1, cast=False)
    return a.cell()


def en_31(sheet):
    for col in range(2):
        put(sheet, col, 0, ring_firer(col == 1))
