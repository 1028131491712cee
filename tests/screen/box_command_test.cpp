// box through the interpreter on the headless 80 x 30 console: the three frame styles,
// lines one cell wide or high, colours, -nofill, and frames at or beyond the screen edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/script_harness.h"
#include "console/console.h"

namespace {
// A run of cells expected at (column, row): their bytes, all in one attribute.
struct Run {
  int column, row;
  std::string bytes;
  int attr;
};

struct BoxCase {
  const char* script;
  std::vector<Run> runs;
  int attribute_after;
};

std::string Cells(int column, int row, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; ++i) out += static_cast<char>(ScreenCellAt(column + static_cast<int>(i), row).ch);
  return out;
}

void ExpectBoxes(const std::vector<BoxCase>& cases) {
  for (const BoxCase& c : cases) {
    ScriptOutcome got = RunScript(std::string(c.script) + "; console attribute");
    ASSERT_EQ(got.code, 0) << c.script << "\n" << got.output;
    EXPECT_EQ(got.result, std::to_string(c.attribute_after)) << c.script;
    for (const Run& r : c.runs) {
      EXPECT_EQ(Cells(r.column, r.row, r.bytes.size()), r.bytes) << c.script << " at " << r.column << "," << r.row;
      for (size_t i = 0; i < r.bytes.size(); ++i)
        EXPECT_EQ(ScreenCellAt(r.column + static_cast<int>(i), r.row).attr, r.attr)
            << c.script << " at " << r.column + i << "," << r.row;
    }
  }
}

TEST(Box, FrameStyles) {
  ExpectBoxes({
      {"box 2 3 4 3",
       {{1, 3, " \xC9\xCD\xCD\xBB ", 7}, {2, 4, "\xBA  \xBA", 7}, {2, 5, "\xC8\xCD\xCD\xBC", 7}, {2, 6, "    ", 7}},
       7},
      {"box 2 3 4 3 -single",
       {{2, 3, "\xDA\xC4\xC4\xBF", 7}, {2, 4, "\xB3  \xB3", 7}, {2, 5, "\xC0\xC4\xC4\xD9", 7}},
       7},
      {"box 2 3 3 3 red -solid",
       {{2, 3, "\xDB\xDB\xDB", 12}, {2, 4, "\xDB \xDB", 12}, {2, 5, "\xDB\xDB\xDB", 12}},
       7},
      {"box 2 3 3 3 -single -solid", {{2, 3, "\xDB\xDB\xDB", 7}}, 7},  // solid wins
      {"box 2 2 2 2", {{2, 2, "\xC9\xBB", 7}, {2, 3, "\xC8\xBC", 7}}, 7},
  });
}

TEST(Box, ColoursAndFill) {
  ExpectBoxes({
      // A frame in black on grey, filled with grey blanks; the attribute is reset afterwards.
      {"box 1 1 80 22 black grey",
       {{1, 1, "\xC9" + std::string(78, '\xCD') + "\xBB", 0x70},
        {1, 2, "\xBA" + std::string(78, ' ') + "\xBA", 0x70},
        {1, 22, "\xC8" + std::string(78, '\xCD') + "\xBC", 0x70},
        {1, 23, std::string(80, ' '), 7}},
       7},
      {"box 1 1 3 3 20 17", {{1, 1, "\xC9\xCD\xBB", 0x14}}, 7},  // numbers count modulo 16
      {"box 1 1 3 3 - blue", {{1, 1, "\xC9\xCD\xBB", 0x97}}, 7},   // "-" keeps the default
      {"box 1 1 3 3 -nofill blue", {{1, 1, "\xC9\xCD\xBB", 0x97}}, 7},  // an option takes the fifth place
      {"cls X; box 1 1 4 3 yellow black -nofill", {{2, 2, "XX", 0}, {1, 2, "\xBA", 14}, {4, 2, "\xBA", 14}}, 7},
  });
}

TEST(Box, LinesKeepTheirAttribute) {
  ExpectBoxes({
      {"box 5 5 1 3 grey black -single", {{5, 5, "\xB3", 7}, {5, 6, "\xB3", 7}, {5, 7, "\xB3", 7}, {5, 8, " ", 7}}, 7},
      {"box 5 5 10 1 red blue -solid", {{4, 5, " ", 7}, {5, 5, std::string(10, '\xDB'), 0x9C}, {15, 5, " ", 7}}, 0x9C},
      {"box 5 5 4 1", {{5, 5, "\xCD\xCD\xCD\xCD", 7}}, 7},
      {"box 3 3 1 1 green", {{3, 3, "\xBA", 10}, {3, 4, " ", 7}}, 10},  // 1 x 1: one vertical
      {"box 3 3 0 -4", {{3, 3, "\xBA", 7}, {3, 4, " ", 7}}, 7},          // sizes below 1 count as 1
  });
}

TEST(Box, EdgesClipAndNeverScroll) {
  ExpectBoxes({
      {"puts -nonewline top; box 78 29 6 4",
       {{1, 1, "top", 7}, {78, 29, "\xC9\xCD\xCD", 7}, {78, 30, "\xBA  ", 7}}, 7},
      {"puts -nonewline top; box 1 29 80 2",
       {{1, 1, "top", 7}, {1, 30, "\xC8" + std::string(78, '\xCD') + "\xBC", 7}}, 7},
      {"box -5 0 3 3", {{1, 1, "\xC9\xCD\xBB", 7}}, 7},  // positions below 1 count as 1
      {"box 100 100 5 5; box 2147483647 2147483647 256 256; box 1 31 5 5", {{1, 1, std::string(80, ' '), 7}}, 7},
  });
  ScriptOutcome far = RunScript("gotoxy 4 4; box 100 1 5 5; console curx");
  EXPECT_EQ(far.result, "4");  // nothing drawn, the cursor stays
  ScriptOutcome wide = RunScript("box 1 1 300 2; console cury");
  EXPECT_EQ(Cells(80, 1, 1), "\xCD");  // 256 columns wide: the corner is off the screen
  EXPECT_EQ(wide.result, "3");
}

TEST(Box, WantsFourNumbers) {
  ScriptOutcome got = RunScript("box 1 1 3");
  EXPECT_EQ(got.code, 6);
  EXPECT_EQ(got.output.substr(0, 33), "Wrong number of args (4) for 'box");
}
}  // namespace
