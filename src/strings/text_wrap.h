// Line wrapping of a text at a width: hard (every width bytes) or at blanks, with a break
// text and an indent for continuation lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct WrapOptions {
  int64_t width = 80;  // at least 1
  std::string_view line_break = "\r\n";
  int64_t indent = 0;      // spaces after each break; below width
  bool word_wrap = false;  // break at the last blank instead of at the width
  bool crlf = false;       // word wrap: a line break in the text becomes " \r\n"
};

// The most breaks wrap_text can put into `size` bytes, for the size check.
int64_t wrap_break_bound(int64_t size, const WrapOptions& options);
std::string wrap_text(std::string_view text, const WrapOptions& options);
