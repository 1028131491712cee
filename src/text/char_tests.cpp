// Character and text tests: "1" or "0" for a class of bytes, a number, an empty text, a
// list and a divisor.
#include <cctype>
#include <string_view>

#include "interp/command_args.h"
#include "strings/text_args.h"
#include "expr/command_util.h"
#include "support/number_chars.h"
#include "support/numbers.h"
#include "text/number_words.h"
#include "text/text_commands.h"

namespace {
// The C-library classes, read as bytes in the "C" locale: bytes 128-255 are in none.
struct CharClass {
  std::string_view command;
  int (*test)(int);
};
constexpr CharClass kClasses[] = {
    {"is_alnum", [](int c) { return isalnum(c); }}, {"is_alpha", [](int c) { return isalpha(c); }},
    {"is_digit", [](int c) { return isdigit(c); }}, {"is_lower", [](int c) { return islower(c); }},
    {"is_upper", [](int c) { return isupper(c); }}, {"is_space", [](int c) { return isspace(c); }},
    {"is_punct", [](int c) { return ispunct(c); }}, {"is_xdigit", [](int c) { return isxdigit(c); }},
};

bool every_byte_in(std::string_view text, int (*test)(int)) {
  if (text.empty()) return false;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 127 || !test(byte)) return false;
  }
  return true;
}

// Whether the main list reader reads the text to its end with every brace and quote that
// opens an element closed.
bool reads_as_list(std::string_view s) {
  size_t i = 0;
  const size_t n = s.size();
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (i < n) {
    if (blank(s[i])) {
      ++i;
    } else if (s[i] == '{') {
      int depth = 0;
      for (; i < n; ++i) {
        if (s[i] == '\\') ++i;
        else if (s[i] == '{') ++depth;
        else if (s[i] == '}' && --depth == 0) break;
      }
      if (i >= n) return false;
      ++i;
    } else if (s[i] == '"') {
      for (++i; i < n && s[i] != '"'; ++i)
        if (s[i] == '\\') ++i;
      if (i >= n) return false;
      ++i;
    } else {
      for (; i < n && !blank(s[i]); ++i)
        if (s[i] == '\\') ++i;
    }
  }
  return true;
}
}  // namespace

// is_alnum ... is_xdigit text: "1" when the text is not empty and every byte is in the class.
QUARN_HANDLER(quarnCommandIsClass) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string_view name = own_name(argv[0]);
  for (const CharClass& c : kClasses)
    if (c.command == name) return quarnSetResultFlag(interp, every_byte_in(argv[1], c.test));
  return quarnSetResultFlag(interp, false);
}

// is_numeric text: "1" when the system's number reader takes the whole text as a number.
QUARN_HANDLER(quarnCommandIsNumeric) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResultFlag(interp, is_number_word(argv[1]));
}

// is_empty text: "1" for a text of nothing but blanks (space, tab, CR, LF), or none.
QUARN_HANDLER(quarnCommandIsEmpty) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResultFlag(interp, argv[1].find_first_not_of(" \t\r\n") == Value::npos);
}

// is_null text: "1" for the text of no bytes at all.
QUARN_HANDLER(quarnCommandIsNull) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResultFlag(interp, argv[1].empty());
}

// is_list text: "1" when the text reads as a list with every group closed.
QUARN_HANDLER(quarnCommandIsList) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResultFlag(interp, reads_as_list(argv[1]));
}

// is_mod value divisor: "1" when the integer value is a multiple of the divisor.
QUARN_HANDLER(quarnCommandIsMod) {
  if (argc != 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int64_t value = 0, divisor = 0;
  if (!read_known_integer(interp, argv[0], argv[1], value) || !read_known_integer(interp, argv[0], argv[2], divisor))
    return text_failed(interp);
  if (divisor == 0) {
    quarnError(interp, kDivisionByZero, argv[0].c_str());
    return text_failed(interp);
  }
  return quarnSetResultFlag(interp, divisor == -1 || value % divisor == 0);
}
