// Characters and whole-text basics: chr, asc, len, tolower, toupper and makestr.
#include <algorithm>
#include <string>

#include "strings/string_commands.h"
#include "strings/text_args.h"
#include "support/numbers.h"
#include "support/ascii.h"
#include "support/heap_text.h"

namespace {
bool has_prefix_nocase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && ascii_iequals(text.substr(0, prefix.size()), prefix);
}

// A character code: "0x" hexadecimal, "0b" binary, "0o" octal, anything else decimal.
int64_t read_char_code(std::string_view text) {
  if (has_prefix_nocase(text, "0x")) return hex_to_int64(text);
  if (has_prefix_nocase(text, "0b")) return bin_to_int64(text);
  if (has_prefix_nocase(text, "0o")) return oct_to_int64(text);
  return dec_to_int64(text);
}

template <std::string (*Fold)(std::string_view)>
ReturnCode fold_case(Interp* interp, int argc, Value* argv) {
  QUARN_NEED_ARGS(2);
  return quarnSetResult(interp, Fold(argv[1]));
}
}  // namespace

// chr code ?offset?: the one byte with that value (0 gives the empty text).
QUARN_HANDLER(quarnCommandChr) {
  QUARN_NEED_ARGS(2);
  int64_t value = read_char_code(argv[1]);
  if (argc > 2) value += dec_to_int64(argv[2]) & 0xff;
  if (value > 255) {
    quarnError(interp, "%s: Overflow in '%s'\r\n", "chr", argv[1].c_str());
    return text_failed(interp);
  }
  const char byte = static_cast<char>(value & 0xff);
  return quarnSetResult(interp, byte == '\0' ? std::string() : std::string(1, byte));
}

// asc char: the unsigned value of the first byte, or of the byte after a leading backslash.
QUARN_HANDLER(quarnCommandAsc) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string_view text = argv[1];
  if (text.size() > 1 && text[0] == '\\') text.remove_prefix(1);
  const unsigned value = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
  return quarnSetResult(interp, std::to_string(value));
}

QUARN_HANDLER(quarnCommandLen) {
  QUARN_NEED_ARGS(2);
  return quarnSetResult(interp, std::to_string(argv[1].size()));
}

QUARN_HANDLER(quarnCommandToLower) { return fold_case<ascii_lowered>(interp, argc, argv); }
QUARN_HANDLER(quarnCommandToUpper) { return fold_case<ascii_uppered>(interp, argc, argv); }

// makestr length ?fill? ?varName?: length copies of fill (a space by default or for "--",
// nothing for "NUL"); with varName the variable receives the text and the result is empty.
QUARN_HANDLER(quarnCommandMakeStr) {
  QUARN_NEED_ARGS(2);
  const int64_t length = std::max<int64_t>(1, dec_to_int64(argv[1]));
  if (!check_text_size(interp, argv[0], length)) return text_failed(interp);
  char fill = ' ';
  if (argc > 2 && argv[2] != "--") fill = ascii_iequals(argv[2], "NUL") || argv[2].empty() ? '\0' : argv[2][0];
  Var* var = nullptr;
  if (argc > 3) {
    var = quarnGetVar(interp, argv[3]);
    if (var && var->type != VT_AUTO) return text_failed(interp);
  }
  std::string text;
  makestr(text, static_cast<long>(length), fill);
  if (argc > 3) {
    store_text(interp, argv[3], var, std::move(text));
    return quarnSetResult(interp, "");
  }
  return quarnSetResult(interp, std::move(text));
}
