// Writing a run of cells at a position without the console's wrap and scroll: what frame
// drawing needs so that a frame reaching the edge or the last cell never moves the screen.
#pragma once

#include <string_view>

// Puts the bytes from (column, row) (1-based) rightwards with the current attribute; cells
// outside the buffer are dropped. The cursor ends after the last cell written, on the next
// row's first column when that was the last column (staying put on the bottom row).
void WriteCellsAt(int column, int row, std::string_view bytes);
