// Search and count operations: 1-based positions, 0 for "not found", ASCII-only folding.
#include <gtest/gtest.h>

#include "support/text_search.h"

namespace {
using TextOp = size_t (*)(std::string_view, std::string_view);
using CharOp = size_t (*)(std::string_view, char);

// An operation on two texts, its input pair, and the expected 1-based result.
struct TextCase {
  const char* name;
  TextOp op;
  std::string_view s, t;
  size_t expected;
};

TEST(TextSearch, TextAndSetOperations) {
  // An empty needle or set, or a needle longer than the text, gives 0 in every row where it
  // appears. find_last_text on "aaa" finds the overlapping "aa" starting at position 2. count_any
  // counts each char from the set, so "banana" with "an" gives 3 + 2 = 5. A doubled backslash
  // counts once for count_any, but count_any_nocase counts both backslashes.
  const TextCase cases[] = {
      {"find_text", find_text, "abcb", "b", 2},
      {"find_text", find_text, "abcb", "cb", 3},
      {"find_text", find_text, "abcb", "", 0},
      {"find_text", find_text, "", "a", 0},
      {"find_text", find_text, "abc", "abcd", 0},
      {"find_text", find_text, "ABC", "b", 0},
      {"find_last_text", find_last_text, "abcb", "b", 4},
      {"find_last_text", find_last_text, "aaa", "aa", 2},
      {"find_last_text", find_last_text, "abc", "", 0},
      {"find_text_nocase", find_text_nocase, "xABc", "bC", 3},
      {"find_text_nocase", find_text_nocase, "[", "{", 0},            // only letters fold
      {"find_text_nocase", find_text_nocase, "\xe4\xc4", "\xc4", 2},  // bytes above 127 never fold
      {"find_last_text_nocase", find_last_text_nocase, "aBab", "AB", 3},
      {"find_any", find_any, "hello", "lo", 3},
      {"find_any", find_any, "hello", "", 0},
      {"find_any_nocase", find_any_nocase, "hello", "LO", 3},
      {"find_last_any", find_last_any, "hello", "lh", 4},
      {"find_last_any_nocase", find_last_any_nocase, "hello", "H", 1},
      {"find_last_any", find_last_any, "hello", "xyz", 0},
      {"count_any", count_any, "banana", "an", 5},
      {"count_any", count_any, "a\\\\b\\c", "\\", 2},  // a doubled backslash counts once
      {"count_any", count_any, "a\\\\b", "b", 1},
      {"count_any_nocase", count_any_nocase, "BaNana", "n", 2},
      {"count_any_nocase", count_any_nocase, "a\\\\b", "\\", 2},
  };
  // The failure message names the operation and both arguments.
  for (const TextCase& c : cases) EXPECT_EQ(c.op(c.s, c.t), c.expected) << c.name << "('" << c.s << "', '" << c.t << "')";
}

struct CharCase {
  const char* name;
  CharOp op;
  std::string_view s;
  char c;
  size_t expected;
};

TEST(TextSearch, CharacterOperations) {
  // Searching for the zero byte gives 0 even when the text holds one. '@' and '`' are 0x20 apart
  // like 'A' and 'a', but they are not letters, so find_char_nocase does not match them.
  const CharCase cases[] = {
      {"find_char", find_char, "abcb", 'b', 2},
      {"find_char", find_char, "abc", '\0', 0},  // the terminator is never found
      {"find_char", find_char, std::string_view("a\0b", 3), '\0', 0},
      {"find_char", find_char, "", 'a', 0},
      {"find_char_nocase", find_char_nocase, "abcB", 'C', 3},
      {"find_char_nocase", find_char_nocase, "@", '`', 0},
      {"find_last_char", find_last_char, "abcb", 'b', 4},
      {"find_last_char", find_last_char, "abc", 'x', 0},
      {"count_char", count_char, "banana", 'a', 3},
      {"count_char", count_char, "banana", '\0', 0},
  };
  for (const CharCase& c : cases) EXPECT_EQ(c.op(c.s, c.c), c.expected) << c.name << "('" << c.s << "', '" << c.c << "')";
}

TEST(TextSearch, BracketMatching) {
  // Positions are 1-based. match_bracket gives the position of the bracket closing the one at the
  // start, -1 when it never closes, and 1 in these rows when the text does not open with it.
  // balance_end gives the position where the depth first returns to zero, and 0 when it never
  // does.
  struct Case {
    std::string_view s;
    long match, balance;
  };
  const Case cases[] = {
      {"{a{b}c}d", 7, 7},
      {"{ab", -1, 0},
      {"ab{c}d", 1, 5},  // not starting with the bracket
      {"}x", 1, 0},
      {"{\\}}", 3, 3},   // backslashes are not special
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(match_bracket(c.s, '{', '}'), c.match) << c.s;
    EXPECT_EQ(balance_end(c.s, '{', '}'), c.balance) << c.s;
  }
}

TEST(TextSearch, CompareNocaseFoldsLettersToLowerCase) {
  // Letters are lowered before comparing, so a shorter prefix sorts first and byte 0xe4 compares
  // above 'z'.
  EXPECT_EQ(compare_nocase("ABC", "abc"), 0);
  EXPECT_LT(compare_nocase("ab", "ABC"), 0);
  EXPECT_LT(compare_nocase("_", "a"), 0);  // '_' sorts before the letters, as lower case
  EXPECT_GT(compare_nocase("\xe4", "z"), 0);
}
}  // namespace
