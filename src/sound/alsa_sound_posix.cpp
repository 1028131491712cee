// The ALSA sound sink: finds the library and the device, and hands sounds to its channels.
#include "sound/sound.h"
#include "sound/alsa_sound.h"

#include "sound/tone.h"

// When the library fails to load, both channels stay null. available and wait_idle test alsa_
// first, and stop tests sounds_, so none of them touches a null channel. Both channels share this
// device name and this log.
AlsaSoundSink::AlsaSoundSink(std::string device) : alsa_(AlsaLoad()), device_(std::move(device)) {
  if (!alsa_) return;
  sounds_ = std::make_unique<SoundPlayer>(*alsa_, device_, log_);
  tones_ = std::make_unique<SoundPlayer>(*alsa_, device_, log_);
}

AlsaSoundSink::~AlsaSoundSink() = default;  // the channels stop and join their threads

bool AlsaSoundSink::available() {
  if (!alsa_) return false;
  std::lock_guard lock(mutex_);
  // Both flags are taken on every call so each one is cleared. Any failure forces a fresh probe of
  // the device.
  const bool sounds_failed = sounds_->take_failure();
  const bool tones_failed = tones_->take_failure();
  if (probed_ && !sounds_failed && !tones_failed) return present_;
  AlsaPcm* pcm = nullptr;
  // The open only tests the device and is closed at once; the channels open their own handles when
  // they play.
  present_ = alsa_->pcm_open(&pcm, device_.c_str(), AlsaLibrary::kStreamPlayback, AlsaLibrary::kOpenNonBlock) >= 0;
  if (present_) alsa_->pcm_close(pcm);
  probed_ = true;
  return present_;
}

bool AlsaSoundSink::play(const WavSound& sound, bool loop, const std::string& name) {
  if (!available()) return false;
  sounds_->start(std::make_shared<const WavSound>(sound), loop);
  return true;
}

bool AlsaSoundSink::tone(int frequency, int ms) {
  if (!available()) return false;
  tones_->start(std::make_shared<const WavSound>(SynthesiseTone(frequency, ms)), false);
  return true;
}

void AlsaSoundSink::stop() {
  // Only the sounds channel is stopped; a tone already started plays on.
  if (sounds_) sounds_->stop();
}

bool AlsaSoundSink::wait_idle(int timeout_ms) {
  // Without the library both channels count as idle.
  return !alsa_ || (sounds_->wait_idle(timeout_ms) && tones_->wait_idle(timeout_ms));
}
