// Time services: a millisecond tick count, sleeping (divided by the process-wide time
// scale), and a virtual clock for tests on which sleeping only advances the count.
#include <chrono>
#include <cmath>
#include <thread>

#include "console/platform.h"

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point start = Clock::now();
bool virtual_clock = false;
int64_t virtual_us = 0;
double time_scale = 1.0;
}  // namespace

uint32_t PlatformTickCount() {
  if (virtual_clock) return static_cast<uint32_t>(virtual_us / 1000);
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

void PlatformSleep(int64_t ms) {
  if (ms <= 0) return;
  const auto us = static_cast<int64_t>(static_cast<double>(ms) * 1000.0 / time_scale);
  if (virtual_clock) virtual_us += us;
  else std::this_thread::sleep_for(std::chrono::microseconds(us));
}

int PlatformMillisecond() {
  if (virtual_clock) return static_cast<int>(virtual_us / 1000 % 1000);
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

void PlatformUseVirtualClock(bool on) {
  virtual_clock = on;
  virtual_us = 0;
}

bool PlatformSetTimeScale(double factor) {
  if (!std::isfinite(factor) || factor < kMinTimeScale || factor > kMaxTimeScale) return false;
  time_scale = factor;
  return true;
}

double PlatformTimeScale() { return time_scale; }
