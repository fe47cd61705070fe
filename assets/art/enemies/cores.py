"""The bosses' cores: the glowing heart the player aims at is a make of its own on every boss (a
turbine, a gyroscope, a sliding eye, a crystal, a coil, a plasma capsule, a furnace grate, a cluster
of lenses), so no two bosses show the same orb in a ring. Each paints onto an `Art` round (cx, cy);
`glow` is the ramp that tells the boss's phase, `hot` how bright it burns in this frame."""
import math

from bosskit import BLACK, GUNMETAL, HULL, OBSIDIAN, RUST, STEEL, WHITE


def _band(a, cx, cy, rx, ry, angle, width):
    """The pixels of an elliptical band turned by `angle` degrees."""
    t = math.radians(angle)
    ct, st = math.cos(t), math.sin(t)
    ix, iy = max(0.5, rx - width), max(0.5, ry - width)
    out = set()
    r = int(max(rx, ry)) + 2
    for y in range(int(cy) - r, int(cy) + r + 1):
        for x in range(int(cx) - r, int(cx) + r + 1):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            u, v = dx * ct + dy * st, -dx * st + dy * ct
            if (u / rx) ** 2 + (v / ry) ** 2 <= 1 and (u / ix) ** 2 + (v / iy) ** 2 > 1 and a.inside(x, y):
                out.add((x, y))
    return out


def turbine(a, cx, cy, r, glow, hot, frame, blades=6):
    """Curved fan blades in a steel shroud, spinning over a glowing intake; each frame turns them
    half a blade on."""
    a.part(a.disc(cx, cy, r), STEEL, bevel=2, base=3)
    a.part(a.disc(cx, cy, r - 2.5), BLACK, "flat", base=0, cast=False)
    a.glow(cx, cy, r - 3, glow, hot=hot, socket=0)
    step = 360.0 / blades
    for i in range(blades):
        t0 = math.radians(i * step + frame * step / 2)
        t1 = t0 + math.radians(step * 0.45)
        inner, outer = r * 0.32, r - 2.5
        pts = [(cx + inner * math.cos(t0), cy + inner * math.sin(t0)),
               (cx + outer * math.cos(t0 + 0.35), cy + outer * math.sin(t0 + 0.35)),
               (cx + outer * math.cos(t1 + 0.35), cy + outer * math.sin(t1 + 0.35)),
               (cx + inner * math.cos(t1), cy + inner * math.sin(t1))]
        a.part(a.poly(pts), GUNMETAL, bevel=1, base=3, cast=False)
    a.part(a.disc(cx, cy, r * 0.3), STEEL, "dome", lo=2, hi=5)


def gyroscope(a, cx, cy, r, glow, hot, angle):
    """A blazing ball held in two crossed gimbal rings that turn with `angle`."""
    a.part(a.disc(cx, cy, r), GUNMETAL, bevel=2, base=2)
    a.part(a.disc(cx, cy, r - 2), BLACK, "flat", base=0, cast=False)
    a.part(_band(a, cx, cy, r - 2, (r - 2) * 0.42, angle + 45, 2.2), STEEL, "flat", base=4, rim=False,
           cast=False)
    a.glow(cx, cy, r * 0.58, glow, hot=hot, socket=0)
    a.part(_band(a, cx, cy, r - 1.5, (r - 1.5) * 0.42, angle - 45, 2.4), STEEL, "pillow", bevel=1, base=5,
           cast=False)
    for s in (-1, 1):
        t = math.radians(angle - 45)
        a.rivet(int(cx + s * (r - 2.5) * math.cos(t)), int(cy + s * (r - 2.5) * math.sin(t)))


def mono_eye(a, cx, cy, half, glow, hot, pos):
    """One eye sliding along an armoured visor slit; `pos` -1..1 is where it looks."""
    a.part(a.capsule(cx - half, cy, cx + half, cy, 9), GUNMETAL, "pillow", bevel=2, base=3)
    slit = a.capsule(cx - half + 1, cy, cx + half - 1, cy, 5)
    a.part(slit, BLACK, "flat", base=0, cast=False)
    ex = cx + pos * (half - 2.5)
    # the slit glows faintly where the eye has swept
    a.paint([p for p in slit if abs(p[0] + 0.5 - ex) < half * 0.8 and p[1] == int(cy)], glow, 1)
    a.glow(ex, cy, 3.2, glow, hot=hot, socket=0)
    a.setlv([(int(ex) - 1, int(cy) - 1)], 5)
    for s in (-1, 1):
        a.part(a.rect(cx + s * half - 1, cy - 5, cx + s * half + 1, cy + 5), STEEL, bevel=1, base=3, cast=False)


def crystal_heart(a, cx, cy, r, glow, hot):
    """A faceted black crystal with fire running in its facet edges and a burning heart."""
    top, left, right = (cx, cy - r * 1.25), (cx - r, cy - r * 0.2), (cx + r, cy - r * 0.2)
    bl, br, bottom = (cx - r * 0.55, cy + r * 0.75), (cx + r * 0.55, cy + r * 0.75), (cx, cy + r * 1.15)
    a.part(a.poly([top, right, br, bottom, bl, left]), OBSIDIAN, bevel=1, base=2)
    mid = (cx, cy - r * 0.1)
    for k, (p, q) in enumerate(((top, right), (right, br), (br, bottom), (bottom, bl), (bl, left), (left, top))):
        a.part(a.poly([p, q, mid]), OBSIDIAN, "flat", base=(4, 3, 2, 1, 2, 3)[k], rim=False, cast=False)
    level = 4 if hot >= 1 else 3
    for p in (top, right, br, bottom, bl, left):
        a.paint(a.line_px(p[0], p[1], mid[0], mid[1]), glow, level - 1)
    a.glow(mid[0], mid[1], r * 0.38, glow, hot=hot, socket=0)


def coil_chamber(a, cx, cy, r, glow, hot, frame):
    """A charging chamber: copper windings round a white-hot bore, four electrodes that arc by
    turns."""
    a.part(a.disc(cx, cy, r), GUNMETAL, bevel=3, base=3)
    for rr in (r - 2, r - 5, r - 8):
        a.part(a.ring(cx, cy, rr - 2, rr), RUST, "pillow", bevel=1, base=3, cast=False)
    a.part(a.disc(cx, cy, r - 10), BLACK, "flat", base=0, cast=False)
    a.glow(cx, cy, max(2.0, r - 11), glow, hot=hot, socket=0)
    for i in range(4):
        t = math.radians(45 + 90 * i)
        ex, ey = cx + (r - 1) * math.cos(t), cy + (r - 1) * math.sin(t)
        a.part(a.disc(ex, ey, 2.6), STEEL, "dome", lo=2, hi=5, cast=False)
        if (i + frame) % 2 == 0:
            a.paint(a.line_px(ex, ey, cx + (r - 10) * math.cos(t), cy + (r - 10) * math.sin(t)), glow, 4)


def plasma_capsule(a, cx, cy, w, h, glow, hot):
    """A tall glass capsule with a column of plasma in it, held by steel bands."""
    a.part(a.ellipse(cx, cy, w, h), HULL, bevel=2, base=3)
    a.part(a.ellipse(cx, cy, w - 2, h - 2), BLACK, "flat", base=0, cast=False)
    a.part(a.ellipse(cx, cy, w - 3, h - 2.5), glow, "radial", lo=1, hi=5 if hot >= 1 else 4, rim=False, cast=False)
    a.setlv(a.ellipse(cx, cy, 1.2, h - 5), 5 if hot >= 1 else 4)
    for dy in (-h * 0.5, 0, h * 0.5):
        a.part(a.rect(cx - w, cy + dy - 1, cx + w + 1, cy + dy + 1), GUNMETAL, bevel=1, base=3, cast=False)
    a.setlv(a.line_px(cx - w + 3, cy - h + 4, cx - w + 3, cy - 3), 4, WHITE)


def furnace_grate(a, cx, cy, w, h, glow, hot, frame_ramp):
    """A furnace behind a grate of heavy slats: its fire shows between them, flaring as it
    breathes."""
    a.part(a.rect(cx - w, cy - h, cx + w, cy + h), frame_ramp, bevel=3, base=3)
    inside = a.rect(cx - w + 3, cy - h + 3, cx + w - 3, cy + h - 3)
    a.part(inside, glow, "radial", lo=1, hi=5 if hot >= 1 else 4, rim=False, cast=False,
           sphere=(cx, cy, w - 2, h - 2))
    for y in range(int(cy - h + 4), int(cy + h - 3), 4):
        a.part(a.rect(cx - w + 3, y, cx + w - 3, y + 2), GUNMETAL, "cyly", axis=(y + 1, 1.3), lo=1, hi=4,
               cast=False)
    for x, y in ((cx - w + 1, cy - h + 1), (cx + w - 2, cy - h + 1), (cx - w + 1, cy + h - 2),
                 (cx + w - 2, cy + h - 2)):
        a.rivet(int(x), int(y))


def lens_triad(a, cx, cy, r, glow, hot):
    """Three small lenses in a triangle, like a spider's eyes."""
    a.part(a.disc(cx, cy, r), GUNMETAL, bevel=1, base=2)
    for i in range(3):
        t = math.radians(-90 + 120 * i)
        a.glow(cx + r * 0.5 * math.cos(t), cy + r * 0.5 * math.sin(t), max(0.9, r * 0.32), glow, hot=hot,
               socket=0)
