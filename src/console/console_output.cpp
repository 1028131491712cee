// Writing text and choosing its colours: the one output path of the program.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "console/console.h"
#include "console/console_state.h"
#include "support/diagnostics.h"

namespace {
constexpr char kWriteFailed[] = "SafeWriteFile: Console not open";
constexpr size_t kPrintfBuffer = 10204;
constexpr size_t kCaptureLimit = size_t{4} << 20;  // keeps memory bounded in long runs

void capture(ConsoleState& c, std::string_view text) {
  if (c.capture.size() + text.size() > kCaptureLimit) c.capture.erase(0, c.capture.size() / 2);
  c.capture.append(text);
}
}  // namespace

bool SafeWriteFile(std::string_view text) {
  ConsoleState& c = console_use();
  // Only the headless console (tests) keeps a copy: a real one would hold up to the limit
  // for nothing, growing with every line a long run writes.
  if (c.device->kind() == ConsoleBackend::Headless) capture(c, text);
  c.model.write(text);
  if (c.device->write_text(text, c.model)) return true;
  if (!c.write_failure_reported) PlatformErrorReport(kWriteFailed);  // once, not for every line
  c.write_failure_reported = true;
  return false;
}

namespace {
// The ground floor's last-word messages go through the console, which is restored before a
// fatal exit.
void diagnostic_write(std::string_view text) { SafeWriteFile(text); }
void diagnostic_before_exit() {
  ConsoleFlush();
  ConsoleRestore();
}
[[maybe_unused]] const bool kDiagnosticsInstalled = (set_diagnostic_sink({diagnostic_write, diagnostic_before_exit}), true);
}  // namespace

int ConsolePrintf(const char* format, ...) {
  char buffer[kPrintfBuffer];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return 0;
  if (static_cast<size_t>(n) >= sizeof buffer) n = static_cast<int>(sizeof buffer - 1);  // cut
  SafeWriteFile(std::string_view(buffer, static_cast<size_t>(n)));
  return n;
}

void SetTextAttribute(int attribute) { console_use().model.attribute = static_cast<uint16_t>(attribute); }
int GetTextAttribute() { return console_use().model.attribute; }
void SetForeground(int colour) { SetTextAttribute(colour | (GetTextAttribute() & 0xF0)); }
void SetBackground(int background) { SetTextAttribute((background & 0xFF) | (GetTextAttribute() & 0x0F)); }
void ResetTextAttribute() { SetTextAttribute(7); }

void ClearScreen(int ch, int attribute) {
  ConsoleState& c = console_address();
  if (attribute >= 0) c.model.attribute = static_cast<uint16_t>(attribute);
  c.model.fill(static_cast<unsigned char>(ch), c.model.attribute);
  c.model.cursor_x = c.model.cursor_y = 0;
  if (attribute >= 0) c.model.attribute = 7;
  console_present(c);
}

void ClearToEol(int fill) {
  int width = WindowWidth();
  int column = WhereX();
  int count = width == 0 ? 79 - column : width - column;
  if (count > 0) SafeWriteFile(std::string(static_cast<size_t>(count), fill ? static_cast<char>(fill) : ' '));
}

void ConsoleFlush() {
  std::fflush(stdout);
  console_present(console_use());
}
