// Which conditions read like infix comparisons (the `quarn` program warns about them while
// conditions are scripts), and the prefix form offered instead.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "control/condition.h"

TEST(InfixConditionTest, ComparisonsWrittenInfixAreFound) {
  struct Case {
    const char* condition;
    std::optional<std::string> fix;  // nothing: not an infix comparison
  };
  const Case cases[] = {
      {"$i < 3", "< $i 3"},
      {"1 > 2", "> 1 2"},
      {"  $n\t== 0\n", "== $n 0"},
      {"$name eq abc", "eq $name abc"},
      {"${a b} != $c", "!= ${a b} $c"},
      {"$x(1) >= -2.5", ">= $x(1) -2.5"},
      {"$a && $b", "&& $a $b"},
      {"$i < $n && $j > 0", ""},  // infix, but no simple prefix form
      // prefix forms, scripts and plain values are left alone
      {"< $i 3", std::nullopt},
      {"$flag", std::nullopt},
      {"1", std::nullopt},
      {"[llength $l] > 0", std::nullopt},
      {"ne $code \"\"", std::nullopt},
      {"$i <", std::nullopt},
      {"$i + 1", std::nullopt},
      {"abc < 3", std::nullopt},
      {"$ < 3", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(infix_condition_fix(c.condition), c.fix) << "'" << c.condition << "'";
}
