// List commands called with prepared words: results, codes and exact error reports.
#include "interp/arrays.h"
#include "lists/list_fixture.h"

namespace {
// What quarnError prints for a message (the message's own line end follows a blank).
std::string Err(const std::string& message) { return message + " \r\n"; }

// The fixture is used unchanged; each test below calls commands directly.
class ListCommands : public CommandFixture {};

// item reads a variable by name. e holds {} and gives an empty result rather than the default,
// while a missing name gives the default. With -literal, in any case, the word itself is the
// value, and an empty word takes the default.
TEST_F(ListCommands, ListConcatItemLastchar) {
  Set("v", "val");
  Set("e", "{}");
  Expect({
      {{"list", "a", "b c", "", "d e"}, "a {b c} {} {d e}"},
      {{"list", "{x} y", "p\tq"}, "{x} y {p\tq}"},
      {{"list"}, ""},
      {{"args", "a", "b c"}, "a {b c}"},
      {{"concat", " a ", "b "}, "a b"},
      {{"concat", "a", " \t", "b"}, "a  b"},
      {{"concat"}, ""},
      {{"lastchar", "abc"}, "c"},
      {{"lastchar", ""}, ""},
      {{"item", "v"}, "val"},
      {{"item", "e", "dflt"}, ""},
      {{"item", "missing", "dflt"}, "dflt"},
      {{"item", "missing"}, ""},
      {{"item", "text", "dflt", "-literal"}, "text"},
      {{"item", "", "dflt", "-LITERAL"}, "dflt"},
  });
}

// llength does not split at a tab ("a\tb" counts 1), although lrange below does; a quoted element
// with a space counts as one element.
TEST_F(ListCommands, LlengthUsesTheDepthReader) {
  Expect({
      {{"llength", "a b c"}, "3"},
      {{"llength", "a\tb"}, "1"},
      {{"llength", "a {} b"}, "3"},
      {{"llength", "  "}, "0"},
      {{"llength", "{a b} \"c d\""}, "2"},
  });
}

TEST_F(ListCommands, Lindex) {
  // The expected message holds the escaped text \"\\r\\n\" as literal characters, not a real line
  // end.
  const std::string quote_break = Err("lindex: List element in quotes followed by \"\\r\\n\" instead of space");
  // Several index words, or one word with several numbers, index nested lists. end-N past the
  // front gives the first element, even when N is too large for 64 bits, and end is matched in any
  // case here. Words after a keyword index are ignored, an empty index returns the whole list, and
  // a word that is not an index, or end on an empty list, is an error.
  Expect({
      {{"lindex", "a {b c} d"}, "a {b c} d"},
      {{"lindex", "a {b c} d", "1", "0"}, "b"},
      {{"lindex", "a {b c} d", "1 1"}, "c"},
      {{"lindex", "a b", "5"}, ""},
      {{"lindex", "a b", "-1"}, ""},
      {{"lindex", "abc", "3"}, "abc"},
      {{"lindex", "{a b}", "0"}, "a b"},  // one element: the value is unwrapped
      {{"lindex", "a b c", "end"}, "c"},
      {{"lindex", "a b c", "end-1"}, "b"},
      {{"lindex", "a b c", "END-9"}, "a"},
      {{"lindex", "a {b c} d e f", "end-3"}, "b c"},
      {{"lindex", "a b c d e", "end-4"}, "a"},
      {{"lindex", "a b c", "end-99999999999999999999"}, "a"},
      {{"lindex", "a b c", "end", "junk"}, "c"},
      {{"lindex", "a b", ""}, "a b"},
      {{"lindex", "a b", "x"}, "", RC_ERROR},
      {{"lindex", "", "end"}, "", RC_ERROR},
      {{"lindex", "\"a\"\nb", "end"}, "0", RC_ERROR, quote_break},
  });
}

// end-7 on three elements gives the first element, a start after the end gives an empty result,
// and "End" is not read as end, so the range is 0 to 0. An end past the last element, or a
// negative start, is an error that reports both indexes.
TEST_F(ListCommands, Lrange) {
  Expect({
      {{"lrange", "a b c", "1", "end"}, "b c"},
      {{"lrange", "a b c", "0", "end-1"}, "a b"},
      {{"lrange", "a b c", "0", "end-7"}, "a"},
      {{"lrange", "a b c", "2", "1"}, ""},
      {{"lrange", "a\tb", "0", "end"}, "a b"},  // the main reader splits at the tab
      {{"lrange", "a {} {b c}", "0", "end"}, "a {} {b c}"},
      {{"lrange", "a b c", "0", "End"}, "a"},  // end is case-sensitive here
      {{"lrange", "", "0", "1"}, "{}"},
      {{"lrange", "a b c", "1", "3"}, "", RC_ERROR, Err("lrange: Invalid range value in 1 3")},
      {{"lrange", "a b c", "-1", "1"}, "", RC_ERROR, Err("lrange: Invalid range value in -1 1")},
      {{"lrange", "a b c", "0", "end--9223372036854775808"},  // far past the end, without overflowing
       "",
       RC_ERROR,
       Err("lrange: Invalid range value in 0 9223372036854775807")},
  });
}

// Leftover elements ("d e") are the result. A variable with no element left gets the text {}, not
// an empty value.
TEST_F(ListCommands, LassignGivesBracesPastTheEnd) {
  Expect({{{"lassign", "a {b c} d e", "x", "y"}, "d e"}, {{"lassign", "p", "m", "n"}, ""}});
  EXPECT_EQ(Get("x"), "a");
  EXPECT_EQ(Get("y"), "b c");
  EXPECT_EQ(Get("m"), "p");
  EXPECT_EQ(Get("n"), "{}");
}

// Elements are added in space form. Words with a space or an empty word are braced, and braces, $
// and [ are backslash-escaped, while a tab inside a word is kept bare. lappend with no values on a
// missing variable gives an empty result.
TEST_F(ListCommands, LappendEscapesAndUsesSpaceForm) {
  Expect({
      {{"lappend", "v", "a", "b c", "", "{x}"}, "a {b c} {} \\{x\\}"},
      {{"lappend", "v", "$[y]", "p\tq"}, "a {b c} {} \\{x\\} \\$\\[y\\] p\tq"},
      {{"lappend", "w"}, ""},
      {{"lappend", "w", "z"}, "z"},
  });
  EXPECT_EQ(Get("v"), "a {b c} {} \\{x\\} \\$\\[y\\] p\tq");
  Set("s", "<stack>");
  // The type is forced after Set, because a plain Set makes an ordinary variable and the type
  // check needs a stack variable.
  quarnGetVar(interp(), "s")->type = VT_STACK;
  Expect({{{"lappend", "s", "a"}, "", RC_ERROR, Err("lappend: Can't lappend to existing var type in s")}});
}

// Without a match, -all gives {} but plain and -inline searches give -1, and an empty list gives
// -1 even with -all. Options match in any case. -nocase without -exact still uses glob, so "b?"
// misses B. -not inverts the test. A start of 9 on three elements still finds c at 2. " -1" with a
// leading blank is taken as a start of 0, while "-1" is rejected. -sort orders the list before
// searching.
TEST_F(ListCommands, Lsearch) {
  Expect({
      {{"lsearch", "a b c", "b"}, "1"},
      {{"lsearch", "a b c", "x"}, "-1"},
      {{"lsearch", "-all", "-inline", "ab b bc", "b*"}, "b bc"},
      {{"lsearch", "-all", "-inline", "{a b} c", "a*"}, "{a b}"},
      {{"lsearch", "", "b"}, "-1"},
      {{"lsearch", "-all", "", "b"}, "-1"},
      {{"lsearch", "-all", "a b", "x"}, "{}"},
      {{"lsearch", "-inline", "a b", "x"}, "-1"},
      {{"lsearch", "-inline", "-exact", "a {} b", ""}, "{}"},
      {{"lsearch", "-EXACT", "-nocase", "a B", "b"}, "1"},
      {{"lsearch", "-exact", "a b*", "b"}, "-1"},
      {{"lsearch", "-nocase", "a B", "b?"}, "-1"},
      {{"lsearch", "-not", "a b c", "a"}, "1"},
      {{"lsearch", "-all", "-not", "-exact", "-nocase", "a B c", "b"}, "0 2"},
      {{"lsearch", "-start", "2", "a b a c", "a"}, "2"},
      {{"lsearch", "-start", "9", "a b c", "c"}, "2"},
      {{"lsearch", "-start", " -1", "a b", "a"}, "0"},  // a negative start that passes the sign test
      {{"lsearch", "-sort", "-all", "-inline", "c a b", "*"}, "a b c"},
      {{"lsearch", "-sort", "-decreasing", "-inline", "c a b", "*"}, "c"},
      {{"lsearch", "-sorted", "-integer", "a b", "b"}, "1"},
      {{"lsearch", "-start", "-1", "a", "a"}, "", RC_ERROR, Err("lsearch: Invalid argument -start '-1'")},
      {{"lsearch", "-all", "a", "b", "c"}, "", RC_ERROR, Err("lsearch: Missing or malformed argument")},
      {{"lsearch", "-nocase", "-start"}, "", RC_ERROR, Err("lsearch: Missing or malformed argument")},
  });
}

// The default order is case-sensitive, so B comes before a. Under -nocase, _ stays before a, as
// comparing lowercase forms gives (0x5F < 0x61). 1e1 reads as 10 under -real, so it sorts last. A
// word that names a variable sorts that variable's value, which the check after the table shows is
// left unchanged.
TEST_F(ListCommands, Lsort) {
  Set("v", "z y");
  Expect({
      {{"lsort", "c a B"}, "B a c"},
      {{"lsort", "c a B", "-NOCASE"}, "a B c"},
      {{"lsort", "c a B", "-decreasing"}, "c a B"},
      {{"lsort", "_ a", "-nocase"}, "_ a"},
      {{"lsort", "10 9 -1", "-integer"}, "-1 9 10"},
      {{"lsort", "1.5 1.25 3", "-real", "-descending"}, "3 1.5 1.25"},
      {{"lsort", "1.5 0x20 3 1e1", "-real"}, "0x20 1.5 3 1e1"},  // decimal floats only: 0x20 reads 0
      {{"lsort", "{b c} a {x\ty}"}, "a {b c} x\ty"},
      {{"lsort", "b {}"}, "b"},  // keep-empty off: no empty element at the end
      {{"lsort", ""}, ""},
      {{"lsort", "v"}, "y z"},
  });
  EXPECT_EQ(Get("v"), "z y");
}

// lremove drops only the first match unless -all is given. With -var the first word names a
// variable, which is rewritten (y is left in v); a missing variable gives an empty result.
TEST_F(ListCommands, LreverseAndLremove) {
  Set("v", "x y x");
  Expect({
      {{"lreverse", "a {b c} {}"}, "{} {b c} a"},
      {{"lreverse", ""}, ""},
      {{"lremove", "a b a", "a"}, "b a"},
      {{"lremove", "a b a", "a", "-all"}, "b"},
      {{"lremove", "a B", "b", "-nocase"}, "a"},
      {{"lremove", "a b", "z"}, "a b"},
      {{"lremove", "v", "x", "-all", "-var"}, "y"},
      {{"lremove", "missing", "x", "-var"}, ""},
  });
  EXPECT_EQ(Get("v"), "y");
}

// A negative start, or a word such as endx that is not an index, acts as 0. An end before the
// start inserts the new words, and a start past the end appends them. Huge ends, including end
// minus the most negative 64-bit value, reach the last element without overflowing. An empty list
// takes index 0 but rejects index 1.
TEST_F(ListCommands, Lreplace) {
  Expect({
      {{"lreplace", "a b c", "1", "1", "x"}, "a x c"},
      {{"lreplace", "a b c", "0", "0"}, "b c"},
      {{"lreplace", "a b c", "1", "end", "x y"}, "a {x y}"},
      {{"lreplace", "a b c", "end-1", "END"}, "a"},
      {{"lreplace", "a b c", "-1", "0", "x"}, "x b c"},
      {{"lreplace", "a b c", "endx", "0", "y"}, "y b c"},
      {{"lreplace", "a b c", "0", "-1", "x"}, "x a b c"},
      {{"lreplace", "{{x} y} b", "1", "1", "z"}, "{x} y z"},  // the kept head is in list form
      {{"lreplace", "a b", "5", "6", "z"}, "a b z"},
      {{"lreplace", "a b c", "1", "9223372036854775807", "x"}, "a x"},
      {{"lreplace", "a b c", "1", "end--9223372036854775808", "x"}, "a x"},
      {{"lreplace", "", "0", "0", "x"}, "x"},
      {{"lreplace", "", "1", "1", "x"}, "", RC_ERROR, Err("lreplace: List doesn't contain element 1")},
      {{"lreplace", "a b c", "2", "1"}, "", RC_ERROR, Err("lreplace: Error, start index (2) > end index (1)")},
  });
}

// A nested path can be one word ("1 0") or several words. With no index, or an empty index, the
// whole variable is set. Unlike lindex, end-3 on three elements is an error, and -2 is reported as
// -1. The element { } in g is a single blank that cannot be indexed into.
TEST_F(ListCommands, Lset) {
  Set("v", "a b c");
  Set("n", "a {b c} d");
  Set("g", "a { } b");
  Expect({
      {{"lset", "v", "1", "x"}, "a x c"},
      {{"lset", "v", "end", "z z"}, "a x {z z}"},
      {{"lset", "n", "1 0", "x"}, "a {x c} d"},
      {{"lset", "n", "1", "1", "y"}, "a {x y} d"},
      {{"lset", "w", "whole"}, "whole"},
      {{"lset", "u", "", "whole"}, "whole"},
      {{"lset", "v", "5", "q"}, "", RC_ERROR, Err("lset: Element index value >= list element count")},
      {{"lset", "v", "end-3", "q"}, "", RC_ERROR, Err("lset: Invalid end argument")},
      {{"lset", "v", "-2", "q"}, "", RC_ERROR, Err("lset: Invalid index value -1")},
      {{"lset", "v", "x", "q"}, "", RC_ERROR, Err("lset: Invalid argument")},
      {{"lset", "n", "1 5", "q"}, "", RC_ERROR, Err("lset: Element index > total list count")},
      {{"lset", "g", "1 0", "q"}, "", RC_ERROR, Err("lset: Invalid index into element list")},
      {{"lset", "fresh", "0", "q"}, "", RC_ERROR, Err("lset: Element index value >= list element count")},
  });
  EXPECT_EQ(Get("v"), "a x {z z}");
  EXPECT_EQ(Get("w"), "whole");
  EXPECT_EQ(Get("fresh"), "");  // a missing variable is made even when the path fails
  Set("s", "<stack>");
  // The same forced stack type as in the lappend test reaches lset's type error.
  quarnGetVar(interp(), "s")->type = VT_STACK;
  Expect({{{"lset", "s", "0", "q"}, "", RC_ERROR, Err("lset: Variable 's', object type stack not handled")}});
}

// With no separator, or an empty one, join uses a space, and an empty element joins as a blank (a-
// -b). split treats each character of the separator as a separator, splits an empty separator into
// characters (bracing a blank, $ and "), and keeps empty fields between separators. Empty text
// with "," is an error, but with "" it gives an empty result. -literal, in any case and before or
// after the separator, uses the whole string and drops a trailing empty field. -array refuses an
// existing variable.
TEST_F(ListCommands, JoinAndSplit) {
  Set("taken", "x");
  Expect({
      {{"join", "a b c", ","}, "a,b,c"},
      {{"join", "a b"}, "a b"},
      {{"join", "a b", ""}, "a b"},
      {{"join", "a {} b", "-"}, "a- -b"},
      {{"join", "{{a} {b}} c", ":"}, "a:b:c"},
      {{"split", "abc"}, "abc"},
      {{"split", "a,,b", ","}, "a {} b"},
      {{"split", ",", ","}, "{} {}"},
      {{"split", "a b,c", ","}, "{a b} c"},
      {{"split", "a;b,c", ",;"}, "a b c"},
      {{"split", "x y", ":"}, "x y"},  // one field, unchanged
      {{"split", "", ","}, "", RC_ERROR},
      {{"split", "abc", ""}, "a b c"},
      {{"split", "a b", ""}, "a { } b"},
      {{"split", "a$\"", ""}, "a {$} {\"}"},
      {{"split", "", ""}, ""},
      {{"split", "a::b::", "::", "-literal"}, "a b"},
      {{"split", "a::::b", "-LITERAL", "::"}, "a {} b"},
      {{"split", "x,y", ",", "-array", "taken"}, "", RC_ERROR, Err("split: Array variable 'taken' exists")},
  });
}

TEST_F(ListCommands, TooFewArgumentsStop) {
  // With only the command word, each command returns RC_STOP rather than RC_ERROR.
  for (const char* name : {"llength", "lindex", "lrange", "lsearch", "lsort", "lreverse", "lremove", "lreplace", "lset",
                           "lmap", "apply", "join", "split", "item", "lastchar", "lappend", "lassign"}) {
    EXPECT_EQ(Call({name}).code, RC_STOP) << name;
  }
  // lrange and lreplace need at least a list, a start and an end, so two words still stop.
  EXPECT_EQ(Call({"lrange", "a", "0"}).code, RC_STOP);
  EXPECT_EQ(Call({"lreplace", "a", "0"}).code, RC_STOP);
}
}  // namespace

namespace {
TEST_F(ListCommands, LappendThroughALinkUpdatesTheTarget) {
  Set("g", "a");
  // upvar has to run inside a pushed frame for g to link to the global variable of the same name.
  quarnPushCallFrame(interp(), "p");
  ASSERT_EQ(Call({"upvar", "g"}).code, RC_OK);
  Expect({{{"lappend", "g", "b"}, "a b"}});
  // After the frame is dropped, the global g holds the appended element, so lappend wrote through
  // the link.
  quarnDropCallFrame(interp());
  EXPECT_EQ(Get("g"), "a b");
}
}  // namespace

namespace {
// With -array, the result is the field count and the fields are stored under keys 0, 1 and so on.
// Without a separator, the text splits into characters (c(1) is y). Empty text gives one empty
// field, with a count of 1, where plain split with "," is an error.
TEST_F(ListCommands, SplitIntoAnArray) {
  Expect({
      {{"split", "a,,b", ",", "-array", "f"}, "3"},
      {{"split", "xy", "-array", "c"}, "2"},
      {{"split", "", ",", "-array", "e"}, "1"},
  });
  Var* f = quarnGetVar(interp(), "f");
  ASSERT_NE(f, nullptr);
  // value_or("?") makes a missing key show as "?", which keeps it apart from a stored empty field.
  EXPECT_EQ(quarnArrayGet(interp(), f, "0").value_or("?"), "a");
  EXPECT_EQ(quarnArrayGet(interp(), f, "1").value_or("?"), "");
  EXPECT_EQ(quarnArrayGet(interp(), f, "2").value_or("?"), "b");
  EXPECT_EQ(quarnArrayGet(interp(), quarnGetVar(interp(), "c"), "1").value_or("?"), "y");
  EXPECT_EQ(quarnArrayGet(interp(), quarnGetVar(interp(), "e"), "0").value_or("?"), "");
}
}  // namespace
