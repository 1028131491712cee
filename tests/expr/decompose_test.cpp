// The prefix rewriting: DecomposeExpression with folding on and off, and the calc and
// explain commands built on it.
#include <gtest/gtest.h>

#include <string>

#include "common/script_harness.h"
#include "console/console.h"
#include "expr/expression.h"
#include "interp/interp.h"
#include "interp/options.h"

namespace {
class DecomposeTest : public ::testing::Test {
 protected:
  // Each test starts with a headless console, default options and a new interpreter with the
  // builtins. Draining the console first leaves only the test's own output to check.
  void SetUp() override {
    ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
    quarn_options = QuarnOptions{};
    interp_ = quarnCreateInterp();
    quarnRegisterBuiltins(interp_.get());
    ConsoleTakeOutput();
  }
  // Folding is a global that ExpectPrefix and the tests change, so it is turned back on for the
  // tests that follow.
  void TearDown() override { quarn_expr_optimise = true; }

  struct Case {
    const char* infix;  // as the precedence pass leaves it
    const char* prefix;
  };
  // Sets folding as asked, then requires that each infix text rewrites with return 0 to exactly
  // the given prefix text.
  void ExpectPrefix(bool optimise, std::initializer_list<Case> cases) {
    quarn_expr_optimise = optimise;
    for (const Case& c : cases) {
      std::string out;
      EXPECT_EQ(DecomposeExpression(interp_.get(), c.infix, out, "test"), 0) << c.infix;
      EXPECT_EQ(out, c.prefix) << c.infix << (optimise ? " (folding)" : "");
    }
  }

  std::unique_ptr<Interp> interp_;
};

TEST_F(DecomposeTest, NestedExpressionsWithoutFolding) {
  // Without folding, equal-precedence operators nest to the left (10-4-3 → [- [- 10 4] 3]).
  // Function calls become `funct` commands, and a comma splits the input into separate top-level
  // commands. A whole quoted expression is unwrapped, and empty input gives empty output.
  ExpectPrefix(false, {
                          {"1 + ( 2 * 3)", "[+ 1 [* 2 3]]"},
                          {"$a + 1", "[+ $a 1]"},
                          {"1 ? 2 : 3", "[? 1 2 3]"},
                          {"sin(0) + 1", "[+ [funct sin 0] 1]"},
                          {"10 - 4 - 3", "[- [- 10 4] 3]"},
                          {"(1 + 2) * (3 - 4)", "[* [+ 1 2] [- 3 4]]"},
                          {"1 + ( 2 * (3 + ( 4 * 5)))", "[+ 1 [* 2 [+ 3 [* 4 5]]]]"},
                          {"max(1, 2 + 3) / 2", "[/ [funct max 1 [+ 2 3]] 2]"},
                          {"a(1) + [string length x]", "[+ a(1) [string length x]]"},
                          {"{a b} eq $c", "[eq {a b} $c]"},
                          {"-5 + 3", "[+ -5 3]"},
                          {"!$x", "[! $x]"},
                          {"1 + 2, 3 * 4", "[+ 1 2] [* 3 4]"},
                          {"\"1 + 2\"", "[+ 1 2]"},
                          {"", ""},
                      });
}

TEST_F(DecomposeTest, ConstantPartsAreFolded) {
  // Folding computes every constant subtree: 2*3=6, then 1+6=7. A subtree holding a variable is
  // kept, but its constant parts are still folded.
  ExpectPrefix(true, {
                         {"1 + ( 2 * 3)", "7"},
                         {"1 ? 2 : 3", "2"},
                         {"$a + 1", "[+ $a 1]"},
                         {"sin(0) + 1", "1.000000000000000"},
                         {"$a + ( 2 * 3)", "[+ $a 6]"},
                         {"rand() + 1", "[+ [funct rand] 1]"},  // never folded: differs per call
                     });
}

TEST_F(DecomposeTest, FailuresAreReported) {
  std::string out;
  // Folding 1/0 fails with return 1. The division message is printed first, then the context line
  // naming the prefix text being folded.
  EXPECT_EQ(DecomposeExpression(interp_.get(), "1 / 0", out, "test"), 1);
  EXPECT_EQ(ConsoleTakeOutput(),
            "Integer division by zero (1 / 0) \r\n"
            "DecomposeExpression: Error 1: while optimising '[/ 1 0]' (Check /NEO /NES) \r\n");
  // Malformed text must either be refused with 1 or still produce some output; each call gets a
  // fresh output string so the check sees only its own result.
  for (const char* bad : {"[+ 1 2", "max(1, 2", "1 @@ 2 ~"}) {
    std::string prefix;
    quarn_expr_optimise = false;
    int rc = DecomposeExpression(interp_.get(), bad, prefix, "test");
    EXPECT_TRUE(rc == 1 || !prefix.empty()) << bad;  // refused or rewritten, never a crash
  }
  std::string kept = "set";
  EXPECT_EQ(DecomposeExpression(interp_.get(), "1 + 2", kept, "test"), 0);
  EXPECT_EQ(kept, "set");  // an output already set is left alone
}

TEST(CalcExplain, Commands) {
  // `explain` prints the unfolded prefix form, and `calc` evaluates it, with commas as word
  // separators (10/4 = 2 in integer mode). A division by zero inside calc prints its message but
  // still returns RC_OK with 0.
  ExpectScriptCases({
      {"explain 1 + 2 * 3", "", "[+ 1 [* 2 3]]", RC_OK},
      {"explain {$a + 2 * $b}", "", "[+ $a [* 2 $b]]", RC_OK},
      {"explain 1 && 2 || 3", "", "[|| [&& 1 2] 3]", RC_OK},
      {"explain (1 + 2) * 3", "", "[* [+ 1 2] 3]", RC_OK},
      {"explain 1 + 2; calc 2 * 3 + 1", "", "7", RC_OK},  // explain restores folding
      {"calc 1 + 2 * 3", "", "7", RC_OK},
      {"calc 10,/,4", "", "2", RC_OK},
      {"set a 4; calc {$a * (2 + 1)}", "", "12", RC_OK},
      {"calc 1 + 2 * 3 -explain", "", "[+ 1 [* 2 3]]", RC_OK},
      {"set z 0; calc {1 / $z}", "Integer division by zero (1 / 0) \r\n", "0", RC_OK},  // the code stays behind
      {"calc 1 +++ 2", "calc: (Runtime) Improper combination of + or - in '1+++2' \r\n", "", RC_ERROR},
      {"explain 1 --- 2", "explain: Improper combination of + or - in '1 --- 2' \r\n", "", RC_ERROR},
  });
}
}  // namespace
