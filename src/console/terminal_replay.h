// Plays back what this program sends to a terminal onto screen models, so that a recording
// can be turned into pictures and checked against the screen it came from. It knows the
// sequences the renderer and the terminal device send: cursor position and forward moves,
// colours (the 16 standard ones, 24-bit ones of the console palette, defaults and reset),
// the alternate screen, autowrap, cursor visibility and shape, the window title. Glyphs in
// UTF-8 go back to their code page 437 byte. Any other sequence is skipped.
#pragma once

#include <string>
#include <string_view>

#include "console/screen_model.h"

class TerminalReplay {
 public:
  TerminalReplay(int columns, int rows);

  // Bytes may end in the middle of a sequence or a glyph: the rest comes with the next call.
  void feed(std::string_view bytes);
  bool on_alternate() const { return alternate_on_; }
  // The screen shown now.
  const ScreenModel& shown() const { return alternate_on_ ? alternate_ : main_; }
  // The alternate screen as last shown (kept after going back to the main screen).
  const ScreenModel& alternate() const { return alternate_; }
  // How many times the alternate screen was left.
  int alternate_exits() const { return alternate_exits_; }

 private:
  ScreenModel& screen() { return alternate_on_ ? alternate_ : main_; }
  void put_byte(unsigned char ch);
  void control(unsigned char byte);
  void sequence(char final_byte);
  void private_mode(int mode, bool on);
  void colours();
  void step(unsigned char byte);

  ScreenModel main_;
  ScreenModel alternate_;
  bool alternate_on_ = false;
  bool autowrap_ = true;
  bool wrap_pending_ = false;  // the last column was written: the next glyph wraps first
  int alternate_exits_ = 0;
  int saved_x_ = 0, saved_y_ = 0;
  enum class State { Text, Escape, Csi, Osc, OscEscape } state_ = State::Text;
  std::string params_;  // of the sequence being read
  std::string glyph_;   // a UTF-8 glyph being read
  size_t glyph_length_ = 0;
};
