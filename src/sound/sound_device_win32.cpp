// The sound device on Windows: WAV sounds through PlaySoundA from memory (asynchronous,
// optionally looping, stopped with a null sound) and tones through Beep (the speaker,
// blocking). The image playing is kept until the next sound or stop replaces it.
#include <windows.h>
#include <mmsystem.h>

#include <mutex>
#include <string>

#include "sound/sound.h"

namespace {
class WinmmSoundSink : public SoundSink {
 public:
  ~WinmmSoundSink() override { stop(); }

  bool play(const WavSound& sound, bool loop, const std::string&) override {
    std::lock_guard<std::mutex> lock(mutex_);
    PlaySoundA(nullptr, nullptr, 0);  // the old image is in use until this returns
    image_ = MakeWavImage(sound);
    DWORD flags = SND_MEMORY | SND_ASYNC | SND_NODEFAULT | (loop ? SND_LOOP : 0);
    if (PlaySoundA(image_.data(), nullptr, flags)) return true;
    image_.clear();
    return false;
  }

  bool tone(int frequency, int ms) override {
    if (ms <= 0) return true;
    return Beep(static_cast<DWORD>(frequency), static_cast<DWORD>(ms)) != 0;
  }

  void stop() override {
    std::lock_guard<std::mutex> lock(mutex_);
    PlaySoundA(nullptr, nullptr, 0);
    image_.clear();
  }

 private:
  std::mutex mutex_;
  std::string image_;
};
}  // namespace

SoundSink& PlatformSoundDevice() {
  static WinmmSoundSink device;
  return device;
}
