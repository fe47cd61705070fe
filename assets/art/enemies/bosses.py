"""Area bosses of the regular areas and the arena, their parts, and the power-up carrier.

Boss cells follow one rule: columns 0 and 1 are the first phase (two frames that alternate), 2
and 3 the second phase, battle-damaged; a part takes the phase of its boss. Parts of one boss
share its materials and are drawn so that they meet where the boss places them; where a part lies
over its boss, both cells hold the same pixels there, so either may be drawn on top."""
import math

from bosskit import (Art, BLACK, BONE, CRIMSON, G_AMBER, G_BLUE, G_CYAN, G_MAGMA, G_PINK, G_RED,
                     G_VIOLET, GOLD, GUNMETAL, HULL, KHAKI, NAVAL, NAVY, OBSIDIAN, STEEL, VIOLET, WHITE,
                     put)
import cores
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
    """The wall's command spine: bridge on top, the caged reactor in the middle (its one
    vulnerable part), a fan of nozzles at the foot."""
    a = Art(32, 128, seed=215)
    a.part(a.poly([(4, 6), (10, 0), (22, 0), (28, 6), (31, 18), (31, 110), (28, 122), (16, 128), (4, 122),
                   (1, 110), (1, 18)]), GUNMETAL, bevel=2, base=3, tex=0.4)
    # bridge: a crimson hood with a lit window strip and a mast
    a.part(a.poly([(7, 2), (25, 2), (29, 16), (3, 16)]), CRIMSON, bevel=2, base=3)
    a.part(a.rect(9, 6, 23, 10), G_CYAN, "flat", base=2, cast=False)
    a.setlv(a.rect(10, 7, 22, 8), 4)
    a.setlv([(11 + 4 * k, 7) for k in range(3)], 5)
    a.sheen(a.rect(3, 2, 29, 16), 3, 0.2)
    # armoured ribs stepping down to the reactor
    for k, y in enumerate((19, 26, 33, 40)):
        a.part(a.poly([(2 + k, y), (30 - k, y), (29 - k, y + 5), (3 + k, y + 5)]), STEEL, bevel=1, base=3)
    for k, y in enumerate((83, 90, 97, 104)):
        a.part(a.poly([(5 - k, y), (27 + k, y), (28 + k, y + 5), (4 - k, y + 5)]), STEEL, bevel=1, base=2)
    a.hazard(a.rect(3, 110, 29, 113), 2)
    # the reactor: a furnace glowing through its grate
    cores.furnace_grate(a, 16, 64, 13, 15, G_RED if phase == 0 else G_MAGMA, 1 if frame == 0 else 0.8, CRIMSON)
    # nozzle fan at the foot
    for x in (7, 12, 16, 20, 25):
        a.part(a.rect(x - 1, 114, x + 2, 126 - abs(x - 16) // 2), BLACK, "flat", base=1, cast=False)
        a.setlv([(x, 115)], 3, G_RED if frame == 0 else G_AMBER)
    a.lamp(3, 20, G_AMBER, frame == 0)
    a.lamp(27, 20, G_AMBER, frame == 1)
    if phase:
        damage(a, [(9, 30, 5), (23, 96, 5)], 2150, frame, cracks=[(22, 44, 12), (8, 84, 12), (20, 12, 8)],
               glow=G_RED)
    return a.cell()


def wall_armour_251(phase, frame):
    """A slab of the wall: three tiers of sloped armour, a flak turret, markings and vents."""
    a = Art(48, 96, seed=251)
    a.part(a.poly([(0, 8), (8, 0), (40, 0), (48, 8), (48, 88), (40, 96), (8, 96), (0, 88)]), NAVAL, bevel=2,
           base=2, tex=0.5)
    # upper tier: lit, sloped towards the top
    a.part(a.poly([(2, 10), (10, 4), (38, 4), (46, 10), (46, 30), (2, 30)]), NAVAL, bevel=3, base=4, tex=0.4)
    a.sheen(a.poly([(2, 10), (10, 4), (38, 4), (46, 10), (46, 30), (2, 30)]), 3, 0.25)
    # middle tier with the painted band
    a.part(a.rect(2, 32, 46, 64), NAVAL, bevel=2, base=3, tex=0.5)
    a.part(a.rect(2, 42, 46, 54), WHITE, bevel=1, base=3, cast=False)
    a.part(a.rect(2, 45, 46, 51), CRIMSON, "flat", base=3, rim=False, cast=False)
    for x in (8, 40):
        a.setlv(a.rect(x - 1, 45, x + 2, 51), 5, WHITE)
    # lower tier: in shadow, sloped away
    a.part(a.poly([(2, 66), (46, 66), (46, 86), (38, 92), (10, 92), (2, 86)]), NAVAL, bevel=2, base=2, tex=0.5)
    for x in (16, 32):
        a.seam(x, 5, x, 29)
        a.seam(x, 67, x, 90)
    a.rivets(5, 35, 43, 35, 6)
    a.rivets(5, 61, 43, 61, 6)
    a.vent(5, 70, 14, 82, horizontal=True)
    a.vent(34, 70, 43, 82, horizontal=True)
    # flak turret on the upper tier, searchlight below
    a.part(a.disc(24, 18, 8), GUNMETAL, bevel=2, base=3)
    a.part(a.disc(24, 17, 5.5), STEEL, "dome", lo=1, hi=5)
    for dx in (-2, 2):
        a.pipe(24 + dx, 20, 24 + dx, 30, 2, GUNMETAL)
    a.part(a.disc(24, 78, 5), GUNMETAL, bevel=1, base=2)
    a.part(a.disc(24, 78, 3), G_AMBER if frame == 0 else G_CYAN, "dome", lo=2, hi=5)
    for k, x in enumerate((9, 14, 34, 39)):
        a.lamp(x, 36 if k % 2 else 58, G_RED, (k + frame) % 2 == 0)
    if phase:
        damage(a, [(11, 18, 5), (36, 76, 6)], 2510, frame, cracks=[(28, 40, 14), (8, 60, 10), (40, 20, 8)])
    return a.cell()


def wall_column_250(phase, frame):
    """A gun tower: radar on top, the twin-gun turret in the middle where the bullets leave, a
    mine port and an armoured prow at the foot."""
    a = Art(32, 160, seed=250)
    c = 16
    a.part(a.poly([(4, 14), (8, 4), (16, 0), (24, 4), (28, 14), (31, 22), (31, 138), (25, 150), (16, 159),
                   (7, 150), (1, 138), (1, 22)]), NAVAL, "cylx", axis=(c, 15.5), tex=0.3)
    # radar dish and mast
    a.part(a.ellipse(c, 12, 9, 6), STEEL, "dome", lo=1, hi=5)
    a.part(a.ellipse(c, 13, 6, 3), GUNMETAL, "flat", base=2, cast=False)
    a.pipe(c, 2, c, 12, 2, GUNMETAL)
    a.lamp(c - 1, 2, G_RED, frame == 0)
    # bridge windows
    a.part(a.rect(4, 22, 28, 30), GUNMETAL, "cylx", axis=(c, 13), lo=1, hi=3)
    for x in range(6, 27, 4):
        a.setlv(a.rect(x, 24, x + 2, 27), 4 if (x // 4 + frame) % 3 else 5, G_CYAN)
    for y in (34, 50, 116, 132):
        a.part(a.rect(1, y, 31, y + 4), GUNMETAL, "cylx", axis=(c, 15.5), lo=1, hi=4)
    for y in range(39, 49, 3):
        a.seam(5, y, 27, y, 1)
    a.rivets(4, 56, 4, 64, 4)
    a.rivets(27, 56, 27, 64, 4)
    # the gun turret
    a.part(a.rect(0, 66, 32, 96), GUNMETAL, bevel=2, base=2)
    a.hazard(a.rect(2, 92, 30, 95), 2)
    a.part(a.disc(c, 80, 13), NAVAL, bevel=3, base=3)
    for dx in (-4, 4):
        a.pipe(c + dx, 84, c + dx, 106, 4, GUNMETAL, bands=1)
        a.part(a.rect(c + dx - 2, 104, c + dx + 2, 107), BLACK, "flat", base=0, cast=False)
    a.part(a.disc(c, 79, 8.5), STEEL, "dome", lo=1, hi=5)
    a.part(a.rect(c - 6, 70, c + 6, 72), GUNMETAL, "flat", base=1, cast=False)
    a.lamp(c - 1, 76, G_RED, frame == 0)
    # mine port and prow
    a.part(a.rect(8, 110, 24, 122), BLACK, "flat", base=1)
    a.hazard(a.rect(8, 110, 24, 112), 2)
    a.glow(c, 117, 3, G_AMBER if phase else G_RED, hot=1 if frame == 0 else 0.7, socket=0)
    a.part(a.poly([(6, 140), (26, 140), (22, 150), (16, 156), (10, 150)]), CRIMSON, bevel=2, base=3)
    a.part(a.rect(7, 140, 25, 142), WHITE, "flat", base=4, cast=False, rim=False)
    if phase:
        damage(a, [(9, 42, 5), (22, 128, 5)], 2500, frame, cracks=[(22, 56, 12), (10, 138, 8), (8, 100, 8)])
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
    """The boss on a picture at (ox, oy): a violet spine with a forked beam emitter at each end."""
    x, y = ox, oy
    a.part(a.poly([(x + 9, y + 8), (x + 23, y + 8), (x + 29, y + 18), (x + 29, y + 62), (x + 23, y + 72),
                   (x + 9, y + 72), (x + 3, y + 62), (x + 3, y + 18)]), VIOLET, bevel=3, base=3, tex=0.2)
    for sy in (-1, 1):
        ey = y + 40 + sy * 31
        # the fork: two steel prongs with the lens between them
        for k in (-1, 1):
            px = x + 16 + k * 10
            a.part(a.poly([(px - 3, ey - sy * 10), (px + 3, ey - sy * 10), (px + 2 - k, ey + sy * 8),
                           (px - k * 1, ey + sy * 9), (px - 2 - k, ey + sy * 8)]), STEEL, bevel=1, base=3)
            a.lamp(int(px) - (1 if k > 0 else 0), int(ey + sy * 5), G_CYAN, frame == 0)
        a.part(a.ellipse(x + 16, ey - sy * 3, 8, 6), NAVY, bevel=2, base=3)
        a.glow(x + 16, ey, 4.5, G_CYAN, hot=1 if frame == 0 else 0.75)
    for yy in (y + 16, y + 64):
        a.seam(x + 4, yy, x + 28, yy)
    a.rivets(x + 6, y + 19, x + 6, y + 61, 7)
    a.rivets(x + 25, y + 19, x + 25, y + 61, 7)


def launcher_217(a, ox, oy, phase, frame):
    """The launcher on a picture at (ox, oy): a crossbar of launch tubes round the boss's core."""
    x, y = ox, oy
    a.part(a.poly([(x + 1, y + 10), (x + 8, y + 2), (x + 56, y + 2), (x + 63, y + 10), (x + 63, y + 38),
                   (x + 56, y + 46), (x + 8, y + 46), (x + 1, y + 38)]), NAVY, bevel=3, base=3, tex=0.2, grad=0.6)
    a.part(a.poly([(x + 8, y + 2), (x + 56, y + 2), (x + 60, y + 7), (x + 4, y + 7)]), GOLD, bevel=1, base=3)
    for s in (-1, 1):
        tx = x + 32 + s * 21
        a.part(a.rect(tx - 8, y + 8, tx + 9, y + 42), VIOLET, bevel=2, base=3)
        a.sheen(a.rect(tx - 8, y + 8, tx + 9, y + 42), 3, 0.2)
        for k, ty in enumerate((y + 15, y + 25, y + 35)):
            a.part(a.disc(tx + 0.5, ty, 4.5), GUNMETAL, bevel=1, base=3)
            a.part(a.disc(tx + 0.5, ty, 2.6), BLACK, "flat", base=0, cast=False, rim=False)
            if (k + frame) % 3 == 0:
                a.glow(tx + 0.5, ty, 1.5, G_PINK, hot=1, socket=0)
        a.hazard(a.rect(tx - 8, y + 42, tx + 9, y + 45), 2)
    # in the middle the boss's heart shows through: a turbine spinning over a pink intake
    cores.turbine(a, x + 32, y + 24, 15, G_PINK if phase == 0 else G_MAGMA, 1 if frame == 0 else 0.8, frame)
    if phase:
        damage(a, [(x + 10, y + 14, 5), (x + 56, y + 34, 5)], 2560, frame, cracks=[(x + 44, y + 8, 10)])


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
    # its sides there are the launcher's inside, so they get no outline
    return a.cell(open_edges="lr")


def launcher_256(phase, frame):
    a = Art(64, 48, seed=256)
    launcher_217(a, 0, 0, phase, frame)
    return a.cell()


def arm_255(phase, frame):
    """An arm: a steel spine with violet blades swept out on both sides, a spike on top and a
    three-talon claw round a gem below."""
    a = Art(32, 96, seed=255)
    for k in range(5):
        y = 18 + k * 12
        for s in (-1, 1):
            a.part(a.poly([(16 + s * 4, y), (16 + s * 15, y - 5 + k), (16 + s * 14, y + 3 + k), (16 + s * 4, y + 8)]),
                   VIOLET, bevel=1, base=3 if k < 3 else 2)
            a.setlv([(int(16 + s * 13) - (1 if s > 0 else 0), y - 3 + k)], 5)
    a.part(a.poly([(16, 0), (21, 14), (20, 80), (12, 80), (11, 14)]), STEEL, "cylx", axis=(16, 5))
    for k, y in enumerate(range(22, 78, 8)):
        a.seam(11, y, 20, y, 1)
        if (k + frame) % 2 == 0:
            a.setlv([(15, y + 3), (16, y + 3)], 5, G_CYAN)
    for s in (-1, 0, 1):
        a.part(a.poly([(16 + s * 6 - 3, 78), (16 + s * 6 + 3, 78), (16 + s * 9, 95 - abs(s) * 3), (16 + s * 7, 95 - abs(s) * 3)]),
               STEEL, bevel=1, base=3)
    a.part(a.disc(16, 82, 5), GOLD, bevel=1, base=3)
    a.glow(16, 82, 3, G_PINK, hot=1 if frame == 0 else 0.7, socket=0)
    if phase:
        damage(a, [(8, 44, 4)], 2550, frame, cracks=[(22, 30, 10), (10, 66, 8)])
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
    """The battleship's spine: a pointed bridge above the wing, the reactor amidships, the bow gun
    below."""
    a = Art(32, 160, seed=235)
    a.part(a.poly([(12, 0), (20, 0), (28, 14), (30, 32), (31, 124), (28, 140), (20, 152), (16, 159), (12, 152),
                   (4, 140), (1, 124), (2, 32), (4, 14)]), HULL, bevel=3, base=3, tex=0.3)
    a.sheen(a.rect(2, 0, 30, 34), 3, 0.3)
    a.part(a.poly([(13, 5), (19, 5), (24, 16), (8, 16)]), G_CYAN, "flat", base=2)
    a.setlv(a.line_px(12, 8, 20, 8), 4)
    a.setlv([(13, 6), (14, 6)], 5)
    a.part(a.poly([(5, 19), (27, 19), (29, 30), (3, 30)]), CRIMSON, bevel=2, base=3)
    a.vent(8, 22, 24, 28, horizontal=False)
    # amidships: dark armour either side of the reactor channel
    a.part(a.rect(3, 34, 29, 126), NAVY, bevel=2, base=3, tex=0.3)
    a.part(a.rect(9, 36, 23, 124), STEEL, bevel=2, base=3)
    for y in range(40, 62, 5):
        a.part(a.rect(10, y, 22, y + 3), GUNMETAL, bevel=1, base=2, cast=False)
    for y in range(98, 120, 5):
        a.part(a.rect(10, y, 22, y + 3), GUNMETAL, bevel=1, base=2, cast=False)
    cores.plasma_capsule(a, 16, 80, 10, 16, G_BLUE if phase == 0 else G_PINK, 1 if frame == 0 else 0.8)
    for y in range(38, 124, 8):
        a.setlv([(5, y), (26, y)], 5, G_CYAN if (y // 8 + frame) % 2 else G_BLUE)
    # bow gun
    a.part(a.poly([(7, 128), (25, 128), (22, 144), (10, 144)]), CRIMSON, bevel=2, base=3)
    a.pipe(16, 134, 16, 158, 6, GUNMETAL, bands=2)
    a.part(a.rect(14, 156, 19, 159), BLACK, "flat", base=0, cast=False)
    if phase:
        damage(a, [(8, 44, 5), (24, 116, 5)], 2350, frame, cracks=[(22, 60, 12), (8, 100, 12), (20, 24, 8)])
    return a.cell()


def module_265(phase, frame):
    """A wing module: two engines on its upper edge, white plating with a crimson stripe, and the
    beam emitter at the point of its lower edge (the modules make a sawtooth)."""
    a = Art(48, 96, seed=265)
    body = a.poly([(0, 8), (48, 8), (48, 76), (30, 90), (18, 90), (0, 76)])
    a.part(body, HULL, bevel=2, base=3, tex=0.4)
    a.sheen(a.rect(0, 8, 48, 40), 4, 0.35)
    for x in (12, 36):
        a.part(a.rect(x - 7, 0, x + 7, 14), STEEL, "cylx", axis=(x, 7.5))
        a.part(a.rect(x - 5, 0, x + 5, 3), G_BLUE, "flat", base=4 if frame == 0 else 3, cast=False)
        a.seam(x - 7, 10, x + 7, 10, 1)
    a.part(a.rect(0, 14, 48, 19), NAVY, bevel=1, base=3)
    for x in range(3, 46, 6):
        a.setlv([(x, 16), (x + 1, 16)], 4 if (x // 6 + frame) % 2 else 2, G_CYAN)
    a.part(a.rect(0, 38, 48, 46), CRIMSON, bevel=1, base=3)
    a.part(a.rect(0, 40, 48, 41), WHITE, "flat", base=4, rim=False, cast=False)
    a.seam(0, 28, 48, 28)
    a.seam(0, 58, 48, 58)
    a.seam(24, 19, 24, 38)
    a.seam(24, 46, 24, 70)
    for y in (22, 52):
        a.rivets(4, y, 44, y, 8)
    a.vent(5, 62, 19, 72, horizontal=True, pitch=2)
    a.vent(29, 62, 43, 72, horizontal=True, pitch=2)
    # the emitter at the point
    a.part(a.poly([(14, 76), (34, 76), (30, 95), (18, 95)]), STEEL, bevel=2, base=3)
    a.part(a.rect(19, 82, 29, 95), BLACK, "flat", base=1, cast=False)
    a.glow(24, 89, 4.5, G_PINK if phase else G_VIOLET, hot=1 if frame == 0 else 0.75, socket=0)
    for x in (15, 32):
        a.lamp(x, 79, G_CYAN, frame == 0)
    if phase:
        damage(a, [(10, 24, 5), (38, 52, 5)], 2650, frame, cracks=[(30, 30, 12), (14, 64, 10)])
    return a.cell()


def armour_266(phase, frame):
    """The wing's end: an armoured block with swept fins above and below (one cell serves both
    ends, so it is symmetric)."""
    a = Art(48, 96, seed=266)
    for s, y0 in ((-1, 8), (1, 88)):
        a.part(a.poly([(10, y0), (38, y0), (30, y0 + s * 8), (18, y0 + s * 8)]), CRIMSON, bevel=1, base=3)
    a.part(a.poly([(0, 8), (48, 8), (48, 76), (30, 90), (18, 90), (0, 76)]), HULL, bevel=3, base=3, tex=0.4)
    a.sheen(a.rect(0, 8, 48, 40), 4, 0.35)
    a.part(a.rect(4, 18, 44, 70), STEEL, bevel=2, base=3, tex=0.3)
    a.part(a.rect(4, 38, 44, 46), CRIMSON, bevel=1, base=3)
    a.part(a.rect(8, 50, 40, 64), NAVY, bevel=2, base=3)
    for x in (11, 19, 27, 35):
        a.part(a.rect(x, 53, x + 3, 61), G_BLUE, "flat", base=3 if (x // 8 + frame) % 2 else 2, cast=False)
    for y in (24, 30):
        a.seam(6, y, 42, y)
    a.rivets(7, 21, 41, 21, 6)
    a.rivets(7, 67, 41, 67, 6)
    a.part(a.poly([(16, 76), (32, 76), (28, 88), (20, 88)]), GUNMETAL, bevel=1, base=3)
    for x in (3, 44):
        a.lamp(x, 12, G_RED, frame == 0)
        a.lamp(x, 72, G_RED, frame == 1)
    if phase:
        damage(a, [(14, 28, 6), (34, 60, 5)], 2660, frame, cracks=[(30, 20, 10), (10, 56, 8)])
    return a.cell()


def en_56(sheet):
    each_phase(sheet, gunship_235)


def en_57(sheet):
    each_phase(sheet, module_265)


def en_58(sheet):
    each_phase(sheet, armour_266)


# -- EN 48: the 64 x 64 bosses ------------------------------------------------------------------

def serpent_head(jaws_open):
    """Area 1: the serpent's head, a steel dragon skull with magma in its seams, horns swept back;
    its mandibles part to show the furnace of its throat."""
    a = Art(64, 64, seed=220)
    c = 32
    for s in (-1, 1):
        a.part(a.poly([(c + s * 12, 14), (c + s * 24, 4), (c + s * 31, 0), (c + s * 30, 8), (c + s * 22, 20)]), BONE,
               bevel=2, base=3)
        a.part(a.poly([(c + s * 20, 22), (c + s * 31, 20), (c + s * 31, 26), (c + s * 22, 31)]), BONE, bevel=1,
               base=3)
    sp = 6 if jaws_open else 0
    for s in (-1, 1):
        a.part(a.poly([(c + s * 7, 38), (c + s * (20 + sp), 40), (c + s * (23 + sp), 50), (c + s * (13 + sp), 63),
                       (c + s * (10 + sp * 0.6), 55), (c + s * 4, 50)]), STEEL, bevel=2, base=3)
        a.seam(c + s * (9 + sp * 0.5), 42, c + s * (19 + sp), 46, 1)
        for k in range(4):
            tx = c + s * (5 + sp * 0.6 + k * 2)
            ty = 50 + k * 3
            a.part(a.poly([(tx, ty), (tx - s * 4, ty + 1), (tx, ty + 3)]), BONE, "flat", base=5, cast=False)
    if jaws_open:
        a.part(a.ellipse(c, 52, 8, 10), G_MAGMA, "radial", lo=1, hi=5, rim=False)
    skull = a.poly([(18, 6), (46, 6), (56, 18), (54, 32), (46, 44), (38, 50), (26, 50), (18, 44), (10, 32), (8, 18)])
    a.part(skull, STEEL, bevel=3, base=3, tex=0.3)
    a.sheen(skull, 4, 0.3)
    a.part(a.poly([(25, 8), (39, 8), (44, 20), (32, 30), (20, 20)]), CRIMSON, bevel=2, base=3)
    for x0, y0, x1, y1 in ((32, 30, 32, 49), (21, 24, 13, 34), (43, 24, 51, 34), (26, 9, 22, 20), (38, 9, 42, 20),
                           (20, 38, 27, 46), (44, 38, 37, 46)):
        a.seam(x0, y0, x1, y1, depth=1, lip=0)
        a.paint(a.line_px(x0, y0, x1, y1), G_MAGMA, 3 if jaws_open else 2)
    for s in (-1, 1):
        a.part(a.poly([(c + s * 8, 31), (c + s * 20, 26), (c + s * 19, 34), (c + s * 10, 36)]), BLACK, "flat",
               base=0, cast=False)
        a.part(a.poly([(c + s * 10, 32), (c + s * 18, 28), (c + s * 17, 33), (c + s * 11, 34)]), G_AMBER, "flat",
               base=5 if jaws_open else 4, rim=False, cast=False)
        a.rivets(c + s * 6, 40, c + s * 14, 38, 4)
    a.glow(32, 17, 5.5, G_MAGMA, hot=1)
    return a


def tail_tip(frame):
    """Area 1: the serpent's last segment, a spiked steel gun ring round a magma core."""
    a = Art(64, 64, seed=260)
    c = 32
    for i in range(8):
        ang = math.radians(i * 45 + 22.5)
        ux, uy = math.cos(ang), math.sin(ang)
        a.part(a.poly([(c + ux * 20 - uy * 5, c + uy * 20 + ux * 5), (c + ux * 31.5, c + uy * 31.5),
                       (c + ux * 20 + uy * 5, c + uy * 20 - ux * 5)]), BONE, bevel=2, base=3)
    a.part(a.disc(c, c, 25), STEEL, "dome", lo=1, hi=5)
    a.part(a.ring(c, c, 12, 20), CRIMSON, "pillow", bevel=3, base=3)
    for i in range(12):
        ang = math.radians(i * 30)
        px, py = c + 16 * math.cos(ang), c + 16 * math.sin(ang)
        a.part(a.disc(px, py, 2.6), BLACK, "flat", base=0, cast=False, rim=False)
        if frame == 1 or i % 2 == 0:
            a.glow(px, py, 1.6, G_MAGMA, hot=1 if frame else 0.7, socket=0)
    for i in range(6):
        ang = math.radians(i * 60 + 30)
        a.rivet(int(c + 22.5 * math.cos(ang)), int(c + 22.5 * math.sin(ang)))
    a.part(a.disc(c, c, 11), GUNMETAL, bevel=2, base=3)
    a.glow(c, c, 8, G_MAGMA, hot=1 if frame == 0 else 0.85)
    return a


def cross_226(angle, phase):
    """Area 4: the rotating cross, a mining rig of four heavy launch tubes round an armoured hub;
    `angle` turns the arms (degrees clockwise from pointing right)."""
    a = Art(64, 64, seed=226)
    c = 32
    for i in range(4):
        t = math.radians(angle + i * 90)
        ux, uy = math.cos(t), math.sin(t)
        vx, vy = -uy, ux

        def at(r, w):
            return (c + ux * r + vx * w, c + uy * r + vy * w)
        a.part(a.poly([at(12, -10), at(26, -10), at(31, -8), at(31, 8), at(26, 10), at(12, 10)]), STEEL, bevel=2,
               base=3, tex=0.3)
        a.part(a.poly([at(16, -10.5), at(21, -10.5), at(21, 10.5), at(16, 10.5)]), CRIMSON, bevel=1, base=3)
        a.seam(*at(24, -9), *at(24, 9), depth=1)
        for k in (-1, 1):
            a.rivet(*[int(v) for v in at(28, k * 6)])
        mx, my = at(28.5, 0)
        a.part(a.disc(mx, my, 5.2), GUNMETAL, bevel=1, base=2)
        a.part(a.disc(mx, my, 3.4), BLACK, "flat", base=0, cast=False, rim=False)
        a.glow(mx, my, 2.2, G_AMBER, hot=0.8, socket=0)
    a.part(a.disc(c, c, 17), GUNMETAL, bevel=3, base=3)
    cores.gyroscope(a, c, c, 14, G_RED if phase == 0 else G_MAGMA, 1, angle)
    if phase:
        t = math.radians(angle)
        a.scorch(a.disc(c + 22 * math.cos(t + 0.8), c + 22 * math.sin(t + 0.8), 12), 2261, 0.8, scale=3)
        a.crack(c + 22 * math.cos(t + 1.6), c + 22 * math.sin(t + 1.6), 10, 2262)
        a.hole(a.disc(c + 22 * math.cos(t + 3.5), c + 22 * math.sin(t + 3.5), 5), 2263)
        a.crack(c + 14 * math.cos(t + 4.5), c + 14 * math.sin(t + 4.5), 8, 2264)
    return a


def arena_205(phase, frame):
    """Area 7: the arena's champion, a crimson war machine seen from above: a horned helm, broad
    spiked pauldrons over its arm cannons, and its eye set in its chest."""
    a = Art(64, 64, seed=205)
    c = 32
    for s in (-1, 1):
        a.pipe(c + s * 22, 30, c + s * 22, 62, 8, GUNMETAL, bands=2)
        a.part(a.rect(c + s * 22 - 2, 59, c + s * 22 + 3, 63), BLACK, "flat", base=0, cast=False)
    torso = a.poly([(c - 15, 10), (c + 15, 10), (c + 19, 28), (c + 14, 50), (c + 6, 58), (c - 6, 58), (c - 14, 50),
                    (c - 19, 28)])
    a.part(torso, OBSIDIAN, bevel=3, base=3, tex=0.3)
    a.sheen(torso, 3, 0.3)
    for y in (42, 47, 52):
        k = (y - 42) * 0.5
        a.part(a.poly([(c - 12 + k, y), (c + 12 - k, y), (c + 11 - k, y + 3), (c - 11 + k, y + 3)]), CRIMSON, bevel=1,
               base=3)
    for s in (-1, 1):
        if phase and s > 0:
            continue
        sh = a.poly([(c + s * 13, 12), (c + s * 30, 14), (c + s * 32, 24), (c + s * 30, 36), (c + s * 17, 34),
                     (c + s * 13, 26)])
        a.part(sh, CRIMSON, bevel=3, base=3)
        a.sheen(sh, 3, 0.25)
        a.seam(c + s * 15, 24, c + s * 31, 26, 1)
        a.part(a.poly([(c + s * 17, 31), (c + s * 30, 33), (c + s * 30, 36), (c + s * 17, 34)]), GOLD, bevel=1,
               base=3)
        for k in range(3):
            bx, by = c + s * (17 + k * 5), 14 + k * 0.7
            a.part(a.poly([(bx - 2.5, by + 1), (bx + s * 1.5, by - 10 + k), (bx + 2.5, by + 1)]), BONE, bevel=1,
                   base=4)
        a.rivets(c + s * 16, 20, c + s * 27, 22, 5)
    if phase:
        stump = a.poly([(c + 13, 12), (c + 24, 14), (c + 26, 24), (c + 20, 32), (c + 13, 26)])
        a.part(stump, GUNMETAL, bevel=1, base=2)
        a.hole(stump, 2051, inner=OBSIDIAN)
        a.sparks(a.disc(c + 19, 22, 8), 2055 + frame, 5)
    a.part(a.poly([(c - 9, 1), (c + 9, 1), (c + 11, 11), (c + 6, 17), (c - 6, 17), (c - 11, 11)]), OBSIDIAN,
           bevel=2, base=3)
    for s in (-1, 1):
        a.part(a.poly([(c + s * 6, 3), (c + s * 16, 0), (c + s * 11, 8)]), GOLD, bevel=1, base=4)
    a.part(a.rect(c - 6, 8, c + 7, 11), G_RED, "flat", base=4 if frame == 0 else 3, cast=False)
    # its eye sweeps to and fro along the visor in its chest
    cores.mono_eye(a, c, 30, 11, G_RED if phase == 0 else G_MAGMA, 1 if frame == 0 else 0.8,
                   -0.6 if frame == 0 else 0.6)
    if phase:
        a.crack(c - 14, 44, 10, 2053)
        a.crack(c + 8, 50, 8, 2054)
    return a


def last_boss_241(phase, frame, attack=False):
    """Area 10: the last boss, an obsidian demon craft: clawed wings swept forward, a crown of
    spines, crimson veins and a blazing heart; attacking, it spreads its claws, parts its prow
    blades and its heart flares."""
    a = Art(64, 64, seed=241)
    c = 32
    sp = 3 if attack else 0
    for s in (-1, 1):
        wing = a.poly([(c + s * 9, 14), (c + s * (26 + sp), 4), (c + s * (31 + sp * 0.3), 10), (c + s * (27 + sp), 24),
                       (c + s * (31 + sp * 0.3), 38), (c + s * (27 + sp), 52 + sp), (c + s * (18 + sp), 42),
                       (c + s * 11, 46)])
        a.part(wing, OBSIDIAN, bevel=3, base=3, tex=0.3)
        a.sheen(wing, 3, 0.3, d=1)
        for k in range(4):
            y0 = 14 + k * 8
            a.paint(a.line_px(c + s * 11, y0 + 5, c + s * (24 + sp), y0 + 1), G_RED,
                    3 + (1 if (k + frame) % 2 == 0 or attack else 0))
        # claws at the wing tips
        for (x, y, dx, dy) in ((27, 52, 3, 9), (31, 38, 3, 4), (31, 10, 1, -9)):
            bx = c + s * (x + sp * (0.3 if x == 31 else 1))
            by = y + (sp if y == 52 else 0)
            a.part(a.poly([(bx - s * 3, by - 2), (bx + s * dx, by + dy), (bx - s * 1, by + 3)]), BONE, bevel=1,
                   base=4, cast=False)
    # prow blades: they part when it attacks
    for s in (-1, 1):
        a.part(a.poly([(c + s * 1, 44), (c + s * 8, 44), (c + s * (6 + sp), 60), (c + s * (2 + sp), 63)]), CRIMSON,
               bevel=1, base=3)
    if attack:
        a.part(a.ellipse(c, 54, 3.5, 8), G_MAGMA if phase else G_RED, "radial", lo=2, hi=5, rim=False)
    body = a.poly([(c - 8, 4), (c + 8, 4), (c + 13, 20), (c + 10, 44), (c + 5, 50), (c - 5, 50), (c - 10, 44),
                   (c - 13, 20)])
    a.part(body, OBSIDIAN, bevel=3, base=3)
    a.sheen(body, 2, 0.35)
    for k in range(5):
        x = c - 8 + k * 4
        a.part(a.poly([(x - 1.5, 6), (x + 1.5, 6), (x, 0 - (1 if k == 2 else 0))]), BONE, bevel=1, base=4, cast=False)
    heart = G_RED if phase == 0 else G_MAGMA
    cores.crystal_heart(a, c, 26, 10 if attack else 9, heart, 1 if (frame == 0 or attack) else 0.8)
    if attack:
        for i in range(8):
            t = math.radians(i * 45)
            a.paint(a.line_px(c + 10 * math.cos(t), 26 + 10 * math.sin(t), c + 11.5 * math.cos(t),
                              26 + 11.5 * math.sin(t)), heart, 5)
    for s in (-1, 1):
        a.part(a.poly([(c + s * 4, 40), (c + s * 9, 38), (c + s * 6, 44)]), G_RED, "flat", base=4, rim=False,
               cast=False)
    if phase:
        a.scorch(a.disc(c - 18, 22, 11) | a.disc(c + 14, 42, 8), 2411, 0.8, scale=3)
        a.crack(c - 20, 16, 12, 2412, glow=G_MAGMA)
        a.crack(c + 18, 34, 10, 2413, glow=G_MAGMA)
        a.crack(c - 4, 40, 6, 2415, glow=G_MAGMA)
        a.sparks(a.disc(c - 18, 22, 8), 2414 + frame, 3)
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
    cores.lens_triad(sub, cx, cy, 5.5 * k, G_RED if phase == 0 else G_MAGMA, 1 if frame == 0 else 0.8)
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
