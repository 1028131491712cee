// Compiled patterns: kept with the value that holds the pattern, one per flag set, and
// found in the cache when the value already keeps another form.
#include <gtest/gtest.h>

#include <string>

#include "interp/list_cache.h"
#include "text/regex_cache.h"

namespace {
TEST(RegexCache, APatternIsCompiledOncePerFlagSet) {
  const Value pattern("a(b)c");
  std::string error;
  const auto first = Regex::get(pattern, 0, error);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Regex::get(pattern, 0, error), first);
  const auto nocase = Regex::get(pattern, kRegexNoCase, error);
  EXPECT_NE(nocase, first);
  EXPECT_EQ(Regex::get(pattern, kRegexNoCase, error), nocase);
  EXPECT_EQ(first->groups(), 1u);
}

TEST(RegexCache, AValueKeepingAListStillFindsItsPatternCompiled) {
  const Value pattern(std::string(300, 'x') + " y");  // long enough to keep its list reading
  const ReadList* list = kept_list(pattern, ListReader::Main);
  ASSERT_NE(list, nullptr);
  std::string error;
  const auto first = Regex::get(pattern, 0, error);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Regex::get(pattern, 0, error), first);
  EXPECT_EQ(kept_list(pattern, ListReader::Main), list);  // the list reading is not replaced
}

TEST(RegexCache, AFaultyPatternGivesItsMessage) {
  std::string error;
  EXPECT_EQ(Regex::get(Value("a)"), 0, error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST(RegexCache, MatchesReportGroupSpans) {
  std::string error;
  const auto regex = Regex::get(Value("(x)?b"), 0, error);
  RegexMatch m;
  ASSERT_EQ(regex->match("aab", 0, m), Regex::Outcome::Match);
  EXPECT_EQ(m.spans[0], (std::pair<int64_t, int64_t>{2, 3}));
  EXPECT_EQ(m.spans[1], (std::pair<int64_t, int64_t>{-1, -1}));
  EXPECT_EQ(regex->match("aab", 3, m), Regex::Outcome::NoMatch);
}
}  // namespace
