// The small commands of their own: flow, text, kept state, the system, and the names of
// services this system does not have.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "interp/interp.h"

#include <string_view>

namespace {
// chain runs its scripts in order and returns the last result, stopping at the first error. A
// break inside chain still ends the enclosing while. on accepts 1 and TRUE as true and takes else
// on off. pipe passes each result to the next command as its last word, so {concat z} gives "z a b
// c". <=> compares numbers numerically (2 < 10) and other words as text.
TEST(MiscScripts, Flow) {
  ExpectScriptCases({
      {"chain {set a 1} {set b 2} {+ $a $b}", "", "3", RC_OK},
      {"chain {set a 1} {error stop} {set a 2}", "", "stop", RC_ERROR},
      {"set n 0; while 1 {chain {incr n} {if {== $n 3} break}}; set n", "", "3", RC_OK},
      {"on 1 {set x yes}", "", "yes", RC_OK},
      {"on 0 {set x yes}", "", "", RC_OK},
      {"on off {set x yes} else {set x no}", "", "no", RC_OK},
      {"on TRUE {set x yes}", "", "yes", RC_OK},
      {"pipe {c a b} lsort llength", "", "3", RC_OK},
      {"pipe {c a b} lsort {concat z}", "", "z a b c", RC_OK},
      {"pipe abc toupper", "", "ABC", RC_OK},
      {"list [<=> 2 10] [<=> 10 10] [<=> b a] [<=> 1.5 1.25] [<=> abc abd]", "", "-1 0 1 1 -1", RC_OK},
  });
}

// addslash adds a slash only when one is missing and leaves an empty word empty. A replacechar TO
// of {} deletes the character. slice ends before its end index (1 3 gives bc), counts a negative
// index from the end, clamps -9 to 0 and gives {} for a start past the end.
TEST(MiscScripts, Text) {
  ExpectScriptCases({
      {"list [addslash /tmp] [addslash /tmp/] [addslash {}]", "", "/tmp/ /tmp/ {}", RC_OK},
      {"replacechar a.b.c . /", "", "a/b/c", RC_OK},
      {"replacechar a.b.c . {}", "", "abc", RC_OK},
      {"list [slice abcdef 1 3] [slice abcdef -2] [slice abcdef 0 -1] [slice abc 5] [slice abc -9 1]", "",
       "bc ef abcde {} a", RC_OK},
  });
}

// Wide texts hold zero bytes, which a script's literal can carry in braces.
TEST(MiscScripts, WideText) {
  using namespace std::string_view_literals;
  // Units are two bytes and counting stops at an all-zero unit: A, then B, then zero gives 2.
  EXPECT_EQ(RunScript("wchar_length {A\0B\0\0\0C\0}"sv).result, "2");
  // The trailing B has no second byte, so only the A unit counts.
  EXPECT_EQ(RunScript("wchar_length {A\0B}"sv).result, "1");
  EXPECT_EQ(RunScript("wchar_to_string {H\0i\0\xe9\0\x3a\x26\x03\x26}"sv).result, "Hi\x82\x01?");
}

// static keeps a value per procedure across calls: a goes 11 then 12 while b holds its own 1.
// store is shared across procedures, -names lists keys sorted, and -delete gives 1 and then 0.
// interp runs its script apart from the caller's variables. autoexec returns the state after each
// call, so on gives 1.
TEST(MiscScripts, KeptState) {
  ExpectScriptCases({
      {"proc counter {} {static n 0; incr n}; counter; counter; counter", "", "3", RC_OK},
      {"proc a {} {static n 10; incr n}; proc b {} {static n 0; incr n}; a; b; a", "", "12", RC_OK},
      {"store k v; proc f {} {store k}; f", "", "v", RC_OK},
      {"store b 1; store a 2; store -names", "", "a b", RC_OK},
      {"store k v; list [store -delete k] [store -delete k]", "", "1 0", RC_OK},
      {"set x outer; interp {set x inner; + 1 2}", "", "3", RC_OK},
      {"set x outer; interp {set x inner}; set x", "", "outer", RC_OK},
      {"list [autoexec off] [autoexec] [autoexec on]", "", "0 0 1", RC_OK},
      {"util version", "", "1.26", RC_OK},
      {"find VAR1", "", "swap", RC_OK},
  });
}

// The errors below are reported through the console with RC_ERROR and an empty result.
TEST(MiscScripts, Errors) {
  ExpectScriptCases({
      {"encrypt abc key", "encrypt: not available on this platform \r\n", "", RC_ERROR},
      {"get_folder", "get_folder: not available on this platform \r\n", "", RC_ERROR},
      {"store nothing", "store: Nothing stored as 'nothing' \r\n", "", RC_ERROR},
      {"replacechar abc ab c", "replacechar: FROM must be one character and TO at most one \r\n", "", RC_ERROR},
      {"pipe 1 nosuchcommand", "pipe: Command 'nosuchcommand' not found \r\n", "", RC_ERROR},
      {"util frob", "util: unknown subcommand \"frob\": must be commands, platform or version \r\n", "", RC_ERROR},
  });
}

// Every name of the system's command list answers is_command with 1.
TEST(MiscScripts, OwnNamesRegistered) {
  // The list holds 48 names, so a total of 48 means each one answered 1.
  ExpectScriptCases({
      {"set n 0; foreach c {-> <=> => =>> @> chain on pipe util addressof addressofb ofaddress ofaddressb strptr "
       "addslash replacechar slice static store interp wchar_length wchar_to_string dict struct new malloc memcpy "
       "memset dumpmem is_pointer range swap lcount filter enum inputbox input_csv encrypt decrypt clipboard http "
       "get_fileopen get_filesave get_folder find autoexec chdir md} {incr n [is_command $c]}; set n",
       "", "48", RC_OK},
  });
}
}  // namespace
