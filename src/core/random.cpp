/*
 * Draws all random numbers from one seeded Mersenne Twister, so each value depends only on the
 * seed and the order of the calls.
 */
#include "core/random.h"

#include <cmath>
#include <random>

namespace {
std::mt19937 Generator;

// Uniform in [0, 1) with 53 random bits; never 1, whatever the rounding.
double RandomUnit() {
  const uint32_t high = Generator() >> 5;
  const uint32_t low = Generator() >> 6;
  // The 27 high bits are scaled by 2^26 and joined to the 26 low bits, then the total is divided
  // by 2^53.
  return (high * 67108864.0 + low) / 9007199254740992.0;
}
}  // namespace

void SeedRandom(uint32_t seed) { Generator.seed(seed); }

Integer RandomInt(Integer lo, Integer hi) {
  return Nearest(std::floor((hi - lo + 1) * RandomUnit()) + lo);
}

Integer EitherOf(Integer a, Integer b) { return RandomInt(0, 1) == 0 ? a : b; }
