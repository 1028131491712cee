// The evaluator's caches: compiled scripts kept by text, call sites that remember their
// command, frames searched through a name index, and list texts read once per reader.
// Loops run their bodies at least three times, so every case also runs the kept forms.
#include <gtest/gtest.h>

#include <string>

#include "common/script_harness.h"
#include "console/console.h"
#include "interp/interp.h"
#include "interp/options.h"

namespace {
// A list text long enough to be kept by the list readers' caches.
const std::string kLongList = [] {
  std::string text;
  for (int i = 100; i < 200; ++i) text += std::to_string(i) + (i < 199 ? " " : "");
  return text;
}();

struct Interpreter {
  std::unique_ptr<Interp> owner = quarnCreateInterp();
  Interp* interp = owner.get();
  Interpreter() {
    ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
    quarn_options = QuarnOptions{};
    quarn_options.autoexec = false;  // unknown commands fail instead of running as programs
    quarnRegisterBuiltins(interp);
    ConsoleTakeOutput();
  }
  ~Interpreter() { quarn_current = nullptr; }
  std::string eval(std::string_view script) {
    quarnEval(interp, script);
    return interp->result;
  }
};

// A text changed in place, at the same address and length, is compiled afresh.
TEST(ScriptCache, TextChangedInPlaceRunsTheNewText) {
  Interpreter in;
  std::string script = "set x 1";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(in.eval(script), "1");
  const char* address = script.data();
  script[6] = '2';
  ASSERT_EQ(script.data(), address);
  EXPECT_EQ(in.eval(script), "2");
  script = "set x {a b}";  // and one of another length at the same place
  EXPECT_EQ(in.eval(script), "a b");
}

TEST(ScriptCache, ChangingTextsAndCommands) {
  ExpectScriptCases({
      // A body whose text is rebuilt on every round.
      {"set out {}; for {set i 0} {< $i 4} {incr i} {set body \"lappend out $i\"; eval $body}; set out", "",
       "0 1 2 3", RC_OK},
      // A procedure redefined, renamed or removed between runs of a body that calls it.
      {"proc f {} {return 1}\nproc call_f {} {f}\nset out {}\n"
       "foreach k {1 2 3} {lappend out [call_f]}\n"
       "undef f; proc f {} {return 2}\nforeach k {1 2 3} {lappend out [call_f]}\n"
       "rename f g; proc f {} {return 3}\nforeach k {1 2 3} {lappend out [call_f]}\nset out",
       "", "1 1 1 2 2 2 3 3 3", RC_OK},
      {"proc f {} {return 1}\nproc call_f {} {f}\nforeach k {1 2 3} {call_f}\nundef f\ncall_f",
       "eval: Command or proc 'f' was not found (autoexec is OFF) \r\n", "", RC_ERROR},
      // A command found through a cached site while an alias is added and the original removed.
      {"proc f {} {return 1}\nset out {}\nforeach k {1 2 3 4} {lappend out [f]; if {== $k 2} {alias h f; undef f; "
       "proc f {} {return [h]0}}}\nset out",
       "", "1 1 10 10", RC_OK},
  });
}

// Variables unset and made again, in small frames and in frames searched by index.
TEST(VariableIndex, UnsetAndRecreatedVariables) {
  ExpectScriptCases({
      {"set out {}; for {set i 0} {< $i 3} {incr i} {set v $i; lappend out $v; unset v}; set out", "", "0 1 2",
       RC_OK},
      {"foreach n {a b c d e f g h i j k} {set $n $n}\nset out {}\n"
       "foreach k {1 2 3} {unset c; lappend out [catch {set c}]; set c $k; lappend out $c}\nset out",
       "set: Variable 'c' not found \r\nset: Variable 'c' not found \r\nset: Variable 'c' not found \r\n",
       "1 1 1 2 1 3", RC_OK},
      {"proc p {} {foreach n {a b c d e f g h i j k} {set $n $n}; set out {}\n"
       "foreach k {1 2 3} {unset b; set b $k$k; lappend out $b $k}; return $out}\n"
       "p; p; p",
       "", "11 1 22 2 33 3", RC_OK},
      // A link made with global shadows nothing and is found by index in a large frame.
      {"set g 7\nproc p {} {foreach n {a b c d e f g1 h i j} {set $n 0}; global g; set g [+ $g 1]; return $g}\n"
       "p; p; p",
       "", "10", RC_OK},
  });
}

// List texts shared by two variables, changed through one, and read by readers that differ.
TEST(ListCache, SharedAndChangedLists) {
  const std::string make = "set a {" + kLongList + "}\n";
  const std::string shared = make +
                             "set b $a\nforeach k {1 2 3} {lappend a x$k}\n"
                             "list [llength $a] [llength $b] [lindex $a end] [lindex $b end] [lindex $a 100] "
                             "[lindex $b 99]";
  // The same text read by the depth reader (llength, lindex) and the main reader (lrange):
  // a tab joins words for the first and separates them for the second.
  const std::string readers = make +
                              "set t \"$a\tq\"\nset out {}\n"
                              "foreach k {1 2 3} {lappend out [llength $t] [llength [lrange $t 0 end]] "
                              "[lindex $t end]}\nset out";
  // Texts of one length at one address, changed on every round.
  const std::string rounds = make +
                             "set out {}\nforeach k {1 2 3} {set c \"$a$k\"; lappend out [lindex $c end] "
                             "[llength $c]}\nset out";
  ExpectScriptCases({
      {shared.c_str(), "", "103 100 x3 199 x1 199", RC_OK},
      {readers.c_str(), "", "100 101 199q 100 101 199q 100 101 199q", RC_OK},
      {rounds.c_str(), "", "1991 100 1992 100 1993 100", RC_OK},
  });
}

// Values shared between variables, words, results and procedure arguments: a change made
// through one holder is never seen through another, and kept forms follow the text.
TEST(SharedValues, ChangesThroughOneHolder) {
  const std::string make = "set a {" + kLongList + "}\n";
  const std::string argument = make + "proc f {l} {lappend l x; return [llength $l]}\nlist [f $a] [f $a] [llength $a]";
  const std::string self = make + "append a $a\nlappend a $a\nllength $a";
  const std::string interleaved = make + "set out {}\nforeach k {1 2 3} {lappend a y$k; lappend out [lindex $a end]}\n"
                                  "set out";
  const std::string result = make + "set r [lappend a z]\nlappend a w\nlist [lindex $r end] [lindex $a end]";
  // A long script read as a list by its own commands while it runs.
  const std::string own_list = "set s {set n [llength $s]; " + std::string(300, ' ') + "set m 1}\n"
                               "foreach k {1 2 3} {eval $s}\nlist $n $m";
  ExpectScriptCases({
      {argument.c_str(), "", "101 101 100", RC_OK},
      {self.c_str(), "", "200", RC_OK},
      {interleaved.c_str(), "", "y1 y2 y3", RC_OK},
      {result.c_str(), "", "z w", RC_OK},
      {own_list.c_str(), "", "7 1", RC_OK},
      // A script held in a variable, changed between runs.
      {"set s {set x 1}\nset out [eval $s]\nappend s 0\nlappend out [eval $s]\nset s {set x 3}\nlappend out [eval $s]",
       "", "1 10 3", RC_OK},
      // A body changed by the loop it runs in: the running form finishes, the next run sees the change.
      {"set out {}\nset body {lappend out a; set body {lappend out b}}\nforeach k {1 2 3} {eval $body}\nset out", "",
       "a b b", RC_OK},
  });
}

// Trace lines and missing-variable excerpts come from kept bodies as from fresh ones.
TEST(ScriptCache, HooksSeeCompiledCommands) {
  Interpreter in;
  in.interp->trace_on = true;
  in.interp->trace_names = {"list"};
  in.eval("for {set i 0} {< $i 3} {incr i} {list $i}");
  std::string out = ConsoleTakeOutput();
  for (const char* line : {"Exec 2 (0)> 'list 0'", "Retn 3 (0)> 'list' -> '0'", "Exec 5 (0)> 'list 1'",
                           "Retn 6 (0)> 'list' -> '1'", "Exec 8 (0)> 'list 2'", "Retn 9 (0)> 'list' -> '2'"})
    EXPECT_NE(out.find(line), std::string::npos) << line << " in " << out;
  in.interp->trace_on = false;

  in.eval("proc p {n} {if {== $n 3} {unset n}\n  set y $n}\np 1; p 2; p 3");
  out = ConsoleTakeOutput();
  EXPECT_NE(out.find("eval: No variable 'n' at level 1 near term:\r\n'  {== $n 3} {unset n} set y $n'\r\n"), std::string::npos)
      << out;
}

// Long lists whose kept readings hand out elements with their integers: every reader gets
// the text it always got, and the number that text reads as.
TEST(ListCache, ElementsAndTheirIntegers) {
  ExpectScriptCases({
      // lindex: below and past the first few indices, unread and kept, odd integer texts
      {"set l {007 -0 12 1.5 -5 05 5 {} 3}\n"
       "for {set k 0} {< $k 60} {incr k} {append l \" [% [* $k 7] 11]\"}\n"
       "proc look {l i} {set e [lindex $l $i]; list $e [+ $e 1] [string length $e]}\n"
       "set out {}\n"
       "foreach i {0 3 6 68 0 3 6 -1 69} {lappend out [look $l $i]}\n"
       "set out",
       "",
       "{007 8 3} {1.5 2.500000000000000 3} {5 6 1} {6 7 1} {007 8 3} {1.5 2.500000000000000 3} {5 6 1} "
       "{\\{\\} 1 0} {\\{\\} 1 0}",
       RC_OK},
      // lsort: ties of unequal texts, every kind, a kept reading with and without an empty element
      {"set l {007 -0 12 1.5 -5 05 5 3 b B a}\n"
       "for {set k 0} {< $k 60} {incr k} {append l \" [% [* $k 7] 11]\"}\n"
       "set m \"$l {}\"\n"
       "llength $l; llength $m\n"
       "list [lsort $l -integer] [lsort $l -integer -descending] [lsort l -real] [lsort $l -nocase] [lsort $m] [lsort $m -integer]",
       "",
       "{-5 -0 0 0 0 0 0 a B b 0 1 1 1 1 1.5 1 2 2 2 2 2 3 3 3 3 3 3 3 4 4 4 4 4 5 5 5 5 5 5 05 6 6 6 6 6 6 "
       "7 7 7 7 7 7 007 8 8 8 8 8 9 9 9 9 9 10 10 10 10 10 10 12} {12 10 10 10 10 10 10 9 9 9 9 9 8 8 8 8 8 "
       "7 7 7 007 7 7 7 6 6 6 6 6 6 5 05 5 5 5 5 5 4 4 4 4 4 3 3 3 3 3 3 3 2 2 2 2 2 1 1.5 1 1 1 1 0 0 0 a "
       "B b 0 0 0 -0 -5} {-5 -0 0 0 0 0 0 a B b 0 1 1 1 1 1 1.5 2 2 2 2 2 3 3 3 3 3 3 3 4 4 4 4 4 5 5 5 5 5 "
       "5 05 6 6 6 6 6 6 7 7 7 7 7 7 007 8 8 8 8 8 9 9 9 9 9 10 10 10 10 10 10 12} {-0 -5 0 0 0 0 0 0 007 "
       "05 1 1 1 1 1 1.5 10 10 10 10 10 10 12 2 2 2 2 2 3 3 3 3 3 3 3 4 4 4 4 4 5 5 5 5 5 5 6 6 6 6 6 6 7 7 "
       "7 7 7 7 8 8 8 8 8 9 9 9 9 9 a B b} {-0 -5 0 0 0 0 0 0 007 05 1 1 1 1 1 1.5 10 10 10 10 10 10 12 2 2 "
       "2 2 2 3 3 3 3 3 3 3 4 4 4 4 4 5 5 5 5 5 5 6 6 6 6 6 6 7 7 7 7 7 7 8 8 8 8 8 9 9 9 9 9 B a b} {-5 -0 "
       "0 0 0 0 0 a B b 0 1 1 1 1 1.5 1 2 2 2 2 2 3 3 3 3 3 3 3 4 4 4 4 4 5 5 5 5 5 5 05 6 6 6 6 6 6 7 7 7 "
       "7 7 7 007 8 8 8 8 8 9 9 9 9 9 10 10 10 10 10 10 12}",
       RC_OK},
      // lsort of keys already in order, or in the reverse order
      {"set r {}\n"
       "for {set k 0} {< $k 120} {incr k} {lappend r [- 120 $k]}\n"
       "list [lrange [lsort $r -integer] 0 3] [lrange [lsort $r -integer -descending] 0 3] "
       "[lrange [lsort [lsort $r -integer] -integer] 117 119] [lindex [lsort $r] 0] [lindex [lsort $r -decreasing] 0] "
       "[lindex [lsort $r -real -descending] 119]",
       "",
       "{1 2 3 4} {120 119 118 117} {118 119 120} 1 99 1",
       RC_OK},
      // many integer keys: equal keys of one text, or of several ("5" and "005")
      {"set r {}\n"
       "for {set k 0} {< $k 120} {incr k} {lappend r [- 120 $k]}\n"
       "set d \"$r -5 $r -5 0\"\n"
       "list [lrange [lsort $d -integer -descending] 0 3] [lrange [lsort $d -integer] 0 4] "
       "[lrange [lsort \"$d 005\" -integer] 10 14] [lrange [lsort \"$d 005\" -integer -descending] 228 232]",
       "",
       "{120 120 119 119} {-5 -5 0 1 1} {4 005 5 5 6} {6 6 5 005 5}",
       RC_OK},
      // a sorted list read again: kept with its reading when every element is a plain word
      {"set l {}\n"
       "for {set k 0} {< $k 80} {incr k} {lappend l [% [* $k 37] 101] x$k}\n"
       "set s [lsort $l]\n"
       "set t [lsort $l -integer -descending]\n"
       "set u [lsort \"$l {a b}\"]\n"
       "set o {}\n"
       "foreach w [list $s $t $u] {set i 0; foreach v $w {if {== [% $i 23] 0} {lappend o $v}; incr i}}\n"
       "list [llength $s] [llength $t] [llength $u] [lindex $t 79] [lindex $u 160] $o",
       "",
       "160 160 161 x54 x9 {0 33 6 87 x2 x40 x61 100 72 42 12 x73 x18 x48 0 33 6 87 x19 x4 x60}",
       RC_OK},
      // numbers read from a list sorted by their integers
      {"set n {}\n"
       "for {set k 0} {< $k 120} {incr k} {lappend n [% [* $k 37] 101]}\n"
       "lappend n 007 -0\n"
       "set s [lsort $n -integer]\n"
       "set o {}\n"
       "foreach i {0 1 2 50 121} {lappend o [+ [lindex $s $i] 1]}\n"
       "foreach v $s {append o [== $v 7]}\n"
       "set o",
       "",
       "1 1 1 41 1010000000000110000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000",
       RC_OK},
      // foreach: the variable unset, linked, global, several per round, a break
      {"set l {007 -0 12 1.5 -5}\n"
       "for {set k 0} {< $k 60} {incr k} {append l \" $k\"}\n"
       "llength $l\n"
       "proc p {l} {\n"
       "  set out {}\n"
       "  foreach v $l {lappend out [+ $v 1]; if {== $v 2} {unset v; upvar 0 w v}; set w $v}\n"
       "  foreach {a ::b} $l {if {== $a 11} break; if {== $a 7} {unset a}}\n"
       "  list $out $w $a $::b\n"
       "}\n"
       "p $l",
       "",
       "{8 1 13 2.500000000000000 -4 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 "
       "27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 "
       "60} 59 11 12",
       RC_OK},
  });
}
}  // namespace
