// Time behind a small interface, so tests run with a virtual clock (waits cost nothing).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// ---------------------------------------------------------------- time
// Milliseconds since start (wraps like a 32-bit tick count).
uint32_t PlatformTickCount();
// Waits ms divided by the time scale (on the virtual clock: advances it by that much).
void PlatformSleep(int64_t ms);
// How long a wait of ms lasts on the clock of PlatformMicroseconds (divided by the time
// scale; at most kMaxWaitMicroseconds, 0 for ms <= 0).
inline constexpr int64_t kMaxWaitMicroseconds = int64_t(1) << 52;  // about 142 years
int64_t PlatformWaitMicroseconds(int64_t ms);
// Waits until PlatformMicroseconds reaches `micros` (on the virtual clock: moves it there).
void PlatformSleepUntil(int64_t micros);
// Millisecond field of the current wall-clock time (0..999).
int PlatformMillisecond();
// Microseconds since start, monotonic and not wrapping (the virtual clock's count in tests).
int64_t PlatformMicroseconds();
// Microseconds since 1970-01-01 UTC; on the virtual clock, the wall time when it was
// switched on plus the virtual count, so waits move it as they move the tick count.
int64_t PlatformWallMicroseconds();
// Tests: waits advance a virtual clock (starting at 0) instead of sleeping.
void PlatformUseVirtualClock(bool on);
// The process-wide factor every wait is divided by (10: ten times faster); nothing else
// changes. A factor outside kMinTimeScale..kMaxTimeScale (or not a number) is refused.
inline constexpr double kMinTimeScale = 0.01;
inline constexpr double kMaxTimeScale = 1e6;
bool PlatformSetTimeScale(double factor);
double PlatformTimeScale();

// ---------------------------------------------------------------- streams
// Standard input, output and error pass bytes unchanged (Windows' C library would translate
// line ends); the programs call it first thing.
void PlatformBinaryStreams();

// ---------------------------------------------------------------- host
// The machine's host name; false (errno set) when the system cannot give it.
bool PlatformHostName(std::string& name);
// The full path of the running program ("" when the system cannot give it).
std::string PlatformProgramPath();
// The name of the user the process runs as; false when the system cannot give it.
bool PlatformUserName(std::string& name);

// ---------------------------------------------------------------- message box
// The system's own message box where there is a window to show it over: the button chosen,
// or 0 when the platform has none (the console draws its own).
int PlatformMessageBox(std::string_view text, std::string_view title, int64_t flags);
