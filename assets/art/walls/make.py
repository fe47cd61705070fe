"""Wall-strip sources (TOKU 35/36, 41/42, 46/47): two frames per area; each 96 x 48 sheet holds
the left wall tile (column 0) and the right wall tile (column 1). The game stacks the tiles into
480-pixel strips, so every tile repeats seamlessly from top to bottom."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from pixelkit import RAMPS, Canvas, Noise, Sheet, dither_pick, write_svg  # noqa: E402

T = 48
FLAME = ["#fff6c0", "#ffe060", "#ffb020", "#ff7010", "#d83a0c", "#901808", "#4a0804"]
VOID = ["#f0d8ff", "#c890ff", "#8a48e0", "#5a1eaa", "#34106a", "#1a0638", "#0a0218"]


def periodic(n, x, y, scale):
    """Noise that repeats every T pixels in y."""
    a = 2 * math.pi * y / T
    return n.fbm(x / scale + 20, 5 + math.cos(a) * T / (2 * math.pi * scale), 3) * 0.5 + \
        n.fbm(x / scale + 40, 9 + math.sin(a) * T / (2 * math.pi * scale), 3) * 0.5


def fire_wall(frame):
    """Left wall of the burning field: a mass of fire at the edge with tongues of flame licking
    inwards; the second frame moves the tongues half a step."""
    c = Canvas(T, T)
    n = Noise(7)
    shift = frame * 8
    for y in range(T):
        yy = (y + shift) % T
        tongue = 0.65 * (0.5 + 0.5 * math.cos(2 * math.pi * yy / 16)) ** 3 + \
            0.5 * (0.5 + 0.5 * math.cos(2 * math.pi * (yy + 5) / 24)) ** 4
        for x in range(T):
            v = periodic(n, x, yy, 6.0)
            reach = 14 + 9 * v + 20 * tongue * (0.6 + 0.6 * v)
            if x > reach:
                continue
            t = (x / reach) ** 1.3 * 0.9 + (0.5 - v) * 0.3
            c.set(x, y, dither_pick(FLAME, max(0.0, t) * 0.9 + 0.1, x, y))
    return c


def void_wall(frame):
    """Left wall of the dark hole: crystalline violet growth with glowing veins."""
    c = Canvas(T, T)
    n = Noise(19)
    for y in range(T):
        for x in range(T):
            v = periodic(n, x, y, 6.0)
            reach = 16 + 20 * v
            if x > reach:
                continue
            vein = abs(periodic(n, x * 1.7 + 30, y, 4.0) - 0.5) < 0.035 + 0.02 * frame
            if vein:
                c.set(x, y, VOID[0] if frame else VOID[1])
                continue
            t = 0.3 + x / reach * 0.5 + (periodic(n, x + 60, y, 3.0) - 0.5) * 0.4
            c.set(x, y, dither_pick(VOID[1:], t, x, y))
    edge = []
    for y in range(T):
        for x in range(T):
            if c.px[y][x] is not None and c.get(x + 1, y) is None:
                edge.append((x, y))
    for x, y in edge:
        c.px[y][x] = VOID[2] if frame else VOID[3]
    return c


def arena_wall(frame):
    """Left barrier of the battle arena: an armoured pylon with a strip of warning lights and an
    energy fence that flickers between the two frames."""
    c = Canvas(T, T)
    m = RAMPS["gunmetal"]
    for y in range(T):
        for x in range(0, 30):
            k = 3 if x in (1, 2) else 1 if x in (27, 28) else 2
            if x == 0 or x == 29:
                k = 0
            if y % 24 in (0, 23):
                k = 1
            c.set(x, y, m[k])
        # rivets
        if y % 24 in (4, 19):
            for x in (6, 22):
                c.set(x, y, m[4])
    # warning lights, alternating with the frame
    for i in range(2):
        y0 = i * 24 + 8
        on = (i + frame) % 2 == 0
        for y in range(y0, y0 + 8):
            for x in range(12, 18):
                rim = x in (12, 17) or y in (y0, y0 + 7)
                if rim:
                    c.set(x, y, "#ffd0a0" if on else "#300404")
                else:
                    c.set(x, y, "#ff3020" if on else "#601008")
    # energy fence beyond the pylon
    n = Noise(3 + frame)
    for y in range(T):
        wobble = int(3 * math.sin(2 * math.pi * (y / T) * 2 + frame * math.pi))
        for x in (34 + wobble, 35 + wobble):
            c.set(x, y, "#80f0ff" if x == 34 + wobble else "#1c8ad0")
        if n.at(y / 3.0, 1) > 0.7:
            c.set(31, y, "#d0ffff")
            c.set(32, y, "#60d0ff")
    return c


def sheet(builder, frame):
    s = Sheet(T, T, 2, 1)
    left = builder(frame)
    s.put(0, 0, left)
    s.put(1, 0, left.mirrored())
    return s.canvas


def main(outdir):
    for (a, b), builder in (((35, 36), fire_wall), ((41, 42), void_wall), ((46, 47), arena_wall)):
        write_svg(outdir, "toku_%d" % a, sheet(builder, 0))
        write_svg(outdir, "toku_%d" % b, sheet(builder, 1))


if __name__ == "__main__":
    main(sys.argv[1])
