"""Area bosses of the regular areas and the arena, their parts, and the power-up carrier.

Boss cells follow one rule: columns 0 and 1 are the first phase (two frames that alternate), 2
and 3 the second phase, battle-damaged; a part takes the phase of its boss. Parts of one boss
share its materials and are drawn so that they meet where the boss places them; where a part lies
over its boss, both cells hold the same pixels there, so either may be drawn on top."""
import math

from bosskit import (Art, BLACK, BONE, BRASS, CRIMSON, G_AMBER, G_BLUE, G_CYAN, G_MAGMA, G_PINK,
                     G_RED, G_VIOLET, GOLD, GUNMETAL, HAZARD, HULL, IRON, KHAKI, NAVAL, NAVY, OBSIDIAN,
                     ROCK, RUST, STEEL, VIOLET, WHITE, put)
import final_bosses
from palette import AMBER, GLASS, GUNMETAL as GUNMETAL_M, HOT, RED, STEEL as STEEL_M, WHITE as WHITE_C
from pixel import Pen
from parts import finish

PHASE_FRAMES = final_bosses.PHASE_FRAMES


def each_phase(sheet, paint, row=0):
    for col, (phase, frame) in enumerate(PHASE_FRAMES):
        put(sheet, col, row, paint(phase, frame))


def damage(a, spots, seed, frame, cracks=(), glow=G_MAGMA):
    """Second-phase wear: holes blown in the armour with soot round them, glowing cracks, sparks."""
    for i, (x, y, r) in enumerate(spots):
        a.scorch(a.disc(x, y, r * 2.2), seed + i, 0.9, scale=3.5)
    for i, (x, y, r) in enumerate(spots):
        a.hole(a.disc(x, y, r), seed + 10 + i, glow=glow)
    for i, (x, y, ln) in enumerate(cracks):
        a.crack(x, y, ln, seed + 20 + i, glow=glow)
    if spots:
        a.sparks(set().union(*[a.disc(x, y, r + 2) for x, y, r in spots]), seed + 30 + frame, 2 + len(spots))


# -- power-up carrier (EN 6 row 0) and the walking fortress's core (EN 6 row 5) -----------------

def en_6(sheet):
    """Row 0: power-up carrier swinging through five cells (0 and 4 the ends of the swing).
    Row 5 columns 0-3: the walking fortress's core, a piece of the armour it sits in."""
    for col in range(5):
        c = sheet.cell(col, 0)
        p = Pen(c, oy=13, angle=(col - 2) * 14)
        p.poly([(-15, -6), (-10, -11), (10, -11), (15, -6), (10, -2), (-10, -2)], GUNMETAL_M, r=2)
        p.rect(-15, -9, -10, -3, RED, r=1)
        p.rect(10, -9, 15, -3, RED, r=1)
        p.line(0, -4, 0, 2, 4, STEEL_M, shade="flat", level=2)
        p.ball(0, 8, 9.5, GLASS)
        p.ball(0, 8.5, 5, AMBER, line=False)
        p.dot(0, 8, HOT)
        p.dot(-5, 3, WHITE_C)
        finish(c)
    for col, (phase, frame) in enumerate(PHASE_FRAMES):
        put(sheet, col, 5, final_bosses.fortress_core(phase, frame))


# -- area 5: boss 215, its armour 251 and gun columns 250 (EN 50, 51, 52) ---------------------
# Across the wall: column, armour, column, armour, boss, armour, column, armour, column.

def wall_boss_215(phase, frame):
    a = Art(32, 128, seed=215)
    # spine: bridge tower on top, reactor in the middle, fan nozzles at the foot
    a.part(a.poly([(4, 6), (10, 0), (22, 0), (28, 6), (30, 16), (30, 112), (27, 124), (16, 128), (5, 124),
                   (2, 112), (2, 16)]), GUNMETAL, bevel=2, base=3, tex=0.4)
    a.part(a.poly([(8, 3), (24, 3), (26, 14), (6, 14)]), CRIMSON, bevel=2, base=3)
    a.part(a.rect(11, 5, 21, 10), G_CYAN, "flat", base=2, rim=True, cast=False)
    a.setlv(a.rect(12, 6, 20, 7), 4)
    for y in (20, 104):
        a.part(a.rect(4, y, 28, y + 6), CRIMSON, bevel=1, base=3)
        a.hazard(a.rect(5, y + 1, 27, y + 5), 2)
    a.vent(7, 29, 25, 43, horizontal=True, pitch=2)
    a.vent(7, 85, 25, 99, horizontal=True, pitch=2)
    for y in (27, 45, 83, 101):
        a.seam(3, y, 29, y)
    a.rivets(4, 48, 4, 80, 8)
    a.rivets(27, 48, 27, 80, 8)
    # the reactor: the one thing on this wall that can be hurt
    a.part(a.disc(16, 64, 14), STEEL, bevel=3, base=3)
    for i in range(8):
        ang = math.radians(45 * i + 22.5)
        a.seam(16 + 10 * math.cos(ang), 64 + 10 * math.sin(ang), 16 + 13 * math.cos(ang),
               64 + 13 * math.sin(ang), 1)
    a.glow(16, 64, 9 + (phase and frame == 0), G_RED, hot=1 if frame == 0 else 0.8)
    for x in (8, 12, 16, 20, 24):
        a.part(a.rect(x - 1, 112, x + 2, 118 - abs(x - 16) // 3), BLACK, "flat", base=1, cast=False)
    for s, y in ((0, 17), (1, 120)):
        a.lamp(5 if s else 25, y, G_AMBER, (s + frame) % 2 == 0)
    if phase:
        damage(a, [(9, 36, 4), (23, 94, 3)], 2150, frame, cracks=[(20, 50, 12), (10, 80, 10)], glow=G_RED)
    return a.cell()


def wall_armour_251(phase, frame):
    a = Art(48, 96, seed=251)
    a.part(a.poly([(0, 8), (8, 0), (40, 0), (48, 8), (48, 88), (40, 96), (8, 96), (0, 88)]), NAVAL, bevel=2,
           base=3, tex=0.6, grad=0.6)
    # raised armour belt with a red and white band across it
    a.part(a.poly([(3, 14), (45, 14), (45, 82), (3, 82)]), NAVAL, bevel=3, base=3, tex=0.4)
    a.part(a.rect(3, 42, 45, 54), WHITE, bevel=1, base=3)
    a.part(a.rect(3, 45, 45, 51), CRIMSON, "flat", base=3, rim=False, cast=False)
    for x in (16, 32):
        a.seam(x, 14, x, 42)
        a.seam(x, 54, x, 82)
    for y in (28, 68):
        a.seam(3, y, 45, y)
    for x0 in (3, 17, 33):
        a.rivets(x0 + 3, 17, x0 + 9, 17, 3)
        a.rivets(x0 + 3, 79, x0 + 9, 79, 3)
    a.vent(6, 60, 14, 66, horizontal=False)
    a.vent(34, 30, 42, 36, horizontal=False)
    # deck fittings on the top and bottom lips
    for y in (4, 88):
        a.part(a.rect(12, y, 36, y + 5), GUNMETAL, bevel=1, base=3)
        for x in (15, 21, 27, 33):
            a.lamp(x, y + 1, G_AMBER if y < 50 else G_RED, (x // 6 + frame) % 2 == 0)
    a.part(a.disc(24, 31, 5), GUNMETAL, "dome", lo=1, hi=4)
    a.part(a.disc(24, 65, 5), GUNMETAL, "dome", lo=1, hi=4)
    if phase:
        damage(a, [(12, 24, 4), (38, 72, 5)], 2510, frame, cracks=[(28, 60, 12), (8, 40, 8)])
    return a.cell()


def wall_column_250(phase, frame):
    a = Art(32, 160, seed=250)
    c = 16
    # tower: round cap, long barrel-shaded body, turret in the middle, prow at the foot
    a.part(a.poly([(4, 14), (8, 4), (16, 0), (24, 4), (28, 14), (30, 20), (30, 140), (24, 152), (16, 159),
                   (8, 152), (2, 140), (2, 20)]), NAVAL, "cylx", axis=(c, 15), tex=0.3)
    a.part(a.disc(c, 11, 7), STEEL, "dome", lo=1, hi=5)
    a.pipe(c, 2, c, 9, 2, GUNMETAL)
    for y in (24, 44, 116, 136):
        a.part(a.rect(2, y, 30, y + 4), GUNMETAL, "cylx", axis=(c, 15), lo=1, hi=4)
    for y in range(30, 44, 4):
        a.seam(6, y, 26, y, 1)
    for y in range(122, 136, 4):
        a.seam(6, y, 26, y, 1)
    a.rivets(4, 50, 4, 64, 7)
    a.rivets(27, 50, 27, 64, 7)
    # the gun turret the bullets leave from
    a.part(a.rect(1, 66, 31, 96), GUNMETAL, bevel=2, base=2)
    a.part(a.disc(c, 80, 12), NAVAL, bevel=2, base=3)
    for dx in (-4, 4):
        a.pipe(c + dx, 82, c + dx, 101, 4, GUNMETAL, bands=1)
    a.part(a.disc(c, 79, 8), STEEL, "dome", lo=1, hi=5)
    a.lamp(c - 1, 77, G_RED, frame == 0)
    # mine port near the foot
    a.part(a.rect(9, 104, 23, 114), BLACK, "flat", base=1)
    a.hazard(a.rect(9, 104, 23, 106), 2)
    a.glow(c, 110, 2.5, G_AMBER if phase else G_RED, hot=1 if frame == 0 else 0.7, socket=0)
    a.lamp(c - 1, 148, G_RED, frame == 1)
    if phase:
        damage(a, [(9, 34, 4), (22, 128, 4)], 2500, frame, cracks=[(20, 52, 10), (12, 140, 8)])
    return a.cell()


def en_50(sheet):
    each_phase(sheet, wall_boss_215)


def en_51(sheet):
    each_phase(sheet, wall_armour_251)


def en_52(sheet):
    each_phase(sheet, wall_column_250)


# -- area 3: boss 217, its launcher 256 and arms 255 (EN 53, 54, 55) ---------------------------
# The launcher lies across the boss's middle (boss x 0..31, y 16..63 = launcher x 16..47, all y);
# both carry the same picture there.

def spine_217(a, ox, oy, phase, frame):
    """The boss on a picture at (ox, oy): a violet spine with a beam lens at each end."""
    x, y = ox, oy
    a.part(a.poly([(x + 8, y + 1), (x + 24, y + 1), (x + 30, y + 12), (x + 30, y + 68), (x + 24, y + 79),
                   (x + 8, y + 79), (x + 2, y + 68), (x + 2, y + 12)]), VIOLET, bevel=3, base=3, tex=0.4)
    for s in (-1, 1):
        ey = y + 40 + s * 33
        a.part(a.ellipse(x + 16, ey, 11, 7), NAVY, bevel=2, base=3)
        a.glow(x + 16, ey + s * 1, 4.5, G_CYAN, hot=1 if frame == 0 else 0.75)
        for k in (-1, 1):
            a.pipe(x + 16 + k * 9, ey - s * 2, x + 16 + k * 5, ey + s * 6, 3, STEEL)
    for yy in (y + 14, y + 66):
        a.seam(x + 3, yy, x + 29, yy)


def launcher_217(a, ox, oy, phase, frame):
    """The launcher on a picture at (ox, oy): a crossbar of tubes round the boss's core."""
    x, y = ox, oy
    a.part(a.poly([(x + 2, y + 8), (x + 10, y + 1), (x + 54, y + 1), (x + 62, y + 8), (x + 62, y + 40),
                   (x + 54, y + 47), (x + 10, y + 47), (x + 2, y + 40)]), NAVY, bevel=3, base=3, tex=0.4,
           grad=0.6)
    for s in (-1, 1):
        tx = x + 32 + s * 21
        a.part(a.rect(tx - 8, y + 6, tx + 8, y + 42), VIOLET, bevel=2, base=3)
        for k, ty in enumerate((y + 13, y + 24, y + 35)):
            a.part(a.disc(tx, ty, 4.5), GUNMETAL, bevel=1, base=3)
            a.part(a.disc(tx, ty, 2.5), BLACK, "flat", base=0, cast=False, rim=False)
            a.lamp(tx + s * 6 - (1 if s > 0 else 0), ty - 1, G_PINK, (k + frame) % 2 == 0)
        a.hazard(a.rect(tx - 8, y + 42, tx + 8, y + 45), 2, rp_a=HAZARD)
    # core housing in the middle: the boss's heart shows through
    a.part(a.disc(x + 32, y + 24, 14), STEEL, bevel=3, base=3)
    for i in range(6):
        ang = math.radians(60 * i + 30)
        a.seam(x + 32 + 10 * math.cos(ang), y + 24 + 10 * math.sin(ang), x + 32 + 13 * math.cos(ang),
               y + 24 + 13 * math.sin(ang), 1)
    a.glow(x + 32, y + 24, 9 + (1 if phase and frame == 0 else 0), G_PINK, hot=1 if frame == 0 else 0.8)
    if phase:
        damage(a, [(x + 10, y + 12, 4), (x + 56, y + 36, 4)], 2560, frame, cracks=[(x + 44, y + 8, 10)])


def boss_217(phase, frame):
    a = Art(32, 80, seed=217)
    spine_217(a, 0, 0, phase, frame)
    if phase:
        damage(a, [(10, 10, 3)], 2170, frame, cracks=[(20, 70, 8)])
    over = Art(64, 48, seed=256)
    launcher_217(over, 0, 0, phase, frame)
    for y in range(48):
        for x in range(16, 48):
            if over.rp[y][x] is not None:
                a.rp[y + 16][x - 16], a.lv[y + 16][x - 16] = over.rp[y][x], over.lv[y][x]
    return a.cell()


def launcher_256(phase, frame):
    a = Art(64, 48, seed=256)
    launcher_217(a, 0, 0, phase, frame)
    return a.cell()


def arm_255(phase, frame):
    """An arm: a pylon of stacked fins ending in a claw below and a fin above."""
    a = Art(32, 96, seed=255)
    a.part(a.poly([(12, 0), (20, 0), (24, 10), (22, 18), (10, 18), (8, 10)]), VIOLET, bevel=2, base=3)
    a.part(a.poly([(6, 16), (26, 16), (30, 24), (30, 70), (26, 78), (6, 78), (2, 70), (2, 24)]), NAVY,
           "cylx", axis=(16, 14), tex=0.4)
    for y in range(24, 72, 8):
        a.part(a.poly([(3, y), (29, y), (27, y + 5), (5, y + 5)]), VIOLET, bevel=1, base=3)
    a.part(a.rect(13, 20, 19, 76), BLACK, "flat", base=1, cast=False)
    for k, y in enumerate(range(26, 74, 8)):
        a.lamp(15, y, G_CYAN, (k + frame) % 3 != 0)
    for s in (-1, 1):
        a.part(a.poly([(16 + s * 4, 76), (16 + s * 14, 80), (16 + s * 12, 95), (16 + s * 8, 86), (16 + s * 2, 84)]),
               STEEL, bevel=2, base=3)
    a.glow(16, 84, 3, G_PINK, hot=1 if frame == 0 else 0.7)
    if phase:
        damage(a, [(9, 44, 4)], 2550, frame, cracks=[(22, 30, 10), (10, 66, 8)])
    return a.cell()


def en_53(sheet):
    each_phase(sheet, boss_217)


def en_54(sheet):
    each_phase(sheet, launcher_256)


def en_55(sheet):
    each_phase(sheet, arm_255)


# -- area 2: the tall gunship 235, its beam modules 265 and end armour 266 (EN 56, 57, 58) ------
# The wing runs armour, six modules with the spine in their middle, armour; 96 px high, 32 px
# below the spine's top.

def gunship_235(phase, frame):
    a = Art(32, 160, seed=235)
    # bridge tower above the wing, reactor in it, bow gun below
    a.part(a.poly([(9, 0), (23, 0), (29, 12), (30, 32), (30, 128), (25, 146), (16, 159), (7, 146), (2, 128),
                   (2, 32), (3, 12)]), HULL, bevel=3, base=3, tex=0.4, grad=0.4)
    a.part(a.poly([(11, 4), (21, 4), (25, 14), (7, 14)]), G_CYAN, "flat", base=2)
    a.setlv(a.rect(11, 6, 21, 8), 4)
    a.part(a.rect(5, 18, 27, 30), CRIMSON, bevel=2, base=3)
    a.vent(8, 21, 24, 28, horizontal=False)
    a.part(a.rect(4, 34, 28, 126), STEEL, bevel=2, base=3, tex=0.3)
    for y in (46, 112):
        a.seam(4, y, 28, y)
    a.rivets(6, 36, 6, 124, 8)
    a.rivets(25, 36, 25, 124, 8)
    a.part(a.disc(16, 80, 13), HULL, bevel=3, base=3)
    a.glow(16, 80, 9, G_BLUE if phase == 0 else G_PINK, hot=1 if frame == 0 else 0.8)
    for y in (52, 60, 100, 108):
        a.part(a.rect(8, y, 24, y + 4), NAVY, bevel=1, base=3)
    a.part(a.poly([(8, 128), (24, 128), (22, 146), (10, 146)]), CRIMSON, bevel=2, base=3)
    a.pipe(16, 136, 16, 158, 5, GUNMETAL, bands=1)
    for x, y in ((4, 40), (27, 40)):
        a.lamp(x, y, G_RED if x < 16 else G_CYAN, frame == 0)
    if phase:
        damage(a, [(9, 40, 4), (22, 118, 4)], 2350, frame, cracks=[(22, 62, 10), (8, 100, 10)])
    return a.cell()


def module_265(phase, frame):
    """A wing module: engines on its upper edge, plating, the beam emitter at its lower end."""
    a = Art(48, 96, seed=265)
    a.part(a.rect(0, 6, 48, 90), HULL, bevel=2, base=3, tex=0.5, grad=0.5)
    a.part(a.rect(0, 8, 48, 14), NAVY, bevel=1, base=3)
    for x in (12, 36):
        a.part(a.rect(x - 7, 0, x + 7, 10), STEEL, "cylx", axis=(x, 7))
        a.part(a.rect(x - 5, 0, x + 5, 3), G_BLUE, "flat", base=4 if frame == 0 else 3, cast=False)
    a.part(a.rect(0, 36, 48, 44), CRIMSON, bevel=1, base=3)
    a.seam(0, 26, 48, 26)
    a.seam(0, 56, 48, 56)
    a.seam(24, 14, 24, 36)
    a.seam(24, 44, 24, 76)
    for y in (18, 50, 66):
        a.rivets(4, y, 44, y, 8)
    a.vent(6, 60, 20, 72, horizontal=True, pitch=2)
    a.vent(28, 60, 42, 72, horizontal=True, pitch=2)
    # emitter block hanging under the wing
    a.part(a.poly([(12, 76), (36, 76), (32, 95), (16, 95)]), STEEL, bevel=2, base=3)
    a.part(a.rect(19, 84, 29, 95), BLACK, "flat", base=1, cast=False)
    a.glow(24, 90, 4, G_PINK if phase else G_VIOLET, hot=1 if frame == 0 else 0.75, socket=0)
    for x in (14, 33):
        a.lamp(x, 79, G_CYAN, frame == 0)
    if phase:
        damage(a, [(10, 20, 4), (38, 48, 4)], 2650, frame, cracks=[(30, 30, 12), (14, 64, 10)])
    return a.cell()


def armour_266(phase, frame):
    """The wing's end: a heavy block with fins above and below (one cell serves both ends)."""
    a = Art(48, 96, seed=266)
    a.part(a.poly([(16, 0), (32, 0), (36, 8), (12, 8)]), CRIMSON, bevel=1, base=3)
    a.part(a.poly([(12, 88), (36, 88), (32, 96), (16, 96)]), CRIMSON, bevel=1, base=3)
    a.part(a.poly([(0, 6), (48, 6), (48, 90), (0, 90)]), HULL, bevel=3, base=3, tex=0.5, grad=0.5)
    a.part(a.rect(4, 16, 44, 80), STEEL, bevel=2, base=3, tex=0.4)
    a.part(a.rect(4, 40, 44, 56), NAVY, bevel=2, base=3)
    for x in (10, 18, 26, 34):
        a.part(a.rect(x, 43, x + 4, 53), G_BLUE, "flat", base=3 if (x // 8 + frame) % 2 else 2, cast=False)
    for y in (24, 32, 64, 72):
        a.seam(6, y, 42, y)
    a.rivets(7, 19, 41, 19, 6)
    a.rivets(7, 77, 41, 77, 6)
    for x in (3, 44):
        a.lamp(x, 10, G_RED, frame == 0)
        a.lamp(x, 84, G_RED, frame == 1)
    if phase:
        damage(a, [(14, 28, 5), (34, 70, 4)], 2660, frame, cracks=[(30, 20, 10)])
    return a.cell()


def en_56(sheet):
    each_phase(sheet, gunship_235)


def en_57(sheet):
    each_phase(sheet, module_265)


def en_58(sheet):
    each_phase(sheet, armour_266)


# -- EN 48: the 64 x 64 bosses ------------------------------------------------------------------

def serpent_head(jaws_open):
    """Area 1: the serpent's head, an iron dragon skull with magma in its seams; its mandibles
    part to show the furnace of its throat."""
    a = Art(64, 64, seed=220)
    # swept horns behind the skull
    for s in (-1, 1):
        a.part(a.poly([(32 + s * 10, 16), (32 + s * 26, 2), (32 + s * 30, 1), (32 + s * 24, 12),
                       (32 + s * 17, 24)]), BONE, bevel=2, base=3)
        a.part(a.poly([(32 + s * 16, 22), (32 + s * 30, 18), (32 + s * 31, 22), (32 + s * 20, 30)]), BONE,
               bevel=1, base=3)
    # mandibles, spread when the jaws open
    sp = 6 if jaws_open else 0
    for s in (-1, 1):
        a.part(a.poly([(32 + s * 6, 40), (32 + s * (16 + sp), 42), (32 + s * (18 + sp), 52),
                       (32 + s * (10 + sp), 62), (32 + s * (9 + sp * 0.6), 54), (32 + s * 4, 50)]), IRON,
               bevel=2, base=3)
        for k in range(3):
            tx = 32 + s * (6 + sp * 0.6 + k * 1.5)
            ty = 50 + k * 3
            a.part(a.poly([(tx, ty), (tx - s * 3, ty + 1), (tx, ty + 3)]), BONE, "flat", base=4, cast=False)
    if jaws_open:
        a.part(a.ellipse(32, 52, 7, 9), G_MAGMA, "radial", lo=1, hi=5, rim=False)
    # the skull
    a.part(a.poly([(20, 8), (44, 8), (52, 18), (50, 34), (42, 46), (32, 50), (22, 46), (14, 34), (12, 18)]),
           IRON, bevel=3, base=3, tex=0.6)
    a.part(a.poly([(26, 10), (38, 10), (42, 22), (32, 30), (22, 22)]), IRON, bevel=2, base=4)
    for x0, y0, x1, y1 in ((32, 30, 32, 48), (22, 24, 16, 34), (42, 24, 48, 34), (27, 11, 24, 20),
                           (37, 11, 40, 20)):
        a.seam(x0, y0, x1, y1, depth=1, lip=0)
        a.paint(a.line_px(x0, y0, x1, y1), G_MAGMA, 3 if jaws_open else 2)
    for s in (-1, 1):
        a.part(a.poly([(32 + s * 10, 30), (32 + s * 19, 27), (32 + s * 17, 34), (32 + s * 11, 35)]), BLACK,
               "flat", base=0, cast=False)
        a.part(a.poly([(32 + s * 11, 31), (32 + s * 17, 29), (32 + s * 16, 33), (32 + s * 12, 33)]), G_AMBER,
               "flat", base=4, rim=False, cast=False)
        a.rivet(32 + s * 8 - (1 if s > 0 else 0), 40)
    # the molten gem on the brow: its heart
    a.glow(32, 19, 5, G_MAGMA, hot=1)
    return a


def tail_tip(frame):
    """Area 1: the serpent's last segment, a spiked gun ring round a magma core."""
    a = Art(64, 64, seed=260)
    c = 32
    for i in range(8):
        ang = math.radians(i * 45 + 22.5)
        ux, uy = math.cos(ang), math.sin(ang)
        a.part(a.poly([(c + ux * 18 - uy * 5, c + uy * 18 + ux * 5), (c + ux * 31, c + uy * 31),
                       (c + ux * 18 + uy * 5, c + uy * 18 - ux * 5)]), BONE, bevel=2, base=3)
    a.part(a.disc(c, c, 23), IRON, bevel=3, base=3, tex=0.6)
    a.part(a.ring(c, c, 13, 19), IRON, "pillow", bevel=3, base=3)
    for i in range(12):
        ang = math.radians(i * 30)
        px, py = c + 16 * math.cos(ang), c + 16 * math.sin(ang)
        a.part(a.disc(px, py, 2.5), BLACK, "flat", base=0, cast=False, rim=False)
        if frame == 1 or i % 2 == 0:
            a.glow(px, py, 1.5, G_MAGMA, hot=1 if frame else 0.7, socket=0)
    a.glow(c, c, 9, G_MAGMA, hot=1 if frame == 0 else 0.85)
    return a


def cross_226(angle, phase):
    """Area 4: the rotating cross, a mining rig of four launch tubes round a hub; `angle` turns the
    arms (degrees clockwise from pointing right)."""
    a = Art(64, 64, seed=226)
    c = 32

    def rot(pts):
        t = math.radians(angle)
        ct, st = math.cos(t), math.sin(t)
        return [(c + x * ct - y * st, c + x * st + y * ct) for x, y in pts]
    for i in range(4):
        q = i * 90
        t = math.radians(angle + q)
        a.part(a.poly(rot([(r * math.cos(math.radians(q)) - w * math.sin(math.radians(q)),
                            r * math.sin(math.radians(q)) + w * math.cos(math.radians(q)))
                           for r, w in ((10, -8), (29, -7), (31, -5), (31, 5), (29, 7), (10, 8))])),
               RUST, bevel=2, base=3, tex=0.5)
        ux, uy = math.cos(t), math.sin(t)
        vx, vy = -uy, ux
        for d in (15, 22):
            a.seam(c + ux * d - vx * 6, c + uy * d - vy * 6, c + ux * d + vx * 6, c + uy * d + vy * 6, 1)
        mx, my = c + ux * 28, c + uy * 28
        a.part(a.disc(mx, my, 4.2), BLACK, "flat", base=0, cast=False)
        a.part(a.disc(mx, my, 2.4), G_AMBER, "radial", lo=1, hi=4, rim=False, cast=False)
        for k in (-1, 1):
            a.rivet(int(c + ux * 19 + vx * 5 * k), int(c + uy * 19 + vy * 5 * k))
    a.part(a.disc(c, c, 14), GUNMETAL, bevel=3, base=3)
    a.part(a.ring(c, c, 10, 13), BRASS, "pillow", bevel=2, base=3)
    a.glow(c, c, 8, G_RED, hot=1)
    if phase:
        a.scorch(a.disc(c, c, 30), 2261, 0.7, scale=3.5)
        a.crack(c + 20 * math.cos(math.radians(angle + 45)), c + 20 * math.sin(math.radians(angle + 45)), 10,
                2262)
        a.hole(a.disc(c + 18 * math.cos(math.radians(angle + 200)), c + 18 * math.sin(math.radians(angle + 200)),
                      4), 2263)
        a.glow(c, c, 8, G_MAGMA, hot=1)
    return a


def arena_205(phase, frame):
    """Area 7: the arena's champion, a crimson juggernaut behind four gold-rimmed shields."""
    a = Art(64, 64, seed=205)
    c = 32
    # horned crest
    for s in (-1, 1):
        a.part(a.poly([(c + s * 4, 10), (c + s * 14, 1), (c + s * 12, 8), (c + s * 9, 14)]), GOLD, bevel=1,
               base=3)
    # twin cannons under the body
    for s in (-1, 1):
        a.pipe(c + s * 9, 40, c + s * 9, 61, 6, GUNMETAL, bands=2)
    a.part(a.disc(c, c, 22), OBSIDIAN, bevel=3, base=3)
    # four shoulder shields on the diagonals
    lost = phase == 1
    for k, ang in enumerate((-135, -45, 45, 135)):
        if lost and k == 3:
            continue
        t = math.radians(ang)
        ux, uy = math.cos(t), math.sin(t)
        vx, vy = -uy, ux
        pts = [(c + ux * 14 + vx * s1 * 11 + ux * d, c + uy * 14 + vy * s1 * 11 + uy * d)
               for s1, d in ((-1, 0), (-1.1, 12), (-0.6, 17), (0.6, 17), (1.1, 12), (1, 0))]
        a.part(a.poly(pts), CRIMSON, bevel=3, base=3, tex=0.4)
        a.part(a.poly([(c + ux * 25 + vx * s1 * 9, c + uy * 25 + vy * s1 * 9) for s1 in (-1, 1)] +
                      [(c + ux * 30 + vx * 5, c + uy * 30 + vy * 5), (c + ux * 30 - vx * 5, c + uy * 30 - vy * 5)]),
               GOLD, bevel=1, base=3)
        a.rivet(int(c + ux * 20), int(c + uy * 20))
    a.part(a.disc(c, c, 13), GOLD, bevel=2, base=3)
    a.part(a.disc(c, c, 10), BLACK, "flat", base=0, cast=False)
    hot = 1 if frame == 0 else 0.8
    a.glow(c, c, 8 + (1 if phase else 0), G_RED if phase == 0 else G_MAGMA, hot=hot, socket=0)
    a.part(a.ellipse(c, c, 2, 5), BLACK, "flat", base=0, rim=False, cast=False)
    if phase:
        a.hole(a.ellipse(c + 18, c + 18, 6, 5), 2051)
        a.scorch(a.disc(c + 14, c + 14, 14), 2052, 0.8, scale=3)
        a.crack(c - 18, c - 10, 12, 2053)
        a.crack(c + 12, c - 20, 9, 2054)
        a.sparks(a.disc(c + 18, c + 18, 7), 2055 + frame, 4)
    return a


def last_boss_241(phase, frame, attack=False):
    """Area 10: the last boss, an obsidian manta with crimson veins round a blazing heart; when it
    attacks it spreads its claws and its heart flares."""
    a = Art(64, 64, seed=241)
    c = 32
    sp = 4 if attack else 0
    for s in (-1, 1):
        # wings: swept blades ending in claws
        a.part(a.poly([(c + s * 8, 16), (c + s * (28 + sp), 8 - sp), (c + s * (31 + sp), 14),
                       (c + s * (26 + sp), 30), (c + s * (30 + sp), 44 + sp), (c + s * (20 + sp * 0.5), 40),
                       (c + s * 10, 44)]), OBSIDIAN, bevel=3, base=3, tex=0.5)
        for k in range(3):
            y0 = 16 + k * 8
            a.seam(c + s * 11, y0 + 4, c + s * (24 + sp), y0, 1, lip=0)
            a.paint(a.line_px(c + s * 12, y0 + 4, c + s * (22 + sp), y0 + 1), CRIMSON if frame else G_RED,
                    3 if frame == 0 else 4)
        a.part(a.poly([(c + s * (26 + sp), 40 + sp), (c + s * (32 + sp * 0.6), 50 + sp), (c + s * (24 + sp), 46)]),
               BONE, bevel=1, base=3)
    # body and head
    a.part(a.poly([(c - 9, 6), (c + 9, 6), (c + 13, 22), (c + 10, 44), (c + 4, 58), (c - 4, 58), (c - 10, 44),
                   (c - 13, 22)]), OBSIDIAN, bevel=3, base=3, grad=0.4)
    a.part(a.poly([(c - 6, 44), (c + 6, 44), (c + 3, 58), (c - 3, 58)]), CRIMSON, bevel=1, base=3)
    for s in (-1, 1):
        a.part(a.poly([(c + s * 3, 47), (c + s * 7, 46), (c + s * 4, 52)]), G_RED, "flat", base=4, rim=False,
               cast=False)
    a.part(a.ellipse(c, 10, 5, 4), GOLD, bevel=1, base=3)
    a.part(a.disc(c, 27, 11), GOLD, bevel=2, base=3)
    a.part(a.disc(c, 27, 9), BLACK, "flat", base=0, cast=False)
    heart = G_RED if phase == 0 else G_MAGMA
    a.glow(c, 27, 8 if attack else 7, heart, hot=1 if (frame == 0 or attack) else 0.8, socket=0)
    if attack:
        for i in range(8):
            t = math.radians(i * 45)
            a.paint(a.line_px(c + 10 * math.cos(t), 27 + 10 * math.sin(t), c + 12 * math.cos(t),
                              27 + 12 * math.sin(t)), heart, 4)
    if phase:
        a.scorch(a.disc(c - 18, 24, 12) | a.disc(c + 12, 44, 9), 2411, 0.8, scale=3)
        a.crack(c - 20, 18, 12, 2412, glow=G_MAGMA)
        a.crack(c + 16, 36, 10, 2413, glow=G_MAGMA)
        a.sparks(a.disc(c - 18, 24, 8), 2414 + frame, 3)
    return a


def wreck_243(frame):
    """The last boss's burning wreck, falling."""
    a = last_boss_241(1, 1)
    c = 32
    a.hole(a.poly([(c + 10, 8), (c + 32, 4), (c + 32, 30), (c + 14, 26)]), 2431, glow=G_MAGMA, inner=OBSIDIAN)
    for (x, y) in a.poly([(c + 18, 0), (c + 32, 0), (c + 32, 22), (c + 24, 18)]):
        a.rp[y][x] = None
    a.scorch(a.opaque(), 2432, 1.0, scale=3)
    a.hole(a.disc(c - 6, 36, 6), 2433 + frame, glow=G_MAGMA, inner=OBSIDIAN)
    for i, (x, y) in enumerate(((c - 20, 20), (c + 6, 14), (c - 4, 50), (c + 20, 38))):
        a.part(a.ellipse(x, y - 3 - frame * 2, 3 + (i + frame) % 2, 5), G_MAGMA, "radial", lo=2, hi=5,
               rim=False, cast=False)
    a.glow(c, 27, 5 if frame == 0 else 4, G_MAGMA, hot=0.7, socket=0)
    return a


def en_48(sheet):
    """6 x 6 cells, laid out as the catalogue says."""
    put(sheet, 0, 0, serpent_head(False).cell())
    put(sheet, 1, 0, serpent_head(True).cell())
    put(sheet, 2, 0, tail_tip(0).cell())
    put(sheet, 3, 0, cross_226(45, 0).cell())
    put(sheet, 4, 0, tail_tip(1).cell())
    put(sheet, 1, 1, final_bosses.cannon_core_242(0).cell())
    put(sheet, 5, 1, final_bosses.cannon_core_242(1).cell())
    for col, f in ((2, 0), (3, 1), (4, 2)):
        put(sheet, col, 1, final_bosses.living_core_231(f).cell())
    for phase in (0, 1):
        for k in range(6):
            put(sheet, k, 2 + phase, cross_226(15 * k, phase).cell())
    for col, (phase, frame) in enumerate(PHASE_FRAMES):
        put(sheet, col, 4, arena_205(phase, frame).cell())
        put(sheet, col, 5, last_boss_241(phase, frame).cell())
    put(sheet, 4, 4, wreck_243(0).cell())
    put(sheet, 5, 4, wreck_243(1).cell())
    put(sheet, 4, 5, last_boss_241(0, 0, attack=True).cell())
    put(sheet, 5, 5, last_boss_241(1, 0, attack=True).cell())


# -- area 6: the burrower 200, its turrets 201-202 and the hatch 110 (EN 45) -------------------

MOON = NAVAL


def crater(a, depth=1.0):
    """The hole in the moon's ground the burrower lives in: a raised rim round a black pit."""
    a.part(a.disc(16, 17, 15.5), MOON, "pillow", bevel=4, base=3, tex=0.5)
    a.part(a.disc(16, 17, 11.5), BLACK, "dome", lo=0, hi=2, sphere=(16, 13, 14, 14), spec=False)
    return a.disc(16, 17, 11.5)


def burrower(sink, phase, frame=0):
    """`sink` 0 fully out .. 3 barely showing, 4 the empty hole."""
    a = Art(32, 32, seed=200)
    pit = crater(a)
    if sink >= 4:
        return a.cell()
    sub = Art(32, 32, seed=201)
    k = 1.0 - sink * 0.2
    cx, cy = 16, 16 + sink * 1.5
    # drill teeth round a domed armoured body with one eye
    for i in range(8):
        ang = math.radians(i * 45 + 22.5 + sink * 10)
        ux, uy = math.cos(ang), math.sin(ang)
        sub.part(sub.poly([(cx + ux * 8 * k - uy * 3, cy + uy * 8 * k + ux * 3), (cx + ux * 15 * k, cy + uy * 15 * k),
                           (cx + ux * 8 * k + uy * 3, cy + uy * 8 * k - ux * 3)]), STEEL, bevel=1, base=3)
    sub.part(sub.disc(cx, cy, 11 * k), KHAKI, "dome", lo=1, hi=5)
    sub.hazard(sub.ring(cx, cy, 7 * k, 9 * k), 2)
    sub.part(sub.disc(cx, cy, 5.5 * k), GUNMETAL, bevel=1, base=2)
    sub.glow(cx, cy, 3.5 * k, G_RED if phase == 0 else G_MAGMA, hot=1 if frame == 0 else 0.8, socket=0)
    if phase:
        sub.crack(cx - 6, cy - 4, 6, 2001, glow=G_MAGMA)
        sub.scorch(sub.disc(cx + 5, cy + 4, 6), 2002, 0.9, scale=2.5)
    show = sub.opaque()
    if sink:
        # sinking: only what lies inside the pit, darker the deeper
        rim = a.disc(16, 17, 11.5 - sink * 0.5)
        show = {p for p in show if p in rim}
    for (x, y) in show:
        a.rp[y][x] = sub.rp[y][x]
        a.lv[y][x] = max(0, sub.lv[y][x] - sink + (1 if sink and sub.lv[y][x] == 5 else 0))
    return a.cell()


def turret(rise, missile, frame=0):
    """Turrets 201 (gun) and 202 (missile pod) rising out of a hatch: `rise` 3 barely .. 0 out."""
    a = Art(32, 32, seed=202 if missile else 201)
    a.part(a.rect(1, 1, 31, 31), MOON, bevel=2, base=3, tex=0.5)
    a.part(a.rect(4, 4, 28, 28), GUNMETAL, bevel=1, base=2)
    a.hazard(a.rect(4, 4, 28, 6) | a.rect(4, 26, 28, 28), 2)
    open_w = [12, 9, 5, 2][rise]
    a.part(a.rect(16 - open_w, 7, 16 + open_w, 25), BLACK, "flat", base=0, cast=False)
    if rise < 3:
        sub = Art(32, 32)
        k = 1.0 - rise * 0.22
        if missile:
            sub.part(sub.rect(16 - 9 * k, 16 - 9 * k, 16 + 9 * k, 16 + 9 * k), KHAKI, bevel=2, base=3)
            for dx in (-4, 4):
                for dy in (-4, 4):
                    sub.part(sub.disc(16 + dx * k, 16 + dy * k, 2.6 * k), BLACK, "flat", base=0, cast=False)
                    sub.part(sub.disc(16 + dx * k, 16 + dy * k + 0.5, 1.5 * k), CRIMSON, "dome", lo=2, hi=5,
                             rim=False, cast=False)
        else:
            sub.part(sub.disc(16, 14, 9 * k), KHAKI, "dome", lo=1, hi=5)
            sub.pipe(16, 16, 16, 16 + 13 * k, 4 * k, GUNMETAL)
            sub.lamp(14, 12, G_RED, frame == 0)
        for (x, y) in sub.opaque():
            if abs(x - 16) <= open_w:
                a.rp[y][x] = sub.rp[y][x]
                a.lv[y][x] = max(0, sub.lv[y][x] - rise)
    return a.cell()


def hatch_110(lit):
    a = Art(32, 32, seed=110)
    a.part(a.rect(1, 1, 31, 31), MOON, bevel=2, base=3, tex=0.5)
    a.part(a.disc(16, 16, 12), GUNMETAL, bevel=2, base=3)
    a.hazard(a.ring(16, 16, 9, 11), 2)
    a.part(a.disc(16, 16, 8), STEEL, bevel=1, base=3)
    a.seam(9, 16, 23, 16)
    a.seam(16, 9, 16, 23)
    a.glow(16, 16, 3, G_RED, hot=1 if lit else 0.5)
    for x, y in ((3, 3), (27, 3), (3, 27), (27, 27)):
        a.rivet(x, y)
    return a.cell()


def en_45(sheet):
    for col in range(5):
        put(sheet, col, 0, burrower(col, 0))
        put(sheet, col, 1, burrower(col, 1))
    for col in range(4):
        put(sheet, col, 2, turret(col, False))
        put(sheet, col, 3, turret(col, True))
    put(sheet, 2, 4, hatch_110(False))
    put(sheet, 3, 4, hatch_110(True))
