"""Vector kit for the painted pictures (portraits, story scenes, credits): an SVG document with
gradients, clips and masks, smooth paths through control points, and cel shading (a flat base, a
shadow crescent away from the light, a highlight and a clean dark line), lit from the upper left
like the sprites. rsvg-convert renders the documents at build time (python3 standard library
only)."""

import math
import os
import random


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


# ----------------------------------------------------------------------------------------------
# Paths. A control point is (x, y) for a smooth point or (x, y, 0) for a corner (a spike tip).
def smooth(pts, closed=True, tension=1.0):
    """A Catmull-Rom curve through the points, written as cubic Bezier segments."""
    n = len(pts)
    if n < 2:
        return ""
    P = [(p[0], p[1]) for p in pts]
    corner = [len(p) > 2 for p in pts]

    def at(i):
        if closed:
            return P[i % n]
        return P[max(0, min(n - 1, i))]

    out = ["M%s %s" % (fmt(P[0][0]), fmt(P[0][1]))]
    last = n if closed else n - 1
    for i in range(last):
        p0, p1, p2, p3 = at(i - 1), at(i), at(i + 1), at(i + 2)
        k = tension / 6.0
        if corner[i % n] or (not closed and i == 0):
            c1 = p1
        else:
            c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        j = (i + 1) % n
        if corner[j] or (not closed and i + 1 == n - 1):
            c2 = p2
        else:
            c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        out.append("C%s %s %s %s %s %s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]), fmt(p2[0]), fmt(p2[1])))
    if closed:
        out.append("Z")
    return "".join(out)


def poly(pts, closed=True):
    d = "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in (p[:2] for p in pts))
    return d + ("Z" if closed else "")


def ellipse(cx, cy, rx, ry, angle=0.0, steps=24):
    if angle == 0.0:
        return "M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z" % (
            fmt(cx - rx), fmt(cy), fmt(rx), fmt(ry), fmt(2 * rx), fmt(rx), fmt(ry), fmt(-2 * rx))
    a = math.radians(angle)
    pts = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    return smooth(pts)


def star(cx, cy, r_out, r_in, points=4, angle=0.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        t = math.radians(angle) + math.pi * i / points - math.pi / 2
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return poly(pts)


def ribbon(spine, widths):
    """A closed band along a spine (list of points) with a width per spine point: strands of hair,
    brows, lash lines, tapered strokes."""
    left, right = [], []
    n = len(spine)
    for i, (x, y) in enumerate(spine):
        a = spine[max(0, i - 1)]
        b = spine[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        w = widths[i] / 2.0
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    pts = left + right[::-1]
    sharp = set()
    if widths[0] < 0.3:        # a pointed start: both sides meet in a corner
        sharp |= {0, 2 * n - 1}
    if widths[-1] < 0.3:
        sharp |= {n - 1, n}
    return smooth([(p[0], p[1], 0) if i in sharp else p for i, p in enumerate(pts)])


# ----------------------------------------------------------------------------------------------
class Doc:
    """An SVG picture built from layers of paths; defs (gradients, clips, masks) get unique ids."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    def uid(self, prefix):
        self.n += 1
        return "%s%d" % (prefix, self.n)

    def open(self, **attrs):
        self.body.append("<g%s>" % attrs_text(attrs))

    def close(self):
        self.body.append("</g>")

    def path(self, d, fill="none", stroke=None, sw=None, **attrs):
        a = {"d": d, "fill": fill}
        if stroke:
            a["stroke"] = stroke
            a["stroke_width"] = fmt(sw or 1.0)
            a.setdefault("stroke_linejoin", "round")
            a.setdefault("stroke_linecap", "round")
        a.update(attrs)
        self.body.append("<path%s/>" % attrs_text(a))

    def rect(self, x, y, w, h, fill, **attrs):
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>' % (
            fmt(x), fmt(y), fmt(w), fmt(h), fill, attrs_text(attrs)))

    def linear(self, stops, x1, y1, x2, y2):
        gid = self.uid("g")
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                         '</linearGradient>' % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), stops_text(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx, cy, r, fx=None, fy=None):
        gid = self.uid("g")
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s" fx="%s" '
                         'fy="%s">%s</radialGradient>' % (gid, fmt(cx), fmt(cy), fmt(r), fmt(cx if fx is None else fx),
                                                          fmt(cy if fy is None else fy), stops_text(stops)))
        return "url(#%s)" % gid

    def clip(self, d):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return "url(#%s)" % cid

    def mask(self, shapes):
        """shapes: (d, 'white' or 'black', transform or None), painted in order on black."""
        mid = self.uid("m")
        inner = ['<rect x="-10" y="-10" width="%d" height="%d" fill="black"/>' % (self.w + 20, self.h + 20)]
        for d, colour, tr in shapes:
            inner.append('<path d="%s" fill="%s"%s/>' % (d, colour, ' transform="%s"' % tr if tr else ""))
        self.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="-10" y="-10" width="%d" height="%d">%s</mask>'
                         % (mid, self.w + 20, self.h + 20, "".join(inner)))
        return "url(#%s)" % mid


    def cel(self, d, base, shade, line, sw=1.4, off=(3.5, 3.0), light=None, light_off=None):
        """A cel-shaded form: base colour, a shadow crescent on the side away from the light (the
        part not covered by a copy moved towards the light), an optional lit rim, and the line."""
        self.path(d, fill=base)
        if shade:
            m = self.mask([(d, "white", None), (d, "black", "translate(%s %s)" % (fmt(-off[0]), fmt(-off[1])))])
            self.path(d, fill=shade, mask=m)
        if light:
            lo = light_off or (off[0] * 0.6, off[1] * 0.6)
            m = self.mask([(d, "white", None), (d, "black", "translate(%s %s)" % (fmt(lo[0]), fmt(lo[1])))])
            self.path(d, fill=light, mask=m)
        if line:
            self.path(d, stroke=line, sw=sw)

    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        return "\n".join([head, "<defs>", *self.defs, "</defs>", *self.body, "</svg>\n"])

    def write(self, outdir, name):
        os.makedirs(outdir, exist_ok=True)
        path = os.path.join(outdir, name + ".svg")
        with open(path, "w") as f:
            f.write(self.svg())
        return path


def attrs_text(attrs):
    return "".join(' %s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items() if v is not None)


def stops_text(stops):
    out = []
    for s in stops:
        off, colour = s[0], s[1]
        op = s[2] if len(s) > 2 else 1.0
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (fmt(off), colour,
                                                              ' stop-opacity="%s"' % fmt(op) if op != 1.0 else ""))
    return "".join(out)


# ----------------------------------------------------------------------------------------------
# Backdrop pieces shared by the portraits and the scenes.
def starfield(doc, seed, count, x0, y0, w, h, colours=("#ffffff", "#c8d8ff", "#ffe8c0"), big=0.08):
    rnd = random.Random(seed)
    for _ in range(count):
        x, y = x0 + rnd.random() * w, y0 + rnd.random() * h
        c = rnd.choice(colours)
        if rnd.random() < big:
            doc.path(star(x, y, 2.6, 0.6), fill=c)
        else:
            r = 0.35 + rnd.random() * 0.55
            doc.path(ellipse(x, y, r, r), fill=c, opacity=fmt(0.5 + rnd.random() * 0.5))


def rays(doc, cx, cy, r_in, r_out, count, width_deg, fill, seed=1, opacity=1.0):
    """Concentration lines: thin wedges pointing at a centre."""
    rnd = random.Random(seed)
    d = []
    for i in range(count):
        a = 2 * math.pi * (i + rnd.random() * 0.6) / count
        w = math.radians(width_deg * (0.4 + rnd.random()))
        r0 = r_in * (0.8 + rnd.random() * 0.5)
        p0 = (cx + r0 * math.cos(a), cy + r0 * math.sin(a))
        p1 = (cx + r_out * math.cos(a - w), cy + r_out * math.sin(a - w))
        p2 = (cx + r_out * math.cos(a + w), cy + r_out * math.sin(a + w))
        d.append(poly([p0, p1, p2]))
    doc.path("".join(d), fill=fill, opacity=fmt(opacity))
