// The evaluator: word assembly, substitution, dispatch, return-code propagation, the
// reports for parse errors, unknown commands and missing variables, the debugging hooks,
// substitute-only and keep-variables modes, and the eval and subst commands.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdlib>
#include <regex>
#include <stdexcept>
#include <string>

#include "common/script_harness.h"
#include "interp/nesting_message.h"
#include "console/console.h"
#include "console/platform.h"
#include "interp/eval.h"
#include "interp/interp.h"
#include "interp/options.h"

namespace {
// ---------------------------------------------------------------- test-only commands
ReturnCode t_set(Interp* interp, int argc, Value* argv, void*) {
  // With one word it passes std::nullopt, which reads the variable ("t_set a" gives "1" after
  // "t_set a 1"); with two words it stores.
  if (argc == 2) return quarnSetVar(interp, argv[1], std::nullopt, true);
  return quarnSetVar(interp, argv[1], std::string_view(argv[2]), true);
}
// Writes its words joined by blanks and a line end.
ReturnCode t_say(Interp* interp, int argc, Value* argv, void*) {
  std::string line;
  // Only words after the first get a leading blank, so "t_say a {b c}" writes "a b c".
  for (int i = 1; i < argc; ++i) line += (i > 1 ? " " : "") + argv[i];
  ConsolePrintf("%s\r\n", line.c_str());
  return quarnSetResult(interp, "");
}
// The result shows each word after the name in angle brackets.
ReturnCode t_words(Interp* interp, int argc, Value* argv, void*) {
  std::string out;
  // The words are not separated, so empty words show as "<>" and nesting shows as "<<<x>>>".
  for (int i = 1; i < argc; ++i) out += "<" + argv[i] + ">";
  return quarnSetResult(interp, out);
}
// t_code code ?result?: returns the code with that result.
ReturnCode t_code(Interp* interp, int argc, Value* argv, void*) {
  // The result is set before the code is returned. atoi reads the first word, so "t_code 2 r"
  // gives result r with code 2, which the tests use as RC_RETURN; 1, 3, 4 and 5 act as RC_ERROR,
  // RC_BREAK, RC_CONTINUE and RC_EXIT.
  quarnSetResult(interp, argc > 2 ? argv[2] : "");
  return std::atoi(argv[1].c_str());
}
// The global frame reports 0 and a t_call body reports 1.
ReturnCode t_frame(Interp* interp, int, Value*, void*) {
  return quarnSetResult(interp, std::to_string(interp->frame->level));
}
// "t_say a; t_say b; t_serial" gives 3, so t_serial is counted when it runs. "t_say a; 7;
// t_serial" gives 2, so a numeric command is not counted.
ReturnCode t_serial(Interp* interp, int, Value*, void*) {
  return quarnSetResult(interp, std::to_string(interp->command_serial));
}
// Reads the words the evaluator records in the frame: "t_argv a {b c}" gives "3 t_argv b c", with
// the braces already removed.
ReturnCode t_argv(Interp* interp, int, Value*, void*) {
  CallFrame* f = interp->frame;
  return quarnSetResult(interp, std::to_string(f->argc) + " " + f->argv[0] + " " + f->argv[f->argc - 1]);
}
ReturnCode t_lsc(Interp* interp, int, Value*, void*) {
  return quarnSetResult(interp, std::to_string(interp->last_subst_code));
}
// Sets only last_value_type and leaves the result alone, so a test can check whether the next
// command resets the type.
ReturnCode t_dict(Interp* interp, int, Value*, void*) {
  interp->last_value_type = VT_DICTIONARY;
  return RC_OK;
}
// The exception escapes the evaluator, which reports it and ends the script with RC_ERROR.
ReturnCode t_throw(Interp*, int, Value*, void*) { throw std::runtime_error("boom"); }
ReturnCode t_err(Interp* interp, int, Value* argv, void*) {
  quarnError(interp, "%s: failed\r\n", argv[0].c_str());
  return RC_ERROR;
}
// Three entry points into quarnEval: a plain run, substitute-only mode, and substitute-only with
// variable references kept as written.
ReturnCode t_eval(Interp* interp, int, Value* argv, void*) { return quarnEval(interp, argv[1]); }
ReturnCode t_subst(Interp* interp, int, Value* argv, void*) { return quarnEval(interp, argv[1], true); }
ReturnCode t_keep(Interp* interp, int, Value* argv, void*) { return quarnEval(interp, argv[1], true, true); }
ReturnCode t_self(Interp* interp, int, Value*, void*) { return quarnSetResult(interp, "t_self"); }
// quarn_call_stack holds the running commands' texts, so the last entry is this command's own
// words as recorded.
ReturnCode t_top(Interp* interp, int, Value*, void*) { return quarnSetResult(interp, quarn_call_stack.back()); }
// Evaluates itself with no end, so only the nesting limit can stop it.
ReturnCode t_recurse(Interp* interp, int, Value*, void*) { return quarnEval(interp, "t_recurse"); }
// Procedure-like commands (flags 1): a body run in a new frame, and a bare RC_RETURN.
ReturnCode t_call(Interp* interp, int, Value* argv, void*) {
  // The frame is dropped whatever code the body returns, so the level goes back to the caller's
  // even after an error or a break.
  std::string body = argv[1];
  quarnPushCallFrame(interp, argv[0]);
  ReturnCode code = quarnEval(interp, body);
  quarnDropCallFrame(interp);
  return code;
}
// Registered with flags 1, so its RC_RETURN counts as a procedure's return and the script goes on
// after it.
ReturnCode t_proc_return(Interp* interp, int, Value*, void*) {
  quarnSetResult(interp, "r");
  return RC_RETURN;
}
// The result is the call as it arrived: "nosuch 1 {a b}" becomes "unknown nosuch 1 {a b}", with
// the name "unknown" first and the word containing a blank braced again.
ReturnCode t_unknown(Interp* interp, int argc, Value* argv, void*) {
  return quarnSetResult(interp, quarnJoinWords(argc, argv));
}

// Registered as a table. t_call and t_proc_return are left out because they need flags 1.
const CommandSpec kTestCommands[] = {
    {"t_set", t_set},     {"t_say", t_say},     {"t_words", t_words},   {"t_code", t_code},
    {"t_frame", t_frame}, {"t_serial", t_serial}, {"t_argv", t_argv},   {"t_lsc", t_lsc},
    {"t_dict", t_dict},   {"t_throw", t_throw}, {"t_err", t_err},       {"t_eval", t_eval},
    {"t_subst", t_subst}, {"t_keep", t_keep},   {"t_self", t_self},     {"t_recurse", t_recurse},
    {"t_top", t_top},
};

// Line numbers of the evaluator's source vary with edits: shown as L.
std::string without_line_numbers(const std::string& text) {
  static const std::regex line_tag(R"(\(\d+\) eval:)");
  static const std::regex crash_line(R"(at line \d+)");
  return std::regex_replace(std::regex_replace(text, line_tag, "(L) eval:"), crash_line, "at line L");
}

// A fresh interpreter with every built-in and the test commands above.
struct Session {
  // owner keeps the interpreter alive for the whole session; interp is the raw pointer handed to
  // the API.
  std::unique_ptr<Interp> owner;
  Interp* interp;
  // The options, nesting depth, call stack and expand line are process-wide, so they are reset
  // before each interpreter is made; otherwise an earlier session's settings would leak into this
  // one. The test commands are registered after the built-ins.
  Session() {
    ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
    PlatformUseVirtualClock(true);
    quarn_options = QuarnOptions{};
    quarn_options.autoexec = false;  // unknown commands fail instead of running as programs
    quarn_nesting = 0;
    quarn_call_stack.clear();
    quarn_expand_line = 0;
    owner = quarnCreateInterp();
    interp = owner.get();
    quarnRegisterBuiltins(interp);
    quarnRegisterTable(interp, kTestCommands);
    quarnRegisterCommand(interp, "t_call", t_call, nullptr, 1);
    quarnRegisterCommand(interp, "t_proc_return", t_proc_return, nullptr, 1);
    ConsoleTakeOutput();
  }
  // The body runs before owner is destroyed, so quarn_current is cleared while the interpreter
  // still exists, and the global does not keep pointing at it afterwards.
  ~Session() { quarn_current = nullptr; }
  // Takes the result before anything else can replace it. The console output is drained and has
  // its line tags normalised.
  ScriptOutcome run(std::string_view script) {
    ScriptOutcome out;
    out.code = quarnEval(interp, script);
    out.result = interp->result;
    out.output = without_line_numbers(ConsoleTakeOutput());
    return out;
  }
};

// Each case builds its own temporary Session, so no variable or command defined by one case
// reaches the next.
void expect_cases(std::initializer_list<ScriptCase> cases) {
  for (const ScriptCase& c : cases) {
    ScriptOutcome got = Session().run(c.script);
    EXPECT_EQ(got.output, c.output) << "script: " << c.script;
    EXPECT_EQ(got.result, c.result) << "script: " << c.script;
    EXPECT_EQ(got.code, c.code) << "script: " << c.script;
  }
}

// ---------------------------------------------------------------- words and substitution
TEST(Eval, AssemblesWordsFromQuotedBracedAndInterpolatedParts) {
  expect_cases({
      {"t_words a {b c} \"d e\" \"\" {}", "", "<a><b c><d e><><>", RC_OK},
      {"t_set b B; t_words a$b[t_code 0 X]d", "", "<aBXd>", RC_OK},
      {"t_set b B; t_words \"x $b [t_code 0 {y z}]\"", "", "<x B y z>", RC_OK},
      {"t_words {$b [nosuch]}", "", "<$b [nosuch]>", RC_OK},
      {"t_words a\\ b \\$c", "", "<a\\ b><\\$c>", RC_OK},
      {"t_words abc\"d e\"", "", "<abc\"d e>", RC_OK},
      {"t_words $ x$", "", "<$><x$>", RC_OK},
      {"t_words [t_code 0 {a b}][t_code 0 c]", "", "<a bc>", RC_OK},
      {"t_words [t_words [t_words x]]", "", "<<<x>>>", RC_OK},
      {"t_words [5] [3 + 4] [7nosuch]", "", "<5><3 + 4><7nosuch>", RC_OK},
      {"t_words x[]y", "", "<xy>", RC_OK},
  });
}

// "#" starts a comment only where a command may begin, including after ";" and leading blanks;
// "t_say #x" prints it as an argument. Empty lines and ";;" are empty commands.
TEST(Eval, RunsCommandsInTurnAndSkipsComments) {
  expect_cases({
      {"# first\nt_say a ;# second\n  # third\n\tt_say b;t_say c", "a\r\nb\r\nc\r\n", "", RC_OK},
      {"t_say #x", "#x\r\n", "", RC_OK},
      {"t_words a\n\n;;\n", "", "<a>", RC_OK},
      {"t_set a 1\nt_set a", "", "1", RC_OK},
      {"", "", "", RC_OK},
  });
}

// A command name that reads as a number becomes the result and its arguments are ignored. "1.2.3"
// does not read as a number, so it is looked up and fails.
TEST(Eval, NumericCommandNamesAreTheirOwnValue) {
  expect_cases({
      {"5 six", "", "5", RC_OK},
      {"[5]", "", "5", RC_OK},
      {"-3.5 x", "", "-3.5", RC_OK},
      {"+.5", "", "+.5", RC_OK},
      {"t_say a; 7; t_serial", "a\r\n", "2", RC_OK},
      {"1.2.3", "eval: Command or proc '1.2.3' was not found (autoexec is OFF) \r\n", "", RC_ERROR},
  });
}

// "$$x" dereferences twice: x holds "a", and a holds "deep". "$a()" reads the plain variable a. A
// failed "${nope}" is reported with its braces.
TEST(Eval, VariableReferences) {
  expect_cases({
      {"t_set a 1; t_words $a $::a ${a}", "", "<1><1><1>", RC_OK},
      {"t_set {my var} v; t_words ${my var}", "", "<v>", RC_OK},
      {"t_set x a; t_set a deep; t_words $$x", "", "<deep>", RC_OK},
      {"t_set a {}; t_words <$a>", "", "<<>>", RC_OK},
      {"t_set a q; t_words $a()", "", "<q>", RC_OK},
      {"t_set ::g G; t_call {t_words $::g}", "", "<G>", RC_OK},
      {"t_words ${nope}", "(L) eval: No variable reference to '{nope}' at level 0 \r\n", "", RC_ERROR},
      {"t_words $$nope", "(L) eval: No variable reference to '$nope' at level 0 \r\n", "", RC_ERROR},
  });
}

// Skips a test until the array layer stores elements.
bool arrays_missing() {
  // A non-OK code when storing "probe(1)" means element stores are not available, so the caller
  // skips.
  Session s;
  return s.run("t_set probe(1) x").code != RC_OK;
}

// Blanks around a subscript are trimmed, so "$a( 1 )" reads key "1", while "$a( )" leaves an empty
// subscript and is a parse error. Each failure writes the array message followed by the
// variable-reference message.
TEST(Eval, ArrayElements) {
  if (arrays_missing()) GTEST_SKIP() << "array layer not built yet";
  expect_cases({
      {"t_set {a(k 1)} v; subst {<$a(k 1)>}", "", "<v>", RC_OK},
      {"t_set a(1) v; t_set i 1; t_words $a(1) $a($i) $a( 1 )", "", "<v><v><v>", RC_OK},
      {"t_set {a(x y)} v; t_words $a(x\\ y) $a(x y)", "", "<v><v>", RC_OK},
      {"t_set a(1) n; t_set n N; t_words $$a(1)", "", "<N>", RC_OK},
      {"t_set a(1) v; t_words $a(2)",
       "eval: No array item 'a(2)' in current scope \r\n(L) eval: No variable reference to 'a' at level 0 \r\n", "",
       RC_ERROR},
      {"t_words $a( )", "eval: Error parsing array subscript '' \r\n(L) eval: No variable reference to 'a' at level 0 \r\n",
       "", RC_ERROR},
  });
}

// The excerpt is written even with error display off; white space runs show as one blank.
TEST(Eval, MissingVariableWritesTheExcerpt) {
  // The excerpt runs from before the failing reference up to its end, across earlier commands,
  // with each run of white space shown as one blank. For example, "a\n\n   t_say  \t" becomes "a
  // t_say".
  expect_cases({
      {"t_say $nope", "(L) eval: No variable 'nope' at level 0 near term:\r\n' t_say $nope'\r\n", "", RC_ERROR},
      {"t_say a\n\n   t_say  \t \"$nope x\"; t_say b",
       "a\r\n(L) eval: No variable 'nope' at level 0 near term:\r\n' t_say a t_say \"$nope'\r\n", "", RC_ERROR},
      {"t_call {t_words $::nope}", "(L) eval: No variable '::nope' at level 1 near term:\r\n' t_words $::nope'\r\n", "",
       RC_ERROR},
  });
  // The screen check finds the excerpt and reads attributes at 1-based columns: the five cells of
  // "$nope" carry 0xE0, and the quote after them and the blank before them carry 7.
  Session coloured;
  coloured.run("t_say $nope");
  bool shown = false;
  for (int row = 1; row <= ScreenRows(); ++row) {
    size_t at = ScreenRowText(row).find("$nope'");
    if (at == std::string::npos) continue;
    shown = true;
    const int column = static_cast<int>(at) + 1;  // the "$"
    EXPECT_EQ(ScreenCellAt(column, row).attr, 7);
    EXPECT_EQ(ScreenCellAt(column + 1, row).attr, 0xE0);
    EXPECT_EQ(ScreenCellAt(column + 4, row).attr, 0xE0);
    EXPECT_EQ(ScreenCellAt(column + 5, row).attr, 7);
  }
  EXPECT_TRUE(shown);

  // With error display off, only the excerpt line is written, with no header line and no opening
  // quote. It is clipped on both sides: the first digits of the long word and the end of the long
  // variable name are cut off.
  Session quiet;
  quarn_options.error_display = false;
  ScriptOutcome got = quiet.run("t_set x 1; t_say [t_code 0 0123456789012345678901234567890123456789] $abcdefghijklmnopqrstuvwxyz0123456789");
  EXPECT_EQ(got.output, "345678901234567890123456789] $abcdefghijklmnopqrstuvwxyz01234'\r\n");
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(got.result, "");
}

// ---------------------------------------------------------------- dispatch
TEST(Eval, UnknownCommands) {
  // The unknown name is cut to its first 50 characters in the message.
  const std::string long_name(60, 'n');
  expect_cases({
      {"t_say a; nosuch x; t_say b", "a\r\neval: Command or proc 'nosuch' was not found (autoexec is OFF) \r\n", "",
       RC_ERROR},
      {(long_name + " x").c_str(),
       ("eval: Command or proc '" + long_name.substr(0, 50) + "' was not found (autoexec is OFF) \r\n").c_str(), "",
       RC_ERROR},
  });
  // With a command named "unknown" registered, an unknown call goes to it instead of failing. That
  // call counts toward the serial, which gives 3.
  Session s;
  quarnRegisterCommand(s.interp, "unknown", t_unknown);
  ScriptOutcome got = s.run("t_set r [nosuch 1 {a b}]; t_serial");
  EXPECT_EQ(got.code, RC_OK);
  EXPECT_EQ(got.output, "");
  EXPECT_EQ(got.result, "3");  // nosuch (through unknown), t_set, t_serial
  EXPECT_EQ(s.run("t_set r").result, "unknown nosuch 1 {a b}");
}

// The "::" prefix runs only that one command in the global frame; the next command in the same
// body is back at level 1.
TEST(Eval, GlobalPrefixRunsInTheGlobalFrame) {
  expect_cases({
      {"t_call {t_frame}", "", "1", RC_OK},
      {"t_call {::t_frame}", "", "0", RC_OK},
      {"t_call {::t_frame; t_frame}", "", "1", RC_OK},
      {"t_call {::t_set x 1}; t_set x", "", "1", RC_OK},
  });
}

// The thrown exception ends the script before "after" is printed. last_value_type survives into
// `set`, which reads it, but another command resets it to 0.
TEST(Eval, CountsCommandsAndRecordsTheirWords) {
  expect_cases({
      {"t_say a; t_say b; t_serial", "a\r\nb\r\n", "3", RC_OK},
      {"t_argv a {b c}", "", "3 t_argv b c", RC_OK},
      {"t_throw x; t_say after", "\r\nException in 'quarnEval' at line L (boom)\r\n", "", RC_ERROR},
  });
  Session s;
  s.run("t_dict; set -");
  EXPECT_EQ(s.interp->last_value_type, VT_DICTIONARY);  // `set` reads it: not reset
  s.run("t_dict; t_say");
  EXPECT_EQ(s.interp->last_value_type, 0);
}

// ---------------------------------------------------------------- return codes
TEST(Eval, BracketCodes) {
  // Inside brackets, RC_BREAK leaves an empty word and the script goes on, with last_subst_code 3.
  // RC_RETURN is recorded as 0 at the outermost level but as 2 inside t_eval. RC_CONTINUE and
  // RC_ERROR end the script.
  expect_cases({
      {"t_set x [t_code 3]; t_words <$x> [t_lsc]", "", "<<>><3>", RC_OK},
      {"t_set x [t_code 2 r]; t_words $x [t_lsc]", "", "<r><0>", RC_OK},  // outermost: RC_RETURN became RC_OK
      {"t_eval {t_set x [t_code 2 r]; t_words $x [t_lsc]}", "", "<r><2>", RC_OK},
      {"t_set x [t_code 4]; t_say no", "", "", RC_CONTINUE},
      {"t_say a; t_say [t_code 1 e]; t_say no", "a\r\n", "e", RC_ERROR},
  });
}

// A plain command's RC_RETURN stops the rest of the script. At level 0 the code becomes RC_OK;
// inside t_call it ends only the body, and the caller goes on. A procedure-flagged RC_RETURN does
// not stop the script.
TEST(Eval, ReturnCodesEndOrContinueTheScript) {
  expect_cases({
      // a command's RC_RETURN ends the script; at the outermost level it becomes RC_OK
      {"t_say a; t_code 2 v; t_say b", "a\r\n", "v", RC_OK},
      {"t_eval {t_code 2 v; t_say b}; t_say c", "", "v", RC_OK},
      {"t_call {t_code 2 v; t_say b}; t_say c", "c\r\n", "", RC_OK},
      // a procedure's RC_RETURN lets the script go on
      {"t_proc_return; t_say after", "after\r\n", "", RC_OK},
      {"t_call {t_proc_return; t_say in}; t_say out", "in\r\nout\r\n", "", RC_OK},
      {"t_call {t_eval {t_call {t_proc_return}}}", "", "r", RC_OK},
      // other codes end the script with that code
      {"t_say a; t_code 5; t_say b", "a\r\n", "", RC_EXIT},
      {"t_code 42 x; t_say b", "", "x", 42},
      {"t_call {t_code 3}; t_say b", "", "", RC_BREAK},
  });
  // The frame pushed by hand puts the runs at level 1. There an RC_RETURN from the last command is
  // kept, while a later command replaces it with RC_OK; the frame is dropped afterwards to restore
  // level 0.
  Session s;  // above level 0 a procedure's RC_RETURN stays until a later command replaces it
  quarnPushCallFrame(s.interp, "p");
  EXPECT_EQ(s.run("t_say x; t_proc_return").code, RC_RETURN);
  EXPECT_EQ(s.run("t_proc_return; t_words").code, RC_OK);
  quarnDropCallFrame(s.interp);
}

// The excerpt ends at the point of the failure, is clipped at its start when long, and is followed
// by "'...: Syntax error". The parse error also sets ::errorCode to 1 and ::errorMsg to the
// message.
TEST(Eval, ParseErrorsAreSyntaxErrors) {
  expect_cases({
      {"t_say a; t_words ${abc", "a\r\neval: Parse error near term:\r\n't_say a; t_words ${abc'...: Syntax error\r\n", "",
       RC_ERROR},
      {"t_words 0123456789012345678901234567890123456789 $(x)",
       "eval: Parse error near term:\r\n'12345678901234567890123456789 '...: Syntax error\r\n", "", RC_ERROR},
      {"t_words {*} $x", "eval: Parse error near term:\r\n't_words {*} $x'...: Syntax error\r\n", "", RC_ERROR},
  });
  Session s;
  s.run("t_words $)");
  EXPECT_EQ(s.run("t_set ::errorCode").result, "1");
  EXPECT_EQ(s.run("t_set ::errorMsg").result, "Syntax error");
}

// {*} splits a list into separate words; an element that needs quoting stays braced ("{}",
// "{$y}"). A quoted or bare word after {*} stays one word, and "{*}{}" adds no words. Expanding a
// bracket records 0 as the last substitution code.
TEST(Eval, ExpandedWords) {
  expect_cases({
      {"t_words {*}{a b {c d}} e", "", "<a><b><c d><e>", RC_OK},
      {"t_set x {a {} $y [z]}; t_words {*}$x", "", "<a><{}><{$y}><{[z]}>", RC_OK},
      {"t_words {*}[t_code 2 {p q}] [t_lsc]", "", "<p><q><0>", RC_OK},
      {"t_words {*}[t_code 2 {p q}]; t_lsc", "", "0", RC_OK},
      {"t_words {*}\"a b\"", "", "<a b>", RC_OK},
      {"t_words {*}abc", "", "<abc>", RC_OK},
      {"t_words {*}{}", "", "", RC_OK},
  });
}

// \t, \r and \n are translated. Another escaped character loses its backslash, and "\\" becomes
// one backslash. A lone backslash at the end is kept.
TEST(Eval, TranslatesEscapes) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\\tb\\r\\n", "a\tb\r\n"}, {"\\q\\\\x", "q\\x"}, {"end\\", "end\\"}, {"", ""}};
  for (auto [in, out] : cases) {
    std::string text = in;
    translate_escapes(text);
    EXPECT_EQ(text, out) << in;
  }
}

// ---------------------------------------------------------------- modes
TEST(Eval, SubstituteOnlyJoinsTheFirstCommand) {
  // Only the first command is used. Its words are joined as a list, so an empty word shows as {}
  // and a word with blanks is braced unless it is the only word. The first word keeps "\t" as
  // written, while later words have their escapes translated ("\q" becomes "q").
  expect_cases({
      {"t_subst {a {b c} \"\" x\\ty}", "", "a {b c} {} x\ty", RC_OK},
      {"t_subst {a\\tb c\\nd e\\qf}", "", "a\\tb c\nd eqf", RC_OK},
      {"t_subst {{a b}}", "", "a b", RC_OK},
      {"t_subst {a b; c d}", "", "a b", RC_OK},
      {"t_set v 1; t_subst {x$v [t_code 0 {y z}]}", "", "x1 {y z}", RC_OK},
  });
}

// Variable references, including "$$y" and "$a(k)", are left as written, while brackets still run.
TEST(Eval, KeepVariablesLeavesReferences) {
  expect_cases({
      {"t_keep {a $x $$y $a(k) [t_code 0 z]}", "", "a $x $$y $a(k) z", RC_OK},
  });
}

// ---------------------------------------------------------------- eval and subst commands
TEST(EvalCommands, Eval) {
  // Without arguments eval returns RC_STOP. Otherwise its words are joined with blanks and
  // evaluated. An empty script leaves an empty result, replacing the earlier "x".
  ScriptOutcome no_args = Session().run("eval");
  EXPECT_EQ(no_args.code, RC_STOP);
  expect_cases({
      {"eval t_words a b", "", "<a><b>", RC_OK},
      {"eval {t_words {a b}} c", "", "<a b><c>", RC_OK},
      {"eval {{t_words x}}", "", "<x>", RC_OK},
      {"t_say a; eval {{}}", "a\r\n", "", RC_OK},
      {"t_set r x; eval \"\"", "", "", RC_OK},
      {"eval {t_code 4 c}; t_say no", "", "c", RC_CONTINUE},
      {"eval {t_set v 1\nt_set w $v}", "", "1", RC_OK},
  });
}

TEST(EvalCommands, Subst) {
  // Option names ignore case. A variable's value gets escape translation here: b holds a
  // backslash-t, and both references give a tab. With -nobackslashes, only the "${b}" form keeps
  // the backslash. A missing variable or a failing bracket still ends in RC_OK, with an empty
  // result.
  expect_cases({
      {"t_set a 1; subst {x $a y ${a}}", "", "x 1 y 1", RC_OK},
      {"t_set a 1; subst {$a and $a!}", "", "1 and 1!", RC_OK},
      {"subst {[t_code 0 r] [t_code 4 c] [t_code 2 t]}", "", "r c t", RC_OK},
      {"t_set a 1; subst -nocommands {[x] $a}", "", "[x] 1", RC_OK},
      {"t_set a 1; subst -NoVariables {$a [t_code 0 r]}", "", "$a r", RC_OK},
      {"t_set b {x\\ty}; subst {$b ${b}}", "", "x\ty x\ty", RC_OK},
      {"t_set b {x\\ty}; subst -nobackslashes {$b ${b}}", "", "x\ty x\\ty", RC_OK},
      {"subst {a\\n\\[x] a[]b ${} $}", "", "a\\n\\[x] a]b ${} $", RC_OK},
      {"subst {a $nope b}", "subst: Variable 'nope' not found \r\n", "", RC_OK},
      {"subst {a [t_code 1 e] b}", "", "", RC_OK},
  });
}

// The same rules with the interpreter's own commands.
TEST(EvalCommands, WithTheBuiltInCommands) {
  ExpectScriptCases({
      {"set a 1; set b $a[set a]x", "", "11x", RC_OK},
      {"set a 1; subst {<$a [set a]>}", "", "<1 1>", RC_OK},
      {"set s {set r 5}; eval $s; set r", "", "5", RC_OK},
      {"::set a 2", "", "2", RC_OK},
      {"catch {nosuch} m", "eval: Command or proc 'nosuch' was not found (autoexec is OFF) \r\n", "1", RC_OK},
  });
}

// ---------------------------------------------------------------- debugging hooks
// A line whose rest was cleared: the console fills the 80-column line up to its last cell.
std::string cleared(const std::string& text) { return text + std::string(79 - text.size(), ' '); }

// Each traced command writes an Exec line and a Retn line, each padded to the 80-column line. The
// first number keeps counting across runs in one session (0, 1, then 2, 3), and an empty result
// shows as {}. "*" traces every name.
TEST(EvalHooks, TraceShowsTracedCommandsAndTheirResults) {
  Session s;
  s.interp->trace_on = true;
  s.interp->trace_names = {"t_say"};
  EXPECT_EQ(s.run("t_say a {b c}; t_words x").output,
            cleared("Exec 0 (0)> 't_say a {b c}'") + "\r\na b c\r\n" + cleared("Retn 1 (0)> 't_say' -> '{}'") + "\r\n");
  s.interp->trace_names = {"*"};
  EXPECT_EQ(s.run("t_words").output,
            cleared("Exec 2 (0)> 't_words'") + "\r\n" + cleared("Retn 3 (0)> 't_words' -> '{}'") + "\r\n");
}

// Each recorded word is braced. A word longer than 79 characters is cut to 80 with "..." added, so
// the 80- and 85-character words look the same. On an error the innermost command is listed first
// ("At:") and its caller after ("In:"), and the stack is empty once the run ends.
TEST(EvalHooks, CallStackRecordsRunningCommandsForErrorReports) {
  Session s;
  quarn_options.stacktrace = true;
  const std::string x79(79, 'x'), x80(80, 'x'), x85(85, 'x');
  EXPECT_EQ(s.run("t_top " + x79 + " " + x80 + " " + x85 + " {}").result,
            "t_top {" + x79 + "} {" + x80 + "...} {" + x80 + "...} {}");
  EXPECT_EQ(s.run("t_call {t_err x}").output, "Error: t_err: failed \r\n\r\n" + cleared("   At: t_err {x}") + "\r\n" +
                                                   cleared("   In: t_call {t_err x}") + "\r\n");
  EXPECT_TRUE(quarn_call_stack.empty());
  quarn_options.stacktrace = false;
}

// "W" turns the watch display on and prints the watches, "x" is not a prompt key so the prompt is
// asked again, and "N" runs the command. The prompt number goes from 0 to 1 after one command has
// run; the escaped run runs nothing, so the third prompt also shows 1.
TEST(EvalHooks, SingleStepPrompt) {
  Session s;
  set_var(s.interp, "v", "val");
  s.interp->watch_names = {"v", "nope"};
  quarn_options.single_step = true;
  const std::string watches = "Watch:'v'->'val'\r\nWatch:'nope' is out of scope \r\n";
  ConsoleFeedKeys("WxN");  // watch display on, an unknown key asks again, then run
  ScriptOutcome ran = s.run("t_say a");
  EXPECT_EQ(ran.output, "(0): Next [t_say]  Info Next Trace Resume Vars Watch(OFF) Quit \r\n" + watches +
                            "(0): Next [t_say]  Info Next Trace Resume Vars Watch(ON)  Quit \r\n" + watches +
                            "(0): Next [t_say]  Info Next Trace Resume Vars Watch(ON)  Quit \r\na\r\n");
  EXPECT_EQ(ran.code, RC_OK);
  EXPECT_TRUE(quarn_options.single_step);

  // The watch display switched on by "W" stays on, so it is turned off here to keep the later
  // prompts free of watch lines.
  s.interp->watch_on = false;
  // Escape stops the run with RC_STOP and turns single-stepping off; "r" then runs the rest
  // without prompts and also turns it off.
  ConsoleFeedKeys("\x1b");
  ScriptOutcome stopped = s.run("t_say b; t_say c");
  EXPECT_EQ(stopped.output, "(1): Next [t_say]  Info Next Trace Resume Vars Watch(OFF) Quit \r\n");
  EXPECT_EQ(stopped.code, RC_STOP);
  EXPECT_FALSE(quarn_options.single_step);

  quarn_options.single_step = true;
  ConsoleFeedKeys("r");
  EXPECT_EQ(s.run("t_say d; t_say e").output,
            "(1): Next [t_say]  Info Next Trace Resume Vars Watch(OFF) Quit \r\nd\r\ne\r\n");
  EXPECT_FALSE(quarn_options.single_step);
}

// Calls are counted per command name, not per command: two t_say calls give 2.
TEST(EvalHooks, ProfilingCountsCalls) {
  Session s;
  quarn_profile.clear();
  quarn_options.profiling = true;
  s.run("t_say a; t_say b; t_words");
  EXPECT_EQ(quarn_profile["t_say"].calls, 2u);
  EXPECT_EQ(quarn_profile["t_words"].calls, 1u);
  quarn_options.profiling = false;
}

// ---------------------------------------------------------------- nesting limit
// Runs `body` on a thread with the interpreter's 256 MiB stack.
void on_big_stack(void (*body)()) {
  // 256u << 20 is 268,435,456 bytes (256 MiB). The body passes through void* as a function
  // pointer, so only a captureless lambda can be used, and results come back through a global.
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 256u << 20);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attr, [](void* f) -> void* { reinterpret_cast<void (*)()>(f)(); return nullptr; },
                           reinterpret_cast<void*>(body)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

// Carries the outcome out of the thread, since the captureless lambdas passed to on_big_stack
// cannot capture a local.
ScriptOutcome deep_outcome;

// t_recurse nests quarnEval calls until the nesting limit reports kTooDeep; the big stack lets the
// limit trigger before the thread's stack runs out.
TEST(EvalLimits, DeepRecursionIsStoppedWithAnError) {
  on_big_stack([] { deep_outcome = Session().run("t_recurse"); });
  EXPECT_EQ(deep_outcome.output, kTooDeep);
  EXPECT_EQ(deep_outcome.code, RC_ERROR);
}

// 5000 nested brackets stay under the limit and give t_self's result with no output. kMaxEvalDepth
// + 10 levels exceed it and end with the nesting error.
TEST(EvalLimits, DeepBracketNesting) {
  on_big_stack([] {
    const int depth = 5000;
    deep_outcome = Session().run(std::string(depth, '[') + "t_self" + std::string(depth, ']'));
  });
  EXPECT_EQ(deep_outcome.output, "");
  EXPECT_EQ(deep_outcome.result, "t_self");
  on_big_stack([] {
    const int depth = kMaxEvalDepth + 10;
    deep_outcome = Session().run(std::string(depth, '[') + "t_self" + std::string(depth, ']'));
  });
  EXPECT_EQ(deep_outcome.output, kTooDeep);
  EXPECT_EQ(deep_outcome.code, RC_ERROR);
}
}  // namespace
