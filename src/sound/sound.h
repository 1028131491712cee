// The sound device behind a small interface, so tests play into a sink that records what
// was played.
#pragma once

#include <string>
#include <vector>

#include "sound/wav.h"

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
// The real sound device of the platform (made on first use).
SoundSink& PlatformSoundDevice();
// Tests: plays into a recorder instead of the sound device.
struct RecordingSoundSink : SoundSink {
  std::vector<std::string> played;  // "play NAME", "loop NAME", "tone HZ MS", "stop"
  std::vector<WavFormat> formats;   // of each sound played
  bool play(const WavSound& sound, bool loop, const std::string& name) override;
  bool tone(int frequency, int ms) override;
  void stop() override;
};
void PlatformSetSoundSink(SoundSink* sink);  // null: the real device
