// Console colour numbers to ECMA-48 colour parameters.
#include "console/sgr.h"

#include <cstdlib>
#include <string_view>

namespace {
// Console colours have blue in bit 0 and red in bit 2; ECMA-48 colours the other way round.
constexpr uint8_t kAnsiIndex[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Indexed by console colour number: bit 0 blue, bit 1 green, bit 2 red, bit 3 the brighter shade.
constexpr Rgb kPalette[16] = {
    {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
    {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
    {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
};

// Digits are collected least significant first, then appended in reverse. The four-slot buffer
// covers every value passed here, which is at most 255.
void append_number(std::string& out, unsigned n) {
  char digits[4];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n);
  while (count) out += digits[--count];
}
}  // namespace

// `& 15` keeps any int, negative ones included, inside the 16 entries.
Rgb ConsolePaletteColour(int colour) { return kPalette[colour & 15]; }

void AppendColourParams(std::string& out, int colour, bool background, ColourMode mode, ColourDefaults defaults) {
  colour &= 15;
  // With TerminalDefaults, foreground 7 and background 0 become "39"/"49", so the terminal's own
  // colours are kept.
  if (defaults == ColourDefaults::TerminalDefaults && colour == (background ? 0 : 7)) {
    out += background ? "49" : "39";
    return;
  }
  if (mode == ColourMode::TrueColour) {
    const Rgb& c = kPalette[colour];
    out += background ? "48;2;" : "38;2;";
    append_number(out, c.r);
    out += ';';
    append_number(out, c.g);
    out += ';';
    append_number(out, c.b);
    return;
  }
  // Example: colour 9 as foreground is 90 + kAnsiIndex[1] = 94, and as background 104. Colour 4 as
  // foreground is 30 + 1 = 31.
  unsigned base = (colour & 8) ? 90 : 30;
  append_number(out, base + (background ? 10 : 0) + kAnsiIndex[colour & 7]);
}

std::string AttributeSgr(uint16_t attribute, ColourMode mode, ColourDefaults defaults) {
  std::string out = "\x1b[";
  AppendColourParams(out, attribute & 15, false, mode, defaults);
  out += ';';
  AppendColourParams(out, (attribute >> 4) & 15, true, mode, defaults);
  out += 'm';
  return out;
}

ColourMode ColourModeFromEnvironment() {
  const char* v = std::getenv("COLORTERM");
  std::string_view s = v ? v : "";
  // Only these exact values select truecolour; unset or anything else gives 16 colours.
  return (s == "truecolor" || s == "24bit") ? ColourMode::TrueColour : ColourMode::Standard16;
}
