"""The shared face: geometry from a character's parameters, and the expression parts (eyes,
brows, mouths, sweat, blush, tears, anger marks) that a mood picks. Every mood of one character
is drawn from the same parameters, so the face stays the same and only the expression changes.

Coordinates are those of the 150 x 150 portrait. The characters look a little to the viewer's
left (the portrait on the right of the story picture faces the speaker on the left; the game
mirrors the left one)."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from pixelkit import lerp_colour  # noqa: E402
from vectorkit import ellipse, fmt, poly, rays, ribbon, smooth, star  # noqa: E402

WHITE = "#fdfdff"
MOUTH_DARK = "#4a1018"
TONGUE = "#e0707a"
TEETH = "#fbf8f4"
SWEAT = ["#2a5a9a", "#9ad0ff", "#e8f8ff"]
BLUSH = "#ff6a7a"
VEIN = "#e01828"


class Mood:
    """One expression: eyes, brows and mouth by name, extras, a backdrop, where the eyes look,
    and a small head tilt (degrees, + leans towards the viewer's right)."""

    def __init__(self, eyes="open", brows="neutral", mouth="smile", extras=(), backdrop="calm", look=(0.0, 0.0),
                 tilt=0.0, lift=0.0, **more):
        self.eyes, self.brows, self.mouth = eyes, brows, mouth
        self.extras = set(extras)
        self.backdrop = backdrop
        self.look = look
        self.tilt = tilt
        self.lift = lift
        self.more = more


class Figure:
    """One portrait being drawn: the character's parameters `c` (a dict), the mood and the derived
    face geometry."""

    def __init__(self, doc, c, mood):
        self.doc, self.c, self.m = doc, c, mood
        self.cx = c["cx"]
        self.cy = c["cy"] + mood.lift
        self.turn = c.get("turn", 3.0)
        self.line = c["line"]
        sk = c["skin"]
        self.skin, self.skin_shade, self.skin_line = sk[0], sk[1], sk[2]
        self.ax = self.cx - self.turn          # the face's middle line (nose, mouth)

    def face_points(self):
        """The face contour, clockwise from the crown (the crown and temples lie under the hair)."""
        c, cx, cy, t = self.c, self.cx, self.cy, self.turn
        W = c.get("half_width", 29.0)
        jw = c.get("jaw_width", 19.0)
        jy = c.get("jaw_y", 27.0)
        chin = c.get("chin_y", 42.0)
        cw = c.get("chin_width", 4.0)
        cheek = c.get("cheek_y", 12.0)
        return [
            (cx + t * 0.2, cy - 42),
            (cx + W * 0.8, cy - 34),
            (cx + W, cy - 12),
            (cx + W - 0.5, cy + cheek),
            (cx + jw - t * 0.2, cy + jy),
            (self.ax + cw, cy + chin - 1.2),
            (self.ax - cw * 0.8, cy + chin - 1.6),
            (cx - jw + t * 0.9, cy + jy - 1),
            (cx - W + t * 0.7, cy + cheek - 1),
            (cx - W + t * 0.4, cy - 12),
            (cx - W * 0.8 + t * 0.3, cy - 34),
        ]

    def face_path(self):
        return smooth(self.face_points())

    def eye_centres(self):
        e = self.c["eye"]
        gap = e.get("gap", 15.0)
        ey = self.cy + e.get("y", 6.0)
        t = self.turn
        far = (self.ax - gap * (1 - 0.025 * t), ey)
        near = (self.ax + gap * (1 + 0.02 * t), ey)
        return far, near

    # ------------------------------------------------------------------------------------------
    def head(self, ears=True):
        """Neck, ears and the face with its cel shadow."""
        d, cx, cy = self.doc, self.cx, self.cy
        nw = self.c.get("neck_width", 10.0)
        neck = smooth([(cx - nw, cy + 22), (cx + nw + 1, cy + 22), (cx + nw + 2, cy + 52, 0), (cx - nw - 1, cy + 52, 0)])
        d.path(neck, fill=self.skin_shade, stroke=self.line, sw=1.3)
        # the chin's shadow on the neck
        d.path(smooth([(cx - nw - 1, cy + 30), (self.ax, cy + 46), (cx + nw + 2, cy + 30), (cx + nw + 2, cy + 24),
                       (cx - nw - 1, cy + 24)]), fill=lerp_colour(self.skin_shade, self.skin_line, 0.35))
        if ears:
            W = self.c.get("half_width", 29.0)
            for side in (-1, 1):
                ex = cx + side * (W - 1) + (self.turn * 0.6 if side < 0 else 0)
                ear = smooth([(ex, cy - 1), (ex + side * 5.5, cy - 3), (ex + side * 6.5, cy + 6), (ex + side * 3, cy + 15),
                              (ex - side * 1, cy + 16)])
                d.path(ear, fill=self.skin, stroke=self.line, sw=1.2)
                d.path(smooth([(ex + side * 1.5, cy + 2), (ex + side * 4, cy + 1), (ex + side * 4.2, cy + 7),
                               (ex + side * 2, cy + 11)], closed=False), stroke=self.skin_line, sw=0.8)
        fp = self.face_path()
        d.cel(fp, self.skin, self.skin_shade, self.line, sw=1.5, off=(5.0, 1.5))
        self.face_clip = d.clip(fp)

    def cast_shadow(self, d_path, dy=4.0, dx=1.0):
        """The shadow a form (bangs, a hat brim) casts on the face: the form moved down, clipped
        to the face."""
        self.doc.path(d_path, fill=self.skin_shade, clip_path=self.face_clip,
                      transform="translate(%s %s)" % (fmt(dx), fmt(dy)))

    # ------------------------------------------------------------------------------------------
    # Eyes. u runs from the inner corner (0) to the outer corner (1); side -1 is the viewer-left
    # eye (its outer corner on the left).
    def eyes(self):
        far, near = self.eye_centres()
        e = self.c["eye"]
        w, h = e.get("w", 16.0), e.get("h", 13.0)
        style = self.m.eyes
        for side, (ex, ey), ws in ((-1, far, 1 - 0.03 * self.turn), (1, near, 1.0)):
            self.eye(ex, ey, side, w * ws, h, style)

    def lids(self, ex, ey, side, w, h):
        """Upper and lower lid points of an open eye, shaped by the mood's lid settings."""
        mm = self.m.more
        e = self.c["eye"]
        open_k = mm.get("open", 1.0)
        h = h * open_k
        lid_in = mm.get("lid_in", 0.0) + e.get("lid_in", 0.0)     # lowers the inner end (angry, stern)
        lid_out = mm.get("lid_out", 0.0) + e.get("lid_out", 0.0)  # lowers the outer end (sad, gentle)
        lid_top = mm.get("lid_top", 0.0)                           # lowers the whole lid (weary, smug)
        slant = e.get("slant", 0.0)                                # raises the outer corner

        def X(u):
            return ex + side * (u - 0.5) * w

        top = [
            (X(-0.02), ey + h * 0.18 + lid_in * 0.5 + lid_top * 0.3),
            (X(0.25), ey - h * 0.32 + lid_in + lid_top * 0.8),
            (X(0.6), ey - h * 0.5 + lid_in * 0.35 + lid_out * 0.3 + lid_top),
            (X(0.9), ey - h * 0.36 + lid_out - slant + lid_top * 0.8),
            (X(1.04), ey - h * 0.02 + lid_out * 0.8 - slant),
        ]
        bottom = [
            (X(1.0), ey + h * 0.12 - slant * 0.4),
            (X(0.72), ey + h * 0.46),
            (X(0.35), ey + h * 0.5),
            (X(0.04), ey + h * 0.26),
        ]
        return top, bottom, h

    def eye(self, ex, ey, side, w, h, style):
        d = self.doc
        e = self.c["eye"]
        iris = e["iris"]             # dark, mid, light
        lash = e.get("lash", self.line)
        lw = e.get("lash_width", 2.6)
        look = self.m.look
        if style in ("happy", "closed", "squeeze", "swirl", "wince"):
            self.closed_eye(ex, ey, side, w, h, style, lash, lw)
            return
        top, bottom, h2 = self.lids(ex, ey, side, w, h)
        white = smooth([top[0]] + top[1:] + bottom[1:], closed=True)
        d.path(white, fill=WHITE)
        clip = d.clip(white)
        # iris and pupil
        small = style == "wide"
        irx = w * (0.24 if small else e.get("iris_w", 0.31))
        iry = h2 * (0.36 if small else 0.5)
        icx = ex + look[0] * w * 0.18 - side * w * 0.02
        icy = ey + h2 * 0.06 + look[1] * h2 * 0.15
        if style == "dot":
            d.path(ellipse(icx, icy, w * 0.09, h2 * 0.14), fill=iris[0], clip_path=clip)
        elif style == "glow":
            d.path(ellipse(icx, icy, irx, iry), fill=d.radial([(0, "#fff8a0"), (0.4, "#ff4020"), (1, "#600010")],
                                                               icx, icy, iry), clip_path=clip)
            d.path(ellipse(icx, icy, irx * 0.22, iry * 0.75), fill="#300008", clip_path=clip)
        else:
            g = d.linear([(0, iris[0]), (0.45, iris[1]), (1, iris[2])], icx, icy - iry, icx, icy + iry)
            d.path(ellipse(icx, icy, irx, iry), fill=g, stroke=iris[0], sw=0.8, clip_path=clip)
            d.path(ellipse(icx, icy + iry * 0.05, irx * 0.5, iry * 0.55), fill=lerp_colour(iris[0], "#000000", 0.45),
                   clip_path=clip)
            # the lower glow of the iris
            d.path(ellipse(icx, icy + iry * 0.55, irx * 0.7, iry * 0.3), fill=iris[2], opacity="0.55", clip_path=clip)
            # the shadow of the upper lid on the eye
            d.path(smooth(top + [(top[-1][0], top[-1][1] + h2 * 0.25), (top[2][0], top[2][1] + h2 * 0.3),
                                 (top[0][0], top[0][1] + h2 * 0.2)]),
                   fill=lerp_colour(iris[0], "#8090b0", 0.5), opacity="0.45", clip_path=clip)
            hx = icx - irx * 0.35
            d.path(ellipse(hx, icy - iry * 0.4, irx * 0.36, iry * 0.26, angle=-20), fill="#ffffff", clip_path=clip)
            d.path(ellipse(icx + irx * 0.4, icy + iry * 0.35, irx * 0.16, iry * 0.12), fill="#ffffff", clip_path=clip)
            if style == "teary":
                d.path(smooth([bottom[0], bottom[1], bottom[2], bottom[3],
                               (bottom[2][0], bottom[2][1] - h2 * 0.22), (bottom[1][0], bottom[1][1] - h2 * 0.22)]),
                       fill="#c8ecff", opacity="0.75", clip_path=clip)
                d.path(ellipse(icx + irx * 0.2, icy + iry * 0.1, irx * 0.2, iry * 0.15), fill="#ffffff", clip_path=clip)
        # upper lash: thick, heavier at the outer end, with a flick past the corner
        flick = e.get("flick", 2.5)
        spine = [top[0], top[1], top[2], top[3], top[4],
                 (top[4][0] + side * flick, top[4][1] + e.get("flick_drop", -0.8))]
        widths = [0.6, lw * 0.7, lw, lw * 1.05, lw * 0.9, 0.2]
        d.path(ribbon(spine, widths), fill=lash)
        # lower lash: a thin stroke on the outer half (left out of the small icons, where it blurs)
        lo = e.get("lower", 1.0)
        if lo:
            d.path(smooth([bottom[0], bottom[1], bottom[2]], closed=False), stroke=lash, sw=(0.9 * lo),
                   opacity="0.85")
        if e.get("lid_crease", True) and style not in ("wide", "dot"):
            cr = [(p[0], p[1] - h2 * 0.22) for p in top[1:4]]
            d.path(smooth(cr, closed=False), stroke=self.skin_line, sw=0.8, opacity="0.7")

    def closed_eye(self, ex, ey, side, w, h, style, lash, lw):
        d = self.doc

        def X(u):
            return ex + side * (u - 0.5) * w

        if style == "happy":          # a smiling arc, the lids pushed up by the cheeks
            spine = [(X(-0.05), ey + h * 0.2), (X(0.3), ey - h * 0.12), (X(0.65), ey - h * 0.15), (X(1.05), ey + h * 0.22)]
            d.path(ribbon(spine, [0.5, lw * 1.0, lw * 1.1, 0.5]), fill=lash)
        elif style == "closed":       # calm closed eye with lashes hanging down
            spine = [(X(-0.02), ey + h * 0.05), (X(0.35), ey + h * 0.3), (X(0.7), ey + h * 0.28), (X(1.05), ey + h * 0.02)]
            d.path(ribbon(spine, [0.5, lw * 0.9, lw * 1.0, 0.4]), fill=lash)
            for u in (0.55, 0.8, 0.98):
                x0, y0 = X(u), ey + h * (0.3 if u < 0.9 else 0.15)
                d.path(poly([(x0, y0), (x0 + side * 1.8, y0 + 2.8)], closed=False), stroke=lash, sw=0.9)
        elif style == "wince":        # pressed shut in pain or effort
            spine = [(X(0.0), ey + h * 0.1), (X(0.5), ey + h * 0.05), (X(1.05), ey - h * 0.05)]
            d.path(ribbon(spine, [0.6, lw * 1.1, 0.5]), fill=lash)
            d.path(smooth([(X(0.15), ey + h * 0.35), (X(0.6), ey + h * 0.3), (X(0.95), ey + h * 0.2)], closed=False),
                   stroke=lash, sw=1.0)
        elif style == "squeeze":      # > <
            pts = [(X(1.0), ey - h * 0.35), (X(0.08), ey + h * 0.02), (X(1.0), ey + h * 0.38)]
            d.path(poly(pts, closed=False), stroke=lash, sw=(lw * 0.95), stroke_linejoin="miter")
        elif style == "swirl":
            pts = []
            for i in range(40):
                a = i * 0.5
                r = (w * 0.48) * (1 - i / 44.0)
                pts.append((ex + side * r * math.cos(a), ey + r * math.sin(a) * 0.85))
            d.path(ellipse(ex, ey, w * 0.5, h * 0.5), fill=WHITE, stroke=lash, sw=1.2)
            d.path(smooth(pts, closed=False), stroke=lash, sw=1.1)

    # ------------------------------------------------------------------------------------------
    BROWS = {                 # inner end, arch, outer end (pixels, + down)
        "neutral": (0.0, 0.0, 1.0),
        "angry": (5.0, 0.5, -2.5),
        "firm": (2.5, 0.5, -0.5),
        "worried": (-3.0, 0.5, 3.5),
        "up": (-3.5, -4.0, -1.0),
        "high": (-5.0, -6.0, -2.0),
        "relaxed": (0.5, -1.0, 2.0),
        "sad": (-4.0, 0.0, 4.0),
    }

    def brows(self):
        b = self.c["brow"]
        colour = b.get("colour", self.line)
        far, near = self.eye_centres()
        e = self.c["eye"]
        w = e.get("w", 16.0)
        name = self.m.brows
        for side, (ex, ey) in ((-1, far), (1, near)):
            kind = name
            if isinstance(name, tuple):      # (far, near) for an uneven look (smug, puzzled)
                kind = name[0] if side < 0 else name[1]
            inner, arch, outer = self.BROWS[kind]
            by = ey - b.get("y", 12.0)
            bl = b.get("length", 1.15) * w
            bi = ex - side * (bl * 0.45 - b.get("inset", 0.0))

            def X(u):
                return bi + side * u * bl

            spine = [(X(0), by + inner), (X(0.45), by - 2.0 + arch + (inner + outer) * 0.3),
                     (X(1.0), by + 2.5 + outer)]
            th = b.get("thick", 2.6)
            shape = ribbon(spine, [th, th * 0.9, 0.25])
            d = self.doc
            if b.get("halo"):     # a thin rim keeps a dark brow readable over dark bangs
                d.path(shape, stroke=b["halo"], sw=1.2)
            d.path(shape, fill=colour)

    # ------------------------------------------------------------------------------------------
    def nose(self):
        d, ax, cy = self.doc, self.ax, self.cy
        n = self.c.get("nose", {})
        ny = cy + n.get("y", 19.0)
        size = n.get("size", 1.0)
        d.path(smooth([(ax + 1.5 * size, ny - 5 * size), (ax - 0.6, ny - 1 * size), (ax - 2.2 * size, ny + 0.6)],
                      closed=False), stroke=self.skin_line, sw=1.0, opacity="0.8")
        d.path(ellipse(ax - 2.0 * size, ny + 0.5, 0.7 * size, 0.5 * size), fill=self.skin_line, opacity="0.6")

    def mouth(self, kind=None):
        d = self.doc
        kind = kind or self.m.mouth
        mo = self.c.get("mouth", {})
        mx = self.ax - 1.0 + mo.get("x", 0.0)
        my = self.cy + mo.get("y", 30.0)
        mw = mo.get("w", 10.0) * self.m.more.get("mouth_w", 1.0)
        line = self.skin_line if mo.get("soft", False) else self.line
        lsw = 1.3
        inside = mo.get("inside", MOUTH_DARK)
        if kind == "smile":
            d.path(smooth([(mx - mw * 0.5, my - 1.2), (mx, my + 1.4), (mx + mw * 0.5, my - 1.8)], closed=False),
                   stroke=line, sw=lsw)
        elif kind == "line":
            d.path(smooth([(mx - mw * 0.4, my), (mx, my + 0.3), (mx + mw * 0.4, my - 0.2)], closed=False),
                   stroke=line, sw=lsw)
        elif kind == "frown":
            d.path(smooth([(mx - mw * 0.45, my + 1.2), (mx, my - 0.8), (mx + mw * 0.45, my + 1.0)], closed=False),
                   stroke=line, sw=lsw)
        elif kind == "smirk":
            d.path(smooth([(mx - mw * 0.45, my + 0.2), (mx + mw * 0.1, my + 0.9), (mx + mw * 0.55, my - 2.4)],
                          closed=False), stroke=line, sw=lsw)
        elif kind == "wavy":
            pts = [(mx - mw * 0.55 + i * mw * 0.22, my + (1.2 if i % 2 else -1.0)) for i in range(6)]
            d.path(smooth(pts, closed=False), stroke=line, sw=lsw)
        elif kind == "cat":
            d.path(smooth([(mx - mw * 0.55, my - 1.5), (mx - mw * 0.28, my + 1.8), (mx, my - 0.5, 0),
                           (mx + mw * 0.28, my + 1.8), (mx + mw * 0.55, my - 1.5)], closed=False), stroke=line, sw=lsw)
        elif kind in ("open", "talk", "shout", "scream", "o", "grin", "grit", "laugh", "gasp", "fang", "evil", "wail"):
            self.open_mouth(kind, mx, my, mw, line, lsw, inside)

    def open_mouth(self, kind, mx, my, mw, line, lsw, inside):
        d = self.doc
        if kind == "o":
            shape = ellipse(mx, my + 1.5, mw * 0.22, 2.8)
        elif kind == "gasp":
            shape = smooth([(mx - mw * 0.3, my), (mx + mw * 0.3, my - 0.5), (mx + mw * 0.25, my + 5), (mx - mw * 0.25, my + 5)])
        elif kind == "talk":
            shape = smooth([(mx - mw * 0.4, my - 0.5), (mx + mw * 0.4, my - 1), (mx + mw * 0.1, my + 3.2),
                            (mx - mw * 0.15, my + 3.2)])
        elif kind == "open":      # a happy open mouth: flat top, round bottom
            shape = smooth([(mx - mw * 0.55, my - 1.5, 0), (mx, my - 0.6), (mx + mw * 0.55, my - 2.0, 0),
                            (mx + mw * 0.25, my + 4.5), (mx - mw * 0.2, my + 4.8)])
        elif kind == "laugh":
            shape = smooth([(mx - mw * 0.65, my - 2.2, 0), (mx, my - 1.0), (mx + mw * 0.65, my - 2.8, 0),
                            (mx + mw * 0.3, my + 7), (mx - mw * 0.3, my + 7.2)])
        elif kind == "shout":
            shape = smooth([(mx - mw * 0.55, my - 2.5), (mx + mw * 0.55, my - 3.0), (mx + mw * 0.45, my + 6.5),
                            (mx, my + 8.0), (mx - mw * 0.45, my + 6.5)])
        elif kind == "scream":
            shape = smooth([(mx - mw * 0.45, my - 3.0), (mx + mw * 0.45, my - 3.5), (mx + mw * 0.55, my + 8),
                            (mx, my + 11), (mx - mw * 0.5, my + 8)])
        elif kind == "wail":      # a wobbly crying mouth
            shape = smooth([(mx - mw * 0.55, my + 1.5, 0), (mx - mw * 0.2, my - 2.0), (mx + mw * 0.2, my - 2.2),
                            (mx + mw * 0.55, my + 1.2, 0), (mx + mw * 0.3, my + 5.5), (mx - mw * 0.3, my + 5.5)])
        elif kind in ("grin", "fang", "evil"):
            lift = 2.5 if kind == "evil" else 1.0
            shape = smooth([(mx - mw * 0.65, my - 2.0 - lift, 0), (mx, my - 0.8), (mx + mw * 0.7, my - 3.2 - lift, 0),
                            (mx + mw * 0.35, my + 4.0), (mx - mw * 0.3, my + 3.8)])
        else:                     # grit: clenched teeth
            shape = smooth([(mx - mw * 0.6, my - 1.5, 0), (mx + mw * 0.6, my - 2.0, 0), (mx + mw * 0.55, my + 3.5, 0),
                            (mx - mw * 0.55, my + 3.8, 0)])
        d.path(shape, fill=inside)
        clip = d.clip(shape)
        if kind in ("open", "shout", "scream", "laugh", "talk", "wail"):
            d.path(ellipse(mx + 0.5, my + (9 if kind == "scream" else 7 if kind in ("shout", "laugh") else 4.5),
                           mw * 0.32, 3.4), fill=TONGUE, clip_path=clip)
        if kind in ("shout", "scream", "laugh", "grin", "fang", "evil", "wail"):
            d.path(poly([(mx - mw, my - 6), (mx + mw, my - 6), (mx + mw, my - 0.6 if kind != "laugh" else my - 0.9),
                         (mx - mw, my - 0.2)]), fill=TEETH, clip_path=clip)
        if kind in ("fang", "evil"):
            fx = mx + mw * 0.3
            d.path(poly([(fx - 1.4, my - 2), (fx + 1.4, my - 2.2), (fx, my + 1.8)]), fill=TEETH, stroke=line, sw=0.5)
        if kind == "grit":
            d.path(shape, fill=TEETH)
            d.path(poly([(mx - mw, my + 1.0), (mx + mw, my + 0.7)], closed=False), stroke="#9a8a90", sw=0.7,
                   clip_path=clip)
            for i in (-2, -1, 0, 1, 2):
                x = mx + i * mw * 0.22
                d.path(poly([(x, my - 3), (x, my + 4)], closed=False), stroke="#9a8a90", sw=0.6, clip_path=clip)
        d.path(shape, stroke=line, sw=lsw)

    # ------------------------------------------------------------------------------------------
    def extras(self):
        d, m = self.doc, self.m
        far, near = self.eye_centres()
        cx, cy = self.cx, self.cy
        if "blush" in m.extras or "blush_strong" in m.extras:
            strong = "blush_strong" in m.extras
            for (ex, ey) in (far, near):
                bx, by = ex + (1.5 if ex > self.ax else -0.5), ey + 11
                g = d.radial([(0, BLUSH, 0.75 if strong else 0.55), (1, BLUSH, 0)], bx, by, 9)
                d.path(ellipse(bx, by, 9, 5), fill=g)
                for i in range(3 if strong else 2):
                    x = bx - 3 + i * 3
                    d.path(poly([(x + 1.4, by - 1.8), (x - 0.6, by + 1.8)], closed=False), stroke="#e0405a",
                           sw=0.8)
        if "red_face" in m.extras:
            d.path(self.face_path(), fill=d.linear([(0, "#ff3030", 0.45), (0.55, "#ff3030", 0.2), (1, "#ff3030", 0)],
                                                   0, cy - 35, 0, cy + 30))
        if "pale" in m.extras:        # the blood drains from the face
            d.path(self.face_path(), fill=d.linear([(0, "#3040a0", 0.6), (0.5, "#5060c0", 0.25), (1, "#5060c0", 0)],
                                                   0, cy - 30, 0, cy + 20), clip_path=self.face_clip)
            for i in range(7):
                x = cx - 20 + i * 6.5
                d.path(poly([(x, cy - 30), (x, cy - 12 + (i % 2) * 5)], closed=False), stroke="#2a2a70",
                       sw=0.9, clip_path=self.face_clip)
        if "dark_eyes" in m.extras:   # a shadow over the eyes (menace, possession)
            d.path(self.face_path(), fill=d.linear([(0, "#200030", 0.75), (0.5, "#200030", 0.5), (1, "#200030", 0)],
                                                   0, cy - 30, 0, cy + 16), clip_path=self.face_clip)

    def after(self):
        """Marks drawn over everything: sweat, anger marks, tears, sparkles."""
        d, m = self.doc, self.m
        far, near = self.eye_centres()
        cx, cy = self.cx, self.cy
        if "sweat" in m.extras:
            sweat_drop(d, cx + 27, cy - 18, 1.0)
        if "sweats" in m.extras:
            sweat_drop(d, cx + 29, cy - 16, 1.1)
            sweat_drop(d, cx - 31, cy - 6, 0.8)
            sweat_drop(d, cx + 33, cy + 4, 0.65)
        if "vein" in m.extras:
            vx, vy = self.c.get("vein_at", (22, -30))
            anger_mark(d, cx + vx, cy + vy, 7.0)
        if "tears" in m.extras or "streams" in m.extras:
            for (ex, ey), s in ((far, -1), (near, 1)):
                if "streams" in m.extras:
                    x0 = ex + s * 3
                    d.path(smooth([(x0 - 2.5, ey + 4), (x0 + 2.5, ey + 4), (x0 + 3.2, ey + 30), (x0 - 2.2, ey + 30)]),
                           fill="#a8dcff", stroke="#3a78c0", sw=0.8, opacity="0.9")
                else:
                    tx, ty = ex + s * 5, ey + 7
                    d.path(smooth([(tx, ty, 0), (tx + 2.2, ty + 5), (tx, ty + 7.5), (tx - 2.2, ty + 5)]), fill="#c8ecff",
                           stroke="#3a78c0", sw=0.7)
        if "sparkle" in m.extras:
            for x, y, r in ((cx - 46, cy - 30, 6), (cx + 44, cy - 38, 4.5), (cx + 50, cy - 10, 3)):
                d.path(star(x, y, r, r * 0.22), fill="#fffbe0", stroke="#e0a020", sw=0.6)
        if "shock_lines" in m.extras:     # the jolt marks beside the head
            for s in (-1, 1):
                x = cx + s * 40
                for i in range(3):
                    y = cy - 34 + i * 7
                    d.path(poly([(x, y), (x + s * 7, y - 4 + i * 2)], closed=False), stroke=self.line, sw=1.6)
        if "swirl_mark" in m.extras:      # confusion above the head
            pts = []
            for i in range(30):
                a = i * 0.45
                r = 7 * (1 - i / 34.0)
                pts.append((cx + 36 + r * math.cos(a), cy - 44 + r * math.sin(a) * 0.8))
            d.path(smooth(pts, closed=False), stroke="#4a3a70", sw=1.2)


def sweat_drop(d, x, y, s):
    shape = smooth([(x, y - 7 * s, 0), (x + 3.6 * s, y + 0.5 * s), (x, y + 4.2 * s), (x - 3.6 * s, y + 0.5 * s)])
    d.path(shape, fill=d.linear([(0, SWEAT[2]), (1, SWEAT[1])], x, y - 7 * s, x, y + 4 * s), stroke=SWEAT[0],
           sw=1.1)
    d.path(ellipse(x - 1.2 * s, y + 0.4 * s, 0.8 * s, 1.4 * s), fill="#ffffff")


def anger_mark(d, x, y, r):
    """The popping vein: four curved chevrons pointing at a common centre."""
    for q in range(4):
        a = q * math.pi / 2
        ca, sa = math.cos(a), math.sin(a)

        def at(u, v):
            return (x + u * ca - v * sa, y + u * sa + v * ca)

        d.path(smooth([at(r, r * 0.42), at(r * 0.45, r * 0.36), at(r * 0.3, r * 0.3), at(r * 0.36, r * 0.45),
                       at(r * 0.42, r)], closed=False), stroke=VEIN, sw=2.0)


# ----------------------------------------------------------------------------------------------
# Backdrops: every portrait is opaque (it is copied whole). The mood sets the backdrop, the
# character its colours (`tint`: light, mid, dark).
def backdrop(doc, kind, tint, seed=1, w=150, h=150):
    light, mid, dark = tint
    cx, cy = w * 0.5, h * 0.42
    if kind == "calm":
        doc.rect(0, 0, w, h, doc.linear([(0, light), (0.65, mid), (1, dark)], 0, 0, w * 0.3, h))
        # soft light from the upper left and a few pale bands
        doc.path(ellipse(w * 0.25, h * 0.2, w * 0.55, h * 0.45),
                 fill=doc.radial([(0, "#ffffff", 0.35), (1, "#ffffff", 0)], w * 0.25, h * 0.2, w * 0.55))
        for i in range(4):
            x = -20 + i * 45
            doc.path(poly([(x, h), (x + 60, 0), (x + 72, 0), (x + 12, h)]), fill="#ffffff", opacity="0.06")
    elif kind == "bright":        # delight: light rays and bubbles
        doc.rect(0, 0, w, h, doc.radial([(0, "#ffffff"), (0.35, light), (1, mid)], cx, cy, w * 0.8))
        rays(doc, cx, cy, 10, w, 18, 5, "#ffffff", seed, opacity=0.35)
        import random as _r
        rnd = _r.Random(seed)
        for _ in range(12):
            x, y, r = rnd.random() * w, rnd.random() * h, 3 + rnd.random() * 8
            doc.path(ellipse(x, y, r, r), fill="#ffffff", opacity=fmt(0.25 + rnd.random() * 0.3))
            doc.path(ellipse(x, y, r, r), stroke="#ffffff", sw=0.8, opacity="0.6")
    elif kind == "burst":         # resolve: a hot sunburst
        doc.rect(0, 0, w, h, doc.radial([(0, light), (0.5, mid), (1, dark)], cx, cy, w * 0.8))
        rays(doc, cx, cy, 0, w * 1.1, 16, 7, light, seed, opacity=0.45)
    elif kind == "shock":         # surprise: dark with concentration lines
        doc.rect(0, 0, w, h, doc.radial([(0, light), (0.45, mid), (1, dark)], cx, cy, w * 0.75))
        rays(doc, cx, cy, w * 0.38, w, 70, 1.4, "#ffffff", seed, opacity=0.7)
    elif kind == "gloom":         # despair, panic: vertical gloom lines
        doc.rect(0, 0, w, h, doc.linear([(0, dark), (0.6, mid), (1, light)], 0, 0, 0, h))
        for i in range(22):
            x = i * 7 + (i * 37 % 5)
            doc.path(poly([(x, 0), (x + 2.2, 0), (x + 1.4, h * (0.35 + (i * 13 % 7) / 10.0)), (x + 0.8, h * 0.3)]),
                     fill="#000000", opacity="0.28")
    elif kind == "rage":          # fury: red with flames
        doc.rect(0, 0, w, h, doc.linear([(0, "#ffe060"), (0.35, "#ff6010"), (1, "#600008")], 0, h, 0, 0))
        import random as _r
        rnd = _r.Random(seed)
        for i in range(9):
            x = i * 19 - 6 + rnd.random() * 6
            fh = h * (0.45 + rnd.random() * 0.35)
            doc.path(smooth([(x - 10, h + 2), (x - 7, h - fh * 0.5), (x + rnd.random() * 6 - 3, h - fh, 0),
                             (x + 6, h - fh * 0.45), (x + 11, h + 2)]), fill="#ffb020", opacity="0.5")
    elif kind == "dark":          # menace, possession
        doc.rect(0, 0, w, h, doc.radial([(0, mid), (0.5, dark), (1, "#000000")], cx, cy, w * 0.8))
        import random as _r
        rnd = _r.Random(seed)
        for i in range(14):
            a = rnd.random() * 6.28
            r0 = 30 + rnd.random() * 30
            pts = [(cx + math.cos(a) * r0, cy + math.sin(a) * r0)]
            for j in range(4):
                a += 0.35
                r0 += 14
                pts.append((cx + math.cos(a) * r0, cy + math.sin(a) * r0))
            doc.path(smooth(pts, closed=False), stroke=light, sw=1.4 + rnd.random() * 2, opacity="0.35")
    elif kind == "soft":          # shyness: pale pink with hearts of light
        doc.rect(0, 0, w, h, doc.linear([(0, light), (1, mid)], 0, 0, 0, h))
        import random as _r
        rnd = _r.Random(seed)
        for _ in range(16):
            x, y, r = rnd.random() * w, rnd.random() * h, 2 + rnd.random() * 6
            doc.path(ellipse(x, y, r, r), fill=doc.radial([(0, "#ffffff", 0.8), (1, "#ffffff", 0)], x, y, r))
    elif kind == "water":
        doc.rect(0, 0, w, h, doc.linear([(0, "#a8d8f0"), (0.45, "#4a9ad0"), (1, "#0a3a70")], 0, 0, 0, h))
    else:
        raise ValueError(kind)
