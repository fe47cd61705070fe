// The game's only source of randomness, so that a run with a given seed is reproducible.
#pragma once
#include <cstdint>

#include "core/numeric.h"

void SeedRandom(uint32_t seed);
// A whole number from lo to hi: Int((hi - lo + 1) * r) + lo with r uniform in [0, 1).
Integer RandomInt(Integer lo, Integer hi);
// Either of two values with equal chance.
Integer EitherOf(Integer a, Integer b);
