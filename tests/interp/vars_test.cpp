// Variables: scopes, set and its messages, constants, unset, upvar/global links, uplevel
// levels, glob lookup and the variable-reference resolver.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "interp/handler_fixture.h"

namespace {
using Vars = HandlerTest;

// The exact usage report set prints when called with no arguments: the argument count, a table of
// the words given, and a help hint, each line ending in CRLF.
const char* const kSetArgError =
    "Wrong number of args (1) for 'set'\r\n\r\nArg\tValue\r\n0:\tset\r\n\r\n"
    "Arguments may need enclosing [] {} or \"\". Try: help set\r\n";

// Once a procedure frame is pushed, plain names resolve only in that frame; globals are reached
// only with a "::" prefix.
TEST_F(Vars, ProcedureFrameHasItsOwnNamesAndNoFallbackToGlobals) {
  expect_steps({{{"set", "x", "g"}, "", "g", RC_OK}, {{"set", "only_global", "1"}, "", "1", RC_OK}});
  quarnPushCallFrame(interp, "p");
  expect_steps({
      {{"set", "x", "l"}, "", "l", RC_OK},
      {{"set", "only_global"}, "set: Variable 'only_global' not found \r\n", "", RC_ERROR},
      {{"set", "::x", "G"}, "", "G", RC_OK},
      {{"set", "::only_global"}, "", "1", RC_OK},
  });
  EXPECT_EQ(value("x"), "l");
  EXPECT_EQ(global("x"), "G");
  // errorMsg holds the report without the blank that the console copy has before the CRLF.
  EXPECT_EQ(global("errorMsg"), "set: Variable 'only_global' not found\r\n");
  quarnDropCallFrame(interp);
  // Dropping the frame returns lookups to the global frame, where x was overwritten through "::x".
  EXPECT_EQ(value("x"), "G");
}

TEST_F(Vars, SetWordsAndTheirMessages) {
  make_typed("stk", VT_STACK);
  make_typed("st", VT_STRUCT);
  // "set -" leaves the previous result "1" in place and creates no variable named "-", as the
  // check after these steps shows.
  expect_steps({
      {{"set", "a()", "v"}, "set: Syntax error 'a()' \r\n", "", RC_ERROR},
      {{"set", "a(", "v"}, "set: Syntax error 'a(' \r\n", "", RC_ERROR},
      {{"set", "", "v"}, "set: Variable name is empty \r\n", nullptr, RC_ERROR},
      {{"=", "q", "1"}, "", "1", RC_OK},
      {{"set", "-", "v"}, "", "1", RC_OK},  // does nothing, not even to the result
      {{"variable", "q"}, "", "1", RC_OK},
      {{"set", "q", ""}, "", "", RC_OK},
      {{"set", "stk(1)", "v"}, "set: Variable 'stk' can't store an array \r\n", "", RC_ERROR},
      {{"set", "nosuch(1)"}, "set: No such array element nosuch(1) \r\n", "", RC_ERROR},
      {{"set", "stk", "v"}, "set: Variable 'stk', object type 'stack' not handled \r\n", "", RC_ERROR},
      {{"set", "stk"}, "", "", RC_OK},
      {{"set", "st"}, "", "<struct>", RC_OK},
      {{"set"}, kSetArgError, nullptr, RC_STOP},
      {{"setresult", "given"}, "", "given", RC_OK},
  });
  EXPECT_EQ(value("-"), "<none>");
}

TEST_F(Vars, SetVarRefusesNonScalarTypesButNotConstants) {
  make_typed("d", VT_DICTIONARY);
  make_typed("arr", VT_ARRAY);
  quarnMakeConst(interp, "c", "1", false, false);
  // set_var returns 1 on failure and prints its report to the console, but it overwrites a
  // constant that the set command refuses.
  EXPECT_EQ(set_var(interp, "d", "v"), 1);
  EXPECT_EQ(ConsoleTakeOutput(), "set_var: Can't assign to 'd' (type dictionary) \r\n");
  EXPECT_EQ(set_var(interp, "arr", "v"), 1);
  EXPECT_EQ(ConsoleTakeOutput(), "set_var: Bad variable type 'arr' (type array) \r\n");
  EXPECT_EQ(set_var(interp, "c", "2"), 0);
  EXPECT_EQ(value("c"), "2");
  EXPECT_EQ(set_var(interp, "", "v"), 1);
  // With errorMsg turned into an array the report cannot be stored there, yet the console still
  // shows it exactly once.
  make_typed("errorMsg", VT_ARRAY);  // the report cannot be stored: reported once, no recursion
  EXPECT_EQ(set_var(interp, "d", "v"), 1);
  EXPECT_EQ(ConsoleTakeOutput(), "set_var: Can't assign to 'd' (type dictionary) \r\n");
  // `set` empties a dictionary and assigns it as a plain variable
  expect_steps({{{"set", "d", "plain"}, "", "plain", RC_OK}});
  // The set command replaces the dictionary with a plain VT_AUTO variable instead of refusing it
  // as set_var does.
  EXPECT_EQ(interp->frame->find("d")->type, VT_AUTO);
}

TEST_F(Vars, ConstantsAndProtectedVariables) {
  quarnMakeConst(interp, "pi", "3.14", true, false);
  Var* p = make_typed("stat", VT_AUTO);
  p->is_protected = true;
  // A protected variable stays even under "-const". "const -nocomplain" overwrites an existing
  // constant, and a constant made by the const command is not protected.
  expect_steps({
      {{"set", "pi", "3"}, "set: Variable 'pi', object type 'const' not handled \r\n", "", RC_ERROR},
      {{"set", "pi"}, "", "3.14", RC_OK},
      {{"unset", "pi"}, "unset pi: Can't unset const 'pi' (use -const) \r\n", "0", RC_ERROR},
      {{"unset", "-glob", "p*"}, "unset p*: Can't unset const 'pi' (use -const) \r\n", "0", RC_ERROR},
      {{"unset", "-const", "pi"}, "", "1", RC_OK},
      {{"unset", "stat"}, "unset: Static variable 'stat' is protected \r\n", "0", RC_ERROR},
      {{"unset", "-glob", "-const", "st*"}, "unset: Static variable 'stat' is protected \r\n", "0", RC_ERROR},
      {{"const", "c", "1"}, "", nullptr, RC_OK},
      {{"const", "c", "2"}, "const: Variable 'c' already exists \r\n", nullptr, RC_ERROR},
      {{"set", "c"}, "", "1", RC_OK},
      {{"const", "-nocomplain", "c", "3"}, "", nullptr, RC_OK},
      {{"set", "c"}, "", "3", RC_OK},
      {{"set", "c", "4"}, "set: Variable 'c', object type 'const' not handled \r\n", "", RC_ERROR},
  });
  EXPECT_EQ(value("pi"), "<none>");
  EXPECT_EQ(value("stat"), "");
  EXPECT_FALSE(interp->frame->find("c")->is_protected);
}

TEST_F(Vars, UnsetNamesPatternsAndOptions) {
  for (const char* name : {"a1", "a2", "b", "c", "keep"}) set_var(interp, name, "v");
  make_typed("arr", VT_ARRAY);
  make_typed("stk", VT_STACK);
  make_typed("mem", VT_AUTO)->is_member = true;
  // Options may follow the names and match without regard to case ("-NoComplain"). A failure on
  // one name does not restore earlier ones, since "b" is gone afterwards. A glob with no match
  // gives "0" and RC_ERROR but prints nothing; "-nocase" folds case. "-nocomplain" gives "1" while
  // the array stays in place.
  expect_steps({
      {{"unset", "zz"}, "unset: 'zz' not found \r\n", "0", RC_ERROR},
      {{"unset", "zz", "-NoComplain"}, "", "1", RC_OK},
      {{"unset", "b", "zz"}, "unset: 'zz' not found \r\n", "0", RC_ERROR},
      {{"unset", "c", "keep", "-nocomplain"}, "", "1", RC_OK},
      {{"unset", "-glob", "A?"}, "", "0", RC_ERROR},
      {{"unset", "-glob", "A?", "-nocase"}, "", "1", RC_OK},
      {{"unset", "-glob", "ar*"}, "unset: Can't unset array 'arr' (use array unset) \r\n", "0", RC_ERROR},
      {{"unset", "-glob", "ar*", "-nocomplain"}, "", "1", RC_OK},
      {{"unset", "stk"}, "unset: Unhandled var type 'stack' for 'stk' \r\n", "0", RC_ERROR},
      {{"unset", "mem"}, "unset: Can't unset a struct member\r\n", "0", RC_ERROR},
      {{"unset"}, nullptr, nullptr, RC_STOP},
  });
  for (const char* gone : {"a1", "a2", "b", "c", "keep"}) EXPECT_EQ(value(gone), "<none>") << gone;
  EXPECT_EQ(value("arr"), "");
}

TEST_F(Vars, UnsetWithGlobalPrefixFromAProcedure) {
  set_var(interp, "g", "1");
  set_var(interp, "h", "1");
  quarnPushCallFrame(interp, "p");
  set_var(interp, "g", "local");
  // From a procedure, "::" sends both a plain and a glob unset to the global frame and leaves the
  // local g untouched.
  expect_steps({{{"unset", "::g"}, "", "1", RC_OK}, {{"unset", "-glob", "::h*"}, "", "1", RC_OK}});
  EXPECT_EQ(value("g"), "local");
  EXPECT_EQ(global("g"), "<none>");
  EXPECT_EQ(global("h"), "<none>");
}

TEST_F(Vars, UpvarFormsAndLinkChains) {
  set_var(interp, "x", "5");
  quarnPushCallFrame(interp, "p");  // level 1
  // With one name, upvar links the same name one level up, creating an empty global when none
  // exists ("created"). A second link under a name already in the frame is refused.
  expect_steps({
      {{"upvar", "x"}, "", "", RC_OK},
      {{"set", "x"}, "", "5", RC_OK},
      {{"set", "x", "7"}, "", "7", RC_OK},
      {{"upvar", "x"}, "upvar: 'x' already exists at level 1 \r\n", nullptr, RC_ERROR},
      {{"upvar", "created"}, "", "", RC_OK},
      {{"upvar", "::x", "gx"}, "", "", RC_OK},
  });
  EXPECT_EQ(global("x"), "7");
  EXPECT_EQ(global("created"), "");
  EXPECT_EQ(value("gx"), "7");

  quarnPushCallFrame(interp, "q");  // level 2
  // A bare number is relative and "@n" is absolute. "@1" together with a "::" name is a conflict.
  // "-nocomplain" silences a missing level without creating the local.
  expect_steps({
      {{"upvar", "x", "y"}, "", "", RC_OK},  // links the level-1 link: a chain
      {{"set", "y", "9"}, "", "9", RC_OK},
      {{"upvar", "@0", "x", "z"}, "", "", RC_OK},
      {{"upvar", "1", "gx"}, "", "", RC_OK},
      {{"upvar", "@1", "::x", "w"}, "upvar: Conflict between requested level 1 and global var prefix '::x' \r\n",
       nullptr, RC_ERROR},
      {{"upvar", "@5", "x", "v5"}, "upvar: Variable 'x' not found at uplevel 5  \r\n", nullptr, RC_ERROR},
      {{"upvar", "-nocomplain", "@5", "x", "v5"}, "", nullptr, RC_OK},
      {{"upvar", "a()", "e"}, "upvar: Invalid array subscript 'a()' \r\n", nullptr, RC_ERROR},
      {{"upvar", "nosuch(1)", "e"}, "upvar: Variable 'nosuch' not found (could not be created) \r\n", nullptr,
       RC_ERROR},
      {{"upvar"}, nullptr, nullptr, RC_STOP},
  });
  EXPECT_EQ(global("x"), "9");
  EXPECT_EQ(value("z"), "9");
  // gx is copied from the level-1 gx, which still holds 7 because the write to 9 went through the
  // x chain, not through gx.
  EXPECT_EQ(value("gx"), "7");  // copied from the level-1 gx, which no write went through
  EXPECT_EQ(value("v5"), "<none>");
  quarnDropCallFrame(interp);
  // After the inner frame is dropped, the level-1 x reads 9, so the chain wrote through the
  // level-1 link as well as the global.
  EXPECT_EQ(value("x"), "9");  // the chain wrote the level-1 link as well
  quarnDropCallFrame(interp);
  EXPECT_EQ(value("x"), "9");
}

TEST_F(Vars, LinkCopyIsRefreshedOnlyWhenReadFromAnotherLevel) {
  set_var(interp, "x", "1");
  expect_steps({{{"upvar", "0", "x", "y"}, "", "", RC_OK}});
  // A link keeps a copy of its target's value, and reads at the link's own level see that copy;
  // reading it from another level refreshes it from the target.
  set_var(interp, "x", "2");  // direct assignments do not reach existing links
  EXPECT_EQ(value("y"), "1");
  quarnPushCallFrame(interp, "p");
  EXPECT_EQ(value("::y"), "2");
  quarnDropCallFrame(interp);
  set_var(interp, "x", "");
  quarnPushCallFrame(interp, "p");
  // An empty target reads through the link as "{}" rather than as an empty string.
  EXPECT_EQ(value("::y"), "{}");
  quarnDropCallFrame(interp);
  expect_steps({{{"set", "y", "3"}, "", "3", RC_OK}});  // writes go through to the target
  EXPECT_EQ(value("x"), "3");
}

TEST_F(Vars, LinksSurviveTheirTargetAndTheirFrame) {
  set_var(interp, "x", "1");
  quarnPushCallFrame(interp, "p");
  // Unsetting the target makes the link a plain local: the next set stores 5 locally and creates
  // no global x.
  expect_steps({
      {{"upvar", "x"}, "", "", RC_OK},
      {{"unset", "::x"}, "", "1", RC_OK},
      {{"set", "x", "5"}, "", "5", RC_OK},  // the target is gone: a plain local now
      {{"set", "x"}, "", "5", RC_OK},
  });
  EXPECT_EQ(global("x"), "<none>");
  quarnDropCallFrame(interp);

  quarnPushCallFrame(interp, "p");
  // "global x" in a fresh frame links to the global again, so the later set reaches it.
  expect_steps({{{"global", "x"}, "", "1", RC_OK}, {{"set", "x", "2"}, "", "2", RC_OK}});
  quarnDropCallFrame(interp);
  EXPECT_EQ(global("x"), "2");
}

TEST_F(Vars, GlobalLinksNamesAndSetsMissingOnes) {
  set_var(interp, "a", "1");
  // At the top level global adds no second record for "a". "-value" sets only names that did not
  // exist, so a keeps 1 and top gets t.
  expect_steps({{{"global", "a", "top", "-value", "t"}, "", "1", RC_OK}});
  size_t records = 0;
  for (auto& v : interp->global_frame()->vars) records += v->name == "a";
  EXPECT_EQ(records, 1u);  // at the top level the name already is the global one
  EXPECT_EQ(global("top"), "t");

  quarnPushCallFrame(interp, "p");
  expect_steps({
      {{"global", "a", "b", "::ns::c", "-value", "init"}, "", "1", RC_OK},
      {{"global", "a"}, "upvar: 'a' already exists at level 1 \r\nglobal: Error setting variable 'a' \r\n", "0",
       RC_ERROR},
  });
  EXPECT_EQ(value("a"), "1");  // existed: not overwritten
  EXPECT_EQ(value("b"), "init");
  EXPECT_EQ(global("b"), "init");
  EXPECT_EQ(value("c"), "init");
  EXPECT_EQ(global("ns::c"), "init");
}

TEST_F(Vars, UplevelRefusesMissingLevels) {
  quarnPushCallFrame(interp, "p");
  CallFrame* current = interp->frame;
  expect_steps({
      {{"uplevel", "3", "set y 1"}, "uplevel: Callframe -2 not found \r\n", nullptr, RC_ERROR},
      {{"uplevel", "@4", "set y 1"}, "uplevel: Callframe 4 not found \r\n", nullptr, RC_ERROR},
      {{"uplevel"}, nullptr, nullptr, RC_STOP},
  });
  EXPECT_EQ(interp->frame, current);
}

TEST_F(Vars, UplevelRunsInTheChosenFrameAndRestoresTheCurrentOne) {
  quarnPushCallFrame(interp, "p");  // level 1
  set_var(interp, "v", "one");
  CallFrame* inner = quarnPushCallFrame(interp, "q");  // level 2
  struct Case {
    const char* script;
    const char* result;
    int code;
  } cases[] = {
      {"uplevel {set y 1}", "1", RC_OK},        // default: the global frame
      {"uplevel 1 {set v}", "one", RC_OK},      // one level up
      {"uplevel @1 {set w 2}", "2", RC_OK},     // absolute level
      {"uplevel 0 {set here 3}", "3", RC_OK},   // the current frame
      {"uplevel {error boom {} 3}", "boom", 3},  // the script's code comes back
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quarnEval(interp, c.script), c.code) << c.script;
    EXPECT_EQ(interp->result, c.result) << c.script;
    EXPECT_EQ(interp->frame, inner) << c.script;
  }
  EXPECT_EQ(value("here"), "3");
  EXPECT_EQ(global("y"), "1");
  quarnDropCallFrame(interp);
  EXPECT_EQ(value("w"), "2");
}

TEST(VarScripts, CommandsInScripts) {
  // "$$x" dereferences twice (x -> y -> z). Inside catch the report still reaches the console. At
  // the top level "uplevel 1" asks for frame -1 and fails.
  ExpectScriptCases({
      {"set a 1; = b 2; variable c 3; set r $a$b$c", "", "123", RC_OK},
      {"set x y; set y z; set r $$x", "", "z", RC_OK},
      {"set {a b} 1; set r ${a b}", "", "1", RC_OK},
      {"const k 1; set k 2", "set: Variable 'k', object type 'const' not handled \r\n", "", RC_ERROR},
      {"const k 1; catch {unset k}", "unset k: Can't unset const 'k' (use -const) \r\n", "1", RC_OK},
      {"const k 1; unset -const k; set k 2", "", "2", RC_OK},
      {"set a 1; unset a; set a", "set: Variable 'a' not found \r\n", "", RC_ERROR},
      {"global g -value 3; set g", "", "3", RC_OK},
      {"setresult hello", "", "hello", RC_OK},
      {"uplevel {set y 1}; set y", "", "1", RC_OK},
      {"uplevel 1 {set y 1}", "uplevel: Callframe -1 not found \r\n", "", RC_ERROR},
  });
}

// A write through a link to an array element reaches the linked array, whatever frame
// the write is made from and however many links stand between.
TEST(VarScripts, WritesThroughElementLinksReachTheLinkedArray) {
  ExpectScriptCases({
      {"proc p {} {upvar a(1) x; set x 5}; set a(1) 0; p; set a(1)", "", "5", RC_OK},
      {"proc p {} {upvar 1 a(k) x; set x 5}; set a(k) 0; p; set a(k)", "", "5", RC_OK},
      {"proc p {} {upvar @0 a(1) x; set x 4}; proc r {} {p}; set a(1) 0; r; set a(1)", "", "4", RC_OK},
      {"proc q {} {upvar 1 a(k) y; set y 7}; proc p {} {set a(k) 0; q; set a(k)}; p", "", "7", RC_OK},
      {"proc q {} {upvar 1 a(k) y; set y 7}; proc p {} {set a(k) 0; q}; p; array exists a", "", "0", RC_OK},
      {"proc p {} {set a(1) mine; upvar a(1) x; set x 5; set a(1)}; set a(1) 0; p", "", "mine", RC_OK},
      {"proc p {} {set a(1) mine; upvar a(1) x; set x 5}; set a(1) 0; p; set a(1)", "", "5", RC_OK},
      {"proc q {} {upvar x y; set y 9}; proc p {} {upvar a(1) x; q}; set a(1) 0; p; set a(1)", "", "9", RC_OK},
      {"proc q {} {upvar 1 a(2) e; set e 8}; proc p {} {upvar a a; q}; set a(1) 0; p; set a(2)", "", "8", RC_OK},
      {"proc p {} {upvar a(1) x; set x 5; set x}; set a(1) 0; p", "", "5", RC_OK},
      {"proc p {} {upvar a(1) x; incr x; lappend x z}; set a(1) 1; p; set a(1)", "", "2 z", RC_OK},
      {"proc p {} {upvar a(1) x; set x {}}; set a(1) 1; p; set a(1)", "", "{}", RC_OK},
  });
}

TEST_F(Vars, GlobLookupFollowsScopeAndCase) {
  for (const char* name : {"alpha", "Beta", "apple"}) set_var(interp, name, name);
  quarnPushCallFrame(interp, "p");
  set_var(interp, "local", "l");
  struct Case {
    const char* pattern;
    bool fold;
    int mode;
    const char* found;  // null: nothing
  } cases[] = {
      {"b*", true, 0, "Beta"}, {"b*", false, 0, nullptr}, {"a*", false, 0, "apple"},  // newest first
      {"?lph?", false, 0, "alpha"}, {"::B*", false, -1, "Beta"}, {"B*", false, -1, nullptr},
      {"l*", false, -1, "local"},
  };
  for (const Case& c : cases) {
    Var* v = getVarGlob(interp, c.pattern, c.fold, c.mode);
    EXPECT_EQ(v ? v->name : "<none>", c.found ? c.found : "<none>") << c.pattern;
  }
}

TEST_F(Vars, ResolverFollowsEachDollarAndGroup) {
  const std::pair<const char*, const char*> vars[] = {
      {"x", "y"}, {"y", "z"}, {"z", "w"}, {"my var", "spaced"}, {"ay", "joined"}};
  for (auto [name, val] : vars) set_var(interp, name, val);
  struct Case {
    const char* text;
    const char* value;  // null: unresolved
  } cases[] = {
      {"x", "y"},         {"$x", "z"},     {"$$x", "w"},    {"{my var}", "spaced"}, {"${x}", "z"},
      {"a$x", "joined"},  {"{a$x}", "joined"}, {"::x", "y"}, {"nope", nullptr},    {"$nope", nullptr},
      {"$$nope", nullptr}, {"", nullptr},
  };
  for (const Case& c : cases) {
    std::optional<std::string> got = quarnResolveVarRef(interp, c.text);
    EXPECT_EQ(got.value_or("<unresolved>"), c.value ? c.value : "<unresolved>") << c.text;
  }
}

TEST_F(Vars, ArrayElementsThroughSet) {
  // Quoted and backslash-escaped subscripts name the same element as their plain form ("a(\"k\")"
  // is a(k)). A subscripted set on an existing scalar turns it into an array.
  expect_steps({
      {{"set", "a(1)", "v"}, "", "v", RC_OK},
      {{"set", "a(1)"}, "", "v", RC_OK},
      {{"set", "a(\"k\")", "w"}, "", "w", RC_OK},
      {{"set", "a(k)"}, "", "w", RC_OK},
      {{"set", "a(x\\ y)", "s"}, "", "s", RC_OK},
      {{"set", "a(x y)"}, "", "s", RC_OK},
      {{"set", "a(zz)"}, "set: No such array element a(zz) \r\n", "", RC_ERROR},
      {{"set", "a", "v"}, "set: Variable 'a', object type 'array' not handled \r\n", "", RC_ERROR},
      {{"set", "plain", "p"}, "", "p", RC_OK},
      {{"set", "plain(1)", "e"}, "", "e", RC_OK},
  });
  EXPECT_EQ(interp->frame->find("plain")->type, VT_ARRAY);
  EXPECT_EQ(quarnResolveVarRef(interp, "a(k)").value_or(""), "w");
}

TEST_F(Vars, ElementLinksAndElementUnset) {
  expect_steps({{{"set", "a(1)", "v"}, "", "v", RC_OK}});
  quarnPushCallFrame(interp, "p");
  expect_steps({
      {{"upvar", "a(1)", "e"}, "", "", RC_OK},
      {{"set", "e"}, "", "v", RC_OK},
      {{"set", "e", "w"}, "", "v", RC_OK},  // the element changes, the result does not
      {{"set", "::a(1)"}, "", "w", RC_OK},
      {{"set", "e", ""}, "", "w", RC_OK},
      {{"set", "::a(1)"}, "", "{}", RC_OK},
      {{"unset", "::a(1)"}, "", "1", RC_OK},
      {{"unset", "::a(9)"}, "unset: Error unsetting array element '::a(9)' \r\n", "0", RC_ERROR},
      {{"unset", "::a(9)", "-nocomplain"}, "", "0", RC_OK},
  });
  quarnDropCallFrame(interp);
  expect_steps({{{"set", "a(1)", "x"}, "", "x", RC_OK}, {{"upvar", "0", "a(1)", "e0"}, "", "", RC_OK},
                {{"set", "a(1)", "y"}, "", "y", RC_OK}});
  // Read at its own level, e0 still holds the copy taken when linked, "x"; reading from another
  // level refreshes it to "y".
  EXPECT_EQ(value("e0"), "x");  // its own copy at its own level
  quarnPushCallFrame(interp, "p");
  EXPECT_EQ(value("::e0"), "y");  // refreshed from the element when read from another level
  quarnDropCallFrame(interp);
  expect_steps({{{"unset", "a"}, "", "1", RC_OK}});
  EXPECT_EQ(value("a"), "<none>");
}
}  // namespace
