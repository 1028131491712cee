// Argument readers shared by the list commands: decimal values, "end-N" indices, options.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interp/interp.h"

// Gives the standard wrong-arguments report when fewer than min words were given.
#define QUARN_NEED_ARGS(min) \
  if (argc < (min)) return quarnArgError(interp, argc, argv, argv[0].c_str())

// The value of the leading decimal digits (blanks and one sign may precede them), 0 when
// there are none; saturates instead of overflowing.
int64_t decimal_prefix(std::string_view text);

// Digits, "+", "-" and at most one "." only, and not empty.
bool looks_numeric(std::string_view text);

// An index written from the end of a list: "end", "end-N", or some other text that
// starts with "end".
struct EndIndex {
  enum Form { None, End, EndMinus, Other } form = None;
  int64_t n = 0;  // N of end-N
};
EndIndex read_end_index(std::string_view text, bool nocase);

// Option words are compared without regard to ASCII case.
bool is_option(std::string_view word, std::string_view option);
