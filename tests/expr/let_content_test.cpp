// let (assignment, steps, list and variable values) and content (text between delimiters).
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "interp/interp.h"

namespace {
// let gives the value of one expression to every named variable, while := stores the remaining
// words as a literal list. += and -= leave six-decimal floats and ++ and -- leave integers: 5 += 1
// gives 6.000000, and a following ++ gives 7. A variable that does not exist yet starts from zero
// under ++. An unknown function on the right leaves the variable unchanged.
TEST(Let, AssignsAndSteps) {
  ExpectScriptCases({
      {"let a b = 1 + 2; list $a $b", "", "3 3", RC_OK},
      {"let c := x {y z}; set c", "", "x {y z}", RC_OK},
      {"let c := x y", "", "x y", RC_OK},
      {"set s 7; let t = {$s}; set t", "", "7", RC_OK},
      {"set arr(k) 3; let u = {$arr(k)}", "", "3", RC_OK},
      {"set a 5; let a += 1", "", "6.000000", RC_OK},
      {"set a 5; let a += 1; let a ++", "", "7", RC_OK},
      {"set a 5; let a -= {1 + 1}", "", "3.000000", RC_OK},
      {"set a 5; set b 1; let a b --; list $a $b", "", "4 0", RC_OK},
      {"let fresh ++", "", "1", RC_OK},
      {"set arr(k) 3; let arr(k) ++; set arr(k)", "", "4", RC_OK},
      {"set a 5; let a += nosuch(1); set a", "", "5", RC_OK},
      {"let a = 1 / 0", "Integer division by zero (1 / 0) \r\n", "", RC_ERROR},
  });
}

// Both with one name and with two names but no operator, let stops with RC_STOP and prints a
// wrong-count message.
TEST(Let, NeedsAnOperator) {
  for (const char* script : {"let a", "let a b"}) {
    ScriptOutcome got = RunScript(script);
    EXPECT_EQ(got.code, RC_STOP) << script;
    EXPECT_NE(got.output.find("Wrong number of args"), std::string::npos) << script;
  }
}

// content counts nesting, so in f(a(b)) the text between the first ( and its matching ) is a(b),
// and inner brackets survive. Delimiters may be escaped characters such as \[ or \t. With "-" as
// the text word and -var, the text is read from the named variable, and a missing variable is an
// error.
TEST(Content, Delimiters) {
  ExpectScriptCases({
      {"content {f(a(b))} ( )", "", "a(b)", RC_OK},
      {"content {x [a [b] c] y} \\[ \\]", "", "a [b] c", RC_OK},
      {"content <x> < >", "", "x", RC_OK},
      {"content <> < >", "", "", RC_OK},
      {"content abc ( )", "", "abc", RC_OK},
      {"content {f()} ( )", "", "f()", RC_OK},
      {"content {(a} ( )", "", "(a", RC_OK},
      {"content a ( )", "", "", RC_OK},
      {"content {a\\tb\\tc} {\\t} {\\t}", "", "b", RC_OK},
      {"set v {<in>}; content - < > -var v", "", "in", RC_OK},
      {"content - < > -var nosuch", "content: Variable 'nosuch' not found \r\n", "", RC_ERROR},
  });
}
}  // namespace
