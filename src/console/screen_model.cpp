// The console's write, fill, scroll and resize rules on the cell grid.
#include "console/screen_model.h"

#include <algorithm>

#include "console/cp437.h"

namespace {
// Returned by at() for any coordinate outside the grid, so reads never index cells_; its content
// is whatever ScreenCell's default holds.
const ScreenCell kOutside{};
}

// A size that fails fits() is replaced on both sides by 80 x 30. The grid is therefore never
// empty. cells_ can use columns_ and rows_ here because both are declared before it.
ScreenModel::ScreenModel(int columns, int rows)
    : columns_(fits(columns, rows) ? columns : 80), rows_(fits(columns, rows) ? rows : 30),
      cells_(static_cast<size_t>(columns_) * rows_) {}

const ScreenCell& ScreenModel::at(int x, int y) const { return contains(x, y) ? cells_[index(x, y)] : kOutside; }

void ScreenModel::write(std::string_view bytes) {
  for (char c : bytes) put(static_cast<unsigned char>(c));
}

void ScreenModel::put(unsigned char byte) {
  if (Cp437IsControl(byte)) {
    switch (byte) {
      case 8:
        if (cursor_x > 0) --cursor_x;
        break;
      case 9:  // blanks up to the next tab stop; at the edge only a move to the last column
        // Example: at cursor_x 13 the next stop is 13 + 8 - 5 = 16, so three spaces are written.
        // At cursor_x 75 with 80 columns the stop would be 80, so the cursor only jumps to column
        // 79 and nothing is written.
        if (cursor_x + 8 - cursor_x % 8 >= columns_) {
          cursor_x = columns_ - 1;
        } else {
          // The spaces go through put(), so they take the current attribute. They never wrap,
          // because the stop is known to lie inside the row.
          for (int n = 8 - cursor_x % 8; n > 0; --n) put(' ');
        }
        break;
      case 10:
        cursor_x = 0;
        line_feed();
        break;
      case 13:
        cursor_x = 0;
        break;
      default:  // the bell leaves the screen alone
        break;
    }
    return;
  }
  // This relies on the cursor being inside the grid; index() does no clipping.
  cells_[index(cursor_x, cursor_y)] = ScreenCell{byte, attribute};
  // Wrapping happens right after the last column is written, not before the next byte.
  if (++cursor_x >= columns_) {
    cursor_x = 0;
    line_feed();
  }
}

void ScreenModel::line_feed() {
  if (cursor_y + 1 < rows_) {
    ++cursor_y;
    return;
  }
  // Scrolling: rows 1..end move up by one row. The bottom row is blanked with the current
  // attribute, and cursor_y stays on the last row.
  std::copy(cells_.begin() + columns_, cells_.end(), cells_.begin());
  std::fill(cells_.end() - columns_, cells_.end(), ScreenCell{' ', attribute});
}

void ScreenModel::fill(unsigned char ch, uint16_t attr) { std::fill(cells_.begin(), cells_.end(), ScreenCell{ch, attr}); }

void ScreenModel::move_rect(CellRect s, int dest_x, int dest_y, ScreenCell fill) {
  s.left = std::max(s.left, 0);
  s.top = std::max(s.top, 0);
  s.right = std::min(s.right, columns_ - 1);
  s.bottom = std::min(s.bottom, rows_ - 1);
  // A rectangle that lies wholly outside the grid clips to empty and changes nothing.
  if (s.left > s.right || s.top > s.bottom) return;
  int w = s.right - s.left + 1;
  // The source is copied out and filled before the destination is written. Overlapping moves
  // therefore read the old cells, and the fill shows only where the destination does not cover the
  // source. Destination cells outside the grid are skipped one by one through cell().
  std::vector<ScreenCell> saved;
  saved.reserve(static_cast<size_t>(w) * (s.bottom - s.top + 1));
  for (int y = s.top; y <= s.bottom; ++y) {
    auto row = cells_.begin() + index(s.left, y);
    saved.insert(saved.end(), row, row + w);
    std::fill(row, row + w, fill);
  }
  for (int y = s.top; y <= s.bottom; ++y)
    for (int x = s.left; x <= s.right; ++x)
      if (ScreenCell* c = cell(dest_x + x - s.left, dest_y + y - s.top))
        *c = saved[static_cast<size_t>(y - s.top) * w + (x - s.left)];
}

bool ScreenModel::resize(int columns, int rows) {
  if (!fits(columns, rows)) return false;
  if (columns == columns_ && rows == rows_) return true;
  // Example: 80 x 30 to 40 x 50 copies the left 40 cells of each of the 30 old rows. The remaining
  // cells keep ScreenCell's default.
  std::vector<ScreenCell> grown(static_cast<size_t>(columns) * rows);
  int keep_w = std::min(columns, columns_);
  for (int y = 0; y < std::min(rows, rows_); ++y) {
    auto from = cells_.begin() + index(0, y);
    std::copy(from, from + keep_w, grown.begin() + static_cast<size_t>(y) * columns);
  }
  cells_ = std::move(grown);
  columns_ = columns;
  rows_ = rows;
  cursor_x = std::min(cursor_x, columns_ - 1);
  cursor_y = std::min(cursor_y, rows_ - 1);
  return true;
}

std::string ScreenModel::text(size_t max_cells) const {
  // One byte per cell, taken row-major from cells_, capped at the grid's size.
  size_t n = std::min(max_cells, cells_.size());
  std::string out(n, ' ');
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>(cells_[i].ch);
  return out;
}
