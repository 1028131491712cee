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
// lset on a long list replaces the element in the list's text and keeps the list's readings
// for the new text: what later readers see must be what reading the new text gives.
#define LONG_LIST "set l {}; for {set i 0} {< $i 100} {incr i} {lappend l x$i}; lindex $l 7; "
// A word long enough to move the list's text when it goes in.
#define LONG_WORD                                                                                    \
  "gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg" \
  "gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg"
TEST(ListScripts, LsetOnALongListReadsBackAsWritten) {
  ExpectScriptCases({
      {LONG_LIST "lset l 5 new; lset l end zz; lset l 0 a0; lset l 5 n2; "
               "list [lindex $l 0] [lindex $l 5] [lindex $l 6] [lindex $l end] [llength $l]",
       "", "a0 n2 x6 zz 100", RC_OK},
      {LONG_LIST "lset l 3 {p q}; lset l 4 r; lset l 3 s; list [lindex $l 3] [lindex $l 4] [string range $l 0 14]",
       "", "s r {x0 x1 x2 s r x5}", RC_OK},
      {LONG_LIST "lset l 3 {p q}; lset l 9 t; list [lindex $l 3] [lindex $l 9] [string range $l 0 16]", "",
       "{p q} t {x0 x1 x2 {p q} x4}", RC_OK},
      {LONG_LIST "set m $l; lset l 2 q; list [lindex $m 2] [lindex $l 2] [lindex $l 3]", "", "x2 q x3", RC_OK},
      // changes of other lengths, back and forth, read in between and at the end: the list changed
      // where it lies reads as the one changed through copies (another holder of m)
      {LONG_LIST "set m $l; set same 0; set seen {}; "
                 "foreach {i v} {5 long_value 90 a 5 b 3 cc 97 dddd 40 e 3 f 0 " LONG_WORD " 99 h 50 i 2 jj} "
                 "{lset l $i $v; set hold $m; lset m $i $v; if {== $i 97} {lappend seen [lindex $l 98]}}; "
                 "for {set i 0} {< $i 100} {incr i} {incr same [string equal [lindex $l $i] [lindex $m $i]]}; "
                 "list [string equal $l $m] $same $seen [lindex $l 5] [lindex $l 3] [lindex $l 99] [llength $l]",
       "", "1 100 x98 b f h 100", RC_OK},
      {LONG_LIST "set m $l; for {set i 0} {< $i 100} {incr i 7} {set r [lset l $i y$i]}; "
                 "list [string equal $r $l] [lindex $l 98] [lindex $l 99] [string range $l 0 7] [lindex $m 98]",
       "", "1 y98 x99 {y0 x1 x2} x98", RC_OK},
      // thousands of changes of every length and appends, read in between, a copy taken now and
      // then: the list reads as the one rebuilt through lreplace and lrange at every step
      {LONG_LIST "set m $l; set r 7; set same 0; "
                 "for {set k 0} {< $k 3000} {incr k} {"
                 " set r [% [+ [* $r 1103] 12345] 65536]; set i [% $r [llength $l]];"
                 " set v [string repeat z [% $r 7]]y$k;"
                 " if {== [% $k 5] 0} {lappend l $v; lappend m $v; set m [lrange $m 0 end]}"
                 " else {lset l $i $v; set m [lreplace $m $i $i $v]};"
                 " if {== [% $k 3] 0} {incr same [string equal [lindex $l $i] [lindex $m $i]];"
                 "  incr same [== [llength $l] [llength $m]];"
                 "  incr same [string equal [lindex $l end] [lindex $m end]]};"
                 " if {== [% $k 500] 0} {set hold $l; lset l 0 q$k; set m [lreplace $m 0 0 q$k];"
                 "  incr same [string equal [lindex $hold 1] [lindex $l 1]]}}; "
                 "list [string equal $l $m] $same [llength $l] [string length $l]",
       "", "1 3006 700 6395", RC_OK},
      {LONG_LIST "set r {}; foreach k {end end-3 end-99 end-100 end--1 END} {lappend r [lindex $l $k]}; "
                 "lset l 2 yyy; lappend r [lindex $l end] [lindex $l end-97] [llength $l]",
       "", "x99 x96 x0 x0 {} x99 x99 yyy 100", RC_OK},
      {LONG_LIST "lset l 2 {}; lset l 3 u; list [lindex $l 2] [lindex $l 3] [llength $l]", "", "x3 u 99", RC_OK},
      {LONG_LIST "set s 0; lset l 1 5; lset l 2 7; foreach v [lrange $l 1 2] {incr s $v}; set s", "", "12", RC_OK},
      {"set l {  a   b  }; for {set i 0} {< $i 100} {incr i} {append l { c  }}; lset l 1 z; string range $l 0 8", "",
       "a z c c c", RC_OK},
      {LONG_LIST "lset l 100 q", "lset: Element index value >= list element count \r\n", "x7", RC_ERROR},
      {LONG_LIST "lset l -2 q", "lset: Invalid index value -1 \r\n", "x7", RC_ERROR},
  });
}

// lappend to a long list whose reading is kept grows the reading with the text: what later
// readers see must be what reading the new text gives.
TEST(ListScripts, LappendToALongListReadsBackAsWritten) {
  ExpectScriptCases({
      {LONG_LIST "set m $l; set n 0; for {set i 0} {< $i 5} {incr i} {lappend l [+ $i 100]; incr n [llength $l]}; "
                 "lappend l {p q}; lappend l y; list $n [llength $l] [lindex $l 104] [lindex $l end-1] [lindex $l end] "
                 "[llength $m] [lindex $m end] [string length $l]",
       "", "515 107 104 {p q} y 100 x99 417", RC_OK},
  });
}

// lreplace on a long list of bare words splices its text and carries its reading to the result;
// lindex, llength, lrange and lsearch then read the carried reading.
TEST(ListScripts, LreplaceOnALongListReadsBackAsWritten) {
  ExpectScriptCases({
      {LONG_LIST "set l [lreplace $l 2 3 a b c]; list [lindex $l 1] [lindex $l 4] [lindex $l 5] [llength $l] "
                 "[lrange $l 1 5] [lsearch $l x5] [string range $l 0 13]",
       "", "x1 c x4 101 {x1 a b c x4} 6 {x0 x1 a b c x4}", RC_OK},
      {LONG_LIST "set l [lreplace $l 0 1]; set l [lreplace $l end end]; list [lindex $l 0] [lindex $l end] "
                 "[llength $l] [string range $l 0 4] [string length $l]",
       "", "x2 x98 97 {x2 x3} 379", RC_OK},
      {LONG_LIST "set l [lreplace $l 200 200 t]; list [lindex $l 100] [llength $l] [lsearch $l t]", "", "t 101 100",
       RC_OK},
      {LONG_LIST "set l [lreplace $l 1 1 {p q} r]; list [lindex $l 1] [lindex $l 2] [lindex $l 3] [lrange $l 0 2]", "",
       "{p q} r x2 {x0 {p q} r}", RC_OK},
      {LONG_LIST "for {set i 0} {< $i 50} {incr i} {set l [lreplace $l $i $i y$i]}; "
                 "list [lindex $l 49] [lindex $l 50] [lsearch $l y7] [llength $l] [string length $l]",
       "", "y49 x50 7 100 389", RC_OK},
      {LONG_LIST "set m $l; set l [lreplace $l 5 5 q]; list [lindex $m 5] [lindex $l 5]", "", "x5 q", RC_OK},
  });
}
}  // namespace
