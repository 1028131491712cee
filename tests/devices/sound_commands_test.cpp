// beep, play_wav and stop_wav against a recording sound sink: what reaches the sink, the
// results, the errors, and the terminal bell when there is no sound device.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/script_harness.h"
#include "console/platform.h"
#include "sound/sound.h"
#include "sound/wav.h"
#include "support/base64.h"

namespace {
// A sink with no device behind it.
struct NoDevice : SoundSink {
  // Every method reports failure; the commands treat such a sink as having no sound device (see
  // the last test).
  bool play(const WavSound&, bool, const std::string&) override { return false; }
  bool tone(int, int) override { return false; }
  void stop() override {}
};

WavSound stereo_sound() {
  WavSound s;
  s.format = WavFormat{2, 11025, 16, 100};
  s.samples.assign(400, '\x11');
  return s;
}

class SoundCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every sound command in these tests reaches recorder_; TearDown sets the sink back to
    // nullptr.
    PlatformSetSoundSink(&recorder_);
    // The process id in the folder name keeps test processes running at once from sharing files.
    dir_ = std::filesystem::temp_directory_path() / ("sound_commands_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    wav_ = (dir_ / "bell.wav").string();
    std::ofstream(wav_, std::ios::binary) << MakeWavImage(stereo_sound());
    // A file whose bytes are not a sound image, for the case that must give "0".
    std::ofstream(dir_ / "text.wav") << "not a sound";
  }
  void TearDown() override {
    PlatformSetSoundSink(nullptr);
    std::filesystem::remove_all(dir_);
  }
  RecordingSoundSink recorder_;
  std::filesystem::path dir_;
  std::string wav_;
};

TEST_F(SoundCommands, PlayWavFromFiles) {
  const std::string text = (dir_ / "text.wav").string();
  struct Case {
    std::string script, result;
    std::vector<std::string> played;
  } cases[] = {
      {"play_wav " + wav_, "1", {"play " + wav_}},
      {"play_wav " + wav_ + " -LOOP; stop_wav", "1", {"loop " + wav_, "stop"}},
      {"play_wav -loop " + wav_, "1", {"loop " + wav_}},
      {"play_wav " + (dir_ / "missing.wav").string(), "0", {}},
      {"play_wav " + text, "0", {}},
      {"play_wav " + dir_.string(), "0", {}},  // a folder is no sound
      {"stop_wav", "1", {"stop"}},
  };
  // Clearing played before each case means each comparison sees only that script's calls; an
  // option is matched in either case and either before or after the path.
  for (const Case& c : cases) {
    recorder_.played.clear();
    ScriptOutcome got = RunScript(c.script);
    EXPECT_EQ(got.result, c.result) << c.script;
    EXPECT_EQ(recorder_.played, c.played) << c.script;
  }
  // The recorder keeps formats apart from played, so this checks the sink gets the format read
  // from the file.
  recorder_.formats.clear();
  RunScript("play_wav " + wav_);
  EXPECT_EQ(recorder_.formats, std::vector<WavFormat>{stereo_sound().format});
}

TEST_F(SoundCommands, PlayWavFromAVariable) {
  const std::string image = EncodeString64(MakeWavImage(stereo_sound()), 76, true);
  // -var names a variable holding the encoded image in place of a file, and the recorder logs
  // "memory" in place of a path.
  ScriptOutcome got = RunScript("set snd {" + image + "}; play_wav snd -var -loop");
  EXPECT_EQ(got.result, "1");
  EXPECT_EQ(recorder_.played, std::vector<std::string>{"loop memory"});
  EXPECT_EQ(recorder_.formats, std::vector<WavFormat>{stereo_sound().format});
  recorder_.played.clear();
  EXPECT_EQ(RunScript("set snd {" + image + "}; play_wav -var snd").result, "1");
  // An image with only a header gives "0" and is never played, so played holds just the single
  // call from the line above.
  EXPECT_EQ(RunScript("set snd {" + EncodeString64("RIFF....WAVE", 0, false) + "}; play_wav snd -var").result, "0");
  EXPECT_EQ(recorder_.played, std::vector<std::string>{"play memory"});
}

TEST_F(SoundCommands, PlayWavErrors) {
  // A wrong argument count gives code 6 with the usage text; a missing variable, an array and
  // contents that do not decode each give code 1.
  ExpectScriptCases({
      {"play_wav", "Wrong number of args (1) for 'play_wav'\r\n\r\nArg\tValue\r\n0:\tplay_wav\r\n\r\n"
                   "Arguments may need enclosing [] {} or \"\". Try: help play_wav\r\n", "", 6},
      {"play_wav nosuch -var", "play_wav: Invalid variable 'nosuch' \r\n", "", 1},
      {"set a(1) x; play_wav a -var", "play_wav: Invalid variable 'a' \r\n", "x", 1},
      {"set v {!!}; play_wav v -var", "play_wav: Invalid variable contents 'v' \r\n", "!!", 1},
  });
  // None of these errors reaches the sink.
  EXPECT_TRUE(recorder_.played.empty());
}

// The default tone is 700 Hz for 200 ms, "-" keeps a default, negative values become 0, and a
// duration is capped at 60000 ms.
TEST_F(SoundCommands, BeepPlaysATone) {
  struct Case {
    const char* script;
    std::string played;
    uint32_t ms;
  } cases[] = {
      {"beep", "tone 700 200", 200},
      {"beep 440 50", "tone 440 50", 50},
      {"beep - 300", "tone 700 300", 300},
      {"beep -20 -20", "tone 0 0", 0},
      {"beep 1000 999999", "tone 1000 60000", 60000},  // one tone lasts at most a minute
  };
  for (const Case& c : cases) {
    recorder_.played.clear();
    EXPECT_EQ(RunScript(c.script).result, "") << c.script;
    EXPECT_EQ(recorder_.played, std::vector<std::string>{c.played}) << c.script;
    // The virtual clock shows exactly the tone's length, so beep waits for the whole tone before
    // returning.
    EXPECT_EQ(PlatformTickCount(), c.ms) << c.script;  // it returns when the tone ends
  }
}

TEST_F(SoundCommands, WithoutADeviceBeepRingsTheBellAndPlayWavGivesZero) {
  NoDevice none;
  PlatformSetSoundSink(&none);
  ScriptOutcome beep = RunScript("beep 440 100");
  // When the tone fails, the terminal bell goes to the output and the clock still advances by the
  // full 100 ms.
  EXPECT_EQ(beep.output, "\a");
  EXPECT_EQ(PlatformTickCount(), 100u);
  EXPECT_EQ(RunScript("play_wav " + wav_).result, "0");
}
}  // namespace
