// The one console of the process: the screen model, the back end showing it, the keyboard
// queue and the capture of written bytes. Shared by the files of the console layer only.
#pragma once

#include <memory>
#include <string>

#include "console/console.h"
#include "console/console_device.h"
#include "console/key_input.h"
#include "console/screen_model.h"

struct ConsoleState {
  ConsoleBackend requested = ConsoleBackend::Auto;
  int start_columns = 80;  // size of a model that has no terminal to follow
  int start_rows = 30;
  bool open = false;
  bool size_fixed = false;  // set by SetBufferSize/SetScreenSize; else the model follows the terminal
  int remembered_cursor_size = 0;  // by HideCursor; 0 = none
  bool write_failure_reported = false;
  ScreenModel model;
  std::string capture;
  std::unique_ptr<ConsoleDevice> device;
  KeyInput keys;
};

ConsoleState& console_state();
// The open console (opened on first use), with any terminal resize taken in.
ConsoleState& console_use();
// As console_use, for a call that addresses the screen or the keyboard.
ConsoleState& console_address();
// Shows the model after a change.
void console_present(ConsoleState& c);
// The visible window: the model's size, limited to the terminal's real size.
void console_window(ConsoleState& c, int& columns, int& rows);
