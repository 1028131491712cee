// The stack command: every subcommand, its checks and messages.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "interp/interp.h"

namespace {
// create answers 1 and push answers how many items it stored, skipping empty words. pop and peek
// on an empty stack give an empty result rather than an error.
TEST(StackCommand, CreatePushPopAndQueries) {
  // A size below 1 becomes 1, so the -5 row overflows on its second push, with Stack overflow as
  // the result and an error code. Subcommand names ignore case. A stack variable reads as <stack>
  // and type reports stack, while a plain variable holding that text is auto.
  ExpectScriptCases({
      {"stack create s 3", "", "1", RC_OK},
      {"stack create s 3; stack push s a", "", "1", RC_OK},
      {"stack create s 3; stack push s a b", "", "2", RC_OK},
      {"stack create s 3; stack push s a {} b", "", "2", RC_OK},  // an empty text is not stored
      {"stack create s 3; stack push s a b; list [stack pop s] [stack pop s] [stack pop s]", "", "b a {}", RC_OK},
      {"stack create s 3; stack pop s", "", "", RC_OK},
      {"stack create s 3; stack push s a b; list [stack peek s] [stack count s]", "", "b 2", RC_OK},
      {"stack create s 3; stack peek s", "", "", RC_OK},
      {"stack create s 7; stack size s", "", "7", RC_OK},
      {"stack create s 0; stack size s", "", "1", RC_OK},  // below 1 means 1
      {"stack create s -5; stack push s a; stack push s b", "", "Stack overflow", RC_ERROR},
      {"stack create s 3; stack is_empty s", "", "1", RC_OK},
      {"stack create s 3; stack push s a; stack is_empty s", "", "0", RC_OK},
      {"stack create s 3; stack push s a b; list [stack clear s] [stack count s] [stack size s]", "", "1 0 3", RC_OK},
      {"stack create s 3; stack PUSH s a; stack Count s", "", "1", RC_OK},
      {"set s <stack>; type s", "", "auto", RC_OK},
      {"stack create s 2; list [type s] $s", "", "stack <stack>", RC_OK},
  });
}

// Pushing stops at the first item that does not fit: with size 2, a and b are kept and c raises
// the overflow.
TEST(StackCommand, OverflowKeepsTheEarlierItems) {
  // list reads from the top, hence b a.
  ExpectScriptCases({
      {"stack create s 2; stack push s a b c", "", "Stack overflow", RC_ERROR},
      {"stack create s 2; catch {stack push s a b c}; list [stack count s] [stack list s]", "", "2 {b a}", RC_OK},
  });
}

// Index 0 is the bottom item and -end counts from the top. A negative index such as -4 with two
// items gives the bottom one, and an index past the top gives the default, which is {} unless one
// is passed.
TEST(StackCommand, ItemByIndexDefaultAndEnd) {
  ExpectScriptCases({
      {"stack create s 5; stack push s a b; stack item s 0", "", "a", RC_OK},
      {"stack create s 5; stack push s a b; stack item s 1", "", "b", RC_OK},
      {"stack create s 5; stack push s a b; stack item s -4", "", "a", RC_OK},
      {"stack create s 5; stack push s a b; stack item s 5", "", "{}", RC_OK},
      {"stack create s 5; stack push s a b; stack item s 5 none", "", "none", RC_OK},
      {"stack create s 5; stack push s a b c; stack item s 0 -end", "", "c", RC_OK},
      {"stack create s 5; stack push s a b c; stack item s -end", "", "c", RC_OK},
      {"stack create s 5; stack item s 0 none -end", "", "none", RC_OK},
  });
}

// list goes from top to bottom and listr the other way, while foreach goes from bottom to top
// unless given -r.
TEST(StackCommand, ListsAndForeach) {
  // A break ends the loop after one item, and foreach returns the break code. An error passes out
  // with its message. The return inside p's loop does not end p, which returns y. An empty stack
  // never runs the body.
  ExpectScriptCases({
      {"stack create s 5; stack push s a b c; stack list s", "", "c b a", RC_OK},
      {"stack create s 5; stack push s a b c; stack listr s", "", "a b c", RC_OK},
      {"stack create s 5; stack push s {x y} b; stack list s", "", "b {x y}", RC_OK},
      {"stack create s 5; stack list s", "", "", RC_OK},
      {"stack create s 5; stack push s a b c; set o {}; stack foreach s v {append o $v}; set o", "", "abc", RC_OK},
      {"stack create s 5; stack push s a b c; set o {}; stack foreach s v {append o $v} -r; set o", "", "cba", RC_OK},
      // a code other than return ends the loop and is the command's own
      {"stack create s 5; stack push s a b c; set o {}; stack foreach s v {append o $v; break}; set o", "", "",
       RC_BREAK},
      {"stack create s 5; stack push s a b c; set o {}; catch {stack foreach s v {append o $v; break}}; set o", "",
       "a", RC_OK},
      {"stack create s 5; stack push s a b; stack foreach s v {error boom}", "", "boom", RC_ERROR},
      {"stack create s 5; stack push s a b; proc p {} {global s; stack foreach s v {return x}; return y}; p", "", "y", RC_OK},
      {"stack create s 5; stack foreach s v {error never}", "", "", RC_OK},
  });
}

// unset answers 1 and removes the variable, so the name can be created again with a new size.
// -nocomplain answers 1 for a name that was never set.
TEST(StackCommand, Unset) {
  ExpectScriptCases({
      {"stack create s 5; stack push s a; list [stack unset s] [is_set s]", "", "1 0", RC_OK},
      {"stack unset nope -nocomplain", "", "1", RC_OK},
      {"stack create s 5; stack unset s; stack create s 2; stack size s", "", "2", RC_OK},
  });
}

// Some failures carry 0 as the result beside the message. An extra word after pop reports the
// subcommand itself as unknown, and a name reached through upvar works as the stack.
TEST(StackCommand, ChecksAndMessages) {
  ExpectScriptCases({
      {"stack pop nope", "stack pop: 'nope' not found \r\n", "0", RC_ERROR},
      {"set x 1; stack push x a", "stack push: 'x' exists and is not a stack variable \r\n", "", RC_ERROR},
      {"set x 1; stack create x 3", "stack create: Variable 'x' already exists \r\n", "0", RC_ERROR},
      {"stack create s 3; stack frob s", "stack: Unknown argument 'frob' \r\n", "", RC_ERROR},
      {"stack create s 3; stack pop s extra", "stack: Unknown argument 'pop' \r\n", "", RC_ERROR},
      {"proc p {} {upvar s t; stack push t a}; stack create s 2; p; stack peek s", "", "a", RC_OK},
  });
  // With too few words the scripts stop with RC_STOP, and only the code is checked.
  EXPECT_EQ(RunScript("stack create s").code, RC_STOP);
  EXPECT_EQ(RunScript("stack pop").code, RC_STOP);
}
}  // namespace
