// Text codes from scripts: escapes and percent-encoding (fixed cases and round trips over
// every byte), MD5 digests and hexadecimal integers.
#include <gtest/gtest.h>

#include <string>

#include "common/script_harness.h"
#include "strings/arg_errors.h"
#include "interp/interp.h"

namespace {
// A script line that sets s to the 256 bytes 0 to 255 in order.
std::string all_bytes_script() {
  std::string script = "set s [binary format c* {";
  // Each number is followed by a space except 255, which closes the list and the command with "}];
  // " so that the case's own command can follow on the same line.
  for (int i = 0; i < 256; ++i) script += std::to_string(i) + (i < 255 ? " " : "}]; ");
  return script;
}

TEST(TextCodes, RoundTripsOverEveryByte) {
  const std::string setup = all_bytes_script();
  // Each pair is a script and its expected result. The urlencode length counts 66 bytes kept as
  // written (52 letters, 10 digits and . _ ~ -) plus 190 bytes written as %XX at 3 characters
  // each, so 66 + 570 = 636. The regexp cases check that escape leaves no raw tab, CR or LF, and
  // that urlencode emits only the kept characters and uppercase %XX.
  const std::string cases[][2] = {
      {"len $s", "256"},
      {"eq [unescape [escape $s]] $s", "1"},
      {"regexp {[\\r\\n\\t]} [escape $s]", "0"},
      {"eq [urldecode [urlencode $s]] $s", "1"},
      {"regexp {^([A-Za-z0-9._~-]|%[0-9A-F]{2})+$} [urlencode $s]", "1"},
      {"len [urlencode $s]", std::to_string(66 + 190 * 3)},
      {"eq [cvn [mkn -2 i] i] -2", "1"},
  };
  for (const auto& c : cases) {
    // The setup is put in front of each case, so s is set in every script. A failure names the
    // case and shows what the script printed.
    const ScriptOutcome out = RunScript(setup + c[0]);
    EXPECT_EQ(out.code, RC_OK) << c[0] << "\n" << out.output;
    EXPECT_EQ(out.result, c[1]) << c[0];
  }
}

TEST(TextCodes, EscapesAndPercentEncoding) {
  // Each entry holds a script, the text it must print (the error line in error cases), its result
  // and its return code. The cases show that an unknown escape such as \q drops the backslash and
  // a lone trailing backslash stays. They also show that urldecode reads + as a space and hex
  // digits in either case, and keeps a % as written when two hex digits do not follow it.
  ExpectScriptCases({
      {"escape \"a[chr 9]b[chr 13][chr 10]c\"", "", "a\\tb\\r\\nc", RC_OK},
      {"escape {a\\b}", "", "a\\\\b", RC_OK},
      {"escape {}", "", "", RC_OK},
      {"escape [chr 200]", "", "\xC8", RC_OK},
      {"unescape {a\\tb\\r\\n}", "", "a\tb\r\n", RC_OK},
      {"unescape {\\q\\\\}", "", "q\\", RC_OK},
      {"unescape end[chr 92]", "", "end\\", RC_OK},
      {"urlencode {a b&c=d/e~f.g-h_i}", "", "a%20b%26c%3Dd%2Fe~f.g-h_i", RC_OK},
      {"urlencode [chr 255]", "", "%FF", RC_OK},
      {"urlencode {}", "", "", RC_OK},
      {"urldecode a+b%20c%3d%3D", "", "a b c==", RC_OK},
      {"urldecode 100%", "", "100%", RC_OK},
      {"urldecode %zz%4", "", "%zz%4", RC_OK},
      {"urldecode %c8", "", "\xC8", RC_OK},
  });
  ExpectWrongArgCounts({"escape", "unescape a b", "urlencode", "urldecode a b", "md5", "hextoint"});
}

TEST(TextCodes, Md5OfTheRfc1321Vectors) {
  // Digests come back as 32 lowercase hex digits, and empty input still has one.
  ExpectScriptCases({
      {"md5 {}", "", "d41d8cd98f00b204e9800998ecf8427e", RC_OK},
      {"md5 {a}", "", "0cc175b9c0f1b6a831c399e269772661", RC_OK},
      {"md5 {abc}", "", "900150983cd24fb0d6963f7d28e17f72", RC_OK},
      {"md5 {message digest}", "", "f96b697d7cb7938d525a2f31aaf161d0", RC_OK},
      {"md5 {abcdefghijklmnopqrstuvwxyz}", "", "c3fcd3d76192e4007dfb496cca67e13b", RC_OK},
      {"md5 {ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789}", "", "d174ab98d277d9f5a5611c2c9f419d9f", RC_OK},
      {"md5 {12345678901234567890123456789012345678901234567890123456789012345678901234567890}", "", "57edf4a22be3c955ac49da2e2107b67a", RC_OK},
  });
}

TEST(TextCodes, HexToInt) {
  // Input may be bare, 0x-prefixed or &h-prefixed. Up to 16 digits fit in 64 bits, and
  // ffffffffffffffff wraps to -1 as a signed value. Seventeen digits, a prefix with no digits, a
  // non-hex digit or empty input are errors.
  ExpectScriptCases({
      {"hextoint ff", "", "255", RC_OK},
      {"hextoint 0xFF", "", "255", RC_OK},
      {"hextoint &h10", "", "16", RC_OK},
      {"hextoint 7fffffffffffffff", "", "9223372036854775807", RC_OK},
      {"hextoint ffffffffffffffff", "", "-1", RC_OK},
      {"hextoint 10000000000000000", "hextoint: Invalid hexadecimal '10000000000000000' \r\n", "", RC_ERROR},
      {"hextoint 0x", "hextoint: Invalid hexadecimal '0x' \r\n", "", RC_ERROR},
      {"hextoint 12g", "hextoint: Invalid hexadecimal '12g' \r\n", "", RC_ERROR},
      {"hextoint {}", "hextoint: Invalid hexadecimal '' \r\n", "", RC_ERROR},
  });
}
}  // namespace
