// Screen cells as SVG rectangles and glyphs.
#include "console/screen_picture.h"

#include <cstdio>

#include "console/cp437.h"
#include "console/sgr.h"

namespace {
// "#rrggbb" is 7 characters plus the terminator, which exactly fills the buffer.
std::string colour(int console_colour) {
  Rgb c = ConsolePaletteColour(console_colour);
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  return buffer;
}

// Cells holding these bytes get no text element, but their background is still drawn.
bool blank(unsigned char ch) { return ch == ' ' || ch == 0 || ch == 255; }

// Only the three XML-special glyphs are escaped; every other glyph is inserted as returned.
std::string glyph_text(unsigned char ch) {
  std::string_view glyph = Cp437Glyph(ch);
  if (glyph == "&") return "&amp;";
  if (glyph == "<") return "&lt;";
  if (glyph == ">") return "&gt;";
  return std::string(glyph);
}

std::string seconds_text(double seconds) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2fs", seconds);
  return buffer;
}

std::string header(const ScreenModel& screen) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(screen.columns() * kPictureCellWidth) +
         "\" height=\"" + std::to_string(screen.rows() * kPictureCellHeight) +
         "\" font-family=\"DejaVu Sans Mono, Consolas, monospace\" font-size=\"14\">\n";
}

// The chosen cells of each row: a rectangle for each run of one background, then the
// glyphs, grouped by colour where neighbours share it.
std::string draw_cells(const ScreenModel& screen, const std::vector<bool>& chosen) {
  std::string out;
  const int columns = screen.columns();
  // `chosen` is indexed like the model's cells: row-major, one entry per cell.
  auto is_chosen = [&](int x, int y) { return chosen[static_cast<size_t>(y) * columns + x]; };
  for (int y = 0; y < screen.rows(); ++y) {
    const std::string top = std::to_string(y * kPictureCellHeight);
    for (int x = 0; x < columns;) {
      if (!is_chosen(x, y)) {
        ++x;
        continue;
      }
      // The background is attribute bits 4-7. A run ends at an unchosen cell or a new background.
      // Example: chosen cells 0-4 on colour 1 and 5-7 on colour 2 give rects at x=0 width 45 and
      // x=45 width 27.
      int back = (screen.at(x, y).attr >> 4) & 15, end = x;
      while (end < columns && is_chosen(end, y) && ((screen.at(end, y).attr >> 4) & 15) == back) ++end;
      out += "<rect x=\"" + std::to_string(x * kPictureCellWidth) + "\" y=\"" + top + "\" width=\"" +
             std::to_string((end - x) * kPictureCellWidth) + "\" height=\"" + std::to_string(kPictureCellHeight) +
             "\" fill=\"" + colour(back) + "\"/>\n";
      x = end;
    }
    const std::string baseline = std::to_string(y * kPictureCellHeight + kPictureBaseline);
    // -1 means no <g> is open. Skipped cells leave the group open, so it closes only when the
    // foreground (bits 0-3) changes or the row ends.
    int group = -1;
    for (int x = 0; x < columns; ++x) {
      const ScreenCell& cell = screen.at(x, y);
      if (!is_chosen(x, y) || blank(cell.ch)) continue;
      if ((cell.attr & 15) != group) {
        if (group >= 0) out += "</g>\n";
        group = cell.attr & 15;
        out += "<g fill=\"" + colour(group) + "\">";
      }
      out += "<text x=\"" + std::to_string(x * kPictureCellWidth) + "\" y=\"" + baseline + "\">" + glyph_text(cell.ch) +
             "</text>";
    }
    if (group >= 0) out += "</g>\n";
  }
  return out;
}

std::vector<bool> all_cells(const ScreenModel& screen) { return std::vector<bool>(screen.cells().size(), true); }
}  // namespace

std::string ScreenPicture(const ScreenModel& screen) {
  return header(screen) + draw_cells(screen, all_cells(screen)) + "</svg>\n";
}

// last_ keeps the first screen as the base for the first diff in add().
ScreenAnimation::ScreenAnimation(const ScreenModel& first) : last_(first), first_(draw_cells(first, all_cells(first))) {}

void ScreenAnimation::add(const ScreenModel& screen, double seconds) {
  // A screen of another size is dropped without a frame.
  if (screen.columns() != last_.columns() || screen.rows() != last_.rows()) return;
  std::vector<bool> changed(screen.cells().size());
  bool any = false;
  for (size_t i = 0; i < changed.size(); ++i) {
    const ScreenCell& now = screen.cells()[i];
    const ScreenCell& before = last_.cells()[i];
    // Only the low 8 attribute bits count as a change, matching the colours that draw_cells uses.
    changed[i] = now.ch != before.ch || (now.attr & 0xFF) != (before.attr & 0xFF);
    any = any || changed[i];
  }
  if (!any) return;
  later_.push_back({seconds, draw_cells(screen, changed)});
  // last_ moves on only when a frame is stored. frames_ starts at 1 because the first screen
  // counts.
  last_ = screen;
  ++frames_;
}

// One clock runs the length of the picture and starts again when it ends; each frame is
// shown from its time after the clock's start to the clock's end.
std::string ScreenAnimation::svg(double hold_seconds) const {
  // Example: frames at 1.0 s and 2.5 s with a hold of 3 give a clock of 5.50s. The 1.0 s frame is
  // then visible for 4.50s in each loop.
  const double length = (later_.empty() ? 0 : later_.back().seconds) + hold_seconds;
  std::string out = header(last_);
  // An invisible zero-size rect carries the clock. "0s;clock.end" restarts it each time it ends,
  // and every later frame's timing hangs off clock.begin.
  out += "<rect width=\"0\" height=\"0\"><animate id=\"clock\" attributeName=\"x\" values=\"0\" dur=\"" +
         seconds_text(length) + "\" begin=\"0s;clock.end\"/></rect>\n";
  out += first_;
  for (const Frame& frame : later_) {
    // Each frame's group starts hidden and becomes visible at its offset. Later frames come later
    // in the document, so they paint over earlier ones.
    out += "<g visibility=\"hidden\"><set attributeName=\"visibility\" to=\"visible\" begin=\"clock.begin+" +
           seconds_text(frame.seconds) + "\" dur=\"" + seconds_text(length - frame.seconds) + "\"/>\n";
    out += frame.cells;
    out += "</g>\n";
  }
  return out + "</svg>\n";
}
