// Time services: a millisecond tick count, sleeping (divided by the process-wide time
// scale), and a virtual clock for tests on which sleeping only advances the count.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "console/platform.h"

namespace {
using Clock = std::chrono::steady_clock;
// The real clock's reference point: the tick count and PlatformMicroseconds count from here, so
// both start near zero.
const Clock::time_point start = Clock::now();
bool virtual_clock = false;
// The virtual count that waits advance, and the real wall time captured when the virtual clock was
// switched, which PlatformWallMicroseconds adds to it.
int64_t virtual_us = 0;
int64_t virtual_wall_start_us = 0;

int64_t real_wall_us() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}
double time_scale = 1.0;
}  // namespace

uint32_t PlatformTickCount() {
  // 2,500,000 virtual microseconds give tick 2500.
  if (virtual_clock) return static_cast<uint32_t>(virtual_us / 1000);
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

int64_t PlatformWaitMicroseconds(int64_t ms) {
  if (ms <= 0) return 0;
  // Computed in double, so ms x 1000 cannot overflow; 250 ms at scale 10 gives 25000 microseconds.
  const double us = static_cast<double>(ms) * 1000.0 / time_scale;
  return us >= static_cast<double>(kMaxWaitMicroseconds) ? kMaxWaitMicroseconds : static_cast<int64_t>(us);
}

void PlatformSleep(int64_t ms) {
  const int64_t us = PlatformWaitMicroseconds(ms);
  if (us <= 0) return;
  // The wait becomes an absolute target, so the cap in PlatformSleepUntil applies. virtual_us + us
  // cannot overflow, since virtual_us stays at most max / 2 and us at most 2^52.
  if (virtual_clock) PlatformSleepUntil(virtual_us + us);
  else std::this_thread::sleep_for(std::chrono::microseconds(us));
}

void PlatformSleepUntil(int64_t micros) {
  if (virtual_clock) {
    // The virtual count stops short of overflowing however many long waits a script asks for.
    virtual_us = std::clamp(micros, virtual_us, std::numeric_limits<int64_t>::max() / 2);
    return;
  }
  // Past targets give no wait.
  const int64_t wait = micros - PlatformMicroseconds();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::microseconds(wait));
}

int PlatformMillisecond() {
  // 12,345,678 microseconds give 12345 ms, so the field is 345.
  if (virtual_clock) return static_cast<int>(virtual_us / 1000 % 1000);
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

int64_t PlatformMicroseconds() {
  if (virtual_clock) return virtual_us;
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

int64_t PlatformWallMicroseconds() { return virtual_clock ? virtual_wall_start_us + virtual_us : real_wall_us(); }

void PlatformUseVirtualClock(bool on) {
  virtual_clock = on;
  // Switching either way restarts the count at 0 and samples the wall time afresh.
  virtual_us = 0;
  virtual_wall_start_us = real_wall_us();
}

bool PlatformSetTimeScale(double factor) {
  // NaN fails every comparison, so isfinite is what refuses it.
  if (!std::isfinite(factor) || factor < kMinTimeScale || factor > kMaxTimeScale) return false;
  time_scale = factor;
  return true;
}

double PlatformTimeScale() { return time_scale; }
