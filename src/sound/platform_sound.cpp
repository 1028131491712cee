// The sound service: a replaceable sink (the platform's device, or a test recorder).
#include "sound/sound.h"

namespace {
SoundSink* chosen = nullptr;  // not owned: set by tests
}  // namespace

bool RecordingSoundSink::play(const WavSound& sound, bool loop, const std::string& name) {
  played.push_back((loop ? "loop " : "play ") + name);
  formats.push_back(sound.format);
  return true;
}

bool RecordingSoundSink::tone(int frequency, int ms) {
  played.push_back("tone " + std::to_string(frequency) + " " + std::to_string(ms));
  return true;
}

void RecordingSoundSink::stop() { played.push_back("stop"); }

SoundSink& PlatformSound() {
  return chosen ? *chosen : PlatformSoundDevice();
}

void PlatformSetSoundSink(SoundSink* sink) { chosen = sink; }
