"""The pilots' face strips CH 1-3 as pixel art at their size: ten 32 x 32 faces per pilot, set
pixel by pixel (hard edges, a dark line round every shape, three or four shades per material), so
they sit beside the sprites of the play screen instead of looking like shrunken paintings.

A face is built from shapes in back-to-front order: hair that falls behind the head, shoulders and
collar, neck, ears, the face, the fringe, the headgear; each shape gets a line where it meets one
drawn before it, and the whole figure a dark outline against the backdrop. The expression is made
of small hand-set stamps (eyes, brows, mouth) and extras (sweat, blush, tears, shadow); the moods of
each column follow the same list as the painted strips in moods.py."""

import math

from pixelkit import Canvas, raster_ellipse, raster_poly

CELL = 32
OUTLINE = "#140a0c"

# -- the pilots ------------------------------------------------------------------------------------
# Ramps run dark (its line) to light. Eye colours: iris dark, iris light.

SHOU = {
    "skin": ("#7a3a28", "#d8906c", "#f6c8a4", "#fff0e0"),
    "hair": ("#1c0e08", "#3e2414", "#62402a", "#8a6244"),
    "brow": "#2a160c",
    "iris": ("#3a1a08", "#a8642a"),
    "suit": ("#3a0808", "#9a1a14", "#e03a28", "#ff8a60"),
    "collar": ("#5a5a70", "#c8c8d8", "#ffffff", "#ffffff"),
    "tint": ("#ffc8a0", "#d84830", "#5a0c0c"),
}
STACIA = {
    "skin": ("#8a4a3a", "#eeb49c", "#fff0e4", "#ffffff"),
    "hair": ("#6a3a0a", "#c88a28", "#f4cc5c", "#fff0a8"),
    "brow": "#8a5414",
    "iris": ("#10308a", "#5aaeff"),
    "suit": ("#14306a", "#2a62d0", "#f0f4ff", "#ffffff"),
    "collar": ("#14306a", "#2a62d0", "#5a98e8", "#a8d0ff"),
    "tint": ("#d8f0ff", "#5a98e8", "#14306a"),
}
SAGAN = {
    "skin": ("#5a2a14", "#b0704c", "#e0a47a", "#f6c8a0"),
    "hair": ("#3a4050", "#8a94ac", "#d0d6e6", "#ffffff"),
    "brow": "#4a4e5e",
    "iris": ("#1e4a08", "#6ac02a"),
    "suit": ("#102a0c", "#2e6a1c", "#4e9a2e", "#8ad058"),
    "collar": ("#6a5a3a", "#c8b48a", "#eee0bc", "#fffaf0"),
    "tint": ("#e0ffc0", "#5aa830", "#163a0c"),
}
PILOTS = {1: SHOU, 2: STACIA, 3: SAGAN}


# -- expressions ------------------------------------------------------------------------------------
# Stamps are drawn for the left eye (the viewer's left) and mirrored for the right. Keys:
# k line, w white, g glint, i iris dark, I iris light, S skin shadow, c tear blue, r mouth red,
# t tongue, '.' leave as it is.

EYES = {
    "open": ["kkkk",
             "kgIw",
             "wiIw",
             "wiiw"],
    "big": ["kkkk",
            "kgIw",
            "wIiw",
            "wiiw",
            ".SS."],
    "wide": [".kk.",
             "kwwk",
             "wiIw",
             "wwww",
             ".kk."],
    "dot": [".kk.",
            "kwwk",
            "wwiw",
            "wwww",
            ".kk."],
    "narrow": ["....",
               "kkkk",
               "wgiw",
               ".SS."],
    "glare": ["k...",
              ".kkk",
              "wgiw",
              ".SS."],
    "happy": ["....",
              ".kk.",
              "k..k",
              "...."],
    "closed": ["....",
               "....",
               "kkkk",
               ".SS."],
    "squeeze": ["kk..",
                "..kk",
                "kk..",
                "...."],
    "teary": ["kkkk",
              "wgIw",
              "wiiw",
              "cccc"],
}

# Brows: (left stamp); drawn in the pilot's brow colour, one or two rows over the eye.
BROWS = {
    "neutral": ["....",
                "kkk."],
    "firm": ["....",
             "kkkk"],
    "angry": ["kk..",
              "..kk"],
    "sad": ["..kk",
            "kk.."],
    "high": ["kkk.",
             "...."],
    "relaxed": [".kk.",
                "k..k"],
}

MOUTHS = {
    "line": ["kkkk"],
    "smile": ["k...k",
              ".kkk."],
    "grin": ["kkkkkk",
             "kwwwwk",
             ".kkkk."],
    "talk": [".kk.",
             "krrk",
             ".kk."],
    "open": [".kkk.",
             "krrrk",
             "krtrk",
             ".kkk."],
    "shout": ["kkkkk",
              "krrrk",
              "krtrk",
              ".kkk."],
    "scream": [".kkkk.",
               "kwwwwk",
               "krrrrk",
               "krttrk",
               ".kkkk."],
    "gasp": [".k.",
             "krk",
             ".k."],
    "o": [".kk.",
          "krrk",
          "krrk",
          ".kk."],
    "frown": [".kk.",
              "k..k"],
    "grit": ["kkkkk",
             "kwkwk",
             "kkkkk"],
    "laugh": ["kkkkkk",
              "kwwwwk",
              "krrrrk",
              ".krrk.",
              "..kk.."],
    "smirk": ["...k",
              "kkk."],
    "fang": ["kkkkkk",
             "kwwwwk",
             "kwrrrk",
             ".kkkk."],
    "wail": [".kkkk.",
             "krrrrk",
             "krttrk",
             "kk..kk"],
    "wavy": ["k.k.k",
             ".k.k."],
}


class Mood:
    """One column: eyes, brows (one name, or left and right), mouth, extras, and the backdrop
    (calm, flash for a hit, dark for a defeat)."""

    def __init__(self, eyes="open", brows="neutral", mouth="smile", extras=(), back="calm"):
        self.eyes, self.mouth, self.extras, self.back = eyes, mouth, set(extras), back
        self.brows = brows if isinstance(brows, tuple) else (brows, brows)


STRIPS = {
    1: [  # Shou
        Mood(mouth="line"),                                                         # 0 calm
        Mood(mouth="talk", brows="firm"),                                           # 1 alert
        Mood(eyes="glare", brows="angry", mouth="shout"),                           # 2 attacking
        Mood(brows="relaxed", mouth="smile"),                                       # 3 pleased
        Mood(eyes="wide", brows="high", mouth="gasp"),                              # 4 surprised
        Mood(eyes="squeeze", brows="sad", mouth="scream", back="flash"),            # 5 hit
        Mood(eyes="closed", brows="sad", mouth="frown", extras=["sweat"], back="dark"),  # 6 beaten
        Mood(eyes="glare", brows="angry", mouth="grit"),                            # 7 straining
        Mood(eyes="happy", mouth="open"),                                           # 8 glad
        Mood(eyes="narrow", brows="sad", mouth="wavy", extras=["sweat"]),           # 9 weary
    ],
    2: [  # Stacia
        Mood(eyes="big", mouth="smile"),                                            # 0 content
        Mood(eyes="big", brows="high", mouth="shout"),                              # 1 eager
        Mood(eyes="narrow", brows="firm", mouth="talk"),                            # 2 firm
        Mood(eyes="happy", brows="relaxed", mouth="open"),                          # 3 happy
        Mood(eyes="happy", mouth="laugh", extras=["blush"]),                        # 4 thrilled
        Mood(eyes="squeeze", brows="sad", mouth="scream", back="flash"),            # 5 hit
        Mood(eyes="closed", brows="relaxed", mouth="open", extras=["blush"]),       # 6 blissful
        Mood(eyes="narrow", brows="angry", mouth="frown"),                          # 7 displeased
        Mood(eyes="teary", brows="sad", mouth="wail", extras=["streams"], back="dark"),  # 8 crying
        Mood(eyes="wide", brows="high", mouth="o"),                                 # 9 surprised
    ],
    3: [  # Sagan
        Mood(eyes="narrow", mouth="smirk"),                                         # 0 easy
        Mood(eyes="narrow", brows=("angry", "high"), mouth="fang"),                 # 1 cocky
        Mood(eyes="glare", brows="angry", mouth="shout"),                           # 2 fierce
        Mood(eyes="happy", mouth="laugh"),                                          # 3 laughing
        Mood(eyes="squeeze", brows="sad", mouth="scream", back="flash"),            # 4 hit
        Mood(eyes="dot", brows="high", mouth="gasp", extras=["sweat"]),             # 5 alarmed
        Mood(eyes="closed", brows="sad", mouth="wail", extras=["sweat"], back="dark"),  # 6 beaten
        Mood(eyes="glare", brows="angry", mouth="grit"),                            # 7 straining
        Mood(eyes="narrow", brows="relaxed", mouth="grin"),                         # 8 grinning
        Mood(eyes="narrow", brows="sad", mouth="wavy", extras=["sweat"]),           # 9 weary
    ],
}


# -- drawing ----------------------------------------------------------------------------------------

class Figure:
    """Shapes painted back to front; each pixel remembers which shape painted it, so a shape can
    draw its line where it overlaps an earlier one."""

    def __init__(self):
        self.col = [[None] * CELL for _ in range(CELL)]
        self.shape = [[-1] * CELL for _ in range(CELL)]
        self.n = 0

    def paint(self, pixels, ramp, level=2, line=True, light=None):
        """Fills `pixels` with ramp[level]; where the shape borders a shape drawn before it, its edge
        becomes the ramp's line colour. `light` (a set) takes the ramp's next lighter shade."""
        pixels = {(x, y) for (x, y) in pixels if 0 <= x < CELL and 0 <= y < CELL}
        sid = self.n
        self.n += 1
        for (x, y) in pixels:
            self.col[y][x] = ramp[min(len(ramp) - 1, level + 1)] if light and (x, y) in light else ramp[level]
            self.shape[y][x] = sid
        if line:
            for (x, y) in pixels:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if (nx, ny) not in pixels and 0 <= nx < CELL and 0 <= ny < CELL and self.shape[ny][nx] >= 0:
                        self.col[y][x] = ramp[0]
                        break
        return pixels

    def shade(self, pixels, colour):
        for (x, y) in pixels:
            if 0 <= x < CELL and 0 <= y < CELL and self.col[y][x] is not None:
                self.col[y][x] = colour

    def stamp(self, rows, x0, y0, colours, mirror=False):
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row[::-1] if mirror else row):
                c = colours.get(ch)
                if c is not None:
                    x, y = x0 + dx, y0 + dy
                    if 0 <= x < CELL and 0 <= y < CELL:
                        self.col[y][x] = c

    def canvas(self):
        c = Canvas(CELL, CELL)
        for y in range(CELL):
            c.px[y] = list(self.col[y])
        return c


def poly(pts):
    return set(raster_poly(pts, CELL, CELL))


def ellipse(cx, cy, rx, ry):
    return set(raster_ellipse(cx, cy, rx, ry, CELL, CELL))


def rect(x0, y0, x1, y1):
    return {(x, y) for y in range(y0, y1) for x in range(x0, x1)}


def upper_left(pixels, cx, cy):
    """The part of a shape facing the light (up and left of its middle)."""
    return {(x, y) for (x, y) in pixels if (x - cx) + (y - cy) * 0.8 < -4}


# the head, shared by all three: face, ears, neck and shoulders
FACE = ellipse(16, 17.5, 7.2, 8.5) | poly([(8.8, 18), (23.2, 18), (21.5, 24), (18, 27.5), (14, 27.5), (10.5, 24)])
EAR_L, EAR_R = ellipse(8.8, 18.5, 1.4, 2.2), ellipse(23.2, 18.5, 1.4, 2.2)
NECK = rect(13, 25, 19, 30)
SHOULDERS = poly([(0, 32), (1, 29.5), (8, 27), (24, 27), (31, 29.5), (32, 32)])
EYE_Y = 15
EYE_L, EYE_R = 10, 18          # left edges of the eye stamps
MOUTH_Y = 23


def spike(bx, by, tx, ty, w):
    """A pointed lock of hair from a base centred on (bx, by), `w` wide, to its tip (tx, ty)."""
    ang = math.atan2(ty - by, tx - bx)
    nx, ny = -math.sin(ang) * w / 2, math.cos(ang) * w / 2
    return poly([(bx - nx, by - ny), (tx, ty), (bx + nx, by + ny)])


def strands(f, locks, colour):
    """A lit strand down the middle of each lock, from near its base to near its tip."""
    for bx, by, tx, ty, _ in locks:
        for t in (0.25, 0.4, 0.55, 0.7):
            x, y = int(bx + (tx - bx) * t), int(by + (ty - by) * t)
            if f.shape[y][x] >= 0:
                f.col[y][x] = colour


def hair_with_locks(f, ramp, top, locks, bangs):
    """The hair: a crown, locks standing out of it and bangs hanging over the forehead, shaded
    lighter up and left and darker where the bangs lie on the face."""
    mass = top.union(*[spike(*l) for l in locks])
    fringe = set().union(*[spike(*b) for b in bangs])
    f.paint(mass | fringe, ramp, 2, light=upper_left(mass, 16, 7))
    strands(f, locks, ramp[3])
    f.shade({(x, y) for (x, y) in fringe if y >= 12 and f.col[y][x] != ramp[0]}, ramp[1])


def shou_hair(f, p, back):
    if back:
        return
    locks = [(9, 8, 2, 3, 6), (12, 5, 9, 0, 6), (16, 4, 16, -1, 6), (20, 5, 23, 0, 6), (23, 8, 30, 4, 6),
             (8, 11, 3, 14, 4), (24, 11, 29, 14, 4)]
    bangs = [(9, 9, 8.5, 15, 5), (12.5, 9, 12, 14, 5), (16, 9, 16.5, 13.5, 5), (19.5, 9, 20.5, 14, 5),
             (23, 9, 23.5, 15, 5), (7.5, 10, 7.5, 17, 3), (24.5, 10, 24.5, 17, 3)]
    hair_with_locks(f, p["hair"], ellipse(16, 8.5, 9.5, 5), locks, bangs)
    # the red headband with its steel plate, its tails flying out to the right
    band = rect(7, 6, 26, 8)
    f.paint(band | spike(25, 7, 31, 4, 2.5) | spike(25, 7.5, 30, 11, 2.5), p["suit"], 2, line=False,
            light=rect(7, 6, 26, 7))
    f.paint(rect(14, 6, 19, 8), ("#3a4256", "#8a94a8", "#d8deea", "#ffffff"), 2, line=False, light=rect(14, 6, 19, 7))
    f.shade({(13, 6), (13, 7), (19, 6), (19, 7)}, "#3a4256")


def stacia_hair(f, p, back):
    hair = p["hair"]
    if back:
        # long golden hair falling behind her to the shoulders
        f.paint(poly([(16, 1), (25, 4), (28, 12), (29, 24), (31, 32), (1, 32), (3, 24), (4, 12), (7, 4)]), hair, 1,
                light=poly([(5, 10), (9, 4), (12, 4), (8, 14), (6, 24)]))
        return
    top = ellipse(16, 9, 9.5, 6.5)
    bangs = [(9, 9, 8.5, 15, 4), (11.5, 9, 11.5, 13.5, 4), (14, 9, 14, 14, 4), (16.5, 9, 16.5, 13, 4),
             (19, 9, 19, 14, 4), (21.5, 9, 21.5, 13.5, 4), (24, 9, 24, 15, 4)]
    locks = [(7.5, 11, 7, 27, 4), (24.5, 11, 25, 27, 4)]
    hair_with_locks(f, hair, top, locks, bangs)
    # the tiara: a gold band with a blue gem
    gold = ("#4a2d05", "#c38f1b", "#f0c548", "#fff0ae")
    f.paint(rect(11, 6, 22, 7) | poly([(14, 6), (16, 3.5), (18, 6)]), gold, 2, light=rect(11, 6, 16, 7))
    f.paint({(16, 5), (16, 6)}, ("#0a1a5a", "#2a62d0", "#80c0ff", "#ffffff"), 2, line=False, light={(16, 5)})


def sagan_hair(f, p, back):
    if back:
        return
    # silver hair swept up and back in long spikes
    locks = [(9, 8, 3, 1, 6), (12, 6, 11, -1, 6), (16, 5, 19, -2, 6), (20, 6, 26, 0, 6), (23, 8, 31, 5, 6),
             (24, 11, 30, 12, 4), (8, 11, 3, 12, 4)]
    bangs = [(10, 9, 9, 13.5, 5), (14, 9, 13, 12.5, 5), (18, 9, 17.5, 13, 4), (22, 9, 22.5, 13.5, 5),
             (7.5, 10, 7.5, 16, 3), (24.5, 10, 24.5, 16, 3)]
    hair_with_locks(f, p["hair"], ellipse(16, 8.5, 9.5, 5), locks, bangs)
    # goggles pushed up on his hair: a strap and two brass-rimmed lenses
    f.paint(rect(7, 5, 26, 7), ("#1a1208", "#3a2a18", "#5a4428", "#7a6038"), 2, line=False)
    brass = ("#3c2808", "#9c7226", "#e0b050", "#fff0b0")
    for cx in (12, 20):
        f.paint(ellipse(cx, 5.5, 3, 2.5), brass, 2)
        f.paint(ellipse(cx, 5.5, 1.7, 1.3), ("#0a2a40", "#2a7aa8", "#80d0f0", "#ffffff"), 2,
                light={(cx - 1, 5)})


HAIR = {1: shou_hair, 2: stacia_hair, 3: sagan_hair}


def collar(f, p, pilot):
    suit = p["suit"]
    f.paint(SHOULDERS, suit, 2, light=poly([(0, 32), (1, 29.5), (8, 27), (11, 27), (6, 32)]))
    c = p["collar"]
    if pilot == 3:           # a fur collar round the neck
        f.paint(poly([(7, 32), (8, 27), (12, 25.5), (20, 25.5), (24, 27), (25, 32), (20, 29), (12, 29)]), c, 2,
                light=poly([(8, 27), (12, 25.5), (15, 25.5), (10, 29)]))
    else:                    # a stand-up collar open at the throat
        f.paint(poly([(9, 27), (13, 25), (16, 30), (19, 25), (23, 27), (21, 32), (16, 31), (11, 32)]), c, 2,
                light=poly([(9, 27), (13, 25), (15, 29), (11, 30)]))
    if pilot == 1:           # the gold trim of his flight jacket
        f.paint({(x, 31) for x in range(2, 9)} | {(x, 31) for x in range(24, 30)},
                ("#5a3a00", "#e8b020", "#ffe070", "#ffffff"), 1, line=False)


def backdrop(p, back):
    light, mid, dark = p["tint"]
    c = Canvas(CELL, CELL)
    for y in range(CELL):
        for x in range(CELL):
            if back == "flash":
                d = math.hypot(x - 15.5, y - 13.5)
                col = "#ffffff" if d < 6 else "#ffb0a0" if d < 11 else "#f04a3a" if d < 17 else "#a01418"
                # a ring of hit rays: every other spoke stays lighter
                if 6 <= d < 17 and int(math.degrees(math.atan2(y - 13.5, x - 15.5)) // 20) % 2:
                    col = "#ffd8d0" if d < 11 else "#ff7a68"
            elif back == "dark":
                t = y / (CELL - 1)
                col = "#0c0c1c" if t < 0.45 else "#1c1c34" if t < 0.8 else dark
            else:
                t = (x * 0.35 + y) / (CELL * 1.35)
                col = light if t < 0.3 else mid if t < 0.72 else dark
                # a dithered seam between the bands
                if abs(t - 0.3) < 0.04 and (x + y) % 2:
                    col = mid
                if abs(t - 0.72) < 0.04 and (x + y) % 2:
                    col = dark
            c.px[y][x] = col
    return c


def face(pilot, mood):
    p = PILOTS[pilot]
    f = Figure()
    skin = p["skin"]
    HAIR[pilot](f, p, back=True)
    f.paint(NECK, skin, 1)
    collar(f, p, pilot)
    for ear in (EAR_L, EAR_R):
        f.paint(ear, skin, 2)
    f.paint(FACE, skin, 2, light={(x, y) for (x, y) in FACE if x < 13 and y < 20})
    # the shadow side of the face and the shade under the chin
    f.shade({(x, y) for (x, y) in FACE if x >= 22 and f.col[y][x] == skin[2]}, skin[1])
    f.shade({(x, y) for (x, y) in NECK if y <= 26}, skin[0])
    HAIR[pilot](f, p, back=False)
    # the nose: one shadow pixel and a lit one
    f.shade({(16, 20)}, skin[1])
    if pilot == 3:           # the scar across his left cheek
        f.shade({(11, 20), (12, 21), (12, 20)}, skin[0])
    colours = {"k": OUTLINE, "w": "#ffffff", "g": "#ffffff", "i": p["iris"][0], "I": p["iris"][1],
               "S": skin[1], "c": "#8ad0ff", "r": "#c02838", "t": "#ff8a90"}
    eyes = EYES[mood.eyes]
    ey = EYE_Y - (1 if len(eyes) > 4 else 0)
    f.stamp(eyes, EYE_L, ey, colours)
    f.stamp(eyes, EYE_R, ey, colours, mirror=True)
    brow = {"k": p["brow"]}
    f.stamp(BROWS[mood.brows[0]], EYE_L, EYE_Y - 3, brow)
    f.stamp(BROWS[mood.brows[1]], EYE_R, EYE_Y - 3, brow, mirror=True)
    m = MOUTHS[mood.mouth]
    f.stamp(m, 16 - len(m[0]) // 2, MOUTH_Y, colours)
    if "blush" in mood.extras:
        f.shade({(10, 21), (11, 21), (21, 21), (22, 21)}, "#ff8a9a")
    if "sweat" in mood.extras:
        f.stamp([".k.", "kck", "kck", ".k."], 23, 11, {"k": "#1a4a8a", "c": "#a8e0ff"})
    if "streams" in mood.extras:
        f.shade({(x, y) for x in (11, 12, 19, 20) for y in range(EYE_Y + 4, 25)}, "#8ad0ff")
    art = f.canvas().outline(OUTLINE)
    cell = backdrop(p, mood.back)
    cell.blit(art, 0, 0)
    # a bevelled frame, as the other panels of the screen have
    for i in range(CELL):
        cell.px[0][i] = cell.px[i][0] = "#ffffff"
        cell.px[CELL - 1][i] = cell.px[i][CELL - 1] = "#000000"
    return cell


def strip(pilot):
    moods = STRIPS[pilot]
    c = Canvas(CELL * len(moods), CELL)
    for col, mood in enumerate(moods):
        c.blit(face(pilot, mood), col * CELL, 0)
    return c
