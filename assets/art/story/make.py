"""The story backgrounds STORY 1-9 (420 x 220): the pictures of the nine endings, copied whole, so
every pixel is opaque.

    make.py OUTDIR
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenes  # noqa: E402


def main():
    out = sys.argv[1]
    for n in scenes.SCENES:
        scenes.scene(n).write(out, "story_%d" % n)


if __name__ == "__main__":
    main()
