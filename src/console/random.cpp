// Random generators: the twister's clock seed and the start-up seeding.
#include "console/random.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "console/platform.h"

namespace {
// (minute + 1) x (second + 1) x (millisecond + 1) x 60, from the UTC clock.
uint32_t twister_clock_seed() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&t, &utc);
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return static_cast<uint32_t>((utc.tm_min + 1) * (utc.tm_sec + 1) * (ms + 1) * 60);
}
}  // namespace

std::mt19937& quarnTwister() {
  static std::mt19937 twister(twister_clock_seed());
  return twister;
}

void quarnSeedRandom() {
  std::srand(PlatformTickCount() * static_cast<unsigned>(PlatformMillisecond()));
  std::srand(quarnTwister()() % 32768u);
}
