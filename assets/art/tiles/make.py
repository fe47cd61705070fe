"""Map tiles.

- hai_0: the back tiles, 416 x 320 (tiles 0..129), copied whole, so every one is opaque.
- hai_1: the front tiles, 352 x 320 (tiles 0..99; the eleventh column holds the spawn-marker cells
  100..109, which stay empty), laid over the back with their hit mask.
- hai_2: the hit mask of the front tiles: black exactly where a front tile is solid, white
  elsewhere, fully opaque.

Tile v is the 32 x 32 cell at column v // 10, row v % 10. The maps (assets/maps) name the tiles
by these numbers; some numbers are fixed by the game (front 0 empty, 2 and 5 fortress plating,
50 and 52 moon-base plates, 56, 57, 64 and 67 battleship deck fittings, 82 the hatch ring).

Tiles that meet in the maps are drawn to meet: every texture repeats every 32 pixels (or every
64 for the two-by-two pieces), features stay inside their tile unless they are drawn across the
tiles of one block, and the solid front tiles are shaded by which of their four neighbours are
solid too (index base + N 1 + E 2 + S 4 + W 8).
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from pixelkit import FIRE, RAMPS, Canvas, Noise, dither_pick, lerp_colour, raster_poly, write_svg  # noqa: E402

T = 32
BACK, FRONT = {}, {}  # tile number -> Canvas


def periodic(noise, x, y, period=T, cells=8, octaves=3):
    """fbm noise that repeats every `period` pixels in x and y (Noise wraps at its size)."""
    k = cells / period
    return noise.fbm(x * k, y * k, octaves)


def tile(colour_at):
    c = Canvas(T, T)
    for y in range(T):
        for x in range(T):
            c.set(x, y, colour_at(x, y))
    return c


def slice_block(big, first, store, cols, rows, base=None):
    """Cuts a (cols x rows)-tile canvas into tiles numbered from `first`, row by row. With `base`
    (the texture the block lies on), the block's outer border must be that texture, so the block
    meets the tiles around it without a seam."""
    if base is not None:
        for y in range(rows * T):
            for x in range(cols * T):
                if (x in (0, cols * T - 1) or y in (0, rows * T - 1)) and big.get(x, y) != base(x % T, y % T):
                    raise SystemExit("tile block %d: its border at (%d, %d) is not the ground it lies on"
                                     % (first, x, y))
    n = first
    for r in range(rows):
        for cc in range(cols):
            t = Canvas(T, T)
            for y in range(T):
                for x in range(T):
                    t.set(x, y, big.get(cc * T + x, r * T + y))
            store[n] = t
            n += 1


def over(canvas, x, y, colour):
    if colour is not None:
        canvas.set(x, y, colour)


def spot(canvas, cx, cy, r, colour_at):
    for y in range(int(cy - r - 1), int(cy + r + 2)):
        for x in range(int(cx - r - 1), int(cx + r + 2)):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d <= r:
                over(canvas, x, y, colour_at(x, y, d / r if r else 0))


# ==============================================================================================
# Back tiles
# ==============================================================================================
# Area 1, the burning field: scorched, cracked earth, lava fissures, craters and burning wrecks.
GROUND = ["#120504", "#220a06", "#351008", "#4b190b", "#62240f", "#7c3214"]
GN = Noise(101, 8)
CRACK = Noise(102, 8)


def ground(x, y):
    t = periodic(GN, x, y, cells=4) * 0.9 + periodic(CRACK, x, y, cells=16, octaves=1) * 0.35 - 0.2
    return dither_pick(GROUND[1:5], t, x, y)


def crack(c, seed):
    """A short dark crack with a glowing floor, inside the tile."""
    rnd = random.Random(seed)
    x, y = rnd.uniform(8, 24), rnd.uniform(6, 10)
    a = rnd.uniform(1.2, 1.9)
    for _ in range(18):
        c.set(int(x), int(y), GROUND[0])
        c.set(int(x) + 1, int(y), FIRE[6])
        x += math.cos(a)
        y += math.sin(a)
        a += rnd.uniform(-0.5, 0.5)
        if not (4 <= x <= 27 and 4 <= y <= 27):
            break


def ground_tile(rocks=0, embers=0, seed=0):
    c = tile(ground)
    rnd = random.Random(seed)
    for _ in range(rocks):
        cx, cy, r = rnd.uniform(6, 26), rnd.uniform(6, 26), rnd.uniform(1.6, 3.2)
        spot(c, cx, cy, r, lambda x, y, d: GROUND[0] if d > 0.85 else
             (GROUND[5] if (x + 0.5 - cx) + (y + 0.5 - cy) < -r * 0.5 else GROUND[3]))
    for _ in range(embers):   # smouldering embers: dull red, so a bright shot never hides among them
        x, y = rnd.randint(3, 28), rnd.randint(3, 28)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1)):
            c.set(x + dx, y + dy, FIRE[6])
        c.set(x, y, FIRE[4])
        c.set(x + 1, y, FIRE[5])
    return c


def fissure_x(y):
    return 16 + 2.5 * math.sin(2 * math.pi * y / T) + 1.5 * math.sin(4 * math.pi * y / T + 1)


def fissure_tile(y_from, y_to):
    """A lava fissure down the tile between y_from and y_to, narrowing to a point at an open end."""
    c = tile(ground)
    for y in range(T):
        if y < y_from or y > y_to:
            continue
        taper = 1.0
        if y_from > 0:
            taper = min(taper, (y - y_from) / 8.0)
        if y_to < T - 1:
            taper = min(taper, (y_to - y) / 8.0)
        half = 3.2 * max(0.0, taper)
        cx = fissure_x(y)
        for x in range(T):
            d = abs(x + 0.5 - cx)
            if d < half * 0.35:
                c.set(x, y, FIRE[1])
            elif d < half * 0.7:
                c.set(x, y, FIRE[2] if (x + y) % 3 else FIRE[3])
            elif d < half:
                c.set(x, y, FIRE[4])
            elif d < half + 1.2 and half > 0:
                c.set(x, y, FIRE[6])
            elif d < half + 3.5 and half > 0:
                c.set(x, y, lerp_colour(c.get(x, y), FIRE[5], 0.35 * (1 - (d - half) / 3.5)))
    return c


def crater_tile():
    """A blast crater with a pool of lava cooling in it: an irregular pool of dull red-orange
    under dark crust plates, inside a rim lit on its upper-left slope - wide and ragged, so it
    never reads as a round bullet."""
    c = tile(ground)
    cx, cy = 16, 17
    n = Noise(103, 8)
    for y in range(T):
        for x in range(T):
            dx, dy = (x + 0.5 - cx) / 13.0, (y + 0.5 - cy) / 10.5
            a = math.atan2(dy, dx)
            d = math.hypot(dx, dy) / (0.85 + 0.3 * n.at(math.cos(a) * 2 + 4, math.sin(a) * 2 + 4))
            if d > 1.0:
                continue
            toward = (dx + dy) / (math.hypot(dx, dy) * math.sqrt(2) + 1e-9)
            if d > 0.8:
                c.set(x, y, GROUND[5] if toward < -0.3 else GROUND[3] if toward < 0.3 else GROUND[1])
            elif d > 0.66:
                c.set(x, y, GROUND[0])
            else:
                crust = n.fbm(x / 3.0 + 7, y / 3.0) > 0.56
                c.set(x, y, GROUND[2] if crust else FIRE[5] if d > 0.45 else FIRE[4] if d > 0.2 else FIRE[3])
    return c


def debris_tile():
    """A pile of burning scrap."""
    c = ground_tile(rocks=2, seed=9)
    steel = RAMPS["gunmetal"]
    for x0, y0, w, h in ((7, 14, 10, 5), (15, 9, 6, 9), (13, 19, 12, 4)):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                edge = x in (x0, x0 + w - 1) or y in (y0, y0 + h - 1)
                c.set(x, y, steel[0] if edge else steel[2] if y == y0 + 1 else steel[1])
    for i, (fx, fy) in enumerate(((10, 12), (18, 7), (21, 17))):
        for k in range(6):
            for dx in range(-2 + k // 3, 3 - k // 3):
                c.set(fx + dx, fy - k, FIRE[min(6, 1 + k + abs(dx))])
    return c


def wreck_block():
    """A burnt-out tank, two tiles wide, still burning."""
    big = Canvas(2 * T, T)
    for y in range(T):
        for x in range(2 * T):
            big.set(x, y, ground(x % T, y))
    hull = RAMPS["gunmetal"]
    # scorch around it
    for y in range(T):
        for x in range(2 * T):
            d = math.hypot((x - 32) / 28.0, (y - 16) / 13.0)
            if d < 1.0 and (x + y) % 2 == 0:
                big.set(x, y, GROUND[0])
    for y in range(9, 25):
        for x in range(12, 52):
            rim = y in (9, 24) or x in (12, 51)
            big.set(x, y, hull[0] if rim else hull[3] if y == 10 else hull[1] if y > 21 else hull[2])
    for y in range(5, 13):  # turret
        for x in range(24, 38):
            rim = y in (5, 12) or x in (24, 37)
            big.set(x, y, hull[0] if rim else hull[3] if y == 6 else hull[2])
    for x in range(37, 50):  # barrel, bent
        big.set(x, 8 + (x - 37) // 5, hull[0])
        big.set(x, 9 + (x - 37) // 5, hull[2])
    for x in range(13, 51, 3):  # tracks
        big.set(x, 23, hull[0])
    rnd = random.Random(5)
    for fx in (18, 29, 44):
        for k in range(10):
            for dx in range(-3 + k // 3, 4 - k // 3):
                if rnd.random() < 0.85:
                    big.set(fx + dx + (k % 2), 13 - k, FIRE[min(7, 1 + k // 2 + abs(dx))])
    return big


def lava_pool_block():
    big = Canvas(2 * T, 2 * T)
    n = Noise(77, 16)
    for y in range(2 * T):
        for x in range(2 * T):
            base = ground(x % T, y % T)
            d = math.hypot((x + 0.5 - 32) / 25.0, (y + 0.5 - 32) / 21.0) + (n.fbm(x / 6, y / 6) - 0.5) * 0.45
            if d < 0.8:     # molten in its middle, crusting over towards the shore
                crust = n.fbm(x / 3 + 9, y / 3) > 0.62 - 0.12 * d
                t = d / 0.8 + (n.fbm(x / 2.5, y / 2.5 + 5) - 0.5) * 0.4
                base = GROUND[2] if crust else bands(FIRE[2:7], t, (0.15, 0.4, 0.65, 0.85))
            elif d < 0.92:
                base = GROUND[0]
            elif d < 1.02:
                base = GROUND[5] if (x + y) % 2 else GROUND[4]
            big.set(x, y, base)
    return big


def burning_field():
    BACK[0] = tile(ground)
    BACK[1] = ground_tile(rocks=4, seed=1)
    crack(BACK[1], 11)
    BACK[2] = ground_tile(rocks=1, embers=5, seed=2)
    crack(BACK[2], 12)
    BACK[3] = crater_tile()
    BACK[4] = fissure_tile(0, T - 1)
    BACK[5] = fissure_tile(8, T - 1)   # the fissure's far end: it runs on down
    BACK[6] = fissure_tile(0, 23)      # the fissure's near end
    wreck = wreck_block()
    slice_block(wreck, 7, BACK, 2, 1, ground)
    BACK[9] = debris_tile()
    slice_block(lava_pool_block(), 82, BACK, 2, 2, ground)


# ----------------------------------------------------------------------------------------------
# Area 2, outer space: stars, a nebula, planets.
SPACE = "#02020a"
STAR_DIM = ["#2a2a44", "#4a4a6c", "#7a7aa0"]


def stars(c, seed, count, bright=0, margin=0):
    """Dim stars anywhere in the tile (up to its very edge unless a `margin` is asked for, so no
    empty margin draws the tile grid), some in close pairs, and `bright` crossed stars inside it."""
    rnd = random.Random(seed)
    for _ in range(count):
        x, y = rnd.randint(margin, c.w - 1 - margin), rnd.randint(margin, c.h - 1 - margin)
        c.set(x, y, rnd.choice(STAR_DIM))
        if rnd.random() < 0.25:
            c.set(min(c.w - 1 - margin, x + rnd.choice((1, 2))),
                  max(margin, min(c.h - 1 - margin, y + rnd.choice((-1, 1, 2)))), STAR_DIM[0])
    for _ in range(bright):
        x, y = rnd.randint(4, 27), rnd.randint(4, 27)
        tint = rnd.choice(["#ffffff", "#d8e4ff", "#fff0c8", "#c8d8ff"])
        c.set(x, y, tint)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            c.set(x + dx, y + dy, STAR_DIM[2])


def glint(c, x, y, arm, tint):
    c.set(x, y, "#ffffff")
    for k in range(1, arm + 1):
        col = tint if k < arm else STAR_DIM[1]
        for dx, dy in ((k, 0), (-k, 0), (0, k), (0, -k)):
            c.set(x + dx, y + dy, col)
    for dx, dy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        c.set(x + dx, y + dy, STAR_DIM[0])


def space_tile(seed, count, bright=0):
    c = tile(lambda x, y: SPACE)
    stars(c, seed, count, bright)
    return c


NEBULA = [SPACE, "#0a0620", "#160c36", "#24124e", "#361a6a", "#4e2a8a", "#7048b0"]


def nebula_block():
    big = Canvas(2 * T, 2 * T)
    n = Noise(31, 16)
    for y in range(2 * T):
        for x in range(2 * T):
            fall = max(0.0, 1.0 - math.hypot((x + 0.5 - 32) / 30.0, (y + 0.5 - 32) / 29.0))
            d = (n.fbm(x / 7.0, y / 7.0, 4) * 1.5 - 0.35) * fall * 1.6
            big.set(x, y, dither_pick(NEBULA, d, x, y) if fall > 0.04 else SPACE)
    rnd = random.Random(8)
    for _ in range(14):
        x, y = rnd.randint(3, 60), rnd.randint(3, 60)
        big.set(x, y, rnd.choice(STAR_DIM[1:] + ["#d8d0ff"]))
    glint(big, 40, 22, 3, "#b8a8ff")
    return big


def planet_tile():
    c = space_tile(18, 5)
    ramp = RAMPS["rust"]
    cx, cy, r = 16, 16, 9
    for y in range(T):
        for x in range(T):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            if dx * dx + dy * dy <= r * r:
                lit = (-dx - dy) / (r * 1.4) + 0.25 + 0.1 * math.sin(dy * 1.3)
                c.set(x, y, dither_pick(ramp[:5], lit + 0.35, x, y))
    return c


def galaxy_tile():
    c = space_tile(19, 4)
    for i in range(90):
        a = i * 0.21
        rr = 1.0 + i * 0.11
        for arm in (0, math.pi):
            x = 16 + rr * math.cos(a + arm) * 1.2
            y = 16 + rr * math.sin(a + arm) * 0.6
            col = "#e8e0ff" if rr < 3 else "#8a7ab8" if rr < 7 else "#4a4070"
            c.set(int(x), int(y), col)
    c.set(16, 16, "#ffffff")
    return c


def big_planet_block():
    big = Canvas(2 * T, 2 * T)
    for y in range(2 * T):
        for x in range(2 * T):
            big.set(x, y, SPACE)
    stars(big, 41, 10, margin=2)
    cx, cy, r = 32, 33, 19
    bands = ["#3a1e10", "#6a3a1a", "#a0642c", "#c88a48", "#e8b878", "#fff0c8"]
    ring_front = []
    for y in range(2 * T):
        for x in range(2 * T):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            # the ring, tilted: an ellipse band
            rx, ry = dx * math.cos(-0.35) - dy * math.sin(-0.35), dx * math.sin(-0.35) + dy * math.cos(-0.35)
            ring = 0.78 < math.hypot(rx / 30.0, ry / 7.5) < 1.0
            inside = dx * dx + dy * dy <= r * r
            if ring and (not inside or ry > 0):
                ring_front.append((x, y, "#d8c8a0" if math.hypot(rx / 30.0, ry / 7.5) < 0.9 else "#8a7a60"))
            if inside:
                band = math.sin(dy * 0.55 + math.sin(dx * 0.2) * 0.8) * 0.5 + 0.5
                lit = (-dx * 0.7 - dy * 0.5) / r
                t = 0.3 + band * 0.35 + lit * 0.35
                if dx * dx + dy * dy > (r - 1.2) ** 2:
                    t -= 0.2
                big.set(x, y, dither_pick(bands, t, x, y))
    for x, y, col in ring_front:
        big.set(x, y, col)
    return big


def outer_space():
    BACK[10] = space_tile(10, 3)
    BACK[11] = space_tile(11, 6, 1)
    BACK[12] = space_tile(12, 8)
    # more star fields, so that no pattern of stars repeats across the screen
    for v, count, bright in ((120, 5, 0), (121, 7, 1), (122, 4, 0), (123, 9, 0), (124, 6, 0), (125, 3, 1)):
        BACK[v] = space_tile(v, count, bright)
    c = space_tile(13, 3)
    glint(c, 15, 15, 4, "#c8d8ff")
    BACK[13] = c
    slice_block(nebula_block(), 14, BACK, 2, 2, lambda x, y: SPACE)
    BACK[18] = planet_tile()
    BACK[19] = galaxy_tile()
    slice_block(big_planet_block(), 86, BACK, 2, 2, lambda x, y: SPACE)


# ----------------------------------------------------------------------------------------------
# Area 3, high-speed space: stars drawn out into streaks. Area 4's backdrop: dark dust and far rocks.
STREAK = ["#0c1440", "#1c3080", "#3c64c8", "#84b4ff", "#e8f4ff"]


def streak_tile(seed, count, long_one=False):
    c = tile(lambda x, y: "#01010c")
    rnd = random.Random(seed)
    lines = [(rnd.randint(2, 29), rnd.randint(2, 10), rnd.randint(5, 16)) for _ in range(count)]
    if long_one:
        lines.append((rnd.randint(8, 24), 2, 26))
    for x, y0, length in lines:
        y1 = min(29, y0 + length)
        for y in range(y0, y1 + 1):
            t = (y - y0) / max(1, y1 - y0)
            c.set(x, y, STREAK[min(4, int(t * 4.99))])
    return c


DUST = ["#050408", "#0c0810", "#140e16", "#1e161c", "#2a1e20"]
DN = Noise(44, 8)


def varied(common, own, x, y, margin=9.0):
    """A texture value that is `common` on a tile's border and the tile's `own` inside, so tiles
    of one family meet without a seam while no two repeat the same pattern (which would draw
    the tile grid)."""
    w = edge_window(x, y, T, T, margin)
    return common * (1.0 - w) + own * w


def bands(colours, t, cuts):
    """Picks colours[i] for the first cut t falls under: solid clumps, no dithering."""
    for i, cut in enumerate(cuts):
        if t < cut:
            return colours[i]
    return colours[len(cuts)]


DUST_VARIANTS = {}


def dust(x, y, variant=0):
    """Area 4's dark dust: a low-contrast grain in clumps a few pixels across."""
    t = 0.3 + 0.4 * periodic(DN, x, y, cells=16, octaves=1)
    if variant:
        n = DUST_VARIANTS.setdefault(variant, Noise(4400 + variant, 8))
        t = varied(t, periodic(n, x, y, cells=8, octaves=2), x, y, margin=6.0)
    return bands(DUST[1:4], t, (0.52, 0.66))


def far_rock_tile(seed, rocks):
    c = tile(lambda x, y: dust(x, y, seed))
    rnd = random.Random(seed)
    ramp = ["#120c0c", "#2a201c", "#3e3028", "#54443a"]
    for _ in range(rocks):
        cx, cy, r = rnd.uniform(7, 25), rnd.uniform(7, 25), rnd.uniform(1.5, 5.5)
        spot(c, cx, cy, r, lambda x, y, d, cx=cx, cy=cy, r=r: ramp[0] if d > 0.85 else
             ramp[3] if (x + 0.5 - cx) + (y + 0.5 - cy) < -r * 0.6 else ramp[2] if d < 0.5 else ramp[1])
    return c


def high_speed_and_asteroid_backdrop():
    BACK[20] = streak_tile(20, 3)
    BACK[21] = streak_tile(21, 4)
    BACK[22] = streak_tile(22, 2, long_one=True)
    BACK[23] = streak_tile(23, 1)
    BACK[24] = tile(lambda x, y: dust(x, y, 24))
    c = tile(lambda x, y: dust(x, y, 25))
    stars(c, 25, 3)
    BACK[25] = c
    BACK[26] = far_rock_tile(26, 1)
    BACK[27] = far_rock_tile(27, 4)
    c = tile(lambda x, y: dust(x, y, 28))
    stars(c, 28, 2, 1)
    BACK[28] = c
    BACK[29] = far_rock_tile(29, 2)


# ----------------------------------------------------------------------------------------------
# Area 5, the Earth from high up: ocean, clouds and islands.
OCEAN = ["#041a40", "#082856", "#0c366e", "#124688", "#1c5aa0", "#3a80c4"]
ON = Noise(55, 8)
WAVE = Noise(56, 8)


def ocean(x, y, deep=0.0):
    t = periodic(ON, x, y, cells=4) * 0.8 + periodic(WAVE, x, y, cells=8, octaves=2) * 0.3 - 0.15 - deep
    col = dither_pick(OCEAN[1:4], t, x, y)
    # sparse swell highlights: short horizontal dashes
    if deep == 0.0 and periodic(WAVE, x // 4 * 4, y, cells=8, octaves=1) > 0.74 and (x + 2 * y) % 7 < 3:
        col = OCEAN[4]
    return col


CLOUD = ["#4a6a94", "#8aa4c4", "#c4d4e8", "#eef4fc", "#ffffff"]


def edge_window(x, y, w, h, margin=5.0):
    """0 on the border of a w x h-pixel block, rising to 1 at `margin` pixels inside."""
    return max(0.0, min(1.0, min(x, y, w - 1 - x, h - 1 - y) / margin))


def cloud_block(seed, w, h, ground_at, shadow=True):
    big = Canvas(w * T, h * T)
    n = Noise(seed, 16)
    cx, cy = w * T / 2, h * T / 2

    def density(x, y):
        fall = 1.0 - math.hypot((x + 0.5 - cx) / (w * T / 2 - 3), (y + 0.5 - cy) / (h * T / 2 - 3))
        d = fall * 1.7 + 0.15 + (n.fbm(x / 6.0, y / 6.0, 4) - 0.5) * 1.2
        return d - (1.0 - edge_window(x, y, w * T, h * T, 7.0)) * 2.0

    for y in range(h * T):
        for x in range(w * T):
            g = ground_at(x % T, y % T)
            fade = edge_window(x, y, w * T, h * T, 4.0)
            if shadow and fade > 0 and density(x - 5, y - 6) > 0.35:
                g = lerp_colour(g, "#000010", 0.35 * fade)
            d = density(x, y)
            if d > 0.35:
                lit = density(x + 2, y + 2) - density(x - 2, y - 2)
                t = 0.45 + lit * 1.4 + (d - 0.35) * 0.6
                g = dither_pick(CLOUD, t, x, y) if d > 0.42 else CLOUD[1]
            big.set(x, y, g)
    return big


def island_block():
    big = Canvas(2 * T, 2 * T)
    n = Noise(61, 16)
    land = ["#0a2a10", "#14461a", "#1e6424", "#3a8a30", "#6aa848"]
    for y in range(2 * T):
        for x in range(2 * T):
            d = math.hypot((x + 0.5 - 31) / 24.0, (y + 0.5 - 33) / 20.0) + (n.fbm(x / 5, y / 5) - 0.5) * 0.6
            d += (1.0 - edge_window(x, y, 2 * T, 2 * T)) * 2.0
            col = ocean(x % T, y % T)
            if d < 1.18:
                col = "#2a78a8" if (x + y) % 2 else "#1c6a9c"   # shallows
            if d < 1.0:
                col = "#d8c88a" if d > 0.9 else "#b8a868"        # beach
            if d < 0.88:
                h = n.fbm(x / 4 + 20, y / 4) + (0.88 - d) * 0.8
                col = dither_pick(land, h, x, y)
                if h > 1.02:
                    col = "#8a8070" if h < 1.12 else "#e8e8f0"    # mountain and snow
            big.set(x, y, col)
    return big


def earth():
    BACK[30] = tile(ocean)
    c = tile(ocean)
    rnd = random.Random(31)
    for _ in range(3):  # whitecaps
        x, y = rnd.randint(4, 26), rnd.randint(4, 27)
        for k in range(4):
            c.set(x + k, y, "#e0ecff" if k % 3 else "#8ab4e0")
    BACK[31] = c
    BACK[32] = tile(lambda x, y: ocean(x, y, 0.3))
    slice_block(cloud_block(33, 2, 2, ocean), 33, BACK, 2, 2, ocean)
    slice_block(island_block(), 37, BACK, 2, 2, ocean)
    BACK[41] = cloud_block(41, 1, 1, ocean)


# ----------------------------------------------------------------------------------------------
# The moon and the control center beneath it (st9b serves both areas 6 and 9).
REGOLITH = ["#1c1c22", "#2e2e36", "#42424c", "#585862", "#70707a", "#8a8a94"]
RN = Noise(66, 8)


REGOLITH_VARIANTS = {}


def regolith(x, y, variant=0):
    """Grey moon dust in soft clumps; a variant has clumps of its own inside the tile, so the
    plain ground never repeats into a grid."""
    t = periodic(RN, x, y, cells=16, octaves=2)
    if variant:
        n = REGOLITH_VARIANTS.setdefault(variant, Noise(6600 + variant, 8))
        t = varied(t, periodic(n, x, y, cells=16, octaves=2), x, y, margin=6.0)
    return bands(REGOLITH[2:5], t, (0.4, 0.62))


def crater(c, cx, cy, rx, ry):
    """A crater lit from the upper left: its raised rim is bright on its outer slope at the upper
    left and on its inner wall at the lower right, and shaded opposite; the floor is dark on the
    upper-left side, in the wall's shadow. Every shade follows the angle round the crater, so
    nothing is cut square."""
    for y in range(c.h):
        for x in range(c.w):
            dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            d = math.hypot(dx, dy)
            if d > 1.3:
                continue
            toward = (dx + dy) / (d * math.sqrt(2)) if d > 0 else 0.0    # +1 lower right, -1 upper left
            if d > 1.0:      # the outer slope of the rim, fading into the ground
                if toward < -0.2 and d < 1.0 + 0.3 * (-toward):
                    c.set(x, y, REGOLITH[4] if d < 1.12 else REGOLITH[3] if c.get(x, y) == REGOLITH[2] else c.get(x, y))
                elif toward > 0.3 and d < 1.12:
                    c.set(x, y, REGOLITH[1])
            elif d > 0.84:   # the crest
                c.set(x, y, bands(REGOLITH, 0.55 - 0.4 * toward, (0.15, 0.3, 0.45, 0.62, 0.8)))
            elif d > 0.66:   # the inner wall: lit at the lower right, dark at the upper left
                c.set(x, y, bands(REGOLITH, 0.36 + 0.36 * toward, (0.12, 0.3, 0.5, 0.66, 0.9)))
            else:            # the floor, half in the shadow of the upper-left wall
                lit = math.hypot(dx - 0.3, dy - 0.3) < 0.55
                c.set(x, y, REGOLITH[2] if lit else REGOLITH[1])


def moon_tiles():
    BACK[42] = tile(lambda x, y: regolith(x, y, 42))
    c = tile(lambda x, y: regolith(x, y, 43))
    rnd = random.Random(43)
    for _ in range(5):      # small pits: a dark hollow with a lit lower lip
        x, y = rnd.randint(4, 26), rnd.randint(4, 26)
        for dx, dy in ((0, 0), (1, 0), (0, 1)):
            c.set(x + dx, y + dy, REGOLITH[1])
        c.set(x + 1, y + 1, REGOLITH[2])
        c.set(x + 1, y + 2, REGOLITH[5])
        c.set(x + 2, y + 1, REGOLITH[4])
    BACK[43] = c
    c = tile(lambda x, y: regolith(x, y, 44))
    crater(c, 16, 16, 10, 8)
    BACK[44] = c
    big = Canvas(2 * T, 2 * T)
    for y in range(2 * T):
        for x in range(2 * T):
            big.set(x, y, regolith(x % T, y % T))
    crater(big, 32, 31, 23, 20)
    crater(big, 44, 40, 6, 5)
    slice_block(big, 45, BACK, 2, 2, regolith)
    c = tile(lambda x, y: regolith(x, y, 49))
    spot(c, 15, 15, 7, lambda x, y, d: REGOLITH[0] if d > 0.86 else REGOLITH[5] if x + y < 26 else REGOLITH[3])
    spot(c, 23, 22, 3, lambda x, y, d: REGOLITH[0] if d > 0.8 else REGOLITH[4])
    BACK[49] = c


FLOOR = ["#07090e", "#10141e", "#182030", "#243046", "#34465e", "#4a6080"]


def floor(x, y):
    """Control-center floor panels: a seam on each tile's left and top edge, bolts in the corners."""
    if x == 0 or y == 0:
        return FLOOR[0]
    if x == 1 or y == 1:
        return FLOOR[3]
    if x == 31 or y == 31:
        return FLOOR[1]
    if (x, y) in ((4, 4), (27, 4), (4, 27), (27, 27)):
        return FLOOR[4]
    return FLOOR[2] if (x // 2 + y // 2) % 7 else FLOOR[1]


def control_center_tiles():
    BACK[50] = tile(floor)
    c = tile(floor)  # a dim guide light set into the panel
    for y in range(13, 19):
        for x in range(6, 26):
            c.set(x, y, FLOOR[0] if y in (13, 18) or x in (6, 25) else "#1e6a78" if (x // 3) % 2 else "#2a8a9a")
    BACK[51] = c
    BACK[52] = tile(lambda x, y: floor(x, y) if x < 3 or y < 3 or x > 28 or y > 28 else
                    (FLOOR[0] if (x + y) % 4 < 2 else FLOOR[3]))
    BACK[53] = tile(lambda x, y: floor(x, y) if abs(x - 15.5) > 6 else
                    ["#0a0e16", "#30405a", "#5a7090", "#7a90b0", "#5a7090", "#30405a", "#1a2230",
                     "#0a0e16", "#30405a", "#5a7090", "#7a90b0", "#5a7090", "#30405a"][x - 10]
                    if y % 16 not in (0, 1) else "#0a0e16")

    def edge(x, y):  # the floor of the control center ends at a hazard-striped rim on the crust
        if y < 12:
            return floor(x, y) if y < 11 else FLOOR[0]
        if y < 17:
            return "#e8c020" if ((x + y) // 4) % 2 else "#141414"
        if y < 19:
            return REGOLITH[0]
        return regolith(x, y)
    BACK[54] = tile(edge)
    c = tile(floor)
    for y in range(6, 26):
        for x in range(6, 26):
            rim = x in (6, 25) or y in (6, 25)
            c.set(x, y, FLOOR[0] if rim else FLOOR[4] if (y - 6) % 5 == 0 else FLOOR[3])
    for y in (10, 15, 20):
        c.set(22, y, "#40ff60")
    BACK[55] = c


# ----------------------------------------------------------------------------------------------
# Area 7, the battle arena: armoured floor with guide lines and the arena's emblem.
ARENA = ["#08080c", "#121420", "#1c2030", "#262c40", "#34405a"]


def arena_floor(x, y, lines=True):
    if x in (0, 31) or y in (0, 31):
        return ARENA[0]
    if lines and (x == 16 or y == 16):
        return "#1a5a6a"
    return ARENA[2] if ((x // 4) + (y // 4)) % 2 else ARENA[3]


def arena_tiles():
    BACK[56] = tile(arena_floor)
    c = tile(lambda x, y: arena_floor(x, y, lines=False))
    for k in range(4, 28):
        c.set(k, k, "#20404a")
        c.set(31 - k, k, "#20404a")
    BACK[57] = c
    big = Canvas(2 * T, 2 * T)
    for y in range(2 * T):
        for x in range(2 * T):
            big.set(x, y, arena_floor(x % T, y % T, lines=False))
            d = math.hypot(x + 0.5 - 32, y + 0.5 - 32)
            if 26 < d < 28.5:
                big.set(x, y, "#30c8e0" if d < 27.5 else "#106070")
            elif 17 < d < 18.5:
                big.set(x, y, "#e04020")
            elif d < 9:
                a = math.atan2(y + 0.5 - 32, x + 0.5 - 32)
                big.set(x, y, "#f0d040" if (int((a + math.pi) / (math.pi / 3)) % 2) else "#7a5a10")
    slice_block(big, 58, BACK, 2, 2)


# ----------------------------------------------------------------------------------------------
# Area 8, the dark hole. The area falls into it: the void at its edge with veins of gas and
# things torn apart (62-69, the torn star 109-112, the wreck 113-116), then the accretion streams
# (104-106) at both sides of a black throat whose lensed rims (92-99) widen as it goes deeper, and
# bright photon rings (100-103) that the ship falls through. Everything is in solid bands of the
# ramps below, no dithering, so it holds still at the area's full scrolling speed.
HOLE = ["#000000", "#040108", "#0a0416", "#120826", "#1e0c3a", "#2e1254", "#441a74", "#602896",
        "#8440b8", "#b070dc", "#dcb0ff", "#ffffff"]
ACCRETE = ["#1e0c3a", "#3a0c40", "#661656", "#9a2470", "#d0448e", "#f47cb8", "#ffc4e4", "#ffffff"]
VN = Noise(88, 8)
RIM_X = 15.5        # where a straight rim crosses its tile
STREAM_X = (5, 14, 24)


VOID_VARIANTS = {}


def void(x, y, variant=0, lift=0.0):
    """The void at the hole's edge: near-black violet with faint clumps; a variant has its own
    clumps inside the tile, `lift` makes them glow brighter or sink darker."""
    t = 0.35
    if variant:
        n = VOID_VARIANTS.setdefault(variant, Noise(8800 + variant, 8))
        t = varied(t, 0.2 + 0.4 * periodic(n, x, y, cells=4, octaves=3) + lift, x, y, margin=7.0)
    return bands(HOLE[1:5], t, (0.5, 0.64, 0.76))


def vein_tile(seed, veins, colours):
    """Gas veins on the void, each a bent streak that brightens as it falls and fades out inside
    the tile."""
    c = tile(lambda x, y: void(x, y, seed))
    rnd = random.Random(seed)
    for _ in range(veins):
        x0, y0, length = rnd.uniform(4, 27), rnd.randint(2, 8), rnd.randint(12, 22)
        bend = rnd.uniform(-0.15, 0.15)
        for k in range(length):
            y = y0 + k
            if y > 29:
                break
            x = int(x0 + bend * k)
            col = colours[min(len(colours) - 1, k * len(colours) // length)]
            c.set(x, y, col)
            if k > length // 3:
                c.set(x + 1, y, colours[max(0, k * len(colours) // length - 1)])
    return c


# Faint streaks of matter falling down the throat: (x, first line, length), wrapping round the
# tile's height so the core tiles stack without a seam.
INFALL = [(4, 3, 9), (11, 20, 14), (19, 9, 6), (26, 25, 11), (29, 6, 5)]


def core(x, y):
    """The throat: black, with faint streaks of infalling matter."""
    for sx, y0, length in INFALL:
        k = (y - y0) % T
        if x == sx and k < length:
            return HOLE[2] if length // 3 <= k < 2 * length // 3 else HOLE[1]
    return HOLE[0]


def rim_profile(d, side):
    """A rim's colour at signed distance d from its edge line (d > 0 towards the black core):
    lensed light piles up into a white line, falls off into violet glow outwards and drops
    into black inwards."""
    if d > 7.0:
        return HOLE[0]
    if d > 3.0:
        return HOLE[1] if d > 4.6 else HOLE[2]
    if d > 1.6:
        return HOLE[3]
    if d > 0.4:
        return HOLE[8]
    if d > -0.8:
        return HOLE[11]
    if d > -2.2:
        return HOLE[10]
    if d > -4.5:
        return HOLE[9]
    if d > -8.0:
        return HOLE[7]
    if d > -12.5:
        return HOLE[6]
    return HOLE[5]


def rim_tile(side, wobble, edge=None):
    """A lensed rim: `side` -1 is the left rim (black to its right), +1 the right one. The edge
    line crosses the tile at RIM_X at its top and bottom and bulges by `wobble` between; `edge(y)`
    may give another line (the diagonal pieces)."""
    def colour(x, y):
        e = edge(y) if edge else RIM_X + wobble * math.sin(math.pi * (y + 0.5) / T) ** 2
        d = (x + 0.5 - e) if side < 0 else (e - (x + 0.5))
        return rim_profile(d, side)
    return tile(lambda x, y: colour(x if side < 0 else x, y))


def stream(x, y, variant):
    """An accretion stream: three hot strands that wander and pulse while they fall. Every
    variant has its strands at the same places on its top and bottom rows, so they stack."""
    amp = [(2.0, 1.5, 2.5), (3.0, -2.0, 1.0), (-2.5, 2.5, -1.5)][variant]
    glow = 0.0
    for (x0, a) in zip(STREAM_X, amp):
        cx = x0 + a * math.sin(2 * math.pi * y / T)
        pulse = 1.0 + 0.25 * math.sin(2 * math.pi * 2 * y / T + x0)
        glow = max(glow, pulse * max(0.0, 1.0 - abs(x + 0.5 - cx) / 3.2))
    base = 0.25 + 0.12 * math.sin(2 * math.pi * (x + 0.5) / T)     # the glow between the strands
    return bands(ACCRETE, max(glow, base), (0.2, 0.3, 0.42, 0.55, 0.7, 0.84, 0.97))


def ring_tile(under):
    """A photon ring crossing the throat: a horizontal band of light, hottest in its middle line,
    laid over `under` (the black core or a rim)."""
    c = Canvas(T, T)
    for y in range(T):
        for x in range(T):
            d = abs(y + 0.5 - 16 - 1.5 * math.sin(2 * math.pi * x / T))
            c.set(x, y, under.get(x, y) if d > 6.5 else HOLE[11] if d < 1.6 else HOLE[10] if d < 3.0
                  else HOLE[8] if d < 4.4 else HOLE[6] if d < 5.6 else HOLE[4])
    return c


def torn_star_block():
    """A star pulled into a spiral streak as it falls in, two by two tiles on the void."""
    big = Canvas(2 * T, 2 * T)
    for y in range(2 * T):
        for x in range(2 * T):
            big.set(x, y, void(x % T, y % T))
    for i in range(260):
        a = i * 0.045
        r = 3.0 + i * 0.095
        px = 32 + r * math.cos(a) * 1.15
        py = 32 + r * math.sin(a) * 0.8
        k = i / 260
        col = HOLE[11] if k < 0.12 else ACCRETE[6] if k < 0.3 else ACCRETE[5] if k < 0.55 else ACCRETE[4] if k < 0.8 else ACCRETE[3]
        for dx, dy in ((0, 0), (1, 0)) if k < 0.55 else ((0, 0),):
            xx, yy = int(px) + dx, int(py) + dy
            if 2 <= xx < 62 and 2 <= yy < 62:
                big.set(xx, yy, col)
    spot(big, 32, 32, 3.2, lambda x, y, d: HOLE[11] if d < 0.6 else ACCRETE[6])
    return big


def hull_wreck_block():
    """A broken battleship hull tumbling in, lit violet by the rim, two by two tiles on the void."""
    big = Canvas(2 * T, 2 * T)
    for y in range(2 * T):
        for x in range(2 * T):
            big.set(x, y, void(x % T, y % T))
    hull = ["#0a0812", "#1e1a2e", "#3a3452", "#5a5478", "#8a84aa"]
    body = [(10, 18), (40, 8), (54, 16), (50, 30), (34, 40), (22, 52), (12, 46), (16, 32)]
    pix = set(raster_poly(body, 2 * T, 2 * T))
    for x, y in pix:
        lit = (x, y - 1) not in pix or (x - 1, y) not in pix
        dark = (x, y + 1) not in pix or (x + 1, y) not in pix
        band = (x + 2 * y) % 12 < 2
        big.set(x, y, hull[4] if lit else hull[1] if dark else hull[1] if band else hull[2 + (x // 6 + y // 9) % 2])
    for x, y in pix:
        if any((x + dx, y + dy) not in pix for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            big.set(x, y, hull[0])
    for k in range(6):     # the torn end glows where the hull was ripped apart
        spot(big, 22 - k * 1.5, 50 - k * 0.5, 2.6 - k * 0.3, lambda x, y, d: ACCRETE[6] if d < 0.5 else ACCRETE[4])
    for cx, cy in ((30, 22), (38, 18), (24, 30)):   # portholes
        big.set(cx, cy, "#ffd080")
    return big


def dark_hole_tiles():
    BACK[62] = tile(lambda x, y: void(x, y, 62))
    BACK[63] = vein_tile(63, 2, [HOLE[5], HOLE[6], HOLE[7]])
    BACK[64] = vein_tile(64, 3, [HOLE[6], HOLE[8], HOLE[10]])
    c = tile(lambda x, y: void(x, y, 65))
    ramp = ["#0a0810", "#2a2438", "#4a4260", "#6a6088"]
    for x0, y0 in ((10, 12), (20, 18)):
        spot(c, x0, y0, 3.5, lambda x, y, d: ramp[0] if d > 0.8 else ramp[3] if x + y < 22 else ramp[2])
        for k in range(1, 7):
            c.set(x0, y0 - 3 - k, ramp[1] if k > 3 else ramp[2])
    BACK[65] = c
    BACK[66] = vein_tile(66, 1, [HOLE[7], HOLE[9], HOLE[11]])
    # glowing void: a soft round cloud of light, its clumps brightest in its middle
    BACK[67] = tile(lambda x, y: bands(HOLE[1:6], 0.35 + 0.5 * max(0.0, 1 - math.hypot(x + 0.5 - 16, y + 0.5 - 16) / 15)
                                       * (0.6 + 0.8 * periodic(VN, x, y, cells=8)), (0.5, 0.64, 0.76, 0.86)))
    BACK[68] = vein_tile(68, 4, [HOLE[7], HOLE[9], HOLE[10]])
    BACK[69] = tile(lambda x, y: void(x, y, 69, lift=-0.35))
    BACK[90] = tile(core)
    c = tile(core)          # a far star bent into an arc round the throat
    for i in range(18):
        a = math.radians(200 + i * 7)
        c.set(int(16 + 12 * math.cos(a)), int(22 + 9 * math.sin(a)), HOLE[10] if 5 < i < 13 else HOLE[8])
    BACK[91] = c
    BACK[92] = rim_tile(-1, 0.0)
    BACK[93] = rim_tile(-1, -3.0)
    BACK[94] = rim_tile(1, 0.0)
    BACK[95] = rim_tile(1, 3.0)
    # the throat widening by a column per row: the rim's line runs from the middle of one column
    # (bottom) to the middle of the next one out (top), across the two tiles of a diagonal pair
    BACK[96] = rim_tile(-1, 0.0, edge=lambda y: RIM_X + (y + 0.5) / T * T)        # column out
    BACK[97] = rim_tile(-1, 0.0, edge=lambda y: RIM_X - T + (y + 0.5) / T * T)    # column in
    BACK[98] = rim_tile(1, 0.0, edge=lambda y: RIM_X - (y + 0.5) / T * T)
    BACK[99] = rim_tile(1, 0.0, edge=lambda y: RIM_X + T - (y + 0.5) / T * T)
    BACK[100] = ring_tile(BACK[90])
    BACK[101] = ring_tile(BACK[91])
    BACK[102] = ring_tile(BACK[92])
    BACK[103] = ring_tile(BACK[94])
    for v in range(3):
        BACK[104 + v] = tile(lambda x, y, v=v: stream(x, y, v))
    # streams beginning above the void (107, 108): their strands reach down and fray out
    BACK[107] = tile(lambda x, y: stream(x, y, 0) if y + 0.5 < 22 - 7 * math.sin(x * 0.7) ** 2 else void(x, y))
    BACK[108] = tile(lambda x, y: stream(x, y, 1) if y + 0.5 < 25 - 5 * math.sin(x * 0.5 + 1) ** 2 else void(x, y))
    slice_block(torn_star_block(), 109, BACK, 2, 2, void)
    slice_block(hull_wreck_block(), 113, BACK, 2, 2, void)
    # the mouth of the throat: a photon ring with the throat above it and the void below
    def mouth(above):
        half = Canvas(T, T)
        for y in range(T):
            for x in range(T):
                half.set(x, y, above.get(x, y) if y < 16 else void(x, y))
        return ring_tile(half)
    BACK[117] = mouth(BACK[94])
    BACK[118] = mouth(BACK[90])
    BACK[119] = mouth(BACK[92])


# ----------------------------------------------------------------------------------------------
# Area 10, the air fortress: flown high over a sea of clouds at dusk (its billows lit from the
# upper left, blue-violet in their shade), then over the fortress's hull far below. The sea is
# puffy, never wavy, so it does not read as the Earth's water; it stays mid-toned so that the
# score and the bright clouds that tower out of it read on it.
SKY = ["#342c5c", "#463c74", "#5c528e", "#7868a6", "#9888bc", "#c0b0d8"]
# Billows (x, y, radius) that wrap round the tile: the common pattern every sky tile shares at
# its border; a variant adds billows of its own inside it.
BILLOWS = [(4, 6, 7.5), (17, 2, 6.5), (27, 10, 8.0), (10, 18, 7.0), (22, 24, 8.5), (2, 28, 6.0),
           (30, 30, 5.5)]
SKY_VARIANTS = {}


def billow_height(x, y, billows, wrap=True):
    h = 0.0
    for bx, by, r in billows:
        dx, dy = x + 0.5 - bx, y + 0.5 - by
        if wrap:
            dx, dy = (dx + 16) % T - 16, (dy + 16) % T - 16
        h = max(h, 1.0 - (dx * dx + dy * dy * 1.6) / (r * r))
    return h


def sky(x, y, variant=0):
    """The sea of clouds: every pixel is either a billow, shaded by its slope to the light, or a
    gap of pale sky between them."""
    def height(x, y):
        h = billow_height(x, y, BILLOWS)
        if variant:
            own = SKY_VARIANTS.setdefault(variant, [(random.Random(variant).uniform(9, 23),
                                                     random.Random(variant * 7 + i).uniform(9, 23),
                                                     random.Random(variant * 13 + i).uniform(4.5, 7.5))
                                                    for i in range(3)])
            h = varied(h, max(h, billow_height(x, y, own, wrap=False)), x, y, margin=5.0)
        return h
    h = height(x, y)
    if h <= 0.0:
        return SKY[2] if height(x - 1, y - 2) > 0.0 else SKY[3]     # the shadow a billow casts
    slope = height(x + 1, y + 1) - height(x - 1, y - 1)              # > 0: faces away from the light
    t = 0.62 + h * 0.3 - slope * 2.2
    return bands(SKY[2:], t, (0.4, 0.62, 0.92))


HULL = ["#101018", "#1e2230", "#2c3244", "#3c4458", "#505a70", "#6a768e"]


def hull(x, y):
    if y % 16 == 0 or x == 0:
        return HULL[0]
    if y % 16 == 1 or x == 1:
        return HULL[4]
    if (x % 8, y % 16) in ((4, 8),):
        return HULL[5]
    return HULL[2] if (x // 8 + y // 16) % 2 else HULL[3]


def fortress_sky_tiles():
    BACK[70] = tile(sky)
    BACK[71] = tile(lambda x, y: sky(x, y, 71))
    for v in range(126, 130):
        BACK[v] = tile(lambda x, y, v=v: sky(x, y, v))
    slice_block(cloud_block(72, 2, 2, sky), 72, BACK, 2, 2, sky)
    BACK[77] = tile(hull)
    BACK[78] = tile(lambda x, y: hull(x, y) if not (8 <= x < 24 and 6 <= y < 26) else
                    HULL[0] if (x in (8, 23) or y in (6, 25)) else HULL[1] if (y % 3) else HULL[4])
    BACK[79] = tile(lambda x, y: hull(x, y) if not (3 <= y < 6) else ("#ffd040" if x % 6 < 2 else HULL[0]))

    def lights(x, y):
        if 13 <= x <= 18:
            return HULL[0] if x in (13, 18) else ("#60e0ff" if y % 8 < 2 else "#104050")
        return hull(x, y)
    BACK[80] = tile(lights)

    def near_edge(x, y):  # the fortress's hull ends in an armoured rim over open sky
        if y < 19:
            return hull(x, y)
        if y < 23:
            return HULL[0] if y in (19, 22) else HULL[5] if y == 20 else HULL[3]
        return sky(x, y)

    def far_edge(x, y):  # the hull begins, seen over open sky
        if y < 9:
            return sky(x, y)
        if y < 13:
            return HULL[0] if y in (9, 12) else HULL[5] if y == 10 else HULL[3]
        return hull(x, y)
    BACK[81] = tile(near_edge)
    BACK[76] = tile(far_edge)


# ==============================================================================================
# Front tiles
# ==============================================================================================
def bevel_block(mask, fill_at, light, shadow, edge, accent=None):
    """A solid tile shaded by its open sides: a lit bevel on open top and left sides, a shadowed
    one on open bottom and right sides, and a dark edge line; `accent(x, y, d)` may draw trim at
    distance d from the nearest open side."""
    n, e, s, w = mask & 1, mask & 2, mask & 4, mask & 8
    c = Canvas(T, T)
    for y in range(T):
        for x in range(T):
            dists = []
            if not n:
                dists.append(("n", y))
            if not w:
                dists.append(("w", x))
            if not s:
                dists.append(("s", T - 1 - y))
            if not e:
                dists.append(("e", T - 1 - x))
            side, d = min(dists, key=lambda t: t[1]) if dists else (None, 99)
            if d == 0:
                col = edge
            elif d <= 2:
                col = light if side in ("n", "w") else shadow
            else:
                col = fill_at(x, y)
                if accent:
                    col = accent(x, y, d, col) or col
            c.set(x, y, col)
    return c


def autotile(base, fill_at, light, shadow, edge, accent=None):
    for mask in range(16):
        FRONT[base + mask] = bevel_block(mask, fill_at, light, shadow, edge, accent)


# Area 3: armoured barrier blocks drifting in the high-speed lane, lit by cyan guide strips.
BARRIER = RAMPS["gunmetal"]


def barrier_fill(x, y):
    if x % 16 == 0 or y % 16 == 0:
        return BARRIER[1]
    if x % 16 == 1 or y % 16 == 1:
        return BARRIER[3]
    if (x % 16, y % 16) in ((4, 4), (12, 12)):
        return BARRIER[4]
    return BARRIER[2]


def barrier_accent(x, y, d, col):
    if d == 4:
        return "#5ae8f0" if (x + y) % 8 < 6 else "#12a8c0"
    if d == 5:
        return "#0a5e70"
    return None


# Area 9: the control center's armoured walls, warm against the cold blue floor and
# hazard-striped where they face the corridor.
WALL = ["#1c0e08", "#5a3018", "#8a5030", "#b87848", "#e8b080"]


def wall_fill(x, y):
    if x == 0 or y == 0:
        return WALL[0]
    if x == 1 or y == 1:
        return WALL[3]
    if (x, y) in ((5, 5), (26, 5), (5, 26), (26, 26)):
        return WALL[4]
    if 9 <= x <= 22 and 9 <= y <= 22:
        return WALL[1] if x in (9, 22) or y in (9, 22) else "#9a6038"
    return WALL[2]


def wall_accent(x, y, d, col):
    if 3 <= d <= 5:
        return "#f0c020" if ((x + y) // 3) % 2 else "#181818"
    if d == 6:
        return WALL[1]
    return None


def asteroid_piece(w, h, seed, shapes):
    """A rock made of `shapes` (cx, cy, rx, ry) ellipses with a slightly rough edge, lit from the
    upper left like a ball, with pits, on a transparent w x h-tile canvas."""
    big = Canvas(w * T, h * T)
    n = Noise(seed, 16)
    rock = ["#140e0a", "#2e2218", "#4a3826", "#6a5238", "#8e7452", "#b49a74"]

    def height(x, y):
        best = -9.0
        for cx, cy, rx, ry in shapes:
            best = max(best, 1.0 - math.hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry))
        return best + (n.fbm(x / 3.0, y / 3.0) - 0.5) * 0.12

    for y in range(h * T):
        for x in range(w * T):
            v = height(x, y)
            if v <= 0 or x < 1 or y < 1 or x > w * T - 2 or y > h * T - 2:
                continue
            gx = height(x + 1.5, y) - height(x - 1.5, y)
            gy = height(x, y + 1.5) - height(x, y - 1.5)
            lit = (gx + gy) * 3.5          # surfaces facing up-left have a falling height there
            t = 0.5 + lit + min(v, 0.4) * 0.4 + (n.fbm(x / 1.5 + 40, y / 1.5) - 0.5) * 0.35
            big.set(x, y, dither_pick(rock[1:], t, x, y))
    rnd = random.Random(seed)
    for _ in range(w * h * 3):
        cx, cy, r = rnd.uniform(5, w * T - 5), rnd.uniform(5, h * T - 5), rnd.uniform(1.5, 3.5)
        if height(cx, cy) > 0.3:
            spot(big, cx, cy, r, lambda x, y, d, cx=cx, cy=cy:
                 rock[1] if (x + 0.5 - cx) + (y + 0.5 - cy) < 0 else rock[4] if d > 0.6 else rock[2])
    rim = [(x, y) for y in range(h * T) for x in range(w * T)
           if big.get(x, y) is None and any(big.get(x + dx, y + dy) is not None
                                            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
    for x, y in rim:
        big.set(x, y, rock[0])
    return big


def asteroids():
    pieces = [
        (26, 1, 1, 261, [(16, 16, 13, 12)]),
        (27, 1, 1, 262, [(14, 18, 11, 10), (21, 11, 7, 6)]),
        (28, 2, 2, 263, [(32, 32, 29, 27), (22, 40, 17, 18)]),
        (32, 2, 2, 264, [(27, 30, 24, 25), (41, 39, 20, 19)]),
        (36, 3, 3, 265, [(48, 46, 44, 42), (30, 62, 26, 28), (66, 34, 28, 26)]),
        (45, 2, 1, 266, [(30, 16, 29, 13), (46, 18, 15, 11)]),
        (47, 1, 2, 267, [(16, 30, 13, 29), (18, 46, 11, 15)]),
    ]
    for first, w, h, seed, shapes in pieces:
        slice_block(asteroid_piece(w, h, seed, shapes), first, FRONT, w, h)
    c = Canvas(T, T)
    for cx, cy, r, seed in ((9, 10, 5, 1), (22, 20, 6, 2), (12, 24, 3, 3)):
        piece = asteroid_piece(1, 1, 270 + seed, [(cx, cy, r, r)])
        c.blit(piece, 0, 0)
    FRONT[49] = c


# Platforms (the moon bases, the air fortress) are nine-slice panels: corners, edges, middles.
def platform(mask, fill_at, ramp, rim_light, rim_dark):
    """A platform tile: full where neighbours continue it, with a raised rim and a rounded corner
    toward the open sides."""
    n, e, s, w = mask & 1, mask & 2, mask & 4, mask & 8
    c = Canvas(T, T)
    for y in range(T):
        for x in range(T):
            # distance to the open sides, with the corners rounded
            dx = x if not w else (T - 1 - x if not e else 99)
            dy = y if not n else (T - 1 - y if not s else 99)
            if not w and not e:
                dx = min(x, T - 1 - x)
            if not n and not s:
                dy = min(y, T - 1 - y)
            if dx < 6 and dy < 6 and math.hypot(6 - dx, 6 - dy) > 6.5:
                continue
            d = min(dx, dy)
            if dx < 6 and dy < 6:
                d = min(d, int(6.5 - math.hypot(6 - dx, 6 - dy)))
            if d == 0:
                col = ramp[0]
            elif d <= 2:
                lit_side = (dx == d and not w) or (dy == d and not n)
                col = rim_light if lit_side else rim_dark
            elif d == 3:
                col = ramp[0]
            else:
                col = fill_at(x, y)
            c.set(x, y, col)
    return c


NINE = {6: "tl", 14: "t", 12: "tr", 7: "l", 15: "m", 13: "r", 3: "bl", 11: "b", 9: "br"}

MOONBASE = RAMPS["steel"]


def moonbase_fill(x, y):
    if x % 16 == 0 or y % 16 == 0:
        return MOONBASE[1]
    if (x % 16, y % 16) in ((3, 3), (13, 3), (3, 13), (13, 13)):
        return MOONBASE[4]
    return MOONBASE[2] if (x // 16 + y // 16) % 2 else "#7884a0"


def moon_base():
    # The nine-slice rim of the base platforms: 70..78 (tl t tr l m r bl b br).
    for k, mask in enumerate((6, 14, 12, 7, 15, 13, 3, 11, 9)):
        FRONT[70 + k] = platform(mask, moonbase_fill, MOONBASE, MOONBASE[3], MOONBASE[1])
    FRONT[50] = tile(moonbase_fill)  # plain deck: the drifting guns cross it
    c = tile(moonbase_fill)           # 52: the pad of the hatches and of the burrower
    for y in range(T):
        for x in range(T):
            d = math.hypot(x + 0.5 - 16, y + 0.5 - 16)
            if 11 < d < 14:
                c.set(x, y, "#f0c020" if int(math.degrees(math.atan2(y - 16, x - 16)) // 30) % 2 else "#202020")
    FRONT[52] = c
    c = tile(moonbase_fill)           # 53: the burrower's hole
    for y in range(T):
        for x in range(T):
            d = math.hypot((x + 0.5 - 16) / 13.0, (y + 0.5 - 16) / 11.0)
            if d < 1.0:
                c.set(x, y, "#000000" if d < 0.7 else "#1a1a24" if y > 16 else MOONBASE[4] if d > 0.9 else MOONBASE[1])
    FRONT[53] = c
    c = tile(moonbase_fill)           # 51: vent
    for y in range(6, 26):
        for x in range(6, 26):
            c.set(x, y, MOONBASE[0] if x in (6, 25) or y in (6, 25) else MOONBASE[1] if y % 3 else MOONBASE[3])
    FRONT[51] = c
    # 54, 55: a dome, two tiles wide, standing on the deck
    big = Canvas(2 * T, T)
    glass = RAMPS["canopy"]
    for y in range(T):
        for x in range(2 * T):
            big.set(x, y, moonbase_fill(x % T, y))
            d = math.hypot((x + 0.5 - 32) / 26.0, (y + 0.5 - 30) / 24.0)
            if d < 1.0 and y < 30:
                lit = -(x - 32) / 26.0 * 0.6 - (y - 30) / 24.0 * 0.4
                big.set(x, y, MOONBASE[0] if d > 0.93 else dither_pick(glass[1:], 0.25 + lit * 0.6, x, y))
    slice_block(big, 54, FRONT, 2, 1)
    # 79..81: a radar mast, a fuel tank and a landing light on the deck
    c = tile(moonbase_fill)
    for y in range(4, 28):
        c.set(15, y, MOONBASE[0])
        c.set(16, y, MOONBASE[3])
    for x in range(8, 24):
        c.set(x, 6 + abs(x - 16) // 3, MOONBASE[4])
        c.set(x, 7 + abs(x - 16) // 3, MOONBASE[1])
    c.set(16, 4, "#ff4040")
    FRONT[79] = c
    c = tile(moonbase_fill)
    spot(c, 16, 16, 11, lambda x, y, d: MOONBASE[0] if d > 0.9 else
         dither_pick(RAMPS["bone"][1:], 0.8 - d * 0.5 - ((x - 16) + (y - 16)) / 40.0, x, y))
    FRONT[80] = c
    c = tile(moonbase_fill)
    spot(c, 16, 16, 4, lambda x, y, d: "#40ff80" if d < 0.5 else "#0a4020")
    FRONT[81] = c


def hatch_ring():
    """82: a round launch hatch, shut, in a ring of bolts (the moon bases and the fortress)."""
    c = tile(moonbase_fill)
    for y in range(T):
        for x in range(T):
            d = math.hypot(x + 0.5 - 16, y + 0.5 - 16)
            if d < 14:
                if d > 12.5:
                    c.set(x, y, MOONBASE[0])
                elif d > 10.5:
                    c.set(x, y, MOONBASE[4] if (x + y) < 32 else MOONBASE[1])
                else:
                    c.set(x, y, "#2a2e3a" if abs(x - y) > 1 else "#101218")
    for k in range(8):
        a = k * math.pi / 4
        c.set(int(16 + 11.5 * math.cos(a)), int(16 + 11.5 * math.sin(a)), "#ffd040")
    FRONT[82] = c


SHIP = RAMPS["steel"]
DECK = ["#2a2e38", "#3c4250", "#50586a", "#687284", "#8a94a8"]


def deck(x, y):
    if x % 8 == 0:
        return DECK[1]
    return DECK[2] if (y // 4) % 2 else DECK[3]


def battleships():
    """A battleship three tiles wide, bow up: 58-60 bow, 61/62 hull sides, 65, 66, 68 stern; the
    middle column is deck (63), a gun mount (64), launch pads (57, 67), a signal mast (56) or the
    bridge (69)."""
    hull_col = lambda x, y: SHIP[2] if x < 20 else SHIP[1]
    sides = {}
    for name, mirror in (("left", False), ("right", True)):
        c = Canvas(T, T)
        for y in range(T):
            for xx in range(T):
                x = T - 1 - xx if mirror else xx
                if x < 10:
                    continue
                if x == 10:
                    col = SHIP[0]
                elif x < 13:
                    col = SHIP[3] if not mirror else SHIP[1]
                elif x < 16:
                    col = SHIP[2]
                elif x == 16:
                    col = SHIP[0]
                else:
                    col = deck(xx, y)
                c.set(xx, y, col)
            if y % 16 == 6:  # portholes
                c.set(13 if not mirror else 18, y, "#ffe080")
        sides[name] = c
    FRONT[61], FRONT[62] = sides["left"], sides["right"]
    FRONT[63] = tile(deck)

    def fitting(draw):
        c = tile(deck)
        draw(c)
        return c

    def gun_mount(c):
        spot(c, 16, 16, 11, lambda x, y, d: SHIP[0] if d > 0.85 else SHIP[3] if x + y < 28 else SHIP[1])
        spot(c, 16, 16, 6, lambda x, y, d: SHIP[0] if d > 0.8 else "#3a3e48")
    FRONT[64] = fitting(gun_mount)

    def pad(colour):
        def draw(c):
            for y in range(4, 28):
                for x in range(4, 28):
                    rim = x in (4, 27) or y in (4, 27)
                    c.set(x, y, SHIP[0] if rim else colour if (x - y) % 8 < 2 else "#1c2028")
        return draw
    FRONT[57] = fitting(pad("#e0b020"))
    FRONT[67] = fitting(pad("#d04020"))

    def mast(c):
        for y in range(3, 29):
            c.set(15, y, SHIP[0])
            c.set(16, y, SHIP[3])
        for y in (8, 16):
            for x in range(9, 23):
                c.set(x, y, SHIP[3])
                c.set(x, y + 1, SHIP[0])
        spot(c, 16, 26, 3, lambda x, y, d: SHIP[0] if d > 0.8 else SHIP[2])
    FRONT[56] = fitting(mast)

    def bridge(c):
        for y in range(2, 30):
            for x in range(5, 27):
                rim = x in (5, 26) or y in (2, 29)
                c.set(x, y, SHIP[0] if rim else SHIP[3] if y < 6 else SHIP[2] if x < 16 else SHIP[1])
        for x in range(8, 24):
            c.set(x, 8, "#70d0ff" if x % 3 else SHIP[0])
    FRONT[69] = fitting(bridge)

    # bow and stern: the hull narrows to a point at the bow and ends square at the stern
    big = Canvas(3 * T, T)
    for y in range(T):
        half = 6 + (y / (T - 1)) * 32   # 6 .. 38 pixels from the middle
        for x in range(3 * T):
            d = abs(x + 0.5 - 48)
            if d > half:
                continue
            if d > half - 1.5:
                col = SHIP[0]
            elif d > half - 4:
                col = SHIP[3] if x < 48 else SHIP[1]
            elif d > half - 6 and d > 16:
                col = SHIP[2]
            else:
                col = deck(x % T, y) if d < 16 else SHIP[2]
            big.set(x, y, col)
    slice_block(big, 58, FRONT, 3, 1)
    big = Canvas(3 * T, T)
    for y in range(T):
        for x in range(3 * T):
            if x < 10 or x > 85 or y > 22:
                continue
            edge = x in (10, 85) or y == 22
            if edge:
                col = SHIP[0]
            elif x < 16 or x > 79:
                col = SHIP[3] if x < 16 else SHIP[1]
            else:
                col = deck(x % T, y)
            big.set(x, y, col)
    for cx in (34, 62):  # engine glow under the stern
        for y in range(22, 30):
            for x in range(cx - 5, cx + 6):
                if abs(x - cx) <= 5 - (y - 22) // 2:
                    big.set(x, y, FIRE[min(6, 1 + (y - 22) // 2 + abs(x - cx) // 2)])
    stern = {}
    slice_block(big, 0, stern, 3, 1)
    FRONT[65], FRONT[66], FRONT[68] = stern[0], stern[1], stern[2]


def fortress():
    """The air fortress's deck: nine-slice armour plating (corners 1, 3, 9, 99; edges 4, 7, 8, 6)
    whose middles 2 and 5 carry its guns and pads."""
    armour = RAMPS["rust"]
    plate = ["#1e1214", "#3a2224", "#54302c", "#6e4034", "#8a5840"]

    def fill(x, y):
        if x % 16 == 0 or y % 16 == 0:
            return plate[0]
        if x % 16 == 1 or y % 16 == 1:
            return plate[4]
        return plate[2] if (x // 16 + y // 16) % 2 else plate[3]
    for mask, v in {6: 1, 14: 4, 12: 3, 7: 7, 13: 8, 3: 9, 11: 6, 9: 99}.items():
        FRONT[v] = platform(mask, fill, plate, armour[3], armour[1])
    FRONT[2] = tile(fill)
    c = tile(fill)
    for y in range(8, 24):
        for x in range(8, 24):
            c.set(x, y, plate[0] if x in (8, 23) or y in (8, 23) else "#ffb030" if (x + y) % 6 == 0 else plate[1])
    FRONT[5] = c


def front_tiles():
    FRONT[0] = Canvas(T, T)
    autotile(10, barrier_fill, BARRIER[4], BARRIER[1], BARRIER[0], barrier_accent)
    asteroids()
    moon_base()
    hatch_ring()
    battleships()
    fortress()
    autotile(83, wall_fill, WALL[4], WALL[1], WALL[0], wall_accent)


# ==============================================================================================
def sheet(store, cols, opaque):
    c = Canvas(cols * T, 10 * T)
    for v, t in store.items():
        col, row = v // 10, v % 10
        for y in range(T):
            for x in range(T):
                px = t.get(x, y)
                if px is None and opaque:
                    px = "#000000"
                if px is not None:
                    c.set(col * T + x, row * T + y, px)
    return c


def hit_mask(front):
    c = Canvas(front.w, front.h)
    for y in range(front.h):
        for x in range(front.w):
            c.set(x, y, "#000000" if front.get(x, y) is not None else "#ffffff")
    return c


# Back tiles that lie on a texture: their border must be that texture so that any two of a family
# meet without a seam ("nesw" = the sides that must match; the fissure's ends and the moon's rim
# are drawn to meet their own kind above or below).
FAMILIES = [
    (ground, {0: "nesw", 1: "nesw", 2: "nesw", 3: "nesw", 4: "ew", 5: "new", 6: "esw", 9: "nesw"}),
    # (the plain star tiles 10-12 and 25 are left out: a star is a single point that may sit on
    # the border without cutting anything)
    (lambda x, y: SPACE, {v: "nesw" for v in (13, 18, 19)}),
    (lambda x, y: "#01010c", {v: "nesw" for v in (20, 21, 22, 23)}),
    (dust, {v: "nesw" for v in (24, 26, 27, 28, 29)}),
    (ocean, {30: "nesw", 31: "nesw", 41: "nesw"}),
    (regolith, {42: "nesw", 43: "nesw", 44: "nesw", 49: "nesw", 54: "s"}),
    (floor, {50: "nesw", 51: "nesw", 52: "nesw", 53: "ew", 54: "n", 55: "nesw"}),
    (arena_floor, {56: "nesw", 57: "nesw"}),
    (void, {v: "nesw" for v in range(62, 70)}),
    (sky, {70: "nesw", 71: "nesw", 126: "nesw", 127: "nesw", 128: "nesw", 129: "nesw", 81: "s", 76: "n"}),
    (hull, {77: "nesw", 78: "nesw", 80: "ew", 81: "n", 76: "s"}),
]


def check_families():
    for base, members in FAMILIES:
        for v, sides in members.items():
            t = BACK[v]
            for side in sides:
                for k in range(T):
                    x, y = {"n": (k, 0), "s": (k, T - 1), "w": (0, k), "e": (T - 1, k)}[side]
                    if t.get(x, y) != base(x, y):
                        raise SystemExit("back tile %d: its %s border is not its family's texture" % (v, side))


def main(outdir):
    burning_field()
    outer_space()
    high_speed_and_asteroid_backdrop()
    earth()
    moon_tiles()
    control_center_tiles()
    arena_tiles()
    dark_hole_tiles()
    fortress_sky_tiles()
    check_families()
    front_tiles()
    write_svg(outdir, "hai_0", sheet(BACK, 13, opaque=True))
    front = sheet(FRONT, 11, opaque=False)
    write_svg(outdir, "hai_1", front)
    write_svg(outdir, "hai_2", hit_mask(front))


if __name__ == "__main__":
    main(sys.argv[1])
