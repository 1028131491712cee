// Helpers shared by the arithmetic and conversion commands: message texts, the command's
// own name, numeric results, and the integer read that refuses unknown "&" texts.
#pragma once

#include <string>
#include <string_view>

#include "support/numbers.h"
#include "interp/command_args.h"
#include "interp/interp.h"

inline constexpr const char* kUnknownType = "%s: Unknown type %s\r\n";
inline constexpr const char* kDivisionByZero = "%s: Division by zero\r\n";

// The name a handler was called by, without a leading "::".
inline std::string_view own_name(std::string_view name) {
  if (name.size() > 2 && name[0] == ':' && name[1] == ':') name.remove_prefix(2);
  return name;
}

// read_integer of a word, through the integer kept with it when it has one.
inline int64_t word_integer(const Value& word) {
  int64_t v;
  return known_integer(word, v) ? v : read_integer(word);
}
// Whether is_float_text holds for a word (never for one holding a kept integer).
inline bool float_word(const Value& word) {
  int64_t v;
  return !word.kept_any_integer(v) && is_float_text(word);
}

inline ReturnCode set_number_result(Interp* interp, const NumberText& text) {
  return quarnSetResult(interp, text.view());
}

// Reads text with read_integer; an unknown "&" text is reported as "Unknown type" and gives false.
inline bool read_known_integer(Interp* interp, const std::string& command, const std::string& text, int64_t& out) {
  if (has_unknown_prefix(text)) {
    quarnError(interp, kUnknownType, command.c_str(), text.c_str());
    return false;
  }
  out = read_integer(text);
  return true;
}
