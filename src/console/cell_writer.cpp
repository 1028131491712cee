// Clipped cell runs for frame drawing: stored straight into the screen model.
#include "console/cell_writer.h"

#include "console/console_state.h"

void WriteCellsAt(int column, int row, std::string_view bytes) {
  ConsoleState& c = console_address();
  ScreenModel& m = c.model;
  // The device gets the whole run before clipping, since a device without a screen writes the
  // bytes as they are.
  c.device->write_cells(bytes);
  // Positions are widened to long long, so converting to 0-based and stepping x along the run
  // cannot overflow int at extreme columns.
  const long long y = static_cast<long long>(row) - 1;
  if (y < 0 || y >= m.rows()) return;
  long long x = static_cast<long long>(column) - 1;
  long long last = -1;
  for (unsigned char byte : bytes) {
    // Cells left of column 1 or past the last column are skipped but still advance x, so a run
    // starting at column 0 loses only its first byte.
    if (ScreenCell* cell = x >= 0 && x < m.columns() ? m.cell(static_cast<int>(x), static_cast<int>(y)) : nullptr) {
      *cell = ScreenCell{byte, m.attribute};
      last = x;
    }
    ++x;
  }
  // When no byte landed on the screen, the cursor stays put and nothing is presented.
  if (last < 0) return;
  const bool at_edge = last + 1 >= m.columns();
  if (!at_edge) {
    m.cursor_x = static_cast<int>(last + 1);
    m.cursor_y = static_cast<int>(y);
  } else if (y + 1 < m.rows()) {
    m.cursor_x = 0;
    m.cursor_y = static_cast<int>(y + 1);
  } else {
    // On the bottom-right cell the cursor stays on that cell instead of scrolling the screen.
    m.cursor_x = m.columns() - 1;
    m.cursor_y = static_cast<int>(y);
  }
  console_present(c);
}
