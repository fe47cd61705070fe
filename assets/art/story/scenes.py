"""The nine ending scenes, 420 x 220 each. The portraits cover most of the picture's lower part
(two squares of 150 at x 10..160 and 260..410, y 65..215) while the characters speak, so every
scene keeps its point in the top band and the middle strip."""

import importlib.util
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
from pixelkit import lerp_colour, RAMPS  # noqa: E402
from vectorkit import Doc, ellipse, fmt, poly, ribbon, smooth, star, starfield  # noqa: E402

W, H = 420, 220
LINE = "#0a0a14"

# The player ships, drawn from the same shape table as their sprites.
# Stacia, as the portraits draw her, for the photo studio's poster.
sys.path.insert(0, os.path.join(HERE, "..", "portraits"))
import cast  # noqa: E402
from face import Mood  # noqa: E402

_spec = importlib.util.spec_from_file_location("ship_shapes", os.path.join(HERE, "..", "ships", "make.py"))
_ships = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_ships)


def ship(d, n, x, y, size, angle=0.0, flame=True):
    """Ship n (1 red, 2 blue, 3 green) centred on (x, y), `size` pixels long, nose at `angle`
    degrees clockwise from up."""
    s = size / 32.0
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)

    def at(px, py):
        u, v = px * s, (py - 16) * s
        return (x + u * ca - v * sa, y + u * sa + v * ca)

    if flame:
        tail = [at(-2.2, 30), at(0, 30 + 18), at(2.2, 30)]
        d.path(smooth([tail[0], tail[1] + (0,), tail[2]]), fill=d.radial([(0, "#ffffff"), (0.4, "#80e0ff"),
                                                                            (1, "#2060ff", 0)], *at(0, 32), 10 * s))
    for shape in _ships.SHIPS[n]:
        kind, sides, ramp_name = shape[0], shape[-3], shape[-2]
        r = RAMPS[ramp_name]
        for m in ((1, -1) if sides == "pair" else (1,)):
            if kind == "poly":
                pts = [at(m * px, py) for px, py in shape[1]]
                dd = poly(pts)
            else:
                _, px, py, rx, ry = shape[:5]
                cx, cy = at(m * px, py)
                dd = ellipse(cx, cy, rx * s, ry * s, angle=angle)
            d.path(dd, fill=r[2] if m > 0 else r[1], stroke=r[0], sw=max(0.6, s * 0.6))
            if kind != "poly":
                d.path(ellipse(cx - rx * s * 0.3, cy - ry * s * 0.3, rx * s * 0.35, ry * s * 0.3, angle=angle),
                       fill=r[4])


def sky(d, stops, x2=0, y2=H):
    d.rect(0, 0, W, H, d.linear(stops, 0, 0, x2, y2))


def planet(d, x, y, r, light, mid, dark, glow=None):
    if glow:
        d.path(ellipse(x, y, r * 1.12, r * 1.12), fill=d.radial([(0.85, glow, 0.6), (1, glow, 0)], x, y, r * 1.12))
    d.path(ellipse(x, y, r, r), fill=d.radial([(0, light), (0.55, mid), (1, dark)], x - r * 0.4, y - r * 0.4, r * 1.5),
           stroke=LINE, sw=1.0)


def continents(d, x, y, r, seed, colour="#3aa048"):
    rnd = random.Random(seed)
    clip = d.clip(ellipse(x, y, r, r))
    for _ in range(6):
        cx, cy = x + (rnd.random() - 0.5) * r * 1.6, y + (rnd.random() - 0.5) * r * 1.6
        pts = []
        for i in range(8):
            t = 2 * math.pi * i / 8
            rr = r * (0.12 + rnd.random() * 0.2)
            pts.append((cx + rr * math.cos(t) * 1.4, cy + rr * math.sin(t)))
        d.path(smooth(pts), fill=colour, opacity="0.9", clip_path=clip)
    for _ in range(5):
        cx, cy = x + (rnd.random() - 0.5) * r * 1.6, y + (rnd.random() - 0.5) * r * 1.6
        d.path(ellipse(cx, cy, r * 0.3, r * 0.06, angle=-15), fill="#ffffff", opacity="0.6", clip_path=clip)


def burst(d, x, y, r, seed=0, colours=("#ffffff", "#fff0a0", "#ffa030", "#e04010")):
    """An explosion: a spiky fireball with a bright core."""
    rnd = random.Random(seed)
    pts = []
    for i in range(16):
        t = 2 * math.pi * i / 16
        rr = r * (1.0 if i % 2 == 0 else 0.6) * (0.85 + rnd.random() * 0.3)
        pts.append((x + rr * math.cos(t), y + rr * math.sin(t), 0) if i % 2 == 0 else (x + rr * math.cos(t),
                                                                                          y + rr * math.sin(t)))
    d.path(smooth(pts), fill=d.radial([(0, colours[0]), (0.3, colours[1]), (0.65, colours[2]), (1, colours[3])], x, y, r))


def castle(d, x, y, s, wall="#f4f0e8", shade="#b8b0c8", roof="#2a62d0", roof_dark="#163a8a", lit=False):
    """The castle of Lala: white walls, blue cone roofs with pennants; (x, y) is the foot of the
    keep."""
    def tower(tx, ty, tw, th, rh):
        body = poly([(tx - tw / 2, ty), (tx - tw / 2, ty - th), (tx + tw / 2, ty - th), (tx + tw / 2, ty)])
        d.cel(body, wall, shade, LINE, sw=1.0, off=(tw * 0.35, 0))
        cone = poly([(tx - tw / 2 - 2 * s, ty - th), (tx, ty - th - rh), (tx + tw / 2 + 2 * s, ty - th)])
        d.cel(cone, roof, roof_dark, LINE, sw=1.0, off=(tw * 0.3, 0))
        d.path(poly([(tx, ty - th - rh), (tx, ty - th - rh - 8 * s)], closed=False), stroke=LINE, sw=0.8)
        d.path(poly([(tx, ty - th - rh - 8 * s), (tx + 7 * s, ty - th - rh - 6 * s), (tx, ty - th - rh - 4 * s)]),
               fill="#e83040")
        for k in range(int(th / (10 * s))):
            wy = ty - th + 6 * s + k * 10 * s
            d.rect(tx - 1.3 * s, wy, 2.6 * s, 4 * s, "#ffe27a" if lit else "#3a3a5a")

    wall_body = poly([(x - 46 * s, y), (x - 46 * s, y - 26 * s), (x + 46 * s, y - 26 * s), (x + 46 * s, y)])
    d.cel(wall_body, wall, shade, LINE, sw=1.0, off=(10 * s, 0))
    for i in range(12):
        bx = x - 46 * s + i * 8 * s
        d.rect(bx, y - 30 * s, 4.5 * s, 4 * s, wall, stroke=LINE, stroke_width="0.6")
    d.path(smooth([(x - 8 * s, y), (x - 8 * s, y - 12 * s), (x, y - 18 * s), (x + 8 * s, y - 12 * s), (x + 8 * s, y)]),
           fill="#4a3020", stroke=LINE, sw=0.8)
    tower(x - 40 * s, y - 20 * s, 14 * s, 34 * s, 20 * s)
    tower(x + 40 * s, y - 20 * s, 14 * s, 34 * s, 20 * s)
    tower(x - 18 * s, y - 24 * s, 16 * s, 40 * s, 22 * s)
    tower(x + 18 * s, y - 24 * s, 16 * s, 44 * s, 24 * s)
    tower(x, y - 26 * s, 20 * s, 62 * s, 30 * s)


def crowd(d, y, seed, colours, count=60, arms=0.5):
    """A cheering crowd seen from behind: heads and raised arms in silhouette."""
    rnd = random.Random(seed)
    for row in range(3):
        yy = y + row * 12
        for i in range(count):
            x = (i + rnd.random()) * W / count
            c = colours[(row + i) % len(colours)]
            c = lerp_colour(c, "#000000", 0.15 * (2 - row))
            r = 5 + row * 1.5
            if rnd.random() < arms:
                side = rnd.choice((-1, 1))
                d.path(ribbon([(x + side * 2, yy + 2), (x + side * 6, yy - 10 - rnd.random() * 6)], [3, 2.6]), fill=c)
                d.path(ellipse(x + side * 6, yy - 13 - rnd.random() * 4, 2, 2), fill=c)
            d.path(ellipse(x, yy, r * 0.8, r), fill=c)
            d.path(ellipse(x, yy + r * 2.2, r * 1.6, r * 1.6), fill=c)


def firework(d, x, y, r, colour, seed):
    rnd = random.Random(seed)
    n = 22
    for i in range(n):
        t = 2 * math.pi * i / n + rnd.random() * 0.1
        p0 = (x + math.cos(t) * r * 0.2, y + math.sin(t) * r * 0.2)
        p1 = (x + math.cos(t) * r, y + math.sin(t) * r + r * 0.1)
        d.path(poly([p0, p1], closed=False), stroke=colour, sw=1.4, opacity="0.9")
        d.path(ellipse(p1[0], p1[1], 1.5, 1.5), fill="#ffffff")
    d.path(ellipse(x, y, r * 0.5, r * 0.5), fill=d.radial([(0, "#ffffff", 0.8), (1, colour, 0)], x, y, r * 0.5))


# ==============================================================================================
def domes_master(d):
    """1: the Earth is safe - but behind it, in the dark, something far greater opens its eyes."""
    sky(d, [(0, "#1a0420"), (0.5, "#0a0418"), (1, "#020208")])
    starfield(d, 11, 220, 0, 0, W, H)
    # the nebula that is its body
    for i in range(6):
        d.path(ellipse(212, 70 + i * 4, 200 - i * 22, 90 - i * 10),
               fill=d.radial([(0, "#6a1080", 0.35), (1, "#2a0440", 0)], 212, 70, 200 - i * 22))
    # the colossal silhouette: horned head and shoulders
    body = smooth([(40, 220, 0), (70, 150), (120, 118), (160, 108), (170, 70), (150, 40, 0), (182, 52), (196, 30),
                   (212, 24), (228, 30), (242, 52), (274, 40, 0), (254, 70), (264, 108), (304, 118), (354, 150),
                   (384, 220, 0)])
    d.path(body, fill=d.linear([(0, "#10041a", 0.95), (1, "#05020a", 1.0)], 0, 20, 0, 220))
    d.path(body, stroke="#a030ff", sw=2.5, opacity="0.45")
    # its eyes, burning
    for x in (194, 230):
        d.path(ellipse(x, 62, 18, 8), fill=d.radial([(0, "#ff2020", 0.8), (1, "#ff0000", 0)], x, 62, 18))
        d.path(smooth([(x - 11, 60, 0), (x, 56), (x + 11, 61, 0), (x, 65)]), fill="#ffe040", stroke="#ff3010", sw=1.2)
        d.path(ellipse(x, 61, 1.4, 3.6), fill="#400000")
    # the Earth and the moon in front, small
    planet(d, 212, 238, 80, "#c0f0ff", "#2a70d0", "#0a1a50", glow="#80d0ff")
    continents(d, 212, 238, 80, 5)
    planet(d, 330, 176, 12, "#ffffff", "#b0b0c0", "#40405a")


def wrecked_computer(d):
    """2: the control centre after the battle. The main computer fills the middle, a great tower
    with its front blown open: a jagged hole glowing inside, circuit boards spilled across the
    floor in a heap, cables torn out and hanging, sparks, smoke, a cracked screen still flashing
    its alarm, red beacons turning; off to the side the chores Won has in store (a crate of new
    boards, coils of cable, a mop and bucket under the grimy windows)."""
    rnd = random.Random(2)
    sky(d, [(0, "#141424"), (1, "#2e2030")])
    # the back wall with its long row of windows, grimy and one of them cracked
    d.rect(0, 0, W, 118, "#262a40")
    for i in range(7):
        x = 8 + i * 60
        d.rect(x, 8, 50, 30, d.linear([(0, "#3a4a70"), (1, "#1a2238")], 0, 8, 0, 38), stroke=LINE, stroke_width="1.4")
        for k in range(3):
            d.path(ellipse(x + 10 + rnd.random() * 30, 14 + rnd.random() * 20, 7, 3), fill="#5a4a3a", opacity="0.45")
    d.path(poly([(318, 10), (330, 22), (324, 30), (338, 36)], closed=False), stroke="#c8d8ff", sw=0.9)
    d.path(poly([(330, 22), (346, 18)], closed=False), stroke="#c8d8ff", sw=0.9)
    # the floor, and the cabinets along the back, their lamps gone mad
    d.path(poly([(0, 118), (420, 118), (420, 220), (0, 220)]), fill=d.linear([(0, "#2a2a38"), (1, "#3a3440")],
                                                                              0, 118, 0, 220))
    for i in range(9):
        x = 210 + (i - 4) * 60
        d.path(poly([(x, 118), (210 + (x - 210) * 2.2, 220)], closed=False), stroke="#44445a", sw=1)
    for x in list(range(0, 120, 30)) + list(range(300, 420, 30)):
        d.cel(poly([(x + 2, 50), (x + 28, 50), (x + 28, 122), (x + 2, 122)]), "#3a3e58", "#262a40", LINE, sw=1.2,
              off=(4, 0), light="#5a6080")
        for k in range(6):
            d.rect(x + 7, 58 + k * 10, 16, 3, ["#40ff80", "#ff4040", "#ffc040", "#202030"][(x // 30 + k) % 4])
    # the main computer: a tower across the middle, its front blown open
    tower = poly([(140, 30), (280, 30), (286, 40), (286, 168), (134, 168), (134, 40)])
    d.cel(tower, "#5a6080", "#2e3250", LINE, sw=1.8, off=(12, 0), light="#9aa0c8")
    for y in (48, 150):
        d.path(poly([(136, y), (284, y)], closed=False), stroke="#2a2e48", sw=2)
    # its screen over the hole: cracked, still flashing the alarm
    d.rect(162, 36, 96, 24, "#200808", stroke=LINE, stroke_width="1.4")
    d.rect(166, 40, 88, 16, d.linear([(0, "#ff3030"), (1, "#801010")], 0, 40, 0, 56))
    for k in range(6):
        d.path(poly([(172 + k * 14, 44), (178 + k * 14, 44), (175 + k * 14, 52)]), fill="#ffe0a0")
    d.path(poly([(196, 36), (204, 46), (198, 52), (210, 60)], closed=False), stroke="#ffffff", sw=1)
    # the hole: torn plating round a glowing inside full of broken boards and cut cables
    hole = smooth([(166, 70, 0), (184, 64), (200, 72, 0), (214, 62), (236, 70, 0), (254, 66), (258, 92, 0),
                   (250, 118), (258, 140, 0), (232, 146), (212, 138, 0), (190, 148), (170, 140, 0), (162, 116),
                   (168, 96, 0)])
    d.path(hole, fill=d.radial([(0, "#fff0b0"), (0.35, "#ff9030"), (0.75, "#802010"), (1, "#200808")], 212, 104, 56))
    for bx, by, a in ((186, 86, -20), (222, 80, 15), (200, 118, 40), (236, 120, -35), (212, 100, 5)):
        d.rect(bx - 12, by - 7, 24, 14, "#1f7a3a", stroke=LINE, stroke_width="1",
               transform="rotate(%d %d %d)" % (a, bx, by))
        d.path(poly([(bx - 8, by - 2), (bx + 6, by - 2), (bx + 6, by + 3)], closed=False), stroke="#e8c040", sw=0.8,
               transform="rotate(%d %d %d)" % (a, bx, by))
        d.rect(bx - 7, by, 7, 5, "#15151f", transform="rotate(%d %d %d)" % (a, bx, by))
    d.path(hole, stroke=LINE, sw=2)
    for k in range(14):         # jagged lips of the torn plating
        t = k / 14.0 * 2 * math.pi
        x, y = 212 + math.cos(t) * 48, 104 + math.sin(t) * 42
        d.path(poly([(x, y), (x + math.cos(t + 1.3) * 8, y + math.sin(t + 1.3) * 8),
                     (x - math.cos(t) * 9, y - math.sin(t) * 9)]), fill="#8a90b0", stroke=LINE, sw=0.8)
    # cables torn out of it, hanging and trailing to the floor
    for x0, y0, x1, y1, sag, col in ((180, 132, 150, 200, 20, "#c83030"), (236, 134, 276, 206, 18, "#2a5ad0"),
                                      (204, 140, 196, 212, 10, "#e8c040"), (250, 90, 300, 160, 40, "#15151f"),
                                      (172, 84, 120, 150, 36, "#15151f")):
        d.path(smooth([(x0, y0, 0), ((x0 + x1) / 2, (y0 + y1) / 2 + sag), (x1, y1, 0)], closed=False),
               stroke=LINE, sw=4.2)
        d.path(smooth([(x0, y0, 0), ((x0 + x1) / 2, (y0 + y1) / 2 + sag), (x1, y1, 0)], closed=False),
               stroke=col, sw=2.6)
    # boards spilled across the floor in a heap
    for k in range(26):
        bx = 212 + (rnd.random() - 0.5) * 130 * (1 - k / 40.0)
        by = 178 + rnd.random() * 32
        a = rnd.random() * 180
        d.rect(bx - 9, by - 5, 18, 10, ["#1f7a3a", "#258a44", "#1a6030"][k % 3], stroke=LINE, stroke_width="0.8",
               transform="rotate(%d %d %d)" % (a, bx, by))
        d.path(poly([(bx - 6, by - 2), (bx + 5, by - 2)], closed=False), stroke="#e8c040", sw=0.7,
               transform="rotate(%d %d %d)" % (a, bx, by))
        d.rect(bx - 3, by, 6, 3, "#15151f", transform="rotate(%d %d %d)" % (a, bx, by))
    # the chores waiting: a crate of new boards, a coil of cable, a mop in its bucket
    d.cel(poly([(326, 168), (378, 168), (378, 204), (326, 204)]), "#b07a40", "#7a4a20", LINE, sw=1.2, off=(4, 3),
          light="#d8a060")
    for k in range(4):
        d.rect(330 + k * 11, 160 - k % 2 * 3, 8, 12, "#258a44", stroke=LINE, stroke_width="0.8")
    d.path(poly([(330, 186), (374, 186)], closed=False), stroke="#5a3010", sw=1)
    for r in (12, 9, 6):
        d.path(ellipse(60, 196, r * 1.6, r * 0.7), stroke=LINE, sw=3.6)
        d.path(ellipse(60, 196, r * 1.6, r * 0.7), stroke="#e8c040", sw=2.2)
    d.cel(poly([(96, 184), (124, 184), (120, 210), (100, 210)]), "#8a94a8", "#5a6478", LINE, sw=1.2, off=(3, 2))
    d.path(poly([(110, 186), (130, 120)], closed=False), stroke=LINE, sw=3.4)
    d.path(poly([(110, 186), (130, 120)], closed=False), stroke="#d8b070", sw=2)
    # sparks from the hole and the cut cables
    for x, y, r in ((178, 70, 11), (252, 76, 9), (246, 140, 8), (172, 132, 7), (204, 138, 6), (298, 158, 7)):
        d.path(star(x, y, r, 1.6, 6), fill="#fff8a0")
        d.path(star(x, y, r * 0.45, 1.2, 4, angle=20), fill="#ffffff")
    # smoke rolling up out of it to the ceiling
    for x, y, r in ((206, 52, 20), (226, 34, 22), (190, 26, 18), (244, 14, 24), (212, 6, 30), (170, 4, 22)):
        d.path(ellipse(x, y, r, r * 0.72), fill="#6a6a78", opacity="0.55")
        d.path(ellipse(x - r * 0.25, y - r * 0.2, r * 0.5, r * 0.35), fill="#9a9aa8", opacity="0.4")
    # red beacons turning on the ceiling, their beams sweeping the room
    for x, ang in ((70, 35), (350, -40)):
        d.path(poly([(x, 6), (x + math.sin(math.radians(ang)) * 240 - 30, 220),
                     (x + math.sin(math.radians(ang)) * 240 + 30, 220)]),
               fill=d.linear([(0, "#ff2020", 0.35), (1, "#ff2020", 0)], x, 6, x, 220))
        d.path(ellipse(x, 6, 9, 6), fill=d.radial([(0, "#ffd0c0"), (0.5, "#ff3020"), (1, "#801010")], x, 4, 9),
               stroke=LINE, sw=1)
    d.rect(0, 0, W, H, d.radial([(0, "#ff2020", 0.18), (1, "#ff2020", 0)], 210, 0, 260))


def into_the_unknown(d):
    """3: Shou leaves the Earth: the red ship climbing away past the sunrise into open space."""
    sky(d, [(0, "#02020a"), (0.6, "#0a0a30"), (1, "#2a2060")])
    d.path(ellipse(300, 60, 140, 60, angle=-20), fill=d.radial([(0, "#8040a0", 0.45), (1, "#401060", 0)], 300, 60, 140))
    d.path(ellipse(330, 50, 70, 30, angle=-20), fill=d.radial([(0, "#ff80c0", 0.3), (1, "#ff80c0", 0)], 330, 50, 70))
    starfield(d, 13, 240, 0, 0, W, H)
    # the Earth's limb with the sun rising over it
    planet(d, 120, 470, 330, "#c0f0ff", "#2a70d0", "#0a1a50", glow="#80d0ff")
    continents(d, 120, 470, 330, 9)
    d.path(ellipse(80, 150, 120, 14, angle=-9), fill=d.radial([(0, "#ffffff"), (0.3, "#fff0a0", 0.9),
                                                               (1, "#ff8040", 0)], 80, 150, 120))
    d.path(star(64, 152, 40, 2, 4), fill="#ffffff", opacity="0.9")
    # the ship's long trail from the Earth to the upper right
    d.path(smooth([(110, 150), (180, 120), (260, 80), (300, 54)], closed=False), stroke="#ffb060", sw=2.2, opacity="0.6")
    d.path(smooth([(110, 150), (180, 120), (260, 80), (300, 54)], closed=False), stroke="#ffffff", sw=0.8, opacity="0.8")
    ship(d, 1, 308, 48, 30, angle=58)


def ten_year_war(d):
    """4: the war begins: a burning horizon under a sky full of warships and tracer fire."""
    sky(d, [(0, "#1a0a1a"), (0.45, "#6a1a20"), (0.8, "#e05a20"), (1, "#ffb040")])
    # smoke columns
    rnd = random.Random(4)
    for x in (40, 130, 250, 340, 400):
        for k in range(6):
            r = 14 + k * 5
            d.path(ellipse(x + k * 4 + rnd.random() * 6, 180 - k * 22, r, r * 0.7), fill="#2a1a1a", opacity="0.55")
    # the ruined horizon
    pts = [(0, 220), (0, 186)]
    for i in range(22):
        x = i * 20
        h = 10 + (i * 37 % 23)
        pts += [(x, 190 - h), (x + 12, 190 - h)]
    pts += [(420, 186), (420, 220)]
    d.path(poly(pts), fill="#140808")
    for x, y, r in ((70, 176, 20), (200, 184, 28), (330, 172, 18), (270, 190, 14)):
        burst(d, x, y, r, seed=x)
    # tracer fire
    for i in range(14):
        x0 = rnd.random() * W
        y0 = 150 + rnd.random() * 50
        d.path(poly([(x0, y0), (x0 + 30 + rnd.random() * 40, y0 - 80 - rnd.random() * 60)], closed=False),
               stroke="#fff080", sw=1.0, opacity="0.8", stroke_dasharray="6 8")
    # the fleets: Lala's blue ships on the left, the others on the right
    for i, (x, y, s) in enumerate(((60, 40, 34), (110, 26, 26), (150, 56, 22), (30, 80, 20), (95, 88, 16))):
        warship(d, x, y, s, "#3a62c0", "#1a2a60", 1)
    for i, (x, y, s) in enumerate(((360, 36, 32), (310, 20, 22), (280, 60, 24), (390, 84, 18), (330, 92, 16))):
        warship(d, x, y, s, "#7a3a3a", "#3a1414", -1)
    for x, y in ((210, 40), (240, 70), (180, 90)):
        burst(d, x, y, 14, seed=y)
    ship(d, 2, 210, 122, 26, angle=20)


def warship(d, x, y, s, hull, dark, facing):
    k = s / 30.0
    pts = [(-30, 0), (-20, -6), (12, -8), (30, -2), (22, 6), (-24, 6)]
    body = poly([(x + facing * px * k, y + py * k) for px, py in pts])
    d.cel(body, hull, dark, LINE, sw=1.0, off=(0, 2))
    tower = poly([(x + facing * px * k, y + py * k) for px, py in ((-6, -7), (-4, -14), (6, -14), (8, -8))])
    d.path(tower, fill=dark, stroke=LINE, sw=0.8)
    d.path(ellipse(x - facing * 30 * k, y, 4 * k, 3 * k), fill="#80e0ff")


def photo_studio(d):
    """5: Sham's photo shoot: a studio with a paper backdrop, lamps, a camera on its tripod, the
    flash going off, and the finished photo books stacked up."""
    sky(d, [(0, "#fff4f8"), (1, "#f0c8dc")])
    # the paper backdrop rolling onto the floor
    d.path(smooth([(90, 0, 0), (330, 0, 0), (330, 150), (350, 190), (420, 220, 0), (0, 220, 0), (70, 190), (90, 150)]),
           fill=d.linear([(0, "#c8e8ff"), (0.7, "#e8f4ff"), (1, "#ffffff")], 0, 0, 0, 220))
    for i in range(9):          # hearts and stars printed on the backdrop
        x, y = 110 + (i % 3) * 80 + (i // 3) * 20, 24 + (i // 3) * 40
        d.path(star(x, y, 6, 2.4, 5), fill="#ffd0e8")
    # the lamp: an umbrella on a stand, opening towards the middle
    x = 46
    d.path(poly([(x, 214), (x, 70)], closed=False), stroke="#303040", sw=3)
    for dx in (-14, 0, 14):
        d.path(poly([(x, 184), (x + dx, 216)], closed=False), stroke="#303040", sw=2.4)
    rim = []
    for i in range(9):
        a = math.radians(-70 + i * 17.5)
        rim.append((x - 16 + math.cos(a) * 42, 66 + math.sin(a) * 42))
    d.path(poly([(x - 16, 66)] + rim), fill="#ffffff", stroke=LINE, sw=1.2)
    d.path(poly([(x - 16, 66)] + rim[4:]), fill="#d8d8e8")
    for p in rim[::2]:
        d.path(poly([(x - 16, 66), p], closed=False), stroke="#a0a0b8", sw=0.8)
    d.path(poly([(x - 16, 66), (x + 2, 66)], closed=False), stroke="#303040", sw=2)
    head = smooth([(x - 2, 58, 0), (x + 14, 58, 0), (x + 14, 74, 0), (x - 2, 74, 0)])
    d.path(head, fill="#3a3a4a", stroke=LINE, sw=1)
    d.path(ellipse(x + 14, 66, 3, 7), fill=d.radial([(0, "#ffffff"), (1, "#fff0a0")], x + 14, 66, 7))
    # the proof of the first shot, pinned up on the backdrop: the princess, all smiles
    d.rect(294, 30, 92, 110, "#ffffff", stroke=LINE, stroke_width="1.2", transform="rotate(4 340 85)")
    d.open(transform="rotate(4 340 85) translate(298 34) scale(0.56)",
           clip_path=d.clip(poly([(0, 0), (150, 0), (150, 150), (0, 150)])))
    cast.draw(d, "stacia", Mood(eyes="happy", brows="relaxed", mouth="open", extras=["blush", "sparkle"],
                                backdrop="bright", tint=("#fff8e0", "#ffc0e0", "#e070b0")))
    d.close()
    d.path(ellipse(340, 34, 3, 3), fill="#e83040", stroke=LINE, sw=0.8, transform="rotate(4 340 85)")
    # the flash itself, in the middle
    d.path(star(210, 40, 70, 8, 8), fill="#ffffff", opacity="0.85")
    d.path(ellipse(210, 40, 34, 34), fill=d.radial([(0, "#ffffff"), (0.5, "#fffbe0", 0.8), (1, "#fff0a0", 0)], 210, 40, 34))
    # camera on a tripod
    for dx in (-14, 0, 14):
        d.path(poly([(210, 130), (210 + dx * 2, 220)], closed=False), stroke="#202030", sw=3)
    cam = smooth([(190, 110, 0), (230, 110, 0), (232, 134, 0), (188, 134, 0)])
    d.cel(cam, "#3a3a4a", "#1a1a24", LINE, sw=1.2, off=(4, 3), light="#6a6a80")
    d.path(ellipse(210, 122, 10, 10), fill="#1a1a24", stroke="#8a8aa0", sw=2)
    d.path(ellipse(207, 119, 3, 3), fill="#a0c0ff")
    d.rect(214, 104, 10, 6, "#5a5a6a", stroke=LINE, stroke_width="0.8")
    # the photo books, stacked on a little table
    d.rect(168, 196, 84, 24, "#a06a3a", stroke=LINE, stroke_width="1")
    for i in range(4):
        y = 188 - i * 7
        d.rect(176 + i * 2, y, 56, 7, ["#2a62d0", "#f478a8", "#f8d468", "#2a62d0"][i], stroke=LINE, stroke_width="0.8")
        d.path(poly([(176 + i * 2 + 4, y + 3.5), (176 + i * 2 + 52, y + 3.5)], closed=False), stroke="#ffffff",
               sw=0.8, opacity="0.7")


def lala_homecoming(d):
    """6: the prize comes home: Lala's white castle on its hill, flags out, and the blue ship
    flying over the cheering town."""
    sky(d, [(0, "#3a8ae8"), (0.6, "#a8d8ff"), (1, "#e8f8ff")])
    for x, y, r in ((60, 30, 24), (90, 34, 18), (330, 44, 28), (360, 40, 20), (300, 48, 16)):
        d.path(ellipse(x, y, r * 1.6, r * 0.7), fill="#ffffff", opacity="0.9")
    # hills and the town
    d.path(smooth([(-10, 160), (80, 130), (210, 110), (330, 128), (430, 150), (430, 230, 0), (-10, 230, 0)]),
           fill=d.linear([(0, "#7ad05a"), (1, "#3a8a30")], 0, 110, 0, 220))
    d.path(smooth([(-10, 190), (100, 172), (240, 180), (430, 168), (430, 230, 0), (-10, 230, 0)]), fill="#4aa040")
    castle(d, 210, 118, 1.0)
    rnd = random.Random(6)
    for i in range(16):        # the town's houses
        x = 20 + i * 25 + rnd.random() * 6
        y = 168 + (i % 3) * 9
        d.rect(x, y, 14, 11, "#f8f0e0", stroke=LINE, stroke_width="0.8")
        d.path(poly([(x - 2, y), (x + 7, y - 7), (x + 16, y)]), fill=["#e05a40", "#2a62d0", "#e0a030"][i % 3],
               stroke=LINE, sw=0.8)
    # bunting across the sky
    for k, (x0, x1, y0) in enumerate(((0, 150, 70), (270, 420, 70))):
        pts = [(x0 + (x1 - x0) * t / 10, y0 + math.sin(math.pi * t / 10) * 18) for t in range(11)]
        d.path(smooth(pts, closed=False), stroke="#6a4a2a", sw=0.8)
        for i, (x, y) in enumerate(pts[:-1]):
            d.path(poly([(x, y), (x + 8, y + 1), (x + 4, y + 10)]), fill=["#e83040", "#ffd040", "#2a62d0"][i % 3])
    # confetti and the ship
    for _ in range(40):
        x, y = rnd.random() * W, rnd.random() * 120
        d.rect(x, y, 2.5, 4, ["#e83040", "#ffd040", "#2a62d0", "#ffffff"][int(rnd.random() * 4)],
               transform="rotate(%d %s %s)" % (int(rnd.random() * 90), fmt(x), fmt(y)))
    ship(d, 2, 262, 26, 28, angle=-70)
    d.path(smooth([(400, 10), (340, 20), (280, 26)], closed=False), stroke="#ffffff", sw=2, opacity="0.7")


def adrift(d):
    """7: out of fuel: the green ship, engines dead, drifting away into the dark, the Earth a
    speck behind it."""
    sky(d, [(0, "#000004"), (1, "#040818")])
    starfield(d, 17, 180, 0, 0, W, H, big=0.03)
    # a far galaxy, the only light out here
    for i in range(3):
        d.path(ellipse(70, 46, 46 - i * 12, 16 - i * 4, angle=-20),
               fill=d.radial([(0, "#c0d0ff", 0.35 + i * 0.2), (1, "#4050a0", 0)], 70, 46, 46 - i * 12))
    d.path(ellipse(70, 46, 3, 2), fill="#ffffff")
    planet(d, 372, 186, 9, "#c0f0ff", "#2a70d0", "#0a1a50", glow="#80d0ff")
    planet(d, 390, 176, 3, "#ffffff", "#b0b0c0", "#40405a")
    ship(d, 3, 206, 50, 40, angle=-128, flame=False)
    # the empty tank's warning lamp
    d.path(ellipse(214, 44, 5, 5), fill=d.radial([(0, "#ff4040", 0.9), (1, "#ff0000", 0)], 214, 44, 5))
    d.path(ellipse(214, 44, 1.3, 1.3), fill="#ffe0e0")
    # a last wisp of exhaust and a little "empty" sigh of vapour
    d.path(smooth([(222, 66), (246, 82), (262, 86)], closed=False), stroke="#8090a0", sw=2, opacity="0.4")
    for i, (x, y) in enumerate(((250, 84), (262, 90), (270, 97))):
        d.path(ellipse(x, y, 3 + i, 2 + i * 0.7), fill="#8090a0", opacity=fmt(0.35 - i * 0.08))


def party_night(d):
    """8: the money goes: a night street of neon, spotlights, champagne and coins in the air."""
    sky(d, [(0, "#0a0420"), (0.6, "#2a0840"), (1, "#4a1040")])
    for x0, a in ((60, -60), (360, -120), (210, -95)):
        t = math.radians(a)
        d.path(poly([(x0, 220), (x0 + math.cos(t - 0.06) * 300, 220 + math.sin(t - 0.06) * 300),
                     (x0 + math.cos(t + 0.06) * 300, 220 + math.sin(t + 0.06) * 300)]),
               fill=d.linear([(0, "#fff0c0", 0.5), (1, "#fff0c0", 0)], x0, 220, x0, 0))
    rnd = random.Random(8)
    # skyline with lit windows
    for i in range(14):
        x = i * 31 - 6
        h = 60 + (i * 53 % 70)
        d.rect(x, 220 - h, 28, h, "#1a1030", stroke=LINE, stroke_width="0.8")
        for r in range(int(h / 10)):
            for c in range(3):
                if rnd.random() < 0.45:
                    d.rect(x + 4 + c * 8, 220 - h + 5 + r * 10, 4, 5, "#ffd060", opacity="0.85")
    # neon signs: a cocktail glass, a star, a heart, a coin
    for x, y, col, kind in ((70, 96, "#ff40c0", "glass"), (210, 60, "#40e0ff", "star"), (340, 100, "#ffe040", "coin"),
                            (150, 120, "#ff6040", "heart")):
        sign(d, x, y, col, kind)
    # champagne and coins flying
    for _ in range(26):
        x, y = rnd.random() * W, rnd.random() * 140
        d.path(ellipse(x, y, 4, 4), fill="#ffd040", stroke="#a06a08", sw=0.8)
        d.path(ellipse(x - 1, y - 1, 1.5, 1.5), fill="#fff8c0")
    for _ in range(60):
        x, y = rnd.random() * W, rnd.random() * H
        d.rect(x, y, 2.5, 4, ["#ff40c0", "#40e0ff", "#ffe040", "#ffffff"][int(rnd.random() * 4)],
               transform="rotate(%d %s %s)" % (int(rnd.random() * 90), fmt(x), fmt(y)))


def sign(d, x, y, col, kind):
    if kind == "glass":
        shape = poly([(x - 16, y - 14), (x + 16, y - 14), (x, y + 4), (x, y + 16), (x + 8, y + 18), (x - 8, y + 18),
                      (x, y + 16), (x, y + 4)])
    elif kind == "star":
        shape = star(x, y, 20, 8, 5)
    elif kind == "heart":
        shape = smooth([(x, y + 14, 0), (x - 16, y - 2), (x - 8, y - 12), (x, y - 6, 0), (x + 8, y - 12), (x + 16, y - 2)])
    else:
        shape = ellipse(x, y, 16, 16)
    d.path(shape, stroke=col, sw=7, opacity="0.3")
    d.path(shape, stroke=col, sw=2.6)
    d.path(shape, stroke="#ffffff", sw=0.8)


def new_king(d):
    """9: the new king: Lala's castle at night, fireworks over it, banners out and the crowd
    cheering below."""
    sky(d, [(0, "#0a0a30"), (0.7, "#2a2060"), (1, "#5a3a7a")])
    starfield(d, 19, 80, 0, 0, W, 120)
    for x, y, r, c, s in ((90, 40, 36, "#ff6080", 1), (330, 36, 40, "#60e0ff", 2), (210, 24, 26, "#ffe060", 3),
                          (40, 90, 22, "#a0ff80", 4), (380, 96, 24, "#ffa040", 5)):
        firework(d, x, y, r, c, s)
    castle(d, 210, 160, 1.1, wall="#d8d4e8", shade="#8a84a8", roof="#2a4ab0", roof_dark="#14205a", lit=True)
    # the banners with the crown on them
    for x in (150, 270):
        d.rect(x - 9, 100, 18, 40, "#c02040", stroke=LINE, stroke_width="1")
        d.path(poly([(x - 9, 140), (x, 134), (x + 9, 140), (x + 9, 146), (x - 9, 146)]), fill="#c02040", stroke=LINE,
               sw=1.0)
        crown = poly([(x - 6, 124), (x - 6, 114), (x - 3, 119), (x, 111), (x + 3, 119), (x + 6, 114), (x + 6, 124)])
        d.path(crown, fill="#ffd040", stroke=LINE, sw=0.7)
    crowd(d, 180, 9, ["#2a1a40", "#3a2450", "#1a1430"], count=48)


SCENES = {1: domes_master, 2: wrecked_computer, 3: into_the_unknown, 4: ten_year_war, 5: photo_studio,
          6: lala_homecoming, 7: adrift, 8: party_night, 9: new_king}


def scene(n):
    d = Doc(W, H)
    SCENES[n](d)
    return d
