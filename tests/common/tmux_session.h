// A program running in a real pseudo-terminal under a tmux server of its own: keys are
// sent to it and its screen is read back. The server is killed when the object goes.
#pragma once

#include <chrono>
#include <string>

class TmuxSession {
 public:
  // Runs `command` (a shell command line) in a columns x rows window; after it ends the
  // pane shows "EXIT=<code>" and stays open.
  TmuxSession(int columns, int rows, const std::string& command);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  static bool available();  // tmux is installed
  std::string screen() const;           // plain text of the pane
  std::string coloured_screen() const;  // with the colour sequences and trailing blanks (-e -N)
  std::string display(const std::string& format) const;  // a tmux format of the pane, e.g. "#{alternate_on}"
  void keys(const std::string& keys) const;     // tmux send-keys words, e.g. "'ls' Enter"
  void literal(const std::string& text) const;  // the text typed as it is
  // Polls until the screen holds the text; false after the deadline.
  bool wait_for(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

 private:
  std::string tmux() const;
  std::string name_;
  std::string script_;
  std::string socket_;  // the server's own socket file, removed with the session
};

// Runs a shell command and returns what it wrote on standard output.
std::string RunShell(const std::string& command);
