// info as a Tcl user writes it, and the one-name variable and procedure queries.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "interp/interp.h"

namespace {
// The loop case checks y before each change: it is absent for i 0 and 1, set after i 1, seen for i
// 2 and 3, unset after i 3 and seen absent at i 4. The global link made at i 4 makes y visible
// again at i 5, giving 0 0 1 1 0 1.
TEST(InfoCommand, Exists) {
  ExpectScriptCases({
      {"set x 1; info exists x", "", "1", RC_OK},
      // a site run again and again, the variable made, unset and made again between runs
      {"proc p {} {set n {}; for {set i 0} {< $i 6} {incr i} {lappend n [info exists y]; "
       "if {== $i 1} {set y 1}; if {== $i 3} {unset y}; if {== $i 4} {global y}}; set n}; set y 0; p",
       "", "0 0 1 1 0 1", RC_OK},
      {"info exists x", "", "0", RC_OK},
      {"set x 1; unset x; info exists x", "", "0", RC_OK},
      {"array set a {k 1}; list [info exists a] [info exists a(k)] [info exists a(m)]", "", "1 1 0", RC_OK},
      {"set g 1; proc p {} {global g; info exists g}; p", "", "1", RC_OK},
      // upvar makes a missing target as an empty variable
      {"proc p {} {upvar 1 nothere z; info exists z}; list [p] [info exists nothere]", "", "1 1", RC_OK},
      {"proc p {} {upvar 1 v z; list [info exists z] [info exists v]}; set v 2; p", "", "1 0", RC_OK},
      {"set x 1; proc p {} {list [info exists x] [info exists ::x]}; p", "", "0 1", RC_OK},
  });
}

// With no pattern, info procs lists only script procedures, and asking about the built-in puts
// gives an empty list.
TEST(InfoCommand, CommandsAndProcsWithPatterns) {
  ExpectScriptCases({
      {"info commands lappen*", "", "lappend", RC_OK},
      {"info commands nosuch*", "", "", RC_OK},
      {"proc zz1 {} {}; proc zz2 {} {}; info commands zz*", "", "zz1 zz2", RC_OK},
      {"proc zz1 {} {}; proc zz2 {} {}; info procs", "", "zz1 zz2", RC_OK},
      {"proc zz1 {} {}; info procs puts", "", "", RC_OK},
  });
}

// info default returns 1 and stores the default, even a list, in v. For an argument without a
// default it returns 0 and empties v, and for an unknown argument it is an error.
TEST(InfoCommand, BodyArgsDefault) {
  ExpectScriptCases({
      {"proc p {a {b 2} args} {return $a}; info body p", "", "return $a", RC_OK},
      {"proc p {a {b 2} args} {return $a}; info args p", "", "a b args", RC_OK},
      {"proc p {a {b 2}} {}; list [info default p b v] $v", "", "1 2", RC_OK},
      {"proc p {a {b {x y}}} {}; info default p b v; set v", "", "x y", RC_OK},
      {"proc p {a {b 2}} {}; list [info default p a v] $v", "", "0 {}", RC_OK},
      {"proc p {a} {}; info default p c v", "info default: Procedure 'p' doesn't have an argument 'c' \r\n", "",
       RC_ERROR},
      {"info body puts", "info body: 'puts' isn't a procedure \r\n", "", RC_ERROR},
      {"info args nosuch", "info args: 'nosuch' isn't a procedure \r\n", "", RC_ERROR},
  });
  // With no procedure name, info args ends with RC_STOP.
  EXPECT_EQ(RunScript("info args").code, RC_STOP);
}

// q calls p, so inside p the level is 2, level 0 gives p's own call words `p 1`, and -1 gives the
// caller q. At global level, 0 is not an accepted level.
TEST(InfoCommand, Level) {
  ExpectScriptCases({
      {"info level", "", "0", RC_OK},
      {"proc p {a {b 2}} {list [info level] [info level 0] [info level -1]}; proc q {} {p 1}; q", "", "2 {p 1} q",
       RC_OK},
      {"proc p {} {info level 1}; proc q {x} {p}; q 7", "", "q 7", RC_OK},
      {"info level 0", "info level: Bad level '0' \r\n", "", RC_ERROR},
      {"proc p {} {info level 5}; p", "info level: Bad level '5' \r\n", "", RC_ERROR},
  });
}

// info vars includes g, linked by global, while info locals leaves it out. At global level, info
// locals is empty.
TEST(InfoCommand, VariableListings) {
  ExpectScriptCases({
      {"proc p {a} {set b 1; global g; list [info vars] [info locals] [info vars b*]}; set g 0; p 1", "",
       "{a b g} {a b} b", RC_OK},
      {"set zq1 1; set zq2 2; info globals zq*", "", "zq1 zq2", RC_OK},
      {"set zq1 1; info locals", "", "", RC_OK},
  });
}

TEST(InfoCommand, InterpreterFacts) {
  ExpectScriptCases({
      {"info patchlevel", "", "1.26", RC_OK},
      {"info complete \"set x [chr 123]\"", "", "0", RC_OK},
      {"info complete {set x {a}}", "", "1", RC_OK},
      {"info script", "", "", RC_OK},
      {"info frob", "info: Unknown subcommand 'frob' \r\n", "", RC_ERROR},
  });
  // cmdcount counts commands run, including itself: set a, set b and info cmdcount give 3.
  ScriptOutcome count = RunScript("set a 1; set b 2; info cmdcount");
  EXPECT_EQ(count.result, "3");
  EXPECT_EQ(RunScript("set a 1; cmdcount").result, "2");
  EXPECT_FALSE(RunScript("info hostname").result.empty());
  EXPECT_FALSE(RunScript("info nameofexecutable").result.empty());
}

// defined is true for commands as well as variables. sizeof gives an array's element count, 2, and
// a string's length, 3. varname reports ::g for a global link and l for the upvar 0 alias m. K
// returns its first argument.
TEST(VariableQueries, OneNameQuestions) {
  ExpectScriptCases({
      {"set x 1; list [defined x] [defined puts] [defined nosuch]", "", "1 1 0", RC_OK},
      {"proc p {} {}; list [is_proc p] [is_proc puts] [is_proc nosuch]", "", "1 0 0", RC_OK},
      {"set x 1; list [is_set x] [is_set y]", "", "1 0", RC_OK},
      {"array set a {k 1}; set s 1; list [is_array a] [is_array s] [is_array n]", "", "1 0 0", RC_OK},
      {"const c 1; set s 1; list [is_const c] [is_const s] [is_const n] [is_static s] [is_static n]", "", "1 0 0 0 0",
       RC_OK},
      {"array set a {k 1 m 2}; set s abc; list [type a] [type s] [sizeof a] [sizeof s]", "", "array auto 2 3", RC_OK},
      {"type nosuch", "type: Variable 'nosuch' not found \r\n", "", RC_ERROR},
      {"set g 1; proc p {} {global g; upvar 0 l m; set l 2; list [varname g] [varname m]}; p", "", "::g l", RC_OK},
      {"set x 5; result", "", "5", RC_OK},
      {"K a b c", "", "a", RC_OK},
      {"set x 1; dummy a b", "", "", RC_OK},
  });
}

// clear returns 2 for the removed a and b and keeps the const c. clearprocs p* removes p1 and p2
// and leaves q.
TEST(VariableQueries, ClearAndClearprocs) {
  ExpectScriptCases({
      {"set a 1; array set b {k v}; const c 3; list [clear] [info exists a] [info exists b] [info exists c]", "",
       "2 0 0 1", RC_OK},
      {"proc p1 {} {}; proc p2 {} {}; proc q {} {}; list [clearprocs p*] [info procs]", "", "2 q", RC_OK},
      {"proc p1 {} {}; clearprocs; info procs", "", "", RC_OK},
  });
}

TEST(Listings, DumpReadsBack) {
  // The dump skips the const e and writes one set or array set line per variable. Values are
  // braced so that $z and [w] stay literal.
  ScriptOutcome dump = RunScript("set a {x y}; set b {}; set c {$z [w]}; array set d {k {1 2}}; const e 1; dump");
  EXPECT_EQ(dump.result, "set a {x y}\nset b {}\nset c {$z [w]}\narray set d {k {1 2}}\n");
  // Evaluating the dump after unset restores both the scalar and the array element.
  ExpectScriptCases({
      {"set a {x y}; array set d {k {1 2}}; set s [dump]; unset a d; eval $s; list $a $d(k)", "", "{x y} {1 2}",
       RC_OK},
  });
}

// walk lists frames from the innermost outward and returns 1 here. checkheap returns 1, including
// when a stack and an upvar link exist.
TEST(Listings, VarsInspectWalk) {
  ExpectScriptCases({
      {"proc p {a} {vars}; p 1", "Variables at level 1:\r\na                        auto       '1'\r\n", "", RC_OK},
      {"proc p {} {vars}; p", "Variables at level 1:\r\n(none)\r\n", "", RC_OK},
      {"proc p {a} {functions p}; p 1", "p {a}\r\n", "", RC_OK},
      {"set x abc; inspect x",
       "Name:   x\r\nType:   auto\r\nLevel:  0\r\nFlags:  -\r\nLength: 3\r\nValue:  'abc'\r\n", "auto", RC_OK},
      {"inspect nosuch", "inspect: Variable 'nosuch' not found \r\n", "", RC_ERROR},
      {"proc p {a} {walk}; p 1",
       "Level 1: p, 1 variables, running 'walk'\r\nLevel 0: (global), 0 variables, running 'p 1'\r\n", "1", RC_OK},
      {"checkheap", "", "1", RC_OK},
      {"stack create s 2; array set a {k 1}; proc p {} {upvar a b; checkheap}; p", "", "1", RC_OK},
  });
}

// The error message quotes the failed condition and adds the optional text after a colon. A
// condition that raises its own error passes that error and its result, inside, straight through.
TEST(Assert, FailingConditionIsAnError) {
  ExpectScriptCases({
      {"assert {== 1 1}", "", "", RC_OK},
      {"assert {== 1 2}", "assert: Assertion '== 1 2' failed \r\n", "", RC_ERROR},
      {"assert {== 1 2} {one is two}", "assert: Assertion '== 1 2' failed: one is two \r\n", "", RC_ERROR},
      {"assert {error inside}", "", "inside", RC_ERROR},
  });
  // With no condition, assert ends with RC_STOP.
  EXPECT_EQ(RunScript("assert").code, RC_STOP);
}
}  // namespace
