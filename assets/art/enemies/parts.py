"""Parts shared by many enemies. Design coordinates: the craft faces +y (down the screen)
unless a pen turns it; x grows to the craft's left as seen from above (screen right)."""
import math

from palette import FLAME, GLASS, HOT, WHITE, EYE, GUNMETAL


def flame(pen, x, y, w, length, frame=0, back=-1):
    """Exhaust plume leaving a nozzle at (x, y) backwards (towards -y by default).
    frame 0/1 gives a short and a long flicker."""
    ln = length * (1.0 if frame == 0 else 0.6)
    tip = y + back * ln
    # Drawn after the body is finished and only where the cell is still empty, so the
    # outline pass never darkens the plume.
    pen.c.under(pen.m_poly([(x - w / 6, y), (x + w / 6, y), (x, y + back * ln * 0.4)]), FLAME[3])
    pen.c.under(pen.m_poly([(x - w / 3, y), (x + w / 3, y), (x, y + back * ln * 0.7)]), FLAME[2])
    pen.c.under(pen.m_poly([(x - w / 2, y), (x + w / 2, y), (x, tip)]), FLAME[1])


def canopy(pen, x, y, rx, ry, mat=GLASS):
    pen.ellipse(x, y, rx, ry, mat, shade="pillow", r=2, bias=0.05)
    pen.dot(x - rx * 0.35, y - ry * 0.4, WHITE)


def eye(pen, x, y, r, mat=EYE, lit=True):
    """A glowing lens: sphere-shaded with a hot centre."""
    pen.ball(x, y, r, mat, line=True)
    if lit:
        pen.dot(x - r * 0.3, y - r * 0.3, HOT)


def barrel(pen, x0, y0, x1, y1, w, mat=GUNMETAL, muzzle=True):
    pen.line(x0, y0, x1, y1, w, mat, shade="pillow", r=1)
    if muzzle:
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy) or 1.0
        pen.line(x1 - dx / ln * 1.5, y1 - dy / ln * 1.5, x1, y1, w + 1.2, mat, shade="flat", level=1)




def finish(canvas):
    canvas.despeckle()
    canvas.outline()
    return canvas
