// Time, random seeding and sound behind small interfaces, so tests run with a virtual
// clock (waits cost nothing), fixed seeds and a sound sink that records what was played.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/wav.h"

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

// ---------------------------------------------------------------- sound
struct SoundSink {
  virtual ~SoundSink() = default;
  // Starts a sound asynchronously, replacing the one playing; `name` is the file it came
  // from or "memory". False when it cannot be played (no device).
  virtual bool play(const WavSound& sound, bool loop, const std::string& name) = 0;
  // Starts a tone; false when there is no device to play it on.
  virtual bool tone(int frequency, int ms) = 0;
  virtual void stop() = 0;
};
SoundSink& PlatformSound();
// Tests: plays into a recorder instead of the sound device.
struct RecordingSoundSink : SoundSink {
  std::vector<std::string> played;  // "play NAME", "loop NAME", "tone HZ MS", "stop"
  std::vector<WavFormat> formats;   // of each sound played
  bool play(const WavSound& sound, bool loop, const std::string& name) override;
  bool tone(int frequency, int ms) override;
  void stop() override;
};
void PlatformSetSoundSink(SoundSink* sink);  // null: the real device
