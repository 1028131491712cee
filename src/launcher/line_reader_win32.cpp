// Line input of the interactive shell on Windows: the console's own line editing (its
// arrows, F7 history and the rest), the prompt written first. Ctrl-C at the prompt gives up
// the line (the console ends the read and raises the signal). Entries are kept in the
// history file as on other systems, one per line, for the next session to find.
#include "launcher/line_reader.h"

#include <windows.h>

#include <csignal>
#include <cstdio>
#include <fstream>

namespace {
constexpr size_t kLineChunk = 4096;
constexpr DWORD kSignalWaitMs = 50;  // for Ctrl-C, which ends the read before its handler runs

volatile std::sig_atomic_t prompt_interrupted = 0;

void on_prompt_interrupt(int) {
  prompt_interrupted = 1;
  std::signal(SIGINT, on_prompt_interrupt);  // the C library resets it to the default
}

// Ctrl-C is caught for the length of one read.
class PromptInterrupt {
 public:
  PromptInterrupt() : previous_((prompt_interrupted = 0, std::signal(SIGINT, on_prompt_interrupt))) {}
  ~PromptInterrupt() { std::signal(SIGINT, previous_); }
  PromptInterrupt(const PromptInterrupt&) = delete;
  PromptInterrupt& operator=(const PromptInterrupt&) = delete;

 private:
  void (*previous_)(int);
};
}  // namespace

LineReader::LineReader(std::string history_file) : history_file_(std::move(history_file)) {}

LineReader::~LineReader() = default;

LineReader::Read LineReader::read(const std::string& prompt) {
  PromptInterrupt interrupt;
  std::fputs(prompt.c_str(), stdout);
  std::fflush(stdout);
  std::string line;
  char buffer[kLineChunk];
  while (std::fgets(buffer, sizeof buffer, stdin)) {
    line += buffer;
    if (!line.empty() && line.back() == '\n') break;
  }
  const bool whole = !line.empty() && line.back() == '\n';  // a Ctrl-C that did not end the read is past
  if (!whole) Sleep(kSignalWaitMs);  // a Ctrl-C's handler runs on its own thread
  if (!whole && prompt_interrupted) {
    std::clearerr(stdin);
    return {Read::Interrupted, {}};
  }
  if (line.empty()) return {Read::End, {}};
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return {Read::Line, line};
}

void LineReader::remember(const std::string& entry) {
  if (entry.find_first_not_of(" \t\r\n") == std::string::npos || history_file_.empty()) return;
  std::ofstream(history_file_, std::ios::app) << entry << '\n';
}
