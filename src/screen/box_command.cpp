// box: double, single or solid frames, and the vertical or horizontal lines that a frame
// one cell wide or high becomes.
#include <algorithm>
#include <string>

#include "console/cell_writer.h"
#include "console/console.h"
#include "screen/screen_commands.h"
#include "support/numbers.h"

namespace {
constexpr int kMaxSide = 256;
constexpr int kFarOffScreen = 1 << 20;  // beyond any buffer; keeps position + size from overflowing
constexpr int kFirstOption = 5;
constexpr int kDefaultForeground = 7;  // grey
constexpr int kDefaultBackground = 0;  // black

struct FrameStyle {
  unsigned char top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};
constexpr FrameStyle kDouble{201, 187, 200, 188, 205, 186};
constexpr FrameStyle kSingle{218, 191, 192, 217, 196, 179};
constexpr FrameStyle kSolid{219, 219, 219, 219, 219, 219};

struct BoxRequest {
  int x = 1, y = 1, width = 1, height = 1;
  int foreground = kDefaultForeground;
  int background = kDefaultBackground;
  FrameStyle style = kDouble;
  bool fill = true;
};

// A colour word of the fifth or sixth position: numbers count modulo 16, names by the table.
int colour_of(const std::string& word) {
  return is_number_chars(word) ? dec_to_int32(word) & 15 : ColourFromName(word);
}

BoxRequest read_request(int argc, Value* argv) {
  BoxRequest r;
  r.x = std::clamp(dec_to_int32(argv[1]), 1, kFarOffScreen);
  r.y = std::clamp(dec_to_int32(argv[2]), 1, kFarOffScreen);
  r.width = std::clamp(dec_to_int32(argv[3]), 1, kMaxSide);
  r.height = std::clamp(dec_to_int32(argv[4]), 1, kMaxSide);
  bool solid = false, single = false;
  for (int i = kFirstOption; i < argc; ++i) {
    const std::string& word = argv[i];
    if (word == "-solid") solid = true;
    else if (word == "-single") single = true;
    else if (word == "-nofill") r.fill = false;
    else if (!word.empty() && word[0] == '-') continue;
    else if (i == kFirstOption) r.foreground = colour_of(word);
    else if (i == kFirstOption + 1) r.background = (colour_of(word) << 4) & 0xFF;
  }
  r.style = solid ? kSolid : single ? kSingle : kDouble;
  return r;
}

std::string row_of(unsigned char left, unsigned char middle, unsigned char right, int width) {
  std::string row(static_cast<size_t>(width), static_cast<char>(middle));
  row.front() = static_cast<char>(left);
  row.back() = static_cast<char>(right);
  return row;
}

void draw_frame(const BoxRequest& r) {
  const FrameStyle& s = r.style;
  const int bottom = r.y + r.height - 1;
  WriteCellsAt(r.x, r.y, row_of(s.top_left, s.horizontal, s.top_right, r.width));
  const std::string inner = row_of(s.vertical, ' ', s.vertical, r.width);
  const std::string vertical(1, static_cast<char>(s.vertical));
  for (int row = r.y + 1; row < bottom; ++row) {
    if (r.fill) {
      WriteCellsAt(r.x, row, inner);
    } else {
      WriteCellsAt(r.x, row, vertical);
      WriteCellsAt(r.x + r.width - 1, row, vertical);
    }
  }
  WriteCellsAt(r.x, bottom, row_of(s.bottom_left, s.horizontal, s.bottom_right, r.width));
  ResetTextAttribute();
}
}  // namespace

// Lines keep their colours set afterwards; a frame resets the attribute to grey on black.
// Parts outside the buffer are clipped.
QUARN_HANDLER(quarnCommandBox) {
  QUARN_MARK();
  if (argc < 5) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const BoxRequest r = read_request(argc, argv);
  SetTextAttribute(r.foreground | r.background);
  if (r.width == 1) {
    const std::string vertical(1, static_cast<char>(r.style.vertical));
    for (int row = 0; row < r.height; ++row) WriteCellsAt(r.x, r.y + row, vertical);
  } else if (r.height == 1) {
    WriteCellsAt(r.x, r.y, std::string(static_cast<size_t>(r.width), static_cast<char>(r.style.horizontal)));
  } else {
    draw_frame(r);
  }
  return RC_OK;
}
