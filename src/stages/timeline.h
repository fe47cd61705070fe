// The area's clock at work: starting an area (rank, map level, ship, pools, maps, music) and the
// timeline that sends its waves, warnings, mid-bosses and boss, and finally lets the ship leave.
#pragma once
#include "core/numeric.h"

// The area clock's value when an area starts; the ship flies in while it counts up to 0.
constexpr Integer AreaStartFrame = -150;

// Starts the area AreaOrder(CourseSlot).
void StartArea();

// One frame of the area's events, run after the clock step. The game frame passes AreaId; the
// final areas hand this id on to some of their boss parts as the member number.
void RunTimeline(Integer& areaId);

// The highest member index of a wave of code `code`: the wave is members 0..WaveCount(code).
Integer WaveCount(Integer code);

// The areas of course slots 1..6 of courses A, B and C, before the shuffle.
extern const Integer CourseAreas[3][6];
// A new game for the runner: this player record on this difficulty, course slot 1.
void BeginRunnerGame(Integer pilot, Integer difficulty);

// The runner's --start-area: a new game with this pilot's loadout on this difficulty, `area` played
// as course slot `slot` of the first course that holds it (the course's other areas in its other
// slots), with the spare points of a game that cleared the slots before it. With a first frame other
// than AreaStartFrame + 1 the scenery and the clock's settings are brought up to that frame (nothing
// spawned on the way is kept), so the timeline's first frame is `firstFrame`.
void StartGameAtArea(Integer area, Integer pilot, Integer difficulty, Integer firstFrame = AreaStartFrame + 1,
                     Integer slot = 1);
// Whether a course can hold `area` in `slot`: a regular area in slots 1..4, the arena in 5 and a
// final area in 6.
bool SlotCanHold(Integer slot, Integer area);
