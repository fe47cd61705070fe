"""Medium (48 x 48) and heavy (64 x 64) enemies; the large enemies 150-165 are in large.py."""
import math

from palette import (AMBER, BONE, CYAN, DARK, EYE, FLESH, GREEN_EYE, GUNMETAL, MAGENTA, NAVY,
                     OLIVE, PURPLE, RED, RUST, STEEL, TAN, TEAL)
from parts import barrel, canopy, eye, finish, flame
from pixel import Pen


def en_4(sheet):
    """Side diver: forward-swept interceptor; its engines and wing lights flicker."""
    for col in range(2):
        c = sheet.cell(col, 0)
        p = Pen(c)
        p.poly([(-4, -10), (-22, -16), (-20, -8), (-6, 12)], RED, r=3)
        p.poly([(4, -10), (22, -16), (20, -8), (6, 12)], RED, r=3)
        p.line(-19, -13, -8, 6, 2, GUNMETAL, shade="flat", level=1, line=False)
        p.line(19, -13, 8, 6, 2, GUNMETAL, shade="flat", level=1, line=False)
        p.poly([(0, 22), (-7, 8), (-9, -16), (9, -16), (7, 8)], STEEL, r=3)
        p.rect(-13, -20, -5, -8, GUNMETAL, r=2)
        p.rect(5, -20, 13, -8, GUNMETAL, r=2)
        canopy(p, 0, 6, 3.5, 6)
        p.ball(-20, -13, 2, AMBER if col else GUNMETAL, line=False)
        p.ball(20, -13, 2, GUNMETAL if col else AMBER, line=False)
        finish(c)
        flame(p, -9, -20, 5, 6 if col else 3, 0)
        flame(p, 9, -20, 5, 6 if col else 3, 0)


def en_8(sheet):
    """Bottom sentry: a hover platform carrying one heavy cannon."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    for a in (45, 135, 225, 315):
        q = p.sub(angle=a)
        q.rect(-5, 12, 5, 22, GUNMETAL, r=2)
    p.ellipse(0, 0, 19, 17, STEEL, r=4)
    p.ellipse(0, -2, 12, 10, NAVY, r=3)
    barrel(p, 0, 2, 0, 23, 7)
    p.ball(0, -3, 6, GUNMETAL)
    eye(p, 0, -3, 3, EYE)
    finish(c)


def en_40(sheet):
    """Beam ship: a forked nose with the beam lens between the prongs."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    p.poly([(-22, -8), (-12, -18), (12, -18), (22, -8), (14, 2), (-14, 2)], TEAL, r=3)
    p.poly([(-12, -4), (-6, -4), (-6, 22), (-10, 22), (-13, 10)], STEEL, r=2)
    p.poly([(12, -4), (6, -4), (6, 22), (10, 22), (13, 10)], STEEL, r=2)
    p.ellipse(0, -4, 8, 12, GUNMETAL, r=3)
    eye(p, 0, 10, 4, CYAN)
    canopy(p, 0, -7, 3, 4)
    finish(c)
    flame(p, -10, -18, 5, 5, 0)
    flame(p, 10, -18, 5, 5, 0)


def en_41(sheet):
    """Medium gunship: twin-boom bomber with a belly turret; lights flicker."""
    for col in range(2):
        c = sheet.cell(col, 0)
        p = Pen(c)
        p.rect(-23, -4, 23, 6, RED, r=3)
        for s in (-1, 1):
            p.ellipse(s * 14, 0, 5, 18, STEEL, r=3)
            p.ball(s * 14, 12, 2.5, AMBER if (col == 0) == (s < 0) else GUNMETAL, line=False)
        p.ellipse(0, 0, 7, 15, GUNMETAL, r=3)
        p.ball(0, 6, 5, STEEL)
        barrel(p, 0, 6, -3, 17, 3)
        barrel(p, 0, 6, 3, 17, 3)
        canopy(p, 0, -6, 3, 4)
        finish(c)
        flame(p, -14, -18, 5, 5 if col else 3, 0)
        flame(p, 14, -18, 5, 3 if col else 5, 0)


def en_42(sheet):
    """Rising fan gunship: wide wing with three gun ports under the nose."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    p.poly([(-23, 4), (-16, -12), (16, -12), (23, 4), (12, 10), (-12, 10)], NAVY, r=3)
    p.poly([(-10, -18), (10, -18), (12, 14), (0, 22), (-12, 14)], STEEL, r=3)
    for a in (-25, 0, 25):
        q = p.sub(0, 14, angle=a)
        barrel(q, 0, 0, 0, 8, 3)
    canopy(p, 0, 0, 4, 6)
    p.ball(-19, 2, 2.2, AMBER, line=False)
    p.ball(19, 2, 2.2, AMBER, line=False)
    finish(c)
    flame(p, -6, -18, 5, 5, 0)
    flame(p, 6, -18, 5, 5, 0)


def en_17(sheet):
    """Wall bouncer: a six-legged ground crawler seen from above."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    for s in (-1, 1):
        for y in (-10, 0, 10):
            p.line(s * 8, y, s * 17, y + 4, 4, GUNMETAL, r=1)
            p.line(s * 17, y + 4, s * 21, y + 12, 3, GUNMETAL, r=1)
    p.ellipse(0, 2, 13, 17, OLIVE, r=4)
    p.ellipse(0, -8, 8, 6, TAN, r=2)
    p.rect(-9, 2, 9, 4, OLIVE, shade="flat", level=0, line=False)
    p.rect(-9, 9, 9, 11, OLIVE, shade="flat", level=0, line=False)
    eye(p, -3, -9, 2, EYE)
    eye(p, 3, -9, 2, EYE)
    finish(c)


def en_30(sheet):
    """Tumbling armoured block, four cells of one quarter turn."""
    for col in range(4):
        c = sheet.cell(col, 0)
        p = Pen(c, angle=col * 22.5)
        p.poly([(-13, -16), (13, -16), (16, -13), (16, 13), (13, 16), (-13, 16), (-16, 13), (-16, -13)],
               RUST, r=4)
        p.rect(-8, -8, 8, 8, GUNMETAL, r=2)
        for x, y in ((-11, -11), (11, -11), (11, 11), (-11, 11)):
            p.ball(x, y, 2, STEEL, line=False)
        eye(p, 0, 0, 4, AMBER)
        finish(c)


def en_5(sheet):
    """Heavy fan gunship, dark hull with violet armour (also the dark-hole look of others)."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    p.poly([(-31, -4), (-22, -22), (-8, -16), (8, -16), (22, -22), (31, -4), (24, 12), (-24, 12)], PURPLE, r=4)
    p.poly([(-14, -28), (14, -28), (17, 14), (0, 30), (-17, 14)], DARK, r=4)
    for s in (-1, 1):
        p.ellipse(s * 22, -4, 6, 12, DARK, r=3)
        eye(p, s * 22, 4, 3, MAGENTA)
    for a in (-40, -20, 0, 20, 40):
        q = p.sub(0, 18, angle=a)
        barrel(q, 0, 0, 0, 10, 3)
    eye(p, 0, 2, 6, GREEN_EYE)
    finish(c)
    flame(p, -8, -28, 6, 6, 0)
    flame(p, 8, -28, 6, 6, 0)


def spikeball(p, phase, body, spike, core):
    for i in range(8):
        a = math.radians(i * 45 + phase * 22.5)
        p.poly([(12 * math.cos(a - 0.35), 12 * math.sin(a - 0.35)),
                (30 * math.cos(a), 30 * math.sin(a)),
                (12 * math.cos(a + 0.35), 12 * math.sin(a + 0.35))], spike, r=2)
    p.ball(0, 0, 19, body)
    for i in range(6):
        a = math.radians(i * 60 + phase * 30)
        p.ball(11 * math.cos(a), 11 * math.sin(a), 3, spike, line=True)
    eye(p, 0, 0, 6, core)


def en_7(sheet):
    """Thrown obstacle / serpent segment: spiked armoured mass, spikes turning between columns.
    Row 1: the dark hole's living version."""
    for col in range(2):
        c = sheet.cell(col, 0)
        spikeball(Pen(c), col, STEEL, GUNMETAL, EYE)
        finish(c)
        c = sheet.cell(col, 1)
        spikeball(Pen(c), col, FLESH, BONE, GREEN_EYE)
        finish(c)
