// The simulation with the sound set chimegen writes: every movement and every bell code of
// the class table plays its sound, and the missing-sound message box never comes up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "chimegen/chimegen.h"
#include "sim/sim_session.h"

namespace fs = std::filesystem;

namespace {
// Counts calls to the replaced msgbox command. The test sets it to zero after start_at_rest, so
// only message boxes raised by the script below are counted.
int message_boxes = 0;

// Replaces the msgbox command: each call adds one to message_boxes, sets the interpreter result to
// "1" and returns RC_OK, so the script carries on instead of stopping at a box.
ReturnCode counted_msgbox(Interp* interp, int, Value*, void*) {
  ++message_boxes;
  quarnSetResult(interp, "1");
  return RC_OK;
}

// Generates the set in a fresh folder and works there while it lives.
class InSoundFolder {
 public:
  // The working directory is saved before it is changed, so the destructor can go back to it. The
  // folder name carries the process id so that separate test processes get separate folders.
  // remove_all first clears anything left there by an earlier run.
  InSoundFolder() : home_(fs::current_path()) {
    folder_ = fs::temp_directory_path() / ("sim_sounds_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    std::string out = folder_.string();
    // argv is laid out like a command line: program name, --all, -o and the folder. Its last entry
    // points into out's buffer, so out must stay alive through the ChimegenMain call.
    std::vector<char*> argv{const_cast<char*>("chimegen"), const_cast<char*>("--all"), const_cast<char*>("-o"),
                            out.data()};
    // A nonzero exit fails the test, but the constructor still moves into the folder.
    EXPECT_EQ(ChimegenMain(static_cast<int>(argv.size()), argv.data()), 0);
    // Everything the session does from here on runs inside the generated set.
    fs::current_path(folder_);
  }
  // Goes back to the saved directory before deleting the folder, so the process is never left
  // working in a removed directory.
  ~InSoundFolder() {
    fs::current_path(home_);
    fs::remove_all(folder_);
  }
  // Copying is blocked because a copy would restore the directory and remove the folder a second
  // time.
  InSoundFolder(const InSoundFolder&) = delete;
  InSoundFolder& operator=(const InSoundFolder&) = delete;

 private:
  fs::path home_, folder_;
};
}  // namespace

TEST(GeneratedSounds, EveryMovementAndClassPlaysItsSound) {
  InSoundFolder sounds;
  // A fixed seed makes the lrand draws in the script repeat from run to run.
  SimSession session(80, 30, 4242);
  session.start_at_rest();
  message_boxes = 0;
  session.replace_command("msgbox", counted_msgbox);
  // The checks below need sound on. If play_sounds is not "1", the test stops here.
  ASSERT_EQ(session.eval("set play_sounds"), RC_OK);
  ASSERT_EQ(session.result(), "1");
  // array get returns alternating names and values. The loop splits on spaces and keeps every
  // second word, so "0 2-3 9 1-4" gives table_codes {2-3, 1-4}. This relies on each code being a
  // single word.
  ASSERT_EQ(session.eval("array get bellcode"), RC_OK);
  std::vector<std::string> table_codes;
  {
    std::string text = session.result(), word;
    std::vector<std::string> words;
    // The extra trailing space flushes the last word. Empty words from repeated spaces are
    // dropped.
    for (char c : text + " ") {
      if (c == ' ') {
        if (!word.empty()) words.push_back(word);
        word.clear();
      } else {
        word += c;
      }
    }
    for (size_t i = 1; i < words.size(); i += 2) table_codes.push_back(words[i]);
  }
  // One code for each class, 0 through 9.
  ASSERT_EQ(table_codes.size(), 10u);

  const char* script =
      "foreach class {0 1 2 3 4 5 6 7 8 9} {bellcode_receive $class}\n"
      "ring 5-5-5\n"
      "up_main [lrand $colmere_dep -norepeat]\n"
      "down_main [lrand $colmere_arr -norepeat]\n"
      "down_following [lrand $colmere_arr -norepeat] [lrand $colmere_arr -norepeat]\n"
      "down_up_main [lrand $colmere_arr -norepeat] [lrand $colmere_dep -norepeat]\n"
      "up_down_main [lrand $colmere_arr -norepeat] [lrand $colmere_dep -norepeat]\n"
      "shunt_soo 0F00\n"
      "down_branch [lrand $quillby_in -norepeat]\n"
      "shunt_soo_to_quillby 0F00\n";
  ASSERT_EQ(session.eval(script), RC_OK) << session.result();
  EXPECT_EQ(message_boxes, 0);

  // Play events start with "play "; the five characters after that prefix begin the file name.
  std::set<std::string> played;
  for (const std::string& event : session.sound.played)
    if (event.rfind("play ", 0) == 0) played.insert(event.substr(5));
  // Every code from the table must have been played as ding-<code>.wav.
  for (const std::string& code : table_codes) EXPECT_TRUE(played.count("ding-" + code + ".wav")) << code;
  for (const char* file : {"ding-1.wav", "ding-2.wav", "ding-2-1.wav", "ding-5-5-5.wav", "lever-normal.wav",
                           "lever-reverse.wav"})
    EXPECT_TRUE(played.count(file)) << file;
  // Every sound format seen must be mono 16-bit.
  for (const WavFormat& format : session.sound.formats) {
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.bits, 16);
  }
}
