"""Materials of the enemy art: a line colour and four shades each, dark to light.

The common materials come from the colour ramps every art group shares, so enemies, ships and
shots are painted from one set of colours; the few that only enemies need are defined here."""
import os
import sys

from pixel import Material, hexc

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from pixelkit import FIRE, RAMPS  # noqa: E402


def shared(name):
    return Material(*RAMPS[name])


# Air force: cold gunmetal hulls with crimson armour.
STEEL = shared("steel")
GUNMETAL = shared("gunmetal")
RED = shared("red")
ORANGE = shared("orange")
GOLD = shared("gold")
# Ground forces: olive drab and desert tan.
OLIVE = shared("olive")
TAN = shared("brown")
RUST = shared("rust")
# Heavy units and bosses.
PURPLE = shared("violet")
TEAL = Material("#06181a", "#0e4046", "#1c7074", "#34aaa6", "#a0ece2")
NAVY = Material("#0a0c1e", "#1a2250", "#2c3a80", "#4a64b4", "#9ab4ec")
DARK = Material("#07060c", "#1a1626", "#2e2a3e", "#4a4662", "#7e789a")
BONE = shared("bone")
# The dark hole of area 8: living tissue.
FLESH = Material("#1c0614", "#4e1038", "#8a2260", "#c84c8c", "#f4a6c8")
BIO = Material("#081a08", "#1c4814", "#367e22", "#68c03c", "#c6f084")
# Lights, eyes and glass.
GLASS = shared("canopy")
AMBER = shared("amber")
EYE = Material("#300000", "#801010", "#e02424", "#ff7a50", "#fff2c8")
GREEN_EYE = Material("#002010", "#0a6020", "#20b040", "#80f070", "#f0ffd0")
CYAN = shared("cyan")
MAGENTA = shared("magenta")

WHITE = hexc("#ffffff")
HOT = hexc("#fff6c8")
# exhaust: dark rim, outer plume, inner plume, core
FLAME = [hexc(FIRE[5]), hexc(FIRE[4]), hexc(FIRE[3]), hexc(FIRE[1])]
STRIPE_Y = hexc("#f0c020")
STRIPE_K = hexc("#1a1614")
