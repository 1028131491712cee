// in, ni and index from scripts.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "strings/arg_errors.h"
#include "interp/interp.h"

namespace {
TEST(Membership, InAndNi) {
  // Patterns match as globs (p*, ?ear). -nocase must be lower case, since -NOCASE changes nothing.
  // A braced element is matched as a whole.
  ExpectScriptCases({
      {"in {a b c} b", "", "1", RC_OK},
      {"ni {a b c} b", "", "0", RC_OK},
      {"ni {a b c} d", "", "1", RC_OK},
      {"in {apple pear} p*", "", "1", RC_OK},
      {"in {apple pear} ?ear", "", "1", RC_OK},
      {"in {A B} a -nocase", "", "1", RC_OK},
      {"in {A B} a", "", "0", RC_OK},
      {"in {A B} a -NOCASE", "", "0", RC_OK},
      {"in {A B} a -exact", "", "0", RC_OK},
      {"in {} x", "", "0", RC_OK},
      {"in {{a b} c} {a b}", "", "1", RC_OK},
  });
  // One argument and no arguments are both too few.
  ExpectWrongArgCounts({"in {a b}", "ni"});
}

TEST(Membership, Index) {
  // A negative index gives the first character, and one past the end gives "". With -var the word
  // names a variable, and a name with no variable is indexed as text ("nosuchvar" gives "n"). -VAR
  // is not taken as the option, so "s" itself is indexed. ::g reaches the global from inside a
  // proc.
  ExpectScriptCases({
      {"index hello 1", "", "e", RC_OK},
      {"index hello -3", "", "h", RC_OK},
      {"index hello 4", "", "o", RC_OK},
      {"index hello 5", "", "", RC_OK},
      {"index {} 0", "", "", RC_OK},
      {"set s hello; index s 0 -var", "", "h", RC_OK},
      {"index nosuchvar 0 -var", "", "n", RC_OK},
      {"set s hello; index s 0 -VAR", "", "s", RC_OK},
      {"set s {}; index s 0 -var", "", "", RC_OK},
      {"proc p {} {index ::g 1 -var}; set g xy; p", "", "y", RC_OK},
  });
  // The index position is required.
  ExpectWrongArgCounts({"index hello"});
}
}  // namespace
