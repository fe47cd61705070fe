"""The map compiler: turns the readable map sources of assets/maps into the 256 x 256 byte grids of
the data folder, and checks them against the tile pictures.

    mapc.py SOURCE_DIR OUT_DIR PIC_DIR [--preview DIR]

A source describes one map file, rows drawn as text with one symbol per tile (see
assets/maps/README.md). Besides writing the grids, the compiler checks:

- every loop join the source declares: the two rows that meet on the screen are rendered with
  the tile pictures, and in every column the pixel lines that meet must also meet somewhere in
  the plain map, so the join shows nothing the rest of the map does not;
- maps marked deadly: every row leaves a free gap at least 64 pixels wide in the hit mask, and
  each such gap continues by at least 64 pixels into the row drawn above it, across the joins
  too, so the ship is never trapped.

The wave table enemy.map comes from one source per area (enemy.area1.txt ...), each wave a step
and a name from enemy.kinds.txt; a step outside 1..160, two waves on one step or an unknown name
stops the build.

Any failure stops the build with a message naming the map, the join or row and the column.
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import png  # noqa: E402

SIZE = 256
TILE = 32
PANEL = 15
UNREACHED = 255  # rows no source line gives: drawing one would show the fault at once
PATH_WIDTH = 64
SHEETS = {"back": ("hai_0.png", 130), "front": ("hai_1.png", 110)}
MASK_SHEET = "hai_2.png"


class SourceError(Exception):
    pass


class Map:
    def __init__(self, path):
        self.path = path
        self.name = None
        self.sheet = None
        self.panels = 1
        self.deadly = False
        self.symbols = {}  # symbol -> ("tile", v, shown) | ("auto", base) | ("block", w, h, [tiles])
        self.lines = {}  # row -> text of the row
        self.joins = []  # (row, col, row, col): the second row follows the first on the screen
        self.kin = {}  # symbol -> the auto symbols whose terrain it belongs to
        self.grid = None  # [row][col] -> byte
        self.shown = None  # [row][col] -> tile drawn (markers replaced)

    def fail(self, line_no, text):
        raise SourceError("%s:%d: %s" % (self.path, line_no, text))


def parse_rowcol(text):
    m = re.fullmatch(r"(\d+)(?:@(\d+))?", text)
    if not m:
        return None
    return int(m.group(1)), int(m.group(2) or 0)


def parse(path):
    m = Map(path)
    row = None
    with open(path, encoding="utf-8") as f:
        numbered = list(enumerate(f.read().split("\n"), 1))
    for no, raw in numbered:
        text = raw.strip()
        if text.startswith("|"):
            if row is None:
                m.fail(no, "a row line needs a rows line above it")
            if not text.endswith("|"):
                m.fail(no, "a row line ends with |")
            cells = text.replace("|", "")
            if len(cells) != PANEL * m.panels:
                m.fail(no, "row %d has %d tiles, not %d" % (row, len(cells), PANEL * m.panels))
            if row >= SIZE:
                m.fail(no, "row %d is past the end of the map" % row)
            if row in m.lines:
                m.fail(no, "row %d is given twice" % row)
            m.lines[row] = (no, cells)
            row += 1
            continue
        if not text or text.startswith("#"):
            continue
        words = text.split()
        key = words[0]
        if key in ("tile", "auto", "block"):
            # the symbol may be any character; what follows the values describes the tile
            pass
        else:
            words = text.split("#")[0].split()
        if key == "map":
            m.name = words[1]
        elif key == "sheet":
            if words[1] not in SHEETS:
                m.fail(no, "sheet is back or front")
            m.sheet = words[1]
        elif key == "panels":
            m.panels = int(words[1])
        elif key == "deadly":
            m.deadly = True
        elif key == "tile":
            # tile SYMBOL VALUE [as SHOWN] description
            sym, value = words[1], int(words[2])
            shown = int(words[4]) if len(words) > 4 and words[3] == "as" else value
            define(m, no, sym, ("tile", value, shown))
        elif key == "auto":
            # auto SYMBOL BASE: tiles BASE..BASE+15 by neighbour mask
            # auto SYMBOL nine TL T TR L M R BL B BR: a nine-slice panel
            if words[2] == "nine":
                slices = [int(v) for v in words[3:12]]
                table = [None] * 16
                for mask, v in zip((6, 14, 12, 7, 15, 13, 3, 11, 9), slices):
                    table[mask] = v
            else:
                table = [int(words[2]) + mask for mask in range(16)]
            define(m, no, words[1], ("auto", table))
        elif key == "same":
            # same SYMBOL OTHERS: the other symbols count as SYMBOL's terrain for its auto tiles
            for other in words[2]:
                m.kin.setdefault(other, set()).add(words[1])
        elif key == "block":
            # block SYMBOL WxH TILE... description
            w, h = (int(v) for v in words[2].split("x"))
            tiles = [int(v) for v in words[3:3 + w * h]]
            if len(tiles) != w * h:
                m.fail(no, "block %s needs %d tiles" % (words[1], w * h))
            define(m, no, words[1], ("block", w, h, tiles))
        elif key == "rows":
            row = int(words[1])
        elif key == "copy":
            # copy A..B to C
            a, b = (int(v) for v in words[1].split(".."))
            to = int(words[3])
            for r in range(a, b + 1):
                if r not in m.lines:
                    m.fail(no, "copy of row %d, which is not given above" % r)
                if to + r - a in m.lines:
                    m.fail(no, "row %d is given twice" % (to + r - a))
                m.lines[to + r - a] = m.lines[r]
            row = None
        elif key == "join":
            # join ROW[@COL] -> ROW[@COL]; the first row may be a range FIRST..LAST (a jump that
            # can come from any row of a loop, as when a boss fight holds the clock)
            ok = len(words) == 4 and words[2] == "->"
            first = re.fullmatch(r"(\d+)\.\.(\d+)(@\d+)?", words[1]) if ok else None
            froms = ([("%d%s" % (r, first.group(3) or "")) for r in range(int(first.group(1)), int(first.group(2)) + 1)]
                     if first else [words[1]])
            b = parse_rowcol(words[3]) if ok else None
            for text in froms:
                a = parse_rowcol(text)
                if not a or not b:
                    m.fail(no, "join ROW[@COL] -> ROW[@COL]")
                m.joins.append((no, a[0], a[1], b[0], b[1]))
        else:
            m.fail(no, "unknown line")
    if not m.name or not m.sheet:
        raise SourceError("%s: needs a map and a sheet line" % path)
    return m


def define(m, no, sym, meaning):
    if len(sym) != 1 or sym == "|":
        m.fail(no, "a symbol is one character other than |")
    if sym in m.symbols:
        m.fail(no, "symbol %s is defined twice" % sym)
    m.symbols[sym] = meaning


def build(m):
    """Resolves every symbol to its tile: auto tiles by their four neighbours of the same symbol
    (N 1, E 2, S 4, W 8; the screen edges and the ends of the map count as the same), blocks by
    the position in their run of the same symbol."""
    width = PANEL * m.panels
    limit = SHEETS[m.sheet][1]
    m.grid = [[UNREACHED] * width for _ in range(SIZE)]
    m.shown = [[None] * width for _ in range(SIZE)]

    def sym_at(r, c):
        return m.lines[r][1][c] if r in m.lines else None

    for r, (no, cells) in m.lines.items():
        for c, s in enumerate(cells):
            meaning = m.symbols.get(s)
            if meaning is None:
                m.fail(no, "symbol %r is not defined" % s)
            panel_lo = c - c % PANEL
            if meaning[0] == "tile":
                value, shown = meaning[1], meaning[2]
            elif meaning[0] == "auto":
                def same(rr, cc):
                    if cc < panel_lo or cc >= panel_lo + PANEL or rr < 0 or rr >= SIZE or rr not in m.lines:
                        return True
                    other = sym_at(rr, cc)
                    return other == s or s in m.kin.get(other, ())
                mask = same(r - 1, c) * 1 + same(r, c + 1) * 2 + same(r + 1, c) * 4 + same(r, c - 1) * 8
                value = shown = meaning[1][mask]
                if value is None:
                    m.fail(no, "%s at column %d has no tile for its neighbours (N %d E %d S %d W %d)"
                           % (s, c, mask & 1, mask >> 1 & 1, mask >> 2 & 1, mask >> 3 & 1))
            else:
                w, h, tiles = meaning[1], meaning[2], meaning[3]
                dx = 0
                while c - dx - 1 >= panel_lo and sym_at(r, c - dx - 1) == s:
                    dx += 1
                dy = 0
                while sym_at(r - dy - 1, c) == s:
                    dy += 1
                value = shown = tiles[(dy % h) * w + dx % w]
            if not 0 <= shown < limit or not 0 <= value < 256:
                m.fail(no, "tile %d is not on the %s sheet" % (shown, m.sheet))
            m.grid[r][c] = value
            m.shown[r][c] = shown


class Tiles:
    """The tile pictures as the game draws them: the image (black outside) and, for the front
    sheet, the hit mask."""

    def __init__(self, pic_dir, sheet):
        self.image = png.read(os.path.join(pic_dir, SHEETS[sheet][0]))
        self.mask = png.read(os.path.join(pic_dir, MASK_SHEET)) if sheet == "front" else None
        self.cache = {}

    def pixel(self, v, x, y):
        sx, sy = TILE * (v // 10) + x, TILE * (v % 10) + y
        r, g, b, a = self.image.get(sx, sy)
        colour = (r, g, b) if a >= 128 else (0, 0, 0)
        if self.mask is None:
            return colour
        mr, mg, mb, _ = self.mask.get(sx, sy)
        return colour + ((mr, mg, mb),)

    def line(self, v, y):
        key = (v, y)
        if key not in self.cache:
            self.cache[key] = tuple(self.pixel(v, x, y) for x in range(TILE))
        return self.cache[key]

    def deadly_columns(self, v):
        """x positions 0..31 where the tile's hit mask is black on any of its 32 lines."""
        key = ("deadly", v)
        if key not in self.cache:
            cols = set()
            for y in range(TILE):
                for x in range(TILE):
                    if self.mask.get(TILE * (v // 10) + x, TILE * (v % 10) + y)[:3] == (0, 0, 0):
                        cols.add(x)
            self.cache[key] = cols
        return self.cache[key]


def meeting(tiles, upper, lower):
    """What the screen shows where tile `upper` stands on tile `lower`: its last and their first
    pixel line."""
    return tiles.line(upper, TILE - 1), tiles.line(lower, 0)


def check_joins(m, tiles):
    natural = set()
    width = PANEL * m.panels
    for r in m.lines:
        if r + 1 in m.lines:
            for c in range(width):
                natural.add(meeting(tiles, m.shown[r][c], m.shown[r + 1][c]))
    for no, below, bcol, above, acol in m.joins:
        for row, col in ((below, bcol), (above, acol)):
            if row not in m.lines or col % PANEL or col + PANEL > width:
                m.fail(no, "join names row %d at column %d, which the map does not give" % (row, col))
        for c in range(PANEL):
            upper, lower = m.shown[above][acol + c], m.shown[below][bcol + c]
            if meeting(tiles, upper, lower) not in natural:
                m.fail(no, "seam at the join %d@%d -> %d@%d: in column %d tile %d meets tile %d below it, "
                       "which the rest of the map never shows" % (below, bcol, above, acol, c, upper, lower))


def gaps(m, tiles, row, col):
    """The free stretches of a row (x ranges, end exclusive) at least PATH_WIDTH wide."""
    blocked = [False] * (PANEL * TILE)
    for c in range(PANEL):
        for x in tiles.deadly_columns(m.shown[row][col + c]):
            blocked[c * TILE + x] = True
    out, start = [], None
    for x in range(PANEL * TILE + 1):
        free = x < PANEL * TILE and not blocked[x]
        if free and start is None:
            start = x
        elif not free and start is not None:
            if x - start >= PATH_WIDTH:
                out.append((start, x))
            start = None
    return out


def check_paths(m, tiles):
    """Every row must keep at least one gap from which the ship can fly on forever: a gap is safe
    when some safe gap of a row drawn above it (the next row, or the row a join leads to) overlaps
    it by PATH_WIDTH pixels; rows with nothing above them end the layer and are safe."""
    above = {}  # (row, col) -> the (row, col, source line) drawn above it
    for r, (no, _) in m.lines.items():
        for col in range(0, PANEL * m.panels, PANEL):
            if r - 1 in m.lines:
                above.setdefault((r, col), []).append((r - 1, col, no))
    for no, b, bc, a, ac in m.joins:
        above.setdefault((b, bc), []).append((a, ac, no))
    rows = [(r, col) for r in m.lines for col in range(0, PANEL * m.panels, PANEL)]
    safe = {key: gaps(m, tiles, *key) for key in rows}
    changed = True
    while changed:
        changed = False
        for key in rows:
            if key not in above:
                continue
            keep = [(lo, hi) for lo, hi in safe[key]
                    if any(min(hi, uh) - max(lo, ul) >= PATH_WIDTH
                           for ar, ac, _ in above[key] for ul, uh in safe[(ar, ac)])]
            if len(keep) != len(safe[key]):
                safe[key] = keep
                changed = True
    for r, col in sorted(rows, key=lambda k: (k[1], -k[0])):
        if not safe[(r, col)]:
            m.fail(m.lines[r][0], "row %d@%d leaves no free path %d pixels wide that goes on"
                   % (r, col, PATH_WIDTH))


def write_map(m, out_dir):
    data = bytearray(SIZE * SIZE)
    width = PANEL * m.panels
    for r in range(SIZE):
        for c in range(SIZE):
            data[c + SIZE * r] = m.grid[r][c] if c < width else UNREACHED
    with open(os.path.join(out_dir, m.name), "wb") as f:
        f.write(bytes(data))


def render_rows(m, tiles, rows, scale):
    """Rows (row, column) stacked top to bottom as a picture; the front layer over dark grey."""
    w = PANEL * TILE // scale
    pic = png.Picture(w, len(rows) * TILE // scale)
    for i, (r, col) in enumerate(rows):
        for c in range(PANEL):
            v = m.shown[r][col + c] if r in m.lines else None
            for y in range(0, TILE, scale):
                for x in range(0, TILE, scale):
                    if v is None:
                        p = (255, 0, 255)
                    else:
                        p = tiles.pixel(v, x, y)
                        if m.sheet == "front":
                            p = p[:3] if p[3] == (0, 0, 0) else (40, 40, 48)
                    pic.px[(i * TILE + y) // scale][(c * TILE + x) // scale] = p + (255,)
        if r % 10 == 0:
            for x in range(6):
                pic.px[i * TILE // scale][x] = (255, 40, 40, 255)
    return pic


def previews(m, tiles, out_dir):
    base = os.path.splitext(m.name)[0]
    rows = sorted(m.lines)
    for col in range(0, PANEL * m.panels, PANEL):
        for start in range(rows[0] - rows[0] % 64, rows[-1] + 1, 64):
            chunk = [(r, col) for r in range(start, min(start + 64, SIZE)) if r in m.lines]
            if chunk:
                png.write(os.path.join(out_dir, "%s_c%02d_r%03d.png" % (base, col, start)),
                          render_rows(m, tiles, chunk, 2))
    for i, (_, below, bcol, above, acol) in enumerate(m.joins):
        rows = [(r, acol) for r in range(above - 3, above + 1) if r in m.lines]
        rows += [(r, bcol) for r in range(below, below + 4) if r in m.lines]
        png.write(os.path.join(out_dir, "%s_join%02d_%d-%d.png" % (base, i, below, above)),
                  render_rows(m, tiles, rows, 1))


AREAS = range(1, 11)
FIRST_STEP, LAST_STEP = 1, 160  # step s is read at area frame 30 s


def read_wave_kinds(src_dir):
    """enemy.kinds.txt: "NAME CODE description" per line, the names the area sources use."""
    path = os.path.join(src_dir, "enemy.kinds.txt")
    kinds = {}
    with open(path, encoding="utf-8") as f:
        for no, line in enumerate(f, 1):
            words = line.split("#")[0].split()
            if not words:
                continue
            if len(words) < 2 or not words[1].isdigit():
                raise SourceError("%s:%d: NAME CODE description" % (path, no))
            name, code = words[0], int(words[1])
            if name in kinds or not 1 <= code < SIZE:
                raise SourceError("%s:%d: %s named twice or its code outside 1..255" % (path, no, name))
            kinds[name] = code
    return kinds


def read_area_waves(path, area, kinds):
    """enemy.areaN.txt: "area N", then "STEP NAME" per wave, at most one wave a step."""
    waves = {}
    declared = None
    with open(path, encoding="utf-8") as f:
        for no, line in enumerate(f, 1):
            words = line.split("#")[0].split()
            if not words:
                continue
            if words[0] == "area" and len(words) == 2:
                declared = int(words[1])
                continue
            if len(words) != 2 or not words[0].isdigit():
                raise SourceError("%s:%d: STEP NAME" % (path, no))
            step, name = int(words[0]), words[1]
            if declared != area:
                raise SourceError("%s:%d: the source must begin with \"area %d\"" % (path, no, area))
            if not FIRST_STEP <= step <= LAST_STEP:
                raise SourceError("%s:%d: step %d outside %d..%d" % (path, no, step, FIRST_STEP, LAST_STEP))
            if step in waves:
                raise SourceError("%s:%d: a second wave at step %d" % (path, no, step))
            if name not in kinds:
                raise SourceError("%s:%d: no wave named %s in enemy.kinds.txt" % (path, no, name))
            waves[step] = kinds[name]
    return waves


def write_enemy_map(src_dir, out_dir):
    """enemy.map: column AREA, row STEP holds the code of the wave read at that step."""
    kinds = read_wave_kinds(src_dir)
    data = bytearray(SIZE * SIZE)
    for area in AREAS:
        path = os.path.join(src_dir, "enemy.area%d.txt" % area)
        for step, code in read_area_waves(path, area, kinds).items():
            data[area + SIZE * step] = code
    with open(os.path.join(out_dir, "enemy.map"), "wb") as f:
        f.write(bytes(data))


def main(argv):
    if len(argv) < 4:
        raise SystemExit(__doc__)
    src_dir, out_dir, pic_dir = argv[1:4]
    preview_dir = argv[5] if len(argv) > 5 and argv[4] == "--preview" else None
    os.makedirs(out_dir, exist_ok=True)
    sheets = {}
    try:
        for name in sorted(os.listdir(src_dir)):
            if not name.endswith(".map.txt"):
                continue
            m = parse(os.path.join(src_dir, name))
            build(m)
            if m.sheet not in sheets:
                sheets[m.sheet] = Tiles(pic_dir, m.sheet)
            tiles = sheets[m.sheet]
            check_joins(m, tiles)
            if m.deadly:
                check_paths(m, tiles)
            write_map(m, out_dir)
            if preview_dir:
                os.makedirs(preview_dir, exist_ok=True)
                previews(m, tiles, preview_dir)
        write_enemy_map(src_dir, out_dir)
    except SourceError as e:
        raise SystemExit("map compiler: %s" % e)


if __name__ == "__main__":
    main(sys.argv)
