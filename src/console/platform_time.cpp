// Time services: a millisecond tick count, sleeping, and a virtual clock for tests on which
// sleeping only advances the count.
#include <chrono>
#include <thread>

#include "console/platform.h"

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point start = Clock::now();
bool virtual_clock = false;
int64_t virtual_ms = 0;
}  // namespace

uint32_t PlatformTickCount() {
  if (virtual_clock) return static_cast<uint32_t>(virtual_ms);
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

void PlatformSleep(int64_t ms) {
  if (ms <= 0) return;
  if (virtual_clock) virtual_ms += ms;
  else std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int PlatformMillisecond() {
  if (virtual_clock) return static_cast<int>(virtual_ms % 1000);
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

void PlatformUseVirtualClock(bool on) {
  virtual_clock = on;
  virtual_ms = 0;
}
