// Brings a terminal from what it shows to what the screen model holds: compares cell by
// cell, sends only the cells that differ, and skips colour, cursor-position and
// cursor-visibility codes that are already in effect. Output is appended to a byte buffer
// that the caller writes with one call.
#pragma once

#include <string>
#include <vector>

#include "console/screen_model.h"
#include "console/sgr.h"

class Renderer {
 public:
  explicit Renderer(ColourMode mode = ColourMode::Standard16) : mode_(mode) {}

  // The terminal's content and state are unknown (just entered, or resized to
  // columns x rows): the next render repaints every cell.
  void invalidate(int columns, int rows);
  // Appends what makes a columns x rows terminal show the model's top-left part, then
  // places the cursor. Cells outside the model show as blanks.
  void render(const ScreenModel& model, std::string& out);
  ColourMode mode() const { return mode_; }

 private:
  void move_to(int x, int y, std::string& out);
  void set_colours(uint16_t attribute, std::string& out);
  void place_cursor(const ScreenModel& model, std::string& out);

  ColourMode mode_;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<ScreenCell> shown_;  // attributes kept to their low byte
  int x_ = -1;                     // terminal cursor, -1 when unknown
  int y_ = -1;
  int fg_ = -1;  // colours in effect, -1 when unknown
  int bg_ = -1;
  int cursor_visible_ = -1;
  int cursor_shape_ = -1;
};
