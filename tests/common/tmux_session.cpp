// The tmux-driven terminal session shared by the tests of full-screen programs.
#include "common/tmux_session.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <thread>

// Reads all of the command's standard output; the exit status is ignored and a failed popen gives
// "".
std::string RunShell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

namespace {
// Single-quotes text for sh, closing and reopening the quotes around each quote mark: it's becomes
// 'it'\''s'.
std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}
}  // namespace

TmuxSession::TmuxSession(int columns, int rows, const std::string& command) {
  static int counter = 0;
  // The pid and a per-process counter keep names, and so the script and socket paths, apart across
  // test processes and sessions.
  name_ = "quarn-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
  script_ = "/tmp/" + name_ + ".sh";
  socket_ = "/tmp/" + name_ + ".sock";
  // The wrapper outlives a Ctrl-C sent to the program (sh would end with it otherwise).
  std::ofstream(script_) << "trap : INT\n" << command << "\necho \"EXIT=$?\"\nexec sleep 60\n";
  RunShell(tmux() + " new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
           " 'sh " + script_ + "'");
}

TmuxSession::~TmuxSession() {
  RunShell(tmux() + " kill-server 2>/dev/null");
  std::remove(script_.c_str());
  std::remove(socket_.c_str());  // the server leaves its socket file behind
}

bool TmuxSession::available() { return RunShell("command -v tmux").find("tmux") != std::string::npos; }

// A private socket and -f /dev/null keep the user's server and configuration out. Unsetting TMUX
// lets this start its own server from inside a tmux session.
std::string TmuxSession::tmux() const { return "env -u TMUX tmux -f /dev/null -S " + socket_; }
std::string TmuxSession::screen() const { return RunShell(tmux() + " capture-pane -p"); }
std::string TmuxSession::coloured_screen() const { return RunShell(tmux() + " capture-pane -p -e -N"); }
std::string TmuxSession::display(const std::string& format) const {
  std::string out = RunShell(tmux() + " display -p " + quoted(format));
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}
void TmuxSession::keys(const std::string& keys) const { RunShell(tmux() + " send-keys " + keys); }
void TmuxSession::literal(const std::string& text) const { RunShell(tmux() + " send-keys -l " + quoted(text)); }

bool TmuxSession::wait_for(const std::string& text, std::chrono::milliseconds limit) const {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (screen().find(text) != std::string::npos) return true;
    // Each poll captures the whole pane with a new tmux process.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}
