// Base64: line widths and misplaced padding in the codec, and the base64 command with its
// zero-byte end, variable input and the round trip of every byte value through scripts.
#include "support/base64.h"

#include <gtest/gtest.h>

#include <string>

#include "common/script_harness.h"
#include "interp/interp.h"

namespace {
TEST(Base64Codec, LineWidths) {
  const std::string eighty(80, 'a');
  const struct {
    int width;
    std::string_view input;
    const char* encoded;  // null: only the first break is checked
  } cases[] = {
      {0, "abcdefghijklmnopqrstuvwxyz", "YWJjZGVmZ2hpamtsbW5vcHFyc3R1dnd4eXo="},
      {3, "abcdef", "YWJjZGVm"},
      {8, "abcdefghijklmnopqrstuvwxyz", "YWJjZGVm\r\nZ2hpamts\r\nbW5vcHFy\r\nc3R1dnd4\r\neXo="},
      // a width that is no multiple of 4 is rounded up to one: 10 makes lines of 12
      {10, "abcdefghijklmnopqrstuvwxyz", "YWJjZGVmZ2hp\r\namtsbW5vcHFy\r\nc3R1dnd4eXo="},
      {78, eighty, nullptr},
      // full groups that fill the last line end it with a break
      {4, "abcdef", "YWJj\r\nZGVm\r\n"},
  };
  for (const auto& c : cases) {
    const std::string out = EncodeString64(c.input, c.width, true);
    if (c.encoded) {
      EXPECT_EQ(out, c.encoded) << "width " << c.width;
    } else {
      EXPECT_EQ(out.find("\r\n"), 80u) << "width " << c.width;  // 78 rounds up to 80
    }
  }
  EXPECT_EQ(EncodeString64("abcdef", 4, false), "YWJj\nZGVm\n");
}

TEST(Base64Codec, DecoderSkipsNoiseAndDropsIncompleteGroups) {
  const struct {
    const char* text;
    const char* decoded;
  } cases[] = {
      {"aGVs\r\nbG8=", "hello"}, {"a*GVs!bG8=", "hello"}, {"aGV", ""}, {" aGVsbG8 ", "hel"}, {"aGVsbA==", "hell"},
      {"TWFu", "Man"},           {"TQ==TWFu", "MMan"},    {"", ""},    {"T=Fu", "L\x01n"},  // a misplaced "=" adds no
                                                                                            // bits to its neighbours
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeString64(c.text), c.decoded) << c.text;
}

TEST(Base64Command, Scripts) {
  ExpectScriptCases({
      {"base64 hello", "", "aGVsbG8=", RC_OK},
      {"base64 hell", "", "aGVsbA==", RC_OK},
      {"base64 Man", "", "TWFu", RC_OK},
      {"base64 {}", "", "", RC_OK},
      {"base64 abcdefghijklmnopqrstuvwxyz -wrap 8", "", "YWJjZGVm\r\nZ2hpamts\r\nbW5vcHFy\r\nc3R1dnd4\r\neXo=", RC_OK},
      {"base64 abcdef -FORMAT 4", "", "YWJj\r\nZGVm\r\n", RC_OK},
      {"base64 abcdef -wrap -4", "", "YWJjZGVm", RC_OK},
      {"base64 \"aGVs\r\nbG8=\" -decode", "", "hello", RC_OK},
      {"base64 a*GVs!bG8= -decode", "", "hello", RC_OK},
      {"base64 aGV -decode", "", "", RC_OK},
      {"base64 { aGVsbG8 } -decode", "", "hel", RC_OK},
      {"base64 !!!! -decode", "", "", RC_OK},
      // the decoded text ends at its first zero byte
      {"base64 QQBC -decode", "", "A", RC_OK},
      {"base64 AEFC -decode", "", "", RC_OK},
      // a variable's value is the input
      {"set v hello; base64 v", "", "aGVsbG8=", RC_OK},
      {"set v aGVsbG8=; base64 v -decode", "", "hello", RC_OK},
      {"set v {}; base64 v", "", "", RC_OK},
      {"set a(1) x; base64 a", "base64: Can't encode type 'array' \r\n", "", RC_ERROR},
      // every byte from 1 to 255 survives the round trip through scripts
      {"set s {}; for {set i 1} {< $i 256} {incr i} {append s [chr $i]};"
       " list [string length $s] [string equal [base64 [base64 $s] -decode] $s]",
       "", "255 1", RC_OK},
  });
}
}  // namespace
