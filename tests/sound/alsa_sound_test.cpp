// The ALSA back end on the library's "null" device (no sound card needed): a WAV file is
// opened, the device configured for it and every frame written; loops stop on request and
// a new sound replaces the one playing. Skipped when libasound.so.2 is not installed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/script_harness.h"
#include "sound/alsa_library.h"
#include "sound/alsa_sound.h"
#include "console/platform.h"
#include "sound/sound.h"
#include "sound/wav.h"

namespace {
// The upper bound for every wait_idle that should see a sound finish.
constexpr int kWaitMs = 5000;

class AlsaNullDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skips before anything is made, so dir_ stays empty and TearDown removes nothing.
    if (!AlsaLoad()) GTEST_SKIP() << "libasound.so.2 is not installed: the ALSA back end cannot be tried";
    sink_ = std::make_unique<AlsaSoundSink>("null");
    // Installs the sink for the platform, so script commands such as play_wav reach it.
    PlatformSetSoundSink(sink_.get());
    // The process id in the folder name keeps runs that happen at the same time apart.
    dir_ = std::filesystem::temp_directory_path() / ("alsa_sound_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // The platform is given nullptr before the sink is destroyed, so it never holds a pointer to a
    // freed sink.
    PlatformSetSoundSink(nullptr);
    sink_.reset();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  // A WAV file of `frames` frames in the given format.
  std::string file(const char* name, int channels, int rate, int bits, int frames) {
    WavSound s;
    s.format = WavFormat{channels, rate, bits, frames};
    // Each sample byte is a space. The size is frames × channels × bits / 8, so 800 mono 16-bit
    // frames make 1600 bytes.
    s.samples.assign(static_cast<size_t>(frames * channels * bits / 8), '\x20');
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << MakeWavImage(s);
    return path;
  }
  std::unique_ptr<AlsaSoundSink> sink_;
  std::filesystem::path dir_;
};

TEST_F(AlsaNullDevice, FilesAreConfiguredAndWrittenToTheEnd) {
  struct Case {
    int channels, rate, bits, frames;
    const char* configure;
  } cases[] = {
      {1, 8000, 8, 4000, "configure 1 ch 8000 Hz 8 bit"},
      {2, 44100, 16, 22050, "configure 2 ch 44100 Hz 16 bit"},
      {1, 22050, 16, 0, "configure 1 ch 22050 Hz 16 bit"},
  };
  for (const Case& c : cases) {
    const std::string path = file("sound.wav", c.channels, c.rate, c.bits, c.frames);
    // All cases share one sink and its events keep growing, so the count taken here marks where
    // this case's events start.
    const size_t before = sink_->events().size();
    ASSERT_EQ(RunScript("play_wav " + path).result, "1") << "the null device did not open";
    ASSERT_TRUE(sink_->wait_idle(kWaitMs));
    std::vector<std::string> events = sink_->events();
    events.erase(events.begin(), events.begin() + static_cast<long>(before));
    std::vector<std::string> expected = {"open null", c.configure};
    // A file with no frames configures the device but writes nothing, so no "write" event is
    // expected.
    if (c.frames) expected.push_back("write " + std::to_string(c.frames) + " frames");
    expected.insert(expected.end(), {"end", "close"});
    EXPECT_EQ(events, expected) << c.configure;
  }
}

TEST_F(AlsaNullDevice, LoopsUntilStoppedAndANewSoundReplacesTheOld) {
  const std::string path = file("loop.wav", 1, 8000, 16, 800);
  ASSERT_EQ(RunScript("play_wav " + path + " -loop").result, "1");
  // the loop goes round until stop_wav
  for (int i = 0; i < 500; ++i, usleep(10000)) {
    const std::vector<std::string> so_far = sink_->events();
    if (std::find(so_far.begin(), so_far.end(), "repeat") != so_far.end()) break;
  }
  // Still busy after 50 ms shows the loop did not end by itself.
  EXPECT_FALSE(sink_->wait_idle(50));
  std::vector<std::string> events = sink_->events();
  EXPECT_NE(std::find(events.begin(), events.end(), "repeat"), events.end());
  EXPECT_EQ(RunScript("stop_wav").result, "1");
  ASSERT_TRUE(sink_->wait_idle(kWaitMs));
  events = sink_->events();
  ASSERT_GE(events.size(), 2u);
  // stop_wav ends a loop with "stop" rather than "end", then closes the device.
  EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()), (std::vector<std::string>{"stop", "close"}));

  // The second play_wav replaces the loop, so the events must end as a finished sound does.
  ASSERT_EQ(RunScript("play_wav " + path + " -loop; play_wav " + path).result, "1");
  ASSERT_TRUE(sink_->wait_idle(kWaitMs));  // the second, not looping, ends by itself
  events = sink_->events();
  EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()), (std::vector<std::string>{"end", "close"}));
}

TEST_F(AlsaNullDevice, BeepTonesPlayOnTheirOwnChannel) {
  const std::string path = file("loop.wav", 1, 8000, 16, 800);
  ASSERT_EQ(RunScript("play_wav " + path + " -loop; beep 440 100").code, 0);
  usleep(200000);
  EXPECT_FALSE(sink_->wait_idle(0));  // the loop still plays after the tone
  std::vector<std::string> events = sink_->events();
  // 2205 frames is 100 ms at 22050 frames a second: the beep's tone was written while the loop
  // kept playing.
  EXPECT_NE(std::find(events.begin(), events.end(), "write 2205 frames"), events.end()) << ::testing::PrintToString(events);
  RunScript("stop_wav");
  EXPECT_TRUE(sink_->wait_idle(kWaitMs));
}

TEST(AlsaMissingDevice, PlayWavGivesZero) {
  if (!AlsaLoad()) GTEST_SKIP() << "libasound.so.2 is not installed: the ALSA back end cannot be tried";
  // The device name matches no device, so every request fails to open it.
  AlsaSoundSink sink("no_such_device_here");
  WavSound s;
  s.format = WavFormat{1, 8000, 8, 1};
  s.samples = "x";
  EXPECT_FALSE(sink.play(s, false, "memory"));
  EXPECT_FALSE(sink.tone(440, 10));
  // Nothing was started, so the sink is idle at once.
  EXPECT_TRUE(sink.wait_idle(0));
}
}  // namespace
