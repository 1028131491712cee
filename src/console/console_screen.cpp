// Cursor, window size, scrolling, reading the screen back and the title.
#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/console_state.h"

namespace {
// ReadScreenText asks the model for this many cells and breaks them into lines of kScreenTextLine
// bytes, whatever the buffer width is.
constexpr size_t kScreenTextCells = 4000;
constexpr size_t kScreenTextLine = 80;
constexpr int kShownCursorSize = 50;  // ShowCursor with nothing remembered
constexpr char kDefaultTitle[] = "Quarn";
// The cells ScrollRegion leaves behind: a space in attribute 8.
constexpr ScreenCell kVacated{' ', 8};
}  // namespace

void GotoXY(int column, int row) {
  ConsoleState& c = console_address();
  // Values below 1 clamp to the first row or column, so GotoXY(0, 0) goes to the top-left; a
  // position past the buffer is ignored.
  int x = std::max(column - 1, 0);
  int y = std::max(row - 1, 0);
  if (!c.model.contains(x, y)) return;  // the console ignores positions outside the buffer
  c.model.cursor_x = x;
  c.model.cursor_y = y;
  console_present(c);
}

int WhereX() { return console_use().model.cursor_x + 1; }
int WhereY() { return console_use().model.cursor_y + 1; }

int WindowWidth() {
  int columns, rows;
  console_window(console_use(), columns, rows);
  return columns;
}

int WindowHeight() {
  int columns, rows;
  console_window(console_use(), columns, rows);
  return rows;
}

// Every value is cut to one byte, so a 300-column window reports a screenwidth of 44. normattr is
// always 0, currmode always 255, and the call always returns true.
bool GetTextInfo(TextInfo& info) {
  ConsoleState& c = console_use();
  int columns, rows;
  console_window(c, columns, rows);
  auto byte = [](int v) { return static_cast<unsigned char>(v); };
  info = TextInfo{0, 0, byte(columns - 1), byte(rows - 1), byte(c.model.attribute), 0, 255,
                  byte(rows), byte(columns), byte(c.model.cursor_x + 1), byte(c.model.cursor_y + 1)};
  return true;
}

void HideCursor() {
  ConsoleState& c = console_address();
  // The size is remembered only while the cursor is visible, so hiding it twice keeps the size
  // from before the first hide.
  if (c.model.cursor_visible) c.remembered_cursor_size = c.model.cursor_size;
  c.model.cursor_visible = false;
  console_present(c);
}

void ShowCursor() {
  ConsoleState& c = console_address();
  c.model.cursor_visible = true;
  // With no size remembered (0), the cursor comes back at kShownCursorSize.
  c.model.cursor_size = c.remembered_cursor_size ? c.remembered_cursor_size : kShownCursorSize;
  console_present(c);
}

bool SetBufferSize(int columns, int rows) {
  ConsoleState& c = console_address();
  // Sizes below 1 become 1. If the model refuses the resize, size_fixed is left unchanged and
  // nothing is presented.
  if (!c.model.resize(std::max(columns, 1), std::max(rows, 1))) return false;
  c.size_fixed = true;
  console_present(c);
  return true;
}

void SetScreenSize(int columns, int rows) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  // The device is asked first, and the model is resized whatever the device does.
  console_address().device->request_size(columns, rows);
  SetBufferSize(columns, rows);
}

// Rows of the region move by n (down for n >= 0, up for n < 0) inside rows
// top .. top + h - 1 (clipped to the buffer); rows left behind become blanks in attribute 8.
void ScrollRegion(int x, int y, int w, int h, int n) {
  ConsoleState& c = console_address();
  long long left = std::max(x, 1) - 1, top = std::max(y, 1) - 1;
  long long right = std::min<long long>(c.model.columns() - 1, left + std::max(w, 0) - 1);
  long long bottom = std::min<long long>(c.model.rows() - 1, top + std::max(h, 0) - 1);
  long long by = n;
  // Example: ScrollRegion(1, 1, 80, 25, -1) on an 80x30 buffer gives left 0, top 0, right 79,
  // bottom 24. With by = −1, source rows 1..24 move to destination row 0, so screen rows 2..25
  // shift up one.
  long long src_top = by >= 0 ? top : top - by;
  long long src_bottom = by >= 0 ? bottom - by : bottom;
  long long dest_top = by >= 0 ? top + by : top;
  // When |n| is at least the region height the source is empty: nothing moves and nothing is
  // cleared.
  if (src_top > src_bottom || left > right) return;
  c.model.move_rect(CellRect{int(left), int(src_top), int(right), int(src_bottom)}, int(left), int(dest_top), kVacated);
  console_present(c);
}

std::string ReadScreenText(bool line_breaks) {
  std::string text = console_address().model.text(kScreenTextCells);
  if (!line_breaks) return text;
  // Trailing spaces of the whole text are trimmed, so blank rows at the end drop. An all-blank
  // screen gives npos + 1 = 0, an empty string.
  text.erase(text.find_last_not_of(' ') + 1);
  std::string out;
  out.reserve(text.size() + text.size() / kScreenTextLine * 2);
  for (size_t i = 0; i < text.size(); i += kScreenTextLine) {
    out.append(text, i, kScreenTextLine);
    // A line break follows only full 80-byte lines; the last partial line gets none.
    if (i + kScreenTextLine <= text.size()) out += "\r\n";
  }
  return out;
}

std::vector<uint16_t> ReadScreenAttributes() {
  ConsoleState& c = console_address();
  int columns, rows;
  console_window(c, columns, rows);
  // The count is capped both by the window's columns × rows and by the number of cells in the
  // buffer.
  size_t count = std::min(static_cast<size_t>(columns) * rows, c.model.cells().size());
  std::vector<uint16_t> out(count);
  for (size_t i = 0; i < count; ++i) out[i] = c.model.cells()[i].attr;
  return out;
}

int WriteScreenAttributes(const uint16_t* attributes, int count) {
  ConsoleState& c = console_address();
  if (!attributes || count <= 0) return 0;
  // Attributes are written from the first cell onward; any beyond the buffer are ignored, and the
  // return value is how many were written.
  size_t n = std::min(static_cast<size_t>(count), c.model.cells().size());
  for (size_t i = 0; i < n; ++i) c.model.cells()[i].attr = attributes[i];
  console_present(c);
  return static_cast<int>(n);
}

void SetConsoleTitleText(std::string_view title) {
  ConsoleState& c = console_use();
  // The model keeps the title, so ConsoleTitle reads it back even on a device that shows none.
  c.model.title.assign(title);
  c.device->show_title(title);
}

void ResetConsoleTitle() { SetConsoleTitleText(kDefaultTitle); }

// ---------------------------------------------------------------- model read-back
int ScreenColumns() { return console_use().model.columns(); }
int ScreenRows() { return console_use().model.rows(); }
ScreenCell ScreenCellAt(int column, int row) { return console_use().model.at(column - 1, row - 1); }

std::string ScreenRowText(int row) {
  const ScreenModel& m = console_use().model;
  std::string out(static_cast<size_t>(m.columns()), ' ');
  // A row outside the buffer reads as blanks through at(), giving a line of spaces as wide as the
  // buffer.
  for (int x = 0; x < m.columns(); ++x) out[static_cast<size_t>(x)] = static_cast<char>(m.at(x, row - 1).ch);
  return out;
}

std::string ConsoleTitle() { return console_use().model.title; }
bool CursorVisible() { return console_use().model.cursor_visible; }
int CursorSize() { return console_use().model.cursor_size; }
