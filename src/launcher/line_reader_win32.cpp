// Line input of the interactive shell on Windows: the console's own line editing (its
// arrows, F7 history and the rest), the prompt written first. Entries are kept in the
// history file as on other systems, one per line, for the next session to find.
#include "launcher/line_reader.h"

#include <cstdio>
#include <fstream>

namespace {
constexpr size_t kLineChunk = 4096;
}  // namespace

LineReader::LineReader(std::string history_file) : history_file_(std::move(history_file)) {}

LineReader::~LineReader() = default;

std::optional<std::string> LineReader::read(const std::string& prompt) {
  std::fputs(prompt.c_str(), stdout);
  std::fflush(stdout);
  std::string line;
  char buffer[kLineChunk];
  while (std::fgets(buffer, sizeof buffer, stdin)) {
    line += buffer;
    if (!line.empty() && line.back() == '\n') break;
  }
  if (line.empty()) return std::nullopt;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

void LineReader::remember(const std::string& entry) {
  if (entry.find_first_not_of(" \t\r\n") == std::string::npos || history_file_.empty()) return;
  std::ofstream(history_file_, std::ios::app) << entry << '\n';
}
