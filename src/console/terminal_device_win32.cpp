// The Windows console back end. Until a call addresses the screen, text is written at the
// console's cursor (WriteConsoleW with SetConsoleTextAttribute), so a script that only writes
// lines behaves like any command-line program. From then on the console's buffer mirrors the
// screen model: changed cells are written in runs (characters and attributes at a position),
// then the cursor is placed and shown as the model says. Cells are written as the Unicode
// glyphs of their code page 437 bytes, so bytes below 32 show as the symbols they stand for
// (a smiley, a diamond, arrows) rather than as control codes. Output and input use code
// page 437.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "console/window_device.h"
#include "console/cp437.h"
#include "console/tty.h"

namespace {
constexpr UINT kCodePage = 437;

HANDLE output() { return GetStdHandle(STD_OUTPUT_HANDLE); }

class ConsoleWindowDevice : public WindowDevice {
 public:
  ConsoleWindowDevice() : WindowDevice(25) {
    tty::need_restore(tty::kRestoreCodePage);
    SetConsoleOutputCP(kCodePage);
    SetConsoleCP(kCodePage);
    tty::watch_resize();
    query_size();
  }

  ConsoleBackend kind() const override { return ConsoleBackend::Terminal; }

  bool write_text(std::string_view bytes, const ScreenModel& model) override {
    if (full_screen_) {
      present(model);
      if (bytes.find('\a') != std::string_view::npos) MessageBeep(MB_OK);
      return true;
    }
    WORD attr = static_cast<WORD>(model.attribute & 0xFF);
    if (attr != line_attr_) {
      tty::need_restore(tty::kRestoreColours);
      SetConsoleTextAttribute(output(), attr);
      line_attr_ = attr;
    }
    return write_line_text(bytes);
  }

  void address_screen(const ScreenModel&) override {
    if (full_screen_) return;
    tty::enter_raw_mode();
    tty::need_restore(tty::kRestoreScreen);
    shown_.clear();
    full_screen_ = true;
  }

  void present(const ScreenModel& model) override {
    last_model_ = &model;
    if (!full_screen_) return;
    HANDLE out = output();
    if (model.columns() != shown_columns_ || model.rows() != shown_rows_ || shown_.size() != model.cells().size()) {
      clear_buffer(out);
      shown_.assign(model.cells().size(), ScreenCell{0, 0xFFFF});  // nothing shown yet
      shown_columns_ = model.columns();
      shown_rows_ = model.rows();
    }
    for (int y = 0; y < model.rows(); ++y) paint_row(out, model, y);
    place_cursor(out, model);
  }

  void show_title(std::string_view title) override {
    tty::need_restore(tty::kRestoreTitle);
    SetConsoleTitleA(std::string(title).c_str());
  }

  void request_size(int columns, int rows) override {
    if (has_size_ && columns == columns_ && rows == rows_) return;
    tty::remember_size(columns_, rows_);
    HANDLE out = output();
    // The window must fit inside the buffer at every step: shrink the window first, then
    // set the buffer, then the window to the full buffer.
    SMALL_RECT small{0, 0, static_cast<SHORT>(std::min(columns, columns_) - 1), static_cast<SHORT>(std::min(rows, rows_) - 1)};
    SetConsoleWindowInfo(out, TRUE, &small);
    SetConsoleScreenBufferSize(out, COORD{static_cast<SHORT>(columns), static_cast<SHORT>(rows)});
    SMALL_RECT full{0, 0, static_cast<SHORT>(columns - 1), static_cast<SHORT>(rows - 1)};
    SetConsoleWindowInfo(out, TRUE, &full);
    query_size();
    shown_.clear();
  }

  bool take_resize() override {
    if (!tty::take_resized()) return false;
    query_size();
    shown_.clear();
    return true;
  }

  InputStatus read_input(std::string& bytes, int timeout_ms) override { return tty::read(bytes, timeout_ms); }

  void suspend(std::string_view title) override {
    SetConsoleTextAttribute(output(), 7);
    line_attr_ = 7;
    if (!title.empty()) show_title(title);
    tty::suspend_raw_mode();
  }

  void resume() override {
    tty::resume_raw_mode();
    if (last_model_) {
      if (!last_model_->title.empty()) show_title(last_model_->title);
      shown_.clear();
      present(*last_model_);
    }
  }

  void restore() override {
    tty::restore();
    full_screen_ = false;
    line_attr_ = 7;
  }

 private:
  // Text at the cursor: the console acts on bell, backspace, tab, line feed and carriage
  // return; every other byte shows as its code page 437 glyph.
  bool write_line_text(std::string_view bytes) {
    glyphs_.clear();
    for (char c : bytes) {
      const auto b = static_cast<unsigned char>(c);
      if (Cp437IsControl(b)) glyphs_ += c;
      else glyphs_ += Cp437Glyph(b);
    }
    if (!to_wide(glyphs_)) return tty::write_all(bytes);
    std::fflush(stdout);
    DWORD done = 0;
    return WriteConsoleW(output(), wide_.data(), static_cast<DWORD>(wide_.size()), &done, nullptr) != 0;
  }

  // The UTF-8 text in wide_; false when it does not convert.
  bool to_wide(const std::string& utf8) {
    const int count = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    if (count <= 0 && !utf8.empty()) return false;
    wide_.resize(static_cast<size_t>(std::max(count, 0)));
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide_.data(), count);
    return true;
  }

  void clear_buffer(HANDLE out) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(out, &info)) return;
    DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD done = 0;
    FillConsoleOutputCharacterA(out, ' ', cells, COORD{0, 0}, &done);
    FillConsoleOutputAttribute(out, 7, cells, COORD{0, 0}, &done);
  }

  // Writes the runs of cells of row y that differ from what is shown.
  void paint_row(HANDLE out, const ScreenModel& model, int y) {
    const int columns = model.columns();
    const size_t base = static_cast<size_t>(y) * columns;
    int x = 0;
    while (x < columns) {
      if (model.cells()[base + x] == shown_[base + x]) {
        ++x;
        continue;
      }
      int end = x;
      glyphs_.clear();
      attrs_.clear();
      while (end < columns && !(model.cells()[base + end] == shown_[base + end])) {
        const ScreenCell& cell = model.cells()[base + end];
        glyphs_ += Cp437Glyph(cell.ch ? cell.ch : ' ');
        attrs_.push_back(static_cast<WORD>(cell.attr & 0xFF));
        shown_[base + end] = cell;
        ++end;
      }
      COORD at{static_cast<SHORT>(x), static_cast<SHORT>(y)};
      DWORD done = 0;
      to_wide(glyphs_);
      WriteConsoleOutputCharacterW(out, wide_.data(), static_cast<DWORD>(wide_.size()), at, &done);
      WriteConsoleOutputAttribute(out, attrs_.data(), static_cast<DWORD>(attrs_.size()), at, &done);
      x = end;
    }
  }

  void place_cursor(HANDLE out, const ScreenModel& model) {
    SetConsoleCursorPosition(out, COORD{static_cast<SHORT>(model.cursor_x), static_cast<SHORT>(model.cursor_y)});
    int size = model.cursor_size < 1 ? 1 : model.cursor_size > 100 ? 100 : model.cursor_size;
    if (model.cursor_visible == cursor_visible_ && size == cursor_size_) return;
    CONSOLE_CURSOR_INFO info{static_cast<DWORD>(size), model.cursor_visible ? TRUE : FALSE};
    SetConsoleCursorInfo(out, &info);
    cursor_visible_ = model.cursor_visible;
    cursor_size_ = size;
  }

  const ScreenModel* last_model_ = nullptr;  // the console's model, which outlives the device
  bool full_screen_ = false;
  WORD line_attr_ = 7;
  std::vector<ScreenCell> shown_;  // what the buffer holds, cell by cell
  int shown_columns_ = 0;
  int shown_rows_ = 0;
  int cursor_visible_ = -1;
  int cursor_size_ = -1;
  std::string glyphs_;  // the run's glyphs in UTF-8
  std::wstring wide_;   // and in UTF-16
  std::vector<WORD> attrs_;
};
}  // namespace

std::unique_ptr<ConsoleDevice> MakeTerminalDevice() { return std::make_unique<ConsoleWindowDevice>(); }
