// logo and prompt: where and in which colours the banner is written, and the prompt
// template they keep.
#include <gtest/gtest.h>

#include <string>

#include "common/script_harness.h"
#include "console/console.h"
#include "console/prompt.h"

namespace {
TEST(Logo, PlacedAndColoured) {
  struct Case {
    const char* script;
    int column, row;
    uint16_t attr, last_attr;
  } cases[] = {
      {"logo", 1, 1, 14, 14},
      {"logo red - 5 3", 5, 3, 12, 12},
      {"logo 10 - - 2 -shade darkgrey", 1, 2, 10, 8},
      {"logo - - 0 -4", 1, 1, 14, 14},  // below 1 counts as 1
      {"logo -shade", 1, 1, 14, 12},
  };
  for (const Case& c : cases) {
    ScriptOutcome got = RunScript(c.script);
    EXPECT_EQ(got.code, 0) << c.script;
    for (int line = 0; line < 4; ++line) {
      EXPECT_EQ(ScreenCellAt(c.column, c.row + line).attr, line == 3 ? c.last_attr : c.attr) << c.script << line;
      if (c.column > 1) {
        EXPECT_EQ(ScreenCellAt(c.column - 1, c.row + line).attr, 7) << c.script << line;
      }
    }
    EXPECT_EQ(GetTextAttribute(), 7) << c.script;
    EXPECT_EQ(WhereY(), c.row + 4) << c.script;  // each line ends with a line break
  }
}

TEST(Prompt, SetResetAndCut) {
  ExpectScriptCases({
      {"prompt {$u> }", "", "$u> ", 0},
      {"prompt", "", "$u> ", 0},
      {"prompt -RESET", "", "$u@$h$s$k$g", 0},
  });
  const std::string long_text(400, 'p');
  EXPECT_EQ(RunScript("prompt " + long_text).result, long_text.substr(0, 256));
  RunScript("prompt -reset");
  EXPECT_EQ(quarnPromptTemplate(), kDefaultPrompt);
}
}  // namespace
