// The chimegen program: which files each command line writes, and what it refuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "chimegen/chimegen.h"
#include "chimegen/script_sounds.h"
#include "launcher/launcher.h"
#include "sound/wav.h"

namespace fs = std::filesystem;

// Runs chimegen in a fresh folder of its own.
class ChimegenProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pid keeps concurrent test processes apart. The folder is only cleared here, never made,
    // so chimegen has to create it, and a run that writes nothing leaves no folder at all.
    folder_ = fs::temp_directory_path() / ("chimegen_test_" + std::to_string(getpid()));
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  int Run(std::vector<std::string> args) {
    // ChimegenMain reads its options from argv[1] on, so a program name goes first. The char
    // pointers point into args, which outlives the call.
    args.insert(args.begin(), "chimegen");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ChimegenMain(static_cast<int>(argv.size()), argv.data());
  }
  std::set<std::string> Files() const {
    std::set<std::string> names;
    // A missing folder counts as no files, which is what the refused command lines expect.
    if (fs::exists(folder_))
      for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename().string());
    return names;
  }

  fs::path folder_;
};

TEST_F(ChimegenProgram, CommandLines) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::set<std::string> files;
  };
  const Case cases[] = {
      {{"1", "2", "3-1", "5-5-5"}, 0, {"ding-1.wav", "ding-2.wav", "ding-3-1.wav", "ding-5-5-5.wav"}},
      {{"--dong", "2-1"}, 0, {"dong-2-1.wav"}},
      {{"--levers"}, 0, {"lever-normal.wav", "lever-reverse.wav"}},
      {{"1", "x1"}, 1, {}},  // a bad code writes nothing at all
      {{"../1"}, 1, {}},
      {{"--bogus"}, 1, {}},
      {{}, 1, {}},
  };
  for (const Case& c : cases) {
    // Each case starts without the folder, so files left by the previous case are not counted.
    fs::remove_all(folder_);
    std::vector<std::string> args = c.args;
    // The output option goes before the case's own words. The empty case therefore runs as just -o
    // and a folder, which names no sound and must still fail.
    args.insert(args.begin(), {"-o", folder_.string()});
    EXPECT_EQ(Run(args), c.code) << ::testing::PrintToString(c.args);
    EXPECT_EQ(Files(), c.files) << ::testing::PrintToString(c.args);
    // Each written file must also read back as a WAV, not merely exist.
    for (const std::string& name : Files()) EXPECT_TRUE(LoadWavFile((folder_ / name).string())) << name;
  }
  EXPECT_EQ(Run({"-o"}), 1);
}

// Every code the script rings, literally or from its table of train classes, and both lever
// sounds.
TEST_F(ChimegenProgram, AllWritesEverySoundOfTheScript) {
  // The expected lists are in string order with no repeats, so SoundsInScript must give them
  // sorted and merged.
  ScriptSounds wanted = SoundsInScript(EmbeddedScript());
  EXPECT_EQ(wanted.bell_codes, (std::vector<std::string>{"1", "1-3-1", "1-4", "2", "2-1", "2-2-1", "2-3", "3-1",
                                                         "3-2", "3-2-5", "4", "4-1", "5", "5-5-5"}));
  EXPECT_EQ(wanted.lever_files, (std::vector<std::string>{"lever-normal.wav", "lever-reverse.wav"}));
  ASSERT_EQ(Run({"--all", "-o", folder_.string()}), 0);
  std::set<std::string> expected(wanted.lever_files.begin(), wanted.lever_files.end());
  // Only ding files are expected: --all writes no dong sound.
  for (const std::string& code : wanted.bell_codes) expected.insert("ding-" + code + ".wav");
  EXPECT_EQ(Files(), expected);
}

TEST(ChimegenScript, ReadsRingCallsAndTheBellTable) {
  const char* script =
      "array set bellcode {\r\n\t0 2-3\r\n\t1 4\r\n}\r\n"
      "proc x {} {\r\n\tring 1\r\n\t[ring 2-1]\r\n\tring $code\r\n\tring_on_open 7\r\n}\r\n"
      "play_sound lever-normal.wav\r\n";
  // Codes come from plain and bracketed ring calls and from the table's values. ring $code and
  // ring_on_open are not counted, CRLF endings and tabs are read through, and the result is
  // sorted.
  ScriptSounds found = SoundsInScript(script);
  EXPECT_EQ(found.bell_codes, (std::vector<std::string>{"1", "2-1", "2-3", "4"}));
  EXPECT_EQ(found.lever_files, (std::vector<std::string>{"lever-normal.wav"}));
}
