// Select Graphic Rendition codes for console attributes: the 16 console colours as the
// standard ECMA-48 colours, or as 24-bit colours of the classic console palette.
#pragma once

#include <cstdint>
#include <string>

enum class ColourMode { Standard16, TrueColour };

// How colours 7 (foreground) and 0 (background) are sent: explicitly on a full screen,
// as the terminal's default colours for ordinary lines of text.
enum class ColourDefaults { Explicit, TerminalDefaults };

struct Rgb {
  uint8_t r, g, b;
};
// The classic console palette, indexed by colour number 0..15.
Rgb ConsolePaletteColour(int colour);

// Appends the parameters for one colour plane (no CSI, no final 'm'), e.g. "94" or "48;2;0;0;128".
void AppendColourParams(std::string& out, int colour, bool background, ColourMode mode,
                        ColourDefaults defaults = ColourDefaults::Explicit);
// The whole sequence that selects both colours of an attribute, e.g. "\x1b[97;44m".
std::string AttributeSgr(uint16_t attribute, ColourMode mode, ColourDefaults defaults = ColourDefaults::Explicit);
// Truecolour when COLORTERM says so, else the 16 standard colours.
ColourMode ColourModeFromEnvironment();
