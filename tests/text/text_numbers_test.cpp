// Numbers as text from scripts: separators, comparison, ranges, IPv4 addresses, fixed-width
// binary numbers and fractions.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "strings/arg_errors.h"
#include "interp/interp.h"

namespace {
TEST(TextNumbers, CommaCmpAndInRange) {
  // comma groups only the integer part in threes and keeps the sign and the fraction; an optional
  // second argument is the separator, and an empty one leaves the digits ungrouped. cmp returns
  // -1, 0 or 1, puts a prefix before the longer text, and orders [chr 200] after a, so bytes
  // compare as unsigned values (200 > 97). inrange includes both bounds, accepts them in either
  // order, and takes decimals and hex (0x10 is 16, inside 15 to 16).
  ExpectScriptCases({
      {"comma 1234567", "", "1,234,567", RC_OK},
      {"comma -1234.5678", "", "-1,234.5678", RC_OK},
      {"comma 123", "", "123", RC_OK},
      {"comma 1000 .", "", "1.000", RC_OK},
      {"comma 1234567 {}", "", "1234567", RC_OK},
      {"comma 12a", "comma: Invalid number '12a' \r\n", "", RC_ERROR},
      {"comma -", "comma: Invalid number '-' \r\n", "", RC_ERROR},
      {"cmp a b", "", "-1", RC_OK},
      {"cmp b a", "", "1", RC_OK},
      {"cmp abc abc", "", "0", RC_OK},
      {"cmp ab abc", "", "-1", RC_OK},
      {"cmp ABC abc -nocase", "", "0", RC_OK},
      {"cmp abd ABC -nocase", "", "1", RC_OK},
      {"cmp a [chr 200]", "", "-1", RC_OK},
      {"inrange 5 1 10", "", "1", RC_OK},
      {"inrange 10 1 10", "", "1", RC_OK},
      {"inrange 11 1 10", "", "0", RC_OK},
      {"inrange 5 10 1", "", "1", RC_OK},
      {"inrange 1.5 1 2", "", "1", RC_OK},
      {"inrange 2.5 1 2", "", "0", RC_OK},
      {"inrange 0x10 15 16", "", "1", RC_OK},
      {"inrange x 1 2", "inrange: Invalid number 'x' \r\n", "", RC_ERROR},
  });
  // Each line has one argument too few or too many for its command.
  ExpectWrongArgCounts({"comma", "comma 1 2 3", "cmp a", "cmp a b c", "inrange 1 2"});
}

TEST(TextNumbers, Addresses) {
  // 3232235777 is 192*16777216 + 168*65536 + 1*256 + 1, so long_to_ip writes the four bytes high
  // first; it accepts 0 to 4294967295, in decimal or hex. ip_to_long needs exactly four non-empty
  // parts separated by dots, each at most 255. A part written with four digits such as 0001 is
  // refused, and a long_to_ip result reads back to the same number.
  ExpectScriptCases({
      {"long_to_ip 3232235777", "", "192.168.1.1", RC_OK},
      {"long_to_ip 0", "", "0.0.0.0", RC_OK},
      {"long_to_ip 4294967295", "", "255.255.255.255", RC_OK},
      {"long_to_ip 0xC0A80101", "", "192.168.1.1", RC_OK},
      {"long_to_ip 4294967296", "long_to_ip: Address 4294967296 is out of range \r\n", "", RC_ERROR},
      {"long_to_ip -1", "long_to_ip: Address -1 is out of range \r\n", "", RC_ERROR},
      {"ip_to_long 192.168.1.1", "", "3232235777", RC_OK},
      {"ip_to_long 255.255.255.255", "", "4294967295", RC_OK},
      {"ip_to_long [long_to_ip 123456789]", "", "123456789", RC_OK},
      {"ip_to_long 1.2.3", "ip_to_long: Invalid address '1.2.3' \r\n", "", RC_ERROR},
      {"ip_to_long 1.2.3.256", "ip_to_long: Invalid address '1.2.3.256' \r\n", "", RC_ERROR},
      {"ip_to_long 1.2.3.4.5", "ip_to_long: Invalid address '1.2.3.4.5' \r\n", "", RC_ERROR},
      {"ip_to_long 1..3.4", "ip_to_long: Invalid address '1..3.4' \r\n", "", RC_ERROR},
      {"ip_to_long 0001.2.3.4", "ip_to_long: Invalid address '0001.2.3.4' \r\n", "", RC_ERROR},
  });
}

TEST(TextNumbers, FixedWidthBytesAndFractions) {
  // mkn writes numbers little-endian: 258 is 0x0102, so type i (two bytes) shows 02 01. Type l is
  // four bytes, no type gives eight, and d and f are eight-byte and four-byte floating point. cvn
  // reads i as signed, so 65535 returns -1, and it prints floats with 15 decimals. vfract finds a
  // fraction for the value with denominators up to an optional limit: pi gives 355/113 by default
  // or with 200, and 22/7 once the limit is 100 or 10.
  ExpectScriptCases({
      {"tohex [mkn 258 i]", "", "0201", RC_OK},
      {"tohex [mkn -1 l]", "", "FFFFFFFF", RC_OK},
      {"tohex [mkn 1]", "", "0100000000000000", RC_OK},
      {"tohex [mkn 1.5 d]", "", "000000000000F83F", RC_OK},
      {"tohex [mkn 1.5 f]", "", "0000C03F", RC_OK},
      {"cvn [mkn -2 i] i", "", "-2", RC_OK},
      {"cvn [mkn 65535 i] i", "", "-1", RC_OK},
      {"cvn [mkn -9223372036854775808 w]", "", "-9223372036854775808", RC_OK},
      {"cvn [mkn 0.25 f] f", "", "0.250000000000000", RC_OK},
      {"cvn [mkn 3.5 d] d", "", "3.500000000000000", RC_OK},
      {"cvn abc l", "cvn: Expected 4 bytes for type l, got 3 \r\n", "", RC_ERROR},
      {"mkn 1 q", "mkn: Unknown type q \r\n", "", RC_ERROR},
      {"vfract 0.75", "", "3/4", RC_OK},
      {"vfract -0.5", "", "-1/2", RC_OK},
      {"vfract 1.5", "", "3/2", RC_OK},
      {"vfract 2", "", "2", RC_OK},
      {"vfract 0", "", "0", RC_OK},
      {"vfract 0.333333333333", "", "1/3", RC_OK},
      {"vfract 3.14159265358979", "", "355/113", RC_OK},
      {"vfract 3.14159265358979 200", "", "355/113", RC_OK},
      {"vfract 3.14159265358979 100", "", "22/7", RC_OK},
      {"vfract 3.14159265358979 10", "", "22/7", RC_OK},
      {"vfract abc", "vfract: Invalid number 'abc' \r\n", "", RC_ERROR},
      {"vfract 1.5 0", "vfract: Cannot write 1.5 as a fraction with denominators up to 0 \r\n", "", RC_ERROR},
  });
  // A missing value or type, or an extra address, must be reported as a wrong argument count.
  ExpectWrongArgCounts({"mkn", "cvn", "vfract", "long_to_ip", "ip_to_long 1 2"});
}
}  // namespace
