// Quick forms: commands of plain words run through a built-in's shortcut must leave exactly
// what its handler leaves (result, code, variable), for every text the shortcut may meet;
// integers kept with a text must follow every change of the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/script_harness.h"
#include "console/console.h"
#include "interp/eval.h"
#include "interp/handler_fixture.h"
#include "interp/interp.h"

namespace {
// Runs a command's handler directly (the quick form is the evaluator's to try) and scripts
// through the evaluator.
class QuickFormHandlers : public HandlerTest {
 protected:
  std::pair<std::string, ReturnCode> handler(const std::vector<std::string>& words) {
    interp->result.clear();
    ReturnCode code = run(words);
    return {interp->result, code};
  }
  std::pair<std::string, ReturnCode> eval(const std::string& script) {
    ReturnCode code = quarnEval(interp, script);
    return {interp->result, code};
  }
};

// Texts at and around the edges of what the shortcuts take.
const char* const kOperands[] = {
    "0", "1", "-1", "7", "007", "-0", "+5", " 5", "5 ", "12", "-12", "1.5", "", "abc", "0x10", "&h1f",
    "99999999999999999", "123456789012345678", "-123456789012345678", "1234567890123456789",
    "9223372036854775807", "-9223372036854775808"};

std::string braced(const std::string& text) { return "{" + text + "}"; }

TEST_F(QuickFormHandlers, ComparisonsAndArithmetic) {
  for (const char* op : {"==", "!=", "<", ">", "<=", ">=", "+", "-", "*", "/", "%"}) {
    // a procedure body is kept, so its plain command runs through the shortcut
    eval(std::string("proc q {a b} {") + op + " $a $b}");
    for (const char* a : kOperands)
      for (const char* b : kOperands) {
        const auto expected = handler({op, a, b});
        for (int round = 0; round < 2; ++round)
          EXPECT_EQ(eval("q " + braced(a) + " " + braced(b)), expected) << op << " '" << a << "' '" << b << "'";
        ConsoleTakeOutput();
      }
    eval("undef q");
  }
}

TEST_F(QuickFormHandlers, Steps) {
  for (const char* op : {"incr", "decr", "++", "--"}) {
    eval(std::string("proc q {v} {") + op + " v; return $v}");
    for (const char* start : kOperands) {
      eval("set g " + braced(start));
      auto expected = handler({op, "g"});
      if (expected.second == RC_OK) expected.first = eval("set g").first;
      for (int round = 0; round < 2; ++round)
        EXPECT_EQ(eval("q " + braced(start)), expected) << op << " '" << start << "'";
      ConsoleTakeOutput();
    }
    eval("undef q");
  }
}

TEST(QuickForms, KeptIntegersFollowTheirText) {
  ExpectScriptCases({
      // a text read as an integer, then changed in place
      {"proc p {} {set x 5; set out [< $x 6]; append x 0; lappend out [< $x 6] [+ $x 1]}\np", "", "1 0 51", RC_OK},
      // a copy changed apart from its source
      {"proc p {} {set x 7; set y $x; + $y 0; append y 1; list [+ $y 0] [+ $x 0]}\np", "", "71 7", RC_OK},
      // a stepped value shared, then stepped again
      {"proc p {} {set x 41; incr x; set y $x; incr x; list $x $y [- $x $y]}\np", "", "43 42 1", RC_OK},
      // carries and signs the in-place step leaves to the full path
      {"proc p {} {set out {}; foreach s {9 19 10 0 -1 1 099} {set a $s; set b $s; incr a; decr b; "
       "lappend out $a $b}; return $out}\np",
       "", "10 8 20 18 11 9 1 -1 0 -2 2 0 100 98", RC_OK},
      // an integer result turned into a list and back
      {"proc p {} {set r [+ 20 3]; lappend r 4; list [llength $r] [lindex $r 0]}\np", "", "2 23", RC_OK},
  });
}

TEST(QuickForms, NamesAndVariablesSeenAfresh) {
  ExpectScriptCases({
      // a comparison under another name reads that name; a procedure put in its place runs
      {"alias less <\nproc p {} {set z 0; list [less 1 2] [> 2 1] [less $z 1]}\np", "", "0 1 0", RC_OK},
      {"proc p {} {set out {}; foreach k {1 2 3} {lappend out [+ $k 1]; if {== $k 2} {undef +; "
       "proc + {a b} {return sum}}}; return $out}\np",
       "", "2 3 sum", RC_OK},
      // a local read through the remembered record, then hidden by a link of the same name
      {"set x 100\nproc p {} {set x 1; set out {}; foreach k {1 2 3} {lappend out [+ $x 0]; if {== $k 1} "
       "{unset x; global x}}; return $out}\np",
       "", "1 100 100", RC_OK},
      // a link stepped through the full path changes its target
      {"set n 5\nproc p {} {global n; incr n; incr n}\np\nset n", "", "7", RC_OK},
      // lookups remembered across calls and recursion, beside links made in some calls only
      {"proc f {n} {if {< $n 2} {return $n}; set m [- $n 1]; + [f $m] $n}\nlist [f 5] [f 3]", "", "15 6", RC_OK},
      {"proc g {n} {if {> $n 0} {upvar 1 n up; set r [list $n $up]; g [- $n 1]; return $r}; return done}\n"
       "proc h {n} {g $n}\nlist [h 2] [h 3] [g 0]",
       "", "{2 2} {3 3} done", RC_OK},
      // a local made plain in some calls and a link in others, at the same place
      {"proc p {flag} {if {$flag} {upvar 1 y m} else {set m 1}; set r $m; incr m; return $r}\n"
       "set y 7\nlist [p 0] [p 1] [p 0] [p 1] $y",
       "", "1 7 1 8 9", RC_OK},
      // a variable recorded by a call and reused by the next: no value carried over
      {"proc p {v} {if {== $v 1} {set w 9}; list [catch {set w}] $v}\nlist [p 1] [p 2]",
       "set: Variable 'w' not found \r\n", "{0 1} {1 2}", RC_OK},
  });
}

// Scripts whose every command could take a quick form, run with and without them.
TEST(QuickForms, ScriptsRunAlikeWithAndWithoutThem) {
  const char* const scripts[] = {
      // set: new, existing, element, link, constant, "-", empty name, itself, a long value
      "proc p {} {set a 1; set a; set a 2; set b; set c(1) x; set c(1); set d -; set - 5; set {} 1}\np",
      "set g 1\nproc p {} {global g; set g 2; set g}\nlist [p] $g",
      "proc p {} {const k 5; set k 6}\np",
      // new locals: plain names, a global name, a name of other characters, made again next call
      "proc p {n} {set fresh $n; set n2 [+ $n 1]; set ::gv 3; set a.b x; set _u [list $fresh $n2 ${a.b}]}\n"
      "list [p 1] [p 2] $gv",
      "proc p {} {set x abc; set x $x; set y $x; append x d; list $x $y}\np",
      // ${name} words: plain, linked, global, a name with a blank, inside words and brackets, missing
      "set i 3\nset {a b} sp\nproc p {} {upvar i j; set k 1; set {c d} 2; list ${j} ${k} ${::i} \"x${j}y${k}\" "
      "[+ ${j} ${k}] ${c d} ${::a b}}\nlist [p] [catch {set y ${nope}} e] $e",
      // steps through a link to a variable, to an element, and through global
      "set x 1\nset a(k) 1\nset z 10\nproc p {} {upvar x y; incr y 5; incr y; upvar a(k) e; incr e; global z; "
      "incr z -2; decr z; list $y $e $z}\nlist [p] $x $a(k) $z",
      "proc p {l} {set m $l; lappend m z; list [llength $l] [llength $m]}\np [string repeat {a } 100]",
      "proc p {} {set v 1; variable v 2; = v 3; set v}\np",
      // a command of many words: an if chain, a later body read from a variable a condition changes
      "proc c {v} {if {< $v 10} {set r 1} elseif {< $v 20} {set r 2} elseif {< $v 40} {set r 3} elseif {< $v 80} "
      "{set r 4} elseif {< $v 160} {set r 5} else {set r 6}}\nlist [c 5] [c 15] [c 39] [c 79] [c 100] [c 500]",
      "proc p {} {set b {set r late}; if {[set b {set r early}; < 1 0]} {} elseif {== 1 0} {} elseif {< 1 0} {} "
      "elseif {< 1 0} {} elseif {< 1 0} {} else $b}\np",
      // steps: links, elements, constants, missing and non-numeric variables, options
      "set n 5\nproc p {} {global n; incr n; decr n; incr n}\nlist [p] $n",
      "proc p {} {set a(1) 4; incr a(1); set b x; incr b}\np",
      "proc p {} {const c 1; incr c; incr nosuch}\np",
      "proc p {} {set i 9; incr i 2; incr i -unsigned; ++ i; -- i}\np",
      // arithmetic and comparison: argument counts, options, non-numbers, floats
      "proc p {} {set a 3; set b 4; list [+ $a $b] [- $a] [* $a $b 8] [< $a $b -unsigned] [== $a] [+ $a 1.5]}\np",
      "proc p {} {set a -3; set b abc; list [< $a $b] [> $b $a] [+ $b 1] [- 1 0x10]}\np",
      "proc p {} {set a 17; set b -5; list [/ $a $b] [% $a $b] [/ -17 5] [% -17 5] [% $a 1.5] [/ $a 2 3]}\np",
      "proc p {} {set a 17; list [catch {/ $a 0}] [% $a 0]}\np",
      // 19-digit results kept as numbers: wrapping, comparing, dividing, the two faults
      "proc p {} {set m [- -9223372036854775807 1]; set w [* 3037000500 3037000500]; list $m [+ $w $w] "
      "[< $w $m] [% $w 7] [/ $w -3] [== $w [string trim $w]] [catch {/ $m -1}] [catch {% $m -1}]}\np",
      // a loop's condition and step as scripts of one command: numbers, texts, a missing variable
      "proc p {} {set i 0; set s {}; while {< $i 3} {incr i}; while {< $s aaa} {append s a}; "
      "for {set j 5} {> $j 0} {incr j -2} {}; list $i $s $j [catch {while {< $nosuch 1} {}}]}\np",
      // lindex: kept and written integer indices, signs, zeros, past either end, nested and
      // short lists, end forms, index lists; a long list read once and kept
      "proc p {l} {set i 1; list [lindex $l $i] [lindex $l [+ $i 1]] [lindex $l 007] [lindex $l -1] "
      "[lindex $l 99] [lindex $l [- 0 1]] [lindex $l end] [lindex $l {1 0}] [lindex $l] [lindex $l 1.5]}\n"
      "list [p {a {b c} d}] [p {{x y}}] [p {}] [p {a \"b c\" {d}}]",
      "proc p {} {set l [string repeat {ab } 200]; set n 0; foreach i {0 5 399 400 -3} {append n [lindex $l $i]}; "
      "list $n [llength $l] [llength {a {b} \"c d\"}] [llength {}] [catch {llength}]}\np",
      // lappend: new, empty, linked, element and constant variables, words needing braces, itself
      "proc p {} {set l {}; lappend l a {b c} {} \\{; lappend l $l; lappend m 1; set a(1) x; lappend a(1) y; "
      "list $l $m $a(1)}\np",
      "set g {1 2}\nproc p {} {global g; lappend g 3; lappend g; const k 1; list [catch {lappend k 2}] $g}\nlist [p] $g",
      // append: -return, element, missing, linked and constant variables, itself, several words
      "proc p {} {set s ab; append s c d; append s $s; set t x; append t $t $t; append s e -RETURN}\np",
      "set g a\nproc p {} {global g; append g b; append n 1; set a(k) v; append a(k) w; const c 1; "
      "list [catch {append c 2}] $g $n $a(k)}\nlist [p] $g",
      // string length/index/range/equal: -var, out of range, end forms, missing words, extra words
      "proc p {} {set s hello; set i 1; list [string length $s] [string length $s -var] [string index $s $i] "
      "[string index $s 9] [string range $s $i end] [string range $s 2 1] [string range $s 0 end-1] "
      "[string equal $s hello] [string equal $s x y] [string index s 0 -var]}\np",
      "proc p {} {set s abc; list [catch {string range $s -1 2}] [catch {string index $s 5}] [catch {string index $s -1}] "
      "[catch {string range $s 0 end--2}] [string length $s extra]}\np",
      // a number passed to a procedure, its text written only where something reads it
      "proc q {a b} {list [+ $a $b] $a [string length $b]}\nproc p {} {set i 41; incr i; q $i [* $i 2]}\np",
      "set g 5\nproc q {::g} {set g}\nproc p {} {q [+ 1 2]}\nlist [p] $g",
      // bracketed words: taken in order (a variable read before a later bracket changes or
      // removes it), the command looked up after them, a name or value from a bracket,
      // codes and errors from a bracket, an unknown command
      "proc p {} {set x 1; list $x [set x 2] $x [unset x]}\np",
      "proc foo {a} {return old}\nproc p {} {foo [undef foo; proc foo {a} {return new$a}]}\nlist [p] [p]",
      "proc p {} {set a 1; set b 5; foreach n {a b c} {set [string index $n 0] [+ $b 1]; incr [set n]}; list $a $b $c}\np",
      "proc p {} {set out {}; foreach k {1 2 3} {lappend out [continue] $k}; set out}\np",
      "proc p {} {set x [return 5]; set x 7}\np",
      "proc p {} {set x [nosuch 1]; set y 2}\np",
      "proc p {} {nosuch [+ 1 2] $x}\nlist [catch p] [p]",
      "proc p {} {set s [string range [string repeat ab 3] 1 [- [string length abcd] 1]]XY}\np",
      // runs of direct commands: the last one's value as the result, the count, a new local,
      // one in the middle that declines
      "proc p {} {set c [info cmdcount]; set a 1; set b 2; incr a; + $a $b; set d [info cmdcount]; - $d $c}\n"
      "list [p] [p]",
      "proc p {x} {set a $x; set b 2; < $a $b}\nproc q {} {set a 4; set fresh 7}\nproc r {} {set a 3; * $a $a}\n"
      "list [p 1] [p 5] [q] [q] [r] [r]",
      "proc p {} {set a 1; set b x; incr b; set c 3}\nlist [catch p m] $m [catch p m] $m",
      "proc p {} {set a 1; set b 0; / $a $b; set c 3}\nlist [catch p m] [catch p m]",
      // a run whose later commands are first reached on a later call, a command of a run
      // replaced between calls
      "proc p {x} {set a 1; incr x; set c 3; + $c $x}\nlist [catch {p abc}] [p 5] [p 6] [p 7]",
      "proc p {} {set a 1; incr a; set b $a}\nset r [p]\nrename incr inc2\nproc incr {v} {return replaced}\n"
      "list $r [p] [rename incr {}] [rename inc2 incr] [p]",
      // a script that starts with direct commands, the rest run after them: empty commands,
      // a command that leaves the result as it is, an error after them
      "proc p {} {\n\n  set a 1;; set b 2\n\n  incr a\n}\nproc q {} {set a 5; foreach x {} {}}\nlist [p] [p] [q] [q]",
      "proc p {} {\n  set a 1\n  nosuch $a\n}\nlist [catch p m] $m [catch p m] $m",
      "set n 0\nwhile {< $n 3} {incr n; set m $n; lappend l $m}\nforeach x {1 2} {set y $x\nincr y; lappend l $y}\nset l",
      // brackets of integer arithmetic within brackets: every command counted, a fault, a
      // missing or non-integer variable or a link deep inside, a comparison as a word and as
      // the value, a command of the tree replaced between runs
      "proc p {x} {set c [info cmdcount]; set y [% [+ [* $x 1103515245] 12345] 2147483648]; "
      "list $y [- [info cmdcount] $c] [+ [< $x 3] [== [- $x 1] 0]] [> [+ $x 1] [* 2 $x]]}\nlist [p 1] [p 7]",
      "proc p {x} {list [catch {+ 1 [/ 5 [- $x $x]]}] [catch {+ 1 [- $nosuch 1]}] [+ 1 [- $x 0.5]] [+ [- $x abc] 1]}\n"
      "catch {p 3} m\nset m",
      "set g 4\nproc p {} {global g; upvar 0 g h; list [+ [* $g 2] [- $h 1]] [* [+ $g $g] [% 9223372036854775807 $h]]}\np",
      "proc p {x} {+ [* $x 2] 1}\nset a [p 3]\nrename * times\nproc * {a b} {return $a$b}\n"
      "list $a [p 3] [rename * {}] [rename times *] [p 3]",
      // if: counted before its body runs, return and loop codes from a body, a false condition
      // without else, elseif and else chains, a misspelt elseif, too few words, a body word read
      // from a variable the condition changes or removes, an error inside a body, the level
      "proc p {} {set c [info cmdcount]; if {< 1 2} {set d [- [info cmdcount] $c]}}\nlist [p] [p]",
      "proc p {x} {if {> $x 1} {return big} elseif {== $x 1} {return one} else {return small}; return none}\n"
      "list [p 5] [p 1] [p 0]",
      "if {== 1 1} {return 3}\nset x 2",
      "set o {}\nforeach i {1 2 3 4} {if {== $i 2} {continue}; if {== $i 4} {break}; lappend o $i}\nset o",
      "proc p {} {if {< 2 1} {set x 1}}\nproc q {} {if {string equal a b} {}}\nlist [p] [q]",
      "list [catch {if {== 1 2} {} elsif {== 1 1} {set y 1}} m] $m [catch {if {== 1 1}} m] $m",
      "proc p {} {set b {set r old}; if {set b {set r new}; + 1 0} $b; set c {set s old}; "
      "if {unset c; + 1 0} $c; list $r $s}\np",
      "proc p {} {if {== 1 1} {\n  nosuch 1\n}}\nlist [catch p m] $m [catch p m] $m",
      "proc p {} {if {== 1 1} {info level 0}}\nproc q {} {if {== 1 1} {walk}}\nlist [p] [q]",
      // runs of direct commands with trees for words: counted, a comparison's flag, one that
      // declines, a link inside, an error after them, a command of a tree replaced
      "proc p {x} {set c [info cmdcount]; set y [* $x 3]; incr y [+ $x 1]; set z [< $y 10]; "
      "set w [- [info cmdcount] $c]; list $y $z $w}\nlist [p 1] [p 2] [p 5]",
      "proc p {x} {set a [+ $x 1]; set b [* $x 2]; set c 3; list $a $b $c}\nlist [p 1] [p 2] [p abc] [p 4]",
      "set g 4\nproc p {} {global g; set a [+ $g 1]; set b [* $a 2]}\nlist [p] [p]",
      "proc p {x} {\n set a [+ $x 1]\n set b [* $a 2]\n nosuch $b\n}\nlist [catch {p 1} m] $m [catch {p 2} m] $m",
      "proc p {x} {set y [* $x 2]; set z $y}\nset a [p 3]\nset a [p 3]\nrename * times\nproc * {a b} {return $a$b}\n"
      "list $a [p 3] [rename * {}] [rename times *] [p 3]",
      // loops whose pieces are single direct commands, run as tight loops: the count, the
      // loop's result, a piece that declines after some rounds (a step past the plain integers),
      // an arithmetic condition, an empty body, an error after the loop
      "proc p {n} {set c [info cmdcount]; set s 0; for {set i 0} {< $i $n} {incr i} {incr s $i}; "
      "list $s $i [- [info cmdcount] $c]}\nlist [p 5] [p 0] [p 1]",
      "proc p {} {set c [info cmdcount]; set n 1000000000000000003; "
      "for {set i 999999999999999997} {< $i $n} {incr i} {}; list $i [- [info cmdcount] $c]}\nlist [p] [p]",
      "proc p {} {set n 4; set k 0; set r [while {- $n $k} {incr k}]; set i 0; list $k $r [while {< $i 3} {incr i}]}\n"
      "list [p] [p]",
      "proc p {} {\n for {set i 0} {< $i 3} {incr i} {incr j}\n nosuch\n}\nlist [catch p m] $m [catch p m] $m",
      // a body of several direct commands: one that declines in the middle (a link, a text
      // stepped), the rest of the body run after it, trees in it
      "set g 0\nproc p {} {global g; set c [info cmdcount]; set i 0; "
      "while {< $i 3} {incr i; set g $i; set k [* $i 2]}; list $g $k [- [info cmdcount] $c]}\nlist [p] [p] $g",
      "proc p {} {set i 0; while {< $i 3} {incr i; set y abc; incr y}}\nlist [catch p m] $m [catch p m] $m",
      "proc p {n} {set s 0; for {set i 0} {< $i $n} {incr i} {set d [* $i $i]; incr s $d; set e [< $s 20]}; "
      "list $s $d $e}\nlist [p 4] [p 6]",
      // lindex taken by the evaluator where a long list's reading is kept: as a command, as a
      // word of a run (with a tree for its index), elements written as numbers and not, past
      // either end, a list of one element, a short list, the list changed in the same run
      "proc p {} {set l {}; for {set i 0} {< $i 120} {incr i} {lappend l $i 007 -0 x{y}}; set s 0; "
      "for {set i 0} {< $i 480} {incr i} {incr s [string length [lindex $l $i]]}; set e [lindex $l 0]; "
      "set f [lindex $l [* 2 3]]; set g [lindex $l [- 0 1]]; set h [lindex $l 480]; list $s $e $f $g $h}\nlist [p] [p]",
      "proc p {} {set l [string repeat {a } 200]; set m [list [string repeat x 300]]; set t {1 2 3}; "
      "set a [lindex $l 199]; set b [lindex $m 0]; set c [lindex $t 1]; set l {}; list $a [string length $b] $c}\n"
      "list [p] [p]",
      "proc p {} {set l [string repeat {12 } 100]; set s 0; for {set i 0} {< $i 100} {incr i} "
      "{set v [lindex $l $i]; incr s $v; set l [string repeat {3 } 100]}; list $s $v}\nlist [p] [p]",
      // lappend taken by the evaluator: numbers, words needing braces, the list itself, a
      // result that holds the list while it grows, a run and a loop of them
      "proc p {} {set l {}; set m x; for {set i 0} {< $i 5} {incr i} {lappend l $i; lappend l {a b}; lappend m {[a]}; "
      "lappend l $l}; list $l $m}\nlist [p] [p]",
      "proc p {} {set l a; set r [lappend l b]; lappend l c; set s $l; lappend l d; list $r $s $l}\nlist [p] [p]",
      // string index and string equal taken by the evaluator, also as a condition's bracket:
      // every position, past either end, a number as the index, a loop body between line ends
      "proc p {} {set s abcxax; set n 0; set o {}; for {set i 0} {< $i 6} {incr i} {\n"
      "  if {string equal [string index $s $i] x} {incr n}\n  append o [string index $s $i]\n}\n"
      "list $n $o [catch {string index $s 6}] [catch {string index $s -1}] [string equal $n 2] [string index 123 [- 2 1]]}\n"
      "list [p] [p]",
      // string length and string range taken by the evaluator, nested in a run's bracket:
      // ranges past the end, empty, reversed, a negative first, end forms, a number's length
      "proc p {} {set s abcdefg; set n 0; for {set i 0} {< $i 9} {incr i 2} "
      "{incr n [string length [string range $s $i [+ $i 1]]]}; list $n [string range $s 5 99] [string range $s 4 2] "
      "[string range {} 0 0] [catch {string range $s -1 2}] [string range $s 1 end-1] [string length [* 25 4]]}\n"
      "list [p] [p]",
      // return at the top and in procedures, with and without a value
      "proc p {} {return}\nproc q {} {return 7}\nlist [p] [q]",
      "return 5",
      "set x 1\nreturn\nset x 2",
      // a script of one command called straight on its words: procedures and other commands
      // from brackets and loop bodies, their codes, a missing or linked variable as a word, a
      // procedure that replaces itself, the count, an error's place and the levels inside
      "proc add {a b} {return [+ $a $b]}\nproc p {} {set s 0; for {set i 0} {< $i 4} {incr i} {set s [add $s $i]}; "
      "list $s [info cmdcount]}\nlist [p] [p]",
      "proc g {} {return first}\nproc f {} {g}\nproc h {} {rename g {}; proc g {} {return second}}\n"
      "list [f] [h] [f]",
      "proc lv {} {info level}\nproc p {} {list [lv] [llength [info level 0]]}\nlist [p] [lv]",
      "proc p {} {set n 0; while {< $n 9} {incr n; if {> $n 2} {break}}; set r [catch {nosuch_cmd}]; list $n $r}\np",
      "proc p {} {set l {}; foreach v {a b} {lappend l [string toupper $v]}; list $l [catch {string toupper $gone}]}\np",
      "proc bad {} {error {went wrong}}\nproc p {} {set x [bad]}\nlist [catch {p} m] $m",
      "set g 5\nproc p {} {upvar g h; list [string length $h] [format %d $h]}\np",
      "goto_block {A {goto L9}}",
      "proc p {} {return -code break}\nset n 0\nwhile 1 {incr n; p}\nset n",
      "proc p {} {return x}\nset r [p]\nreturn [p]",
      // a loop whose body is a guard `if {test} {body}`: a flag and an integer as the test, a
      // test never true, the count and the loop's result, a body that declines once the counter
      // passes the plain integers, a while loop, guards that are not one (else, a break, a
      // variable as the body word)
      "proc p {} {set s axbxxc; set n 0; set r [for {set i 0} {< $i 6} {incr i} "
      "{if {string equal [string index $s $i] x} {incr n}}]; list $n $r [info cmdcount]}\nlist [p] [p]",
      "proc p {} {set n 0; set m 0; for {set i 0} {< $i 9} {incr i} {if {% $i 3} {incr n}}; "
      "for {set i 0} {< $i 9} {incr i} {if {> $i 99} {incr m}}; list $n $m [info cmdcount]}\nlist [p] [p]",
      "proc p {} {set n 999999999999999990; for {set i 0} {< $i 20} {incr i} {if {> $i 2} {incr n 1}}; "
      "list $n [info cmdcount]}\nlist [p] [p]",
      "proc p {} {set i 0; set n 0; while {< $i 5} {if {== 1 1} {incr i}}; list $i [info cmdcount]}\nlist [p] [p]",
      "proc p {} {set n 0; set b {incr n}; for {set i 0} {< $i 5} {incr i} {if {> $i 1} {incr n} else {incr n 2}}; "
      "for {set i 0} {< $i 5} {incr i} {if {> $i 2} {break}}; for {set i 0} {< $i 5} {incr i} {if {> $i 2} $b}; "
      "list $n $i}\nlist [p] [p]",
      "set n 0\nfor {set i 0} {< $i 4} {incr i} {if {> $i 0} {incr n}}\nerror \"after $n\"",
      // foreach rounds run directly: a guard and a run as the body, two variables and two
      // lists, a body that unsets or links its variable, an empty body, the count
      "proc p {l} {set max 0; set t 0; foreach v $l {if {> $v $max} {set max $v}}; foreach v $l {incr t $v; incr t}; "
      "list $max $t [info exists v] [info cmdcount]}\nlist [p {3 9 2 12 5}] [p {}] [p 7]",
      "proc p {} {set s {}; foreach {a b} {1 2 3 4 5} c {x y} {lappend s $a; lappend s $b; lappend s $c}; "
      "foreach v {1 2 3} {}; list $s $v [info cmdcount]}\nlist [p] [p]",
      "proc p {} {set n 0; foreach v {1 2 3 4} {incr n $v; unset v}; set g 0; foreach w {5 6 7} {incr n $w; unset w; upvar 0 g w}; "
      "list $n $g [info exists v]}\nlist [p] [p]",
  };
  for (const char* script : scripts) {
    quarn_quick_forms = false;
    const ScriptOutcome plain = RunScript(script);
    quarn_quick_forms = true;
    const ScriptOutcome quick = RunScript(script);
    EXPECT_EQ(quick.output, plain.output) << script;
    EXPECT_EQ(quick.result, plain.result) << script;
    EXPECT_EQ(quick.code, plain.code) << script;
  }
}

// Integer results kept as numbers (their text written when read) against the text written at
// once: every reader sees the same.
TEST(QuickForms, KeptNumbersReadAlikeWrittenOrNot) {
  const char* const scripts[] = {
      "proc p {} {set i 0; while {< $i 12} {incr i}; list $i [string length $i] [+ $i 1] [lindex {a b c} [- $i 11]]}\np",
      "proc p {} {set n [llength {a b c}]; append n x; list $n [string length abc] [* 3 [string length abcd]]}\np",
      "proc p {} {set a [* 1000000000 1000000000]; set b [+ $a $a]; list $a $b [- 0 $a] [% 17 5] [/ 17 5]}\np",
      "proc p {} {set i 9; incr i; set j $i; incr j; -- i; list $i $j [string index $i 0] [+ $i 0.5]}\np",
      "set k [string length hello]\nputs $k\nset k",
      "proc p {} {set l {a {b c} d}; list [lindex $l [- 0 1]] [lindex $l [+ 0 1]] [lindex {{x y}} [+ 0 0]] [lindex $l [* 2 5]]}\np",
      "proc p {} {set i -1; incr i; incr i; list $i [== $i 1] [string equal $i 1] [format %d $i]}\np",
      // list elements handed on as numbers only where they are their own decimal text
      "proc p {} {set l [list 007 -0 0 12 -5 x 1234567890123456789 [string repeat 9 9]]; set o {}; "
      "for {set i 0} {< $i 8} {incr i} {lappend o [lindex $l $i] [string length [lindex $l $i]]}; return $o}\np",
      "proc p {} {set l {}; set i 5; incr i; lappend l $i [+ $i 1] [- 0 $i] [* 1000000000 1000000000]; "
      "lappend l [llength $l]; list $l [lindex $l 2] [string length $i]}\np",
  };
  for (const char* script : scripts) {
    Value::defer_integer_text = false;
    const ScriptOutcome written = RunScript(script);
    Value::defer_integer_text = true;
    const ScriptOutcome kept = RunScript(script);
    EXPECT_EQ(kept.output, written.output) << script;
    EXPECT_EQ(kept.result, written.result) << script;
    EXPECT_EQ(kept.code, written.code) << script;
  }
}
}  // namespace
