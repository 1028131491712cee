/*
 * Builds the golden 80 x 30 rest screen from two data files and compares frames cell by cell.
 * RestScreen turns each UTF-8 line of rest_screen.txt into code page 437 bytes, then overlays
 * attribute runs from rest_colours.txt. FrameOf and HeadlessFrame copy live cells into the same
 * 1-based ScreenFrame layout, so FrameDifferences can report mismatches as text that is empty when
 * the frames agree.
 */
#include "sim/rest_screen.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/console.h"
#include "console/cp437.h"
#include "console/screen_dump.h"

namespace {
// Without QUARN_SOURCE_DIR the data files are looked for relative to the current directory.
std::string data_path(const char* name) {
  const char* root = std::getenv("QUARN_SOURCE_DIR");
  return std::string(root ? root : ".") + "/tests/sim/data/" + name;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "6: 1-40 = 70, 41-44 = EE, 49 = 08" sets the attributes of row 6.
void apply_runs(ScreenFrame& frame, const std::string& line) {
  int row = std::atoi(line.c_str());
  std::istringstream runs(line.substr(line.find(':') + 1));
  std::string run;
  while (std::getline(runs, run, ',')) {
    int first = 0, last = 0;
    unsigned value = 0;
    // The first form matches a range such as "41-44 = EE", giving columns 41 to 44 attribute 0xEE.
    // A lone column such as "49 = 08" fails at the '-', so the second form sets column 49 only.
    if (std::sscanf(run.c_str(), " %d-%d = %x", &first, &last, &value) != 3) {
      std::sscanf(run.c_str(), " %d = %x", &first, &value);
      last = first;
    }
    for (int c = first; c <= last; ++c) frame.attr(c, row) = static_cast<uint16_t>(value);
  }
}

std::string cell_text(unsigned char ch, uint16_t attr) {
  char buffer[32];
  // For example, a grey-on-black space prints as "32/07".
  std::snprintf(buffer, sizeof buffer, "%u/%02X", ch, attr);
  return buffer;
}
}  // namespace

std::vector<unsigned char> GlyphsToCp437(const std::string& utf8) {
  std::vector<unsigned char> out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte picks the sequence length, and the mask keeps its payload bits. For E2 95 94
    // the length is 3, E2 & 0x0F gives 2, and the two continuation bytes shift in to make U+2554.
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // A sequence cut short by the end of the string is decoded from the bytes present, and i then
    // steps past the end, ending the loop.
    for (int k = 1; k < length && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
    int byte = Cp437FromCodePoint(cp);
    out.push_back(static_cast<unsigned char>(byte < 0 ? '?' : byte));
    i += length;
  }
  return out;
}

ScreenFrame RestScreen() {
  ScreenFrame frame;
  std::istringstream lines(read_file(data_path("rest_screen.txt")));
  std::string line;
  // Rows past the last text line, and columns past a short line, keep the default blank with
  // attribute 7.
  for (int row = 1; row <= ScreenFrame::kRows && std::getline(lines, line); ++row) {
    std::vector<unsigned char> bytes = GlyphsToCp437(line);
    for (size_t c = 0; c < bytes.size() && c < ScreenFrame::kColumns; ++c) frame.ch(static_cast<int>(c) + 1, row) = bytes[c];
  }
  std::istringstream colours(read_file(data_path("rest_colours.txt")));
  while (std::getline(colours, line))
    if (!line.empty()) apply_runs(frame, line);
  return frame;
}

ScreenFrame FrameOf(const ScreenModel& screen) {
  ScreenFrame frame;
  for (int row = 1; row <= ScreenFrame::kRows; ++row)
    for (int column = 1; column <= ScreenFrame::kColumns; ++column) {
      const ScreenCell& cell = screen.at(column - 1, row - 1);
      frame.ch(column, row) = cell.ch;
      frame.attr(column, row) = cell.attr;
    }
  return frame;
}

ScreenFrame HeadlessFrame() { return FrameOf(ConsoleScreenCopy()); }

static bool same_cell(unsigned char ch1, uint16_t attr1, unsigned char ch2, uint16_t attr2, Compare how) {
  if (ch1 != ch2) return false;
  // Only Visible mode ignores a blank's foreground, and only for space, 255 or 0. A space with
  // 0x07 matches one with 0x0F under Visible, since both backgrounds are 0, but not under Exact.
  bool blank = ch1 == ' ' || ch1 == 255 || ch1 == 0;
  return how == Compare::Visible && blank ? (attr1 & 0xF0) == (attr2 & 0xF0) : attr1 == attr2;
}

std::string FrameDifferences(const ScreenFrame& got, const ScreenFrame& want,
                             const std::vector<std::pair<int, int>>& ignore, Compare how) {
  std::string out;
  int shown = 0, total = 0;
  for (int row = 1; row <= ScreenFrame::kRows; ++row)
    for (int column = 1; column <= ScreenFrame::kColumns; ++column) {
      bool skipped = false;
      for (auto [c, r] : ignore) skipped = skipped || (c == column && r == row);
      size_t i = (row - 1) * ScreenFrame::kColumns + column - 1;
      if (skipped || same_cell(got.chars[i], got.attrs[i], want.chars[i], want.attrs[i], how)) continue;
      // Differences past the 40th are counted but not listed, so 55 differing cells give 40 lines
      // and "... 15 more".
      if (++total > 40) continue;
      ++shown;
      out += "(" + std::to_string(column) + "," + std::to_string(row) + ") " + cell_text(got.chars[i], got.attrs[i]) +
             " expected " + cell_text(want.chars[i], want.attrs[i]) + "\n";
    }
  if (total > shown) out += "... " + std::to_string(total - shown) + " more\n";
  return out;
}
