"""Bosses, their parts and the power-up carrier. Parts of one boss share a palette and are
drawn so that they meet edge to edge where the boss places them."""
import math

from palette import (AMBER, BONE, CYAN, DARK, EYE, FLESH, GLASS, GOLD, GREEN_EYE, GUNMETAL,
                     MAGENTA, NAVY, PURPLE, RED, STEEL, STRIPE_Y, TEAL, WHITE, HOT)
from parts import barrel, canopy, eye, finish, flame
from pixel import Pen


def plate_rivets(p, x0, y0, x1, y1, mat, step=8):
    for x in range(int(x0) + 3, int(x1) - 2, step):
        p.dot(x, y0 + 2.5, mat.shades[0])
        p.dot(x, y1 - 2.5, mat.shades[0])


# -- power-up carrier and the fortress core (EN 6) --------------------------------------------

def en_6(sheet):
    """Row 0: power-up carrier swinging through five cells (0 and 4 the ends of the swing).
    Row 5 column 0: the walking fortress's core."""
    for col in range(5):
        c = sheet.cell(col, 0)
        p = Pen(c, oy=13, angle=(col - 2) * 14)
        p.poly([(-15, -6), (-10, -11), (10, -11), (15, -6), (10, -2), (-10, -2)], GUNMETAL, r=2)
        p.rect(-15, -9, -10, -3, RED, r=1)
        p.rect(10, -9, 15, -3, RED, r=1)
        p.line(0, -4, 0, 2, 4, STEEL, shade="flat", level=2)
        p.ball(0, 8, 9.5, GLASS)
        p.ball(0, 8.5, 5, AMBER, line=False)
        p.dot(0, 8, HOT)
        p.dot(-5, 3, WHITE)
        finish(c)
    c = sheet.cell(0, 5)
    p = Pen(c)
    p.rect(-15, -15, 15, 15, NAVY, r=3)
    p.rect(-10, -10, 10, 10, GOLD, r=2)
    p.ball(0, 0, 7, STEEL)
    eye(p, 0, 0, 4, CYAN)
    finish(c)


# -- area 9: the fortress 210 and its companions ----------------------------------------------

def en_47(sheet):
    """Area-9 fortress: an octagonal bunker, four corner guns, a launch bay and the beam lens."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    k = 20
    p.poly([(-k, -46), (k, -46), (46, -k), (46, k), (k, 46), (-k, 46), (-46, k), (-46, -k)], GUNMETAL, r=5)
    p.poly([(-16, -38), (16, -38), (38, -16), (38, 16), (16, 38), (-16, 38), (-38, 16), (-38, -16)], TEAL, r=5)
    for a in (45, 135, 225, 315):
        q = p.sub(angle=a)
        q.ball(0, 36, 8, STEEL)
        barrel(q, 0, 36, 0, 46, 4)
        eye(q, 0, 35, 2.5, EYE)
    p.rect(-14, -34, 14, -20, DARK, shade="flat", level=0)
    for x in (-9, 0, 9):
        p.rect(x - 3, -32, x + 3, -22, GUNMETAL, r=1)
    p.ball(0, 4, 17, STEEL)
    p.ball(0, 4, 11, NAVY)
    eye(p, 0, 8, 6, CYAN)
    for x in (-30, 30):
        plate_rivets(p, x - 6, -8, x + 6, 8, TEAL, step=5)
    finish(c)


def en_49(sheet):
    """Area-9 companion 212: a thin-beam gunship with its lens under the nose."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    p.poly([(-24, -4), (-16, -12), (16, -12), (24, -4), (16, 8), (-16, 8)], TEAL, r=3)
    p.ellipse(0, 0, 10, 14, GUNMETAL, r=3)
    eye(p, 0, 8, 4, CYAN)
    canopy(p, 0, -5, 3, 3)
    for s in (-1, 1):
        p.ball(s * 19, -4, 2, AMBER, line=False)
    finish(c)


# -- boss 215 and its wall (EN 50, 51, 52) -----------------------------------------------------

def en_50(sheet):
    """Tall boss 215: the armoured spine of a gun wall, core in the middle."""
    c = sheet.cell(0, 0)
    p = Pen(c, oy=64)
    p.rect(-14, -62, 14, 62, STEEL, r=4)
    for y in range(-54, 60, 16):
        p.rect(-12, y - 5, 12, y + 5, GUNMETAL, r=2)
    p.ball(0, 0, 13, RED)
    eye(p, 0, 0, 7, EYE)
    for s in (-1, 1):
        p.rect(-6, s * 40 - 6, 6, s * 40 + 6, GOLD, r=2)
    barrel(p, 0, 50, 0, 63, 6)
    finish(c)


def en_51(sheet):
    """Armour 251 of boss 215: riveted plates."""
    c = sheet.cell(0, 0)
    p = Pen(c, oy=48)
    p.rect(-23, -47, 23, 47, GUNMETAL, r=3)
    for y0 in (-44, -14, 16):
        p.rect(-20, y0, 20, y0 + 27, STEEL, r=3)
        plate_rivets(p, -20, y0, 20, y0 + 27, STEEL, step=6)
    p.rect(-20, -2, 20, 2, RED, shade="flat", level=2, line=False)
    finish(c)


def en_52(sheet):
    """Gun column 250 of boss 215: a tall tower with a gun turret at its foot."""
    c = sheet.cell(0, 0)
    p = Pen(c, oy=80)
    p.rect(-12, -79, 12, 60, STEEL, r=4)
    for y in range(-72, 56, 12):
        p.rect(-10, y, 10, y + 6, GUNMETAL, r=2)
    p.ball(0, 60, 14, RED)
    barrel(p, -4, 62, -4, 79, 4)
    barrel(p, 4, 62, 4, 79, 4)
    eye(p, 0, 58, 4, EYE)
    p.ball(0, -70, 6, GOLD)
    finish(c)


# -- boss 217 (EN 53, 54, 55) ------------------------------------------------------------------

def en_53(sheet):
    """Tall boss 217: a spine with a beam lens at each end (it fires up and down at once)."""
    c = sheet.cell(0, 0)
    p = Pen(c, oy=40)
    p.rect(-13, -36, 13, 36, NAVY, r=4)
    p.rect(-9, -24, 9, 24, STEEL, r=3)
    for s in (-1, 1):
        p.ellipse(0, s * 33, 10, 6, GUNMETAL, r=2)
        eye(p, 0, s * 35, 4, CYAN)
    eye(p, 0, 0, 6, EYE)
    finish(c)


def en_54(sheet):
    """Launcher 256 of boss 217: a box of four launch tubes across the spine."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    p.rect(-31, -18, 31, 18, NAVY, r=4)
    p.rect(-27, -14, 27, 14, STEEL, r=3)
    for x in (-19, -7, 7, 19):
        p.ball(x, 0, 5, GUNMETAL)
        p.ball(x, 0, 2.5, DARK, shade="flat", level=0, line=False)
    p.rect(-31, 18, 31, 23, GUNMETAL, r=1)
    for x in range(-29, 30, 6):
        p.c.paint(p.m_poly([(x, 19), (x + 3, 19), (x + 1, 22), (x - 2, 22)]), STRIPE_Y)
    finish(c)


def en_55(sheet):
    """Arm 255 of boss 217: a jointed arm ending in a claw."""
    c = sheet.cell(0, 0)
    p = Pen(c, oy=48)
    p.rect(-10, -46, 10, -30, NAVY, r=3)
    p.line(0, -32, 0, 24, 10, STEEL, r=2)
    for y in (-14, 6):
        p.ball(0, y, 6, GUNMETAL)
    p.poly([(-14, 22), (14, 22), (8, 46), (3, 34), (-3, 34), (-8, 46)], NAVY, r=3)
    eye(p, 0, 27, 3, AMBER)
    finish(c)


# -- boss 235 (EN 56, 57, 58) ------------------------------------------------------------------

def en_56(sheet):
    """Tall gunship boss 235: a long hull, bridge up top, gun at the bow (bottom)."""
    c = sheet.cell(0, 0)
    p = Pen(c, oy=80)
    p.poly([(-10, -78), (10, -78), (15, -50), (15, 60), (0, 79), (-15, 60), (-15, -50)], RED, r=4)
    p.rect(-9, -40, 9, 50, STEEL, r=3)
    for y in range(-32, 46, 10):
        p.line(-7, y, 7, y, 1, STEEL, shade="flat", level=1, line=False)
    canopy(p, 0, -54, 5, 8)
    p.ball(0, 10, 8, GUNMETAL)
    eye(p, 0, 10, 4, EYE)
    barrel(p, 0, 52, 0, 76, 5)
    finish(c)
    flame(p, -5, -78, 5, 2, 0)
    flame(p, 5, -78, 5, 2, 0)


def en_57(sheet):
    """Beam part 265 of boss 235: a pylon carrying beam lenses at its lower edges."""
    c = sheet.cell(0, 0)
    p = Pen(c, oy=48)
    p.rect(-22, -44, 22, 30, RED, r=4)
    p.rect(-16, -38, 16, 24, STEEL, r=3)
    for s in (-1, 1):
        p.rect(s * 17 - 5, 20, s * 17 + 5, 46, GUNMETAL, r=2)
        eye(p, s * 17, 40, 3.5, CYAN)
    p.ball(0, -8, 8, GUNMETAL)
    eye(p, 0, -8, 3, AMBER)
    finish(c)


def en_58(sheet):
    """Armour 266 of boss 235: the outer bulwark, sloped on its outer side."""
    c = sheet.cell(0, 0)
    p = Pen(c, oy=48)
    p.poly([(-22, -40), (22, -46), (22, 46), (-22, 34)], RED, r=4)
    for y0 in (-34, -6, 20):
        p.rect(-16, y0, 16, y0 + 20, STEEL, r=3)
        plate_rivets(p, -16, y0, 16, y0 + 20, STEEL, step=6)
    finish(c)


# -- EN 48: boss cores -------------------------------------------------------------------------

def head_boss(p):
    """Bosses 205, 241 and the serpent head 220: an armoured head, jaws at the bottom."""
    p.poly([(-30, -14), (-20, -30), (20, -30), (30, -14), (24, 10), (-24, 10)], PURPLE, r=4)
    for s in (-1, 1):
        p.poly([(s * 6, 8), (s * 24, 6), (s * 20, 22), (s * 10, 30)], STEEL, r=3)
        p.poly([(s * 18, -28), (s * 30, -31), (s * 26, -18)], GOLD, r=2)
    p.ellipse(0, -6, 16, 18, STEEL, r=4)
    p.rect(-3, -22, 3, 4, GOLD, shade="flat", level=2)
    for s in (-1, 1):
        eye(p, s * 11, 2, 4.5, EYE)
    p.ball(0, 16, 6, GUNMETAL)
    eye(p, 0, 17, 3, AMBER)


def tail_tip(p):
    """The serpent's firing tail tip: a spiked cone with a ring of gun ports."""
    for i in range(6):
        a = math.radians(i * 60 + 30)
        p.poly([(16 * math.cos(a - 0.3), 16 * math.sin(a - 0.3)), (30 * math.cos(a), 30 * math.sin(a)),
                (16 * math.cos(a + 0.3), 16 * math.sin(a + 0.3))], GOLD, r=2)
    p.ball(0, 0, 22, PURPLE)
    for i in range(12):
        a = math.radians(i * 30)
        p.ball(16 * math.cos(a), 16 * math.sin(a), 2.2, AMBER, line=False)
    p.ball(0, 0, 10, STEEL)
    eye(p, 0, 0, 5, EYE)


def cross_boss(p):
    """Boss 226: the rotating cross, a pod launcher at each arm's end."""
    for i in range(4):
        q = p.sub(angle=i * 90)
        q.rect(-8, 0, 8, 26, NAVY, r=3)
        q.rect(-11, 22, 11, 31, STEEL, r=2)
        q.rect(-5, 26, 5, 31, DARK, shade="flat", level=0)
    p.ball(0, 0, 16, STEEL)
    p.ball(0, 0, 10, RED)
    eye(p, 0, 0, 5, EYE)


def cannon_core(p):
    """Second form 242 of the fortress cannon: its core breaking free, thrusters firing."""
    p.poly([(-24, -10), (-12, -24), (12, -24), (24, -10), (20, 16), (-20, 16)], NAVY, r=4)
    p.ball(0, -2, 15, GOLD)
    p.ball(0, -2, 9, STEEL)
    eye(p, 0, -2, 5, CYAN)
    for s in (-1, 1):
        p.rect(s * 16 - 5, 12, s * 16 + 5, 24, GUNMETAL, r=2)


def living_core(p):
    """Second form 231 of the area-8 boss: the naked living core with its tendrils."""
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        p.line(14 * math.cos(a), 14 * math.sin(a), 29 * math.cos(a + 0.25), 29 * math.sin(a + 0.25), 4,
               FLESH, r=1)
    p.ball(0, 0, 22, FLESH)
    p.ball(0, 0, 15, PURPLE)
    eye(p, 0, 0, 9, GREEN_EYE)
    p.ball(0, 0, 3.5, DARK, shade="flat", level=0, line=False)


def en_48(sheet):
    for (col, row), painter in (((0, 0), head_boss), ((2, 0), tail_tip), ((3, 0), cross_boss),
                                ((1, 1), cannon_core), ((2, 1), living_core)):
        c = sheet.cell(col, row)
        p = Pen(c)
        painter(p)
        finish(c)
        if painter is cannon_core:
            flame(p, -16, 24, 6, 6, 0, back=1)
            flame(p, 16, 24, 6, 6, 0, back=1)


# -- area 10: the walking fortress (EN 60-64) --------------------------------------------------

def en_60(sheet):
    """Fortress cannon 240: a heavy cannon in a gold-trimmed mantlet, muzzle down."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    p.poly([(-30, -44), (30, -44), (40, -20), (34, 14), (-34, 14), (-40, -20)], NAVY, r=5)
    p.rect(-26, -40, 26, -28, GOLD, r=3)
    barrel(p, 0, 0, 0, 46, 16)
    p.rect(-11, 26, 11, 34, GOLD, r=2)
    p.ball(0, -8, 18, STEEL)
    eye(p, 0, -8, 8, CYAN)
    for s in (-1, 1):
        p.ball(s * 28, -4, 5, GUNMETAL)
    finish(c)


def en_61(sheet):
    """Fortress armour 270: a broad hull with a bay in the middle for the cannon."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    p.poly([(-95, -20), (-70, -46), (70, -46), (95, -20), (90, 30), (60, 46), (-60, 46), (-90, 30)], NAVY, r=6)
    p.poly([(-84, -18), (-64, -38), (64, -38), (84, -18), (80, 24), (56, 38), (-56, 38), (-80, 24)], STEEL, r=5)
    p.rect(-34, -36, 34, 40, DARK, shade="flat", level=1)
    p.rect(-30, -36, 30, 40, DARK, shade="flat", level=0, line=False)
    for s in (-1, 1):
        for i in range(3):
            x = s * (46 + i * 12)
            p.rect(x - 4, -26, x + 4, 26, NAVY, r=2)
        p.rect(s * 60 - 14, 30, s * 60 + 14, 36, GOLD, r=1)
        eye(p, s * 80, -10, 3, CYAN)
    finish(c)


def en_62(sheet):
    """Fortress gun tower 271: a tall tower, the twin guns at its top point up."""
    c = sheet.cell(0, 0)
    p = Pen(c, oy=75)
    p.rect(-22, -40, 22, 70, NAVY, r=5)
    p.rect(-16, -34, 16, 64, STEEL, r=4)
    for y in range(-24, 60, 12):
        p.rect(-14, y, 14, y + 5, GUNMETAL, r=2)
    p.ball(0, -46, 24, NAVY)
    barrel(p, -8, -50, -8, -74, 7)
    barrel(p, 8, -50, 8, -74, 7)
    p.ball(0, -44, 14, GOLD)
    eye(p, 0, -44, 6, CYAN)
    finish(c)


def en_63(sheet):
    """Fortress leg 272: a strut from the hull down to a clawed foot."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    p.rect(-12, -32, 12, -16, NAVY, r=3)
    p.line(0, -20, 0, 14, 12, STEEL, shade="cylx", cyl=(32, 6))
    p.ball(0, -4, 7, GUNMETAL)
    p.poly([(-26, 16), (-12, 10), (12, 10), (26, 16), (22, 26), (-22, 26)], NAVY, r=4)
    for x in (-22, -8, 8, 22):
        p.poly([(x - 4, 24), (x + 4, 24), (x, 31)], GOLD, r=1)
    finish(c)


def en_64(sheet):
    """Fortress side gun 273, 25 x 20: column 1 shows the muzzle flash."""
    for col in range(2):
        c = sheet.cell(col, 0)
        p = Pen(c, ox=12.5, oy=9)
        p.rect(-11, -8, 11, 4, NAVY, r=2)
        barrel(p, 0, 0, 0, 10, 5)
        p.ball(0, -2, 5, GOLD)
        finish(c)
        if col:
            c.under(p.m_poly([(-4, 9), (4, 9), (0, 11)]), AMBER.shades[3])


# -- area 8: boss 230 (EN 65) ------------------------------------------------------------------

def en_65(sheet):
    """Area-8 boss 230: a living orb cannon, its great eye between two orb mouths."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    for i in range(10):
        a = math.radians(200 + i * 15)
        p.line(30 * math.cos(a), 30 * math.sin(a), 46 * math.cos(a + 0.1), 46 * math.sin(a + 0.1), 5,
               FLESH, r=2)
    p.ellipse(0, -4, 44, 34, FLESH, r=6)
    p.ellipse(0, 2, 34, 24, PURPLE, r=5)
    for s in (-1, 1):
        p.ball(s * 30, 20, 13, BONE)
        p.ball(s * 30, 24, 7, DARK, shade="flat", level=0)
        eye(p, s * 30, 24, 3.5, MAGENTA)
    p.ball(0, -2, 17, BONE)
    eye(p, 0, 0, 11, GREEN_EYE)
    p.ellipse(0, 0, 3, 7, DARK, shade="flat", level=0, line=False)
    finish(c)
