// regexp and regsub from scripts: the documented examples, switches, match variables,
// indices, substitution specs, faults, and the match limit.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "strings/arg_errors.h"
#include "interp/interp.h"

namespace {
// \m and \M mark the start and end of a word, and (?!bar\M) refuses the foo of foobar, so the
// match is foot with t captured. -indices gives inclusive ends, so Badger at 6 spans 6 11. The
// digits 0 to 7 in 0129 87 are 0, 1, 2 and 7, so -all counts 4. In a regsub spec, & stands for the
// whole match.
TEST(Regexp, DocumentedExamples) {
  ExpectScriptCases({
      {"regexp {\\mfoo(?!bar\\M)(\\w*)} {a foobar foot} -> rest; set rest", "", "t", RC_OK},
      {"regexp -indices {(?i)\\mbadger\\M} {honey Badger} location; set location", "", "6 11", RC_OK},
      {"regexp -all {[0-7]} {0129 87}", "", "4", RC_OK},
      {"regexp -all -inline {\\S+} { a  b{c} d }", "", "a b{c} d", RC_OK},
      {"set s {foo food foo}; regsub -all {\\mfoo\\M} $s bar s; set s", "", "bar food bar", RC_OK},
      {"regsub -nocase {\\yinteresting\\y} {An Interesting tale} {\"&\"}", "", "An \"Interesting\" tale", RC_OK},
  });
}

// A failed match leaves its variables as they were. An unmatched group reads as an empty text, or
// as -1 -1 with -indices. With -all -inline, an empty pattern matches once before each of the
// three characters. -start moves where the search begins without moving ^, clamps a negative start
// to 0 and accepts end-1. By default . matches a newline, ^ matches only at the string's start and
// $ not before a final newline. -line stops . at a newline and lets ^ match after one. Option
// names ignore case, -expanded drops spaces and # comments, and -- lets the pattern begin with a
// dash.
TEST(Regexp, Matching) {
  ExpectScriptCases({
      {"regexp {([0-9]+)-([0-9]+)} {tel 123-456 x} all a b; list $all $a $b", "", "123-456 123 456", RC_OK},
      {"set m old; list [regexp x abc m] $m", "", "0 old", RC_OK},
      {"regexp -inline {(a)(x)?} abc", "", "a a {}", RC_OK},
      {"regexp -indices {(a)(x)?} abc m s1 s2; list $m $s1 $s2", "", "{0 0} {0 0} {-1 -1}", RC_OK},
      {"regexp -all {a} banana", "", "3", RC_OK},
      {"regexp -all -inline {a(n)?} banana", "", "an n an n a {}", RC_OK},
      {"regexp -all -indices -inline a banana", "", "{1 1} {3 3} {5 5}", RC_OK},
      {"regexp -all -inline {} abc", "", "{} {} {}", RC_OK},
      {"regexp -start 1 {^a} aa", "", "0", RC_OK},
      {"regexp -start 1 -indices a aab m; set m", "", "1 1", RC_OK},
      {"regexp -start 10 a aaa", "", "0", RC_OK},
      {"regexp -start -5 a aaa", "", "1", RC_OK},
      {"regexp -start end-1 -indices a aaa m; set m", "", "2 2", RC_OK},
      {"regexp -nocase A a", "", "1", RC_OK},
      {"regexp -NOCASE A a", "", "1", RC_OK},
      {"regexp a.b \"a[chr 10]b\"", "", "1", RC_OK},
      {"regexp -line a.b \"a[chr 10]b\"", "", "0", RC_OK},
      {"regexp ^b \"a[chr 10]b\"", "", "0", RC_OK},
      {"regexp -line ^b \"a[chr 10]b\"", "", "1", RC_OK},
      {"regexp {a$} \"a[chr 10]\"", "", "0", RC_OK},
      {"regexp -expanded { a  b # comment\n} ab", "", "1", RC_OK},
      {"regexp -- -a -a", "", "1", RC_OK},
      {"regexp {[[:digit:]]+\\M} {x 42}", "", "1", RC_OK},
      {"regexp {^[\\x80-\\xff]$} [chr 200]", "", "1", RC_OK},
      {"regexp -inline {a(b)?} xyz", "", "", RC_OK},
  });
}

TEST(Regexp, Substitution) {
  ExpectScriptCases({
      {"regsub a abc {<&>}", "", "<a>bc", RC_OK},
      {"regsub a abc {<\\&>}", "", "<&>bc", RC_OK},
      {"regsub a abc {<\\\\>}", "", "<\\>bc", RC_OK},
      {"regsub a abc {\\q}", "", "\\qbc", RC_OK},
      {"regsub {(b)} abc {[\\1\\0]}", "", "a[bb]c", RC_OK},
      {"regsub {(b)} abc {\\2}", "", "ac", RC_OK},
      {"regsub -all {(\\w+)@(\\w+)} {a@b c@d} {\\2@\\1}", "", "b@a d@c", RC_OK},
      {"regsub -all {} abc -", "", "-a-b-c", RC_OK},
      {"list [regsub -all a banana o v] $v", "", "3 bonono", RC_OK},
      {"list [regsub x abc y v] $v", "", "0 abc", RC_OK},
      {"regsub a xyz b", "", "xyz", RC_OK},
      {"regsub -start 1 a aaa b", "", "aba", RC_OK},
      {"regsub -start 9 a aaa b", "", "aaa", RC_OK},
      {"regsub -all {\\\\} {a\\b} /", "", "a/b", RC_OK},
      {"regsub -all -nocase B abcB x", "", "axcx", RC_OK},
  });
}

// regsub's option list lacks -indices and -inline, which regexp takes. The nested quantifier in
// ^(a+)+$ tries exponentially many ways to split the run of a's before the final b rules each one
// out, so the match limit stops it with an error.
TEST(Regexp, Faults) {
  ExpectScriptCases({
      {"regexp -inline a a m", "regexp: Match variables not allowed when using -inline \r\n", "", RC_ERROR},
      {"regexp ( a", "regexp: Couldn't compile regular expression pattern: missing closing parenthesis \r\n", "",
       RC_ERROR},
      {"regsub {a{2,1}} a b",
       "regsub: Couldn't compile regular expression pattern: numbers out of order in {} quantifier \r\n", "", RC_ERROR},
      {"regexp -foo a a",
       "regexp: Bad option '-foo': must be -all, -expanded, -indices, -inline, -line, -linestop, -lineanchor, -nocase, "
       "-start or -- \r\n",
       "", RC_ERROR},
      {"regsub -inline a a b",
       "regsub: Bad option '-inline': must be -all, -expanded, -line, -linestop, -lineanchor, -nocase, -start or -- \r\n",
       "", RC_ERROR},
      // catastrophic backtracking ends at the match limit instead of running away
      {"regexp {^(a+)+$} [string repeat a 1]aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
       "regexp: Regular expression too complex: match limit reached \r\n", "", RC_ERROR},
  });
  // Each line lacks a pattern, a string or a substitution, or has one word too many for regsub.
  ExpectWrongArgCounts({"regexp", "regexp a", "regexp -nocase a", "regsub a b", "regsub a b c d e"});
}

// The same pattern text is used with and without -nocase in turn, so a compiled form kept for one
// flag set must not serve the other. A pattern value first read as a list still matches as a
// pattern and still counts two elements, and a pattern repeated in a loop stays correct on each
// pass.
TEST(Regexp, PatternsCompiledOnceStayCorrectAcrossFlags) {
  ExpectScriptCases({
      {"set p A; list [regexp $p a] [regexp -nocase $p a] [regexp $p a] [regexp -nocase $p a]", "", "0 1 0 1", RC_OK},
      {"set p {a b}; llength $p; list [regexp $p {a b}] [llength $p]", "", "1 2", RC_OK},
      {"set n 0; foreach w {cat cart dog} { if {[regexp {^ca} $w]} { incr n } }; set n", "", "2", RC_OK},
  });
}
}  // namespace
