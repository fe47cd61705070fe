"""Bosses of the three final areas: the dark hole's living orb cannon (230, 231) and the shards of
its shell, the control center's fortress (210) with its wall guns (211) and beam gunship (212),
and the air fortress that walks on two legs (270-274) carrying the cannon (240, 242), followed
by the last boss (241) and its wreck (243).

Boss cells follow one rule: column 0 and 1 are the first phase (two frames that alternate),
2 and 3 the second phase; a part takes the phase of its boss."""
import math

from bosskit import (Art, BLACK, BONE, BRASS, CRIMSON, FLESH, G_AMBER, G_CYAN, G_GREEN, G_MAGMA,
                     G_PINK, G_RED, G_VIOLET, GOLD, GUNMETAL, HAZARD, NAVAL, OBSIDIAN, RUST,
                     SINEW, STEEL, put)

PHASE_FRAMES = ((0, 0), (0, 1), (1, 0), (1, 1))     # (phase, frame) of columns 0-3


def octagon(cx, cy, r, cut):
    return [(cx - r + cut, cy - r), (cx + r - cut, cy - r), (cx + r, cy - r + cut), (cx + r, cy + r - cut),
            (cx + r - cut, cy + r), (cx - r + cut, cy + r), (cx - r, cy + r - cut), (cx - r, cy - r + cut)]


# -- area 9: the fortress 210 (EN 47) ---------------------------------------------------------

def fortress_210(phase, frame):
    a = Art(96, 96, seed=210)
    c = 48
    # ground plinth and the armoured octagon
    a.part(a.poly(octagon(c, c, 47.5, 15)), NAVAL, bevel=2, base=2, tex=0.5)
    a.hazard(a.poly(octagon(c, c, 44, 14)) - a.poly(octagon(c, c, 41, 13)), width=3)
    a.part(a.poly(octagon(c, c, 40, 13)), STEEL, bevel=3, base=3, tex=0.6, grad=0.8)
    for i in range(8):
        ang = math.radians(22.5 + 45 * i)
        a.seam(c + 20 * math.cos(ang), c + 20 * math.sin(ang), c + 39 * math.cos(ang), c + 39 * math.sin(ang))
    # corner gun pods on the diagonals
    for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        px, py = c + sx * 33, c + sy * 33
        a.part(a.disc(px, py, 9), GUNMETAL, bevel=2, base=3)
        a.part(a.disc(px, py, 6), STEEL, "dome", lo=1, hi=4)
        a.pipe(px + sx * 3, py + sy * 3, px + sx * 10, py + sy * 10, 3, GUNMETAL)
        on = (sx * sy > 0) == (frame == 0)
        a.lamp(px - 1, py - 1, G_CYAN, on)
    # launch bays left and right of the centre (the pieces leave from here)
    for sx in (-1, 1):
        bx = c + sx * 27
        a.part(a.rect(bx - 6, c - 13, bx + 6, c + 13), GUNMETAL, bevel=1, base=2)
        a.vent(bx - 4, c - 11, bx + 4, c + 11, horizontal=True, pitch=3)
        a.hazard(a.rect(bx - 6, c - 13, bx + 6, c - 11), width=2)
        a.hazard(a.rect(bx - 6, c + 11, bx + 6, c + 13), width=2)
    # upper control block and lower heat sink
    a.part(a.rect(c - 13, 10, c + 13, 24), STEEL, bevel=2, base=3)
    for i in range(3):
        a.part(a.rect(c - 10 + i * 7, 13, c - 5 + i * 7, 21), GUNMETAL, bevel=1, base=2, cast=False)
        a.lamp(c - 8 + i * 7, 15, G_AMBER, (i + frame) % 2 == 0)
    a.part(a.rect(c - 14, 72, c + 14, 86), GUNMETAL, bevel=1, base=3)
    a.vent(c - 12, 74, c + 12, 84, horizontal=False, pitch=2)
    # the beam emitter: a heavy collar round a great lens
    a.part(a.disc(c, c, 22), GUNMETAL, bevel=3, base=3)
    for i in range(12):
        ang = math.radians(30 * i + 15)
        a.seam(c + 15 * math.cos(ang), c + 15 * math.sin(ang), c + 21 * math.cos(ang), c + 21 * math.sin(ang),
               depth=1)
    a.part(a.ring(c, c, 14, 17), STEEL, "pillow", bevel=2, base=3)
    hot = 1 if (phase or frame == 0) else 0.7
    a.glow(c, c, 12 if phase == 0 else 13, G_PINK if phase == 0 else G_VIOLET, hot=hot)
    a.part(a.ring(c, c, 7, 8.5), G_VIOLET, "flat", base=2 + frame, rim=False, cast=False)
    if phase:
        a.scorch(a.opaque(), 2101, 0.8)
        a.hole(a.disc(22, 24, 7), 2102, glow=G_MAGMA)
        a.hole(a.ellipse(74, 70, 8, 6), 2103, glow=G_MAGMA)
        a.crack(60, 14, 16, 2104)
        a.crack(14, 58, 14, 2105)
        a.crack(80, 40, 12, 2106, glow=None)
        a.sparks(a.disc(22, 24, 9) | a.disc(74, 70, 9), 2107 + frame, 5)
        a.glow(c, c, 9, G_PINK, hot=1)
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
    """Area 8: a living orb cannon, a bony carapace grown round one great eye, spitting orbs from
    two lipped mouths. `shell`/`core` leave out one of the two (the shards, the second form)."""
    a = Art(96, 96, seed=230)
    c = 48
    if shell:
        for i in range(9):
            ang = math.radians(200 + i * 17.5)
            ux, uy = math.cos(ang), math.sin(ang)
            a.part(a.poly([(c + ux * 30 - uy * 4, c - 6 + uy * 30 + ux * 4), (c + ux * 47, c - 6 + uy * 45),
                           (c + ux * 30 + uy * 4, c - 6 + uy * 30 - ux * 4)]), BONE, bevel=2, base=3)
        a.part(a.ellipse(c, c - 2, 46, 38), SINEW, "pillow", bevel=6, base=3, tex=0.5)
        for i in range(7):
            ang = math.radians(205 + i * 22)
            a.part(a.capsule(c + 16 * math.cos(ang), c + 14 * math.sin(ang), c + 42 * math.cos(ang),
                             c - 2 + 34 * math.sin(ang), 6), BONE, "pillow", bevel=3, base=3)
        a.part(a.ellipse(c, c + 10, 40, 26), FLESH, "pillow", bevel=6, base=3, tex=0.6)
        for s in (-1, 1):
            mx, my = c + s * 28, 64
            a.part(a.ellipse(mx, my, 16, 15), BONE, "pillow", bevel=4, base=3)
            for k in range(7):
                ang = math.radians(k * 51 + 10)
                tx, ty = mx + 10 * math.cos(ang), my + 9 * math.sin(ang)
                a.part(a.poly([(tx, ty), (tx + 3 * math.cos(ang + 1.6), ty + 3 * math.sin(ang + 1.6)),
                               (mx + 6 * math.cos(ang), my + 5 * math.sin(ang))]), BONE, "flat", base=4,
                       cast=False)
            a.part(a.ellipse(mx, my, 9, 8), FLESH, "flat", base=0)
            a.glow(mx, my + 1, 6 if frame == 1 else 5, G_PINK, hot=1 if frame == 1 else 0.7, socket=0)
    if core:
        a.part(a.disc(c, c - 4, 21), SINEW, "pillow", bevel=4, base=3)
        for i in range(10):
            ang = math.radians(i * 36 + 18)
            a.part(a.capsule(c + 15 * math.cos(ang), c - 4 + 15 * math.sin(ang), c + 20 * math.cos(ang),
                             c - 4 + 20 * math.sin(ang), 3), FLESH, "pillow", bevel=1.5, base=3, cast=False)
        a.part(a.disc(c, c - 4, 15), BONE, "dome", lo=1, hi=5)
        a.part(a.disc(c, c - 4, 12), BLACK, "flat", base=1)
        a.glow(c, c - 4, 11, G_GREEN if phase == 0 else G_AMBER, hot=1 if frame == 0 else 0.85, socket=0)
        a.part(a.ellipse(c, c - 4, 2.5, 8 if frame == 0 else 6), BLACK, "flat", base=0, rim=False, cast=False)
    if phase and shell:
        a.scorch(a.disc(18, 30, 14) | a.disc(80, 38, 12), 2301, 0.8, scale=3)
        a.hole(a.ellipse(18, 30, 6, 5), 2302, glow=G_PINK, inner=FLESH)
        a.crack(78, 30, 14, 2303, glow=G_PINK)
        a.crack(30, 80, 10, 2304, glow=G_PINK)
        a.sparks(a.disc(18, 30, 8), 2305 + frame, 4, rp=G_PINK)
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
        gone = shell.disc(48, 44, 23) | core
        for (x, y) in gone:
            shell.rp[y][x] = None
        # torn down the middle
        for y in range(96):
            for x in range(42, 55):
                if abs(x + 0.5 - 48 - 2.5 * math.sin(y / 5.0)) < 2.5:
                    shell.rp[y][x] = None
        op = shell.opaque()
        for (x, y) in op:
            if any((x + dx, y + dy) not in op and shell.inside(x + dx, y + dy) and
                   ((x + dx, y + dy) in gone or 40 <= x + dx <= 56)
                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (2, 0), (-2, 0))):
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
    """The second form 231: the naked eye of 230 with its nerves trailing, pulsing (frames 0-2)."""
    a = Art(64, 64, seed=231)
    c = 32
    for i in range(8):
        ang = math.radians(i * 45 + 22.5 + frame * 6)
        pts = []
        for k in range(6):
            r = 14 + k * 3.4
            w = math.sin(k * 1.3 + frame * 1.1 + i) * 2.5
            pts.append((c + r * math.cos(ang) - w * math.sin(ang), c + r * math.sin(ang) + w * math.cos(ang)))
        for k in range(len(pts) - 1):
            a.part(a.capsule(pts[k][0], pts[k][1], pts[k + 1][0], pts[k + 1][1], 4.5 - k * 0.6), FLESH,
                   "pillow", bevel=1.5, base=3, cast=False)
        a.glow(pts[-1][0], pts[-1][1], 1.5, G_PINK, hot=1 if (i + frame) % 3 == 0 else 0.6, socket=0)
    pulse = (0, 1, 2)[frame]
    a.part(a.disc(c, c, 19 + pulse * 0.6), SINEW, "pillow", bevel=4, base=3, tex=0.5)
    a.part(a.disc(c, c, 15), BONE, "dome", lo=1, hi=5)
    a.part(a.disc(c, c, 12), BLACK, "flat", base=1)
    a.glow(c, c, 11, G_AMBER, hot=1 if frame != 1 else 0.85, socket=0)
    a.part(a.ellipse(c, c, 2.5, 8 - pulse), BLACK, "flat", base=0, rim=False, cast=False)
    return a


# -- area 10: the walking fortress (EN 60-64, EN 6 row 5) and the cannon's second form ----------
# Placed round the controller's corner (0, 0): armour at (-80, -48), towers at (-123, -64) and
# (91, -64), side guns at (-99, 78) and (106, 78), legs at (-55, reach) and (23, reach) behind,
# the cannon at (-32, -70 .. -45) in front, the core at (0, 0).

def tower_271(phase, frame):
    a = Art(64, 150, seed=271)
    c = 32
    # missile head on top (it fires straight up)
    a.part(a.poly([(8, 8), (16, 0), (48, 0), (56, 8), (58, 30), (6, 30)]), RUST, bevel=2, base=3, tex=0.4)
    for i, (x, y) in enumerate(((20, 8), (32, 8), (44, 8), (20, 20), (32, 20), (44, 20))):
        a.part(a.rect(x - 4, y - 3, x + 4, y + 5), GUNMETAL, bevel=1, base=2)
        a.part(a.rect(x - 2, y - 1, x + 2, y + 3), BLACK, "flat", base=0, cast=False, rim=False)
        if (i + frame) % 3 == 0:
            a.glow(x, y + 1, 1.5, G_AMBER, hot=1, socket=0)
    # the column
    a.part(a.poly([(10, 28), (54, 28), (56, 120), (50, 134), (14, 134), (8, 120)]), NAVAL, "cylx",
           axis=(c, 24), tex=0.4)
    for y in (34, 58, 82, 106):
        a.part(a.rect(8, y, 56, y + 6), RUST, "cylx", axis=(c, 25), lo=1, hi=5)
        a.rivets(12, y + 3, 52, y + 3, 8)
    for y in range(44, 56, 3):
        a.seam(16, y, 48, y, 1)
    a.vent(18, 66, 30, 78, horizontal=True)
    a.vent(34, 66, 46, 78, horizontal=True)
    a.pipe(13, 40, 13, 128, 3, GUNMETAL, bands=3)
    a.pipe(51, 40, 51, 128, 3, GUNMETAL, bands=3)
    a.part(a.rect(22, 88, 42, 104), GUNMETAL, bevel=1, base=2)
    a.hazard(a.rect(23, 89, 41, 92), 2)
    for k, y in enumerate((95, 99)):
        for x in (25, 30, 35):
            a.lamp(x, y, G_RED, (x // 5 + k + frame) % 2 == 0)
    # foot bracket the side gun hangs from
    a.part(a.poly([(12, 128), (52, 128), (54, 140), (46, 149), (18, 149), (10, 140)]), RUST, bevel=2, base=3)
    a.hazard(a.rect(18, 142, 46, 145), 3)
    if phase:
        damage_spots(a, [(20, 50, 5), (44, 114, 5)], 2710, frame, cracks=[(40, 40, 14), (22, 120, 10)])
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
    """The fortress's hull: decks with gun ports either side of the bay the cannon slides in; the
    towers stand over its ends."""
    a = Art(192, 96, seed=270)
    a.part(a.poly([(0, 14), (14, 2), (178, 2), (192, 14), (192, 80), (180, 94), (12, 94), (0, 80)]), RUST,
           bevel=3, base=3, tex=0.6, grad=0.5)
    for s in (-1, 1):
        # deck plating with round gun ports
        x0 = 24 if s < 0 else 120
        a.part(a.rect(x0, 10, x0 + 48, 86), NAVAL, bevel=2, base=3, tex=0.5)
        for k in range(2):
            for j in range(2):
                px, py = x0 + 13 + k * 22, 26 + j * 40
                a.part(a.disc(px, py, 8), GUNMETAL, bevel=2, base=3)
                a.part(a.disc(px, py, 5.5), STEEL, "dome", lo=1, hi=5)
                a.pipe(px, py, px + (4 if k else -4), py + 7, 2.5, GUNMETAL)
        a.seam(x0, 46, x0 + 48, 46)
        a.rivets(x0 + 3, 13, x0 + 45, 13, 6)
        a.rivets(x0 + 3, 83, x0 + 45, 83, 6)
        a.vent(x0 + 18, 38, x0 + 30, 54, horizontal=True)
    # the bay: rails and the carriage track, hazard-edged
    a.part(a.rect(72, 4, 120, 92), GUNMETAL, bevel=2, base=2)
    a.part(a.rect(76, 6, 116, 90), BLACK, "flat", base=2, cast=False)
    for x in (82, 110):
        a.pipe(x, 6, x, 90, 4, STEEL)
    for y in range(10, 90, 8):
        a.seam(86, y, 106, y, 1)
    a.hazard(a.rect(72, 86, 120, 92), 3)
    a.hazard(a.rect(72, 4, 120, 8), 3)
    for x in (90, 101):
        a.lamp(x, 80, G_RED, (x < 96) == (frame == 0))
    for s, x in ((-1, 6), (1, 185)):
        a.lamp(x, 46, G_CYAN, frame == 0)
    if phase:
        damage_spots(a, [(40, 70, 6), (156, 22, 6), (128, 74, 4)], 2700, frame,
                     cracks=[(60, 20, 16), (140, 60, 14), (20, 50, 10)])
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
    """A leg: a hydraulic strut from under the hull down to a clawed foot (drawn behind)."""
    a = Art(64, 64, seed=272)
    c = 32
    a.part(a.rect(c - 10, 0, c + 10, 16), GUNMETAL, bevel=2, base=3)
    a.pipe(c - 5, 4, c - 5, 44, 7, STEEL, bands=2)
    a.pipe(c + 6, 8, c + 6, 42, 5, NAVAL)
    a.part(a.rect(c + 4, 10, c + 8, 30), STEEL, "cylx", axis=(c + 6, 2.5), lo=3, hi=5, cast=False)
    a.part(a.disc(c, 42, 7), RUST, "dome", lo=1, hi=5)
    a.part(a.poly([(c - 22, 48), (c - 12, 42), (c + 12, 42), (c + 22, 48), (c + 20, 56), (c - 20, 56)]), RUST,
           bevel=2, base=3, tex=0.4)
    a.hazard(a.rect(c - 14, 45, c + 14, 48), 2)
    for x in (-18, -6, 6, 18):
        a.part(a.poly([(c + x - 4, 54), (c + x + 4, 54), (c + x + 1, 63), (c + x - 1, 63)]), GUNMETAL, bevel=1,
               base=3)
    if phase:
        damage_spots(a, [(c + 10, 50, 3)], 2720, frame, cracks=[(c - 5, 20, 8)])
    return a


def side_gun_273(phase, firing):
    a = Art(25, 20, seed=273)
    c = 12.5
    a.part(a.poly([(2, 3), (6, 0), (19, 0), (23, 3), (23, 9), (2, 9)]), RUST, bevel=1, base=3)
    a.part(a.disc(c, 7, 6), GUNMETAL, "dome", lo=1, hi=5)
    rec = 2 if firing else 0
    for dx in (-3, 3):
        a.pipe(c + dx - 0.5, 9, c + dx - 0.5, 18 - rec, 3, STEEL)
    a.lamp(11, 5, G_RED, firing)
    if firing:
        for dx in (-3, 3):
            x = c + dx - 0.5
            flash = {p for p in a.poly([(x - 3, 17 - rec), (x + 3, 17 - rec), (x, 20)]) if a.rp[p[1]][p[0]] is None}
            a.part(flash, G_AMBER, "flat", base=5, rim=False, cast=False)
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
            a.part(a.poly([(c + s * 22, 0), (c + s * 34, 0), (c + s * 46, 24), (c + s * 46, 58), (c + s * 34, 70),
                           (c + s * 26, 56)]), STEEL, bevel=3, base=3, tex=0.4)
            a.pipe(c + s * 28, 2, c + s * 38, 30, 5, GUNMETAL, bands=1)
            a.vent(int(c + s * 40 - 4), 34, int(c + s * 40 + 4), 54, horizontal=True)
            a.lamp(int(c + s * 41) - 1, 60, G_RED, (s > 0) == (frame == 0))
        a.part(a.rect(c - 16, 62, c + 16, 96), GUNMETAL, "cylx", axis=(c, 16))
        for y in (70, 80):
            a.part(a.rect(c - 17, y, c + 17, y + 4), STEEL, "cylx", axis=(c, 17), lo=1, hi=5)
        a.part(a.ellipse(c, 90, 15, 5), BLACK, "flat", base=0)
        a.part(a.ellipse(c, 90, 10, 3.5), G_RED, "radial", lo=1, hi=3 + frame, rim=False, cast=False)
        a.part(a.disc(c, 44, 30), STEEL, bevel=4, base=3, tex=0.4)
        for i in range(12):
            ang = math.radians(30 * i)
            a.rivet(int(c + 27 * math.cos(ang)), int(44 + 27 * math.sin(ang)))
    if core:
        a.part(a.disc(c, 44, 22), GUNMETAL, bevel=3, base=3)
        a.part(a.ring(c, 44, 13, 17), BRASS, "pillow", bevel=2, base=3)
        for i in range(8):
            ang = math.radians(45 * i + 22.5)
            a.seam(c + 13 * math.cos(ang), 44 + 13 * math.sin(ang), c + 17 * math.cos(ang), 44 + 17 * math.sin(ang),
                   1)
        a.glow(c, 44, 12, G_RED if phase == 0 else G_MAGMA, hot=1 if frame == 0 else 0.8)
    if phase and body:
        damage_spots(a, [(18, 28, 5), (74, 50, 5), (36, 22, 3)], 2400, frame, cracks=[(62, 20, 12), (30, 60, 10)])
    return a


def cannon_core_242(frame):
    """The cannon's second form: its core torn out of the mount, rising on its thrusters."""
    full = cannon_240(1, frame, body=False)
    a = Art(64, 64, seed=242)
    for y in range(64):
        for x in range(64):
            a.rp[y][x], a.lv[y][x] = full.rp[y + 16][x + 16], full.lv[y + 16][x + 16]
    for s in (-1, 1):
        a.part(a.rect(32 + s * 20 - 4, 44, 32 + s * 20 + 4, 56), GUNMETAL, bevel=1, base=3)
        flame = {p for p in a.poly([(32 + s * 20 - 4, 56), (32 + s * 20 + 4, 56), (32 + s * 20, 64 - frame * 3)])}
        a.part(flame, G_AMBER, "radial", sphere=(32 + s * 20, 56, 5, 9), lo=2, hi=5, rim=False, cast=False)
        a.pipe(32 + s * 12, 18, 32 + s * 27, 10, 3, GUNMETAL)
    a.hole(a.disc(18, 24, 3), 2421, glow=G_MAGMA)
    a.crack(42, 20, 8, 2422)
    return a


def en_60(sheet):
    for col, (phase, frame) in enumerate(PHASE_FRAMES):
        put(sheet, col, 0, cannon_240(phase, frame).cell())


def en_61(sheet):
    for col, (phase, frame) in enumerate(PHASE_FRAMES):
        put(sheet, col, 0, armour_270(phase, frame).cell())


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
