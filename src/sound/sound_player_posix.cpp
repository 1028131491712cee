// The playback thread of one channel and the little log of what it did.
#include "sound/sound_player.h"

#include <algorithm>
#include <chrono>

namespace {
constexpr unsigned kLatencyUs = 100000;  // the device's buffer: how far writes run ahead
// Chunk size is rate / 50. At 44100 Hz that is 882 frames, or 20 ms. At 2000 Hz it would be 40, so
// the 64-frame minimum applies.
constexpr int kChunksPerSecond = 50;     // a stop is seen within one chunk (20 ms)
constexpr int kMinChunkFrames = 64;
// Any successful write resets the count.
constexpr int kWriteRetries = 10;        // failed writes in a row before giving up
constexpr auto kDrainPoll = std::chrono::milliseconds(10);
// wait_played polls every 10 ms and stops after two seconds even if frames remain.
constexpr auto kDrainLimit = std::chrono::seconds(2);

// Closes the device on every return path of play.
struct PcmCloser {
  const AlsaLibrary* alsa;
  void operator()(AlsaPcm* pcm) const { alsa->pcm_close(pcm); }
};
using PcmHandle = std::unique_ptr<AlsaPcm, PcmCloser>;
}  // namespace

void SoundEventLog::add(std::string event) {
  std::lock_guard lock(mutex_);
  // Holds at most 64 events, dropping the oldest first.
  if (events_.size() >= kKept) events_.pop_front();
  events_.push_back(std::move(event));
}

std::vector<std::string> SoundEventLog::events() const {
  std::lock_guard lock(mutex_);
  return {events_.begin(), events_.end()};
}

SoundPlayer::SoundPlayer(const AlsaLibrary& alsa, std::string device, SoundEventLog& log)
    : alsa_(alsa), device_(std::move(device)), log_(log) {}

SoundPlayer::~SoundPlayer() {
  {
    std::lock_guard lock(mutex_);
    // Setting quit_ ends the wait in run. Setting cancel_ makes write_all and wait_played stop
    // mid-sound, so the join does not wait for the rest of a sound.
    quit_ = true;
    cancel_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SoundPlayer::start(std::shared_ptr<const WavSound> sound, bool loop) {
  {
    std::lock_guard lock(mutex_);
    // The thread starts with the first sound, and only then.
    if (!thread_.joinable()) thread_ = std::thread(&SoundPlayer::run, this);
    next_ = Job{std::move(sound), loop};
    // run clears cancel_ when it takes the job, so this cancel ends only the sound already
    // playing.
    cancel_ = true;  // ends the sound playing now, if any
  }
  wake_.notify_all();
}

void SoundPlayer::stop() {
  std::lock_guard lock(mutex_);
  // No notify is needed: run waits only for a job or quit, and this clears the job.
  next_.reset();
  cancel_ = true;
}

bool SoundPlayer::wait_idle(int timeout_ms) {
  std::unique_lock lock(mutex_);
  // The predicate holds once run has finished a job with none queued. run notifies after each job.
  return wake_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return !busy_ && !next_; });
}

void SoundPlayer::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // The wait ends only for quit or a queued job.
    wake_.wait(lock, [&] { return quit_ || next_; });
    if (quit_) return;
    Job job = std::move(*next_);
    next_.reset();
    // cancel_ is cleared only here, under the lock, as the new job is taken.
    cancel_ = false;
    busy_ = true;
    // Unlocked while playing, so start and stop can queue or cancel without waiting for the
    // device.
    lock.unlock();
    play(job);
    lock.lock();
    busy_ = false;
    // Wakes wait_idle callers after each job.
    wake_.notify_all();
  }
}

void SoundPlayer::play(const Job& job) {
  const WavFormat& f = job.sound->format;
  AlsaPcm* raw = nullptr;
  // Opened without blocking, so a busy device fails at once instead of stalling the channel.
  if (alsa_.pcm_open(&raw, device_.c_str(), AlsaLibrary::kStreamPlayback, AlsaLibrary::kOpenNonBlock) < 0) {
    log_.add("cannot open " + device_);
    failed_ = true;
    return;
  }
  PcmHandle pcm(raw, PcmCloser{&alsa_});
  log_.add("open " + device_);
  // 8-bit samples go as unsigned; every other bit depth is sent as signed 16-bit little-endian.
  const int format = f.bits == 8 ? AlsaLibrary::kFormatU8 : AlsaLibrary::kFormatS16LE;
  // After the non-blocking open, the handle is switched back to blocking, so writei waits for
  // buffer space instead of failing.
  if (alsa_.pcm_nonblock(pcm.get(), 0) < 0 ||
      alsa_.pcm_set_params(pcm.get(), format, AlsaLibrary::kAccessInterleaved, static_cast<unsigned>(f.channels),
                           static_cast<unsigned>(f.rate), 1, kLatencyUs) < 0) {
    log_.add("cannot configure " + device_);
    failed_ = true;
    return;
  }
  log_.add("configure " + std::to_string(f.channels) + " ch " + std::to_string(f.rate) + " Hz " +
           std::to_string(f.bits) + " bit");
  bool written = true;
  // The first pass always runs, and later passes run only when looping. A failed or cancelled
  // write ends the loop, and a sound with zero frames writes nothing. Only the first two passes
  // are logged.
  for (int pass = 1; f.frames > 0 && written && (pass == 1 || job.loop); ++pass) {
    written = write_all(pcm.get(), *job.sound);
    if (written && pass <= 2) log_.add(pass == 1 ? "write " + std::to_string(f.frames) + " frames" : "repeat");
  }
  if (written) wait_played(pcm.get());
  // A cancel or failure drops whatever is still buffered; otherwise the device drains what
  // remains.
  if (cancel_ || !written) {
    alsa_.pcm_drop(pcm.get());
    log_.add("stop");
  } else {
    alsa_.pcm_drain(pcm.get());
    log_.add("end");
  }
  // The device is closed here, before "close" is logged.
  pcm.reset();
  log_.add("close");
}

bool SoundPlayer::write_all(AlsaPcm* pcm, const WavSound& sound) {
  const int64_t frames = sound.format.frames;
  const int64_t chunk = std::max(sound.format.rate / kChunksPerSecond, kMinChunkFrames);
  const size_t frame_bytes = static_cast<size_t>(sound.frame_bytes());
  int retries = 0;
  for (int64_t at = 0; at < frames;) {
    if (cancel_) return false;
    // The offset is frames times bytes per frame. For example, frame 882 of 16-bit stereo starts
    // at byte 3528.
    const long n = alsa_.pcm_writei(pcm, sound.samples.data() + static_cast<size_t>(at) * frame_bytes,
                                    static_cast<unsigned long>(std::min(chunk, frames - at)));
    if (n >= 0) {
      at += n;
      retries = 0;
    } else if (++retries > kWriteRetries || alsa_.pcm_recover(pcm, static_cast<int>(n), 1) < 0) {
      log_.add("write failed");
      return false;
    }
  }
  // A cancel that arrives during the last chunk still reports false.
  return !cancel_;
}

// Lets what is still in the device's buffer play out, unless a stop comes first.
void SoundPlayer::wait_played(AlsaPcm* pcm) {
  const auto limit = std::chrono::steady_clock::now() + kDrainLimit;
  long delay = 0;
  // Stops on cancel, on the time limit, on a query error, or when no frames remain queued.
  while (!cancel_ && std::chrono::steady_clock::now() < limit && alsa_.pcm_delay(pcm, &delay) >= 0 && delay > 0)
    std::this_thread::sleep_for(kDrainPoll);
}
