// dict: the forms a Tcl user writes, nested keys, loop codes, and errors.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "interp/interp.h"

namespace {
// Reading forms. dict get with no key gives the whole dictionary, and more keys walk into nested
// values, so {a {x 1 y {p q}}} a y gives p q. dict exists answers 0 rather than failing when a
// path runs into a plain value, as with a 1 then z. keys and values take a glob pattern, and the
// info row keeps only the first four words of its report.
TEST(DictScripts, CreateGetAndAsk) {
  // Each row gives the script, the text it should print, its result and its return code. The
  // duplicate-key rows show that a repeated key keeps its first position but takes its last value,
  // so "a 1 b 2 a 3" reads as a 3 b 2 with size 2.
  ExpectScriptCases({
      {"dict create a 1 b 2", "", "a 1 b 2", RC_OK},
      {"dict create a 1 b 2 a 3", "", "a 3 b 2", RC_OK},
      {"dict create {a b} {} c {d e}", "", "{a b} {} c {d e}", RC_OK},
      {"dict create", "", "", RC_OK},
      {"dict get {a 1 b 2} b", "", "2", RC_OK},
      {"dict get {a 1 b 2 a 3} a", "", "3", RC_OK},
      {"dict get {a 1 b 2}", "", "a 1 b 2", RC_OK},
      {"dict get {a {x 1 y {p q}}} a y", "", "p q", RC_OK},
      {"dict exists {a {x 1}} a x", "", "1", RC_OK},
      {"dict exists {a {x 1}} a z", "", "0", RC_OK},
      {"dict exists {a 1} a z", "", "0", RC_OK},
      {"dict size {a 1 b 2 a 3}", "", "2", RC_OK},
      {"dict keys {apple 1 banana 2 avocado 3} a*", "", "apple avocado", RC_OK},
      {"dict values {a 1 b 2 c 3}", "", "1 2 3", RC_OK},
      {"dict values {a x1 b y2} x*", "", "x1", RC_OK},
      {"lrange [dict info {a 1 b 2}] 0 3", "", "2 entries in table,", RC_OK},
  });
}

// dict set, unset, incr, append and lappend create the variable or key when it is missing and
// write the new value back. dict incr starts a missing key at 0, so x goes 0+1=1 then 1+5=6. dict
// append joins every word, so a gets 2 and 3 added to 1 and reads 123. Unsetting an absent key is
// not an error, and an array element such as arr(one) serves as the variable.
TEST(DictScripts, ChangingVariables) {
  // The later rows check the text after changes. Irregular spacing and braces are rewritten, so a
  // 1   b {2} becomes a 2 b 2, and a copy in e keeps its old values. In the 40-key row every third
  // key from key0 to key39 gains 7, so key39 reads 46 and key3 reads 10. In the 30-key row key0
  // gathers v0 and v3, because i mod 3 is 0 for i equal to 0 and 3.
  ExpectScriptCases({
      {"dict set d a 1; dict set d b 2; set d", "", "a 1 b 2", RC_OK},
      {"dict set d a b 1; dict set d a c 2; dict set d x 3; set d", "", "a {b 1 c 2} x 3", RC_OK},
      {"set d {a {b 1}}; dict set d a b 5; dict get $d a b", "", "5", RC_OK},
      {"set d {a 1 b 2 c 3}; dict unset d b; set d", "", "a 1 c 3", RC_OK},
      {"set d {a {b 1 c 2}}; dict unset d a b; set d", "", "a {c 2}", RC_OK},
      {"set d {a 1}; dict unset d zz; set d", "", "a 1", RC_OK},
      {"dict incr n x; dict incr n x 5; set n", "", "x 6", RC_OK},
      {"set d {a 1}; dict append d a 2 3; dict append d b x", "", "a 123 b x", RC_OK},
      {"dict lappend d k a; dict lappend d k {b c}; dict get $d k", "", "a {b c}", RC_OK},
      {"set arr(x) 1; dict set arr(one) k v; set arr(one)", "", "k v", RC_OK},
      // one key changed in the text where it is written out, or the whole rewritten where it is not
      {"set d {a {x y} b 2}; dict set d a {p q r}; dict set d b {}; dict set d c {s t}; set d", "",
       "a {p q r} b {} c {s t}", RC_OK},
      {"set d {a {} b 2}; dict set d a 1; dict incr d b 5; set d", "", "a 1 b 7", RC_OK},
      {"set d {a 1 b 2 a 3}; dict set d b 4; set d", "", "a 3 b 4", RC_OK},
      {"set d {a  1   b {2}}; dict incr d a; set d", "", "a 2 b 2", RC_OK},
      {"set d {}; for {set i 0} {< $i 30} {incr i} {dict set d key$i v$i}; dict incr d n 2; dict set d key7 {s p};"
       " dict append d key29 z; list [dict get $d key7] [dict get $d key29] [dict size $d] [string range $d 0 16]",
       "", "{s p} v29z 31 {key0 v0 key1 v1 k}", RC_OK},
      // the reading carried from change to change answers for every key, moved or added
      {"set d {}; for {set i 0} {< $i 12} {incr i} {dict set d k$i $i}; set e $d; dict set d k3 longer_value; "
       "dict incr d k10 100; dict set d k5 {}; dict set d k6 x; list [dict get $d k2] [dict get $d k3] [dict get $d k4] "
       "[dict get $d k10] [dict get $d k11] [dict get $d k5] [dict get $d k6] [dict size $d] [dict keys $d k1*] "
       "[dict get $e k3] [dict exists $d k12]",
       "", "2 longer_value 4 110 11 {} x 12 {k1 k10 k11} 3 0", RC_OK},
      // a long dictionary held by its variable alone changes where it lies; a copy taken before keeps its text
      {"set d {}; for {set i 0} {< $i 40} {incr i} {dict set d key$i $i}; set e $d; "
       "for {set i 0} {< $i 40} {incr i 3} {dict incr d key$i 7}; set r [dict set d key5 55]; "
       "list [dict get $d key0] [dict get $d key3] [dict get $d key39] [dict get $d key5] [dict get $e key3] "
       "[string equal $r $d] [dict size $d] [string range $d 0 19]",
       "", "7 10 46 55 3 1 40 {key0 7 key1 1 key2 2}", RC_OK},
      {"set d {}; for {set i 0} {< $i 30} {incr i} {dict set d key$i $i}; set e $d; "
       "for {set i 0} {< $i 6} {incr i} {dict lappend d key[% $i 3] v$i}; dict lappend d new a; "
       "dict lappend d new {b c}; dict set d key29 {x y}; list [dict get $d key0] [dict get $d key2] [dict get $d new] "
       "[dict get $d key29] [dict get $d key28] [dict get $e key0] [dict size $d] [string range $d 0 40]",
       "", "{0 v0 v3} {2 v2 v5} {a {b c}} {x y} 28 0 31 {key0 {0 v0 v3} key1 {1 v1 v4} key2 {2 v2 }", RC_OK},
  });
}

// merge lets later dictionaries win while keeping the order in which keys were first seen, remove
// ignores keys that are not present, and filter value takes several patterns at once.
TEST(DictScripts, WholeDictionaries) {
  ExpectScriptCases({
      {"dict merge {a 1 b 2} {b 3 c 4} {a 5}", "", "a 5 b 3 c 4", RC_OK},
      {"dict merge", "", "", RC_OK},
      {"dict remove {a 1 b 2 c 3} a c zz", "", "b 2", RC_OK},
      {"dict replace {a 1 b 2} b 9 c 3", "", "a 1 b 9 c 3", RC_OK},
      {"dict filter {a1 1 b1 2 a2 3} key a*", "", "a1 1 a2 3", RC_OK},
      {"dict filter {a 1 b 2 c 3} value 2 3", "", "b 2 c 3", RC_OK},
      {"dict filter {a 1 b 2 c 3} script {k v} {> $v 1}", "", "b 2 c 3", RC_OK},
  });
}

// break stops at b and continue skips it. return inside a proc leaves the proc with the first
// value, 1. Setting d to empty inside the loop does not cut the walk short, since k still ends as
// b.
TEST(DictScripts, ForLoops) {
  ExpectScriptCases({
      {"set s {}; dict for {k v} {a 1 b 2} {append s $k=$v,}; set s", "", "a=1,b=2,", RC_OK},
      {"set s {}; dict for {k v} {a 1 b 2 c 3} {if {eq $k b} {break}; append s $k}; set s", "", "a", RC_OK},
      {"set s {}; dict for {k v} {a 1 b 2 c 3} {if {eq $k b} {continue}; append s $k}; set s", "", "ac", RC_OK},
      {"proc f {} {dict for {k v} {a 1 b 2} {return $v}}; f", "", "1", RC_OK},
      {"set d {a 1 b 2}; dict for {k v} $d {set d {}}; set k", "", "b", RC_OK},
  });
}

// Errors go to the printed output with an empty result. A list with an odd number of words fails
// both reading and setting, and the unknown-subcommand message lists all seventeen subcommands.
TEST(DictScripts, Errors) {
  // The nested row fails on z inside a, with the same message as a missing top-level key.
  ExpectScriptCases({
      {"dict get {a 1} z", "dict get: key \"z\" not known in dictionary \r\n", "", RC_ERROR},
      {"dict get {a {x 1}} a z", "dict get: key \"z\" not known in dictionary \r\n", "", RC_ERROR},
      {"dict get {a 1 b} a", "dict get: missing value to go with key \r\n", "", RC_ERROR},
      {"set d {a 1 b}; dict set d c 1", "dict set: missing value to go with key \r\n", "", RC_ERROR},
      {"dict incr d a x", "dict incr: expected integer but got \"x\" \r\n", "", RC_ERROR},
      {"dict for {k} {a 1} {}", "dict for: must have exactly two variable names \r\n", "", RC_ERROR},
      {"dict filter {a 1} keys a", "dict filter: bad filter type \"keys\": must be key, script or value \r\n", "", RC_ERROR},
      {"dict frob x",
       "dict: unknown subcommand \"frob\": must be append, create, exists, filter, for, get, incr, info, keys, "
       "lappend, merge, remove, replace, set, size, unset, values \r\n",
       "", RC_ERROR},
  });
}

// A long dictionary keeps its reading: lookups after a change see the new text.
TEST(DictScripts, LongDictionariesAndChanges) {
  // The 500-key row sums 0 to 499, which is 499*500/2 = 124750. The llength row shows dict size
  // leaves the list reading at 200 words. In the k5 row both sizes are 6, not 60, so d and its
  // trimmed copy are each counted from their text as it reads. In the last row r steps as
  // (r*1103+12345) mod 65536 and m mirrors d through dict replace. same gets two checks for each
  // of the 667 values of k divisible by 3, plus one for each of k 0, 500, 1000 and 1500, giving
  // 1338. The 72 keys are 60 key keys, seven n keys and five g keys.
  ExpectScriptCases({
      {"set d {}; for {set i 0} {< $i 500} {incr i} {lappend d k$i $i}; "
       "set s 0; for {set i 0} {< $i 500} {incr i} {set s [+ $s [dict get $d k$i]]}; set s",
       "", "124750", RC_OK},
      {"set d {}; for {set i 0} {< $i 100} {incr i} {lappend d k$i $i}; dict get $d k50; "
       "dict set d k50 x; dict get $d k50",
       "", "x", RC_OK},
      {"set d {}; for {set i 0} {< $i 100} {incr i} {lappend d k$i $i}; llength $d; dict size $d; llength $d",
       "", "200", RC_OK},
      // a value whose written form reads back otherwise: the dictionary is what its text reads as
      {"set d {}; for {set i 0} {< $i 60} {incr i} {dict set d k$i v$i}; dict set d k5 \"[chr 123]x y\"; "
       "set m [string trim $d]; list [dict size $d] [dict size $m] [string equal [dict get $d k5] [dict get $m k5]]",
       "", "6 6 1", RC_OK},
      // thousands of sets, counts, appends and gatherings, read in between, a copy taken now and
      // then: the dictionary reads as the one rebuilt through dict replace at every step
      {"set sc [chr 59]; set d {}; for {set i 0} {< $i 60} {incr i} {dict set d key$i v$i}; "
       "set m [dict replace $d]; set r 7; set same 0; "
       "for {set k 0} {< $k 2000} {incr k} {"
       " set r [% [+ [* $r 1103] 12345] 65536]; set key key[% $r 60];"
       " switch [% $k 4] {"
       "  0 {set v [string repeat y [% $r 5]]$sc$k; if {== [% $r 3] 0} {set v \"$v b\"};"
       "     dict set d $key $v; set m [dict replace $m $key $v]}"
       "  1 {set nk n[% $r 7]; dict incr d $nk 3;"
       "     if {dict exists $m $nk} {set m [dict replace $m $nk [+ [dict get $m $nk] 3]]}"
       "     else {set m [dict replace $m $nk 3]}}"
       "  2 {dict append d $key z; set m [dict replace $m $key [dict get $m $key]z]}"
       "  3 {set g g[% $r 5]; dict lappend d $g $k;"
       "     if {dict exists $m $g} {set m [dict replace $m $g [concat [dict get $m $g] $k]]}"
       "     else {set m [dict replace $m $g $k]}}};"
       " if {== [% $k 3] 0} {incr same [string equal [dict get $d $key] [dict get $m $key]];"
       "  incr same [== [dict size $d] [dict size $m]]};"
       " if {== [% $k 500] 0} {set hold $d; dict set d key0 q$k; set m [dict replace $m key0 q$k];"
       "  incr same [string equal [dict get $hold key1] [dict get $d key1]]}}; "
       "list [string equal $d $m] $same [dict size $d] [string length $d]",
       "", "1 1338 72 2979", RC_OK},
  });
}
}  // namespace
