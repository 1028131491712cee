// proc, sub, the procedure call (binding, frames, the level limit), return and level.
#include <gtest/gtest.h>

#include <string>

#include "common/script_harness.h"
#include "console/console.h"
#include "control/proc.h"
#include "control_fixture.h"
#include "interp/interp.h"

namespace {
TEST(Proc, Binding) {
  ExpectScriptCases({
      {"proc p {a {b 5}} {return <$a|$b>}; p 1", "", "<1|5>", RC_OK},
      // frames kept from a deep recursion serve the next one, each level with its own variables
      {"proc r {n} {set v <$n>; if {< $n 80} {r [+ $n 1]}; set v}; list [r 0] [r 40] [r 79] [r 0]", "",
       "<0> <40> <79> <0>", RC_OK},
      {"proc p {a {b 5}} {return <$a|$b>}; p 1 2", "", "<1|2>", RC_OK},
      {"proc p {a b} {return <$a|$b>}; p", "", "<|>", RC_OK},
      {"proc p {a b} {return <$a|$b>}; p 1 2 3", "", "<1|2>", RC_OK},
      {"proc p {a {b {}}} {return <$a|$b>}; p 1", "", "<1|>", RC_OK},
      {"proc p {{a \"\"}} {return <$a>}; p", "", "<>", RC_OK},
      {"proc p {\"a\"} {return <$a>}; p 1", "", "<1>", RC_OK},
      {"proc p {{a {[+ 1 2]}}} {return $a}; p", "", "3", RC_OK},
      {"set v 9; proc p {{a $v}} {return $a}; p", "", "$v", RC_OK},
      {"proc p {args} {return $args}; p {x y} z", "", "{x y} z", RC_OK},
      {"proc p {args} {return $args}; p {x y}", "", "x y", RC_OK},
      {"proc p {args} {return $args}; p", "", "", RC_OK},
      {"proc p {args} {return $args}; p a {} b", "", "a {} b", RC_OK},
      {"proc p {a args} {return <$a|$args>}; p 1 2 3", "", "<1|2 3>", RC_OK},
      {"proc p {a rest} {return <$a|$rest>}; p 1 2 3", "", "<1|2>", RC_OK},
      {"proc p {{} a} {return <$a>}; p 1 2", "", "<1>", RC_OK},
      // A repeated name takes the later word; a "::" name is bound in the global frame.
      {"proc p {a a} {set r $a; unset a; return $r[info exists a]}; p 1 2", "", "20", RC_OK},
      {"proc p {::g b} {return $b}; p 5 6; set g", "", "5", RC_OK},
      // Records a call lets go of carry nothing into the next call's variables.
      {"proc p {a b} {return <$a|$b>}; proc q {b a} {return <$a|$b>}; p 1 2; q 1 2", "", "<2|1>", RC_OK},
      // Words beyond the fourth are ignored.
      {"proc p {} {return 1} extra; p", "", "1", RC_OK},
  });
}

TEST(Proc, FramesAreLocal) {
  ExpectScriptCases({
      {"set a 1; proc p {} {set a 2}; p; set a", "", "1", RC_OK},
      {"proc p {a} {return [level]}; p 1", "", "1", RC_OK},
      {"proc p {} {level}; proc q {} {p}; q", "", "2", RC_OK},
      {"level", "", "0", RC_OK},
      // A default computed at definition time, not at each call.
      {"set n 0; proc p {{a {[incr n]}}} {return $a}; p; p; set n", "", "1", RC_OK},
      // Locals a loop body removes, makes again or links part way are each found anew.
      {"proc p {} {set s {}; foreach k {1 2 3} {set x $k; append s $x; unset x}; return $s}; p", "", "123", RC_OK},
      {"set g 7; proc p {} {set r [info exists g]; global g; return $r$g}; p", "", "07", RC_OK},
      {"proc p {n} {if {< $n 1} {return $n}; set v $n; p [- $n 1]; return $v}; p 3", "", "3", RC_OK},
  });
}

// A call's frame may be kept for the next call: whatever a call made of its parameters (a
// constant, an array, a new order, a longer list) must not reach the next call.
TEST(Proc, FinishedCallsLeaveNothingBehind) {
  ExpectScriptCases({
      {"proc p {a} {if {eq $a 1} {const a 1 -nocomplain; return c}; set a 2}; p 1; p 3", "", "2", RC_OK},
      {"proc p {a} {if {eq $a 1} {set a(k) v}; array exists a}; p 1; p 2", "", "0", RC_OK},
      {"proc p {a b} {unset a; set a 0; return $a$b}; p 1 2; p 3 4", "", "04", RC_OK},
      {"proc p {a args} {return $a|$args}; p 1 2 3; p x", "", "x|", RC_OK},
      {"proc p {a} {if {eq $a 1} {set x 5}; info exists x}; p 1; p 2", "", "0", RC_OK},
      {"proc p {a} {set x $a; unset a; set a 9; return $x$a}; p 1; p 2", "", "29", RC_OK},
      // A kept frame binds the next call's words, defaults and `args` as a new frame would.
      {"proc p {a {b 5}} {return <$a|$b>}; p 1 2; p 3", "", "<3|5>", RC_OK},
      {"proc p {a b} {return <$a|$b>}; p 1 2; p", "", "<|>", RC_OK},
      {"proc p {a args} {return <$a|$args>}; p 1 2 3; p 4 {x y} z", "", "<4|{x y} z>", RC_OK},
      {"proc p {{} a} {return <$a>}; p 1 2; p 3 4", "", "<3>", RC_OK},
  });
}

// A body that is one `return [command]`: the command's codes, the count of commands and a
// `return` that is not (or no longer) the built-in, as a body run command by command has them.
TEST(Proc, BodyReturningABracketedCommand) {
  ExpectScriptCases({
      {"proc p {a b} {return [+ $a $b]}; p 2 3", "", "5", RC_OK},
      {"proc p {} {return [break]}; set n 0; while {< $n 3} {incr n; p; incr n 10}; set n", "", "11", RC_OK},
      {"proc p {} {return [continue]}; set n 0; while {< $n 3} {incr n; p; incr n 10}; set n", "", "3", RC_OK},
      {"proc p {} {return [return -code error zz]}; list [catch p m] $m", "", "1 zz", RC_OK},
      {"proc p {} {return [error oops]}; p", "", "oops", RC_ERROR},
      {"proc p {} {return [+ 1 2]}; set a [info cmdcount]; p; - [info cmdcount] $a", "", "5", RC_OK},
      {"proc p {} {return [+ 1 2]}; p; rename return ret0; proc return {v} {ret0 <$v>}; p", "", "<3>", RC_OK},
      // the bracketed command takes `return` away before it runs
      {"proc q {} {return [rename return ret9]}; list [catch q m] $m",
       "eval: Command or proc 'return' was not found (autoexec is OFF) \r\n", "1 1", RC_OK},
  });
}

// A body that starts with a guard `if {...} {...}`: the guard's codes, the rest run after it
// (as `return [command]` or as commands of its own), the count of commands, the result the
// guard leaves, a quote of the text before a missing variable, and `return` changed by the
// guard before the rest runs.
TEST(Proc, BodyStartingWithAGuard) {
  ExpectScriptCases({
      {"proc f {n} {if {< $n 2} {return $n}; return [+ [f [- $n 1]] [f [- $n 2]]]}; f 10", "", "55", RC_OK},
      {"proc p {a} {if {== $a 0} {return zero}; set b [+ $a 1]; return [* $b 2]}; list [p 0] [p 3]", "",
       "zero 8", RC_OK},
      {"proc p {a} {if {== $a 1} {incr a 10}; return [+ $a 0]}; list [p 1] [p 2]", "", "11 2", RC_OK},
      {"proc p {n} {if {< $n 2} {return $n}; return [+ $n 0]}; set a [info cmdcount]; p 1; p 5; - [info cmdcount] $a",
       "", "11", RC_OK},
      {"proc p {} {if {nosuch} {return 1}; return 2}; list [catch p m] $m",
       "eval: Command or proc 'nosuch' was not found (autoexec is OFF) \r\n",
       "1 {catch: Exception trapped setting variable arg}", RC_OK},
      {"proc p {} {if 1 {break}; return x}; set n 0; while {< $n 3} {incr n; p; incr n 10}; set n", "", "1",
       RC_OK},
      {"proc p {a} {if {== $a 1} {return -code error bad}; return [+ $a 1]}; list [catch {p 1} m] $m [p 2]", "",
       "1 bad 3", RC_OK},
      {"proc p {} {if {< $nosuch 2} {return 1}; return [+ 1 2]}; p",
       "(96) eval: No variable 'nosuch' at level 1 near term:\r\n' < $nosuch'\r\n", "", RC_ERROR},
      {"proc p {} {if {> 1 2} {return 1}; return [+ 1 [+ $nosuch 1]]}; p",
       "(96) eval: No variable 'nosuch' at level 1 near term:\r\n' + $nosuch'\r\n", "", RC_ERROR},
      // a command that leaves the result as it was (`const`) after a guard that ran nothing
      {"proc p {} {if 0 {}; const k 1}; p", "", "0", RC_OK},
      {"proc p {} {if {+ 0 0} {}; const k [+ 1 1]}; p", "", "2", RC_OK},
      {"proc p {} {if 0 {}; return $nosuch}; p",
       "(96) eval: No variable 'nosuch' at level 1 near term:\r\n' if 0 {}; return $nosuch'\r\n", "",
       RC_ERROR},
      {"proc p {a} {if {== $a 1} {rename return r0; proc return {v} {r0 <$v>}}; return [+ $a 1]}; list [p 2] [p 1]",
       "", "3 <2>", RC_OK},
  });
}

TEST(Proc, DefinitionErrors) {
  ExpectScriptCases({
      {"proc puts {} {}", "proc: 'puts' is already defined \r\n", "", RC_ERROR},
      {"proc p {} {}; proc p {a} {}", "proc: 'p' is already defined \r\n", "", RC_ERROR},
      {"proc p {{a b c}} {}", "proc: Invalid argument 'p' \r\n", "", RC_ERROR},
      {"proc p {{a b c}} {}; is_command p", "proc: Invalid argument 'p' \r\n", "", RC_ERROR},
      {"sub {} {}", "sub: Name may not be empty \r\n", "", RC_ERROR},
      {"sub s {return 7}; s", "", "7", RC_OK},
      {"sub s {}; sub s {}", "proc: 's' is already defined \r\n", "", RC_ERROR},
  });
  ExpectArgErrors({"proc p {}", "proc", "sub s", "return 1 2 3 4"});
}

TEST(Return, CodesAndValues) {
  ExpectScriptCases({
      {"proc p {} {return -code error oops}; p", "", "oops", RC_ERROR},
      {"proc p {} {return -CODE Error}; p", "", "", RC_ERROR},
      {"proc p {} {return x -code break}; p", "", "x", RC_BREAK},
      {"proc p {} {return x -code}; p", "", "x", RC_OK},
      {"proc p {} {return -code 7 L}; p", "", "L", RC_GOTO},
      {"proc p {} {return -code ok v; return never}; p", "", "never", RC_OK},
      {"proc p {} {return; set x 1}; p", "", "", RC_OK},
      {"proc p {} {return -code}; p", "", "-code", RC_OK},
      // return -code 3 acts as break in the caller's loop.
      {"proc p {} {return -code 3}; set n 0; while 1 {incr n; p}; set n", "", "1", RC_OK},
      // At the top level return ends the script.
      {"return 5; set x 1", "", "5", RC_OK},
  });
}

TEST(Proc, CodesFromTheBodyReachTheCaller) {
  ExpectScriptCases({
      {"proc p {} {break}; set n 0; while 1 {incr n; p; incr n}; set n", "", "1", RC_OK},
      {"proc p {} {continue}; set n 0; loop 3 {incr n; p; incr n 100}; set n", "", "3", RC_OK},
      {"proc p {} {foreach a {1 2 3} {if {== $a 2} {return $a}}; return none}; p", "", "2", RC_OK},
      {"proc p {} {while 1 {return in}}; p", "", "in", RC_OK},
      {"proc p {} {stop}; set n 0; while 1 {incr n; p}; set n 99", "", "", RC_STOP},
  });
}

// An alias shares the definition: removing the original leaves it running. A procedure
// removed (clearprocs) or defined anew by its own body runs to its end.
TEST(Proc, AliasSharesTheDefinition) {
  ExpectScriptCases({
      {"proc p {} {rename p {}; return done}; alias q p; q", "", "done", RC_OK},
      {"proc p {} {rename p {}; return done}; alias q p; q; is_command p", "", "0", RC_OK},
      {"proc p {a} {clearprocs; set b $a; return $b[+ 1 1]}; list [p x] [is_command p]", "", "x2 0", RC_OK},
      {"proc p {} {clearprocs; proc p {} {return new}; set v old; return $v}; list [p] [p]", "", "old new", RC_OK},
      {"proc r {n} {if {== $n 0} {clearprocs; return 0}; set v [r [- $n 1]]; return $n$v}; r 3", "", "3210",
       RC_OK},
  });
}

TEST(Proc, RecursionUpToTheLevelLimitAndBack) {
  FramedOutcome ok, over, died;
  RunOnBigStack([&] {
    // n is bound at level n + 1: 999 is the deepest call that fits.
    ok = RunScriptCountingFrames(
        "proc r {n} {if {< $n 999} {return [r [+ $n 1]]}; return [level]}; r 0");
    over = RunScriptCountingFrames("proc r {n} {r [+ $n 1]}; r 0");
    died = RunScriptCountingFrames("proc r {n} {if {== $n 500} {die deep}; r [+ $n 1]}; r 0");
  });
  EXPECT_EQ(ok.outcome.result, "1000");
  EXPECT_EQ(ok.outcome.code, RC_OK);
  EXPECT_EQ(over.outcome.code, RC_ERROR);
  EXPECT_EQ(over.outcome.output, "Stack overflow in proc 'r' at level 1000 (check recursion) \r\n");
  EXPECT_EQ(died.outcome.code, RC_EXIT);
  EXPECT_EQ(died.outcome.output, "deep\r\n");
  for (const FramedOutcome* run : {&ok, &over, &died}) {
    EXPECT_EQ(run->frames_left, 0u);
    EXPECT_TRUE(run->global_current);
  }
}

TEST(Proc, FramesReleasedOnErrors) {
  for (const char* script : {"proc p {} {error boom}; p", "proc p {a} {return -code error $a}; p 1",
                             "proc q {} {nosuch}; proc p {} {q}; p", "proc p {} {exit 2}; p",
                             "proc p {} {goto X}; proc q {} {p}; q"}) {
    FramedOutcome out = RunScriptCountingFrames(script);
    EXPECT_EQ(out.frames_left, 0u) << script;
    EXPECT_TRUE(out.global_current) << script;
  }
}

TEST(ProcCall, NullDefinitionAndLevelLimitDirectly) {
  ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
  auto interp = quarnCreateInterp();
  Value words[1] = {"p"};
  EXPECT_EQ(quarnCommandCallProc(interp.get(), 1, words, nullptr), RC_ERROR);
  auto def = quarnMakeProcDef(interp.get(), "p", "", "");
  for (int i = 0; i < kMaxProcLevel; ++i) quarnPushCallFrame(interp.get(), "x");
  EXPECT_EQ(quarnCommandCallProc(interp.get(), 1, words, def.get()), RC_ERROR);
  EXPECT_EQ(interp->frame_store.size(), static_cast<size_t>(kMaxProcLevel) + 1);  // nothing pushed
  quarnDropCallFrame(interp.get());
  EXPECT_EQ(quarnCommandCallProc(interp.get(), 1, words, def.get()), RC_OK);
  EXPECT_EQ(interp->frame_store.size(), static_cast<size_t>(kMaxProcLevel));
  quarn_current = nullptr;
}
}  // namespace
