// The player select (scene 2): the three ships with their pilots, loadouts and clear records, and
// for a pilot who has cleared all three final areas the EDIT MODE page that composes a loadout.
#pragma once

void RunPlayerSelect();
