// exit, die, stop, halt, resume, call, gosub, goto, goto_block, sleep and ".".
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "console/platform.h"
#include "control/exit.h"
#include "control_fixture.h"
#include "interp/interp.h"
#include "interp/options.h"

namespace {
TEST(Exit, RecordsTheCodeAndEndsTheScript) {
  struct Row {
    const char* script;
    const char* result;
    int exit_code;
  };
  // 0x10 is read as 16 and a non-number as 0; with no word the result from set stays and the code
  // is 0. After catch traps exit 2, die records code 0 and keeps the result 5 that catch left.
  for (const Row& row : {Row{"exit 3; set x 1", "3", 3}, Row{"set x 7; exit", "7", 0}, Row{"exit abc", "abc", 0},
                         Row{"proc p {} {while 1 {exit 0x10}}; p; set x 1", "0x10", 16},
                         Row{"exit 2; die", "2", 2}, Row{"catch {exit 2}; die", "5", 0}}) {
    // The exit code is global and outlives each run, so it is cleared before every row.
    quarn_exit_code.reset();
    ScriptOutcome out = RunScript(row.script);
    EXPECT_EQ(out.code, RC_EXIT) << row.script;
    EXPECT_EQ(out.result, row.result) << row.script;
    EXPECT_EQ(quarn_exit_code, row.exit_code) << row.script;
  }
  quarn_exit_code.reset();
  EXPECT_EQ(RunScript("set x 1").code, RC_OK);
  EXPECT_FALSE(quarn_exit_code.has_value());
}

TEST(Die, WritesTheMessage) {
  // die expands backslash escapes and ends the message with CRLF; without a message the result
  // stays, and -code puts its number in the result.
  ExpectScriptCases({
      {"die {Console too small}; set x 1", "Console too small\r\n", "", RC_EXIT},
      {"die {a\\tb\\r\\nc}", "a\tb\r\nc\r\n", "", RC_EXIT},
      {"set x 1; die", "", "1", RC_EXIT},
      {"die bye -code 7", "bye\r\n", "7", RC_EXIT},
      {"die -code 7", "", "7", RC_EXIT},
      {"proc p {} {foreach a {1 2} {die out}}; p; set x 1", "out\r\n", "", RC_EXIT},
  });
}

TEST(Stop, EndsEveryEvaluation) {
  // stop ignores its words and ends evaluation even from a procedure inside a loop.
  ExpectScriptCases({
      {"stop; set x 1", "", "", RC_STOP},
      {"stop anything at all", "", "", RC_STOP},
      {"proc p {} {stop}; loop 3 {p}; set x 1", "", "", RC_STOP},
  });
}

TEST(Halt, SingleStepOnlyWithBreakpoints) {
  RunScript("");  // a fresh interpreter and options
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get());
  Value halt[1] = {"halt"}, resume[1] = {"resume"};
  CommandEntry* entry = quarnGetCommand(interp.get(), "halt");
  ASSERT_NE(entry, nullptr);
  // Without breakpoints halt returns RC_OK but leaves single stepping off.
  EXPECT_EQ(quarnCallHandler(interp.get(), *entry, 1, halt), RC_OK);
  EXPECT_FALSE(quarn_options.single_step);
  quarn_options.breakpoints = true;
  EXPECT_EQ(quarnCallHandler(interp.get(), *entry, 1, halt), RC_OK);
  EXPECT_TRUE(quarn_options.single_step);
  EXPECT_EQ(quarnCallHandler(interp.get(), *quarnGetCommand(interp.get(), "resume"), 1, resume), RC_OK);
  EXPECT_FALSE(quarn_options.single_step);
  // Options and the current interpreter are globals, so they are reset for later tests.
  quarn_options = QuarnOptions{};
  quarn_current = nullptr;
}

TEST(Call, ProceduresAndCommands) {
  // A break inside a procedure reached by call does not end the caller's while, which stops only
  // at its own break with n at 3; a command's own break passes through.
  ExpectScriptCases({
      {"proc p {a b} {return $a$b}; call p 1 2", "", "12", RC_OK},
      {"proc p {} {break}; set n 0; while 1 {incr n; call p; if {> $n 2} break}; set n", "", "3", RC_OK},
      {"proc p {} {error inner}; call p", "", "inner", RC_ERROR},
      {"call set x 4", "", "4", RC_OK},
      {"call break", "", "", RC_BREAK},
      {"call \"\"", "call: Error calling command \r\n", "", RC_ERROR},
  });
  ExpectArgErrors({"call"});
}

TEST(Gosub, RunsAProcedureWithItsDefaults) {
  // gosub passes no words, so a takes its default 7 and b is empty; -code 3 comes back as
  // RC_BREAK, and built-ins such as set are refused.
  ExpectScriptCases({
      {"proc p {{a 7} b} {return $a<$b>}; gosub p", "", "7<>", RC_OK},
      {"proc p {} {return -code 3}; gosub p", "", "", RC_BREAK},
      {"gosub nope", "gosub: 'nope' is not a valid proc \r\n", "", RC_ERROR},
      {"gosub set", "gosub: 'set' is not a valid proc \r\n", "", RC_ERROR},
  });
  ExpectArgErrors({"gosub"});
}

TEST(Goto, OutsideABlock) {
  // With no enclosing goto_block the label becomes the result and RC_GOTO ends the script.
  ExpectScriptCases({
      {"goto L1; set x 1", "", "L1", RC_GOTO},
  });
  ExpectArgErrors({"goto"});
}

TEST(GotoBlock, Jumps) {
  // Bodies run in label order; a goto in a body finds its label ignoring case (C reaches c), goto
  // {} starts over, return and break end the block with RC_OK, labels are substituted and $this
  // names the running one, and an unknown label is an error with the label as result.
  ExpectScriptCases({
      {"set s {}; goto_block {A {set s ${s}a} B {set s ${s}b}}; set s", "", "ab", RC_OK},
      {"set s {}; goto_block {A {set s ${s}a; goto C} B {set s ${s}b} C {set s ${s}c}}; set s", "", "ac", RC_OK},
      {"set s {}; goto_block {a {set s ${s}a; goto C} c {set s ${s}c}}; set s", "", "ac", RC_OK},
      // goto and gosub pairs jump by exact label; a gosub returns after its target.
      {"set s {}; goto_block {A {set s ${s}a} goto C B {set s ${s}b} C {set s ${s}c}}; set s", "", "ac", RC_OK},
      {"set s {}; goto_block {A {set s ${s}a} gosub S B {set s ${s}b; break} S {set s ${s}s}}; set s", "", "asb",
       RC_OK},
      {"set s {}; goto_block {A {set s ${s}a} gosub S B {set s ${s}b; break} S {set s ${s}s; return}}; set s", "",
       "asb", RC_OK},
      {"set s {}; goto_block {A {set s ${s}a; return} B {set s ${s}b}}; set s", "", "a", RC_OK},
      {"set s {}; goto_block {A {set s ${s}a; break} B {set s ${s}b}}; set s", "", "a", RC_OK},
      {"set n 0; goto_block {A {incr n; if {< $n 3} {goto {}}}}; set n", "", "3", RC_OK},
      {"set x L; goto_block {$x {set r $this}}", "", "L", RC_OK},
      {"goto_block {A {} B {}}", "", "", RC_OK},
      {"goto_block {A {goto L9}}", "goto: label 'L9' not found \r\n", "L9", RC_ERROR},
      {"goto_block {goto L9 A {}}", "goto: label 'L9' not found \r\n", "", RC_ERROR},
      {"goto_block {A {error e} B {set r b}}", "", "e", RC_ERROR},
      {"goto_block {A {exit 1} B {set r b}}", "", "1", RC_EXIT},
      {"goto_block {A}", "goto_block: Invalid argument \r\n", "", RC_ERROR},
      {"goto_block {A b c}", "goto_block: Invalid argument \r\n", "", RC_ERROR},
  });
  ExpectArgErrors({"goto_block"});
}

TEST(Sleep, WaitsOnThePlatformClock) {
  // sleep answers 1 even for negative, zero or non-numeric durations, and the platform tick count
  // moves by at least the time asked.
  RunScript("");
  const uint32_t before = PlatformTickCount();
  ScriptOutcome out = RunScript("sleep 20");
  EXPECT_GE(PlatformTickCount() - before, 20u);
  EXPECT_EQ(out.result, "1");
  ExpectScriptCases({
      {"sleep -5", "", "1", RC_OK},
      {"sleep abc", "", "1", RC_OK},
      {"sleep 0", "", "1", RC_OK},
  });
  ExpectArgErrors({"sleep", "sleep 1 2"});
}

TEST(Dot, FirstCharacter) {
  // . gives the first character of its word; with -var, of the variable's value, or of the name
  // when no such variable exists; -VAR is not the flag, so the name's letter comes back.
  ExpectScriptCases({
      {". hello", "", "h", RC_OK},
      {". {}", "", "", RC_OK},
      {"set v world; . v -var", "", "w", RC_OK},
      {". nothere -var", "", "n", RC_OK},
      {"set v world; . v -VAR", "", "v", RC_OK},
  });
  ExpectArgErrors({"."});
}
}  // namespace
