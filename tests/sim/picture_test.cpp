// The picture of the rest screen in the README (docs/rest_screen.svg) is drawn from the
// program's own screen model; this keeps it current. QUARN_WRITE_PICTURE=1 rewrites it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "console/cp437.h"
#include "console/sgr.h"
#include "sim/rest_screen.h"
#include "sim/sim_session.h"

namespace {
constexpr int kCellWidth = 9, kCellHeight = 16;

std::string colour(int console_colour) {
  Rgb c = ConsolePaletteColour(console_colour);
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  return buffer;
}

std::string escaped_glyph(unsigned char byte) {
  if (byte == 255 || byte == 0) return " ";
  std::string glyph(Cp437Glyph(byte));
  if (glyph == "&") return "&amp;";
  if (glyph == "<") return "&lt;";
  if (glyph == ">") return "&gt;";
  return glyph;
}

// Background runs as rectangles, then text runs of one colour each, stretched to the cells.
std::string frame_svg(ScreenFrame& frame) {
  std::ostringstream svg;
  const int width = ScreenFrame::kColumns * kCellWidth, height = ScreenFrame::kRows * kCellHeight;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" font-family=\"DejaVu Sans Mono, Consolas, monospace\" font-size=\"14\">\n";
  for (int row = 1; row <= ScreenFrame::kRows; ++row) {
    const int y = (row - 1) * kCellHeight;
    for (int c = 1; c <= ScreenFrame::kColumns;) {
      int back = frame.attr(c, row) >> 4, end = c;
      while (end <= ScreenFrame::kColumns && (frame.attr(end, row) >> 4) == back) ++end;
      svg << "<rect x=\"" << (c - 1) * kCellWidth << "\" y=\"" << y << "\" width=\"" << (end - c) * kCellWidth
          << "\" height=\"" << kCellHeight << "\" fill=\"" << colour(back) << "\"/>\n";
      c = end;
    }
    for (int c = 1; c <= ScreenFrame::kColumns;) {
      int fore = frame.attr(c, row) & 15, end = c;
      std::string text;
      while (end <= ScreenFrame::kColumns && (frame.attr(end, row) & 15) == fore) text += escaped_glyph(frame.ch(end++, row));
      if (text.find_first_not_of(' ') != std::string::npos)
        svg << "<text x=\"" << (c - 1) * kCellWidth << "\" y=\"" << y + 12 << "\" fill=\"" << colour(fore)
            << "\" textLength=\"" << (end - c) * kCellWidth << "\" lengthAdjust=\"spacingAndGlyphs\" "
            << "xml:space=\"preserve\">" << text << "</text>\n";
      c = end;
    }
  }
  svg << "</svg>\n";
  return svg.str();
}
}  // namespace

TEST(Picture, ReadmePictureShowsTheRestScreen) {
  SimSession session;
  session.start_at_rest();
  ScreenFrame frame = HeadlessFrame();
  std::string svg = frame_svg(frame);
  const char* root = std::getenv("QUARN_SOURCE_DIR");
  std::string path = std::string(root ? root : ".") + "/docs/rest_screen.svg";
  if (std::getenv("QUARN_WRITE_PICTURE")) std::ofstream(path, std::ios::binary) << svg;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream committed;
  committed << in.rdbuf();
  EXPECT_TRUE(committed.str() == svg) << path << " is out of date: run sim_tests with QUARN_WRITE_PICTURE=1";
}
