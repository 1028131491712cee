// if, while, do, for, loop, floop, foreach, break and continue.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "control_fixture.h"
#include "interp/interp.h"

namespace {
TEST(If, Clauses) {
  // else and elseif match in any case; when no branch runs, the result is what the last condition
  // left, so 0.0 counts as false yet stays as the result, while 0.5 is true.
  ExpectScriptCases({
      {"if 1 {set r a} else {set r c}", "", "a", RC_OK},
      {"if 0 {set r a} elseif 1 {set r b} else {set r c}", "", "b", RC_OK},
      {"if 0 {set r a} ELSEIF 0 {set r b} Else {set r c}", "", "c", RC_OK},
      {"if 0 {set r a} elseif 0 {set r b} elseif 2 {set r d}", "", "d", RC_OK},
      {"if 0 {set r a} elseif 0 {set r b}", "", "0", RC_OK},
      {"if {set x 0.0} {set r a}", "", "0.0", RC_OK},  // the result the condition left
      {"if 0.5 {set r a}", "", "a", RC_OK},
      {"if 0 {} elsif 1 {set r b}", "if: expected 'elseif' / 'else': found 'elsif' as arg 3...\r\n", "0", RC_ERROR},
      {"if {error bad} {set r a}", "", "bad", RC_ERROR},
      {"if 0 {} elseif {error bad} {set r a}", "", "bad", RC_ERROR},
      {"proc p {} {if 1 {return in}; return out}; p", "", "in", RC_OK},
      {"if 1 {error inner}", "", "inner", RC_ERROR},
  });
  // Each lacks a body after its condition or has a word that no clause takes.
  ExpectArgErrors({"if", "if 1", "if 1 {} x", "if {0} {a} elseif {c2}", "if 0 {} elseif 0 {} x",
                   "if 0 {} else {} else {}"});
}

TEST(While, Loops) {
  // A condition of 0.0 is false; errors in the condition or body, exit and goto leave with their
  // own codes, and a condition that breaks is still judged by its result.
  ExpectScriptCases({
      {"set i 0; while {< $i 3} {incr i}; set i", "", "3", RC_OK},
      {"set n 0; while 0.0 {incr n}; set n", "", "0", RC_OK},
      {"set i 0; set s {}; while 1 {incr i; if {== $i 2} continue; if {> $i 4} break; set s $s$i}; set s", "", "134",
       RC_OK},
      {"set n 0; while {error c} {incr n}", "", "c", RC_ERROR},
      {"while 1 {error b}", "", "b", RC_ERROR},
      {"while 1 {exit 4}", "", "4", RC_EXIT},
      {"while 1 {goto L}", "", "L", RC_GOTO},
      // A condition that returns or breaks is tested as usual.
      {"set n 0; while {set x 1; break} {incr n; if {> $n 2} break}; set n", "", "3", RC_OK},
  });
  ExpectArgErrors({"while 1", "while 1 {} {}"});
}

TEST(Do, Forms) {
  // The body runs before the first test; a middle word other than lowercase until means while, as
  // does the two-word form, so UNTIL stops after one pass; words after the condition are ignored,
  // continue skips the test and break or goto end the loop with RC_OK.
  ExpectScriptCases({
      {"set n 0; do {incr n} while {< $n 3}", "", "1", RC_OK},
      {"set n 0; do {incr n} while {< $n 3}; set n", "", "3", RC_OK},
      {"set n 0; do {incr n} until {== $n 3}; set n", "", "3", RC_OK},
      {"set n 0; do {incr n} {< $n 3}; set n", "", "3", RC_OK},
      {"set n 0; do {incr n} anything {< $n 3}; set n", "", "3", RC_OK},
      {"set n 0; do {incr n} UNTIL {== $n 3}; set n", "", "1", RC_OK},  // only "until" in the middle
      {"set n 0; do while {< $n 3} {incr n}; set n", "", "3", RC_OK},
      {"set n 0; do UNTIL {== $n 3} {incr n}; set n", "", "3", RC_OK},
      {"set n 0; do while 0 {incr n}; set n", "", "1", RC_OK},  // the body runs first
      {"set n 0; do {incr n} {< $n 3} extra words; set n", "", "3", RC_OK},
      // continue skips the test; break and goto end the loop quietly.
      {"set n 0; do {incr n; if {< $n 5} continue; break} 0; set n", "", "5", RC_OK},
      {"set n 0; do {incr n; goto X} 1; set n", "", "1", RC_OK},
      {"proc p {} {do {return r} 1; return no}; p", "", "r", RC_OK},
      {"do {error e} 1", "", "e", RC_ERROR},
      {"do {} {error c}", "", "0", RC_ERROR},
      {"set n 0; do {incr n} {incr n 0; break}; set n", "", "1", RC_OK},
  });
  ExpectArgErrors({"do", "do {}"});
}

TEST(For, Loops) {
  // The body runs once before the condition is first tested, so starting at 5 still appends 5; an
  // empty condition loops until break, and init or step failures get their own messages.
  ExpectScriptCases({
      {"set s {}; for {set i 0} {< $i 3} {incr i} {set s $s$i}; set s", "", "012", RC_OK},
      {"set s {}; for {set i 5} {< $i 3} {incr i} {set s $s$i}; set s", "", "5", RC_OK},
      {"set s {}; for {set i 0} {} {incr i} {if {> $i 2} break; set s $s$i}; set s", "", "012", RC_OK},
      {"set s {}; for {set i 0} {< $i 4} {incr i} {if {== $i 1} continue; set s $s$i}; set s", "", "023", RC_OK},
      {"for {error x} 1 {} {}", "for: Failed to initialise for {error x} \r\n", "x", RC_ERROR},
      {"for {} 1 {error y} {}", "for: Error processing arg 3 (error y) \r\n", "y", RC_ERROR},
      {"for {} {error z} {} {}", "", "z", RC_ERROR},
      {"for {} 1 {} {exit 1}", "", "1", RC_EXIT},
  });
  ExpectArgErrors({"for {} {} {}", "for {} {} {} {} {}"});
}

// With only numbers the loop needs no variable: loop 3 runs three passes, loop 10 3 four, loop -3
// -1 three and loop 0 none.
TEST(Loop, CountedForms) {
  // Counting up stops before the end and leaves i equal to it; counting down runs from the start
  // to just above the end with step -1 whatever step is given. The loop adds its step after each
  // pass, so a body that adds 3 gives 0, 4, 8.
  ExpectScriptCases({
      {"set s {}; loop i 0 3 {set s $s$i}; set s", "", "012", RC_OK},
      {"loop i 0 3 {}; set i", "", "3", RC_OK},
      {"set s {}; loop i 3 0 {set s $s$i}; set s", "", "321", RC_OK},
      {"loop i 3 0 {}; set i", "", "0", RC_OK},
      {"set s {}; loop i 3 0 5 {set s $s$i}; set s", "", "321", RC_OK},  // downwards the step is -1
      {"set s {}; loop i 0 10 3 {set s $s$i}; set s", "", "0369", RC_OK},
      {"set n 0; loop i 2 2 {incr n}; set n", "", "0", RC_OK},
      {"set s {}; loop i 0 10 {set s $s$i; incr i 3}; set s", "", "048", RC_OK},  // the body moves i
      {"loop i 0 3 0 {}", "loop: Invalid increment 0 \r\n", "", RC_ERROR},
      {"set n 0; loop 3 {incr n}; set n", "", "3", RC_OK},
      {"set n 0; loop 10 3 {incr n}; set n", "", "4", RC_OK},
      {"set n 0; loop -3 -1 {incr n}; set n", "", "3", RC_OK},
      {"set n 0; loop 0 {incr n}; set n", "", "0", RC_OK},
      {"set n 0; loop 5 {incr n; if {== $n 2} break}; set n", "", "2", RC_OK},
      {"set s {}; loop i 0 4 {if {== $i 1} continue; set s $s$i}; set s", "", "023", RC_OK},
      {"loop 3 {error e}", "", "e", RC_ERROR},
      {"proc p {} {loop i 0 9 {if {== $i 4} {return $i}}}; p", "", "4", RC_OK},
  });
  ExpectArgErrors({"loop", "loop 3", "loop i 0 1 2 {} x"});
}

TEST(Floop, DoubleSteps) {
  // Values print with 15 decimals; with step 0.5 the body sees 0 and 0.5 and x ends at 1, downward
  // the default step stops after 1, and a body setting x to 4 ends the loop after its next step.
  ExpectScriptCases({
      {"set s {}; floop x 0 1 0.5 {set s \"$s $x\"}; set s", "", " 0.000000000000000 0.500000000000000", RC_OK},
      {"floop x 0 1 0.5 {}; set x", "", "1.000000000000000", RC_OK},
      {"set s {}; floop x 1 0 {set s \"$s $x\"}; set s", "", " 1.000000000000000", RC_OK},
      {"set n 0; floop x 0 2 {incr n}; set n", "", "2", RC_OK},
      {"floop x 0 1 0 {}", "floop: Invalid increment 0 \r\n", "", RC_ERROR},
      {"set n 0; floop x 0 5 {incr n; set x 4}; set n", "", "1", RC_OK},
  });
  ExpectArgErrors({"floop x 0 {}", "floop x 0 1 2 3 {}"});
}

TEST(Foreach, Pairs) {
  // Several variables take consecutive items, short lists pad with empty values, parallel lists
  // run as long as the longest, a braced item stays whole and a trailing -tail is accepted;
  // variables and lists must pair up.
  ExpectScriptCases({
      {"set s {}; foreach a {1 2 3} {set s $s<$a>}; set s", "", "<1><2><3>", RC_OK},
      {"set s {}; foreach {a b} {1 2 3} {set s $s<$a|$b>}; set s", "", "<1|2><3|>", RC_OK},
      {"set s {}; foreach a {1 2 3} b {x y} {set s $s<$a|$b>}; set s", "", "<1|x><2|y><3|>", RC_OK},
      {"set s {}; foreach a {1 2} {b c} {w x y z} {set s $s<$a|$b|$c>}; set s", "", "<1|w|x><2|y|z>", RC_OK},
      {"set s {}; foreach a {{x y} z} {set s $s<$a>}; set s", "", "<x y><z>", RC_OK},
      {"set n 0; foreach a {} {incr n}; set n", "", "0", RC_OK},
      {"set s {}; foreach a {1 2 3 4} {if {== $a 2} continue; if {== $a 4} break; set s $s$a}; set s", "", "13",
       RC_OK},
      {"foreach a {1 2} {error e$a}", "", "e1", RC_ERROR},
      {"set s {}; foreach a {1 2} {set s $s$a} -tail; set s", "", "12", RC_OK},
      {"foreach a {1 2} b {}", "foreach requires matching pairs of lvalue and rvalue (3 found)\r\n", "", RC_ERROR},
  });
  ExpectArgErrors({"foreach a {}", "foreach"});
}

TEST(BreakContinue, OutsideALoop) {
  // Outside any loop break and continue end the script with their codes; inside a substitution
  // [break] yields an empty string and the script goes on.
  ExpectScriptCases({
      {"break; set x 1", "", "", RC_BREAK},
      {"continue; set x 1", "", "", RC_CONTINUE},
      {"set x [break]; set y $x!", "", "!", RC_OK},
  });
}
}  // namespace
