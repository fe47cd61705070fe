"""Portraits and face icons: FACE 1-28 (150 x 150; the characters in their moods and the three
places of the final story), the pilots' face strips CH 1-3 (ten 32 x 32 faces in a row, pixel art
of the same characters, pixel_faces.py) and CH 0 (the emblem, for the ranking's house entries);
these are copied whole, so every pixel is opaque. Also the credits' pictures STORY 20 (the VELTRA
Project emblem) and STORY 21 (the last card's picture), which are laid over the roll through their
mask.

    make.py OUTDIR
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from pixelkit import write_svg  # noqa: E402
from vectorkit import Doc  # noqa: E402

import cast  # noqa: E402
import credits  # noqa: E402
import places  # noqa: E402
from moods import PORTRAITS  # noqa: E402
import pixel_faces  # noqa: E402


def portrait(n):
    doc = Doc(150, 150)
    if n in places.PLACES:
        places.PLACES[n](doc)
    else:
        who, mood = PORTRAITS[n]
        cast.draw(doc, who, mood)
    return doc


def main():
    out = sys.argv[1]
    for n in range(1, 29):
        portrait(n).write(out, "face_%d" % n)
    for pilot in pixel_faces.PILOTS:
        write_svg(out, "ch_%d" % pilot, pixel_faces.strip(pilot))
    credits.emblem_icon().write(out, "ch_0")
    credits.emblem().write(out, "story_20")
    credits.last_card().write(out, "story_21")


if __name__ == "__main__":
    main()
