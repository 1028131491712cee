// input: the line editor's keys, echo and endings, as scripts see them.
#include <gtest/gtest.h>

#include <string_view>

#include "common/script_harness.h"
#include "console/console.h"

using namespace std::literals;

namespace {
TEST(LineInput, EditingKeys) {
  ExpectKeyScriptCases({
      // the field is drawn, then the cursor goes back to the end of the default
      {"ab\r", "input 5", "     \b\b\b\b\bab", "ab", 0},
      {"\r", "input 5 hi", "hi   \b\b\b", "hi", 0},
      {"\b\bX\r", "input 5 hi", "hi   \b\b\b\b \b\b \bX", "X", 0},
      {"\b\r", "list [input 3 -var k] $k", "   \b\b\b\a", "{} 10", 0},  // nothing to rub out
      {"abc\r", "input 2", "  \b\bab\a", "ab", 0},                    // the field is full
      {"ab\r", "input 0", " \ba\a", "a", 0},                          // a field of at least 1
      {"a\xE0\x4B" "b\r"sv, "input 4", "    \b\b\b\bab", "ab", 0},    // cursor keys do nothing
      {"ab\t", "list [input 4 -var k] $k", "    \b\b\b\bab", "ab 9", 0},
      {"pw\r", "input 4 -password", "    \b\b\b\b**", "pw", 0},
      {"\r", "input 4 abc -PASSWORD", "*** \b", "abc", 0},  // a default is no more readable
      {"a\r", "input 2 -crlf", "  \b\ba\r\n", "a", 0},
      {"abc\r", "input 5 {toolongdefault}", "toolo\a\a\a", "toolo", 0},
  });
}

TEST(LineInput, EndingKeysAndCodes) {
  ExpectKeyScriptCases({
      {"x\x1b", "list [input 3 hi -var k] $k", "hi \bx", "{} 27", 0},
      {"x\x03", "list [input 3 hi -var k] $k", "hi \bx", "{} 3", 0},
      {"x\x1a", "list [input 3 hi -var k] $k", "hi \bx", "{} 26", 0},
      {"x\0;"sv, "list [input 3 hi -var k] $k", "hi \bx", "{} 15104", 0},  // F1
      {"x\0D"sv, "list [input 3 hi -var k] $k", "hi \bx", "{} 27", 0},     // F10 ends as ESC
      {"\0;"sv, "list [input 3 -var k] $k", "   \b\b\b", "{} 10", 0},      // an empty entry
      {"", "list [input 3 hi -var k] $k", "hi \b", "{} 27", 0},           // no key can come
  });
}

TEST(LineInput, AnOptionWithoutItsValueIsAnArgumentError) {
  for (const char* script : {"input 5 -var", "input 5 -f", "input -b"})
    EXPECT_EQ(RunScript(script, "x\r").code, 6) << script;
}

TEST(LineInput, FieldColoursThenTheNormalAttribute) {
  ScriptOutcome got = RunScript("input 3 ab -f yellow -b 1", "\r");
  EXPECT_EQ(got.result, "ab");
  EXPECT_EQ(ScreenCellAt(1, 1), (ScreenCell{'a', 0x1E}));
  EXPECT_EQ(ScreenCellAt(3, 1), (ScreenCell{' ', 0x1E}));
  EXPECT_EQ(GetTextAttribute(), 7);
}
}  // namespace
