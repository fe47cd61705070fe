// Enemy bullets: one call launches one bullet of a pattern from an enemy.
#pragma once
#include "core/numeric.h"

// Takes the first free bullet slot 2..29 (nothing happens when none is free) and gives the bullet
// the look, start point and motion of Pattern; Style picks a size or placement within the pattern.
void FireEnemyPattern(Integer Slot, Integer Pattern, Integer Style);
// A fan or ring: one bullet of each pattern First..Last in the same frame (the aimed patterns lie
// 30 degrees apart).
void FireFan(Integer Slot, Integer First, Integer Last, Integer Style);
