// Argument readers shared by the list commands: decimal values, "end-N" indices, options.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interp/interp.h"
#include "support/numbers.h"

// Gives the standard wrong-arguments report when fewer than min words were given.
#define QUARN_NEED_ARGS(min) \
  if (argc < (min)) return quarnArgError(interp, argc, argv, argv[0].c_str())

// Digits, "+", "-" and at most one "." only, and not empty.
bool looks_numeric(std::string_view text);

// An index written from the end of a list: "end", "end-N", or some other text that
// starts with "end".
struct EndIndex {
  enum Form { None, End, EndMinus, Other } form = None;
  int64_t n = 0;  // N of end-N
};
EndIndex read_end_index(std::string_view text, bool nocase);
// count - 1 - n, the index end-N stands for; a negative N lies past the end, and a result
// beyond the 64-bit range stays at the largest value.
int64_t index_before_end(int64_t count, int64_t n);

// Option words are compared without regard to ASCII case.
bool is_option(std::string_view word, std::string_view option);

// A word's plain integer (see read_plain_integer), kept with its value once read.
inline bool plain_integer(const Value& word, int64_t& out) {
  if (word.kept_integer(out)) return true;
  if (!read_plain_integer(word, out)) return false;
  word.keep_integer(out);
  return true;
}
// The same, or any 64-bit integer kept with the value (for readers that treat every 64-bit
// integer alike, wrapping as the full readers do).
inline bool known_integer(const Value& word, int64_t& out) {
  return word.kept_any_integer(out) || plain_integer(word, out);
}
