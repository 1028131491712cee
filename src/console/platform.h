// Time, random seeding and sound behind small interfaces, so tests run with a virtual
// clock (waits cost nothing), fixed seeds and a sound sink that records what was played.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------- time
// Milliseconds since start (wraps like a 32-bit tick count).
uint32_t PlatformTickCount();
void PlatformSleep(int64_t ms);
// Millisecond field of the current wall-clock time (0..999).
int PlatformMillisecond();
// Tests: waits advance a virtual clock (starting at 0) instead of sleeping.
void PlatformUseVirtualClock(bool on);

// ---------------------------------------------------------------- sound
struct SoundSink {
  virtual ~SoundSink() = default;
  // Starts a WAV file asynchronously; false when it cannot be played.
  virtual bool play(const std::string& path, bool loop) = 0;
  virtual void stop() = 0;
};
SoundSink& PlatformSound();
// Tests: plays into a recorder instead of the sound device.
struct RecordingSoundSink : SoundSink {
  std::vector<std::string> played;  // "play PATH", "loop PATH", "stop"
  bool play(const std::string& path, bool loop) override;
  void stop() override;
};
void PlatformSetSoundSink(SoundSink* sink);  // null: the real device
