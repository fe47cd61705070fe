"""Small flying enemies (32 x 32 and 24 x 24 cells). Every craft is drawn nose down (+y)
and turned by its pen, so direction cells share one design."""
import math

from palette import (AMBER, CYAN, DARK, EYE, FLESH, GLASS, GOLD, GREEN_EYE, GUNMETAL, MAGENTA,
                     BONE)
from parts import barrel, canopy, eye, finish, flame
from pixel import Pen
import relief as rl

# Pen angle that turns a nose-down craft to face direction d8 = 0 up, 1 up-right ... 7 up-left.
D8 = [180, 225, 270, 315, 0, 45, 90, 135]


def fighter(pen, hull=rl.STEEL, wing=rl.CRIMSON, bank=0):
    """Swept-wing fighter, nose down. bank +1 rolls towards screen right, -1 towards the left:
    the wing on the far side shortens and the body slides over."""
    lw = 14 - (5 if bank > 0 else 0)      # wing on screen right (design +x)
    rw = 14 - (5 if bank < 0 else 0)
    sh = bank * 1.0
    for s, w in ((-1, rw), (1, lw)):
        m = rl.poly(pen, [(sh, -4), (s * w + sh, -9), (s * (w - 2) + sh, -3), (s * 4 + sh, 8)], wing)
        rl.seam(pen, m, s * (w - 2.5) + sh, -7, s * 5 + sh, 3, wing)
    m = rl.poly(pen, [(sh, 14), (-5 + sh, 2), (-6 + sh, -11), (6 + sh, -11), (5 + sh, 2)], hull)
    rl.seam(pen, m, -5 + sh, -4, 5 + sh, -4, hull)
    rl.rect(pen, -4 + sh, -11, 4 + sh, -8, rl.IRON, r=1)
    canopy(pen, sh, 3, 2.5, 4)


def fighter_flames(pen, frame, bank=0):
    flame(pen, -3 + bank, -11, 3, 6, frame)
    flame(pen, 3 + bank, -11, 3, 6, frame)


def en_21(sheet):
    """Diver: arrowhead fighter, nose down; the engines flicker."""
    for col in range(2):
        c = sheet.cell(col, 0)
        p = Pen(c)
        fighter(p)
        finish(c)
        fighter_flames(p, col)


def en_36(sheet):
    """Five-leg formation fighter, eight directions."""
    for col in range(8):
        c = sheet.cell(col, 0)
        p = Pen(c, angle=D8[col])
        fighter(p, hull=rl.IVORY, wing=rl.JADE)
        finish(c)
        fighter_flames(p, 0)


def saucer(p, lights_phase, rim=rl.IRON, body=rl.CRIMSON, light=AMBER):
    rl.ellipse(p, 0, 0, 15, 12, rim)
    m = rl.ellipse(p, 0, -1, 11, 8, body)
    rl.seam(p, m, -10, 2, 10, 2, body)
    canopy(p, 0, -2, 5, 4, GLASS)
    for i in range(8):
        a = math.radians(i * 45 + (22.5 if lights_phase else 0))
        p.ball(13 * math.cos(a), 10.5 * math.sin(a), 1.6, light if i % 2 == 0 else GUNMETAL, line=False)


def en_44(sheet):
    """Arc flyer: a saucer whose rim lights run round (flicker columns)."""
    for col in range(2):
        c = sheet.cell(col, 0)
        saucer(Pen(c), col)
        finish(c)


def en_1(sheet):
    """Side carrier, 64 x 24: a long transport with a missile rack; row 0 flies right, row 1 left."""
    for row, angle in ((0, -90), (1, 90)):
        for col in range(2):
            c = sheet.cell(col, row)
            p = Pen(c, angle=angle)
            # design: nose at +y (length 64 along y, width 24 along x)
            m = rl.poly(p, [(-10, -26), (10, -26), (11, 10), (5, 22), (-5, 22), (-11, 10)], rl.STEEL)
            rl.seam(p, m, -10, 10, 10, 10, rl.STEEL)
            rl.rect(p, -11.5, -18, 11.5, -10, rl.IRON, r=2)
            rl.poly(p, [(-4, 20), (4, 20), (2, 30), (-2, 30)], rl.CRIMSON, r=1)
            for i, y in enumerate((-6, 0, 6)):
                rl.fill(p, p.m_line(-7.5, y, -2.5, y, 3), rl.CRIMSON, r=1)
                rl.fill(p, p.m_line(2.5, y, 7.5, y, 3), rl.CRIMSON, r=1)
            canopy(p, 0, 14, 3, 4)
            rl.rect(p, -11.5, -30, -4, -24, rl.IRON, r=1)
            rl.rect(p, 4, -30, 11.5, -24, rl.IRON, r=1)
            finish(c)
            flame(p, -7.5, -30, 5, 4 if col else 2, 0)
            flame(p, 7.5, -30, 5, 4 if col else 2, 0)


def gunpod(p, hull=rl.IRON, trim=rl.GOLD):
    """Straight flyer: a round cockpit pod with a twin cannon in front."""
    m = rl.poly(p, [(-13, -6), (-6, -12), (6, -12), (13, -6), (10, 4), (-10, 4)], trim)
    rl.seam(p, m, -12, -3, 12, -3, trim)
    rl.ellipse(p, 0, -1, 9, 11, hull)
    barrel(p, -5, 4, -5, 14, 3)
    barrel(p, 5, 4, 5, 14, 3)
    canopy(p, 0, 1, 4, 4)


def en_9(sheet):
    """Straight flyer: column 0 faces down, column 1 faces up."""
    for col, angle in ((0, 0), (1, 180)):
        c = sheet.cell(col, 0)
        p = Pen(c, angle=angle)
        gunpod(p)
        finish(c)
        flame(p, -6, -12, 4, 4, 0)
        flame(p, 6, -12, 4, 4, 0)


def en_10(sheet):
    """24 x 24: row 0 dropped bomb (fins flicker), row 1 the carrier's missile, nose down."""
    for col in range(2):
        c = sheet.cell(col, 0)
        p = Pen(c)
        if col == 0:
            rl.poly(p, [(-8, -10), (8, -10), (3, -3), (-3, -3)], rl.CRIMSON, r=1)
        else:
            rl.poly(p, [(-3, -11), (3, -11), (1, -3), (-1, -3)], rl.CRIMSON, r=1)
            rl.rect(p, -9, -7, 9, -4, rl.CRIMSON, r=1)
        rl.ellipse(p, 0, 2, 6, 8.5, rl.IRON)
        p.rect(-6, 0, 6, 2, GOLD, shade="flat", level=2, line=False)
        finish(c)
        c2 = sheet.cell(col, 1)
        q = Pen(c2)
        rl.poly(q, [(-6, -10), (6, -10), (2, -4), (-2, -4)], rl.CRIMSON, r=1)
        rl.poly(q, [(-3, -9), (3, -9), (3, 6), (0, 11), (-3, 6)], rl.STEEL, r=2)
        rl.poly(q, [(-3, 5), (3, 5), (0, 11)], rl.CRIMSON, r=1)
        finish(c2)
        flame(q, 0, -10, 4, 5 if col else 2, 0)


def en_3(sheet):
    """Area 8: a small living flyer (jelly with a single green eye and trailing feelers)."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    for x in (-7, -2.5, 2.5, 7):
        p.line(x, -4, x * 1.3, -14, 2.5, FLESH, shade="flat", level=1)
    m = rl.ellipse(p, 0, 2, 13, 11, rl.FLESH)
    rl.blotches(p, m, rl.FLESH, 3, scale=2.5, cover=0.3, shift=1)
    rl.ellipse(p, 0, 7, 9, 5, rl.ORCHID)
    eye(p, 0, 2, 6, GREEN_EYE)
    p.ellipse(0, 2, 1.2, 3.5, DARK, shade="flat", level=0, line=False)
    finish(c)


def en_14(sheet):
    """Area 8: a living moth with four membrane wings and a green eye."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    for s in (-1, 1):
        m = rl.poly(p, [(0, -2), (s * 15, -12), (s * 13, 2)], rl.FLESH)
        rl.seam(p, m, s * 2, -2, s * 13, -9, rl.FLESH)
        rl.poly(p, [(0, 2), (s * 12, 12), (s * 5, 4)], rl.ORCHID)
    rl.ellipse(p, 0, 0, 5, 12, rl.BIO)
    eye(p, 0, 6, 3, GREEN_EYE)
    finish(c)


def dissolve(cell, level):
    """Warp-in look: keep only some scan lines and tint them towards cyan light."""
    keep = {0: 5, 1: 4, 2: 3, 3: 2, 4: 1}[level]
    tint = [None, (120, 220, 255), (150, 235, 255), (200, 250, 255), (240, 255, 255)][level]
    for y in range(cell.h):
        for x in range(cell.w):
            if cell.px[y][x] is None:
                continue
            if (y % 5) >= keep:
                cell.px[y][x] = None
            elif tint is not None and level >= 3:
                cell.px[y][x] = tint
            elif tint is not None:
                r, g, b = cell.px[y][x]
                cell.px[y][x] = ((r + tint[0]) // 2, (g + tint[1]) // 2, (b + tint[2]) // 2)


def warp_fighter(p):
    rl.poly(p, [(0, -14), (-14, 4), (-8, 10), (0, 6), (8, 10), (14, 4)], rl.ORCHID)
    rl.poly(p, [(0, 13), (-5, -4), (0, -10), (5, -4)], rl.STEEL)
    eye(p, 0, 2, 3, MAGENTA)
    p.ball(-10, 4, 2, CYAN, line=False)
    p.ball(10, 4, 2, CYAN, line=False)


def en_26(sheet):
    """Warp-in fighter: column 0 solid, 1-3 fading into scan lines, 4 barely there."""
    for col in range(5):
        c = sheet.cell(col, 0)
        warp_fighter(Pen(c))
        finish(c)
        if col:
            dissolve(c, col)


def swooper(p, frame):
    """Crescent-wing swooper."""
    m = rl.poly(p, [(-15, -6), (-8, -10), (0, -4), (8, -10), (15, -6), (10, 6), (0, 2), (-10, 6)], rl.MAROON)
    rl.seam(p, m, -12, -3, -3, 0, rl.MAROON)
    rl.seam(p, m, 12, -3, 3, 0, rl.MAROON)
    rl.poly(p, [(0, 14), (-4, 0), (-3, -10), (3, -10), (4, 0)], rl.STEEL)
    canopy(p, 0, 2, 2, 3.5)
    p.ball(-11, 1, 2, AMBER if frame else GUNMETAL, line=False)
    p.ball(11, 1, 2, GUNMETAL if frame else AMBER, line=False)


def en_32(sheet):
    for col in range(2):
        c = sheet.cell(col, 0)
        p = Pen(c)
        swooper(p, col)
        finish(c)
        flame(p, 0, -10, 4, 6 if col else 4, 0)


def dart(p):
    """Homing dart: slim body, red warhead, four fins."""
    rl.poly(p, [(-7, -13), (7, -13), (2, -5), (-2, -5)], rl.CRIMSON, r=1)
    rl.poly(p, [(-3, -12), (3, -12), (3.5, 6), (0, 14), (-3.5, 6)], rl.STEEL)
    rl.poly(p, [(-3.5, 5), (3.5, 5), (0, 14)], rl.CRIMSON, r=2)
    rl.poly(p, [(-8, 2), (-3, -2), (-3, 4)], rl.IRON, r=1)
    rl.poly(p, [(8, 2), (3, -2), (3, 4)], rl.IRON, r=1)


def en_34(sheet):
    """Homing dart in the eight directions."""
    for col in range(8):
        c = sheet.cell(col, 0)
        p = Pen(c, angle=D8[col])
        dart(p)
        finish(c)
        flame(p, 0, -13, 4, 4, 0)


def swayer(p, bank=0, hull=rl.IVORY, wing=rl.GOLD):
    """Broad-winged swayer; bank narrows one wing."""
    lw = 15 - (5 if bank > 0 else 0)
    rw = 15 - (5 if bank < 0 else 0)
    s = bank * 1.5
    for d, w in ((-1, rw), (1, lw)):
        m = rl.poly(p, [(s, 4), (d * w + s, -2), (d * (w - 1) + s, -8), (s + d * 3, -8)], wing)
        rl.seam(p, m, s + d * 5, -5, s + d * (w - 2), -4, wing)
    rl.ellipse(p, s, 0, 5, 13, hull)
    canopy(p, s, 5, 2.5, 3.5)


def en_35(sheet):
    """Row 0: swayer straight / banking right / banking left. Row 1 column 0: rising drone."""
    for col, bank in ((0, 0), (1, 1), (2, -1)):
        c = sheet.cell(col, 0)
        p = Pen(c)
        swayer(p, bank)
        finish(c)
        flame(p, bank * 1.5, -13, 4, 4, 0)
    c = sheet.cell(0, 1)
    p = Pen(c, angle=180)
    rl.poly(p, [(-12, -4), (0, -12), (12, -4), (8, 4), (-8, 4)], rl.JADE)
    rl.ellipse(p, 0, 2, 6, 10, rl.STEEL)
    eye(p, 0, 6, 2.5)
    finish(c)
    flame(p, -5, -9, 3, 4, 0)
    flame(p, 5, -9, 3, 4, 0)


def fan_fighter(p, frame):
    """Dive-and-fan fighter: a heavy wedge whose blunt nose carries five gun ports."""
    for s in (-1, 1):
        m = rl.poly(p, [(s * 15, -6), (s * 6, -13), (s * 3, 6), (s * 9, 9)], rl.BRONZE)
        rl.seam(p, m, s * 13, -5, s * 5, 3, rl.BRONZE)
    m = rl.poly(p, [(-5, -14), (5, -14), (9, 4), (7, 11), (-7, 11), (-9, 4)], rl.IRON)
    rl.seam(p, m, -8, 2, 8, 2, rl.IRON)
    rl.poly(p, [(-8, 8), (8, 8), (5, 15), (-5, 15)], rl.IRON, r=1)
    for x in (-4, -2, 0, 2, 4):
        p.dot(x, 13, AMBER.shades[3] if frame else AMBER.shades[1])
    canopy(p, 0, -3, 2.5, 4.5)


def en_37(sheet):
    for col in range(2):
        c = sheet.cell(col, 0)
        p = Pen(c)
        fan_fighter(p, col)
        finish(c)
        flame(p, -3, -13, 4, 3 + 2 * col, 0)
        flame(p, 3, -13, 4, 3 + 2 * col, 0)


def en_38(sheet):
    """Leg-path fighter: a rotor craft, the three blades turning through four cells."""
    for col in range(4):
        c = sheet.cell(col, 0)
        p = Pen(c)
        for i in range(3):
            a = math.radians(col * 30 + i * 120)
            rl.fill(p, p.m_line(0, 0, 15 * math.cos(a), 15 * math.sin(a), 4), rl.STEEL, r=1)
        rl.ellipse(p, 0, 0, 8, 8, rl.CRIMSON)
        p.ball(0, 0, 4, GUNMETAL, line=True)
        eye(p, 0, 0, 2, AMBER)
        finish(c)


def beam_dropper(p, frame):
    """Kind 19: a pod with beam emitters on both flanks."""
    rl.rect(p, -15, -4, 15, 4, rl.IRON, r=2)
    rl.ellipse(p, 0, 0, 8, 12, rl.COBALT)
    for s in (-1, 1):
        rl.rect(p, s * 15 - 3, -6, s * 15 + 3, 6, rl.STEEL, r=2)
        p.ball(s * 14, 0, 2.5, CYAN if (frame == 0) == (s < 0) else MAGENTA, line=False)
    canopy(p, 0, 4, 3, 4)


def swayer26(p, bank=0):
    """Kind 26: fast swayer, a delta with a tail boom."""
    s = bank * 1.5
    lw = 14 - (5 if bank > 0 else 0)
    rw = 14 - (5 if bank < 0 else 0)
    m = rl.poly(p, [(s, 12), (-rw + s, -6), (s, -2), (lw + s, -6)], rl.GOLD)
    rl.seam(p, m, s - rw + 3, -4, s + lw - 3, -4, rl.GOLD)
    rl.poly(p, [(s, 14), (s - 4, 0), (s - 3, -12), (s + 3, -12), (s + 4, 0)], rl.IRON)
    canopy(p, s, 4, 2, 3)


def en_22(sheet):
    """24 x 24 launched craft: row 0 looping pod (0-1), piece (2), snake segment (3);
    row 1 snake head by direction."""
    for col in range(2):
        c = sheet.cell(col, 0)
        p = Pen(c)
        rl.ellipse(p, 0, 0, 9, 9, rl.ORCHID)
        for i in range(4):
            a = math.radians(i * 90 + (45 if col else 0))
            p.ball(8 * math.cos(a), 8 * math.sin(a), 2.5, MAGENTA, line=False)
        eye(p, 0, 0, 4, GREEN_EYE)
        finish(c)
    c = sheet.cell(2, 0)
    p = Pen(c)
    pts = [(10 * math.cos(math.radians(a)), 10 * math.sin(math.radians(a))) for a in range(0, 360, 60)]
    rl.poly(p, pts, rl.STEEL)
    p.ellipse(0, 0, 4, 4, GUNMETAL, shade="flat", level=0)
    finish(c)
    c = sheet.cell(3, 0)
    p = Pen(c)
    rl.ellipse(p, 0, 0, 10, 10, rl.FLESH)
    rl.ellipse(p, 0, 0, 6, 3, rl.ORCHID, r=1)
    finish(c)
    for col in range(8):
        c = sheet.cell(col, 1)
        p = Pen(c, angle=D8[col])
        rl.poly(p, [(-9, -8), (9, -8), (7, 4), (0, 11), (-7, 4)], rl.FLESH)
        p.poly([(-9, 0), (-11, 8), (-5, 5)], BONE, r=1)
        p.poly([(9, 0), (11, 8), (5, 5)], BONE, r=1)
        eye(p, -4, 1, 2.2, GREEN_EYE)
        eye(p, 4, 1, 2.2, GREEN_EYE)
        finish(c)


def en_25(sheet):
    """24 x 24 spinning fin bomb, four cells of an eighth of a turn."""
    for col in range(4):
        c = sheet.cell(col, 0)
        p = Pen(c)
        for i in range(4):
            q = p.sub(angle=col * 22.5 + i * 90)
            rl.poly(q, [(-3, 2), (3, 2), (5, 11), (-1, 11)], rl.FLESH, r=1)
        rl.ellipse(p, 0, 0, 6.5, 6.5, rl.NIGHT)
        eye(p, 0, 0, 2.5, EYE)
        finish(c)
