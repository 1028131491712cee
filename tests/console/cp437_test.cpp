// Code page 437 glyphs: every byte but the five controls shows a glyph, as UTF-8.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/cp437.h"

namespace {
char32_t decode(std::string_view s) {
  unsigned char lead = static_cast<unsigned char>(s[0]);
  if (s.size() == 1) return lead;
  char32_t cp = lead & (s.size() == 2 ? 0x1F : 0x0F);
  for (size_t i = 1; i < s.size(); ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

TEST(Cp437, KeyGlyphsAsUtf8) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  } cases[] = {
      {4, "\u2666"},   {176, "\u2591"}, {179, "\u2502"}, {196, "\u2500"}, {205, "\u2550"}, {218, "\u250C"},
      {223, "\u2580"}, {255, "\u00A0"}, {1, "\u263A"},   {16, "\u25BA"},  {25, "\u2193"},  {27, "\u2190"},
      {127, "\u2302"}, {128, "\u00C7"}, {219, "\u2588"}, {'A', "A"},      {' ', " "},      {0, " "},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp437Glyph(c.byte), c.utf8) << int(c.byte);
}

TEST(Cp437, OnlyFiveBytesAreControls) {
  for (int b = 0; b < 256; ++b) EXPECT_EQ(Cp437IsControl(b), b == 7 || b == 8 || b == 9 || b == 10 || b == 13) << b;
}

// Each byte but 0 has its own printable glyph, and input text maps back to the same byte.
TEST(Cp437, GlyphsAreDistinctAndMapBack) {
  std::set<char32_t> seen;
  for (int b = 1; b < 256; ++b) {
    std::string_view g = Cp437Glyph(b);
    ASSERT_FALSE(g.empty()) << b;
    char32_t cp = decode(g);
    EXPECT_GE(cp, 0x20u) << b;
    EXPECT_NE(cp, 0x7Fu) << b;
    EXPECT_TRUE(seen.insert(cp).second) << "duplicate glyph for " << b;
    EXPECT_EQ(Cp437FromCodePoint(cp), b) << b;
    EXPECT_EQ(Cp437FromUtf8(g), b) << b;
  }
  EXPECT_EQ(Cp437FromCodePoint(U'\u4E00'), -1);
  // Whole sequences only.
  for (const char* bad : {"", "\u4E00", "\xe2\x95", "\xe2\x95\x90x", "\xe2\x41\x90", "\x80", "ab"})
    EXPECT_EQ(Cp437FromUtf8(bad), -1) << bad;
}
}  // namespace
