// The test pilot: a player made of code, for tests, benchmarks and difficulty reports. Each pass
// it reads the game state and decides the keys to hold. In play it watches the enemy bullets, the
// enemies and the deadly scenery, steers along the safest of a handful of short paths, keeps
// firing, and charges its shot for bosses; on every other screen it presses keys as a player
// would (one fresh press at a time), picks the chosen pilot and course, takes the continues and
// spells its name in the ranking. After its game it leaves by END on the title, so a run is one game.
//
// `Sharp` reacts at once. `Human` notices anything new 8 ticks late and taps fire at most 5 times
// a second. The pilot never draws from the game's random generator: it has its own, seeded at the
// start, so a run is the same for a seed.
#pragma once
#include <cstdint>
#include <vector>

#include "core/numeric.h"

enum class AutopilotStyle { Sharp, Human };

void StartAutopilot(AutopilotStyle style, uint32_t seed);
void StopAutopilot();
bool AutopilotActive();
// Once per pass, before the input sample: the virtual keys (VK_* of platform/input.h) to hold this pass.
void AutopilotHeldKeys(std::vector<Long>& keys);

// The game the pilot picks on the menus: player record 1..3 and course 0..2 (A, B, C). Course A
// with the first pilot unless chosen.
void ChooseAutopilotGame(Integer pilot, Integer course);
