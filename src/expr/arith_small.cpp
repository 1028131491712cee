// Small numeric commands: fmod, fib, bool/true/false, sbool and bit.
#include <algorithm>
#include <cmath>

#include "expr/command_util.h"
#include "expr/commands.h"
#include "support/ascii.h"

QUARN_HANDLER(quarnCommandFMod) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // Negative operands are raised to 0, so "fmod -7 3" gives 0.000000, and a negative divisor
  // becomes the zero-divisor error.
  double x = std::max(read_float(argv[1]), 0.0);
  double y = std::max(read_float(argv[2]), 0.0);
  if (y == 0) {
    quarnError(interp, kDivisionByZero, argv[0].c_str());
    return RC_ERROR;
  }
  return set_number_result(interp, format_fixed(std::fmod(x, y), 6));
}

QUARN_HANDLER(quarnCommandFib) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int32_t n = dec_to_int32(argv[1]);
  // F(94) does not fit in 64 unsigned bits. A negative n skips the loop and gives 0.
  if (n >= 94) {
    quarnError(interp, "%s: %li Overflow\r\n", argv[0].c_str(), static_cast<long>(n));
    return RC_ERROR;
  }
  // After n passes, a holds F(n): for n = 3, (0,1) → (1,1) → (1,2) → (2,3), so a = 2.
  uint64_t a = 0, b = 1;  // F(i), F(i + 1)
  for (int32_t i = 0; i < n; ++i) {
    uint64_t next = a + b;
    a = b;
    b = next;
  }
  return set_number_result(interp, format_uint64(a));  // F(93) only fits unsigned
}

// With no argument, "true" gives "1", "false" gives "0", and any other name gives the text
// "false". With an argument, the words true and false in any case map to 1 and 0, and a number
// maps to "true" or "false".
QUARN_HANDLER(quarnCommandBool) {
  QUARN_MARK();
  if (argc < 2) {
    std::string_view name = own_name(argv[0]);
    return quarnSetResult(interp, name == "true" ? "1" : name == "false" ? "0" : "false");
  }
  const std::string& value = argv[1];
  if (ascii_iequals(value, "true")) return quarnSetResult(interp, "1");
  if (ascii_iequals(value, "false")) return quarnSetResult(interp, "0");
  return quarnSetResult(interp, dec_to_int32(value) != 0 ? "true" : "false");
}

QUARN_HANDLER(quarnCommandSBool) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // Nonzero gives -1 rather than 1.
  return quarnSetResult(interp, dec_to_int32(argv[1]) != 0 ? "-1" : "0");
}

namespace {
// The low `width` bits of v in reverse order.
uint64_t reverse_bits(uint64_t v, int width) {
  uint64_t r = 0;
  // For v = 0b0011 and width 4, r = 0b1100 = 12. Bits above width are dropped.
  for (int i = 0; i < width; ++i, v >>= 1) r = (r << 1) | (v & 1);
  return r;
}

// The last width option after the value ("-8", "-16", "-32", "-64"); 64 without one.
int bit_width_option(int argc, Value* argv) {
  // The scan starts after the value word, the last matching option wins, and any other word is
  // ignored.
  static constexpr struct {
    std::string_view word;
    int width;
  } kWidths[] = {{"-8", 8}, {"-16", 16}, {"-32", 32}, {"-64", 64}};
  int width = 64;
  for (int i = 3; i < argc; ++i)
    for (const auto& w : kWidths)
      if (argv[i] == w.word) width = w.width;
  return width;
}
}  // namespace

QUARN_HANDLER(quarnCommandBit) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // "invert" is the only subcommand; any other returns RC_ERROR without a message.
  if (argv[1] != "invert") return RC_ERROR;
  int64_t v = 0;
  if (!read_known_integer(interp, argv[0], argv[2], v)) return RC_ERROR;
  // The result is written unsigned, so reversing 1 over 64 bits gives 9223372036854775808.
  return set_number_result(interp, format_uint64(reverse_bits(static_cast<uint64_t>(v), bit_width_option(argc, argv))));
}
