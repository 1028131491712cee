// The shared wildcard matcher: whole-text match, "*" and "?" only, no classes or escapes.
#include <gtest/gtest.h>

#include "support/wildcard.h"

namespace {
TEST(Wildcard, Table) {
  struct Case {
    std::string_view text, pattern;
    bool nocase, expected;
  };
  // The whole text must match, so "*b" fails on "abc". A backslash and brackets are plain
  // characters, and "*" may match nothing, so the empty text matches "*" but not "?". nocase folds
  // only ASCII letters, so 0xc4 and 0xe4 stay distinct.
  const Case cases[] = {
      {"", "*", false, true},          {"", "?", false, false},        {"abc", "a*c", false, true},
      {"abc", "a*", false, true},      {"abc", "*b", false, false},    {"abc", "a?c", false, true},
      {"ac", "a?c", false, false},     {"a*c", "a\\*c", false, false}, {"b", "[ab]", false, false},
      {"[ab]", "[ab]", false, true},   {"ABC", "a*c", false, false},   {"ABC", "a*c", true, true},
      {"\xc4", "\xe4", true, false},   {"aXbXc", "*X*X*", false, true}, {"abab", "*ab", false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wildcard_match(c.text, c.pattern, c.nocase), c.expected) << c.text << " ~ " << c.pattern;
}
}  // namespace
