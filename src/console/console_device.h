// What the console layer asks of a back end. The operations change the screen model first;
// the device then shows the model (or the bytes written) its own way.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/input_status.h"
#include "console/screen_model.h"

class ConsoleDevice {
 public:
  virtual ~ConsoleDevice() = default;
  virtual ConsoleBackend kind() const = 0;
  // Bytes that went through the write path (the model holds them already); false when
  // they could not be written.
  virtual bool write_text(std::string_view bytes, const ScreenModel& model) = 0;
  // Bytes put straight into cells at a position (frame rows): a device without a screen
  // writes them as they are, since its cursor moves do nothing.
  virtual void write_cells(std::string_view bytes) {}
  // A call is about to address the screen or read keys (a terminal goes full-screen).
  virtual void address_screen(const ScreenModel& model) {}
  // Makes the device show the model.
  virtual void present(const ScreenModel& model) {}
  virtual void show_title(std::string_view title) {}
  // The real visible size; false when there is no terminal to ask.
  virtual bool visible_size(int& columns, int& rows) { return false; }
  // Asks the terminal for a new size and waits briefly for it to follow.
  virtual void request_size(int columns, int rows) {}
  // True once after the terminal changed its size.
  virtual bool take_resize() { return false; }
  // Keyboard bytes: waits up to timeout_ms (-1: no limit) and appends what came.
  virtual InputStatus read_input(std::string& bytes, int timeout_ms) { return InputStatus::End; }
  // Puts the terminal back as it was found (main screen, cursor, colours, cooked mode).
  virtual void restore() {}
  // Around a child program: the terminal in normal mode with its title saved (`title`, when
  // not empty, shown meanwhile), then everything set back and the model shown again.
  virtual void suspend(std::string_view title) {}
  virtual void resume() {}
};

std::unique_ptr<ConsoleDevice> MakeTerminalDevice();
std::unique_ptr<ConsoleDevice> MakePlainDevice();
std::unique_ptr<ConsoleDevice> MakeHeadlessDevice();
