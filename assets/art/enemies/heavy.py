"""Medium (48 x 48) and heavy (64 x 64) enemies; the large enemies 150-165 are in large.py."""
import math

from palette import AMBER, EYE, GREEN_EYE, GUNMETAL, MAGENTA
from parts import barrel, canopy, eye, finish, flame
from pixel import Pen
import relief as rl


def en_4(sheet):
    """Side diver: a cobalt forward-swept interceptor with iron engine blocks; its engines and
    wing lights flicker."""
    for col in range(2):
        c = sheet.cell(col, 0)
        p = Pen(c)
        for s in (-1, 1):
            m = rl.poly(p, [(s * 4, -10), (s * 22, -17), (s * 20, -8), (s * 6, 12)], rl.COBALT)
            rl.seam(p, m, s * 18, -12, s * 8, 5, rl.COBALT)
            rl.rect(p, s * 9 - 4, -21, s * 9 + 4, -8, rl.IRON)
        m = rl.poly(p, [(0, 23), (-7, 8), (-9, -16), (9, -16), (7, 8)], rl.IVORY)
        rl.seam(p, m, -8, -6, 8, -6, rl.IVORY)
        rl.poly(p, [(0, 23), (-3, 14), (3, 14)], rl.CRIMSON, r=2)
        canopy(p, 0, 4, 3.5, 6)
        p.ball(-20, -13, 2, AMBER if col else GUNMETAL, line=False)
        p.ball(20, -13, 2, GUNMETAL if col else AMBER, line=False)
        finish(c)
        flame(p, -9, -21, 5, 6 if col else 3, 0)
        flame(p, 9, -21, 5, 6 if col else 3, 0)


def en_8(sheet):
    """Bottom sentry: a bronze hover platform on four iron thruster legs, carrying one heavy
    cannon under an armoured dome."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    for a in (45, 135, 225, 315):
        q = p.sub(angle=a)
        rl.rect(q, -5, 11, 5, 22, rl.IRON)
    m = rl.ellipse(p, 0, 0, 19, 17, rl.BRONZE)
    rl.rivets(p, [(math.cos(math.radians(a)) * 15, math.sin(math.radians(a)) * 13) for a in range(0, 360, 45)],
              rl.BRONZE)
    rl.blotches(p, m, rl.BRONZE, 8, scale=3.0, cover=0.22)
    barrel(p, 0, 4, 0, 23, 7)
    rl.ellipse(p, 0, -3, 10, 9, rl.IRON)
    eye(p, 0, -4, 3, EYE)
    finish(c)


def en_40(sheet):
    """Beam ship: a jade tuning fork - two long ivory prongs reaching down with the beam lens
    glowing between them, swept fins behind."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    for s in (-1, 1):
        rl.poly(p, [(s * 6, -10), (s * 22, -20), (s * 21, -12), (s * 10, 0)], rl.JADE)
        m = rl.poly(p, [(s * 5, -6), (s * 13, -6), (s * 14, 14), (s * 11, 23), (s * 7, 23), (s * 5, 10)],
                    rl.IVORY)
        rl.seam(p, m, s * 6, 4, s * 13, 4, rl.IVORY)
        rl.rect(p, s * 13 - 3, 13, s * 13 + 1 - (s < 0) * 1, 19, rl.IRON)
    m = rl.ellipse(p, 0, -8, 9, 14, rl.JADE)
    rl.seam(p, m, -8, -2, 8, -2, rl.JADE)
    rl.blotches(p, m, rl.JADE, 40, scale=3.0, cover=0.25)
    rl.ellipse(p, 0, 12, 5, 4.5, rl.GLOW, bias=0.25)
    canopy(p, 0, -11, 3, 4)
    finish(c)
    flame(p, -5, -21, 5, 5, 0)
    flame(p, 5, -21, 5, 5, 0)


def en_41(sheet):
    """Medium gunship: a fat sand-camouflaged bomber with two iron engine pods and a twin-gun
    belly turret; its nav lights and engines flicker."""
    for col in range(2):
        c = sheet.cell(col, 0)
        p = Pen(c)
        for s in (-1, 1):
            rl.poly(p, [(s * 8, -6), (s * 23, -2), (s * 23, 6), (s * 8, 8)], rl.SAND, r=3)
        for s in (-1, 1):
            m = rl.ellipse(p, s * 15, -4, 5, 14, rl.IRON)
            rl.seam(p, m, s * 15 - 4, -12, s * 15 + 4, -12, rl.IRON)
            p.ball(s * 22, 4, 2, AMBER if (col == 0) == (s < 0) else GUNMETAL, line=False)
        m = rl.ellipse(p, 0, 0, 10, 20, rl.SAND)
        rl.blotches(p, m, rl.SAND, 41, scale=3.5, cover=0.4)
        rl.seam(p, m, -9, -9, 9, -9, rl.SAND)
        rl.ellipse(p, 0, 7, 5.5, 5.5, rl.IRON)
        barrel(p, -2, 8, -3, 20, 3)
        barrel(p, 2, 8, 3, 20, 3)
        canopy(p, 0, 14, 3, 3)
        finish(c)
        flame(p, -15, -18, 5, 6 if col else 3, 0)
        flame(p, 15, -18, 5, 3 if col else 6, 0)


def en_42(sheet):
    """Rising fan gunship: a crimson manta - broad curved wings round a raised hull, three guns
    fanned under the nose, a spined tail."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    rl.poly(p, [(-2, -12), (2, -12), (1, -23), (-1, -23)], rl.MAROON)
    wing = [(0, 15), (-12, 9), (-21, 3), (-23, -3), (-18, -6), (-12, -14), (-6, -10), (0, -12),
            (6, -10), (12, -14), (18, -6), (23, -3), (21, 3), (12, 9)]
    m = rl.poly(p, wing, rl.CRIMSON)
    for s in (-1, 1):
        rl.seam(p, m, s * 6, 4, s * 19, -2, rl.CRIMSON)
        p.ball(s * 20, -2, 1.8, AMBER, line=False)
    m = rl.poly(p, [(0, 17), (-7, 8), (-7, -9), (0, -14), (7, -9), (7, 8)], rl.MAROON)
    rl.seam(p, m, -6, 0, 6, 0, rl.MAROON)
    for a in (-28, 0, 28):
        q = p.sub(0, 12, angle=a)
        barrel(q, 0, 0, 0, 9, 3)
    canopy(p, 0, 3, 3, 5)
    finish(c)
    flame(p, -5, -12, 4, 5, 0)
    flame(p, 5, -12, 4, 5, 0)


def en_17(sheet):
    """Wall bouncer: a six-legged camouflaged crawler seen from above."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    for s in (-1, 1):
        for y in (-10, 0, 10):
            rl.fill(p, p.m_line(s * 8, y, s * 17, y + 4, 4), rl.IRON, r=1)
            rl.fill(p, p.m_line(s * 17, y + 4, s * 21, y + 12, 3), rl.IRON, r=1)
    m = rl.ellipse(p, 0, 3, 13, 17, rl.CAMO)
    rl.blotches(p, m, rl.CAMO, 17, scale=3.0, cover=0.45)
    rl.seam(p, m, -12, 4, 12, 4, rl.CAMO)
    rl.seam(p, m, -11, 11, 11, 11, rl.CAMO)
    rl.ellipse(p, 0, -10, 8, 6, rl.SAND)
    eye(p, -3, -11, 2, EYE)
    eye(p, 3, -11, 2, EYE)
    finish(c)


def en_30(sheet):
    """Tumbling armoured block, four cells of one quarter turn."""
    for col in range(4):
        c = sheet.cell(col, 0)
        p = Pen(c, angle=col * 22.5)
        m = rl.poly(p, [(-13, -16), (13, -16), (16, -13), (16, 13), (13, 16), (-13, 16), (-16, 13), (-16, -13)],
                    rl.BRONZE, r=5)
        rl.blotches(p, m, rl.BRONZE, 30, scale=3.0, cover=0.25)
        rl.rect(p, -8, -8, 8, 8, rl.IRON, r=3)
        rl.rivets(p, [(-12, -12), (12, -12), (12, 12), (-12, 12)], rl.BRONZE)
        eye(p, 0, 0, 4, AMBER)
        finish(c)


def en_5(sheet):
    """Heavy fan gunship: a broad night-violet hull with orchid armour plates, side pods with
    magenta lamps, a green sensor eye and five guns fanned under the nose (also the dark-hole
    look of other heavies)."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    for s in (-1, 1):
        m = rl.poly(p, [(s * 10, -18), (s * 24, -24), (s * 31, -8), (s * 28, 8), (s * 14, 10)], rl.ORCHID)
        rl.seam(p, m, s * 14, -12, s * 28, -4, rl.ORCHID)
    for s in (-1, 1):
        m = rl.ellipse(p, s * 22, -2, 6.5, 13, rl.NIGHT)
        rl.seam(p, m, s * 22 - 5, -8, s * 22 + 5, -8, rl.NIGHT)
        eye(p, s * 22, 6, 3, MAGENTA)
    m = rl.poly(p, [(-13, -29), (13, -29), (17, 10), (9, 24), (-9, 24), (-17, 10)], rl.NIGHT)
    rl.seam(p, m, -14, -14, 14, -14, rl.NIGHT)
    rl.seam(p, m, -16, 8, 16, 8, rl.NIGHT)
    rl.blotches(p, m, rl.NIGHT, 5, scale=4.0, cover=0.3, shift=1)
    rl.rivets(p, [(-10, -25), (10, -25), (-13, 4), (13, 4)], rl.NIGHT)
    for a in (-40, -20, 0, 20, 40):
        q = p.sub(0, 20, angle=a)
        barrel(q, 0, 0, 0, 10, 3)
    rl.ellipse(p, 0, -2, 8, 8, rl.ORCHID, r=3)
    eye(p, 0, -2, 5.5, GREEN_EYE)
    finish(c)
    flame(p, -8, -29, 6, 6, 0)
    flame(p, 8, -29, 6, 6, 0)


def spikeball(p, phase, body, spike, core):
    for i in range(8):
        a = math.radians(i * 45 + phase * 22.5)
        rl.poly(p, [(14 * math.cos(a - 0.5), 14 * math.sin(a - 0.5)),
                    (30 * math.cos(a), 30 * math.sin(a)),
                    (14 * math.cos(a + 0.5), 14 * math.sin(a + 0.5))], spike, r=2)
    m = rl.ellipse(p, 0, 0, 19, 19, body)
    rl.blotches(p, m, body, 7, scale=3.5, cover=0.3)
    for i in range(6):
        a = math.radians(i * 60 + phase * 30)
        rl.ellipse(p, 11 * math.cos(a), 11 * math.sin(a), 3, 3, spike)
    eye(p, 0, 0, 6, core)


def en_7(sheet):
    """Thrown obstacle / serpent segment: spiked armoured mass, spikes turning between columns.
    Row 1: the dark hole's living version."""
    for col in range(2):
        c = sheet.cell(col, 0)
        spikeball(Pen(c), col, rl.STEEL, rl.IRON, EYE)
        finish(c)
        c = sheet.cell(col, 1)
        spikeball(Pen(c), col, rl.FLESH, rl.IVORY, GREEN_EYE)
        finish(c)
