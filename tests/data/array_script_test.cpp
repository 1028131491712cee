// Arrays seen from scripts: element stores and reads through set and $name(key), removal
// through array unset and unset, links to arrays, and the quiet (verbose-only) reports.
#include <gtest/gtest.h>

#include "common/script_harness.h"

namespace {
// Setting an element of a scalar turns it into an array holding only that element. Reading a
// missing key with array item gives an empty result and code 0.
TEST(ArrayScript, ElementsThroughSetAndSubstitution) {
  ExpectScriptCases({
      {"set a(1) v; set a(1)", "", "v", 0},
      {"array set a {x 1 y {2 3}}; set r \"$a(x)-$a(y)\"", "", "1-2 3", 0},
      {"set k y; array set a {x 1 y 2}; set a($k)", "", "2", 0},
      {"set x old; set x(a) 1; array get x", "", "a 1", 0},
      {"set a(k) v; array size a", "", "1", 0},
      {"array set b {0 2-3 1 4}; array item b 7 {}", "", "", 0},
      {"array set bells {1 one 2 two}; array item bells 3 {}", "", "", 0},
  });
}

// The result of array unset counts the names removed, not elements: two names give 2. After k is
// removed, array names gives `j ` with a trailing blank. A const array is removed only with
// -const, and a missing name gives 0 with code 1.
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

// With verbose off, a missing array gives code 1 and prints nothing.
TEST(ArrayScript, QuietReportsOutsideVerboseMode) {
  ExpectScriptCases({
      {"array names none", "", "", 1},
      {"array list none", "", "", 1},
      {"array statistics none", "", "", 1},
      {"array item none k", "", "", 1},
  });
}

// Through upvar, storing b in l makes g hold 2 elements. After array unset on l, g still reports
// 1.
TEST(ArrayScript, LinkedArraysShareTheirTable) {
  ExpectScriptCases({
      {"array set g {a 1}; upvar g l; set l(b) 2; array size g", "", "2", 0},
      {"array set g {a 1}; upvar g l; array unset l; array size g", "", "1", 0},
  });
}
}  // namespace
