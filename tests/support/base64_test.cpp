// The base64 codec: padding, line breaks, skipped noise, short and incomplete input.
#include "support/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {
TEST(Base64, EncodesWithPaddingAndLineBreaks) {
  struct Case {
    std::string bytes;
    int width;
    bool crlf;
    std::string text;
  } cases[] = {
      {"", 0, true, ""},
      {"M", 0, true, "TQ=="},
      {"Ma", 0, true, "TWE="},
      {"Man", 0, true, "TWFu"},
      {std::string("\x1e\0\x4f\0", 4), 0, true, "HgBPAA=="},
      {std::string("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b", 12), 8, false,
       "AAECAwQF\nBgcICQoL\n"},                           // a full last line ends with a break
      {"ManMa", 4, true, "TWFu\r\nTWE="},                 // never a break after the padded group
      {"ManManMan", 6, true, "TWFuTWFu\r\nTWFu"},         // 6 rounds up to 8
      {"ManMan", 3, true, "TWFuTWFu"},                    // below 4: one line
      {"ManMan", -1, true, "TWFuTWFu"},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeString64(c.bytes, c.width, c.crlf), c.text) << c.text;
}

TEST(Base64, DecodesSkippingNoiseAndDroppingIncompleteGroups) {
  struct Case {
    std::string text, bytes;
  } cases[] = {
      {"TWFu", "Man"},
      {"TWE=", "Ma"},
      {"TQ==", "M"},
      {"T W\r\nF!u", "Man"},                         // blanks, breaks and other noise skipped
      {"TWFuTW", "Man"},                             // a final incomplete group is dropped
      {"TWF", ""},                                   // fewer than 4 characters
      {"  TQ", ""},                                  // 4 characters, but only 2 symbols
      {"HgBPAA==", std::string("\x1e\0\x4f\0", 4)},  // zero bytes are kept
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeString64(c.text), c.bytes) << c.text;
}

TEST(Base64, EveryByteValueRoundTripsAtEveryPaddingLength) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  for (size_t cut : {256u, 255u, 254u})
    EXPECT_EQ(DecodeString64(EncodeString64(all.substr(0, cut), 78, true)), all.substr(0, cut)) << cut;
}
}  // namespace
