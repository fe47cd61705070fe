"""Ground objects: turrets, hatches, pads and vehicles that ride the scrolling map."""
import math

from flyers import beam_dropper, swayer26
from palette import AMBER, CYAN, DARK, EYE, GOLD, GUNMETAL, RED, STRIPE_K, STRIPE_Y, TAN, WHITE
from parts import barrel, canopy, eye, finish, flame
from pixel import Pen
import relief as rl


def aim_pen(p, degrees):
    """A pen whose +y points at the screen angle given (0 right, 90 down)."""
    return p.sub(angle=degrees - 90)


def octo_base(p, r, ramp):
    k = r * 0.42
    m = rl.poly(p, [(-k, -r), (k, -r), (r, -k), (r, k), (k, r), (-k, r), (-r, k), (-r, -k)], ramp, r=4)
    rl.blotches(p, m, ramp, int(r * 7), scale=3.0, cover=0.25)
    rl.rivets(p, [(-r + 3, -k), (r - 3, -k), (-r + 3, k), (r - 3, k)], ramp)


def en_11(sheet):
    """Ground gun turret, row 1. The columns are shared by kinds 100 (aiming right) and 101
    (aiming left), whose aim sectors differ, so each cell carries a barrel for each."""
    aims = {0: (15, -165), 1: (45, 165), 2: (-15, -135), 3: (-45, -105), 4: (75, 135)}
    for col, (a100, a101) in aims.items():
        c = sheet.cell(col, 1)
        p = Pen(c)
        octo_base(p, 14, rl.CAMO)
        for a in (a101, a100):
            q = aim_pen(p, a)
            barrel(q, 0, 0, 0, 15, 4)
        rl.ellipse(p, 0, 0, 7, 7, rl.SAND)
        eye(p, 0, 0, 2.2, EYE)
        finish(c)


def en_12(sheet):
    """Armoured ground gun: column c aims at the middle of [30c - 30, 30c) degrees."""
    for col in range(8):
        c = sheet.cell(col, 0)
        p = Pen(c)
        rl.rect(p, -15, -15, 15, 15, rl.IRON, r=3)
        rl.rect(p, -11, -11, 11, 11, rl.STEEL, r=2)
        q = aim_pen(p, 30 * col - 15)
        barrel(q, -2.5, 0, -2.5, 15, 3)
        barrel(q, 2.5, 0, 2.5, 15, 3)
        rl.ellipse(p, 0, 0, 7, 7, rl.COBALT)
        eye(p, 0, 0, 2.5, AMBER)
        finish(c)


def en_15(sheet):
    """Falling bomb-ship: a fat bomb whose tail vanes spin through five cells."""
    for col in range(5):
        c = sheet.cell(col, 0)
        p = Pen(c)
        for i in range(4):
            a = math.radians(col * 18 + i * 90)
            rl.fill(p, p.m_line(0, -4, 14 * math.cos(a), -4 + 9 * math.sin(a), 4), rl.GOLD, r=1)
        rl.ellipse(p, 0, 2, 9, 13, rl.STEEL, r=3)
        p.rect(-9, -2, 9, 1, RED, shade="flat", level=2)
        rl.ellipse(p, 0, 11, 5, 4, rl.CRIMSON, r=2)
        p.dot(-3, 6, WHITE)
        finish(c)


def en_23(sheet):
    """Ground hatch: column 0 shut, 1-2 opening, 3 open on a dark shaft."""
    for col in range(4):
        c = sheet.cell(col, 0)
        p = Pen(c)
        rl.rect(p, -15, -15, 15, 15, rl.SAND, r=3)
        p.rect(-11, -11, 11, 11, DARK, shade="flat", level=0)
        if col == 3:
            eye(p, 0, 0, 4, AMBER)
        gap = [0, 3, 6, 10][col]
        if gap < 10:
            rl.rect(p, -11, -11, -gap - 0.5, 11, rl.CAMO, r=2)
            rl.rect(p, gap + 0.5, -11, 11, 11, rl.CAMO, r=2)
        for x in (-13, 13):
            for y in (-13, 13):
                p.dot(x, y, TAN.shades[0])
        finish(c)


def tank(p, hull=rl.CAMO, turret=rl.SAND, tread=0):
    """Tracked tank, nose +y."""
    for s in (-1, 1):
        rl.rect(p, s * 11 - 4, -13, s * 11 + 4, 13, rl.IRON, r=1)
        for y in range(-12 + tread * 2, 13, 4):
            p.line(s * 11 - 3, y, s * 11 + 3, y, 1, GUNMETAL, shade="flat", level=0, line=False)
    m = rl.rect(p, -8, -11, 8, 11, hull, r=3)
    rl.blotches(p, m, hull, 24, scale=2.5, cover=0.35)
    rl.ellipse(p, 0, -1, 6, 6, turret)
    barrel(p, 0, 2, 0, 15, 3)


def en_24(sheet):
    """Drifting ground gun: a light tank."""
    c = sheet.cell(0, 0)
    tank(Pen(c))
    finish(c)


def en_27(sheet):
    """Ground-launched dart: column 0 in its cradle on the ground, column 1 launched."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    rl.rect(p, -10, -15, 10, 15, rl.IRON, r=2)
    for y in range(-13, 14, 6):
        p.line(-9, y, 9, y, 1, GOLD, shade="flat", level=2, line=False)
    dart_body(p)
    finish(c)
    c = sheet.cell(1, 0)
    p = Pen(c)
    dart_body(p)
    finish(c)
    flame(p, 0, -14, 5, 6, 0)


def dart_body(p):
    rl.poly(p, [(-8, -14), (8, -14), (3, -6), (-3, -6)], rl.CRIMSON, r=1)
    rl.poly(p, [(-3, -13), (3, -13), (4, 8), (0, 15), (-4, 8)], rl.STEEL, r=1)
    rl.poly(p, [(-4, 7), (4, 7), (0, 15)], rl.CRIMSON, r=1)


def en_28(sheet):
    """Pop-up turret: column 0 shut under four armour petals, column 1 open with its gun."""
    for col in range(2):
        c = sheet.cell(col, 0)
        p = Pen(c)
        octo_base(p, 15, rl.IRON)
        if col == 0:
            for i in range(4):
                q = p.sub(angle=i * 90)
                rl.poly(q, [(0, 0), (-9, 9), (0, 12), (9, 9)], rl.CAMO, r=2)
            rl.ellipse(p, 0, 0, 3, 3, rl.SAND)
        else:
            for i in range(4):
                q = p.sub(angle=i * 90 + 45)
                rl.poly(q, [(-5, 10), (5, 10), (4, 15), (-4, 15)], rl.CAMO, r=1)
            rl.ellipse(p, 0, 0, 9, 9, rl.CRIMSON)
            barrel(p, 0, 2, 0, 15, 4)
            eye(p, 0, -2, 3, EYE)
        finish(c)


def en_29(sheet):
    """Rolling mine: a banded sphere with studs."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        rl.ellipse(p, 13 * math.cos(a), 13 * math.sin(a), 2.5, 2.5, rl.IRON)
    rl.ellipse(p, 0, 0, 12, 12, rl.BRONZE)
    p.rect(-12, -2, 12, 2, GOLD, shade="flat", level=2, line=False)
    p.rect(-2, -12, 2, 12, GOLD, shade="flat", level=1, line=False)
    eye(p, 0, 0, 3, EYE)
    finish(c)


def pad_base(p, arrow):
    rl.rect(p, -15, -15, 15, 15, rl.IRON, r=2)
    for i in range(-15, 16, 6):
        p.c.paint(p.m_poly([(i, -15), (i + 3, -15), (i - 1, -11), (i - 4, -11)]), STRIPE_Y)
        p.c.paint(p.m_poly([(i, 11), (i + 3, 11), (i - 1, 15), (i - 4, 15)]), STRIPE_Y)
    p.rect(-11, -10, 11, 10, DARK, shade="flat", level=0)
    p.c.paint(p.m_poly([(arrow * 13, 0), (arrow * 10, -3), (arrow * 10, 3)]), WHITE)


def en_33(sheet):
    """Launch pad (row 0 column 0) and the pad missiles rising out of it: columns 3 (doors
    parting) to 0 (missile fully out); row 0 kind 84 (turns left), row 1 kind 85 (turns right)."""
    for row, arrow in ((0, -1), (1, 1)):
        for col in range(4):
            c = sheet.cell(col, row)
            p = Pen(c)
            pad_base(p, arrow)
            gap = [10, 9, 7, 3][col]
            rl.rect(p, -10, -10, -gap, 10, rl.STEEL, r=1)
            rl.rect(p, gap, -10, 10, 10, rl.STEEL, r=1)
            if col < 3:
                size = [8, 6, 4][col]
                if col <= 1:
                    for i in range(4):
                        q = p.sub(angle=i * 90 + 45)
                        rl.poly(q, [(-1.5, 0), (1.5, 0), (0, size + 3)], rl.CRIMSON, r=1)
                rl.ellipse(p, 0, 0, size, size, rl.STEEL)
                p.ball(0, 0, size * 0.55, RED, line=False)
            finish(c)


def en_43(sheet):
    """Row 0: beam dropper (emitters flicker). Rows 1-2: side vehicle, driving right (row 1)
    or left (row 2), with an up-and-down beam turret; treads roll between the columns."""
    for col in range(2):
        c = sheet.cell(col, 0)
        beam_dropper(Pen(c), col)
        finish(c)
    for row, angle in ((1, -90), (2, 90)):
        for col in range(2):
            c = sheet.cell(col, row)
            p = Pen(c, angle=angle)
            tank(p, hull=rl.BRONZE, turret=rl.IRON, tread=col)
            rl.ellipse(p, 0, -1, 6, 6, rl.IRON)
            q = Pen(c)
            for s in (-1, 1):
                rl.rect(q, -2, s * 5, 2, s * 11, rl.STEEL, r=1)
                q.dot(0, s * 10.5, CYAN.shades[3])
            eye(q, 0, 0, 2.5, CYAN)
            finish(c)


def en_46(sheet):
    """Crossing vehicle, 64 x 32: armoured carrier with tracks, built to run either way."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    for s in (-1, 1):
        rl.rect(p, -30, s * 11 - 4, 30, s * 11 + 4, rl.IRON, r=1)
        for x in range(-28, 29, 4):
            p.line(x, s * 11 - 3, x, s * 11 + 3, 1, GUNMETAL, shade="flat", level=0, line=False)
    rl.rect(p, -26, -9, 26, 9, rl.STEEL, r=3)
    for s in (-1, 1):
        for i in range(3):
            x = s * (22 - i * 3)
            p.c.paint(p.m_poly([(x, -8), (x + s * 1.5, -8), (x + s * 1.5, 8), (x, 8)]),
                      STRIPE_Y if i % 2 == 0 else STRIPE_K)
    rl.rect(p, -12, -7, 12, 7, rl.COBALT, r=2)
    canopy(p, 0, 0, 5, 3)
    finish(c)


def hover_tank(p, lean):
    """Rising tank: a hover tank with its gun pointing up; lean +1 moving right, -1 left."""
    for s in (-1, 1):
        w = 5 if s != lean else 4
        rl.ellipse(p, s * 11, 2, w, 12, rl.IRON, r=2)
    rl.rect(p, -9, -10, 9, 13, rl.CAMO, r=3)
    rl.ellipse(p, lean * 1.5, 2, 7, 7, rl.SAND)
    barrel(p, lean * 1.5, 0, lean * 1.5, -15, 4)
    eye(p, lean * 1.5, 3, 2, EYE)


def en_59(sheet):
    """Row 0: rising tank (0 aligned, 1 moving right, 2 moving left). Row 1: fast swayer."""
    for col, lean in ((0, 0), (1, 1), (2, -1)):
        c = sheet.cell(col, 0)
        p = Pen(c, angle=lean * 12)
        hover_tank(p, lean)
        finish(c)
        if lean:
            # side thruster pushing it along
            flame(p.sub(-lean * 15, 2, angle=90 * lean), 0, 0, 5, 4, 0)
        c = sheet.cell(col, 1)
        p = Pen(c)
        swayer26(p, lean)
        finish(c)
        flame(p, lean * 1.5, -12, 4, 4, 0)


def en_66(sheet):
    """Ground decoration: a radar mast whose beacon blinks."""
    for col in range(2):
        c = sheet.cell(col, 0)
        p = Pen(c)
        octo_base(p, 11, rl.IRON)
        q = p.sub(angle=col * 45)
        rl.ellipse(q, 0, 0, 13, 5, rl.STEEL, r=2)
        q.line(-11, 0, 11, 0, 1, GUNMETAL, shade="flat", level=0, line=False)
        p.ball(0, 0, 4, RED if col == 0 else GUNMETAL)
        if col == 0:
            p.dot(-1, -1, WHITE)
        finish(c)


def en_2(sheet):
    """Rotating ground turret: four barrels on a drum, a quarter-step turned between columns."""
    for col in range(2):
        c = sheet.cell(col, 0)
        p = Pen(c)
        octo_base(p, 14, rl.SAND)
        for i in range(4):
            q = p.sub(angle=i * 90 + col * 45)
            barrel(q, 0, 4, 0, 15, 3.5)
        rl.ellipse(p, 0, 0, 8, 8, rl.CRIMSON)
        eye(p, 0, 0, 3, AMBER)
        finish(c)
