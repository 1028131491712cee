// Code page 437: the glyph each byte shows on a terminal (as UTF-8), and the few bytes
// that act as controls when written.
#pragma once

#include <cstddef>
#include <string_view>

// UTF-8 text of the glyph for a byte; every byte has one (0 shows as a blank).
std::string_view Cp437Glyph(unsigned char byte);
// Bell, backspace, tab, line feed and carriage return act instead of showing.
constexpr bool Cp437IsControl(unsigned char byte) { return byte == 7 || byte == 8 || byte == 9 || byte == 10 || byte == 13; }
// The byte whose glyph is the code point, or -1 when code page 437 has none.
int Cp437FromCodePoint(char32_t code_point);
// How many bytes the UTF-8 sequence that starts with `lead` has (1 for ASCII and stray bytes).
constexpr size_t Utf8SequenceLength(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }
// The byte whose glyph is one whole UTF-8 sequence, or -1 (malformed, or not on the page).
int Cp437FromUtf8(std::string_view glyph);
