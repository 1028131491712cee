// Time behind a small interface, so tests run with a virtual clock (waits cost nothing).
#pragma once

#include <cstdint>

// ---------------------------------------------------------------- time
// Milliseconds since start (wraps like a 32-bit tick count).
uint32_t PlatformTickCount();
// Waits ms divided by the time scale (on the virtual clock: advances it by that much).
void PlatformSleep(int64_t ms);
// Millisecond field of the current wall-clock time (0..999).
int PlatformMillisecond();
// Tests: waits advance a virtual clock (starting at 0) instead of sleeping.
void PlatformUseVirtualClock(bool on);
// The process-wide factor every wait is divided by (10: ten times faster); nothing else
// changes. A factor outside kMinTimeScale..kMaxTimeScale (or not a number) is refused.
inline constexpr double kMinTimeScale = 0.01;
inline constexpr double kMaxTimeScale = 1e6;
bool PlatformSetTimeScale(double factor);
double PlatformTimeScale();
