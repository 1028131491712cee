// A terminal back end on a window whose size the terminal layer reads: the size it last
// read, which it reports as the visible size.
#pragma once

#include "console/console_device.h"
#include "console/tty.h"

class WindowDevice : public ConsoleDevice {
 public:
  bool visible_size(int& columns, int& rows) override {
    if (!has_size_) return false;
    columns = columns_;
    rows = rows_;
    return true;
  }

 protected:
  // `rows` until the window's own size is known.
  explicit WindowDevice(int rows) : rows_(rows) {}
  void query_size() { has_size_ = tty::size(columns_, rows_); }

  bool has_size_ = false;
  int columns_ = 80;
  int rows_;
};
