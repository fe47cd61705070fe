"""The player ships PLG 1..4: three 32 x 32 cells each - level, banked right, banked left.

1 BURNING RED (forward-swept red fighter), 2 SHINE BLUE (sleek blue delta), 3 WILD GREEN (heavy
green gunship with wing pods), 4 the fourth body of the EDIT MODE page (violet X-wing).
The nose points up; the single engine nozzle sits at the bottom centre, where the engine flame
is drawn, and the cockpit covers the ship's hit box (x 13..18, y 3..14).
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from pixelkit import RAMPS, Part, Sheet, raster_ellipse, raster_poly, render_parts, write_svg  # noqa: E402

W = H = 32
CX = 16


def half(points):
    """A right half outline (x >= 0 from the centre line) closed by its mirror image."""
    return list(points) + [(-x, y) for x, y in reversed(points)]


# Each ship: a list of (shape, ramp, style). A shape is ("poly", points, sides) with x measured
# from the centre line, or ("ellipse", x, y, rx, ry, sides). sides: "both" = the outline is one
# symmetric shape; "pair" = the points are a right-hand piece drawn on both sides.
SHIPS = {
    1: [
        ("poly", [(3, 13), (14, 19), (15, 25), (12, 26), (3, 24)], "pair", "red", "edge"),
        ("poly", [(3, 24), (8, 27), (8, 31), (3, 30)], "pair", "red", "edge"),
        ("poly", [(9, 19), (14, 22), (14, 24), (9, 22)], "pair", "gold", "flat"),
        ("poly", [(5, 8), (7, 8), (7, 17), (5, 17)], "pair", "steel", "edge"),
        ("poly", half([(0, 1), (2, 4), (3.5, 10), (4.5, 17), (4.5, 27), (3.5, 31), (0, 31)]), "both", "red", "edge"),
        ("poly", half([(0, 16), (2.5, 18), (2.5, 27), (0, 28)]), "both", "gunmetal", "edge"),
        ("ellipse", 0, 10, 2.2, 4.2, "both", "canopy", "sphere"),
        ("poly", half([(0, 28), (2.5, 28), (2.5, 31), (0, 31)]), "both", "gunmetal", "flat"),
    ],
    2: [
        ("poly", [(1, 7), (14, 24), (14.5, 27.5), (6, 26.5), (1, 27)], "pair", "blue", "edge"),
        ("poly", [(4, 19), (6, 16), (7.5, 27), (4.5, 28.5)], "pair", "blue", "edge"),
        ("poly", [(9, 20), (13.5, 25.5), (12, 26), (8.5, 21)], "pair", "cyan", "flat"),
        ("poly", half([(0, 0), (2, 4), (3.2, 12), (3.2, 28), (2, 31), (0, 31)]), "both", "steel", "edge"),
        ("ellipse", 0, 10.5, 1.9, 4.6, "both", "canopy", "sphere"),
        ("poly", half([(0, 28), (2, 28), (2, 31), (0, 31)]), "both", "gunmetal", "flat"),
    ],
    3: [
        ("poly", [(4, 12), (12, 14), (13, 23), (4, 24)], "pair", "green", "edge"),
        ("ellipse", 12.5, 17, 2.6, 8, "pair", "gunmetal", "edge"),
        ("poly", [(11.5, 7), (13.5, 7), (13.5, 10), (11.5, 10)], "pair", "steel", "flat"),
        ("poly", [(6, 15), (10, 16), (10, 18), (6, 17)], "pair", "gold", "flat"),
        ("poly", [(3, 24), (8, 26), (8, 30), (3, 30)], "pair", "olive", "edge"),
        ("poly", half([(0, 2), (3, 5), (5, 12), (5, 27), (3.5, 30.5), (0, 30.5)]), "both", "green", "edge"),
        ("ellipse", 0, 9.5, 2.6, 3.6, "both", "canopy", "sphere"),
        ("poly", half([(0, 27), (2.5, 27), (2.5, 31), (0, 31)]), "both", "gunmetal", "flat"),
    ],
    4: [
        ("poly", [(3, 11), (12, 4), (14.5, 6), (4, 17)], "pair", "violet", "edge"),
        ("poly", [(3, 18), (14.5, 25), (13, 28.5), (3, 25)], "pair", "violet", "edge"),
        ("poly", [(11, 5.5), (14, 7), (13, 8), (10.5, 6.5)], "pair", "gold", "flat"),
        ("poly", half([(0, 0), (2, 3), (3.2, 10), (3.2, 28), (2.2, 31), (0, 31)]), "both", "steel", "edge"),
        ("ellipse", 0, 11, 1.9, 4, "both", "magenta", "sphere"),
        ("poly", half([(0, 28), (2, 28), (2, 31), (0, 31)]), "both", "gunmetal", "flat"),
    ],
}


def bank_x(x, tilt):
    """Banking: the wing on the side the ship rolls to is foreshortened and the whole ship is
    a little narrower and shifted towards it, so the hull's flank shows."""
    if tilt == 0:
        return x
    near = x * tilt > 0
    return x * (0.62 if near else 0.9) + 0.8 * tilt


def darker(ramp):
    return [ramp[0], ramp[0], ramp[1], ramp[2], ramp[3]]


def lighter(ramp):
    return [ramp[0], ramp[2], ramp[3], ramp[4], ramp[4]]


def ship_cell(n, tilt):
    parts = []
    for shape in SHIPS[n]:
        kind = shape[0]
        sides, ramp_name, style = shape[-3], shape[-2], shape[-1]
        r = RAMPS[ramp_name]
        for mirror in ((1, -1) if sides == "pair" else (1,)):
            ramp = r
            if sides == "pair" and tilt != 0:
                ramp = darker(r) if mirror == tilt else lighter(r)
            if kind == "poly":
                pts = [(CX + bank_x(mirror * x, tilt), y) for x, y in shape[1]]
                parts.append(Part(raster_poly(pts, W, H), ramp, style=style))
            else:
                _, x, y, rx, ry = shape[:5]
                cx = CX + bank_x(mirror * x, tilt)
                squeeze = 0.85 if tilt and sides == "both" else (0.7 if tilt and mirror == tilt else 1.0)
                parts.append(Part(raster_ellipse(cx, y, rx * squeeze, ry, W, H), ramp, style=style))
    return render_parts(W, H, parts)


def main(outdir):
    for n in SHIPS:
        sheet = Sheet(W, H, 3, 1)
        for col, tilt in ((0, 0), (1, 1), (2, -1)):
            sheet.put(col, 0, ship_cell(n, tilt))
        write_svg(outdir, "plg_%d" % n, sheet.canvas)


if __name__ == "__main__":
    main(sys.argv[1])
