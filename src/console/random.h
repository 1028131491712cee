// The two random generators: the Mersenne Twister behind `rnd`, `rndseq` and `lrand`, and
// the 32-bit C-library style generator seeded by `srand` and at start-up.
#pragma once

#include <cstdint>
#include <random>

// The Mersenne Twister (MT19937); seeds itself from the wall clock on first use.
std::mt19937& quarnTwister();
// Tests: a fixed seed for the twister.
void quarnSeedTwister(uint32_t seed);
// lo..hi inclusive (reversed bounds are swapped); lo when lo == hi, without a draw. The
// span is taken in 32 bits: a full 32-bit span gives 0.
int64_t RandomInRange(int64_t lo, int64_t hi);

// The C-library style generator: s = s * 214013 + 2531011, giving (s >> 16) & 0x7FFF.
inline constexpr int kCRandMax = 32767;
void quarnCSrand(uint32_t seed);
int quarnCRand();
// The seed `srand` uses when given none: tick count x millisecond of the clock.
uint32_t quarnClockSeed();
// Start-up seeding: the C-library generator from the clock, then again from one twister
// draw in 0..32767 (the first draw, which seeds the twister from the time).
void quarnSeedRandom();
