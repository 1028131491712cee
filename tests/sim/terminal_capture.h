// Reading a tmux pane capture back into console cells.
#pragma once

#include <string>

#include "sim/rest_screen.h"

// The cells of `capture-pane -e` output: glyphs mapped back to code page 437, colours
// to console attributes (the terminal's defaults are grey on black).
ScreenFrame ParseCapture(const std::string& capture);
