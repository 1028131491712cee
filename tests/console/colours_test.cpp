// Colour names to colour numbers, and colour numbers to the terminal's colour codes.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/sgr.h"

namespace {
// Names ignore case and accept both grey spellings. Numbers wrap to one byte (300 gives 44, -1
// gives 255), and 1.5 gives 1. Purple, 1.2.3 and 12a give 7, while the empty string, - and . give
// 0.
TEST(ColourFromName, NamesAliasesAndNumbers) {
  struct Case {
    const char* name;
    int value;
  } cases[] = {
      {"darkyellow", 6}, {"DarkYellow", 6}, {"DARKYELLOW", 6}, {"dArKyElLoW", 6}, {"darkgray", 8}, {"DarkGrey", 8},
      {"", 0},           {"purple", 7},     {"12", 12},        {"300", 44},       {"black", 0},    {"WHITE", 15},
      {"gray", 7},       {"Grey", 7},       {"blue", 9},       {"darkblue", 1},   {"magenta", 13}, {"-1", 255},
      {"+5", 5},         {"1.5", 1},        {"1.2.3", 7},      {"12a", 7},        {"-", 0},        {".", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ColourFromName(c.name), c.value) << c.name;
}

TEST(ColourFromName, BackgroundIsShiftedIntoTheHighNibble) {
  // The background is the foreground number times 16: blue 9 gives 0x90.
  EXPECT_EQ(BackColourFromName("blue"), 0x90);
  EXPECT_EQ(BackColourFromName("grey"), 0x70);
  EXPECT_EQ(BackColourFromName(""), 0);
  // 300 gives 44, which is 0x2C; shifted that is 0x2C0, whose low byte is 0xC0.
  EXPECT_EQ(BackColourFromName("300") & 0xFF, 0xC0);  // callers keep the low byte
}

// Console colour number -> standard foreground code and classic palette colour.
struct Expected {
  int code;
  int r, g, b;
};
// Indexed by console colour number, which puts blue before red: colour 1 is code 34 (blue) and 4
// is 31 (red). Colours 8 to 15 use the bright codes 90 to 97.
constexpr Expected kTable[16] = {
    {30, 0, 0, 0},     {34, 0, 0, 128},   {32, 0, 128, 0},   {36, 0, 128, 128},   {31, 128, 0, 0},   {35, 128, 0, 128},
    {33, 128, 128, 0}, {37, 192, 192, 192}, {90, 128, 128, 128}, {94, 0, 0, 255}, {92, 0, 255, 0},   {96, 0, 255, 255},
    {91, 255, 0, 0},   {95, 255, 0, 255}, {93, 255, 255, 0}, {97, 255, 255, 255},
};

std::string rgb(const Expected& e, bool background) {
  return std::string(background ? "48;2;" : "38;2;") + std::to_string(e.r) + ";" + std::to_string(e.g) + ";" +
         std::to_string(e.b);
}

TEST(AttributeSgr, EveryAttributeInBothColourModes) {
  for (int attr = 0; attr < 256; ++attr) {
    const Expected& fg = kTable[attr & 15];
    // The low nibble is the foreground and the high nibble the background. A background code is
    // its foreground code plus 10, so blue's 34 becomes 44.
    const Expected& bg = kTable[attr >> 4];
    EXPECT_EQ(AttributeSgr(attr, ColourMode::Standard16),
              "\x1b[" + std::to_string(fg.code) + ";" + std::to_string(bg.code + 10) + "m")
        << attr;
    EXPECT_EQ(AttributeSgr(attr, ColourMode::TrueColour), "\x1b[" + rgb(fg, false) + ";" + rgb(bg, true) + "m") << attr;
  }
}

TEST(AttributeSgr, OrdinaryLinesUseTheTerminalsOwnGreyOnBlack) {
  for (ColourMode mode : {ColourMode::Standard16, ColourMode::TrueColour}) {
    // Only grey as foreground becomes 39 and only black as background becomes 49. 0x70, black on
    // grey, keeps its colours.
    EXPECT_EQ(AttributeSgr(0x07, mode, ColourDefaults::TerminalDefaults), "\x1b[39;49m");
    EXPECT_EQ(AttributeSgr(0x70, mode, ColourDefaults::TerminalDefaults), AttributeSgr(0x70, mode));
  }
  EXPECT_EQ(AttributeSgr(0x0E, ColourMode::Standard16, ColourDefaults::TerminalDefaults), "\x1b[93;49m");
  EXPECT_EQ(AttributeSgr(0x17, ColourMode::Standard16, ColourDefaults::TerminalDefaults), "\x1b[39;44m");
}
}  // namespace
