"""Builds one art group: runs its generator, then renders every SVG it wrote to a PNG of exactly
the SVG's pixel size.

    build_group.py MAKE_PY SVG_DIR PNG_DIR STAMP
"""

import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

SIZE = re.compile(r'<svg[^>]*\bwidth="(\d+)"[^>]*\bheight="(\d+)"')


def render(svg, png_dir):
    with open(svg) as f:
        head = f.read(4096)
    m = SIZE.search(head)
    if not m:
        raise SystemExit("%s: no pixel width/height on the <svg> element" % svg)
    w, h = m.group(1), m.group(2)
    png = os.path.join(png_dir, os.path.splitext(os.path.basename(svg))[0] + ".png")
    tmp = png + ".tmp"
    subprocess.run(["rsvg-convert", "-w", w, "-h", h, "-f", "png", "-o", tmp, svg], check=True)
    os.replace(tmp, png)
    return png


def main():
    make_py, svg_dir, png_dir, stamp = sys.argv[1:5]
    shutil.rmtree(svg_dir, ignore_errors=True)
    os.makedirs(svg_dir)
    os.makedirs(png_dir, exist_ok=True)
    subprocess.run([sys.executable, make_py, svg_dir], check=True)
    svgs = sorted(os.path.join(svg_dir, n) for n in os.listdir(svg_dir) if n.endswith(".svg"))
    if not svgs:
        raise SystemExit("%s wrote no pictures" % make_py)
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        for _ in pool.map(lambda s: render(s, png_dir), svgs):
            pass
    with open(stamp, "w") as f:
        f.write("\n".join(os.path.basename(s) for s in svgs) + "\n")


if __name__ == "__main__":
    main()
