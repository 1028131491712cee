// The real program in a real terminal (tmux, 80 x 30, xterm-256color): the rest screen
// read back cell by cell with its colours, ESC at the next long wait, and the size check.
// Skipped, saying so, where tmux is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "chimegen/chimegen.h"
#include "common/tmux_session.h"
#include "sim/rest_screen.h"
#include "sim/terminal_capture.h"

namespace {
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string fennick_path() {
  const char* p = std::getenv("FENNICK_BIN");
  return p ? p : "./fennick";
}

// fennick in a terminal of its own; the pane shows "EXIT=<code>" after it ends.
class FennickTerminal : public TmuxSession {
 public:
  FennickTerminal(int columns, int rows, const std::string& args, const std::string& env = "")
      : TmuxSession(columns, rows, "export TERM=xterm-256color " + env + "\n'" + fennick_path() + "' " + args) {}
  std::string text() const { return screen(); }
  std::string coloured() const { return coloured_screen(); }
};
}  // namespace

TEST(Terminal, RestScreenReadBackFromTmux) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the rest screen is not checked in a real terminal";
  for (const char* graphics : {"", "/nographic"}) {
    SCOPED_TRACE(std::string("switches: /wait ") + graphics);
    // "/wait" holds the rest screen for 15 s before the first train.
    FennickTerminal terminal(80, 30, std::string("/wait /noopen ") + graphics);
    ASSERT_TRUE(terminal.wait_for("1166 YDS FROM SIGNAL 12")) << terminal.text();
    std::string capture = terminal.coloured(), previous;
    for (int i = 0; i < 20 && capture != previous; ++i) {  // until the painting has settled
      std::this_thread::sleep_for(100ms);
      previous = capture;
      capture = terminal.coloured();
    }
    EXPECT_EQ(FrameDifferences(ParseCapture(capture), RestScreen()), "");
  }
}

// ESC is seen at the next 100 ms poll; the summary stays on the restored terminal.
TEST(Terminal, EscEndsTheRunPromptly) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: ESC is not checked in a real terminal";
  FennickTerminal terminal(80, 30, "/noopen /wait");
  ASSERT_TRUE(terminal.wait_for("1166 YDS FROM SIGNAL 12")) << terminal.text();
  std::this_thread::sleep_for(500ms);
  // what one tmux command costs now: sending the key and reading the screen each take one
  auto probe = Clock::now();
  terminal.text();
  auto tmux_ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - probe).count();
  auto pressed = Clock::now();
  terminal.keys("Escape");
  ASSERT_TRUE(terminal.wait_for("* Simulation Cancelled *", 2s)) << terminal.text();
  auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - pressed).count();
  EXPECT_LT(took, 150 + 3 * tmux_ms) << "ESC took " << took << " ms; one tmux command " << tmux_ms << " ms";
  ASSERT_TRUE(terminal.wait_for("EXIT=0", 2s)) << terminal.text();
  std::string text = terminal.text();
  EXPECT_NE(text.find("\n * Simulation Cancelled *\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("trains were signalled"), std::string::npos) << text;
}

// With the sound files chimegen writes, the bells hold the run in `snooze` for the length of
// their sounds and the levers and describer make theirs; ESC must still end it at the next
// poll wherever it comes. The sounds go to ALSA's null device where libasound is installed
// (a HOME of the test's own with an .asoundrc), so the sound threads really run.
TEST(Terminal, EscEndsTheRunPromptlyWithSounds) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: ESC is not checked in a real terminal";
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("fennick_sounds_" + std::to_string(getpid()));
  fs::remove_all(folder);
  std::string out = folder.string();
  std::vector<char*> argv{const_cast<char*>("chimegen"), const_cast<char*>("--all"), const_cast<char*>("-o"), out.data()};
  ASSERT_EQ(ChimegenMain(static_cast<int>(argv.size()), argv.data()), 0);
  std::ofstream(folder / ".asoundrc") << "pcm.!default {\n  type null\n}\n";
  const std::string env = "HOME='" + out + "' FENNICK_TIME_SCALE=5\ncd '" + out + "'";

  // The sounds are on: the opening bell 5-5-5 holds the bell lit for its 10.5 s (2.1 s here).
  {
    FennickTerminal terminal(80, 30, "", env);
    ASSERT_TRUE(terminal.wait_for("1166 YDS FROM SIGNAL 12")) << terminal.text();
    auto lit = [&] {  // the bell's dome at (51,25) dark yellow
      ScreenFrame frame = ParseCapture(terminal.coloured());
      return frame.ch(51, 25) == 218 && (frame.attr(51, 25) & 15) == 6;
    };
    auto deadline = Clock::now() + 5s;
    while (!lit() && Clock::now() < deadline) std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(lit()) << "the opening bell never rang:\n" << terminal.coloured();
    std::this_thread::sleep_for(600ms);
    EXPECT_TRUE(lit()) << "the bell did not hold for its sound: sounds are off";
  }
  // ESC at moments spread over the opening bell and the first movements.
  for (int attempt = 0; attempt < 10; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    FennickTerminal terminal(80, 30, "", env);
    ASSERT_TRUE(terminal.wait_for("1166 YDS FROM SIGNAL 12")) << terminal.text();
    std::this_thread::sleep_for(std::chrono::milliseconds(300 + 450 * attempt));
    auto probe = Clock::now();
    terminal.text();
    auto tmux_ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - probe).count();
    auto pressed = Clock::now();
    terminal.keys("Escape");
    ASSERT_TRUE(terminal.wait_for("* Simulation Cancelled *", 3s)) << terminal.text();
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - pressed).count();
    // Sending the key and reading the screen back are tmux commands of their own.
    EXPECT_LT(took, 500 + 2 * tmux_ms) << "ESC took " << took << " ms; one tmux command " << tmux_ms << " ms";
    EXPECT_TRUE(terminal.wait_for("EXIT=0", 2s)) << terminal.text();
  }
  fs::remove_all(folder);
}

// A terminal that keeps its size when asked for 80 x 30 is refused, too short or too narrow
// (a terminal may take the height it was asked for and keep its width).
TEST(Terminal, SmallTerminalIsRefused) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the size check is not run in a real terminal";
  struct Case {
    int columns, rows;
    const char* first;  // the start of the first line: the height may have changed
    const char* rest;
  };
  for (const Case& c : {Case{60, 20, "Error: Console height of 60 x 20 is insufficient\n",
                             "Requires 30 or more lines to run\n"
                             "Change your console settings to 80 x 30 and re-run\n"},
                        Case{70, 40, "Error: Console width of 70 x ",
                             "Requires 80 or more columns to run\n"
                             "Change your console settings to 80 x 30 and re-run\n"}}) {
    FennickTerminal terminal(c.columns, c.rows, "");
    ASSERT_TRUE(terminal.wait_for("EXIT=0")) << terminal.text();
    const std::string text = terminal.text();
    EXPECT_NE(text.find(c.first), std::string::npos) << text;
    EXPECT_NE(text.find(c.rest), std::string::npos) << text;
  }
}
