// Random generators: the twister's clock seed, the ranged draw, the C-library generator
// and the start-up seeding.
#include "console/random.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "console/platform.h"

namespace {
// (minute + 1) x (second + 1) x (millisecond + 1) x 60, from the UTC clock.
uint32_t twister_clock_seed() {
  using namespace std::chrono;
  // Minute 4, second 9 and millisecond 99 give 5 x 10 x 100 x 60 = 300000. The largest product,
  // 216,000,000, fits in an int.
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&t, &utc);
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return static_cast<uint32_t>((utc.tm_min + 1) * (utc.tm_sec + 1) * (ms + 1) * 60);
}

uint32_t c_state = 1;
}  // namespace

std::mt19937& quarnTwister() {
  // A function-local static, seeded from the clock on the first call only.
  static std::mt19937 twister(twister_clock_seed());
  return twister;
}

void quarnSeedTwister(uint32_t seed) { quarnTwister().seed(seed); }

int64_t RandomInRange(int64_t lo, int64_t hi) {
  if (lo == hi) return lo;
  if (hi < lo) std::swap(lo, hi);
  const uint32_t y = quarnTwister()();
  // The span is cut to 32 bits. For lo 3 and hi 5 the span is 3, so y % 3 gives 3..5.
  const uint32_t span = static_cast<uint32_t>(hi - lo + 1);
  if (span == 0) return 0;
  return lo + y % span;
}

void quarnCSrand(uint32_t seed) { c_state = seed; }

int quarnCRand() {
  // Unsigned arithmetic wraps modulo 2^32 as the formula needs, and the mask keeps bits 16 to 30.
  c_state = c_state * 214013u + 2531011u;
  return static_cast<int>((c_state >> 16) & kCRandMax);
}

// The 32-bit product wraps.
uint32_t quarnClockSeed() { return PlatformTickCount() * static_cast<uint32_t>(PlatformMillisecond()); }

void quarnSeedRandom() {
  quarnCSrand(quarnClockSeed());
  quarnCSrand(static_cast<uint32_t>(RandomInRange(0, kCRandMax)));
}
