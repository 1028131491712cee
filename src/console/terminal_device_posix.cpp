// The terminal back end (ECMA-48/xterm, UTF-8 glyphs). Until a call addresses the screen
// or reads keys, written text goes out as ordinary lines with colours, so a script that
// only writes text behaves like any command-line program. Then it switches to full-screen
// mode (alternate screen, raw keys) and shows the model through the renderer. At a normal
// exit from full-screen mode the last screen's text is written on the main screen, so that
// what the program showed last (a summary line, say) stays visible as in a console window.
#include <time.h>

#include <cstdlib>

#include "console/window_device.h"
#include "console/cp437.h"
#include "console/renderer.h"
#include "console/tty.h"

namespace {
constexpr std::string_view kEnterScreen = "\x1b[?1049h\x1b[?7l";  // alternate screen, no autowrap
constexpr std::string_view kPushTitle = "\x1b[22;0t";
constexpr std::string_view kPopTitle = "\x1b[23;0t";
// Colours reset, autowrap on, cursor shown, main screen back: the normal mode a child expects.
constexpr std::string_view kLeaveScreen = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";
constexpr int kResizeWaitMs = 100;

void sleep_ms(int ms) {
  struct timespec t{0, static_cast<long>(ms) * 1000000L};
  nanosleep(&t, nullptr);
}

class TerminalDevice;
TerminalDevice* active_terminal = nullptr;
void keep_last_screen();

// The model's rows up to the last one with text, trailing blanks dropped, as glyph lines.
std::string screen_text(const ScreenModel& m) {
  std::string out;
  int last = -1;
  for (int y = 0; y < m.rows(); ++y)
    for (int x = 0; x < m.columns(); ++x)
      if (m.at(x, y).ch != ' ' && m.at(x, y).ch != 0) last = y;
  for (int y = 0; y <= last; ++y) {
    int end = m.columns();
    while (end > 0 && (m.at(end - 1, y).ch == ' ' || m.at(end - 1, y).ch == 0)) --end;
    for (int x = 0; x < end; ++x) out += Cp437Glyph(m.at(x, y).ch);
    out += "\r\n";
  }
  return out;
}

// The sequence that sets the window title, its control characters left out.
std::string title_sequence(std::string_view title) {
  std::string out = "\x1b]0;";
  for (char c : title)
    if (!Cp437IsControl(static_cast<unsigned char>(c))) out += Cp437Glyph(static_cast<unsigned char>(c));
  out += '\a';
  return out;
}

class TerminalDevice : public WindowDevice {
 public:
  TerminalDevice() : WindowDevice(24), renderer_(ColourModeFromEnvironment()) {
    tty::watch_resize();
    query_size();
    active_terminal = this;
  }
  ~TerminalDevice() override {
    if (active_terminal == this) active_terminal = nullptr;
  }

  // Leaves full-screen mode at exit and writes the last screen's text.
  void finish() {
    if (!full_screen_ || !last_model_) return;
    std::string text = screen_text(*last_model_);
    restore();
    tty::write_all(text);
  }
  ConsoleBackend kind() const override { return ConsoleBackend::Terminal; }

  bool write_text(std::string_view bytes, const ScreenModel& model) override {
    if (full_screen_) {
      present(model);
      return bytes.find('\a') == std::string_view::npos || tty::write_all("\a");
    }
    std::string out;
    out.reserve(bytes.size() + 16);
    int attr = model.attribute & 0xFF;
    if (attr != line_attr_) {
      out += AttributeSgr(static_cast<uint16_t>(attr), renderer_.mode(), ColourDefaults::TerminalDefaults);
      line_attr_ = attr;
      if (attr != 7) tty::need_restore(tty::kRestoreColours);
    }
    for (char c : bytes) {
      unsigned char b = static_cast<unsigned char>(c);
      if (Cp437IsControl(b)) out += c;
      else out += Cp437Glyph(b);
    }
    return tty::write_all(out);
  }

  void address_screen(const ScreenModel&) override {
    if (full_screen_) return;
    tty::enter_raw_mode();
    tty::need_restore(tty::kRestoreScreen);
    static bool exit_hook = false;  // registered after the plain restore, so it runs first
    if (!exit_hook) exit_hook = std::atexit(keep_last_screen) == 0;
    tty::write_all(kEnterScreen);
    renderer_.invalidate(columns_, rows_);
    full_screen_ = true;
  }

  void present(const ScreenModel& model) override {
    last_model_ = &model;
    if (!full_screen_) return;
    std::string out;
    renderer_.render(model, out);
    if (!out.empty()) tty::write_all(out);
  }

  void show_title(std::string_view title) override {
    std::string out;
    if (!title_pushed_) {
      out += kPushTitle;
      title_pushed_ = true;
      tty::need_restore(tty::kRestoreTitle);
    }
    out += title_sequence(title);
    tty::write_all(out);
  }

  void request_size(int columns, int rows) override {
    if (has_size_ && columns == columns_ && rows == rows_) return;
    if (has_size_) tty::remember_size(columns_, rows_);
    std::string out = "\x1b[8;";
    out += std::to_string(rows);
    out += ';';
    out += std::to_string(columns);
    out += 't';
    tty::write_all(out);
    for (int waited = 0; waited < kResizeWaitMs; waited += 10) {
      sleep_ms(10);
      int c = 0, r = 0;
      if (tty::size(c, r) && c == columns && r == rows) break;
    }
  }

  bool take_resize() override {
    if (!tty::take_resized()) return false;
    query_size();
    if (full_screen_) renderer_.invalidate(columns_, rows_);
    return true;
  }

  InputStatus read_input(std::string& bytes, int timeout_ms) override { return tty::read(bytes, timeout_ms); }

  void suspend(std::string_view title) override {
    std::string out = full_screen_ ? std::string(kLeaveScreen) : std::string(line_attr_ != 7 ? "\x1b[0m" : "");
    line_attr_ = 7;
    out += kPushTitle;
    if (!title.empty()) out += title_sequence(title);
    tty::write_all(out);
    tty::suspend_raw_mode();
  }

  void resume() override {
    tty::resume_raw_mode();
    std::string out(kPopTitle);
    if (full_screen_) out += kEnterScreen;
    tty::write_all(out);
    if (!full_screen_) return;
    renderer_.invalidate(columns_, rows_);
    if (last_model_) present(*last_model_);
  }

  void restore() override {
    tty::restore();
    full_screen_ = false;
    title_pushed_ = false;
    line_attr_ = 7;
  }

 private:
  Renderer renderer_;
  const ScreenModel* last_model_ = nullptr;  // the console's model, which outlives the device
  bool full_screen_ = false;
  bool title_pushed_ = false;
  int line_attr_ = 7;  // colours in effect on ordinary lines: the terminal's own at first
};
void keep_last_screen() {
  if (active_terminal) active_terminal->finish();
}
}  // namespace

std::unique_ptr<ConsoleDevice> MakeTerminalDevice() { return std::make_unique<TerminalDevice>(); }
