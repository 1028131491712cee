// Reading a tmux pane capture back into console cells.
#include "sim/terminal_capture.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
// Console colour numbers have red and blue swapped against ECMA-48 ones (both ways).
constexpr int kFromAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
// The sixteen console colours as RGB triples, indexed by console colour number; from_rgb searches
// this table for the 24-bit SGR form.
constexpr uint8_t kPalette[16][3] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                                     {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                                     {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                                     {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};

// Gives the first index whose triple matches exactly, so (128, 0, 0) gives 4. Any colour not in
// the table gives -1, and apply_sgr stores that -1 as the colour.
int from_rgb(int r, int g, int b) {
  for (int i = 0; i < 16; ++i)
    if (kPalette[i][0] == r && kPalette[i][1] == g && kPalette[i][2] == b) return i;
  return -1;
}

// Applies one SGR sequence's parameters to the colours.
void apply_sgr(const std::vector<int>& p, int& fore, int& back) {
  // A bare ESC[m carries no parameters and resets to grey on black, the same as parameter 0.
  if (p.empty()) fore = 7, back = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    int n = p[i];
    // Parameters 40 to 49 and 100 to 107 (including 48) set the background. All others set the
    // foreground, including 38 and 39.
    int* target = (n >= 40 && n <= 49) || (n >= 100 && n <= 107) ? &back : &fore;
    if (n == 0) fore = 7, back = 0;
    else if (n == 39) fore = 7;
    else if (n == 49) back = 0;
    else if ((n >= 30 && n <= 37) || (n >= 40 && n <= 47)) *target = kFromAnsi[n % 10];
    else if ((n >= 90 && n <= 97) || (n >= 100 && n <= 107)) *target = 8 + kFromAnsi[n % 10];
    else if ((n == 38 || n == 48) && i + 2 < p.size() && p[i + 1] == 5) {
      // This is the 256-colour form 38;5;N or 48;5;N. N below 8 maps through kFromAnsi, 8 to 15
      // gives the bright half, and higher values give -1. For example, 48;5;9 sets back to 8 +
      // kFromAnsi[1] = 12.
      int c = p[i + 2];
      *target = c < 8 ? kFromAnsi[c] : c < 16 ? 8 + kFromAnsi[c - 8] : -1;
      // Skips the "5" and N so they are not read as colour codes of their own.
      i += 2;
    } else if ((n == 38 || n == 48) && i + 4 < p.size() && p[i + 1] == 2) {
      *target = from_rgb(p[i + 2], p[i + 3], p[i + 4]);
      // The 24-bit form 38;2;R;G;B uses four parameters after the 38 or 48.
      i += 4;
    }
  }
}

}  // namespace

// Rows and columns are numbered from 1. fore and back live outside the row loop, so a colour set
// on one line carries onto the next, as it does on the terminal.
ScreenFrame ParseCapture(const std::string& capture) {
  ScreenFrame frame;
  int fore = 7, back = 0, row = 1;
  std::string line;
  // Stops at the end of the capture or after kRows rows. A last line with no '\n' runs to the end
  // of the capture.
  for (size_t start = 0; start < capture.size() && row <= ScreenFrame::kRows; ++row) {
    size_t end = capture.find('\n', start);
    if (end == std::string::npos) end = capture.size();
    std::string text;
    std::vector<uint16_t> attrs;
    for (size_t i = start; i < end;) {
      if (capture[i] == '\x1b' && i + 1 < end && capture[i + 1] == '[') {
        // Only a final 'm' changes colours; other control sequences are skipped over whole.
        size_t m = capture.find_first_of("ABCDEFGHJKSTfmhl", i + 2);
        std::vector<int> params;
        std::string body = capture.substr(i + 2, m - i - 2);
        // Splits the parameters on ';' with atoi, so an empty field counts as 0. An empty body
        // gives no parameters, which apply_sgr treats as a reset.
        for (size_t s = 0; s <= body.size() && !body.empty();) {
          size_t e = body.find(';', s);
          if (e == std::string::npos) e = body.size();
          params.push_back(std::atoi(body.substr(s, e - s).c_str()));
          s = e + 1;
        }
        if (capture[m] == 'm') apply_sgr(params, fore, back);
        i = m + 1;
        continue;
      }
      unsigned char lead = static_cast<unsigned char>(capture[i]);
      // The length of the UTF-8 sequence comes from its lead byte. Each glyph gets one attribute,
      // packed as back << 4 | fore; fore 6 on back 1 gives 0x16.
      size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      text += capture.substr(i, length);
      attrs.push_back(static_cast<uint16_t>((back << 4) | fore));
      i += length;
    }
    std::vector<unsigned char> bytes = GlyphsToCp437(text);
    // Cells beyond kColumns are dropped. bytes[c] is paired with attrs[c] at the same position.
    for (size_t c = 0; c < bytes.size() && c < ScreenFrame::kColumns; ++c) {
      frame.ch(static_cast<int>(c) + 1, row) = bytes[c];
      frame.attr(static_cast<int>(c) + 1, row) = attrs[c];
    }
    // Steps past the '\n' to the start of the next line.
    start = end + 1;
  }
  return frame;
}
