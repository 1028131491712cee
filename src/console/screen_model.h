// The screen model: a flat columns x rows grid of cells (character byte + attribute), the
// cursor, the current attribute and the title. Plain data with the console's write rules;
// no escape codes, no I/O. Coordinates here are 0-based. Out of range: reads give a blank
// with attribute 7, writes and moves are dropped (clipped), never a crash.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

struct CellRect {
  int left, top, right, bottom;  // inclusive
};

class ScreenModel {
 public:
  static constexpr int kMaxSide = 32766;  // the largest buffer side a console accepts
  static constexpr long kMaxCells = 1L << 22;  // refuses absurd buffers (16 MiB of cells)
  static constexpr int kDefaultCursorSize = 25;
  // A size the model accepts: sides of at least 1 and at most kMaxSide, kMaxCells in all.
  static bool fits(int columns, int rows) {
    return columns >= 1 && rows >= 1 && columns <= kMaxSide && rows <= kMaxSide && long(columns) * rows <= kMaxCells;
  }

  explicit ScreenModel(int columns = 80, int rows = 30);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < columns_ && y < rows_; }
  const ScreenCell& at(int x, int y) const;
  ScreenCell* cell(int x, int y) { return contains(x, y) ? &cells_[index(x, y)] : nullptr; }
  const std::vector<ScreenCell>& cells() const { return cells_; }
  std::vector<ScreenCell>& cells() { return cells_; }

  // Writes bytes at the cursor with the current attribute as a console does: bell, backspace,
  // tab, line feed and carriage return act; every other byte is stored; the cursor wraps at
  // the right edge and the buffer scrolls up at the bottom.
  void write(std::string_view bytes);
  void fill(unsigned char ch, uint16_t attr);
  // Moves the source rectangle (clipped to the buffer) so its top-left lands on (dest_x,
  // dest_y); source cells not covered by the destination get the fill cell.
  void move_rect(CellRect source, int dest_x, int dest_y, ScreenCell fill);
  // New size; the top-left part of the content stays, the cursor is pulled inside.
  // False (and no change) for a size that does not fit.
  bool resize(int columns, int rows);
  // Bytes of the cells from the top-left cell, row after row.
  std::string text(size_t max_cells) const;

  int cursor_x = 0;
  int cursor_y = 0;
  bool cursor_visible = true;
  int cursor_size = kDefaultCursorSize;  // percent of the cell
  uint16_t attribute = 7;
  std::string title;

 private:
  size_t index(int x, int y) const { return static_cast<size_t>(y) * columns_ + x; }
  void put(unsigned char byte);
  void line_feed();

  int columns_;
  int rows_;
  std::vector<ScreenCell> cells_;
};
