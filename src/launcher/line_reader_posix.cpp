// Line input of the interactive shell through libedit's readline interface: editing keys,
// history recalled with the arrows and kept in the history file.
#include "launcher/line_reader.h"

#include <editline/readline.h>

#include <cstdlib>
#include <memory>

namespace {
constexpr int kHistoryLength = 1000;
}  // namespace

LineReader::LineReader(std::string history_file) : history_file_(std::move(history_file)) {
  rl_readline_name = "quarn";
  using_history();
  stifle_history(kHistoryLength);
  if (!history_file_.empty()) read_history(history_file_.c_str());
}

LineReader::~LineReader() = default;

std::optional<std::string> LineReader::read(const std::string& prompt) {
  // readline's buffer is released with free(), as its interface requires.
  std::unique_ptr<char, void (*)(void*)> line(readline(prompt.c_str()), std::free);
  if (!line) return std::nullopt;
  return std::string(line.get());
}

void LineReader::remember(const std::string& entry) {
  if (entry.find_first_not_of(" \t\r\n") == std::string::npos) return;
  add_history(entry.c_str());
  if (!history_file_.empty()) write_history(history_file_.c_str());
}
