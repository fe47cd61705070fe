"""Medium (48 x 48) and large (64 x 64) enemies."""
import math

from palette import (AMBER, BONE, CYAN, DARK, EYE, FLESH, GOLD, GREEN_EYE, GUNMETAL, MAGENTA,
                     NAVY, OLIVE, ORANGE, PURPLE, RED, RUST, STEEL, TAN, TEAL)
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


def gunship18(p, variant):
    """Three gunships on one body: 0 tracker (one heavy gun), 1 twin-beam (edge emitters),
    2 fan (five ports)."""
    wing = {0: RED, 1: TEAL, 2: GOLD}[variant]
    p.poly([(-23, -6), (-18, -16), (18, -16), (23, -6), (20, 8), (-20, 8)], wing, r=3)
    p.poly([(-10, -22), (10, -22), (13, 12), (0, 22), (-13, 12)], STEEL, r=3)
    canopy(p, 0, -6, 4, 5)
    if variant == 0:
        barrel(p, 0, 6, 0, 23, 6)
    elif variant == 1:
        for s in (-1, 1):
            p.rect(s * 21 - 3, -2, s * 21 + 3, 14, GUNMETAL, r=2)
            eye(p, s * 21, 12, 2.5, CYAN)
    else:
        for x in (-8, -4, 0, 4, 8):
            p.dot(x, 15, AMBER.shades[3])
            p.dot(x, 16, AMBER.shades[2])


def en_18(sheet):
    for row, variant in ((0, 0), (1, 1), (2, 2)):
        c = sheet.cell(0, row)
        p = Pen(c)
        gunship18(p, variant)
        finish(c)
        flame(p, -6, -22, 5, 4, 0)
        flame(p, 6, -22, 5, 4, 0)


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


def en_16(sheet):
    """Wheel member: a rimmed disc gunship with a turning core."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    p.ball(0, 0, 30, GUNMETAL)
    p.ellipse(0, 0, 24, 24, ORANGE, r=4)
    for i in range(6):
        a = math.radians(i * 60 + 30)
        p.line(10 * math.cos(a), 10 * math.sin(a), 27 * math.cos(a), 27 * math.sin(a), 5, STEEL, r=2)
    p.ball(0, 0, 12, STEEL)
    eye(p, 0, 0, 6, EYE)
    for i in range(6):
        a = math.radians(i * 60)
        p.ball(27 * math.cos(a), 27 * math.sin(a), 2, AMBER, line=False)
    finish(c)


def en_19(sheet):
    """Corner runner: a square armoured runner with a gun at each corner."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    p.poly([(-22, -28), (22, -28), (28, -22), (28, 22), (22, 28), (-22, 28), (-28, 22), (-28, -22)], OLIVE, r=5)
    p.rect(-16, -16, 16, 16, GUNMETAL, r=3)
    for a in (45, 135, 225, 315):
        q = p.sub(angle=a)
        barrel(q, 0, 24, 0, 37, 4)
        q.ball(0, 25, 5, STEEL)
    p.ball(0, 0, 10, TAN)
    barrel(p, 0, 0, 0, 18, 5)
    eye(p, 0, -2, 4, EYE)
    finish(c)


def en_20(sheet):
    """Bomb-dropping flyer: an oval body with two ducted fans; the fan blades turn (0, 1, 2)."""
    for col in range(3):
        c = sheet.cell(col, 0)
        p = Pen(c)
        p.ellipse(0, 0, 16, 28, NAVY, r=4)
        for s in (-1, 1):
            p.ball(s * 20, -6, 11, STEEL)
            p.ellipse(s * 20, -6, 8, 8, DARK, shade="flat", level=0)
            for i in range(3):
                a = math.radians(i * 120 + col * 40 * s)
                p.line(s * 20, -6, s * 20 + 7 * math.cos(a), -6 + 7 * math.sin(a), 2.5, GUNMETAL,
                       shade="flat", level=3, line=False)
        p.rect(-7, 4, 7, 18, GUNMETAL, r=2)
        p.rect(-5, 8, 5, 16, ORANGE, shade="flat", level=1, line=False)
        canopy(p, 0, 20, 4, 5)
        finish(c)


def en_31(sheet):
    """Armoured ring-firer: column 0 shut in its shell, column 1 open with twelve ports."""
    for col in range(2):
        c = sheet.cell(col, 0)
        p = Pen(c)
        p.ball(0, 0, 30, GUNMETAL)
        if col == 0:
            for i in range(4):
                q = p.sub(angle=i * 90 + 45)
                q.line(0, 0, 0, 29, 2, GUNMETAL, shade="flat", level=0, line=False)
                q.line(0, 12, 0, 24, 3, RED, shade="flat", level=1, line=False)
            for i in range(8):
                a = math.radians(i * 45 + 22.5)
                p.dot(22 * math.cos(a), 22 * math.sin(a), GUNMETAL.shades[0])
            p.ball(0, 0, 8, GUNMETAL)
        else:
            for i in range(4):
                q = p.sub(angle=i * 90 + 45)
                q.poly([(-9, 20), (9, 20), (13, 30), (-13, 30)], STEEL, r=2)
            p.ball(0, 0, 20, RED)
            for i in range(12):
                a = math.radians(i * 30)
                p.ball(15 * math.cos(a), 15 * math.sin(a), 2.5, AMBER, line=False)
            eye(p, 0, 0, 8, EYE)
        finish(c)


def en_39(sheet):
    """Leg-path gunship: a heavy delta with five forward guns."""
    c = sheet.cell(0, 0)
    p = Pen(c)
    p.poly([(0, 30), (-31, -10), (-26, -22), (26, -22), (31, -10)], RED, r=4)
    p.poly([(-12, -30), (12, -30), (16, 10), (0, 26), (-16, 10)], STEEL, r=4)
    for s in (-1, 1):
        p.rect(s * 22 - 5, -26, s * 22 + 5, -10, GUNMETAL, r=2)
    for x in (-12, -6, 0, 6, 12):
        barrel(p, x, 4, x, 16 - abs(x) * 0.4, 3)
    canopy(p, 0, -10, 5, 7)
    finish(c)
    for x in (-22, 22):
        flame(p, x, -26, 6, 5, 0)
    flame(p, 0, -30, 6, 5, 0)
