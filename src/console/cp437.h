// Code page 437: the glyph each byte shows on a terminal (as UTF-8), and the few bytes
// that act as controls when written.
#pragma once

#include <string_view>

// UTF-8 text of the glyph for a byte; every byte has one (0 shows as a blank).
std::string_view Cp437Glyph(unsigned char byte);
// Bell, backspace, tab, line feed and carriage return act instead of showing.
constexpr bool Cp437IsControl(unsigned char byte) { return byte == 7 || byte == 8 || byte == 9 || byte == 10 || byte == 13; }
// The byte whose glyph is the code point, or -1 when code page 437 has none.
int Cp437FromCodePoint(char32_t code_point);
