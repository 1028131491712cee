// Character and text tests from scripts: empty, one-character and mixed texts, bytes
// above 127, numbers in the system's forms, list texts and divisors.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "strings/arg_errors.h"
#include "interp/interp.h"

namespace {
// The tests are byte-wise and ASCII only: bytes above 127, such as 200, 225 or 255, belong to no
// class, and an empty text is never alpha or digit. A text qualifies only if every byte does, so
// a1 is not alpha and a space breaks alnum. is_space takes bytes 9 to 13 and the space, and
// is_xdigit refuses the 0x prefix.
TEST(CharTests, ClassesOfBytes) {
  ExpectScriptCases({
      {"is_alpha {}", "", "0", RC_OK},
      {"is_alpha a", "", "1", RC_OK},
      {"is_alpha aB", "", "1", RC_OK},
      {"is_alpha a1", "", "0", RC_OK},
      {"is_alpha [chr 200]", "", "0", RC_OK},
      {"is_alnum a1Z", "", "1", RC_OK},
      {"is_alnum {a 1}", "", "0", RC_OK},
      {"is_alnum [chr 128]", "", "0", RC_OK},
      {"is_digit 0123456789", "", "1", RC_OK},
      {"is_digit -1", "", "0", RC_OK},
      {"is_digit {}", "", "0", RC_OK},
      {"is_lower abc", "", "1", RC_OK},
      {"is_lower aBc", "", "0", RC_OK},
      {"is_lower [chr 225]", "", "0", RC_OK},
      {"is_upper ABC", "", "1", RC_OK},
      {"is_upper A1", "", "0", RC_OK},
      {"is_space { }", "", "1", RC_OK},
      {"is_space \"[chr 9][chr 10][chr 11][chr 12][chr 13] \"", "", "1", RC_OK},
      {"is_space [chr 255]", "", "0", RC_OK},
      {"is_space { x}", "", "0", RC_OK},
      {"is_punct {!?.,}", "", "1", RC_OK},
      {"is_punct {a!}", "", "0", RC_OK},
      {"is_punct [chr 250]", "", "0", RC_OK},
      {"is_xdigit 09afAF", "", "1", RC_OK},
      {"is_xdigit 0x1f", "", "0", RC_OK},
      {"is_xdigit g", "", "0", RC_OK},
  });
  // Each line gives its command too few or too many words; is_mod needs two numbers.
  ExpectWrongArgCounts({"is_alpha", "is_digit 1 2", "is_numeric", "is_empty", "is_null a b", "is_list", "is_mod 4"});
}

// is_numeric accepts decimal, exponent, 0x hex and &b binary forms, but not a lone point, a
// trailing letter or a bad hex digit. is_empty ignores whitespace, while is_null needs a truly
// empty text. is_list refuses an open brace or quote but takes a brace escaped with a backslash.
// is_mod gives 1 when the first number divides evenly by the second: negatives work, the smallest
// 64-bit value divided by -1 gives 1 rather than a fault, and a zero divisor is an error.
TEST(CharTests, NumbersEmptyTextsAndLists) {
  ExpectScriptCases({
      {"is_numeric 42", "", "1", RC_OK},
      {"is_numeric -3.5", "", "1", RC_OK},
      {"is_numeric 1e5", "", "1", RC_OK},
      {"is_numeric 0x1f", "", "1", RC_OK},
      {"is_numeric &b101", "", "1", RC_OK},
      {"is_numeric 0x1g", "", "0", RC_OK},
      {"is_numeric 12abc", "", "0", RC_OK},
      {"is_numeric {}", "", "0", RC_OK},
      {"is_numeric .", "", "0", RC_OK},
      {"is_numeric [chr 200]", "", "0", RC_OK},
      {"is_empty {}", "", "1", RC_OK},
      {"is_empty \"  [chr 9][chr 13][chr 10]\"", "", "1", RC_OK},
      {"is_empty { a }", "", "0", RC_OK},
      {"is_null {}", "", "1", RC_OK},
      {"is_null { }", "", "0", RC_OK},
      {"is_list {}", "", "1", RC_OK},
      {"is_list {a {b c} \"d e\"}", "", "1", RC_OK},
      {"is_list \"a {b c\"", "", "0", RC_OK},
      {"is_list {a \"b}", "", "0", RC_OK},
      {"is_list {a \\{b}", "", "1", RC_OK},
      {"is_list [chr 200]", "", "1", RC_OK},
      {"is_mod 10 5", "", "1", RC_OK},
      {"is_mod 10 3", "", "0", RC_OK},
      {"is_mod -9 3", "", "1", RC_OK},
      {"is_mod 0 7", "", "1", RC_OK},
      {"is_mod -9223372036854775808 -1", "", "1", RC_OK},
      {"is_mod 0x10 4", "", "1", RC_OK},
      {"is_mod 5 0", "is_mod: Division by zero \r\n", "", RC_ERROR},
  });
}
}  // namespace
