// Arrays seen from scripts: element stores and reads through set and $name(key), removal
// through array unset and unset, links to arrays, iteration with array foreach, and the
// quiet (verbose-only) reports.
#include <gtest/gtest.h>

#include "common/script_harness.h"

namespace {
TEST(ArrayScript, ElementsThroughSetAndSubstitution) {
  ExpectScriptCases({
      {"set a(1) v; set a(1)", "", "v", 0},
      {"array set a {x 1 y {2 3}}; set r \"$a(x)-$a(y)\"", "", "1-2 3", 0},
      {"set k y; array set a {x 1 y 2}; set a($k)", "", "2", 0},
      // subscripts of plain text and variables, a kept number among them, a link in a procedure
      {"set i 2; set j x; set k 1.5; set m(2,x) p; set m(1.5) q; set m(x2y) r; set n [+ 1 1]; "
       "proc f {} {upvar i v; global m; return $m($v,x)}; list $m($i,$j) $m($k) $m(x${i}y) $m($n,x) [f]",
       "", "p q r p p", 0},
      {"set x old; set x(a) 1; array get x", "", "a 1", 0},
      {"set a(k) v; array size a", "", "1", 0},
      {"array set b {0 2-3 1 4}; array item b 7 {}", "", "", 0},
      {"array set bells {1 one 2 two}; array item bells 3 {}", "", "", 0},
  });
}

TEST(ArrayScript, UnsetArraysAndElements) {
  ExpectScriptCases({
      {"array set a {k v j w}; array unset a", "", "1", 0},
      {"array set a {k v j w}; array unset a; array exists a", "", "0", 0},
      {"array set a {k v j w}; array unset a(k); array names a", "", "j ", 0},
      {"array set a {k v}; set b 1; array unset a b", "", "2", 0},
      {"array unset none", "", "0", 1},
      {"array unset a()", "array unset: a() Syntax error \r\n", "0", 1},
      {"array_set c {k v} -const; array unset c", "", "0", 1},
      {"array_set c {k v} -const; array unset c -const; array exists c", "", "0", 0},
      {"array set a {k v}; unset a; array exists a", "", "0", 0},
  });
}

TEST(ArrayScript, QuietReportsOutsideVerboseMode) {
  ExpectScriptCases({
      {"array names none", "", "", 1},
      {"array list none", "", "", 1},
      {"array statistics none", "", "", 1},
      {"array item none k", "", "", 1},
  });
}

TEST(ArrayScript, LinkedArraysShareTheirTable) {
  ExpectScriptCases({
      {"array set g {a 1}; upvar g l; set l(b) 2; array size g", "", "2", 0},
      {"array set g {a 1}; upvar g l; array unset l; array size g", "", "1", 0},
  });
}
// array foreach name keyvar ?valuevar? body; the table order is not the insertion order,
// so the cases look at sums, sorted keys or one-element arrays.
TEST(ArrayScript, ForeachVisitsEveryElement) {
  ExpectScriptCases({
      {"array set a {x 1 y 2 z 3}; set s 0; array foreach a k v {+= s $v}; set s", "", "6", 0},
      {"array set a {x 1 y 2 z 3}; set l {}; array foreach a k {lappend l $k}; lsort $l", "", "x y z", 0},
      {"array set a {x 1 y 2 z 3}; set n 0; array foreach a k v {incr n; break}; set n", "", "1", 0},
      {"array set a {x 1 y 2 z 3}; set s 0; array foreach a k v {if {eq $k y} continue; += s $v}; set s", "",
       "4", 0},
      {"array set a {x 1}; array foreach a k v {error boom$k$v}", "", "boomx1", 1},
      {"proc p {} {array set a {x 1}; array foreach a k v {return $k=$v}; return none}; p", "", "x=1", 0},
      {"set k outer; proc p {} {array set a {x 1}; array foreach a k v {}; set k}; p; set k", "", "outer", 0},
      {"array set a {x 1}; array foreach a k v {set a(y) 2}; array size a", "", "2", 0},
  });
}

TEST(ArrayScript, ForeachErrors) {
  ExpectScriptCases({
      {"array foreach none k {set r 1}", "", "", 1},
      {"array foreach none k {set r 1} -nocomplain", "", "", 0},
      {"set plain 1; array foreach plain k {set r 1}", "", "", 1},
  });
  for (const char* words : {"array foreach a k", "array foreach a k v body extra"}) {
    ScriptOutcome out = RunScript(std::string("array set a {x 1}; ") + words);
    EXPECT_EQ(out.code, 6) << words;  // the standard wrong-arguments report
    EXPECT_TRUE(out.output.starts_with("Wrong number of args")) << out.output;
  }
}
}  // namespace
