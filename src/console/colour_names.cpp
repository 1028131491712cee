// Colour names and numbers to console colour numbers.
#include <string>

#include "console/console.h"
#include "support/numbers.h"
#include "support/ascii.h"

namespace {
struct NamedColour {
  const char* name;
  int value;
};
// The aliases come first; then the 16 names in colour-number order.
constexpr NamedColour kColourNames[] = {
    {"white", 15},      {"gray", 7},         {"grey", 7},       {"darkgrey", 8},    {"darkgray", 8},
    {"BLACK", 0},       {"DARKBLUE", 1},     {"DARKGREEN", 2},  {"DARKCYAN", 3},    {"DARKRED", 4},
    {"DARKMAGENTA", 5}, {"DARKYELLOW", 6},   {"GREY", 7},       {"DARKGREY", 8},    {"BLUE", 9},
    {"GREEN", 10},      {"CYAN", 11},        {"RED", 12},       {"MAGENTA", 13},    {"YELLOW", 14},
    {"WHITE", 15},
};
}  // namespace

int ColourFromName(std::string_view name) {
  // An empty name gives 0 (black).
  if (name.empty()) return 0;
  // ascii_iequals ignores case, so "Red" and "red" both match "RED"; the first match in table
  // order wins.
  for (const NamedColour& c : kColourNames)
    if (ascii_iequals(name, c.name)) return c.value;
  // Any other word that is not all digits falls back to 7.
  if (!is_number_chars(name)) return 7;
  // A number keeps only its low byte, so "300" gives 44.
  return static_cast<int>(dec_to_int64(name) & 0xFF);
}

// The colour moves into the high nibble, so "BLUE" (9) gives 144. A number above 15 pushes bits
// past bit 7, so "20" gives 320.
int BackColourFromName(std::string_view name) { return (ColourFromName(name) & 0xFF) << 4; }
