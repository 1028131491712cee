// List commands inside scripts: words as the evaluator substitutes them, variables updated.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "interp/interp.h"

namespace {
TEST(ListScripts, CommandsWithVariablesAndSubstitution) {
  ExpectScriptCases({
      {"set x {a b}; lappend x c {d e}", "", "a b c {d e}", RC_OK},
      {"lappend x a; lappend x {}; lappend x b; set x", "", "a {} b", RC_OK},
      {"set l [list a {b c} {}]; lindex $l 1", "", "b c", RC_OK},
      {"lindex [list a b c] end-1", "", "b", RC_OK},
      {"lassign {1 2 3} a b; set b", "", "2", RC_OK},
      {"set v {x {y z}}; lset v 1 0 q; set v", "", "x {q z}", RC_OK},
      {"set v {c a b}; lsort v -decreasing", "", "c b a", RC_OK},
      {"set v {a b a}; lremove v a -all -var; set v", "", "b", RC_OK},
      {"llength [split a,b,,c ,]", "", "4", RC_OK},
      {"join [lrange {a b c d} 1 end] +", "", "b+c+d", RC_OK},
      {"lrange {a b} 0 5; set never reached", "lrange: Invalid range value in 0 5 \r\n", "", RC_ERROR},
  });
}
}  // namespace
