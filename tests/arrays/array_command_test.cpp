// The array commands called as the evaluator calls them: each case runs its steps in a
// fresh interpreter and checks every step's result, code and console output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "interp/interp.h"
#include "interp/options.h"

namespace {
// One direct call of a command handler, together with what the call must leave behind.
struct Step {
  // The whole command with its name first; run_cases looks up words[0] in the interpreter's
  // command table.
  std::vector<std::string> words;
  // Expected interpreter result after the call. Because run_cases presets the result to
  // "(untouched)", an expected "" proves that the handler cleared the result rather than leaving
  // it alone.
  const char* result;
  // Only steps that must fail name a code; every other step has to return RC_OK.
  int code = RC_OK;
  // Everything the console must receive during this one step. The empty default means a step that
  // prints anything at all fails.
  const char* output = "";
};

// A titled run of steps that share one interpreter, so later steps see the variables and arrays
// that earlier steps made.
struct Case {
  const char* title;
  std::vector<Step> steps;
  // Copied into the global options before the interpreter is created. Without it, "array names
  // none" fails silently, as in ExistsGetNames; with it, VerboseModeShowsQuietReports sees the
  // report text.
  bool verbose = false;
};

// Runs the cases one after another. For each case it resets the console and options, builds an
// interpreter with the builtins, and calls each step's handler directly with argc and argv,
// bypassing parsing and substitution. It then checks the result, the code and the console output.
void run_cases(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // The headless backend captures output for ConsoleTakeOutput instead of showing it, so the
    // expected console text can be compared.
    ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
    // Fresh options for each case, so one case's verbose flag cannot change the reports of the
    // next.
    quarn_options = QuarnOptions{};
    quarn_options.verbose = c.verbose;
    auto interp = quarnCreateInterp();
    quarnRegisterBuiltins(interp.get());
    // Drops anything printed while the interpreter was built and the builtins were registered, so
    // the first step's output comparison sees only that step.
    ConsoleTakeOutput();
    for (const Step& step : c.steps) {
      // The handler gets Value words built from the strings, the same form the evaluator passes.
      std::vector<Value> words(step.words.begin(), step.words.end());
      CommandEntry* entry = quarnGetCommand(interp.get(), words[0]);
      // A failed ASSERT returns from run_cases, so an unknown command name also skips the
      // remaining cases.
      ASSERT_NE(entry, nullptr) << words[0];
      // Sentinel result: without it, a handler that sets nothing would show the previous step's
      // result and could pass by accident.
      interp->result = "(untouched)";
      const int code = quarnCallHandler(interp.get(), *entry, static_cast<int>(words.size()), words.data());
      std::string shown;
      // For example, {"array","item","a","1"} becomes "[array][item][a][1]", which shows empty
      // words and words containing blanks in the failure message.
      for (const std::string& w : step.words) shown += "[" + w + "]";
      EXPECT_EQ(interp->result, step.result) << c.title << ": " << shown;
      EXPECT_EQ(code, step.code) << c.title << ": " << shown;
      // ConsoleTakeOutput returns the captured text and empties the capture, so each comparison
      // covers exactly one step.
      EXPECT_EQ(ConsoleTakeOutput(), step.output) << c.title << ": " << shown;
    }
    // Clears the global current-interpreter pointer before the interpreter owned by interp is
    // destroyed at the end of this iteration.
    quarn_current = nullptr;
  }
}

// Item, find and size. A default word turns a missing key into the default with no error, and
// -nocomplain does the same for a missing array. Find scans the table in its own order: with
// -length 5, "matchless" also matches, and the occurrences come out as x, z, y, so the second is z
// and the third is y.
TEST(ArrayCommand, SetItemFindSize) {
  run_cases({
      {"item with and without default",
       {{{"array", "set", "a", "0 2-3 1 4"}, "2"},
        {{"array", "item", "a", "1"}, "4"},
        {{"array", "item", "a", "7", ""}, ""},
        {{"array", "item", "a", "7"}, "", RC_ERROR},
        {{"array", "ITEM", "a", "0", "-nocase"}, "2-3"}}},
      {"item of a missing array",
       {{{"array", "item", "none", "k"}, "", RC_ERROR},
        {{"array", "item", "none", "k", "dflt", "-nocomplain"}, "dflt"},
        {{"array", "item", "none", "k", "-nocomplain"}, ""}}},
      {"item of a plain variable",
       {{{"set", "p", "1"}, "1"},
        {{"array", "item", "p", "k"}, "", RC_ERROR, "array item: Empty variable \r\n"}}},
      {"item looks keys up ignoring case only with -nocase",
       {{{"array", "set", "b", "Key v"}, "1"},
        {{"array", "item", "b", "KEY", "none"}, "none"},
        {{"array", "item", "b", "KEY", "-nocase"}, "v"}}},
      {"find with -nocase, occurrence and -length",
       {{{"array", "set", "argv", "0 prog 1 /noexit"}, "2"},
        {{"array", "find", "argv", "/NOEXIT", "-nocase"}, "1"},
        {{"array", "find", "argv", "/NOEXIT"}, ""},
        {{"array", "set", "w", "x match y matchless z match"}, "3"},
        {{"array", "find", "w", "match"}, "x"},
        {{"array", "find", "w", "match", "2"}, "z"},
        {{"array", "find", "w", "match", "2", "-length", "5"}, "z"},
        {{"array", "find", "w", "match", "3", "-length", "5"}, "y"},
        {{"array", "find", "none", "v"}, "", RC_ERROR, "array find: Array 'none' not found \r\n"}}},
      {"size",
       {{{"array", "size", "none"}, ""},
        {{"array", "set", "s", "a", "1", "b", "2", "c", "3"}, "3"},
        {{"array", "size", "s"}, "3"}}},
  });
}

// "a 1 b" has 3 words, so it fails, and the size check after it shows that nothing was stored. An
// empty list fails with count 0. A -const array refuses set and setint but can still be read.
TEST(ArrayCommand, SetErrorsAndConstants) {
  run_cases({
      {"odd count stores nothing",
       {{{"array", "set", "a", "a 1 b"}, "", RC_ERROR, "array set: Bad list pair count (3) for 'a' \r\n"},
        {{"array", "size", "a"}, ""},
        {{"array_set", "a", ""}, "", RC_ERROR, "array set: Bad list pair count (0) for 'a' \r\n"}}},
      {"constant arrays refuse stores",
       {{{"array_set", "c", "k v", "-const"}, "1"},
        {{"array", "set", "c", "k w"}, "", RC_ERROR, "array set: Can't assign to const 'c' \r\n"},
        {{"array", "item", "c", "k"}, "v"},
        {{"array", "setint", "c", "a b"}, "", RC_ERROR, "array setint: Can't assign to const 'c' \r\n"}}},
      {"a plain variable becomes an array",
       {{{"set", "x", "old"}, "old"}, {{"array", "set", "x", "k v"}, "1"}, {{"array", "get", "x"}, "k v"}}},
      {"subcommand errors",
       {{{"array", "bogus", "a"}, "", RC_ERROR, "array bogus: Not implemented \r\n"}}},
  });
}

// The existence, is_set and exists forms accept name(key). Get and names list in table order, b
// before a, rather than in insertion order. Names leaves two blanks between names and one at the
// end. An -exact "B" finds nothing unless the array was created with -nocase.
TEST(ArrayCommand, ExistsGetNames) {
  run_cases({
      {"exists forms",
       {{{"array", "set", "a", "Key v"}, "1"},
        {{"array", "exists", "a"}, "1"},
        {{"array", "existence", "a(Key)"}, "1"},
        {{"array", "is_set", "a(nope)"}, "0"},
        {{"array", "exists", "none"}, "0"},
        {{"array", "exists", "a(Key"}, "0", RC_ERROR, "array exists: Syntax error 'a(Key' \r\n"},
        {{"set", "p", "1"}, "1"},
        {{"array", "exists", "p"}, "0"}}},
      {"exists ignores case on a nocase array",
       {{{"array", "set", "n", "Key v", "-nocase"}, "1"},
        {{"array", "exists", "n(KEY)"}, "1"},
        {{"array", "set", "m", "Key v"}, "1"},
        {{"array", "exists", "m(KEY)"}, "0"}}},
      {"get and names in bucket order",
       {{{"array", "set", "a", "a 1 b {x y}"}, "2"},
        {{"array", "get", "a"}, "b {x y} a 1"},
        {{"array", "get", "a", "-pair"}, "{b {x y}} {a 1} "},
        {{"array", "names", "a"}, "b  a "},
        {{"array", "names", "a", "-pair"}, "{b }  {a } "},
        {{"array", "get", "a", "b*"}, "b {x y}"},
        {{"array", "get", "a", "B", "-exact"}, ""},
        {{"array", "names", "a", "?"}, "b  a "},
        {{"array", "names", "a", "z*"}, ""}}},
      {"patterns ignore case on a nocase array",
       {{{"array", "set", "n", "apple 1 Banana 2 cherry 3", "-nocase"}, "3"},
        {{"array", "names", "n", "b*"}, "Banana "},
        {{"array", "get", "n", "BANANA", "-exact"}, "Banana 2"}}},
      {"missing and empty arrays",
       {{{"array", "get", "none"}, "", RC_ERROR, "array get: No array variable 'none' \r\n"},
        {{"array", "get", "none", "-nocomplain"}, "", RC_ERROR},
        {{"array", "names", "none"}, "", RC_ERROR},
        {{"dim", "e", "10"}, ""},
        {{"array", "get", "e"}, "", RC_ERROR},
        {{"array", "names", "e"}, "", RC_ERROR}}},
  });
}

// List and -names follow the table order, 0 2 1. Plain sort compares bytes, so "Apple" comes
// before "pear". Given a variable name or -array, sort stores the sorted values and returns the
// count, 3. Without -numeric, "10" sorts before "9".
TEST(ArrayCommand, ListAndSort) {
  run_cases({
      {"list and sort",
       {{{"array", "set", "a", "0 pear 1 Apple 2 {big fig}"}, "3"},
        {{"array", "list", "a"}, "pear {big fig} Apple"},
        {{"array", "list", "a", "-names"}, "0 2 1"},
        {{"array", "sort", "a"}, "Apple {big fig} pear"},
        {{"array", "sort", "a", "-reverse"}, "pear {big fig} Apple"},
        {{"array", "sort", "a", "-normal", "-reverse"}, "Apple {big fig} pear"},
        {{"array", "sort", "a", "out"}, "3"},
        {{"set", "out"}, "Apple {big fig} pear"},
        {{"array", "sort", "a", "-array", "t"}, "3"},
        {{"array", "item", "t", "2"}, "pear"},
        {{"array", "list", "none"}, "", RC_ERROR}}},
      {"numeric sort",
       {{{"array", "set", "n", "a 10 b 9 c -1"}, "3"},
        {{"array", "sort", "n", "-numeric"}, "-1 9 10"},
        {{"array", "sort", "n"}, "-1 10 9"}}},
  });
}

// Setint numbers items across all its lists from the base: a=3, b=4, c=5. Append with count 2
// copies source keys 0 and 1 to keys 2 and 3 after the target's 2 elements and returns the new
// size, 4. Blank with a count of -2 makes nothing, and a negative start begins at key 0.
TEST(ArrayCommand, SetintAppendBlankCreate) {
  run_cases({
      {"setint numbers every list on",
       {{{"array", "setint", "s", "a b", "c", "-base", "3"}, ""},
        {{"array", "get", "s"}, "3 a 5 c 4 b"},
        {{"array", "setint", "s", ""}, "", RC_ERROR, "array setint: Requires at least 1 list item \r\n"},
        {{"set", "p", "1"}, "1"},
        {{"array", "setint", "p", "a"}, "", RC_ERROR, "array setint: 'p' exists and is not an array \r\n"},
        {{"array", "setint", "k", "x y", "-nocase", "-const"}, ""},
        {{"array", "exists", "k(0)"}, "1"},
        {{"array", "set", "k", "0 z"}, "", RC_ERROR, "array set: Can't assign to const 'k' \r\n"}}},
      {"append copies integer keys after the target's count",
       {{{"array", "set", "t", "0 a 1 b"}, "2"},
        {{"array", "set", "src", "0 x 1 y 2 z"}, "3"},
        {{"array", "append", "t", "src", "2"}, "4"},
        {{"array", "list", "t"}, "a x y b"},
        {{"array", "append", "fresh", "src"}, "3"},
        {{"array", "get", "fresh"}, "0 x 2 z 1 y"}}},
      {"blank fills from a start key",
       {{{"array", "blank", "b", "3", "-", "-start", "5"}, "3"},
        {{"array", "get", "b"}, "5 - 6 - 7 -"},
        {{"array", "blank", "c", "-2"}, "0"},
        {{"array", "blank", "d", "2", "-start", "-4"}, "2"},
        {{"array", "get", "d"}, "0 {} 1 {}"}}},
      {"create and dim",
       {{{"array", "create", "c", "0"}, "", RC_ERROR, "array create: size <=0 (try: array set) \r\n"},
        {{"array", "create", "c", "7"}, ""},
        {{"array", "size", "c"}, "0"},
        {{"dim", "c", "5"}, "", RC_ERROR, "dim: Array 'c' already exists \r\n"},
        {{"set", "p", "1"}, "1"},
        {{"dim", "p", "5"}, "", RC_ERROR},
        {{"dim", "z", "0"}, ""},
        {{"array", "set", "z", "a 1 b 2"}, "2"},
        {{"array", "names", "z"}, "a  b "}}},
  });
}

// Line splitting skips empty lines: "\n\nx\r\r\ny\n" with -start 3 gives only 3=x and 4=y. -append
// continues from the element count, so z goes to key 2 even though c holds keys 5 and 6. In
// array_to_string, -stop is exclusive (start 1, stop 3 gives keys 1 and 2), and -stopstr "end"
// matches "END" only with -nocase. list_to_array with a start of -3 begins at 0.
TEST(ArrayCommand, Conversions) {
  run_cases({
      {"string_to_array lines and characters",
       {{{"string_to_array", "a\r\nb\r\n", "lines"}, "2"},
        {{"array", "get", "lines"}, "0 a 1 b"},
        {{"string_to_array", "\n\nx\r\r\ny\n", "more", "-start", "3"}, "2"},
        {{"array", "get", "more"}, "4 y 3 x"},
        {{"string_to_array", "ab", "c", "-chars", "-start", "5"}, "2"},
        {{"array", "get", "c"}, "5 a 6 b"},
        {{"string_to_array", "A;B", "codes", "-chars", "-asc", "-stopchar", ";"}, "1"},
        {{"array", "get", "codes"}, "0 65"},
        {{"string_to_array", "z", "c", "-chars", "-append"}, "1"},
        {{"array", "item", "c", "2"}, "z"},
        {{"string_to_array", "z", "c"}, "", RC_ERROR, "string_to_array: Array variable 'c' exists \r\n"},
        {{"string_to_array", "z", "n", "-append"}, "", RC_ERROR,
         "string_to_array: Array variable 'n' does not exist with -append \r\n"},
        {{"string_to_array", "z", "n", "-CHARS"}, "", RC_ERROR, "string_to_array: Unknown option '-CHARS' \r\n"}}},
      {"array_to_string",
       {{{"array", "set", "a", "0 x 1 y 2 END 3 z"}, "4"},
        {{"array_to_string", "a"}, "xyENDz"},
        {{"array_to_string", "a", "-join", ","}, "x,y,END,z"},
        {{"array_to_string", "a", "-start", "1", "-stop", "3", "-join", "+"}, "y+END"},
        {{"array_to_string", "a", "-stopstr", "end", "-nocase"}, "xy"},
        {{"array_to_string", "a", "-stopstr", "end"}, "xyENDz"},
        {{"array_to_string", "a", "-start", "9"}, "z"},
        {{"array_to_string", "a", "-bogus"}, "", RC_ERROR, "array_to_string: Unknown option '-bogus' \r\n"},
        {{"set", "p", "1"}, "1"},
        {{"array_to_string", "p"}, "", RC_ERROR, "array_to_string: Error accessing array 'p' \r\n"}}},
      {"array_to_list and list_to_array",
       {{{"list_to_array", "a {b c} d", "l", "-3"}, "3"},
        {{"array_to_list", "l"}, "{0 a} {2 d} {1 {b c}}"},
        {{"array_to_list", "l", "-values", "out"}, "a d {b c}"},
        {{"set", "out"}, "a d {b c}"},
        {{"list_to_array", "x y", "l", "7"}, "2"},
        {{"array", "item", "l", "8"}, "y"},
        {{"dim", "e", "3"}, ""},
        {{"array_to_list", "e"}, "{}"},
        {{"array_to_list", "none"}, "", RC_ERROR, "array_to_list: Array 'none' does not exist \r\n"},
        {{"set", "p", "1"}, "1"},
        {{"array_to_list", "p"}, "", RC_ERROR, "array_to_list: p is not an array \r\n"}}},
  });
}

// Walk with -integer counts up from key 0 and stops at the first missing key, so with keys 0, 1
// and 3 it lists only 0 and 1, and a limit of 1 lists only 0. -bare prints "key value" lines in
// table order, ended by LF alone.
TEST(ArrayCommand, WalkAndStatistics) {
  run_cases({
      {"walk over integer keys",
       {{{"array", "set", "w", "0 a 1 b 3 d"}, "3"},
        {{"array", "walk", "w", "-integer"}, "", RC_OK, "ARRAY WALK: w (3 elements)\r\n\r\n0:\t'a'\r\n1:\t'b'\r\n"},
        {{"array", "walk", "w", "1", "-integer"}, "", RC_OK, "ARRAY WALK: w (3 elements)\r\n\r\n0:\t'a'\r\n"},
        {{"array", "walk", "w", "-bare"}, "", RC_OK, "0 a\n3 d\n1 b\n"},
        {{"array", "walk", "none"}, "", RC_ERROR, "array walk: Variable 'none' not found \r\n"}}},
      {"statistics",
       {{{"array", "statistics", "none"}, "", RC_ERROR},
        {{"array", "set", "s", "k v"}, "1"},
        {{"array", "trim", "none"}, "", RC_ERROR, "array trim: Invalid array \r\n"}}},
  });
}

// The same missing-array calls that are silent by default print their reports here. Unset still
// returns "0" alongside the error, including when the array is constant.
TEST(ArrayCommand, VerboseModeShowsQuietReports) {
  run_cases({
      {"missing arrays",
       {{{"array", "names", "none"}, "", RC_ERROR, "array names: No such array variable 'none' \r\n"},
        {{"array", "sort", "none"}, "", RC_ERROR, "array sort: No such array variable 'none' \r\n"},
        {{"array", "statistics", "none"}, "", RC_ERROR, "array statistics: No such array 'none' \r\n"},
        {{"array", "item", "none", "k"}, "", RC_ERROR, "array item: Array 'none' not found (Use -nocomplain) \r\n"},
        {{"array", "unset", "none"}, "0", RC_ERROR, "array unset: No such array 'none' \r\n"},
        {{"array_set", "c", "k v", "-const"}, "1"},
        {{"array", "unset", "c"}, "0", RC_ERROR, "array: Can't unset a const 'c' \r\n"}},
       true},
  });
}

// With no character given, trim strips blanks from both ends. With "-", -left strips only the
// leading dashes, leaving "y--", and -right then removes the trailing ones.
TEST(ArrayCommand, TrimValues) {
  run_cases({
      {"trim modes",
       {{{"array", "set", "t", "a {  x  } b {--y--}"}, "2"},
        {{"array", "trim", "t"}, ""},
        {{"array", "item", "t", "a"}, "x"},
        {{"array", "trim", "t", "-", "-left"}, ""},
        {{"array", "item", "t", "b"}, "y--"},
        {{"array", "trim", "t", "-", "-right"}, ""},
        {{"array", "item", "t", "b"}, "y"}}},
  });
}
}  // namespace
