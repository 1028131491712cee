// MD5 against the RFC 1321 test suite, whole and fed in pieces across block boundaries.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/md5.h"

namespace {
struct Md5Case {
  const char* text;
  const char* hex;
};

// Shared by both suite tests; the longest text is 80 bytes, which runs past one 64-byte block.
const Md5Case kRfc1321Suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

// Renders the digest as two lowercase hex digits per byte, in order, so the output of finish()
// compares directly with the table strings.
std::string hex_of(const Md5Digest& d) {
  std::string out;
  // Room for two digits plus the terminating zero that snprintf writes.
  char two[3];
  for (uint8_t b : d) {
    snprintf(two, sizeof two, "%02x", b);
    out += two;
  }
  return out;
}

TEST(Md5, Rfc1321Suite) {
  for (const Md5Case& c : kRfc1321Suite) EXPECT_EQ(md5_hex(c.text), c.hex) << "text: '" << c.text << "'";
}

// Pieces of 1, 7 and 63 bytes make every padding and carry-over path run.
TEST(Md5, IncrementalMatchesWhole) {
  for (const Md5Case& c : kRfc1321Suite) {
    std::string_view text = c.text;
    // The empty text makes no update calls at all, so finish() alone must give the empty-message
    // digest.
    for (size_t piece : {1u, 7u, 63u}) {
      Md5 md5;
      // substr clips the last piece; for example, 26 letters in pieces of 7 feed 7, 7, 7 and then
      // 5 bytes.
      for (size_t at = 0; at < text.size(); at += piece) md5.update(text.substr(at, piece));
      EXPECT_EQ(hex_of(md5.finish()), c.hex) << "piece " << piece << " text: '" << c.text << "'";
    }
  }
}

// 55, 56 and 64 bytes straddle the one-or-two padding block boundary.
TEST(Md5, PaddingBoundaries) {
  EXPECT_EQ(md5_hex(std::string(55, 'a')), "ef1772b6dff9a122358552954ad0df65");
  EXPECT_EQ(md5_hex(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
  EXPECT_EQ(md5_hex(std::string(64, 'a')), "014842d480b571495a4a0363793f7367");
  // A zero byte inside the text checks that its length, not a terminator, bounds the input.
  EXPECT_EQ(md5_hex(std::string("\0\xff", 2)), "d07d34efac6328007ad67c7e0a985e00");
}
}  // namespace
