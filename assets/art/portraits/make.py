"""Portraits and face icons: FACE 1-28 (150 x 150; the characters in their moods and the three
places of the final story), the pilots' face strips CH 1-3 (ten 32 x 32 faces in a row, the same
faces as the portraits) and CH 0 (the emblem, for the ranking's house entries); these are copied
whole, so every pixel is opaque. Also the credits' pictures STORY 20 (the VELTRA Project emblem)
and STORY 21 (the last card's picture), which are laid over the roll through their mask.

    make.py OUTDIR
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from vectorkit import Doc, fmt, poly  # noqa: E402

import cast  # noqa: E402
import credits  # noqa: E402
import places  # noqa: E402
from moods import PORTRAITS, STRIP_WHO, STRIPS  # noqa: E402

CELL = 32
# The part of the portrait a face icon shows: a square around the face.
ICON_VIEW = 100.0
ICON_DY = -3.0
ICON_TINT = {1: ("#ffc8a0", "#d84830", "#5a0c0c"), 2: ("#d8f0ff", "#5a98e8", "#14306a"),
             3: ("#e0ffc0", "#5aa830", "#163a0c")}
# Columns whose backdrop is a flash (hit) or darkened (beaten).
ICON_FLASH = {1: (5,), 2: (5,), 3: (4,)}
ICON_DARK = {1: (6,), 2: (8,), 3: (6,)}


def portrait(n):
    doc = Doc(150, 150)
    if n in places.PLACES:
        places.PLACES[n](doc)
    else:
        who, mood = PORTRAITS[n]
        cast.draw(doc, who, mood)
    return doc


def strip(pilot):
    who = STRIP_WHO[pilot]
    params = cast.CAST[who][0]
    doc = Doc(CELL * len(STRIPS[pilot]), CELL)
    light, mid, dark = ICON_TINT[pilot]
    s = CELL / ICON_VIEW
    x0, y0 = params["cx"] - params.get("turn", 0) - ICON_VIEW / 2, params["cy"] + ICON_DY - ICON_VIEW / 2
    for col, mood in enumerate(STRIPS[pilot]):
        ox = col * CELL
        if col in ICON_FLASH[pilot]:
            back = doc.radial([(0, "#ffffff"), (0.5, "#ffb0a0"), (1, "#e02020")], ox + 16, 14, 22)
        elif col in ICON_DARK[pilot]:
            back = doc.linear([(0, "#101020"), (1, mid)], 0, 0, 0, CELL)
        else:
            back = doc.linear([(0, light), (0.6, mid), (1, dark)], ox, 0, ox + 10, CELL)
        doc.rect(ox, 0, CELL, CELL, back)
        doc.open(clip_path=doc.clip(poly([(ox, 0), (ox + CELL, 0), (ox + CELL, CELL), (ox, CELL)])))
        doc.open(transform="translate(%s 0) scale(%s) translate(%s %s)" % (fmt(ox), fmt(s), fmt(-x0), fmt(-y0)))
        cast.draw(doc, who, mood, k=1.7, with_backdrop=False)
        doc.close()
        doc.close()
        # a bevelled frame, as the other panels of the screen have
        doc.path(poly([(ox + 0.5, CELL - 0.5), (ox + 0.5, 0.5), (ox + CELL - 0.5, 0.5)], closed=False),
                 stroke="#ffffff", sw=1, opacity="0.6")
        doc.path(poly([(ox + 0.5, CELL - 0.5), (ox + CELL - 0.5, CELL - 0.5), (ox + CELL - 0.5, 0.5)], closed=False),
                 stroke="#000000", sw=1, opacity="0.7")
    return doc


def main():
    out = sys.argv[1]
    for n in range(1, 29):
        portrait(n).write(out, "face_%d" % n)
    for pilot in STRIPS:
        strip(pilot).write(out, "ch_%d" % pilot)
    credits.emblem_icon().write(out, "ch_0")
    credits.emblem().write(out, "story_20")
    credits.last_card().write(out, "story_21")


if __name__ == "__main__":
    main()
