// The terminal renderer: only changed cells are sent, codes already in effect are skipped,
// and the byte counts stay within their bounds.
#include <gtest/gtest.h>

#include <string>

#include "console/renderer.h"
#include "console/screen_model.h"

namespace {
std::string render(Renderer& r, const ScreenModel& m) {
  std::string out;
  r.render(m, out);
  return out;
}

// A painted 80 x 30 screen with the cursor hidden and grey on black in effect at the end.
struct Painted {
  explicit Painted(ColourMode mode = ColourMode::Standard16) : renderer(mode) {
    model.cursor_visible = false;
    renderer.invalidate(80, 30);
    render(renderer, model);
  }
  ScreenModel model{80, 30};
  Renderer renderer;
};

void put(ScreenModel& m, int x, int y, unsigned char ch, uint16_t attr) { *m.cell(x, y) = ScreenCell{ch, attr}; }

// Fills the model with runs of eight cells in changing colours and mixed glyphs.
void paint_mixed(ScreenModel& m) {
  for (int y = 0; y < m.rows(); ++y)
    for (int x = 0; x < m.columns(); ++x)
      put(m, x, y, static_cast<unsigned char>(32 + (x * 7 + y * 13) % 224), static_cast<uint16_t>((x / 8 * 37 + y * 11) & 0xFF));
}

TEST(Renderer, SendsOnlyTheChangedCells) {
  Painted p;
  EXPECT_EQ(render(p.renderer, p.model), "");
  put(p.model, 10, 5, 'A', 0x0C);
  put(p.model, 11, 5, 'B', 0x0C);
  EXPECT_EQ(render(p.renderer, p.model), "\x1b[6;11H\x1b[91mAB");
  put(p.model, 20, 5, 0xCD, 0x0C);  // same colours, same row: a short forward move
  EXPECT_EQ(render(p.renderer, p.model), "\x1b[8C\xE2\x95\x90");
  put(p.model, 0, 6, 'c', 0x1C);  // only the background changes
  EXPECT_EQ(render(p.renderer, p.model), "\x1b[7H\x1b[44mc");
  EXPECT_EQ(render(p.renderer, p.model), "");
}

TEST(Renderer, CursorCodesOnlyWhenTheyChange) {
  Painted p;
  p.model.cursor_visible = true;
  p.model.cursor_x = 4;
  p.model.cursor_y = 2;
  EXPECT_EQ(render(p.renderer, p.model), "\x1b[3 q\x1b[3;5H\x1b[?25h");
  EXPECT_EQ(render(p.renderer, p.model), "");
  p.model.cursor_size = 100;
  EXPECT_EQ(render(p.renderer, p.model), "\x1b[1 q");
  p.model.cursor_visible = false;
  EXPECT_EQ(render(p.renderer, p.model), "\x1b[?25l");
  p.model.cursor_x = 70;  // a hidden cursor is not moved
  EXPECT_EQ(render(p.renderer, p.model), "");
}

TEST(Renderer, ModelLargerOrSmallerThanTheTerminal) {
  ScreenModel big(100, 40);
  big.cursor_visible = false;
  put(big, 90, 35, 'x', 7);  // outside a 80 x 30 terminal: never sent
  Renderer r;
  r.invalidate(80, 30);
  std::string full = render(r, big);
  EXPECT_EQ(full.find('x'), std::string::npos);
  ScreenModel small(10, 5);
  small.cursor_visible = false;
  EXPECT_EQ(render(r, small), "");  // the rest shows blanks, as it already does
  put(small, 9, 4, 'y', 7);
  EXPECT_EQ(render(r, small), "\x1b[5;10Hy");
}

TEST(Renderer, ByteBounds) {
  for (ColourMode mode : {ColourMode::Standard16, ColourMode::TrueColour}) {
    // Any one cell changed (new glyph and both colours new) costs at most 32 bytes
    // with the 16 standard colours, 48 with 24-bit colours, cursor visible or not.
    for (bool cursor : {false, true}) {
      for (auto [x, y] : {std::pair{0, 0}, {40, 15}, {79, 29}}) {
        Painted p(mode);
        p.model.cursor_visible = cursor;
        render(p.renderer, p.model);
        put(p.model, x, y, 0xDB, 0xF9);
        size_t bytes = render(p.renderer, p.model).size();
        EXPECT_LE(bytes, mode == ColourMode::Standard16 ? 32u : 48u) << x << "," << y << " cursor " << cursor;
        // A new glyph in the colours in effect, or with one colour changed: at most 32 bytes.
        put(p.model, x, y, 'q', 0xF9);
        EXPECT_LE(render(p.renderer, p.model).size(), 32u);
        put(p.model, x, y, 'q', 0xFE);
        EXPECT_LE(render(p.renderer, p.model).size(), 32u);
      }
    }
    // A full repaint of a mixed 80 x 30 screen.
    ScreenModel m(80, 30);
    paint_mixed(m);
    Renderer r(mode);
    r.invalidate(80, 30);
    EXPECT_LE(render(r, m).size(), 16u * 1024u) << (mode == ColourMode::Standard16 ? "16 colours" : "24-bit");
  }
  ScreenModel m(80, 30);
  EXPECT_LT(sizeof m + m.cells().capacity() * sizeof(ScreenCell), 64u * 1024u);
}
}  // namespace
