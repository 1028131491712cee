// Choosing, opening, closing and restoring the console's back end.
#include "console/console_state.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "console/platform.h"
#include "console/tty.h"

namespace {
// Auto becomes Terminal when standard output (descriptor 1) is a terminal and Plain otherwise; any
// other request passes through unchanged.
ConsoleBackend resolve(ConsoleBackend b) {
  if (b != ConsoleBackend::Auto) return b;
  return tty::is_terminal(1) ? ConsoleBackend::Terminal : ConsoleBackend::Plain;
}

// The default branch covers Plain and any value the switch does not name, so every call returns
// some device.
std::unique_ptr<ConsoleDevice> make_device(ConsoleBackend kind) {
  switch (kind) {
    case ConsoleBackend::Terminal: return MakeTerminalDevice();
    case ConsoleBackend::Headless: return MakeHeadlessDevice();
    default: return MakePlainDevice();
  }
}

// A fresh console: a new device and a blank model of the terminal's size (or the size given).
void open_console(ConsoleState& c) {
  tty::binary_streams();
  ConsoleBackend kind = resolve(c.requested);
  c.device = make_device(kind);
  // The start size is only the model's size when visible_size does not replace it, so a console
  // without a terminal keeps the 80 by 30 default.
  int columns = c.start_columns, rows = c.start_rows;
  c.device->visible_size(columns, rows);
  c.model = ScreenModel(columns, rows);
  c.size_fixed = false;
  c.remembered_cursor_size = 0;
  c.write_failure_reported = false;
  // A headless console gets a scripted keyboard queue, so its keys come from ConsoleFeedKeys
  // rather than from the device.
  c.keys.reset(kind == ConsoleBackend::Headless);
  c.open = true;
}
}  // namespace

void PlatformBinaryStreams() { tty::binary_streams(); }

ConsoleState& console_state() {
  static ConsoleState state;
  return state;
}

ConsoleState& console_use() {
  ConsoleState& c = console_state();
  // The first use opens the console, so callers never see a state without a device.
  if (!c.open) ConsoleOpen(false);
  if (c.device->take_resize()) {
    int columns = 0, rows = 0;
    // The model follows the terminal only while no size was set explicitly, and only when the
    // device reports a size; the model is presented in either case.
    if (!c.size_fixed && c.device->visible_size(columns, rows)) c.model.resize(columns, rows);
    console_present(c);
  }
  return c;
}

ConsoleState& console_address() {
  ConsoleState& c = console_use();
  c.device->address_screen(c.model);
  return c;
}

void console_present(ConsoleState& c) { c.device->present(c.model); }

// Example: a model of 80 by 30 on a terminal of 100 by 25 gives 80 by 25.
void console_window(ConsoleState& c, int& columns, int& rows) {
  columns = c.model.columns();
  rows = c.model.rows();
  int tc = 0, tr = 0;
  if (c.device->visible_size(tc, tr)) {
    columns = std::min(columns, tc);
    rows = std::min(rows, tr);
  }
}

// Clearing open makes ConsoleOpen rebuild the console without force, after the old device has
// restored the terminal; captured output is dropped.
void ConsoleSelectBackend(ConsoleBackend backend, int columns, int rows) {
  ConsoleState& c = console_state();
  if (c.device) c.device->restore();
  c.requested = backend;
  c.start_columns = columns;
  c.start_rows = rows;
  c.open = false;
  c.capture.clear();
  ConsoleOpen(false);
}

ConsoleBackend ConsoleActiveBackend() {
  ConsoleState& c = console_state();
  // Before any console is opened this reports the back end that opening would choose.
  return c.device ? c.device->kind() : resolve(c.requested);
}

void ConsoleRestore() {
  ConsoleState& c = console_state();
  if (c.device) c.device->restore();
  else tty::restore();
}

void ConsoleSuspend(std::string_view title) {
  ConsoleState& c = console_state();
  // Buffered standard output is flushed before the device is suspended.
  std::fflush(stdout);
  if (c.open && c.device) c.device->suspend(title);
}

void ConsoleResume() {
  ConsoleState& c = console_state();
  if (c.open && c.device) c.device->resume();
}

// With force a console that is already open is restored and rebuilt; the result is always true.
bool ConsoleOpen(bool force) {
  ConsoleState& c = console_state();
  if (c.open && !force) return true;
  if (c.device) c.device->restore();
  open_console(c);
  return true;
}

void ConsoleClose() {
  ConsoleState& c = console_state();
  if (c.device) c.device->restore();
  c.open = false;
}

bool ConsoleIsOpen() { return console_state().open; }

void ConsoleFeedKeys(std::string_view keys) { console_use().keys.feed(keys); }

// The captured bytes are handed over and the capture starts empty again.
std::string ConsoleTakeOutput() { return std::exchange(console_state().capture, {}); }
