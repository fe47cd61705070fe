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


# The crystal edge of the dark hole's wall: reach (pixels from the screen edge) at every 6th
# line of the tile, which repeats every T lines.
VOID_EDGE = [18, 27, 21, 31, 24, 16, 26, 20]


def void_reach(y):
    k = len(VOID_EDGE)
    f = (y % T) / (T / k)
    i = int(f)
    return VOID_EDGE[i % k] + (VOID_EDGE[(i + 1) % k] - VOID_EDGE[i % k]) * (f - i)


def void_wall(frame):
    """Left wall of the dark hole: a bank of violet crystal shards, each facet in one shade (lit
    from the upper left), threaded by two glowing veins. The shapes stay put; between the two
    frames the veins' glow runs on down by half a tile, so the wall pulses instead of flickering."""
    c = Canvas(T, T)
    k = len(VOID_EDGE)

    def lit_at(y):
        """A shard face whose edge recedes downwards faces up, into the light."""
        facet = int((y % T) / (T / k))
        return VOID_EDGE[(facet + 1) % k] < VOID_EDGE[facet]

    for y in range(T):
        outer = void_reach(y)
        inner = 0.55 * void_reach(y + T // 2 + 3)   # a second bank of shards behind the first
        for x in range(T):
            if x + 0.5 > outer:
                continue
            if x + 0.5 > inner:
                lit = lit_at(y)
                band = 1 if x + 0.5 > outer - 1.2 and lit else 2 if lit else 3
                if x + 0.5 < inner + 1.2:
                    band = 6
            else:
                band = 3 if x + 0.5 > inner - 1.2 and lit_at(y + T // 2 + 3) else 4 if x + 0.5 > inner - 4 else 5
            c.set(x, y, VOID[band])
    for base, amp, phase in ((6.5, 2.5, 0.0), (13.0, 3.0, 2.1)):
        for y in range(T):
            x = base + amp * math.sin(2 * math.pi * y / T + phase)
            glow = (y - frame * T // 2) % T < T // 2
            for xx, colour in ((int(x), VOID[0] if glow else VOID[2]), (int(x) + 1, VOID[1] if glow else VOID[3])):
                if c.get(xx, y) is not None:
                    c.set(xx, y, colour)
    edge = [(x, y) for y in range(T) for x in range(T) if c.px[y][x] is not None and c.get(x + 1, y) is None]
    for x, y in edge:
        c.px[y][x] = VOID[6]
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
