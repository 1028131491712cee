// The terminal back end in a real pseudo-terminal, driven through tmux: the probe program
// draws full-screen, reports the window size, and every way out leaves the terminal as it
// was found (main screen, cursor shown, canonical mode with echo).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "common/tmux_session.h"

namespace {
using namespace std::chrono_literals;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSegvExit = 1;  // the sanitizer reports the fault (after the restore) and exits
#else
constexpr int kSegvExit = 128 + SIGSEGV;
#endif

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

std::string probe_path() {
  if (const char* p = std::getenv("CONSOLE_PROBE_BIN")) return p;
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string(".");
  return dir.substr(0, dir.rfind('/')) + "/console_probe";
}

// One tmux server of its own running the probe under a small shell that reports how the
// probe ended. The server is killed when the object goes.
class ProbeSession {
 public:
  ProbeSession(int columns, int rows, const std::string& args) {
    static int counter = 0;
    name_ = "quarn-console-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    script_ = "/tmp/" + name_ + ".sh";
    socket_ = "/tmp/" + name_ + ".sock";
    std::ofstream(script_) << "trap : INT\n'" << probe_path() << "' " << args << "\necho \"EXIT=$?\"\nexec sleep 60\n";
    RunShell(tmux() + " new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " 'sh " + script_ + "'");
  }
  ~ProbeSession() {
    RunShell(tmux() + " kill-server 2>/dev/null");
    std::remove(script_.c_str());
    std::remove(socket_.c_str());
  }
  std::string screen() const { return RunShell(tmux() + " capture-pane -p"); }
  std::string coloured_screen() const { return RunShell(tmux() + " capture-pane -p -e"); }
  std::string format(const std::string& f) const { return trimmed(RunShell(tmux() + " display -p '" + f + "'")); }
  void keys(const std::string& k) const { RunShell(tmux() + " send-keys " + k); }
  void resize(int columns, int rows) const {
    RunShell(tmux() + " resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
  }
  // Polls until the screen holds the text; false after the deadline.
  bool wait_for(const std::string& text) const {
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < deadline) {
      if (screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }
  int probe_pid() const {
    std::string s = screen();
    size_t at = s.find("pid ");
    return at == std::string::npos ? -1 : std::atoi(s.c_str() + at + 4);
  }
  // The terminal modes of the pane, e.g. "icanon echo" or "-icanon -echo".
  std::string tty_modes() const {
    return trimmed(RunShell("stty -a -F " + format("#{pane_tty}") +
                       " | tr ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo)' | tr '\\n' ' '"));
  }

 private:
  std::string tmux() const { return "env -u TMUX tmux -f /dev/null -S " + socket_; }
  std::string name_;
  std::string script_;
  std::string socket_;
};

class TerminalBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    if (access(probe_path().c_str(), X_OK) != 0) GTEST_SKIP() << "no probe program at " << probe_path();
  }
};

TEST_F(TerminalBackend, DrawsFullScreenAndRestoresOnEveryWayOut) {
  struct Way {
    const char* name;
    std::function<void(ProbeSession&, int pid)> end;
    int exit_code;
  } ways[] = {
      {"ESC", [](ProbeSession& s, int) { s.keys("Escape"); }, 0},
      {"Ctrl-C", [](ProbeSession& s, int) { s.keys("C-c"); }, 128 + SIGINT},
      {"SIGTERM", [](ProbeSession&, int pid) { kill(pid, SIGTERM); }, 128 + SIGTERM},
      {"SIGHUP", [](ProbeSession&, int pid) { kill(pid, SIGHUP); }, 128 + SIGHUP},
      {"SIGSEGV", [](ProbeSession&, int pid) { kill(pid, SIGSEGV); }, kSegvExit},
      {"SIGABRT", [](ProbeSession&, int pid) { kill(pid, SIGABRT); }, 128 + SIGABRT},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ProbeSession s(80, 30, "");
    ASSERT_TRUE(s.wait_for("PROBE READY"));
    ASSERT_TRUE(s.wait_for("size 80x30"));
    EXPECT_NE(s.screen().find("\u2666"), std::string::npos);  // byte 4 drawn as its glyph
    EXPECT_EQ(s.format("#{alternate_on} #{cursor_flag}"), "1 0");
    EXPECT_EQ(s.tty_modes(), "-icanon -echo");
    int pid = s.probe_pid();
    ASSERT_GT(pid, 0);
    way.end(s, pid);
    ASSERT_TRUE(s.wait_for("EXIT=" + std::to_string(way.exit_code)));
    EXPECT_EQ(s.format("#{alternate_on} #{cursor_flag}"), "0 1");
    EXPECT_EQ(s.tty_modes(), "icanon echo");
    // Only a normal exit writes the last screen's text on the main screen.
    EXPECT_EQ(s.screen().find("PROBE READY") != std::string::npos, way.exit_code == 0);
  }
}

TEST_F(TerminalBackend, TextOnlyProgramsWriteOrdinaryColouredLines) {
  ProbeSession s(80, 30, "--lines");
  ASSERT_TRUE(s.wait_for("EXIT=0"));
  std::string screen = s.screen();
  EXPECT_EQ(screen.rfind("plain line \u2666\nsecond\nEXIT=0", 0), 0u) << screen;
  EXPECT_NE(s.coloured_screen().find("\x1b[93m"), std::string::npos);  // yellow on the terminal's background
  EXPECT_EQ(s.format("#{alternate_on} #{cursor_flag}"), "0 1");
  EXPECT_EQ(s.tty_modes(), "icanon echo");
}

TEST_F(TerminalBackend, ConsoleRestoreGivesTheTerminalBackAtOnce) {
  ProbeSession s(80, 30, "");
  ASSERT_TRUE(s.wait_for("PROBE READY"));
  int pid = s.probe_pid();
  s.keys("r");
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (s.format("#{alternate_on}") != "0" && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
  EXPECT_EQ(s.format("#{alternate_on} #{cursor_flag}"), "0 1");
  EXPECT_EQ(s.tty_modes(), "icanon echo");
  kill(pid, SIGTERM);
  EXPECT_TRUE(s.wait_for("EXIT=" + std::to_string(128 + SIGTERM)));
}

TEST_F(TerminalBackend, ReportsTheRealSizeAndFollowsResizes) {
  ProbeSession s(60, 20, "80 30");  // asks for 80 x 30; the terminal stays smaller
  ASSERT_TRUE(s.wait_for("PROBE READY"));
  EXPECT_TRUE(s.wait_for("size 60x20"));
  s.resize(70, 25);
  EXPECT_TRUE(s.wait_for("size 70x25"));
  s.resize(100, 40);  // larger than the 80 x 30 buffer: the buffer is what shows
  EXPECT_TRUE(s.wait_for("size 80x30"));
  s.keys("Up");
  EXPECT_TRUE(s.wait_for("key 72"));
  s.keys("Escape");
  EXPECT_TRUE(s.wait_for("EXIT=0"));
}
}  // namespace
