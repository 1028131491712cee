// Cell-diff rendering with ECMA-48 sequences.
#include "console/renderer.h"

#include <algorithm>
#include <cstdio>

#include "console/cp437.h"

namespace {
// render masks each wanted attribute to its low byte, so 0xFFFF never compares equal and each cell
// is sent once after invalidate.
constexpr ScreenCell kUnknown{0, 0xFFFF};  // never equal to a shown cell
constexpr ScreenCell kBlank{' ', 7};

void append_int(std::string& out, int n) {
  char buffer[12];
  int len = std::snprintf(buffer, sizeof buffer, "%d", n);
  out.append(buffer, static_cast<size_t>(len));
}

// Cursor shapes: a small cursor is an underline, a large one a block (both blinking).
int shape_for(int size) { return size < 50 ? 3 : 1; }
}  // namespace

void Renderer::invalidate(int columns, int rows) {
  // Negative sizes become 0, which gives an empty grid and a render with no cells.
  columns_ = columns > 0 ? columns : 0;
  rows_ = rows > 0 ? rows : 0;
  shown_.assign(static_cast<size_t>(columns_) * rows_, kUnknown);
  // Every state is unknown, so the next codes are sent in full.
  x_ = y_ = fg_ = bg_ = cursor_visible_ = cursor_shape_ = -1;
}

void Renderer::move_to(int x, int y, std::string& out) {
  if (x == x_ && y == y_) return;
  // Same row: x_ 3 to x 7 sends ESC[4C, and a count of 1 is omitted. Otherwise ESC[row;colH,
  // one-based, with the column omitted at x 0.
  if (y == y_ && x_ >= 0 && x > x_) {  // forward on the same row
    out += "\x1b[";
    if (x - x_ > 1) append_int(out, x - x_);
    out += 'C';
  } else {
    out += "\x1b[";
    append_int(out, y + 1);
    if (x > 0) {
      out += ';';
      append_int(out, x + 1);
    }
    out += 'H';
  }
  x_ = x;
  y_ = y;
}

void Renderer::set_colours(uint16_t attribute, std::string& out) {
  // The low nibble is the foreground and the next nibble the background: 0x1E gives fg 14, bg 1.
  int fg = attribute & 15;
  int bg = (attribute >> 4) & 15;
  if (fg == fg_ && bg == bg_) return;
  out += "\x1b[";
  if (fg != fg_) AppendColourParams(out, fg, false, mode_);
  // The separator is needed only when both colours change in one sequence.
  if (fg != fg_ && bg != bg_) out += ';';
  if (bg != bg_) AppendColourParams(out, bg, true, mode_);
  out += 'm';
  fg_ = fg;
  bg_ = bg;
}

void Renderer::place_cursor(const ScreenModel& model, std::string& out) {
  int x = model.cursor_x;
  int y = model.cursor_y;
  // A cursor beyond the terminal's size is treated as hidden.
  bool visible = model.cursor_visible && x < columns_ && y < rows_;
  if (visible) {
    int shape = shape_for(model.cursor_size);
    if (shape != cursor_shape_) {
      out += "\x1b[";
      append_int(out, shape);
      out += " q";
      cursor_shape_ = shape;
    }
    move_to(x, y, out);
  }
  // The comparison is on int because -1 (unknown) must differ from both states.
  if (static_cast<int>(visible) != cursor_visible_) {
    out += visible ? "\x1b[?25h" : "\x1b[?25l";
    cursor_visible_ = visible;
  }
}

void Renderer::render(const ScreenModel& model, std::string& out) {
  int model_w = std::min(columns_, model.columns());
  for (int y = 0; y < rows_; ++y) {
    ScreenCell* shown = &shown_[static_cast<size_t>(y) * columns_];
    const ScreenCell* row = y < model.rows() ? &model.at(0, y) : nullptr;
    for (int x = 0; x < columns_; ++x) {
      ScreenCell want = row && x < model_w ? row[x] : kBlank;
      want.attr &= 0xFF;
      if (shown[x] == want) continue;
      move_to(x, y, out);
      set_colours(want.attr, out);
      out += Cp437Glyph(want.ch);
      shown[x] = want;
      // Writing a glyph moves the terminal cursor one column right. At the last column its place
      // is unknown, so the next move uses an absolute position.
      x_ = x + 1 < columns_ ? x + 1 : -1;  // after the last column the position is unsure
    }
  }
  place_cursor(model, out);
}
