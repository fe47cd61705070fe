// Starting an area: rank, map level, the ship, the pools, the maps and the music.
#pragma once
#include "game/numeric.h"

// Starts the area AreaOrder(CourseSlot).
void StartArea();
// The runner's --start-area: a new game with this pilot's loadout on this difficulty, course slot 1
// holding `area`.
void StartGameAtArea(Integer area, Integer pilot, Integer difficulty);
