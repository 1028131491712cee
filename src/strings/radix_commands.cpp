// Integers written in other bases and read from them: inttohex, inttobin, inttooct,
// bintoint, octtoint, convbase and baseconv. Integer words are read by read_integer.
#include <algorithm>
#include <cstdio>
#include <string>

#include "strings/string_commands.h"
#include "strings/text_args.h"
#include "expr/command_util.h"
#include "support/numbers.h"
#include "support/ascii.h"

namespace {
constexpr const char* kMsgBase = "%s: Base 2 to 16 only\r\n";
constexpr std::string_view kDigits = "0123456789ABCDEF";

// Digits of value in base, most significant first; at least `min_digits` of them.
std::string unsigned_digits(uint64_t value, unsigned base, size_t min_digits = 1) {
  std::string out;
  do {
    out += kDigits[value % base];
    value /= base;
  } while (value != 0);
  if (out.size() < min_digits) out.append(min_digits - out.size(), '0');
  return std::string(out.rbegin(), out.rend());
}

// The base word of convbase and baseconv, or 0 after reporting one outside 2..16.
unsigned read_base(Interp* interp, const Value* argv, const std::string& word) {
  const int64_t base = dec_to_int64(word);
  if (base >= 2 && base <= 16) return static_cast<unsigned>(base);
  quarnError(interp, kMsgBase, argv[0].c_str());
  return 0;
}

int digit_value(char ch) {
  const size_t at = kDigits.find(upper_char(ch));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}
}  // namespace

// inttohex value ?-noprefix? ?-full?: lower-case hexadecimal, 16 digits with -full.
QUARN_HANDLER(quarnCommandIntToHex) {
  QUARN_NEED_ARGS(2);
  const auto value = static_cast<uint64_t>(read_integer(argv[1]));
  std::string out = has_option(argc, argv, 2, "-noprefix") ? "" : "0x";
  out += ascii_lowered(unsigned_digits(value, 16, has_option(argc, argv, 2, "-full") ? 16 : 1));
  return quarnSetResult(interp, std::move(out));
}

// inttobin value ?-full? ?-noprefix?: binary, all 64 digits with -full.
QUARN_HANDLER(quarnCommandIntToBin) {
  QUARN_NEED_ARGS(2);
  const auto value = static_cast<uint64_t>(read_integer(argv[1]));
  std::string out = has_option(argc, argv, 2, "-noprefix") ? "" : "0b";
  out += unsigned_digits(value, 2, has_option(argc, argv, 2, "-full") ? 64 : 1);
  return quarnSetResult(interp, std::move(out));
}

// inttooct value: "0o", the octal digits and a line feed.
QUARN_HANDLER(quarnCommandIntToOct) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResult(interp, "0o" + unsigned_digits(static_cast<uint64_t>(read_integer(argv[1])), 8) + "\n");
}

// bintoint binary: unsigned decimal of the binary digits (optional "0b").
QUARN_HANDLER(quarnCommandBinToInt) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return set_number_result(interp, format_uint64(static_cast<uint64_t>(bin_to_int64(argv[1]))));
}

// octtoint octal: signed decimal of the octal digits (optional "0o").
QUARN_HANDLER(quarnCommandOctToInt) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return set_number_result(interp, format_int64(oct_to_int64(argv[1])));
}

// convbase digits base: read from the end, past trailing characters that are not digits
// or "x", as far left as the digits are valid in the base.
QUARN_HANDLER(quarnCommandConvBase) {
  if (argc != 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const unsigned base = read_base(interp, argv, argv[2]);
  if (base == 0) return text_failed(interp);
  const std::string_view digits = argv[1];
  size_t end = digits.size();
  while (end > 0 && digit_value(digits[end - 1]) < 0 && lower_char(digits[end - 1]) != 'x') --end;
  uint64_t value = 0, scale = 1;  // unsigned: long runs wrap instead of overflowing
  for (size_t i = end; i > 0; --i) {
    const int digit = digit_value(digits[i - 1]);
    if (digit < 0 || static_cast<unsigned>(digit) >= base) break;
    value += static_cast<uint64_t>(digit) * scale;
    scale *= base;
  }
  return set_number_result(interp, format_int64(static_cast<int64_t>(value)));
}

// baseconv value base ?-ucase?: the value as an unsigned 64-bit number in the base.
QUARN_HANDLER(quarnCommandBaseConv) {
  QUARN_NEED_ARGS(3);
  const unsigned base = read_base(interp, argv, argv[2]);
  if (base == 0) return text_failed(interp);
  std::string out = unsigned_digits(static_cast<uint64_t>(read_integer(argv[1])), base);
  const bool upper = std::find(argv + 3, argv + argc, std::string("-ucase")) != argv + argc;
  return quarnSetResult(interp, upper ? std::move(out) : ascii_lowered(out));
}
