// Starting an area: rank, map level, the ship, the pools, the maps and the music.
#pragma once
#include "game/numeric.h"

// Starts the area AreaOrder(CourseSlot).
void StartArea();
// The areas of course slots 1..6 of courses A, B and C, before the shuffle.
extern const Integer CourseAreas[3][6];
// A new game for the runner: this player record on this difficulty, course slot 1.
void BeginRunnerGame(Integer pilot, Integer difficulty);
// The runner's --start-area: a new game with this pilot's loadout on this difficulty, course slot 1
// holding `area`.
void StartGameAtArea(Integer area, Integer pilot, Integer difficulty);
