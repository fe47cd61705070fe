// Starting explosions, debris, power-up items, captions and score multipliers in the effect pool.
#pragma once
#include "core/numeric.h"

// Where is an enemy slot for most kinds, a player-shot slot (kind 1), an enemy-bullet slot (16..18),
// a map column (4, 9, 14) or a spread index (7). Uses effect slots 0..29; a full pool does nothing.
void SpawnEffect(Integer Where, Integer EffectKind);
