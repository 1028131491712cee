// SVG pictures of the screen for the documentation: cells of 9 x 16 pixels, backgrounds as
// rectangles, and every glyph a text element of its own placed at its column. A run of
// text stretched to its cells is drawn differently by each renderer (some ignore the
// stretch); a glyph per column draws straight lines everywhere.
#pragma once

#include <string>
#include <vector>

#include "console/screen_model.h"

inline constexpr int kPictureCellWidth = 9;
inline constexpr int kPictureCellHeight = 16;
inline constexpr int kPictureBaseline = 12;  // of the glyphs, from a cell's top

// The whole screen as a still picture.
std::string ScreenPicture(const ScreenModel& screen);

// An animated picture: the first frame whole, then each later frame as only the cells that
// changed, drawn over the others from its time on. After the last frame the picture holds
// for a while and starts again. Browsers play it; still renderers show the first frame.
class ScreenAnimation {
 public:
  explicit ScreenAnimation(const ScreenModel& first);
  // The screen at `seconds` from the start; nothing is added when no cell changed.
  void add(const ScreenModel& screen, double seconds);
  int frames() const { return frames_; }
  std::string svg(double hold_seconds) const;

 private:
  ScreenModel last_;
  std::string first_;
  struct Frame {
    double seconds;
    std::string cells;
  };
  std::vector<Frame> later_;
  int frames_ = 1;
};
