// Small text commands: addslash (a path's trailing separator), replacechar (one character for
// another), slice (a part of a text by positions that may count from the end), and the
// 16-bit ("wide") text helpers wchar_length and wchar_to_string.
#include <algorithm>
#include <string>

#include "console/cp437.h"
#include "support/numbers.h"
#include "misc/misc_commands.h"

// addslash PATH: PATH ending in "/" (added when missing; an empty path stays empty).
QUARN_HANDLER(quarnCommandAddslash) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (argv[1].empty() || argv[1].back() == '/') return quarnSetResult(interp, argv[1]);
  return quarnSetResult(interp, argv[1] + "/");
}

// replacechar TEXT FROM TO: TEXT with every FROM character replaced by TO (an empty TO
// removes them). FROM and TO are single characters.
QUARN_HANDLER(quarnCommandReplacechar) {
  QUARN_MARK();
  if (argc != 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (argv[2].size() != 1 || argv[3].size() > 1) {
    quarnError(interp, "%s: FROM must be one character and TO at most one\r\n", argv[0].c_str());
    return RC_ERROR;
  }
  std::string text = argv[1].str();
  const char from = argv[2][0];
  if (argv[3].empty())
    std::erase(text, from);
  else
    std::replace(text.begin(), text.end(), from, argv[3][0]);
  return quarnSetResult(interp, std::move(text));
}

// slice TEXT START ?END?: the characters from START up to, not including, END (default: the
// end); 0-based, a negative position counts from the end; positions are clamped to the text.
QUARN_HANDLER(quarnCommandSlice) {
  QUARN_MARK();
  if (argc < 3 || argc > 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const auto size = static_cast<int64_t>(argv[1].size());
  int64_t at[2] = {0, size};
  for (int i = 2; i < argc; ++i) {
    if (number_kind(argv[i].view()) != NK_INTEGER) {
      quarnError(interp, "%s: Invalid position '%s'\r\n", argv[0].c_str(), argv[i].c_str());
      return RC_ERROR;
    }
    int64_t n = read_integer(argv[i].view());
    if (n < 0) n = n < -size ? 0 : size + n;
    at[i - 2] = std::min(n, size);
  }
  if (at[1] <= at[0]) return quarnSetResult(interp, "");
  return quarnSetResult(interp, argv[1].view().substr(static_cast<size_t>(at[0]), static_cast<size_t>(at[1] - at[0])));
}

namespace {
// The 16-bit units of a little-endian wide text, up to the first zero unit.
size_t wide_units(std::string_view text) {
  size_t n = 0;
  while (2 * n + 1 < text.size() && (text[2 * n] != 0 || text[2 * n + 1] != 0)) ++n;
  return n;
}
}  // namespace

// wchar_length TEXT: the number of 16-bit characters in a little-endian wide text (UTF-16),
// up to its first zero character.
QUARN_HANDLER(quarnCommandWcharLength) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResult(interp, format_int64(static_cast<int64_t>(wide_units(argv[1].view()))).view());
}

// wchar_to_string TEXT: a little-endian wide text as code page 437 text; characters the code
// page lacks become "?".
QUARN_HANDLER(quarnCommandWcharToString) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string_view text = argv[1].view();
  std::string out;
  const size_t n = wide_units(text);
  for (size_t i = 0; i < n; ++i) {
    const char32_t unit = static_cast<unsigned char>(text[2 * i]) | (static_cast<unsigned char>(text[2 * i + 1]) << 8);
    const int byte = unit < 0x80 ? static_cast<int>(unit) : Cp437FromCodePoint(unit);
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return quarnSetResult(interp, std::move(out));
}
