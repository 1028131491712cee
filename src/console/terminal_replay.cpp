// A small terminal: the subset of ECMA-48/xterm this program's output uses.
#include "console/terminal_replay.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "console/cp437.h"
#include "console/sgr.h"

namespace {
constexpr unsigned char kEsc = 0x1b;
// ECMA-48 colour numbers to console ones: blue and red change places (its own inverse).
constexpr int kConsoleIndex[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The numbers of a parameter string ("1;2" or "38;2;0;0;128"); an empty one counts as 0.
std::vector<int> numbers(std::string_view params) {
  // Always returns at least one number, so callers may read the first element without a size
  // check: "" gives {0} and "1;;3" gives {1, 0, 3}. Non-digit bytes inside a piece are skipped, so
  // "2 " reads as 2.
  std::vector<int> out;
  size_t start = 0;
  for (;;) {
    size_t end = params.find(';', start);
    std::string_view piece = params.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    int n = 0;
    // Digits stop being added once the value reaches 100000, so a long run of digits stays at six
    // digits and cannot overflow.
    for (char c : piece)
      if (c >= '0' && c <= '9' && n < 100000) n = n * 10 + (c - '0');
    out.push_back(n);
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

// The console colour with this palette value, or -1.
int palette_colour(int r, int g, int b) {
  // The first of the 16 palette entries whose three components all match exactly wins; a near
  // colour does not count.
  for (int i = 0; i < 16; ++i) {
    Rgb c = ConsolePaletteColour(i);
    if (c.r == r && c.g == g && c.b == b) return i;
  }
  return -1;
}

// A glyph the page lacks shows as '?'.
unsigned char cp437_byte(std::string_view glyph) {
  int byte = Cp437FromUtf8(glyph);
  return static_cast<unsigned char>(byte < 0 ? '?' : byte);
}
}  // namespace

TerminalReplay::TerminalReplay(int columns, int rows) : main_(columns, rows), alternate_(columns, rows) {}

void TerminalReplay::feed(std::string_view bytes) {
  for (char c : bytes) step(static_cast<unsigned char>(c));
}

void TerminalReplay::step(unsigned char byte) {
  switch (state_) {
    case State::Text:
      // A multibyte glyph is being collected: continuation bytes (10xxxxxx) are appended until the
      // length announced by its lead byte is reached, and then the whole sequence becomes one
      // CP437 byte.
      if (!glyph_.empty()) {
        if ((byte & 0xC0) == 0x80) {
          glyph_ += static_cast<char>(byte);
          if (glyph_.size() == glyph_length_) {
            put_byte(cp437_byte(glyph_));
            glyph_.clear();
          }
          return;
        }
        glyph_.clear();  // cut short: dropped
        // The unfinished glyph shows as one '?', and this byte is then handled below like any
        // other.
        put_byte('?');
      }
      if (byte == kEsc) {
        state_ = State::Escape;
      } else if (byte < 0x20 || byte == 0x7F) {
        control(byte);
      } else if (byte < 0x80) {
        put_byte(byte);
      } else if (byte >= 0xC0) {
        // Only lead bytes start a glyph; a continuation byte with no glyph open matches no branch
        // here and is dropped.
        glyph_ = static_cast<char>(byte);
        glyph_length_ = Utf8SequenceLength(byte);
      }
      return;
    case State::Escape:
      params_.clear();
      // Only CSI and OSC are parsed; any other byte after ESC is swallowed and text resumes.
      state_ = byte == '[' ? State::Csi : byte == ']' ? State::Osc : State::Text;
      return;
    case State::Csi:
      // A byte from 0x40 to 0x7E ends CSI; parameter and intermediate bytes such as '?' and ' '
      // stay in params_ for sequence to inspect.
      if (byte >= 0x40 && byte <= 0x7E) {
        sequence(static_cast<char>(byte));
        state_ = State::Text;
      } else {
        params_ += static_cast<char>(byte);
      }
      return;
    case State::Osc:
      if (byte == '\a') {
        state_ = State::Text;
      } else if (byte == kEsc) {
        state_ = State::OscEscape;
      } else {
        params_ += static_cast<char>(byte);
        return;
      }
      break;
    case State::OscEscape:  // ESC \ ends it
      // Any byte after ESC ends the command here, not only '\'.
      state_ = State::Text;
      break;
  }
  // A finished operating-system command: "0;" and "2;" set the title.
  if (params_.rfind("0;", 0) == 0 || params_.rfind("2;", 0) == 0) {
    std::string title;
    for (size_t i = 2; i < params_.size();) {
      // Each UTF-8 sequence becomes one title byte, and its length is capped by the bytes left, so
      // a sequence cut off at the end still yields one byte.
      size_t n = std::min(Utf8SequenceLength(static_cast<unsigned char>(params_[i])), params_.size() - i);
      title += static_cast<char>(cp437_byte(std::string_view(params_).substr(i, n)));
      i += n;
    }
    // Both screens get the title, so it stays the same across screen switches.
    main_.title = alternate_.title = title;
  }
}

void TerminalReplay::put_byte(unsigned char ch) {
  ScreenModel& s = screen();
  // Deferred wrap: filling the last column leaves the cursor there, and only the next glyph moves
  // to a new line. With 80 columns, a glyph at x 79 keeps x at 79 and sets the flag if autowrap is
  // on; with autowrap off, the next glyph overwrites column 79.
  if (wrap_pending_) {
    wrap_pending_ = false;
    s.write("\n");
  }
  // The cell is written only when one exists at the cursor position.
  if (ScreenCell* cell = s.cell(s.cursor_x, s.cursor_y)) *cell = ScreenCell{ch, s.attribute};
  if (s.cursor_x + 1 < s.columns()) ++s.cursor_x;
  else wrap_pending_ = autowrap_;
}

// Line feed goes with a carriage return, as a terminal's output translation makes it.
void TerminalReplay::control(unsigned char byte) {
  ScreenModel& s = screen();
  // Every control byte cancels a pending wrap, including the ones ignored below.
  wrap_pending_ = false;
  switch (byte) {
    case '\n': s.write("\n"); break;
    case '\r': s.cursor_x = 0; break;
    case '\b': s.write("\b"); break;
    // Moves to the next multiple of 8 but no further than the last column: x 3 goes to 8, and x 77
    // on 80 columns goes to 79.
    case '\t': s.cursor_x = std::min(s.columns() - 1, s.cursor_x + 8 - s.cursor_x % 8); break;
    default: break;
  }
}

void TerminalReplay::sequence(char final_byte) {
  ScreenModel& s = screen();
  // DEC private modes: "?7;25l" turns off modes 7 and 25, and each one is passed to private_mode.
  if (!params_.empty() && params_[0] == '?') {
    if (final_byte == 'h' || final_byte == 'l')
      for (int mode : numbers(std::string_view(params_).substr(1))) private_mode(mode, final_byte == 'h');
    return;
  }
  if (!params_.empty() && params_.back() == ' ') {
    if (final_byte == 'q') {  // cursor shape: 1-2 block, 3-4 underline, 0 the default
      // numbers skips the trailing space, so "2 " reads as 2. Shapes other than 1 and 2 get the
      // default size.
      int shape = numbers(params_)[0];
      main_.cursor_size = alternate_.cursor_size = shape == 1 || shape == 2 ? 100 : ScreenModel::kDefaultCursorSize;
    }
    return;
  }
  std::vector<int> n = numbers(params_);
  switch (final_byte) {
    case 'H':
    case 'f':
      wrap_pending_ = false;
      // Parameters are 1-based, and 0 and a missing one both mean the first row or column. "5;10H"
      // gives row 4 and column 9 counted from 0; values out of range are clamped to the screen.
      s.cursor_y = std::clamp(n[0] - 1, 0, s.rows() - 1);
      s.cursor_x = std::clamp((n.size() > 1 ? n[1] : 1) - 1, 0, s.columns() - 1);
      break;
    case 'C':
      wrap_pending_ = false;
      // A count of 0 or none moves one column, and the move stops at the last column.
      s.cursor_x = std::min(s.cursor_x + std::max(n[0], 1), s.columns() - 1);
      break;
    case 'm':
      colours();
      break;
    default:
      break;
  }
}

void TerminalReplay::private_mode(int mode, bool on) {
  switch (mode) {
    case 7:
      autowrap_ = on;
      break;
    case 25:
      main_.cursor_visible = alternate_.cursor_visible = on;
      break;
    case 1049:
      // A repeated enter or leave does nothing, so the saved cursor is not overwritten.
      if (on == alternate_on_) break;
      wrap_pending_ = false;
      if (on) {  // a cleared alternate screen; the main screen's cursor is kept
        saved_x_ = main_.cursor_x;
        saved_y_ = main_.cursor_y;
        alternate_.fill(' ', 7);
        alternate_.cursor_x = alternate_.cursor_y = 0;
        // The current attribute carries over in both directions, so colours set on one screen
        // remain after the switch.
        alternate_.attribute = main_.attribute;
      } else {
        main_.cursor_x = saved_x_;
        main_.cursor_y = saved_y_;
        main_.attribute = alternate_.attribute;
        ++alternate_exits_;
      }
      alternate_on_ = on;
      break;
    default:
      break;
  }
}

void TerminalReplay::colours() {
  ScreenModel& s = screen();
  std::vector<int> n = numbers(params_);
  // The low 4 bits of the attribute hold the foreground and the next 4 the background. Parameters
  // start from the current colours and apply left to right.
  int fg = s.attribute & 15, bg = (s.attribute >> 4) & 15;
  for (size_t i = 0; i < n.size(); ++i) {
    int p = n[i];
    if (p == 0) {
      fg = 7;
      bg = 0;
    } else if (p == 39) {
      fg = 7;
    } else if (p == 49) {
      bg = 0;
    } else if (p >= 30 && p <= 37) {
      // For example, 31 gives kConsoleIndex[1] = 4, and 94 gives 8 + kConsoleIndex[4] = 9.
      fg = kConsoleIndex[p - 30];
    } else if (p >= 90 && p <= 97) {
      fg = 8 + kConsoleIndex[p - 90];
    } else if (p >= 40 && p <= 47) {
      bg = kConsoleIndex[p - 40];
    } else if (p >= 100 && p <= 107) {
      bg = 8 + kConsoleIndex[p - 100];
    } else if ((p == 38 || p == 48) && i + 4 < n.size() && n[i + 1] == 2) {
      int c = palette_colour(n[i + 2], n[i + 3], n[i + 4]);
      if (c >= 0) (p == 38 ? fg : bg) = c;
      i += 4;
    }
  }
  // "31;44" gives fg 4 and bg 1, so the attribute is 0x14. An empty list reads as 0 and resets the
  // attribute to 0x07.
  s.attribute = static_cast<uint16_t>(bg << 4 | fg);
}
