// The sound sink on an ALSA device: WAV sounds on one channel, `beep` tones on another, so
// a tone does not cut a sound short. Without libasound.so.2 or a device every call
// answers false and nothing happens.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sound/sound.h"
#include "sound/sound_player.h"

class AlsaSoundSink : public SoundSink {
 public:
  static constexpr char kDefaultDevice[] = "default";
  explicit AlsaSoundSink(std::string device = kDefaultDevice);
  ~AlsaSoundSink() override;

  bool play(const WavSound& sound, bool loop, const std::string& name) override;
  bool tone(int frequency, int ms) override;
  void stop() override;

  // Tests: what the channels did, and waiting (real time) until both are idle.
  std::vector<std::string> events() const { return log_.events(); }
  bool wait_idle(int timeout_ms);

 private:
  // The device can be opened (checked once, and again after a channel failed to open it).
  bool available();

  const AlsaLibrary* alsa_ = nullptr;
  const std::string device_;
  std::mutex mutex_;
  bool probed_ = false;
  bool present_ = false;
  SoundEventLog log_;
  std::unique_ptr<SoundPlayer> sounds_;
  std::unique_ptr<SoundPlayer> tones_;
};
