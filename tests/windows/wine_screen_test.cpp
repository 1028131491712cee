// fennick.exe under Wine in a real 80 x 30 terminal (tmux) against the Linux fennick in the
// same terminal: every glyph and colour of the rest screen, then ESC. Skipped, saying so,
// without the Windows build, Wine or tmux.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "common/tmux_session.h"
#include "sim/rest_screen.h"
#include "sim/terminal_capture.h"
#include "windows/wine.h"

namespace {
using namespace std::chrono_literals;
constexpr const char* kPainted = "1166 YDS FROM SIGNAL 12";  // the last text the screen paints
constexpr const char* kArgs = " /wait /nosound";             // /wait holds the rest screen for 15 s

std::string linux_fennick() {
  const char* p = std::getenv("FENNICK_BIN");
  return p ? p : "./fennick";
}

std::string terminal_command(const std::string& program) {
  return "export TERM=xterm-256color\ncd /tmp\n" + program + kArgs;
}

// The pane once it has stopped changing (painting done).
std::string settled_capture(const TmuxSession& terminal) {
  std::string capture = terminal.coloured_screen(), previous;
  for (int i = 0; i < 30 && capture != previous; ++i) {
    std::this_thread::sleep_for(200ms);
    previous = capture;
    capture = terminal.coloured_screen();
  }
  return capture;
}

// Wine 8's console writes a cell whose foreground is grey (7) as a full colour reset and then
// does not send the cell's background again, so the terminal shows black behind it and
// behind the cells after it that share that background. Those cells take their background
// from `want` here (counted in `forgiven`); every glyph and every other colour must match.
ScreenFrame without_wine_reset_losses(ScreenFrame got, ScreenFrame want, int& forgiven) {
  forgiven = 0;
  for (int row = 1; row <= ScreenFrame::kRows; ++row) {
    int lost_back = -1;  // the background the terminal dropped, while it stays dropped
    for (int column = 1; column <= ScreenFrame::kColumns; ++column) {
      const int w = want.attr(column, row), g = got.attr(column, row);
      const int back = w >> 4;
      if ((w & 0x0F) == 7 && back != 0) lost_back = back;
      else if (back != lost_back) lost_back = -1;
      if (lost_back >= 0 && (g >> 4) == 0 && (g & 0x0F) == (w & 0x0F) && got.ch(column, row) == want.ch(column, row)) {
        got.attr(column, row) = static_cast<uint16_t>(w);
        ++forgiven;
      }
    }
  }
  return got;
}

bool can_run(std::string& why) {
  if (!TmuxSession::available()) why = "tmux is not installed";
  else why = WineUnavailableReason();
  return why.empty();
}
}  // namespace

TEST(WineConsole, RestScreenMatchesTheLinuxBuildCellByCell) {
  std::string why;
  if (!can_run(why)) GTEST_SKIP() << "fennick.exe is not run under Wine: " << why;
  ScreenFrame linux_frame;
  {
    TmuxSession terminal(80, 30, terminal_command("'" + linux_fennick() + "'"));
    ASSERT_TRUE(terminal.wait_for(kPainted)) << terminal.screen();
    linux_frame = ParseCapture(settled_capture(terminal));
  }
  TmuxSession terminal(80, 30, terminal_command(WineCommand() + " '" + WindowsProgram("fennick") + "'"));
  ASSERT_TRUE(terminal.wait_for(kPainted, 60s)) << terminal.screen();
  int forgiven = 0;
  const ScreenFrame wine_frame = without_wine_reset_losses(ParseCapture(settled_capture(terminal)), linux_frame, forgiven);
  EXPECT_EQ(FrameDifferences(wine_frame, linux_frame), "");
  EXPECT_EQ(FrameDifferences(wine_frame, RestScreen()), "");
  EXPECT_LE(forgiven, 8) << "more cells than Wine's colour resets explain lost their background";

  // ESC during the held screen ends the run with the cancel line and exit code 0. Wine's
  // console in a terminal holds a lone ESC byte back as the start of a key sequence until
  // more input comes; two in one write arrive as one ESC key press.
  terminal.keys("Escape Escape");
  ASSERT_TRUE(terminal.wait_for("* Simulation Cancelled *", 10s)) << terminal.screen();
  ASSERT_TRUE(terminal.wait_for("EXIT=0", 10s)) << terminal.screen();
}
