// One playback channel on an ALSA device: a thread that opens the device, configures it
// for a sound, writes the sound to the end (again and again when looping) and closes it.
// Starting a sound replaces the one playing; stopping takes effect within one short chunk.
// The calling thread never waits for the device.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sound/alsa_library.h"
#include "sound/wav.h"

// What the players did, newest last, kept short: for tests and diagnostics.
class SoundEventLog {
 public:
  void add(std::string event);
  std::vector<std::string> events() const;

 private:
  static constexpr size_t kKept = 64;
  mutable std::mutex mutex_;
  std::deque<std::string> events_;
};

class SoundPlayer {
 public:
  SoundPlayer(const AlsaLibrary& alsa, std::string device, SoundEventLog& log);
  ~SoundPlayer();  // stops the sound and joins the thread
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  void start(std::shared_ptr<const WavSound> sound, bool loop);
  void stop();
  // True once after the device could not be opened or configured.
  bool take_failure() { return failed_.exchange(false); }
  // Waits (real time) until nothing is playing or queued; false on timeout.
  bool wait_idle(int timeout_ms);

 private:
  struct Job {
    std::shared_ptr<const WavSound> sound;
    bool loop = false;
  };
  void run();
  void play(const Job& job);
  // Writes the frames from `first`; false when cancelled or the device failed.
  bool write_all(AlsaPcm* pcm, const WavSound& sound);
  void wait_played(AlsaPcm* pcm);

  const AlsaLibrary& alsa_;
  const std::string device_;
  SoundEventLog& log_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> next_;
  bool busy_ = false;
  bool quit_ = false;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> failed_{false};
  std::thread thread_;  // started by the first sound
};
