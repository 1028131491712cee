// The unary commands: ! (logical not) and ~ (64-bit complement).
#include "expr/command_util.h"
#include "expr/commands.h"
#include "support/number_chars.h"
#include "support/ascii.h"

namespace {
// A decimal number, or "0x" followed only by hexadecimal digits.
bool is_unary_operand(std::string_view t) {
  if (is_decimal_number(t)) return true;
  // A hexadecimal operand needs the lowercase "0x" prefix. "0x" on its own also passes, because
  // the loop below then has no digits to reject.
  if (t.size() < 2 || t[0] != '0' || t[1] != 'x') return false;
  for (char c : t.substr(2))
    if (!is_hex_digit(c)) return false;
  return true;
}
}  // namespace

QUARN_HANDLER(quarnCommandUnary) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  bool is_unsigned = false;
  // Extra words are accepted as long as one of them equals "-unsigned" in any case. The other
  // extra words are then ignored.
  for (int i = 2; i < argc; ++i) is_unsigned |= ascii_iequals(argv[i], "-unsigned");
  if (argc > 2 && !is_unsigned) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string& value = argv[1];
  // An empty operand gives 1 for both ! and ~, before any number is read.
  if (value.empty()) return quarnSetResult(interp, "1");
  if (!is_unary_operand(value)) {
    quarnError(interp, "%s: Invalid argument '%s' (expected a number)\r\n", argv[0].c_str(), value.c_str());
    return RC_ERROR;
  }
  int64_t v = 0;
  if (!read_known_integer(interp, argv[0], value, v)) return RC_ERROR;
  // The operator is picked by the called name with any leading "::" removed. "!" gives 1 for zero
  // and 0 otherwise; any other name takes the complement. For example ~5 is -6, or
  // 18446744073709551610 with -unsigned.
  int64_t r = own_name(argv[0]) == "!" ? (v == 0) : ~v;
  return set_number_result(interp, is_unsigned ? format_uint64(static_cast<uint64_t>(r)) : format_int64(r));
}
