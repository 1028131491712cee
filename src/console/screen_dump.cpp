/*
 * Turns a screen model into text and back, and copies the live console into a model. ScreenDump
 * writes one line of glyphs per row, then one line per row of two hex digits per cell giving the
 * attribute's low byte. ReadScreenDump splits the text into lines and reads the first half as
 * glyph rows and the second half as attribute rows. It maps each glyph back to its code page 437
 * byte and replaces the target model only when the whole dump reads.
 */
#include "console/screen_dump.h"

#include <cstdio>
#include <vector>

#include "console/cp437.h"

namespace {
// A final '\n' adds no empty line, because the loop stops once the text is used up: "a\nb\n" gives
// "a" and "b".
std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    size_t end = text.find('\n');
    out.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

int hex_digit(char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1; }

// The code page 437 bytes of a line of glyphs; false when one has no byte.
bool glyph_bytes(std::string_view line, std::string& out) {
  for (size_t i = 0; i < line.size();) {
    // The lead byte gives the sequence length, and Cp437FromUtf8 decides whether those bytes name
    // a glyph.
    size_t n = Utf8SequenceLength(static_cast<unsigned char>(line[i]));
    int byte = Cp437FromUtf8(line.substr(i, n));
    if (byte < 0) return false;
    out += static_cast<char>(byte);
    i += n;
  }
  return true;
}
}  // namespace

std::string ScreenDump(const ScreenModel& screen) {
  std::string out;
  for (int y = 0; y < screen.rows(); ++y, out += '\n')
    for (int x = 0; x < screen.columns(); ++x) out += Cp437Glyph(screen.at(x, y).ch);
  for (int y = 0; y < screen.rows(); ++y, out += '\n')
    for (int x = 0; x < screen.columns(); ++x) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02X", screen.at(x, y).attr & 0xFF);
      out += hex;
    }
  return out;
}

bool ReadScreenDump(std::string_view text, ScreenModel& screen) {
  std::vector<std::string_view> rows = lines(text);
  // Glyph rows and attribute rows come in equal numbers, so the line count must be even.
  if (rows.empty() || rows.size() % 2 != 0) return false;
  const int height = static_cast<int>(rows.size() / 2);
  // The width comes from the first attribute row at two hex digits per cell; 160 characters gives
  // 80 columns.
  const int width = static_cast<int>(rows[height].size() / 2);
  ScreenModel read(width, height);
  // The model may not take the requested size, so its actual size is checked.
  if (read.columns() != width || read.rows() != height) return false;
  for (int y = 0; y < height; ++y) {
    std::string bytes;
    std::string_view attrs = rows[height + y];
    // Every row must give exactly width glyph bytes and 2 x width hex digits.
    if (!glyph_bytes(rows[y], bytes) || bytes.size() != static_cast<size_t>(width) || attrs.size() != 2u * width)
      return false;
    for (int x = 0; x < width; ++x) {
      int high = hex_digit(attrs[2 * x]), low = hex_digit(attrs[2 * x + 1]);
      if (high < 0 || low < 0) return false;
      *read.cell(x, y) = ScreenCell{static_cast<unsigned char>(bytes[x]), static_cast<uint16_t>(high * 16 + low)};
    }
  }
  // On any failure above, the caller's screen is left unchanged.
  screen = read;
  return true;
}

ScreenModel ConsoleScreenCopy() {
  ScreenModel copy(ScreenColumns(), ScreenRows());
  for (int y = 0; y < copy.rows(); ++y)
    for (int x = 0; x < copy.columns(); ++x) *copy.cell(x, y) = ScreenCellAt(x + 1, y + 1);
  return copy;
}
