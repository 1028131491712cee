// The two random generators' start-up: the C-library generator and the Mersenne Twister.
#pragma once

#include <random>

// The Mersenne Twister behind `rnd`, `rndseq` and `lrand`; seeds itself from the
// wall clock on first use.
std::mt19937& quarnTwister();
// Start-up seeding: the C-library generator from the clock, then again from one
// twister draw in 0..32767.
void quarnSeedRandom();
