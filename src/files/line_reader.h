// Reads one line from a C-library stream, bounded in length, for `gets` and `read -line`.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct LineRead {
  std::string text;    // without its line end; trailing CRs removed
  bool at_end = false; // nothing was left to read
  bool fault = false;  // the stream reported an error
};

// At most `limit` bytes (at least 1); the line end (LF) is consumed, also when the line
// fills the limit exactly. A longer line leaves its rest for the next read.
LineRead read_stream_line(std::FILE* file, int64_t limit);

// Tabs to blanks up to the next multiple of eight columns.
std::string expand_tabs(const std::string& text);
