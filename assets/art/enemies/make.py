#!/usr/bin/env python3
"""Writes the enemy sprite sheets as SVG: en_<n>.svg for every drawn sheet, and toku_25.svg (the
shards of a boss's shell, cut from its sheet).

    make.py OUTDIR          write the sheets
    make.py --catalogue     print the EN section of the picture catalogue

The table below is the one source of the sheets' sizes and cell layouts; the catalogue's
EN section is printed from it so the two never drift apart.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bosses  # noqa: E402
import final_bosses  # noqa: E402
import flyers  # noqa: E402
import ground  # noqa: E402
import heavy  # noqa: E402
import large  # noqa: E402
from pixel import Sheet  # noqa: E402
from pixelkit import write_svg  # noqa: E402

# index: (cell width, cell height, columns, rows, cells never drawn, painter, description)
SHEETS = {
    1: (64, 24, 2, 2, '', flyers.en_1,
         'side carrier, kinds 5->12 and 12-13 (launches missiles): row 0 enters from the left and flies right, row 1 enters from the right and flies left; columns 0-1 flicker'),
    2: (32, 32, 2, 1, '', ground.en_2,
         'rotating ground turret, kind 127 (streams bullets round the full circle): columns 0-1 flicker'),
    3: (32, 32, 1, 1, '', flyers.en_3,
         'area-8 look of the small flyers: kind 25 dive-and-fan fighter, 28-29 rising zigzag fighters, 30-39 five-leg formation fighters, 42-43 dive-and-climb fighters (one cell, never animated on this sheet)'),
    4: (48, 48, 2, 1, '', heavy.en_4,
         'side diver, kinds 4->9 and 9-11: slides in from a side, stops, then dashes at the ship; columns 0-1 flicker'),
    5: (64, 64, 1, 1, '', heavy.en_5,
         'heavy fan gunship kind 49 (rises from below, five-way fan); also the area-8 look of kind 50 (swaying beam ship), large enemies 155-156 (leg-path gunships) and 161 (bomb dropper)'),
    6: (32, 32, 5, 6, 'r1-4,c4.r5', bosses.en_6,
         "row 0: power-up carrier, kinds 300-301 (falls, a five-cell swing 0-1-2-3-4-3-2-1), columns 0-4; row 5 columns 0-3: the walking fortress's core body, kind 274 (area 10; it is the piece of the hull 270 it sits on, so it matches the hull's cell), by the boss rule"),
    7: (64, 64, 2, 2, '', heavy.en_7,
         'thrown obstacle, kinds 51-58 (invulnerable spiked mass thrown in from a side): row 0 outside area 8, row 1 in area 8; row 0 is also the body segment of the serpent boss, kinds 260-262; columns 0-1 flicker'),
    8: (48, 48, 1, 1, '', heavy.en_8,
         'bottom sentry, kinds 44->48 and 48: rises or falls to a post, slides sideways and fires a large bullet'),
    9: (32, 32, 2, 1, '', flyers.en_9,
         'straight flyer with timed fire, kinds 16-17 and 27->17: column 0 faces down (enters from the top), column 1 faces up (kind 16 enters from the bottom)'),
    10: (24, 24, 2, 2, '', flyers.en_10,
         'row 0: dropped bomb kind 80 (columns 0-1 flicker), column 0 also the hatch pod kind 82 in area 10; row 1: missile kind 81 dropped by the side carrier (columns 0-1 flicker)'),
    11: (32, 32, 5, 2, 'r0', ground.en_11,
         "ground gun turret, kinds 100-101, drawn from row 1; columns by aim sector: kind 100 (aims to the right) 0 [0,30) 1 [30,60) 2 [-30,0) 3 [-60,-30) 4 [60,90] degrees; kind 101 (aims to the left) 0 [-180,-150) 1 [150,180) 2 [-150,-120) 3 [-120,-90) 4 [120,150); 0 degrees = right, 90 = down; as the two kinds share the cells, each cell carries two barrels, one in the middle of each kind's sector"),
    12: (32, 32, 8, 1, '', ground.en_12,
         'armoured ground gun, kind 130: the barrel shows its aim in eight 30-degree sectors, column c aims at [30c-30, 30c) degrees (0 right, 90 down; column 0 just above right ... column 7 just above left)'),
    13: (32, 32, 1, 2, '', final_bosses.en_13,
         'horizontal beam gun: row 0 area-9 companion 211 on the left wall (nozzle facing right); row 1 the same companion on the right wall and the ground beam guns 102 (fires right) and 103 (fires left), so its nozzles face both ways'),
    14: (32, 32, 1, 1, '', flyers.en_14,
         'area-8 look of the swaying flyers 14-15, 26 and 27->17 and of the swoopers 40-41 (one cell)'),
    15: (32, 32, 5, 1, '', ground.en_15,
         'falling bomb-ship, kind 135 (falls ever faster, explodes on walls, revenge shot): five-cell animation, columns 0-4'),
    16: (64, 64, 2, 1, '', large.en_16,
         'large enemy 150: the circling wheel of six, a saw-rimmed disc; columns 0-1 alternate every 4 frames (the rim turns)'),
    17: (48, 48, 1, 1, '', heavy.en_17,
         'wall bouncer, kind 106: moves sideways between walls'),
    18: (48, 48, 2, 3, '', large.en_18,
         'gunships, large enemies 151-153: row 0 kind 153 (a narrow interceptor behind one long gun: tracks and fires six aimed shots), row 1 kind 151 (a wide hull between two emitter pontoons: twin beam from its edges), row 2 kind 152 (a crescent wing with five muzzles: five-way fan); columns 0-1 alternate every 4 frames (engines, lamps)'),
    19: (64, 64, 2, 1, '', large.en_19,
         'large enemy 160: corner runner, a square hover tank with no front that runs round the edge of the field and fires at each corner; columns 0-1 alternate every 4 frames (fans, lamps)'),
    20: (64, 64, 3, 1, '', large.en_20,
         'large enemy 161: bomb-dropping flyer, a bomb bay between two ducted rotors; columns 0, 1, 2 turn the rotors (shown 1, 0, 2, 0)'),
    21: (32, 32, 2, 1, '', flyers.en_21,
         'diver, kinds 6-8: falls and turns once to dive at the ship; columns 0-1 flicker'),
    22: (24, 24, 8, 2, 'c4-7.r0', flyers.en_22,
         'small launched craft: row 0 column 0-1 the looping pod kind 95 (flicker), column 2 the invulnerable pieces 89 and 90-94, column 3 the snake segment 171; row 1 the snake head 170 by direction d8'),
    23: (32, 32, 4, 1, '', ground.en_23,
         'ground hatch, kind 113: column 0 closed, 1-2 opening, 3 open (launches a rising drone)'),
    24: (32, 32, 1, 1, '', ground.en_24,
         'drifting ground gun, kinds 111-112'),
    25: (24, 24, 4, 1, '', flyers.en_25,
         'area-8 dropped bomb kind 80 (spins through columns 0-3); column 0 is also the hatch pod kind 82 outside area 10'),
    26: (32, 32, 5, 1, '', flyers.en_26,
         'warp-in fighter, kinds 20-24: column 0 solid, 1-3 fading, 4 barely there (materialises 4->0, dematerialises 0->4)'),
    27: (32, 32, 2, 1, '', ground.en_27,
         'ground-launched dart, kind 136: column 0 lying on the ground, column 1 launched and flying'),
    28: (32, 32, 2, 1, '', ground.en_28,
         'pop-up turret, kind 122: column 0 closed (armoured), column 1 open'),
    29: (32, 32, 1, 1, '', ground.en_29,
         'rolling mine, kinds 104-105'),
    30: (48, 48, 4, 1, '', heavy.en_30,
         "tumbling block: boss 226's pods kind 96 and boss 230's falling blocks kind 97 spin through columns 0-3; column 0 also the falling rollers 124-125"),
    31: (64, 64, 2, 1, '', large.en_31,
         'large enemy 165: armoured ring-firer, column 0 shut under four armour petals (invulnerable while it moves), column 1 open, the petals drawn back from a core with twelve ports (fires a ring)'),
    32: (32, 32, 2, 1, '', flyers.en_32,
         'swooper, kinds 40-41: swoops in from a side and back out; columns 0-1 flicker'),
    33: (32, 32, 4, 2, '', ground.en_33,
         'launch pad and its missiles: row 0 column 0 the pad kinds 131-132; the missiles 84 (row 0) and 85 (row 1) rise out of it through columns 3, 2, 1, 0 (3 nose barely out, 0 fully out)'),
    34: (32, 32, 8, 1, '', flyers.en_34,
         'homing dart by direction d8: kind 60 (homes from a corner), the pad missiles 84-85 in flight, and the five-leg formation fighters 30-39 in areas 5 and 10'),
    35: (32, 32, 3, 2, 'c1-2.r1', flyers.en_35,
         'row 0: swaying flyer kinds 14-15, column 0 straight, 1 banking right, 2 banking left; row 1 column 0: the rising drone kind 83 from hatch 113'),
    36: (32, 32, 8, 1, '', flyers.en_36,
         'five-leg formation fighter, kinds 30-39, by direction d8'),
    37: (32, 32, 2, 1, '', flyers.en_37,
         'dive-and-fan fighter, kind 25; columns 0-1 flicker'),
    38: (32, 32, 4, 1, '', flyers.en_38,
         'leg-path fighter, kinds 2-3 and 42-43: four-cell cycle, columns 0-3'),
    39: (64, 64, 2, 1, '', large.en_39,
         'large enemies 155-156: leg-path gunships, a heavy cruiser with a five-gun battery under its prow; columns 0-1 alternate every 4 frames (engines, lamps)'),
    40: (48, 48, 1, 1, '', heavy.en_40,
         'beam ship: kind 45 (slides sideways firing a vertical beam) and kind 50 (sways while falling)'),
    41: (48, 48, 2, 1, '', heavy.en_41,
         'medium gunship, kinds 46 and 59; columns 0-1 flicker'),
    42: (48, 48, 1, 1, '', heavy.en_42,
         'rising fan gunship, kind 47 (three-way downward fan)'),
    43: (32, 32, 2, 3, '', ground.en_43,
         'row 0: beam dropper kind 19 (falls along a side, fires horizontal beams); rows 1 and 2: side vehicles kinds 128-129, row 1 drives right (enters from the left), row 2 drives left; columns 0-1 flicker'),
    44: (32, 32, 2, 1, '', flyers.en_44,
         'arc flyer kind 1 and rising zigzag fighters 28-29; columns 0-1 flicker'),
    45: (32, 32, 5, 5, 'c4.r2-3,c0-1.r4,c4.r4', bosses.en_45,
         'row 0: burrower boss kind 200 in its first phase: column 0 fully out, 1-3 sinking into its hole (3 barely showing), 4 the empty hole; row 1: the same in its second phase; row 2: ground turret 201 and row 3: missile turret 202, rising out of their hatch 3->0 (3 the hatch barely open, 0 fully out); row 4 columns 2 and 3: the ground hatch kind 110, which blinks them (3 lit); row 0 alone still serves all of them as before (turrets 3->0, hatch 2-3)'),
    46: (64, 32, 1, 1, '', ground.en_46,
         'crossing vehicle: ground crawlers 107-108 and the crossing vehicle 137'),
    47: (96, 96, 4, 1, '', final_bosses.en_47,
         'area-9 boss 210: the fortress, an octagonal bunker round a great beam lens, by the boss rule'),
    48: (64, 64, 6, 6, 'c5.r0,c0.r1', bosses.en_48,
         "the 64 x 64 bosses. Row 0: column 0 the serpent head 220 (its mandibles shut; also the cell of 205, 241 and 243 where they take no cell of their own), column 1 the head with its mandibles open (220 alternates columns 0-1 every 4 frames), column 2 the serpent's firing tail tip (kind 260 member 15), column 4 the same with its ports lit (the tip alternates 2 and 4 where the other segments flip 0 and 1 of EN 7), column 3 the rotating cross 226 with its arms at 45 degrees (its spawn cell, the same as row 2 column 3). Row 1: column 1 the cannon's second form 242 and column 5 the same with its thrusters flickering (alternate every 4 frames); columns 2, 3, 4 the second form 231 of boss 230, pulsing (2-3-4-3, a step every 4 frames). Rows 2 and 3: the cross 226 in its first and its second phase with its arms turned to 15 x column degrees clockwise from pointing right; column = LegDX(0) mod 6 (the first ring position), so the arms point where its pods leave. Row 4: columns 0-3 the arena boss 205 by the boss rule; columns 4-5 the wreck 243 (alternate every 4 frames). Row 5: columns 0-3 the last boss 241 by the boss rule; while it attacks (Work(0) = 3) column 4 in its first phase, column 5 in its second"),
    49: (50, 32, 2, 1, '', final_bosses.en_49,
         'area-9 companion 212: thin-beam gunship that hangs below the fortress; column 0 moving, column 1 halted (vanes open, its lens charged; from the first frame of a halt until it moves on)'),
    50: (32, 128, 4, 1, '', bosses.en_50,
         "tall boss 215 (central column, the wall's reactor), by the boss rule"),
    51: (48, 96, 4, 1, '', bosses.en_51,
         'armour of boss 215, kind 251, by the boss rule'),
    52: (32, 160, 4, 1, '', bosses.en_52,
         'gun column of boss 215, kind 250 (its turret in the middle, where the bullets leave), by the boss rule'),
    53: (32, 80, 4, 1, '', bosses.en_53,
         "tall boss 217 (twin vertical beams from the lenses at its ends), by the boss rule; its rows 16-63 carry the launcher 256 that lies over it (the same pixels as EN 54's middle)"),
    54: (64, 48, 4, 1, '', bosses.en_54,
         "launcher of boss 217, kind 256, by the boss rule; its columns 16-47 show the boss's core beneath it"),
    55: (32, 96, 4, 1, '', bosses.en_55,
         'arm of boss 217, kind 255, by the boss rule'),
    56: (32, 160, 4, 1, '', bosses.en_56,
         'tall gunship boss 235, by the boss rule'),
    57: (48, 96, 4, 1, '', bosses.en_57,
         'beam module of boss 235, kind 265 (the emitter at its lower end), by the boss rule'),
    58: (48, 96, 4, 1, '', bosses.en_58,
         'end armour of boss 235, kind 266 (one cell for both ends), by the boss rule'),
    59: (32, 32, 3, 2, '', ground.en_59,
         'row 0: rising tank kind 18 (column 0 aligned, 1 moving right, 2 moving left); row 1: fast swayer kind 26 (column 0 straight, 1 banking right, 2 banking left)'),
    60: (96, 96, 4, 1, '', final_bosses.en_60,
         'area-10 fortress cannon, boss 240 (its core in the middle is the second form 242; the muzzle at the bottom), by the boss rule'),
    61: (192, 96, 4, 1, '', final_bosses.en_61,
         "area-10 walking fortress hull, kind 270; its 21 columns at each end carry the towers 271 that stand over them, by the boss rule with the cannon 240's phase"),
    62: (64, 150, 4, 1, '', final_bosses.en_62,
         "area-10 fortress gun tower, kind 271 (fires straight up from its missile head), by the boss rule with the cannon 240's phase"),
    63: (64, 64, 4, 1, '', final_bosses.en_63,
         "area-10 fortress leg, kind 272, by the boss rule with the cannon 240's phase (its two frames work it: the foot rides up on the strut, the claws grip)"),
    64: (25, 20, 2, 2, '', final_bosses.en_64,
         'area-10 fortress side gun, kind 273: columns 0-1 flicker while it fires (1 the muzzle flash); row 0 while the cannon 240 is in its first phase, row 1 in its second'),
    65: (96, 96, 4, 1, '', final_bosses.en_65,
         'area-8 boss 230 (orb cannon: its mouths at (20, 64) and (76, 64) glow in the second frame; its eye in the middle is the second form 231 on EN 48, its shell the shards TOKU 25), by the boss rule'),
    66: (32, 32, 2, 1, '', ground.en_66,
         'ground decoration, kind 140: columns 0-1 flicker'),
}


def build(n):
    cw, ch, cols, rows, _blank, painter, _desc = SHEETS[n]
    sheet = Sheet(cw, ch, cols, rows)
    painter(sheet)
    return sheet


def catalogue_lines():
    lines = []
    for n in sorted(SHEETS):
        cw, ch, cols, rows, blank, _, desc = SHEETS[n]
        text = desc + ("; blank=" + blank if blank else "")
        lines.append("EN %d %dx%d %dx%d %dx%d %s" % (n, cw * cols, ch * rows, cw, ch, cols, rows, text))
    return lines


def main(argv):
    if len(argv) == 2 and argv[1] == "--catalogue":
        print("\n".join(catalogue_lines()))
        return 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    for n in sorted(SHEETS):
        with open(os.path.join(out, "en_%d.svg" % n), "w") as f:
            f.write(build(n).svg())
    # the shards of boss 230's shell are cut from its picture, so they are made here
    write_svg(out, "toku_25", final_bosses.shards_230())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
