// Directives and macros: #define and its values, macro words, conditionals, #exec,
// #echo, #exit and #deflist.
#include "mpp_fixture.h"
#include "preprocess/preprocess.h"

// A name is replaced inside a longer word (MAX gives MA9), after "$" and within braces, brackets
// and parentheses, but not between double quotes. A quoted value loses its quotes and keeps "#".
// Values are looked up where they are used, and a cycle stops: A to B to A leaves "B B".
TEST(MppMacroTest, DefinitionsAndTheirValues) {
  ExpectTexts({
      {"#define N 5\nputs N $N", "puts 5 $5"},
      {"#define X 9\nputs MAX {X} [X] (X)", "puts MA9 {9} [9] (9)"},
      {"#define X 9\nputs \"X\" X", "puts \"X\" 9"},  // not inside quotes
      {"#define F\nputs F", "puts 1"},
      {"#define N 5 # five\nputs N", "puts 5"},
      {"#define S \"a # b\"\nputs S", "puts a # b"},
      {"#define S \"say \\\"hi\\\" now\"\nputs {S}", "puts {say \"hi\" now}"},
      {"#define S \"a \\\nb\"\nputs S #__LINE__", "puts a b 3"},
      {"#define L #__LINE__\n\nputs L", "puts 1"},
      {"#define A 1\n#define B A\nputs B", "puts 1"},      // a value naming a macro takes its value
      {"#define A B\n#define B 2\nputs A", "puts 2"},      // followed again where it is used
      {"#define X X\nputs X", "puts X"},                   // refers to itself
      {"#define A B\n#define B A\nputs A B", "puts B B"},
      {"#define N 5\n#undef N\nputs N", "puts N"},
      {"#define N 5\n#define N 6\nputs N", "puts 6"},
      {"#DEFINE n 5\nputs n N", "puts 5 N"},  // directives ignore case, names do not
      {"#define \nputs a", "puts a"},
      {"#define\nputs a", "puts a"},  // without an argument it is a comment
  });
}

// With the preprocessor off the run still returns a positive code. The directive lines go and the
// defined branch stays, but N is not replaced.
TEST(MppMacroTest, SwitchedOffPreprocessorDefinesButDoesNotSubstitute) {
  ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
  std::string script = "#define N 5\n#ifdef N\nputs N\n#endif";
  quarn_options = QuarnOptions{};
  quarn_options.preprocessor = false;
  EXPECT_GT(mpp_run(&script, "", true, true), 0);
  EXPECT_EQ(script, "puts N");
  quarn_options = QuarnOptions{};
}

// The flag is reset first because it is global. "ndebug" defined and then "Ndebug" undefined shows
// that this name is compared without case and turns the flag off again.
TEST(MppMacroTest, NdebugSetsTheNoAssertionsFlag) {
  quarn_no_assertions = false;
  Preprocess("#define NDEBUG\nputs a");
  EXPECT_TRUE(quarn_no_assertions);
  Preprocess("#define ndebug\n#undef Ndebug\nputs a");
  EXPECT_FALSE(quarn_no_assertions);
}

// An empty condition counts as true and "0.0" as false. Conditions see macro values and what
// earlier #exec lines set. The last case ends the branch at "#endif" in mid-line and keeps "puts b
// ;".
TEST(MppConditionalTest, BranchesKeptAndSkipped) {
  ExpectTexts({
      {"#ifdef N\na\n#else\nb\n#endif", "b"},
      {"#define N\n#ifdef N\na\n#else\nb\n#endif", "a"},
      {"#ifndef N\na\n#endif\nc", "a\nc"},
      {"#define N\n#ifndef N\na\n#else\nb\n#endif", "b"},
      {"#ifdef N\n\"unbalanced { [ (\n#endif\nc", "c"},  // skipped text is not counted
      {"#if 0\na\n#endif\nb", "b"},
      {"#if 1\na\n#endif", "a"},
      {"#if \na\n#endif", "a"},  // an empty condition is true
      {"#if [== 2 2]\na\n#else\nb\n#endif", "a"},
      {"#if {== 1 2}\na\n#else\nb\n#endif", "b"},
      {"#if \"0.0\" # note\na\n#endif\nb", "b"},
      {"#if 1 /* one */\na\n#endif", "a"},
      {"#define N 0\n#if N\na\n#endif\nb", "b"},
      {"#exec set ::q 7\n#if {== $::q 7}\na\n#endif", "a"},
      {"#IfDef N\na\n#ELSE\nb\n#EndIf", "b"},
      {"puts a\n#if 1\nputs b ;#endif\nputs c", "puts a\nputs b ;\nputs c"},  // "#endif" ends it anywhere
  });
}

// With evaluation off the "#if 0" branch is kept and #exec runs nothing, so no error is printed,
// but the directive lines are still removed.
TEST(MppConditionalTest, NothingIsEvaluatedWithoutTheFlag) {
  MppOutcome got = Preprocess("#if 0\na\n#endif\n#exec no_such_command\nb", false);
  EXPECT_EQ(got.text, "a\nb");
  EXPECT_EQ(got.output, "");
}

// #echo prints its words after macro replacement and escapes, without the braces; a bare #echo
// prints an empty line. #deflist lists __LINE__ first, with value 3, the line of #deflist. Each
// name is cut or padded to 15 characters before a tab, so "LONG_NAME_OVER_17" becomes
// "LONG_NAME_OVER_". #exit drops everything after it, even unbalanced braces. "#exit 3" returns
// kMppExitWithCode and leaves the text as given.
TEST(MppDirectiveTest, EchoDeflistAndExit) {
  MppOutcome echo = Preprocess("#define N 3\n#echo {N is\\t N}\n#echo\nputs N");
  EXPECT_EQ(echo.output, "3 is\t 3\r\n\r\n");
  EXPECT_EQ(echo.text, "puts 3");

  MppOutcome list = Preprocess("#define A 1\n#define LONG_NAME_OVER_15 \"two words\"\n#deflist\nputs A");
  EXPECT_EQ(list.output,
            "MPP deflist:\r\n------------\r\n__LINE__       \t3\r\nA              \t1\r\n"
            "LONG_NAME_OVER_\ttwo words\r\n\r\n");

  ExpectTexts({
      {"puts a\n#exit\nputs b", "puts a"},
      {"puts a\n#EXIT\n}}}", "puts a"},
  });
  MppOutcome exit_code = Preprocess("puts a\n#exit 3\nputs b");
  EXPECT_EQ(exit_code.code, kMppExitWithCode);
  EXPECT_EQ(exit_code.text, "puts a\n#exit 3\nputs b");
}

// An empty script gives code 0, which matches its text length. A script of comments alone gives
// kMppNoText.
TEST(MppDirectiveTest, EmptyAndMissingScripts) {
  EXPECT_EQ(mpp_run(nullptr, "", true, true), kMppNoScript);
  EXPECT_EQ(Preprocess("").code, 0);
  EXPECT_EQ(Preprocess("# only a comment\n\n").code, kMppNoText);
}
