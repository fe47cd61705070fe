"""Bosses of the three final areas: the dark hole's living orb cannon (230, 231) and the shards of
its shell, the control center's fortress (210) with its wall guns (211) and beam gunship (212),
and the air fortress that walks on two legs (270-274) carrying the cannon (240, 242), followed
by the last boss (241) and its wreck (243).

Boss cells follow one rule: column 0 and 1 are the first phase (two frames that alternate),
2 and 3 the second phase; a part takes the phase of its boss."""
import math

import cores
from bosskit import (ABYSS, Art, BLACK, BONE, CRIMSON, G_AMBER, G_CYAN, G_GREEN, G_MAGMA, G_PINK,
                     G_RED, G_VIOLET, GUNMETAL, NAVAL, STEEL, put)

PHASE_FRAMES = ((0, 0), (0, 1), (1, 0), (1, 1))     # (phase, frame) of columns 0-3


def octagon(cx, cy, r, cut):
    return [(cx - r + cut, cy - r), (cx + r - cut, cy - r), (cx + r, cy - r + cut), (cx + r, cy + r - cut),
            (cx + r - cut, cy + r), (cx - r + cut, cy + r), (cx - r, cy + r - cut), (cx - r, cy - r + cut)]


# -- area 9: the fortress 210 (EN 47) ---------------------------------------------------------

def fortress_210(phase, frame):
    """A stepped octagonal bunker: four gun turrets on its corners, launch bays for its pieces,
    and the great beam lens in the middle behind an iris that opens wide in the second phase."""
    a = Art(96, 96, seed=210)
    c = 48
    # corner turrets and their barrels reach out to the cell's corners
    for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        px, py = c + sx * 28, c + sy * 28
        a.pipe(px, py, px + sx * 17, py + sy * 17, 5, GUNMETAL, bands=2)
        a.part(a.disc(px + sx * 16, py + sy * 16, 3.5), BLACK, "flat", base=0, cast=False)
    # base tier, mid tier, inner tier
    a.part(a.poly(octagon(c, c, 46, 22)), GUNMETAL, bevel=2, base=2, tex=0.4)
    a.hazard(a.poly(octagon(c, c, 44, 21)) - a.poly(octagon(c, c, 41, 20)), width=3)
    mid = a.poly(octagon(c, c, 40, 19))
    a.part(mid, STEEL, bevel=3, base=3, tex=0.4)
    a.sheen(mid, 5, 0.3)
    for i in range(8):
        ang = math.radians(22.5 + 45 * i)
        a.seam(c + 25 * math.cos(ang), c + 25 * math.sin(ang), c + 38 * math.cos(ang), c + 38 * math.sin(ang))
    a.rivets(32, 11, 64, 11, 8)
    a.rivets(32, 85, 64, 85, 8)
    for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        px, py = c + sx * 26, c + sy * 26
        a.part(a.disc(px, py, 10), NAVAL, bevel=2, base=3)
        a.part(a.disc(px, py, 7), STEEL, "dome", lo=1, hi=5)
        a.pipe(px + sx * 4, py + sy * 4, px + sx * 9, py + sy * 9, 3, GUNMETAL)
        a.lamp(px - 2, py - 2, G_CYAN, (sx * sy > 0) == (frame == 0))
    # launch bays left and right: the pieces leave from here
    for sx in (-1, 1):
        bx = c + sx * 32
        a.part(a.rect(bx - 6, c - 14, bx + 7, c + 14), GUNMETAL, bevel=2, base=2)
        a.part(a.rect(bx - 4, c - 11, bx + 5, c + 11), BLACK, "flat", base=1, cast=False)
        for y in range(c - 9, c + 10, 6):
            a.part(a.rect(bx - 3, y, bx + 4, y + 4), NAVAL, bevel=1, base=3, cast=False)
        a.hazard(a.rect(bx - 6, c - 14, bx + 7, c - 12) | a.rect(bx - 6, c + 12, bx + 7, c + 14), 2)
    # control block above, heat sink below
    a.part(a.rect(c - 13, 5, c + 14, 20), NAVAL, bevel=2, base=3)
    for i in range(3):
        a.part(a.rect(c - 10 + i * 7, 9, c - 4 + i * 7, 17), GUNMETAL, bevel=1, base=2, cast=False)
        a.lamp(c - 8 + i * 7, 11, G_AMBER, (i + frame) % 2 == 0)
    a.part(a.rect(c - 14, 76, c + 15, 91), NAVAL, bevel=1, base=3)
    a.vent(c - 12, 78, c + 13, 89, horizontal=False, pitch=2)
    # the lens: a heavy collar, an iris of six blades, the glowing eye
    a.part(a.disc(c, c, 23), GUNMETAL, bevel=3, base=3)
    a.part(a.ring(c, c, 17, 21), STEEL, "pillow", bevel=2, base=3)
    for i in range(12):
        ang = math.radians(30 * i + 15)
        a.seam(c + 17 * math.cos(ang), c + 17 * math.sin(ang), c + 21 * math.cos(ang), c + 21 * math.sin(ang), 1)
    a.part(a.disc(c, c, 17), BLACK, "flat", base=0)
    a.glow(c, c, 15.5 if phase else 12.5, G_VIOLET if phase else G_PINK, hot=1 if frame == 0 else 0.85,
           socket=0)
    if not phase:
        for i in range(6):
            ang = math.radians(60 * i + frame * 10)
            ux, uy = math.cos(ang), math.sin(ang)
            vx, vy = -uy, ux
            a.part(a.poly([(c + ux * 17, c + uy * 17), (c + ux * 9 + vx * 7, c + uy * 9 + vy * 7),
                           (c + ux * 13 + vx * 10, c + uy * 13 + vy * 10), (c + ux * 17 + vx * 6, c + uy * 17 + vy * 6)]),
                   NAVAL, bevel=1, base=3, cast=False)
        a.glow(c, c, 7, G_PINK, hot=1, socket=0)
    else:
        a.glow(c, c, 8, G_PINK, hot=1, socket=0)
        damage_spots(a, [(20, 24, 7), (76, 70, 7), (74, 22, 4), (26, 72, 4)], 2101, frame,
                     cracks=[(60, 12, 14), (12, 58, 12), (86, 44, 10)])
    return a


def en_47(sheet):
    for col, (phase, frame) in enumerate(PHASE_FRAMES):
        put(sheet, col, 0, fortress_210(phase, frame).cell())


def en_13(sheet):
    """Wall beam gun 211 (and the ground beam guns 102-103 on row 1)."""
    put(sheet, 0, 0, beam_gun(True))
    put(sheet, 0, 1, beam_gun(False))


def beam_gun(one_way):
    """An armoured box on a wall rail; row 0's nozzle points right, row 1 has one each way."""
    a = Art(32, 32, seed=211)
    bx = 4 if one_way else 8
    a.part(a.rect(bx - 3, 2, bx + 3, 30), GUNMETAL, "cylx", axis=(bx, 3.5))
    for y in (6, 16, 26):
        a.seam(bx - 3, y, bx + 3, y, 1)
    if not one_way:
        a.part(a.rect(29 - 6, 2, 29, 30), GUNMETAL, "cylx", axis=(26, 3.5))
    x0, x1 = (3, 23) if one_way else (6, 26)
    a.part(a.rect(x0, 6, x1, 26), STEEL, bevel=2, base=3, tex=0.4)
    a.hazard(a.rect(x0 + 2, 8, x1 - 2, 10), 2)
    a.vent(x0 + 3, 19, x1 - 3, 24, horizontal=False)
    a.part(a.rect(x0 + 5, 11, x1 - 5, 17), GUNMETAL, bevel=1, base=2)
    a.lamp((x0 + x1) // 2 - 1, 13, G_CYAN, True)
    for side in ((1,) if one_way else (1, -1)):
        nx = x1 if side > 0 else x0
        a.pipe(nx - side * 2, 16, nx + side * 7, 16, 7, GUNMETAL)
        a.part(a.rect(min(nx + side * 6, nx + side * 9), 11, max(nx + side * 6, nx + side * 9) + 1, 21), NAVAL,
               bevel=1, base=3)
        a.glow(nx + side * 8, 16, 2.3, G_PINK, hot=1, socket=0)
    return a.cell()


def gunship_212(halted):
    """The thin-beam gunship that hangs below the fortress: a flat hull round a downward lens;
    halted, its vanes open and the lens charges."""
    a = Art(50, 32, seed=212)
    vane = 3 if halted else 0
    for s in (-1, 1):
        a.part(a.poly([(25 + s * 10, 6), (25 + s * (23 + vane), 9 - vane), (25 + s * (24 + vane), 16),
                       (25 + s * (20 + vane), 22), (25 + s * 10, 20)]), STEEL, bevel=2, base=3, tex=0.3)
        a.part(a.rect(25 + s * 17 - 3, 3, 25 + s * 17 + 3, 10), GUNMETAL, "cylx", axis=(25 + s * 17, 3.5))
        a.glow(25 + s * 17, 4, 1.6, G_CYAN, hot=1, socket=0)
        a.hazard(a.poly([(25 + s * 12, 18), (25 + s * (19 + vane), 19), (25 + s * (18 + vane), 21),
                         (25 + s * 12, 20)]), 2)
    a.part(a.poly([(17, 2), (33, 2), (36, 12), (31, 26), (19, 26), (14, 12)]), GUNMETAL, bevel=2, base=3)
    a.part(a.rect(19, 6, 31, 12), NAVAL, bevel=1, base=3)
    a.lamp(21, 8, G_AMBER, not halted)
    a.lamp(28, 8, G_AMBER, halted)
    a.part(a.poly([(20, 22), (30, 22), (28, 31), (22, 31)]), STEEL, bevel=1, base=3)
    a.glow(25, 27, 3 if halted else 2.2, G_PINK, hot=1 if halted else 0.6)
    return a.cell()


def en_49(sheet):
    put(sheet, 0, 0, gunship_212(False))
    put(sheet, 1, 0, gunship_212(True))


# -- area 8: boss 230, its second form 231 and the shards of its shell ----------------------------

def orb_cannon_230(phase, frame, shell=True, core=True):
    """Area 8: a living orb cannon, a horned bone carapace grown over cold deep-sea flesh round one
    great eye, spitting orbs from two toothed maws that glow cyan, so its pink orbs stand out from
    the moment they leave. `shell`/`core` leave out one of the two (the shards,
    the second form)."""
    a = Art(96, 96, seed=230)
    c = 48
    if shell:
        # horns curving out to the corners
        for s in (-1, 1):
            a.part(a.poly([(c + s * 22, 18), (c + s * 36, 6), (c + s * 46, 0), (c + s * 47, 6), (c + s * 42, 14),
                           (c + s * 32, 28)]), BONE, bevel=2, base=3)
        # jointed claws reaching down past the maws
        for s in (-1, 1):
            for x0, y0, x1, y1, x2, y2 in ((c + s * 38, 64, c + s * 46, 80, c + s * 40, 95),
                                           (c + s * 10, 74, c + s * 14, 86, c + s * 8, 95)):
                a.part(a.capsule(x0, y0, x1, y1, 6), BONE, "pillow", bevel=2, base=3)
                a.part(a.poly([(x1 - 3, y1), (x1 + 3, y1), (x2, y2)]), BONE, bevel=1, base=3)
        # the flesh under the carapace
        a.part(a.ellipse(c, 56, 46, 30), ABYSS, "pillow", bevel=7, base=3, tex=0.5)
        for i in range(9):
            x = 8 + i * 10
            a.seam(x, 44, x + (c - x) * 0.15, 80, depth=1, lip=1)
        # the carapace: a wide bone dome with ridges
        dome = a.ellipse(c, 34, 44, 28) - a.rect(0, 50, 96, 96)
        a.part(dome | a.poly([(6, 44), (90, 44), (80, 54), (16, 54)]), BONE, "pillow", bevel=8, base=3, tex=0.2)
        for i in range(7):
            ang = math.radians(205 + i * 21.7)
            ux, uy = math.cos(ang), math.sin(ang)
            bx, by = c + ux * 42, 36 + uy * 27
            a.part(a.poly([(bx - uy * 3, by + ux * 3), (bx + ux * 7, by + uy * 7), (bx + uy * 3, by - ux * 3)]),
                   BONE, bevel=1, base=4, cast=False)
        for i in range(7):
            ang = math.radians(200 + i * 23.3)
            a.seam(c + 20 * math.cos(ang), 44 + 18 * math.sin(ang), c + 42 * math.cos(ang), 44 + 36 * math.sin(ang),
                   depth=2, lip=1)
        a.sheen(dome, 5, 0.25)
        # the two maws the orbs come out of, at (20, 64) and (76, 64)
        for s in (-1, 1):
            mx, my = c + s * 28, 64
            a.part(a.disc(mx, my, 16), ABYSS, "pillow", bevel=5, base=3)
            a.part(a.disc(mx, my, 12.5), ABYSS, "flat", base=1)
            for k in range(9):
                ang = math.radians(k * 40 + 10)
                tx, ty = mx + 12 * math.cos(ang), my + 12 * math.sin(ang)
                a.part(a.poly([(tx - 3 * math.sin(ang), ty + 3 * math.cos(ang)), (tx + 3 * math.sin(ang),
                               ty - 3 * math.cos(ang)), (mx + 5 * math.cos(ang), my + 5 * math.sin(ang))]),
                       BONE, "pillow", bevel=1, base=4, cast=False)
            a.glow(mx, my, 6.5 if frame == 1 else 5, G_CYAN, hot=1 if frame == 1 else 0.7, socket=0)
    if core:
        # the eye in its fold of lids, veins running out
        a.part(a.ellipse(c, 40, 21, 18), ABYSS, "pillow", bevel=5, base=3)
        for i in range(10):
            ang = math.radians(i * 36 + 18)
            a.seam(c + 14 * math.cos(ang), 40 + 12 * math.sin(ang), c + 20 * math.cos(ang), 40 + 17 * math.sin(ang),
                   depth=1, lip=0)
        a.part(a.disc(c, 40, 15), BONE, "dome", lo=2, hi=5)
        a.part(a.disc(c, 40, 12.5), BLACK, "flat", base=1)
        a.glow(c, 40, 12, G_GREEN if phase == 0 else G_AMBER, hot=1 if frame == 0 else 0.85, socket=0)
        a.part(a.ellipse(c, 40, 2.5 if frame == 0 else 1.6, 9), BLACK, "flat", base=0, rim=False, cast=False)
        a.setlv([(c - 5, 36), (c - 4, 36), (c - 5, 37)], 5)
        # a heavy brow over the eye: it glares
        a.part(a.poly([(c - 24, 26), (c - 10, 20), (c + 10, 20), (c + 24, 26), (c + 17, 34), (c + 6, 33), (c, 36),
                       (c - 6, 33), (c - 17, 34)]), BONE, "pillow", bevel=3, base=3)
        a.seam(c - 16, 31, c - 4, 32, depth=1, lip=0)
        a.seam(c + 4, 32, c + 16, 31, depth=1, lip=0)
    if phase and shell:
        damage_spots(a, [(18, 34, 6), (80, 40, 5)], 2301, frame, cracks=[(70, 22, 14), (28, 20, 12), (60, 80, 8)])
    return a


def en_65(sheet):
    for col, (phase, frame) in enumerate(PHASE_FRAMES):
        put(sheet, col, 0, orb_cannon_230(phase, frame).cell())


def shards_230():
    """TOKU 25: the two halves of 230's shell bursting off its core (column 0 left, 1 right), their
    torn edges glowing; rows 0 and 1 alternate, the second hotter."""
    from pixelkit import Canvas as KitCanvas, Sheet as KitSheet
    sheet = KitSheet(48, 96, 2, 2)
    core = orb_cannon_230(1, 0, shell=False).opaque()
    for row in range(2):
        shell = orb_cannon_230(1, 0, core=False)
        gone = shell.ellipse(48, 40, 22, 19) | core
        for (x, y) in gone:
            shell.rp[y][x] = None
        # torn down the middle
        for y in range(96):
            for x in range(42, 55):
                if abs(x + 0.5 - 48 - 2.5 * math.sin(y / 5.0)) < 2.5:
                    shell.rp[y][x] = None
        op = shell.opaque()
        torn = {(x, y) for (x, y) in op if any(
            (x + dx, y + dy) not in op and shell.inside(x + dx, y + dy) and ((x + dx, y + dy) in gone or 40 <= x + dx <= 56)
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}
        inner = {(x + dx, y + dy) for (x, y) in torn for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (2, 0), (-2, 0))
                 if (x + dx, y + dy) in op} - torn
        for (x, y) in inner:
            shell.rp[y][x], shell.lv[y][x] = G_MAGMA, 2 + row
        for (x, y) in torn:
            shell.rp[y][x], shell.lv[y][x] = G_MAGMA, 4 + row
        for col in range(2):
            cell = shell.cell(col * 48, 0, 48, 96)
            k = KitCanvas(48, 96)
            for y in range(96):
                for x in range(48):
                    v = cell.px[y][x]
                    k.px[y][x] = None if v is None else "#%02x%02x%02x" % v
            sheet.put(col, row, k)
    return sheet.canvas


def living_core_231(frame):
    """The second form 231: 230's naked eye, torn out with its flesh and nerves trailing, pulsing
    (frames 0-2)."""
    a = Art(64, 64, seed=231)
    c = 32
    for i in range(7):
        ang = math.radians(i * 51.4 + 25 + frame * 5)
        pts = []
        for k in range(6):
            r = 13 + k * 3.5
            w = math.sin(k * 1.2 + frame * 1.0 + i * 2) * 2.8
            pts.append((c + r * math.cos(ang) - w * math.sin(ang), c + r * math.sin(ang) + w * math.cos(ang)))
        for k in range(len(pts) - 1):
            a.part(a.capsule(pts[k][0], pts[k][1], pts[k + 1][0], pts[k + 1][1], 6 - k * 0.9), ABYSS,
                   "pillow", bevel=2, base=3, cast=False)
        a.glow(pts[-1][0], pts[-1][1], 1.6, G_CYAN, hot=1 if (i + frame) % 3 == 0 else 0.6, socket=0)
    pulse = (0, 1, 2)[frame]
    a.part(a.disc(c, c, 19 + pulse * 0.5), ABYSS, "pillow", bevel=5, base=3, tex=0.5)
    for i in range(10):
        ang = math.radians(i * 36 + 18)
        a.seam(c + 14 * math.cos(ang), c + 14 * math.sin(ang), c + 19 * math.cos(ang), c + 19 * math.sin(ang),
               depth=1, lip=0)
    a.part(a.disc(c, c, 15), BONE, "dome", lo=2, hi=5)
    a.part(a.disc(c, c, 12.5), BLACK, "flat", base=1)
    a.glow(c, c, 12, G_AMBER, hot=1 if frame != 1 else 0.85, socket=0)
    a.part(a.ellipse(c, c, 2.5 - pulse * 0.4, 9), BLACK, "flat", base=0, rim=False, cast=False)
    a.setlv([(c - 5, c - 6), (c - 4, c - 6), (c - 5, c - 5)], 5)
    return a


# -- area 10: the walking fortress (EN 60-64, EN 6 row 5) and the cannon's second form ----------
# Placed round the controller's corner (0, 0): armour at (-80, -48), towers at (-123, -64) and
# (91, -64), side guns at (-99, 78) and (106, 78), legs at (-55, reach) and (23, reach) behind,
# the cannon at (-32, -70 .. -45) in front, the core at (0, 0).

def tower_271(phase, frame):
    """A gun tower: a crimson missile head on top (it fires straight up), an armoured column, and
    the bracket at its foot that the side gun hangs from."""
    a = Art(64, 150, seed=271)
    c = 32
    a.part(a.poly([(8, 10), (16, 1), (48, 1), (56, 10), (58, 32), (6, 32)]), CRIMSON, bevel=3, base=3, tex=0.3)
    a.sheen(a.poly([(8, 10), (16, 1), (48, 1), (56, 10), (58, 32), (6, 32)]), 3, 0.2)
    for i, (x, y) in enumerate(((21, 9), (32, 9), (43, 9), (21, 21), (32, 21), (43, 21))):
        a.part(a.rect(x - 4, y - 4, x + 5, y + 5), GUNMETAL, bevel=1, base=2)
        a.part(a.rect(x - 2, y - 2, x + 3, y + 3), BLACK, "flat", base=0, cast=False, rim=False)
        if (i + frame) % 3 == 0:
            a.glow(x + 0.5, y + 0.5, 1.8, G_AMBER, hot=1, socket=0)
    # the column
    a.part(a.poly([(9, 30), (55, 30), (57, 122), (51, 134), (13, 134), (7, 122)]), STEEL, "cylx",
           axis=(c, 25), tex=0.3)
    for y in (36, 60, 84, 108):
        a.part(a.rect(7, y, 57, y + 6), GUNMETAL, "cylx", axis=(c, 26), lo=1, hi=4)
        a.rivets(11, y + 3, 53, y + 3, 7)
    for y in range(46, 58, 3):
        a.seam(17, y, 47, y, 1)
    a.vent(17, 67, 30, 80, horizontal=True)
    a.vent(34, 67, 47, 80, horizontal=True)
    a.pipe(12, 40, 12, 128, 4, GUNMETAL, bands=3)
    a.pipe(52, 40, 52, 128, 4, GUNMETAL, bands=3)
    a.part(a.rect(21, 89, 43, 105), GUNMETAL, bevel=1, base=2)
    a.hazard(a.rect(22, 90, 42, 93), 2)
    for k, y in enumerate((96, 100)):
        for x in (25, 30, 35):
            a.lamp(x, y, G_RED, (x // 5 + k + frame) % 2 == 0)
    a.part(a.rect(20, 112, 44, 126), CRIMSON, bevel=2, base=3)
    a.seam(20, 119, 44, 119, 1)
    # foot bracket the side gun hangs from
    a.part(a.poly([(10, 128), (54, 128), (56, 140), (47, 149), (17, 149), (8, 140)]), GUNMETAL, bevel=2, base=3)
    a.hazard(a.rect(17, 141, 47, 145), 3)
    if phase:
        damage_spots(a, [(20, 52, 6), (44, 116, 5), (40, 16, 4)], 2710, frame,
                     cracks=[(40, 44, 14), (22, 122, 10), (16, 86, 10)])
    return a


def damage_spots(a, spots, seed, frame, cracks=()):
    for i, (x, y, r) in enumerate(spots):
        a.scorch(a.disc(x, y, r * 2.2), seed + i, 0.9, scale=3.5)
    for i, (x, y, r) in enumerate(spots):
        a.hole(a.disc(x, y, r), seed + 10 + i)
    for i, (x, y, ln) in enumerate(cracks):
        a.crack(x, y, ln, seed + 20 + i)
    if spots:
        a.sparks(set().union(*[a.disc(x, y, r + 2) for x, y, r in spots]), seed + 30 + frame, 2 + len(spots))


def armour_270(phase, frame):
    """The fortress's hull: gun decks either side of the bay the cannon slides in; the towers
    stand over its ends."""
    a = Art(192, 96, seed=270)
    a.part(a.poly([(0, 14), (14, 2), (178, 2), (192, 14), (192, 80), (180, 94), (12, 94), (0, 80)]), GUNMETAL,
           bevel=3, base=3, tex=0.5)
    for s in (-1, 1):
        x0 = 22 if s < 0 else 122
        # deck: a lit upper plate and a shadowed lower one, each with two gun ports
        a.part(a.poly([(x0, 12), (x0 + 48, 12), (x0 + 48, 46), (x0, 46)]), STEEL, bevel=3, base=4, tex=0.4)
        a.sheen(a.rect(x0, 12, x0 + 48, 46), 4, 0.25)
        a.part(a.poly([(x0, 50), (x0 + 48, 50), (x0 + 48, 84), (x0 + 40, 88), (x0 + 8, 88), (x0, 84)]), STEEL,
               bevel=3, base=3, tex=0.4)
        for k in range(2):
            for j in range(2):
                px, py = x0 + 13 + k * 22, 29 + j * 38
                a.part(a.disc(px, py, 9), GUNMETAL, bevel=2, base=3)
                a.part(a.disc(px, py, 6), STEEL, "dome", lo=1, hi=5)
                a.part(a.disc(px + 1, py + 1, 2), BLACK, "flat", base=0, rim=False, cast=False)
                a.pipe(px + (3 if k else -3), py + 3, px + (6 if k else -6), py + 12, 3, GUNMETAL)
        a.rivets(x0 + 3, 15, x0 + 45, 15, 6)
        a.rivets(x0 + 3, 53, x0 + 45, 53, 6)
        a.vent(x0 + 18, 20, x0 + 30, 38, horizontal=True)
        a.part(a.rect(x0 + 2, 46, x0 + 46, 50), CRIMSON, "flat", base=3, cast=False)
    # crimson trim along both edges
    a.part(a.poly([(14, 2), (178, 2), (186, 8), (6, 8)]), CRIMSON, bevel=1, base=3)
    a.part(a.poly([(6, 88), (186, 88), (180, 94), (12, 94)]), CRIMSON, bevel=1, base=2)
    # the bay: rails and the carriage track, hazard-edged
    a.part(a.rect(72, 4, 120, 92), GUNMETAL, bevel=2, base=2)
    a.part(a.rect(76, 8, 116, 88), BLACK, "flat", base=2, cast=False)
    for x in (82, 110):
        a.pipe(x, 8, x, 88, 5, STEEL)
    for y in range(12, 88, 7):
        a.seam(86, y, 106, y, 1)
    a.hazard(a.rect(72, 86, 120, 92), 3)
    a.hazard(a.rect(72, 4, 120, 8), 3)
    for x in (90, 101):
        a.lamp(x, 80, G_RED, (x < 96) == (frame == 0))
    for x in (6, 185):
        a.lamp(x, 46, G_CYAN, frame == 0)
    if phase:
        damage_spots(a, [(40, 70, 7), (156, 24, 7), (130, 76, 5), (58, 22, 4)], 2700, frame,
                     cracks=[(64, 30, 16), (140, 60, 14), (28, 40, 12), (170, 76, 10)])
    # the towers stand over both ends: carry their pixels so the drawing order does not matter
    t = tower_271(phase, frame)
    for y in range(96):
        for x in range(21):
            for sx, tx in ((x, 43 + x), (171 + x, x)):
                if t.rp[y + 16][tx] is not None:
                    a.rp[y][sx], a.lv[y][sx] = t.rp[y + 16][tx], t.lv[y + 16][tx]
    return a


def fortress_core(phase, frame):
    """The controller's body 274 sits in the middle of the hull's bay: the same pixels."""
    return armour_270(phase, frame).cell(80, 48, 32, 32, open_edges="lrtb")


def leg_272(phase, frame):
    """A leg: a hydraulic strut from under the hull down to a broad clawed foot (drawn behind the
    hull, so mostly the foot shows). Its two frames work it: the strut takes the weight (the foot
    rides up on the rod, which slides into its sleeve), the knee lamp blinks, the foot's hazard band
    crawls and the claws splay to grip."""
    a = Art(64, 64, seed=272)
    c = 32
    up = 3 if frame else 0          # the foot pushed up as the strut takes the weight
    grip = 3 if frame else 0
    a.part(a.rect(c - 12, 0, c + 12, 14), GUNMETAL, bevel=2, base=3)
    a.pipe(c - 6, 2, c - 6, 40 - up, 9, STEEL, bands=2)
    a.pipe(c + 7, 6, c + 7, 38 - up, 6, GUNMETAL)
    # the bright rod out of its sleeve, shorter as the strut closes
    a.part(a.rect(c + 5, 8, c + 9, 28 - up), STEEL, "cylx", axis=(c + 7, 2.5), lo=3, hi=5, cast=False)
    a.part(a.rect(c + 4, 28 - up, c + 10, 31 - up), GUNMETAL, "cylx", axis=(c + 7, 3), lo=1, hi=4, cast=False)
    a.part(a.disc(c, 38 - up, 8), CRIMSON, "dome", lo=1, hi=5)
    a.part(a.disc(c, 38 - up, 3), GUNMETAL, "flat", base=1, cast=False)
    if frame:
        a.glow(c, 38 - up, 1.6, G_RED, hot=1, socket=0)
    a.part(a.poly([(c - 28, 48 - up), (c - 16, 40 - up), (c + 16, 40 - up), (c + 28, 48 - up), (c + 26, 56 - up),
                   (c - 26, 56 - up)]), GUNMETAL, bevel=3, base=3, tex=0.4)
    a.part(a.poly([(c - 20, 44 - up), (c + 20, 44 - up), (c + 22, 48 - up), (c - 22, 48 - up)]), CRIMSON, bevel=1,
           base=3)
    a.hazard(a.rect(c - 18, 50 - up, c + 18, 53 - up), 2, shift=2 * frame)
    # the claws stay on the ground; gripping, they splay outwards and bite in
    for x in (-22, -8, 8, 22):
        out = (-grip if x < 0 else grip) * (1 if abs(x) > 10 else 0.5)
        a.part(a.poly([(c + x - 5, 54 - up), (c + x + 5, 54 - up), (c + x + 2 + out, 63), (c + x - 2 + out, 63)]),
               STEEL, bevel=1, base=3)
    if phase:
        damage_spots(a, [(c + 12, 50 - up, 3)], 2720, frame, cracks=[(c - 6, 18, 8)])
    return a


def side_gun_273(phase, firing):
    """A side gun under a tower: a crimson mount, a ball turret and two short barrels; firing, the
    barrels recoil and spit a flash."""
    a = Art(25, 20, seed=273)
    c = 12.5
    a.part(a.poly([(1, 3), (5, 0), (20, 0), (24, 3), (24, 8), (1, 8)]), CRIMSON, bevel=1, base=3)
    a.hazard(a.rect(3, 1, 22, 3), 2)
    a.part(a.disc(c, 7, 5.5), GUNMETAL, "dome", lo=1, hi=5)
    rec = 2 if firing else 0
    for dx in (-3, 3):
        a.pipe(c + dx - 0.5, 9, c + dx - 0.5, 14 - rec, 3, STEEL)
    a.lamp(11, 5, G_RED, firing)
    if firing:
        flash = {p for p in a.poly([(c - 8, 11), (c + 8, 11), (c + 6, 17), (c + 3, 15), (c, 20), (c - 3, 15),
                                    (c - 6, 17)]) if a.rp[p[1]][p[0]] is None}
        a.part(flash, G_AMBER, "radial", sphere=(c, 11, 8, 9), lo=2, hi=5, rim=False, cast=False)
    if phase:
        a.scorch(a.rect(0, 0, 25, 10), 2730, 0.9, scale=2.5)
        a.crack(5, 4, 5, 2731)
    return a


def cannon_240(phase, frame, body=True, core=True):
    """The fortress cannon: a yoke hanging from the fortress, a heavy ball mount with the core in
    it, and a short wide barrel; the large orbs leave its muzzle."""
    a = Art(96, 96, seed=240)
    c = 48
    if body:
        for s in (-1, 1):
            a.part(a.poly([(c + s * 22, 0), (c + s * 34, 0), (c + s * 47, 24), (c + s * 47, 58), (c + s * 34, 72),
                           (c + s * 26, 56)]), GUNMETAL, bevel=3, base=3, tex=0.4)
            a.part(a.poly([(c + s * 24, 2), (c + s * 32, 2), (c + s * 38, 14), (c + s * 30, 14)]), CRIMSON,
                   bevel=1, base=3)
            a.pipe(c + s * 28, 2, c + s * 38, 30, 5, GUNMETAL, bands=1)
            a.vent(int(c + s * 40 - 4), 34, int(c + s * 40 + 4), 54, horizontal=True)
            a.lamp(int(c + s * 41) - 1, 60, G_RED, (s > 0) == (frame == 0))
        a.part(a.rect(c - 16, 62, c + 16, 96), GUNMETAL, "cylx", axis=(c, 16))
        for y in (70, 80):
            a.part(a.rect(c - 17, y, c + 17, y + 4), STEEL, "cylx", axis=(c, 17), lo=1, hi=5)
        a.part(a.ellipse(c, 90, 15, 5), BLACK, "flat", base=0)
        a.part(a.ellipse(c, 90, 10, 3.5), G_RED, "radial", lo=1, hi=3 + frame, rim=False, cast=False)
        a.part(a.disc(c, 44, 30), STEEL, bevel=4, base=3, tex=0.4)
        a.sheen(a.disc(c, 44, 30), 4, 0.28)
        a.part(a.ring(c, 44, 26, 30), GUNMETAL, "pillow", bevel=2, base=3)
        for i in range(12):
            ang = math.radians(30 * i)
            a.rivet(int(c + 27 * math.cos(ang)), int(44 + 27 * math.sin(ang)))
    if core:
        cores.coil_chamber(a, c, 44, 22, G_RED if phase == 0 else G_MAGMA, 1 if frame == 0 else 0.8, frame)
    if phase and body:
        damage_spots(a, [(18, 28, 5), (74, 50, 5), (36, 22, 3)], 2400, frame, cracks=[(62, 20, 12), (30, 60, 10)])
    return a


def cannon_core_242(frame):
    """The cannon's second form: its core torn out of the mount, torn struts trailing, rising on
    four thrusters."""
    full = cannon_240(1, frame, body=False)
    a = Art(64, 64, seed=242)
    for s in (-1, 1):
        a.part(a.poly([(32 + s * 14, 30), (32 + s * 29, 40), (32 + s * 27, 48), (32 + s * 14, 42)]), GUNMETAL,
               bevel=1, base=3)
        for nx in (32 + s * 24,):
            a.part(a.poly([(nx - 4, 44), (nx + 4, 44), (nx + 5, 52), (nx - 5, 52)]), STEEL, bevel=1, base=3)
            flame = a.poly([(nx - 4, 52), (nx + 4, 52), (nx, 64 - frame * 4)])
            flame = {p for p in flame if a.rp[p[1]][p[0]] is None}
            a.part(flame, G_AMBER, "radial", sphere=(nx, 52, 5, 11 - frame * 3), lo=2, hi=5, rim=False, cast=False)
        a.pipe(32 + s * 14, 18, 32 + s * 28, 8, 3, GUNMETAL)
        a.part(a.poly([(32 + s * 28, 6), (32 + s * 31, 9), (32 + s * 27, 12)]), BLACK, "flat", base=0, cast=False)
    for y in range(64):
        for x in range(64):
            if full.rp[y + 16][x + 16] is not None:
                a.rp[y][x], a.lv[y][x] = full.rp[y + 16][x + 16], full.lv[y + 16][x + 16]
    a.hole(a.disc(18, 24, 3.5), 2421, glow=G_MAGMA)
    a.crack(44, 18, 9, 2422)
    a.sparks(a.disc(18, 24, 5), 2423 + frame, 3)
    return a


def en_60(sheet):
    for col, (phase, frame) in enumerate(PHASE_FRAMES):
        put(sheet, col, 0, cannon_240(phase, frame).cell())


def en_61(sheet):
    # its ends lie inside the towers, so they get no outline
    for col, (phase, frame) in enumerate(PHASE_FRAMES):
        put(sheet, col, 0, armour_270(phase, frame).cell(open_edges="lr"))


def en_62(sheet):
    for col, (phase, frame) in enumerate(PHASE_FRAMES):
        put(sheet, col, 0, tower_271(phase, frame).cell())


def en_63(sheet):
    for col, (phase, frame) in enumerate(PHASE_FRAMES):
        put(sheet, col, 0, leg_272(phase, frame).cell())


def en_64(sheet):
    for phase in (0, 1):
        for col in range(2):
            put(sheet, col, phase, side_gun_273(phase, col == 1).cell())
