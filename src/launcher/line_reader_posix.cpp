// Line input of the interactive shell through libedit's readline interface: editing keys,
// history recalled with the arrows and kept in the history file. Ctrl-C while a line is
// edited ends the read at once: the terminal sends SIGINT, the key reader sees the flag the
// handler raised and hands the editor a line end.
#include "launcher/line_reader.h"

#include <editline/readline.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
constexpr int kHistoryLength = 1000;

volatile std::sig_atomic_t prompt_interrupted = 0;

void on_prompt_interrupt(int) { prompt_interrupted = 1; }

// The signal may be taken by another thread, which leaves this one's read running: the key
// reader waits in short steps and looks at the flag between them.
int read_key(std::FILE* stream) {
  constexpr int kStepMs = 50;
  pollfd input{fileno(stream), POLLIN, 0};
  for (;;) {
    if (prompt_interrupted) return '\n';
    const int ready = ::poll(&input, 1, kStepMs);
    if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
    unsigned char key;
    const ssize_t n = ready > 0 ? ::read(input.fd, &key, 1) : -1;
    if (n == 1) return key;
    if (n < 0 && errno == EINTR) continue;
    return EOF;
  }
}

// Ctrl-C is caught (not restarting reads) for the length of one read.
class PromptInterrupt {
 public:
  PromptInterrupt() {
    prompt_interrupted = 0;
    struct sigaction action{};
    action.sa_handler = on_prompt_interrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous_);
  }
  ~PromptInterrupt() { sigaction(SIGINT, &previous_, nullptr); }
  PromptInterrupt(const PromptInterrupt&) = delete;
  PromptInterrupt& operator=(const PromptInterrupt&) = delete;

 private:
  struct sigaction previous_{};
};
}  // namespace

LineReader::LineReader(std::string history_file) : history_file_(std::move(history_file)) {
  rl_readline_name = "quarn";
  rl_catch_signals = 0;         // the shell handles Ctrl-C itself
  rl_getc_function = read_key;  // set before the editor starts, which takes it then
  using_history();
  stifle_history(kHistoryLength);
  if (!history_file_.empty()) read_history(history_file_.c_str());
}

LineReader::~LineReader() = default;

LineReader::Read LineReader::read(const std::string& prompt) {
  PromptInterrupt interrupt;
  // readline's buffer is released with free(), as its interface requires.
  std::unique_ptr<char, void (*)(void*)> line(readline(prompt.c_str()), std::free);
  if (prompt_interrupted) return {Read::Interrupted, line ? std::string(line.get()) : std::string()};
  if (!line) return {Read::End, {}};
  return {Read::Line, std::string(line.get())};
}

void LineReader::remember(const std::string& entry) {
  if (entry.find_first_not_of(" \t\r\n") == std::string::npos) return;
  add_history(entry.c_str());
  if (!history_file_.empty()) write_history(history_file_.c_str());
}
