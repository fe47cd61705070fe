"""Who is on each portrait and with which expression (the face strips, pixel art of their own, list
their moods in pixel_faces.py)."""

from face import Mood

# FACE n: (character, mood); the places are painted by places.py.
PORTRAITS = {
    1: ("shou", Mood(mouth="smile")),
    2: ("stacia", Mood(mouth="smile")),
    3: ("sagan", Mood(mouth="smirk", brows=("neutral", "relaxed"))),
    4: ("won", Mood(mouth="smile", brows="relaxed")),
    5: ("nina", Mood(mouth="talk")),
    6: ("sham", Mood(mouth="cat", brows="neutral")),
    # the villain at his scheming: eyes narrowed and sliding aside under a shadowed brow, one brow
    # cocked, a clenched grin under the moustache
    7: ("irairah", Mood(brows=("angry", "up"), mouth="grit", lid_top=2.2, look=(-1.4, 0.3), backdrop="dark",
                        open=0.85, mouth_w=0.75, extras=["dark_eyes"], tint=("#b088ff", "#3a1a6a", "#0a0418"))),
    11: ("irairah_water", Mood(eyes="wide", brows="high", mouth="scream", backdrop="water", extras=["sweats"],
                               open=1.25, look=(0.3, -0.5))),
    12: ("sham", Mood(brows="worried", mouth="talk", extras=["sweat"], lid_top=6.0, backdrop="gloom")),
    13: ("sham", Mood(eyes="swirl", brows="sad", mouth="wail", extras=["bump", "tears"], backdrop="shock", tilt=-8)),
    14: ("shou", Mood(brows="angry", mouth="shout", backdrop="burst", lid_in=1.2, extras=["vein"])),
    15: ("shou", Mood(eyes="wide", brows="high", mouth="gasp", backdrop="shock", extras=["sweat", "shock_lines"],
                     open=1.2, lift=2)),
    16: ("sagan", Mood(mouth="fang", brows=("angry", "up"), lid_top=2.0, backdrop="burst", mouth_w=1.15)),
    17: ("sagan", Mood(eyes="dot", brows="high", mouth="scream", backdrop="gloom", extras=["sweats", "pale",
                                                                                        "shock_lines"],
                      open=1.35, lift=3)),
    18: ("won", Mood(eyes="wide", brows="angry", mouth="shout", backdrop="shock", extras=["sweat", "vein"], open=1.2)),
    19: ("won", Mood(eyes="dot", brows="sad", mouth="wail", backdrop="gloom", extras=["sweats", "pale", "streams"],
                    open=1.3, tilt=5)),
    20: ("irairah", Mood(brows="angry", mouth="grit", backdrop="rage", extras=["vein", "red_face"], lid_in=1.5,
                         mouth_w=1.3)),
    21: ("stacia", Mood(brows="angry", mouth="line", backdrop="burst", lid_in=2.2, open=0.95,
                        tint=("#e0f4ff", "#4a8ae0", "#102a70"))),
    22: ("stacia", Mood(eyes="wide", brows="high", mouth="o", backdrop="shock", extras=["sweat", "pale"], open=1.15,
                        lift=2)),
    23: ("stacia", Mood(eyes="happy", brows="relaxed", mouth="laugh", backdrop="bright", extras=["blush", "sparkle"],
                        tilt=-4, tint=("#fff8e0", "#ffc0e0", "#e070b0"))),
    24: ("stacia", Mood(brows="angry", mouth="shout", backdrop="rage", extras=["vein", "red_face"], lid_in=2.0)),
    25: ("stacia", Mood(eyes="teary", brows="worried", mouth="talk", backdrop="soft", look=(0.2, -1.0),
                        extras=["blush", "tears"],
                        tint=("#f4eaff", "#b8a8e8", "#5a4aa0"))),
    26: ("stacia", Mood(brows="worried", mouth="wavy", backdrop="soft", look=(-1.4, 0.6), extras=["blush_strong", "sweat"],
                        tilt=-6, lid_top=2.5, tint=("#fff0f4", "#ffb8d0", "#d06a90"))),
    27: ("nina", Mood(eyes="happy", brows="relaxed", mouth="laugh", backdrop="bright", extras=["blush", "sparkle"],
                      tilt=5)),
    28: ("nina", Mood(eyes="glow", brows="angry", mouth="evil", backdrop="dark", extras=["dark_eyes"], wild=True,
                      lid_in=1.5, tint=("#ff3060", "#4a0838", "#0a0010"))),
}
