// The expression functions: each one's value, domain and argument-count reports, and the
// funct and arity commands that reach them directly.
#include <gtest/gtest.h>

#include <regex>

#include "common/script_harness.h"
#include "expr/expr_messages.h"
#include "interp/interp.h"

namespace {
// kZero is how a float zero prints with fifteen decimals, and many cases expect it, including
// misuse cases that only print a report.
constexpr const char* kZero = "0.000000000000000";

// Each row gives the script, the console output, the result and the code, and every function here
// succeeds with no output. Function names match in any case (SQRT, Abs), and arguments may be
// nested expressions or braced variable references. incr on INT64_MAX wraps to INT64_MIN, round
// takes ties away from zero (-2.5 gives -3), and fib past its int64 range is shown wrapped.
TEST(ExprFunctions, OneArgument) {
  ExpectScriptCases({
      {"expr abs(-2.5)", "", "2.500000000000000", RC_OK},
      {"expr acos(1)", "", kZero, RC_OK},
      {"expr asin(1)", "", "1.570796326794897", RC_OK},
      {"expr atan(0)", "", kZero, RC_OK},
      {"expr cos(0) + cosh(0)", "", "2.000000000000000", RC_OK},
      {"expr sin(0) + sinh(0) + tan(0) + tanh(0)", "", kZero, RC_OK},
      {"expr exp(0)", "", "1.000000000000000", RC_OK},
      {"expr log(1)", "", kZero, RC_OK},
      {"expr log10(1000)", "", "3.000000000000000", RC_OK},
      {"expr sqrt(16)", "", "4.000000000000000", RC_OK},
      {"expr sqr(-3)", "", "9.000000000000000", RC_OK},
      {"expr ceil(1.2)", "", "2.000000000000000", RC_OK},
      {"expr floor(-1.5)", "", "-2.000000000000000", RC_OK},
      {"expr double(3)", "", "3.000000000000000", RC_OK},
      {"expr degrees(1)", "", "57.295779514719953", RC_OK},
      {"expr fraction(2.75)", "", "0.750000000000000", RC_OK},
      {"expr fraction(-2.75)", "", "-0.750000000000000", RC_OK},
      {"expr round(2.5)", "", "3", RC_OK},
      {"expr round(-2.5)", "", "-3", RC_OK},
      {"expr bool(true)", "", "1", RC_OK},
      {"expr bool(7)", "", "1", RC_OK},
      {"expr bool(0.0)", "", "0", RC_OK},
      {"expr bool(yes)", "", "0", RC_OK},
      {"expr incr(5)", "", "6", RC_OK},
      {"expr decr(5)", "", "4", RC_OK},
      {"expr incr(9223372036854775807)", "", "-9223372036854775808", RC_OK},
      {"expr int(-2.5)", "", "-3", RC_OK},
      {"expr int(2.9)", "", "2", RC_OK},
      {"expr int(1e3)", "", "1", RC_OK},
      {"expr wide(7.9)", "", "7", RC_OK},
      {"expr fix(-2.5)", "", "-2", RC_OK},
      {"expr integral(7.9)", "", "7", RC_OK},
      {"expr sgn(-3)", "", "-1", RC_OK},
      {"expr sgn(0)", "", "0", RC_OK},
      {"expr sgn(0.5)", "", "1", RC_OK},
      {"expr fib(10)", "", "55", RC_OK},
      {"expr fib(80)", "", "23416728348467685", RC_OK},
      {"expr fib(90)", "", "2880067194370816120", RC_OK},
      {"expr fib(100)", "", "3736710778780434371", RC_OK},  // F(100) modulo 2^64
      {"expr fib(-4)", "", "0", RC_OK},
      {"expr srand(7)", "", "0", RC_OK},
      {"expr SQRT(9) + Abs(-1)", "", "4.000000000000000", RC_OK},
      {"expr sqrt(3 * 3) * 2", "", "6.000000000000000", RC_OK},
      {"set v 16; expr {sqrt($v)}", "", "4.000000000000000", RC_OK},
  });
}

// A zero divisor in div gives zero with no report, rnd with equal bounds returns that bound, and
// round with a places argument prints only that many decimals, so 3.14159 at 2 places gives 3.14.
TEST(ExprFunctions, TwoArguments) {
  ExpectScriptCases({
      {"expr div(7, 2)", "", "3.500000000000000", RC_OK},
      {"expr div(1, 0)", "", kZero, RC_OK},
      {"expr mul(2, 3)", "", "6.000000000000000", RC_OK},
      {"expr fmod(7, 3)", "", "1.000000000000000", RC_OK},
      {"expr hypot(3, 4)", "", "5.000000000000000", RC_OK},
      {"expr max(2, 10)", "", "10.000000000000000", RC_OK},
      {"expr min(2, 10)", "", "2.000000000000000", RC_OK},
      {"expr pow(2, 10)", "", "1024.000000000000000", RC_OK},
      {"expr round(3.14159, 2)", "", "3.14", RC_OK},
      {"expr round(2.5, 0)", "", "3", RC_OK},
      {"expr rnd(5, 5)", "", "5", RC_OK},
      {"expr rnd(-3, -1)", "", "0", RC_OK},
      {"expr max(1 + 1, 3 * 3)", "", "9.000000000000000", RC_OK},
      {"expr max(1, pow(2, 3))", "", "8.000000000000000", RC_OK},
      {"expr max(1 + 2 * 3, 4) + 1", "", "8.000000000000000", RC_OK},
  });
}

// Misuse falls into two groups. Argument-count and unknown-function reports print a line but keep
// RC_OK with a zero result; sin(1, 2) prints a differently worded message and gives "0" instead of
// kZero, and sin() prints nothing. Overflow, domain errors, integer division by zero and
// unbalanced brackets give RC_ERROR and the result kExprFailed.
TEST(ExprFunctions, MisuseIsReported) {
  ExpectScriptCases({
      {"expr sin()", "", kZero, RC_OK},
      {"expr pow(2)", "function: Error, wrong # of args (1) for 'pow' \r\n", kZero, RC_OK},
      {"expr rand(1)", "function: Error, wrong # of args (1) for 'rand' \r\n", kZero, RC_OK},
      {"expr sin(1, 2)", "Error: Wrong number of arguments (2) for function 'sin' \r\n", "0", RC_OK},
      {"expr sin(nosuch(1))", "Error: Improper argument for function sin(,) \r\n", kZero, RC_OK},
      {"expr pow(2, 1001)", "Error: RValue overflow - pow(2,1001) \r\n", kExprFailed, RC_ERROR},
      {"expr acos(2)", "acos(2): Domain error \r\n", kExprFailed, RC_ERROR},
      {"expr asin(-2)", "asin(-2): Domain error \r\n", kExprFailed, RC_ERROR},
      {"expr log(-1)", "log(-1): Domain error \r\n", kExprFailed, RC_ERROR},
      {"expr log10(-1)", "log10(-1): Domain error \r\n", kExprFailed, RC_ERROR},
      {"expr sqrt(4 / 0)", "Integer division by zero (4 / 0) \r\n", kExprFailed, RC_ERROR},
      {"expr sqrt(16", "expr: bracket mismatch: 'sqrt(16' - 1 too many (\n", kExprFailed, RC_ERROR},
  });
}

// The value of rand() varies from run to run, so only its form is checked: fifteen decimals,
// either 0.something or exactly 1.
TEST(ExprFunctions, RandIsAFraction) {
  ScriptOutcome got = RunScript("expr rand()");
  EXPECT_TRUE(std::regex_match(got.result, std::regex("0\\.[0-9]{15}|1\\.0{15}"))) << got.result;
}

// arity gives the argument count for a function name and -1 for an unknown name. Lookup here is
// case-sensitive, unlike inside expr, so POW gives -1 and SQRT is not a funct. funct takes the
// arguments as separate words, and funct error fails with no output.
TEST(ExprFunctions, FunctAndArity) {
  ExpectScriptCases({
      {"arity pow", "", "2", RC_OK},
      {"arity sin", "", "1", RC_OK},
      {"arity rand", "", "0", RC_OK},
      {"arity srand", "", "0", RC_OK},
      {"arity POW", "", "-1", RC_OK},
      {"arity nosuch", "", "-1", RC_OK},
      {"funct sqrt 9", "", "3.000000000000000", RC_OK},
      {"funct pow 2 10", "", "1024.000000000000000", RC_OK},
      {"funct rnd 4 4", "", "4", RC_OK},
      {"funct sqrt -1", "sqrt(-1): Domain error \r\n", "", RC_ERROR},
      {"funct SQRT 9", "funct: SQRT is not a funct \r\n", "", RC_ERROR},
      {"funct nosuch 1", "funct: nosuch is not a funct \r\n", "", RC_ERROR},
      {"funct error 1", "", "", RC_ERROR},
  });
}
}  // namespace
