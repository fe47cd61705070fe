"""Contact sheets for reviewing the art: every catalogued picture, enlarged, with its cell grid
and cell numbers, once on a dark and once on a light background.

    contact.py CATALOGUE PIC_DIR OUT_DIR

Writes one PNG per family (several pages for big families) into OUT_DIR.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import png  # noqa: E402
from pixelkit import FONT  # noqa: E402

DARK = (24, 24, 32)
LIGHT = (214, 214, 204)
PAGE_W = 1800
PAGE_MAX_H = 2400


class Page:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.pix = bytearray([40, 40, 48] * (w * h))

    def box(self, x, y, w, h, c):
        row = bytes(c) * max(0, min(w, self.w - x))
        for yy in range(max(0, y), min(self.h, y + h)):
            i = (yy * self.w + max(0, x)) * 3
            self.pix[i:i + len(row)] = row

    def text(self, s, x, y, c, scale=2):
        for ch in s.upper():
            g = FONT.get(ch, FONT["?"])
            for r, line in enumerate(g):
                for k, bit in enumerate(line):
                    if bit == "#":
                        self.box(x + k * scale, y + r * scale, scale, scale, c)
            x += (len(g[0]) + 1) * scale
        return x


def parse_catalogue(path):
    entries = []
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fam, idx, size, cell, grid = line.split()[:5]
            w, h = map(int, size.split("x"))
            cw, ch = map(int, cell.split("x"))
            cols, rows = map(int, grid.split("x"))
            entries.append((fam, int(idx), w, h, cw, ch, cols, rows))
    return entries


def scale_for(w, h):
    big = max(w, h)
    return 6 if big <= 32 else 4 if big <= 64 else 3 if big <= 128 else 2 if big <= 260 else 1


def draw_picture(page, x0, y0, entry, rows, s, bg):
    fam, idx, w, h, cw, ch, cols, nrows = entry
    page.box(x0, y0, w * s, h * s, bg)
    for y in range(h):
        row = rows[y] if rows else None
        for x in range(w):
            if row is None or x >= len(row):
                continue
            r, g, b, a = row[x]
            if a >= 128:
                page.box(x0 + x * s, y0 + y * s, s, s, (r, g, b))
    grid = (0, 200, 255) if bg == DARK else (220, 0, 140)
    for c in range(cols + 1):
        page.box(x0 + c * cw * s - (1 if c == cols else 0), y0, 1, h * s, grid)
    for r in range(nrows + 1):
        page.box(x0, y0 + r * ch * s - (1 if r == nrows else 0), w * s, 1, grid)
    if cols * nrows > 1:
        for r in range(nrows):
            for c in range(cols):
                page.text("%d" % (c + r * cols) if nrows == 1 else "%d.%d" % (c, r),
                          x0 + c * cw * s + 2, y0 + r * ch * s + 2, grid, scale=1)


def layout(entries, pic_dir):
    """Places each picture (dark copy, light copy side by side) in rows across pages."""
    items = []
    for e in entries:
        fam, idx, w, h = e[:4]
        s = scale_for(w, h)
        path = os.path.join(pic_dir, "%s_%d.png" % (fam.lower(), idx))
        rows, note = None, ""
        if os.path.exists(path):
            pic = png.read(path)
            pw, ph, rows = pic.w, pic.h, pic.px
            if (pw, ph) != (w, h):
                note = " WRONG SIZE %dX%d" % (pw, ph)
        else:
            note = " MISSING"
        label = "%s %d  %dX%d  %dX%d  %dX%d%s" % (e[0], e[1], w, h, e[4], e[5], e[6], e[7], note)
        bw = max(2 * w * s + 12, len(label) * 12)
        bh = h * s + 26
        items.append((e, rows, s, note, bw, bh))
    pages, cur, x, y, line_h = [], [], 10, 10, 0
    for it in items:
        bw, bh = it[4], it[5]
        if x + bw > PAGE_W - 10:
            x, y, line_h = 10, y + line_h + 12, 0
        if y + bh > PAGE_MAX_H and cur:
            pages.append(cur)
            cur, x, y, line_h = [], 10, 10, 0
        cur.append((x, y, it))
        x += bw + 16
        line_h = max(line_h, bh)
    if cur:
        pages.append(cur)
    return pages


def main():
    catalogue, pic_dir, out_dir = sys.argv[1:4]
    os.makedirs(out_dir, exist_ok=True)
    entries = parse_catalogue(catalogue)
    families = []
    for e in entries:
        if e[0] not in families:
            families.append(e[0])
    for fam in families:
        pages = layout([e for e in entries if e[0] == fam], pic_dir)
        for n, placed in enumerate(pages):
            height = max(y + it[5] for x, y, it in placed) + 10
            page = Page(PAGE_W, height)
            for x, y, (e, rows, s, note, bw, bh) in placed:
                fam_, idx, w, h, cw, ch, cols, nrows = e
                label = "%s %d  %dX%d  %dX%d  %dX%d%s" % (fam_, idx, w, h, cw, ch, cols, nrows, note)
                page.text(label, x, y, (255, 120, 120) if note else (230, 230, 230), scale=2)
                draw_picture(page, x, y + 20, e, rows, s, DARK)
                draw_picture(page, x + w * s + 12, y + 20, e, rows, s, LIGHT)
            name = "%s%s.png" % (fam.lower(), "" if len(pages) == 1 else "_%d" % (n + 1))
            png.write_rgb(os.path.join(out_dir, name), PAGE_W, height, page.pix)
            print(os.path.join(out_dir, name))


if __name__ == "__main__":
    main()
