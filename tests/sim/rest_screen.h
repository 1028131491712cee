// The rest screen every movement returns to, read from the golden files in tests/sim/data:
// the characters as code page 437 glyphs and the colours as runs per row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/screen_model.h"

struct ScreenFrame {
  static constexpr int kColumns = 80, kRows = 30;
  std::vector<unsigned char> chars = std::vector<unsigned char>(kColumns * kRows, ' ');
  std::vector<uint16_t> attrs = std::vector<uint16_t>(kColumns * kRows, 7);
  unsigned char& ch(int column, int row) { return chars[(row - 1) * kColumns + column - 1]; }
  uint16_t& attr(int column, int row) { return attrs[(row - 1) * kColumns + column - 1]; }
};

// The golden rest screen.
ScreenFrame RestScreen();
// The headless console's 80 x 30 cells.
ScreenFrame HeadlessFrame();
// The top-left 80 x 30 cells of a screen model.
ScreenFrame FrameOf(const ScreenModel& screen);
// The bytes of UTF-8 glyph text in code page 437 (unknown glyphs give '?').
std::vector<unsigned char> GlyphsToCp437(const std::string& utf8);
enum class Compare { Exact, Visible };  // Visible: a blank's foreground does not count
// Every cell where the frames differ, as "(column,row) char/attr expected char/attr"
// lines; cells in `ignore` (column, row pairs) are skipped.
std::string FrameDifferences(const ScreenFrame& got, const ScreenFrame& want,
                             const std::vector<std::pair<int, int>>& ignore = {}, Compare how = Compare::Exact);
