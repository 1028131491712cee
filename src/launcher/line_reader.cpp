// Line input of the interactive shell: libedit's readline interface when available.
#include "launcher/line_reader.h"

#include <cstdio>
#include <iostream>
#include <memory>

#ifdef QUARN_HAVE_LIBEDIT
#include <editline/readline.h>

namespace {
// The cap handed to stifle_history: beyond this many entries, the oldest are dropped.
constexpr int kHistoryLength = 1000;
}
#endif

LineReader::LineReader(std::string history_file) : history_file_(std::move(history_file)) {
#ifdef QUARN_HAVE_LIBEDIT
  // Set before the history calls, so libedit's setup sees the program name.
  rl_readline_name = "quarn";
  using_history();
  stifle_history(kHistoryLength);
  if (!history_file_.empty()) read_history(history_file_.c_str());
#endif
}

LineReader::~LineReader() = default;

std::optional<std::string> LineReader::read(const std::string& prompt) {
#ifdef QUARN_HAVE_LIBEDIT
  // readline's buffer is released with free(), as its interface requires.
  std::unique_ptr<char, void (*)(void*)> line(readline(prompt.c_str()), std::free);
  // A null line from readline is the end of input, such as Ctrl-D at an empty prompt.
  if (!line) return std::nullopt;
  return std::string(line.get());
#else
  std::fputs(prompt.c_str(), stdout);
  std::fflush(stdout);
  std::string line;
  if (!std::getline(std::cin, line)) return std::nullopt;
  // Drops a carriage return, so a line ending in CRLF reads the same as one ending in LF.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
#endif
}

void LineReader::remember(const std::string& entry) {
#ifdef QUARN_HAVE_LIBEDIT
  // Lines of only blanks are not kept. The history file is rewritten after each kept entry.
  if (entry.find_first_not_of(" \t\r\n") == std::string::npos) return;
  add_history(entry.c_str());
  if (!history_file_.empty()) write_history(history_file_.c_str());
#else
  (void)entry;
#endif
}
