// Searching and cutting texts from scripts: 1-based positions, -nocase, -var, and the
// field cutters that fill arrays and lists.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "interp/interp.h"

namespace {
// Positions count from 1, and 0 means not found. instr counts from its start position, so c
// searched from 4 in abcabc reports 3. An empty needle finds nothing, and strchr takes the first
// of any listed character. With -var, strstr reads both words as variable names.
TEST(StringSearch, Positions) {
  ExpectScriptCases({
      {"instr abcabc c", "", "3", RC_OK},
      {"instr abcabc c 4", "", "3", RC_OK},
      {"instr abcabc a 2", "", "3", RC_OK},
      {"instr abcabc a 0", "", "1", RC_OK},
      {"instr abcabc a 7", "", "0", RC_OK},
      {"instr abcabc C", "", "0", RC_OK},
      {"instr abcabc C -nocase", "", "3", RC_OK},
      {"instr abc {}", "", "0", RC_OK},
      {"strchr hello l", "", "3", RC_OK},
      {"strchr hello L -nocase", "", "3", RC_OK},
      {"strchr hello lx", "", "3", RC_OK},
      {"strchr hello {}", "", "0", RC_OK},
      {"set s hello; strchr s o -var", "", "5", RC_OK},
      {"strstr hello ll", "", "3", RC_OK},
      {"strstr hello LL", "", "0", RC_OK},
      {"strstr hello LL -nocase", "", "3", RC_OK},
      {"set s hello; set f lo; strstr s f -var", "", "4", RC_OK},
      {"set s hello; strstr s f -var", "strstr: Variable 'f' not found \r\n", "", RC_ERROR},
      {"rinstr abab ab", "", "3", RC_OK},
      {"strstrr abab AB -nocase", "", "3", RC_OK},
      {"rinstr none a -var", "rinstr: Variable 'none' not found \r\n", "", RC_ERROR},
      {"charcount banana an", "", "5", RC_OK},
      {"charcount BANANA an -nocase", "", "5", RC_OK},
      {"charcount BANANA an x -nocase", "", "0", RC_OK},
  });
}

// strto cuts before the first of any listed character, and -right keeps what follows; no hit gives
// nothing, and an empty set gives the whole text. strtor mirrors this at the last hit. stripto
// keeps the text from the first match on, -remove drops the match, and no match returns
// everything. striptor works from the last match, yet with -remove a match at the very start
// leaves ::c whole.
TEST(StringSearch, CuttingAtCharactersAndTexts) {
  ExpectScriptCases({
      {"strto key=value:x =:", "", "key", RC_OK},
      {"strto key=value:x =: -right", "", "value:x", RC_OK},
      {"strto abc xyz", "", "", RC_OK},
      {"strto abc {}", "", "abc", RC_OK},
      {"strto aXb x -nocase", "", "a", RC_OK},
      {"set s a.b; strto s . -var", "", "a", RC_OK},
      {"strto none . -var", "strto: Variable 'none' not found \r\n", "", RC_ERROR},
      {"strtor a.b.c .", "", "c", RC_OK},
      {"strtor a.b.c . -left", "", "a.b", RC_OK},
      {"strtor abc .", "", "", RC_OK},
      {"strtor abc {}", "", "abc", RC_OK},
      {"stripto :: a::b::c", "", "::b::c", RC_OK},
      {"stripto :: a::b::c -remove", "", "b::c", RC_OK},
      {"stripto X abc", "", "abc", RC_OK},
      {"stripto B abc -nocase", "", "bc", RC_OK},
      {"set s a=b; stripto = s -var -remove", "", "b", RC_OK},
      {"stripto = none -var", "stripto: Variable 'none' not found \r\n", "", RC_ERROR},
      {"set a(1) x; stripto = a -var", "stripto: Variable 'a', object type array not handled \r\n", "", RC_ERROR},
      {"striptor :: a::b::c", "", "a::b::", RC_OK},
      {"striptor :: a::b::c -remove", "", "a::b", RC_OK},
      {"striptor :: ::c -remove", "", "::c", RC_OK},
      {"striptor X abc", "", "abc", RC_OK},
  });
}

// chomp returns the first word and leaves the rest, with its leading blank, in the variable. With
// -leave, the variable keeps the rest but loses its leading blanks. A number takes that many
// characters, or all of them if it is larger. A missing variable or a constant is invalid.
TEST(StringSearch, Chomp) {
  ExpectScriptCases({
      {"set v \"  one two\"; list [chomp v] $v", "", "one { two}", RC_OK},
      {"set v \"one\"; list [chomp v] $v", "", "one {}", RC_OK},
      {"set v \"  one two\"; list [chomp v -leave] $v", "", "one {one two}", RC_OK},
      {"set v abcdef; list [chomp v 2] $v", "", "ab cdef", RC_OK},
      {"set v abcdef; list [chomp v 9] $v", "", "abcdef {}", RC_OK},
      {"set v abcdef; list [chomp v 2 -leave] $v", "", "ab abcdef", RC_OK},
      {"set v {}; chomp v", "", "", RC_OK},
      {"chomp none", "chomp: Variable 'none' is invalid \r\n", "", RC_ERROR},
      {"const c x; chomp c", "chomp: Variable 'c' is invalid \r\n", "", RC_ERROR},
  });
}

// chartok merges repeated separators, but a leading one yields an empty first field, and it
// returns the count. strtok does the same with texts, matching case unless -nocase. strsplit drops
// empty fields, stores its list in a variable named by a third word, and fails when nothing is
// left.
TEST(StringSearch, FieldsIntoArraysAndLists) {
  ExpectScriptCases({
      {"chartok a,,b , t; list [array size t] $t(0) $t(1)", "", "2 a b", RC_OK},
      {"chartok ,a,b, , t", "", "3", RC_OK},
      {"chartok ,a,b, , t; list $t(0) $t(1) $t(2)", "", "{} a b", RC_OK},
      {"chartok {} , t", "", "0", RC_OK},
      {"strtok a--b----c -- t; list $t(0) $t(1) $t(2)", "", "a b c", RC_OK},
      {"strtok aXXbxxc xx t -nocase", "", "3", RC_OK},
      {"strtok aXXbxxc xx t", "", "2", RC_OK},
      {"strsplit {a{}\" b c{}\" d}", "", "a {b c} d", RC_OK},
      {"strsplit a,b,,c ,", "", "a b c", RC_OK},
      {"strsplit a,b , v; set v", "", "a b", RC_OK},
      {"strsplit ,, ,", "", "", RC_ERROR},
  });
}
}  // namespace
