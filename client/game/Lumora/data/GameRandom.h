// The game's one random source, in place of the C library's rand() and srand():
// every random choice of the game (randomNum, the roll bar's start value, the
// screens' shuffles and draws) reads it, so a test that seeds it gets
// the same draws on every run. Unseeded it starts as if seeded with 1, like
// rand(). Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

// The largest value gameRand() answers.
const int32_t kGameRandMax = 0x7FFFFFFF;

// The next value, 0 to kGameRandMax.
int32_t gameRand();
// Starts the sequence again from seed; where a screen seeds rand() with the
// clock it seeds this.
void gameSeedRand(uint32_t seed);
// a + gameRand() % n. n must be positive: a smaller n answers a, with one log line.
int32_t randomNum(int32_t a, int32_t n);

} // namespace tessel
