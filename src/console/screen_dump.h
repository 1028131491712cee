// The screen's cells as text, to check a picture of the screen against the screen itself:
// each row's glyphs (UTF-8, every column), then each row's attributes as two hex digits a
// cell.
#pragma once

#include <string>
#include <string_view>

#include "console/screen_model.h"

std::string ScreenDump(const ScreenModel& screen);
// Reads a dump into a screen of its size; false (and the screen unchanged) when the text is
// not a whole dump.
bool ReadScreenDump(std::string_view text, ScreenModel& screen);
// The console's screen now, as a model.
ScreenModel ConsoleScreenCopy();
