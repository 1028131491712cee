// struct and the member operators: records of typed fields held by variables.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "interp/interp.h"

namespace {
// Every case starts by defining point with an int x and y, a string label and a double w.
constexpr const char* kPoint = "struct define point {x int y int label string w double}; ";

std::string with_point(const char* script) { return std::string(kPoint) + script; }

// New records start at 0, {} and 0.000000000000000 for the double. set reads 0x10 as 16, =>
// writes, =>> appends so that ab then cd reads abcd, and -> reads. Changing q leaves p at 2, so a
// record copied into another variable is separate.
TEST(StructScripts, DefineNewGetSet) {
  const std::string cases[][2] = {
      {with_point("struct new point p"), "point {x 0 y 0 label {} w 0.000000000000000}"},
      {with_point("struct new point p x 3 label {a b}; struct get p label"), "a b"},
      {with_point("struct new point p; struct set p x 0x10; -> p x"), "16"},
      {with_point("struct new point p; => p w 1.5; struct get p w"), "1.500000000000000"},
      {with_point("struct new point p label ab; =>> p label cd; -> p label"), "abcd"},
      {with_point("struct new point p y 2; set q $p; => q y 7; list [-> p y] [-> q y]"), "2 7"},
      {with_point("struct new point p x 1; proc f {r} {-> r x}; f $p"), "1"},
      {with_point("struct new point p x 1 y 2; struct get p"), "x 1 y 2 label {} w 0.000000000000000"},
      {with_point("struct fields point"), "x int y int label string w double"},
  };
  // Each case runs as its own one-row call, expecting no printed output and RC_OK.
  for (const auto& [script, result] : cases) {
    // The row points into the strings held by cases, which live until the loop ends.
    ScriptCase row{script.c_str(), "", result.c_str(), RC_OK};
    ExpectScriptCases({row});
  }
}

// Here the message is the printed output and the result is empty. A field needs a type and may be
// named only once.
TEST(StructScripts, Errors) {
  const std::string cases[][2] = {
      {with_point("struct new point p; struct set p x abc"), "struct set: Field 'x' takes int values, not 'abc' \r\n"},
      {with_point("struct new point p; -> p z"), "->: Record type 'point' has no field 'z' \r\n"},
      {with_point("set p {1 2}; -> p x"), "->: Variable 'p' does not hold a record \r\n"},
      {"struct new circle c", "struct new: Unknown record type 'circle' \r\n"},
      {"struct define bad {x}", "struct define: Field 'x' needs a type: int, double or string \r\n"},
      {"struct define bad {x int x int}", "struct define: Field 'x' given twice \r\n"},
      {"struct frob a b", "struct: unknown subcommand \"frob\": must be define, fields, get, new or set \r\n"},
  };
  // Each error case runs alone, expecting RC_ERROR.
  for (const auto& [script, output] : cases) {
    ScriptCase row{script.c_str(), output.c_str(), "", RC_ERROR};
    ExpectScriptCases({row});
  }
}
}  // namespace
