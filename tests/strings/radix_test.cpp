// Radix and hexadecimal conversions from scripts: zero, negative values, the 64-bit limits,
// prefixed inputs and the base checks.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "strings/arg_errors.h"
#include "interp/interp.h"

namespace {
TEST(Radix, IntegersToDigits) {
  // Only the leading digits count, so "12abc" reads as 12. Negatives print as 64-bit two's
  // complement, and -full pads to 16 digits. The prefixes &H, 0b, 0o and 0x are read, and a
  // leading 0 means octal (010 is 8, so 0xa). -NOPREFIX works in capitals, but baseconv's -UCASE
  // does not. inttooct results end in "\n".
  ExpectScriptCases({
      {"inttohex 255", "", "0xff", RC_OK},
      {"inttohex 12abc", "", "0xc", RC_OK},
      {"inttohex 255 -full", "", "0x00000000000000ff", RC_OK},
      {"inttohex 255 -NOPREFIX", "", "ff", RC_OK},
      {"inttohex 0", "", "0x0", RC_OK},
      {"inttohex -1", "", "0xffffffffffffffff", RC_OK},
      {"inttohex 4294967296", "", "0x100000000", RC_OK},
      {"inttohex 9223372036854775807", "", "0x7fffffffffffffff", RC_OK},
      {"inttohex -9223372036854775808", "", "0x8000000000000000", RC_OK},
      {"inttohex 0xffffffff", "", "0xffffffff", RC_OK},
      {"inttohex &H1F", "", "0x1f", RC_OK},
      {"inttohex 0b101", "", "0x5", RC_OK},
      {"inttohex 0o17", "", "0xf", RC_OK},
      {"inttohex 010", "", "0xa", RC_OK},
      {"inttohex { -2}", "", "0xfffffffffffffffe", RC_OK},
      {"inttobin 5", "", "0b101", RC_OK},
      {"inttobin 5 -noprefix", "", "101", RC_OK},
      {"inttobin 0", "", "0b0", RC_OK},
      {"inttobin 5 -full -noprefix", "", "0000000000000000000000000000000000000000000000000000000000000101", RC_OK},
      {"inttobin -1 -noprefix", "", "1111111111111111111111111111111111111111111111111111111111111111", RC_OK},
      {"inttooct 15", "", "0o17\n", RC_OK},
      {"inttooct 0", "", "0o0\n", RC_OK},
      {"inttooct -1", "", "0o1777777777777777777777\n", RC_OK},
      {"baseconv 255 16", "", "ff", RC_OK},
      {"baseconv 255 16 -ucase", "", "FF", RC_OK},
      {"baseconv 255 16 -UCASE", "", "ff", RC_OK},
      {"baseconv 10 2", "", "1010", RC_OK},
      {"baseconv 0 7", "", "0", RC_OK},
      {"baseconv -1 16", "", "ffffffffffffffff", RC_OK},
      {"baseconv 0x10 10", "", "16", RC_OK},
      {"baseconv 5 1", "baseconv: Base 2 to 16 only \r\n", "", RC_ERROR},
      {"baseconv 5 17", "baseconv: Base 2 to 16 only \r\n", "", RC_ERROR},
  });
}

TEST(Radix, DigitsToIntegers) {
  // bintoint gives 64 set bits as the unsigned 18446744073709551615, while octtoint and convbase
  // give the same bits as -1. In convbase, "12z" gives 12, "1f2" in base 10 gives 2, and an empty
  // string gives 0.
  ExpectScriptCases({
      {"bintoint 0b101", "", "5", RC_OK},
      {"bintoint 0B101", "", "5", RC_OK},
      {"bintoint 101", "", "5", RC_OK},
      {"bintoint 0", "", "0", RC_OK},
      {"bintoint 1111111111111111111111111111111111111111111111111111111111111111", "", "18446744073709551615", RC_OK},
      {"octtoint 17", "", "15", RC_OK},
      {"octtoint 0o17", "", "15", RC_OK},
      {"octtoint 1777777777777777777777", "", "-1", RC_OK},
      {"convbase ff 16", "", "255", RC_OK},
      {"convbase FF 16", "", "255", RC_OK},
      {"convbase 12z 10", "", "12", RC_OK},
      {"convbase 1f2 10", "", "2", RC_OK},
      {"convbase 0x1f 16", "", "31", RC_OK},
      {"convbase 777 8", "", "511", RC_OK},
      {"convbase {} 8", "", "0", RC_OK},
      {"convbase 7fffffffffffffff 16", "", "9223372036854775807", RC_OK},
      {"convbase ffffffffffffffff 16", "", "-1", RC_OK},
      {"convbase 10 1", "convbase: Base 2 to 16 only \r\n", "", RC_ERROR},
  });
  // Each command is given one argument too few or too many.
  ExpectWrongArgCounts({"inttooct", "inttooct 1 2", "bintoint 1 2", "octtoint", "convbase 1", "convbase 1 2 3",
                        "baseconv 1", "inttohex", "fromhex", "fromhex 41 42"});
}

TEST(Radix, HexBytes) {
  // tohex gives two upper-case digits per byte. An optional count limits the characters encoded:
  // negative gives "", and one past the length takes all. fromhex reads pairs, allows 0x, drops an
  // odd last digit and stops at a non-hex pair. Its text ends at a zero byte. Fewer than two
  // digits is RC_ERROR with no output.
  ExpectScriptCases({
      {"tohex AZ[chr 1][chr 255]", "", "415A01FF", RC_OK},
      {"tohex abc 2", "", "6162", RC_OK},
      {"tohex abc -1", "", "", RC_OK},
      {"tohex abc 9", "", "616263", RC_OK},
      {"set x 5; tohex {}", "", "", RC_OK},
      {"fromhex 414243", "", "ABC", RC_OK},
      {"fromhex 414", "", "A", RC_OK},
      {"fromhex 0x4a4B", "", "JK", RC_OK},
      {"fromhex 41zz42", "", "A", RC_OK},
      {"fromhex 410042", "", "A", RC_OK},
      {"fromhex 4", "", "", RC_ERROR},
      {"fromhex {}", "", "", RC_ERROR},
      {"string equal [fromhex [tohex \x80\xfe\x7f]] \x80\xfe\x7f", "", "1", RC_OK},
  });
}
}  // namespace
