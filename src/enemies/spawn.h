// Putting a new enemy of a kind into the pool with the kind's starting values.
#pragma once
#include "core/numeric.h"

// Member is the index within a wave, the launching enemy's slot, a map column or an entry choice,
// depending on the kind's group. Does nothing when the pool is full.
void SpawnEnemy(Integer Member, Integer Kind);
