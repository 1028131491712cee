// The random generators and rnd, rndseq, lrand and srand: the published sequences, the
// ranged draw's bounds, and the no-repeat memories.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/script_harness.h"
#include "console/random.h"

namespace {
constexpr uint32_t kStandardSeed = 5489;

std::vector<int> numbers(const std::string& text) {
  std::istringstream in(text);
  std::vector<int> out;
  for (int v; in >> v;) out.push_back(v);
  return out;
}

TEST(RandomGenerators, TwisterGivesThePublishedSequence) {
  quarnSeedTwister(kStandardSeed);
  const uint32_t published[] = {3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u};
  for (uint32_t expected : published) EXPECT_EQ(quarnTwister()(), expected);
}

TEST(RandomGenerators, CLibraryGeneratorGivesTheKnownSequence) {
  quarnCSrand(1);
  const int known[] = {41, 18467, 6334, 26500, 19169};
  for (int expected : known) EXPECT_EQ(quarnCRand(), expected);
}

TEST(RandomGenerators, RangedDrawStaysInItsBounds) {
  quarnSeedTwister(kStandardSeed);
  std::set<int64_t> seen;
  for (int i = 0; i < 3000; ++i) seen.insert(RandomInRange(7, 3));  // swapped bounds
  EXPECT_EQ(seen, (std::set<int64_t>{3, 4, 5, 6, 7}));
  EXPECT_EQ(RandomInRange(0, 0xFFFFFFFFLL), 0);  // a full 32-bit span
  quarnSeedTwister(kStandardSeed);
  EXPECT_EQ(RandomInRange(9, 9), 9);                  // no draw:
  EXPECT_EQ(RandomInRange(0, 0xFFFFFFFELL), 3499211612);  // the next draw is the first
}

// With the standard seed the draws are 3499211612, 581869302, 3890346734, ...
TEST(RandomCommands, RndWithFixedSeed) {
  struct Case {
    const char* script;
    const char* result;
  } cases[] = {
      {"list [rnd 5 5] [rnd 1 6] [rnd 6 1]", "5 3 1"},  // equal bounds draw nothing
      {"rnd -3 2", "2"},                                // |-3| = 3: 2..3
      {"rnd 0 -2147483648", "1351727963"},              // bounds up to 2^31
      {"rnd x 0", "0"},
  };
  for (const Case& c : cases) {
    quarnSeedTwister(kStandardSeed);
    EXPECT_EQ(RunScript(c.script).result, c.result) << c.script;
  }
}

TEST(RandomCommands, RndCoversItsRange) {
  ScriptOutcome got = RunScript("set s {}; for {set i 0} {< $i 600} {incr i} {lappend s [rnd 1 6]}; set s");
  std::vector<int> draws = numbers(got.result);
  ASSERT_EQ(draws.size(), 600u);
  EXPECT_EQ(std::set<int>(draws.begin(), draws.end()), (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(RandomCommands, RndseqNeverGivesTheSameValueTwice) {
  ScriptOutcome got = RunScript("set s {}; for {set i 0} {< $i 200} {incr i} {lappend s [rndseq 1 0]}; set s");
  std::vector<int> draws = numbers(got.result);
  ASSERT_EQ(draws.size(), 200u);
  for (size_t i = 1; i < draws.size(); ++i) ASSERT_NE(draws[i], draws[i - 1]) << "at " << i;
  ExpectScriptCases({
      {"rndseq -1 4000000000", "", "2147483647", 0},  // out-of-range bounds are 2^31 - 1
      {"list [rndseq 4 4] [rndseq 4 4]", "", "4 4", 0},
  });
}

// The remembered index is one for every list: two lists used in turn never give the same
// index twice running.
TEST(RandomCommands, LrandNoRepeatAcrossTwoLists) {
  ScriptOutcome got = RunScript(
      "set s {}; for {set i 0} {< $i 300} {incr i} {lappend s [lrand {0 1 2} -norepeat] [lrand {0 1 2 3} -norepeat]}; "
      "set s");
  std::vector<int> indexes = numbers(got.result);
  ASSERT_EQ(indexes.size(), 600u);
  for (size_t i = 1; i < indexes.size(); ++i) ASSERT_NE(indexes[i], indexes[i - 1]) << "at " << i;
  EXPECT_EQ(std::set<int>(indexes.begin(), indexes.end()), (std::set<int>{0, 1, 2, 3}));
}

TEST(RandomCommands, LrandWords) {
  ExpectScriptCases({
      {"list [lrand {only} -norepeat] [lrand {only} -norepeat]", "", "only only", 0},
      {"lrand {}", "", "", 0},
      {"lrand {{a b}}", "", "a b", 0},
  });
  for (const char* script : {"lrand {a b} -NOREPEAT", "lrand", "lrand {a} -norepeat x", "rnd 1", "rndseq 1 2 3"})
    EXPECT_EQ(RunScript(script).code, 6) << script;
}

TEST(RandomCommands, SrandSeedsTheCLibraryGenerator) {
  EXPECT_EQ(RunScript("srand 1").result, "");
  EXPECT_EQ(quarnCRand(), 41);
  RunScript("srand 4294967297");  // taken in 32 bits
  EXPECT_EQ(quarnCRand(), 41);
}
}  // namespace
