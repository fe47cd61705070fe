"""Who is on each portrait and with which expression, and the ten moods of each pilot's face
strip (the quips pick a column by the situation: calm, alert, attacking, pleased, surprised, hit,
beaten...)."""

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

# Face strips: pilot -> ten moods, column by column.
STRIPS = {
    1: [  # Shou
        Mood(mouth="line"),                                                     # 0 calm
        Mood(mouth="talk", brows="firm"),                                       # 1 alert
        Mood(mouth="shout", brows="angry", lid_in=1.2),                         # 2 attacking
        Mood(mouth="smile", brows="relaxed"),                                   # 3 pleased
        Mood(eyes="wide", brows="high", mouth="gasp", open=1.2),                # 4 surprised
        Mood(eyes="squeeze", brows="sad", mouth="scream"),                      # 5 hit
        Mood(eyes="closed", brows="sad", mouth="frown", extras=["sweat"]),     # 6 beaten
        Mood(brows="angry", mouth="grit", lid_in=1.5),                          # 7 straining
        Mood(eyes="happy", mouth="open"),                                       # 8 glad
        Mood(brows="worried", mouth="wavy", extras=["sweat"], lid_top=2.5),     # 9 weary
    ],
    2: [  # Stacia
        Mood(mouth="smile"),                                                    # 0 content
        Mood(mouth="shout", brows="up"),                                        # 1 eager
        Mood(brows="firm", mouth="talk", lid_in=1.2),                           # 2 firm
        Mood(eyes="happy", mouth="open", brows="relaxed"),                      # 3 happy
        Mood(eyes="happy", mouth="laugh", extras=["blush"]),                    # 4 thrilled
        Mood(eyes="squeeze", brows="sad", mouth="scream"),                      # 5 hit
        Mood(eyes="closed", mouth="open", brows="relaxed", extras=["blush"]),   # 6 blissful
        Mood(brows="angry", mouth="frown", lid_top=2.5),                        # 7 displeased
        Mood(eyes="teary", brows="sad", mouth="wail", extras=["streams"]),      # 8 crying
        Mood(eyes="wide", brows="high", mouth="o", open=1.15),                  # 9 surprised
    ],
    3: [  # Sagan
        Mood(mouth="smirk"),                                                    # 0 easy
        Mood(mouth="fang", brows=("angry", "up"), lid_top=2.0),                 # 1 cocky
        Mood(mouth="shout", brows="angry", lid_in=1.5),                         # 2 fierce
        Mood(eyes="happy", mouth="laugh"),                                      # 3 laughing
        Mood(eyes="squeeze", brows="sad", mouth="scream"),                      # 4 hit
        Mood(eyes="dot", brows="high", mouth="gasp", open=1.3),                 # 5 alarmed
        Mood(eyes="closed", brows="sad", mouth="wail", extras=["sweat"]),       # 6 beaten
        Mood(brows="angry", mouth="grit", lid_in=1.5),                          # 7 straining
        Mood(mouth="grin", brows="relaxed"),                                    # 8 grinning
        Mood(brows="worried", mouth="wavy", extras=["sweat"], lid_top=2.0),     # 9 weary
    ],
}
STRIP_WHO = {1: "shou", 2: "stacia", 3: "sagan"}
