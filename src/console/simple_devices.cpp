// The back ends without a screen: plain (standard output is not a terminal: the bytes
// written go out unchanged, the screen exists only in the model) and headless (tests: the
// model only, keys fed by the test, nothing written).
#include "console/console_device.h"
#include "console/tty.h"

namespace {
class PlainDevice : public ConsoleDevice {
 public:
  ConsoleBackend kind() const override { return ConsoleBackend::Plain; }
  bool write_text(std::string_view bytes, const ScreenModel&) override { return tty::write_all(bytes); }
  void write_cells(std::string_view bytes) override { tty::write_all(bytes); }
  InputStatus read_input(std::string& bytes, int timeout_ms) override {
    tty::enter_raw_mode();  // keys one by one when standard input is a terminal
    return tty::read(bytes, timeout_ms);
  }
  void restore() override { tty::restore(); }
  void suspend(std::string_view) override { tty::suspend_raw_mode(); }
  void resume() override { tty::resume_raw_mode(); }
};

class HeadlessDevice : public ConsoleDevice {
 public:
  ConsoleBackend kind() const override { return ConsoleBackend::Headless; }
  bool write_text(std::string_view, const ScreenModel&) override { return true; }
};
}  // namespace

std::unique_ptr<ConsoleDevice> MakePlainDevice() { return std::make_unique<PlainDevice>(); }
std::unique_ptr<ConsoleDevice> MakeHeadlessDevice() { return std::make_unique<HeadlessDevice>(); }
