// The simulation program's command line: switches, positional arguments, refusals and
// the help request, checked on the function and on the built program.
#include <gtest/gtest.h>

#include "console/console.h"
#include "interp/interp.h"
#include "launcher/command_line.h"
#include "launcher/launcher.h"
#include "preprocess/normalise.h"
#include "preprocess/prepare.h"
#include "preprocess/preprocess.h"
#include "run_program.h"

namespace {
// The whole of the quote refusal's text, compared exactly; it pairs with exit code 4 in every case
// below, so a change to the program's wording must be made here too.
const char kQuoteMessage[] = "Syntax error: Embedded \" found. Don't end quoted paths with a \\ character\n";
// Printed with exit code 1 once the positional words go past ten.
const char kTooMany[] = "Too many parameters: use Fennick /? for help\n";

// Builds n words p1 … pn, none starting with a slash, so each counts as positional; for example,
// positional(3) gives {"p1", "p2", "p3"} and positional(0) gives an empty list.
std::vector<std::string> positional(int n) {
  std::vector<std::string> args;
  for (int i = 1; i <= n; ++i) args.push_back("p" + std::to_string(i));
  return args;
}

// Takes args by value, so the extra words are appended to a copy and the caller's vector is left
// unchanged.
std::vector<std::string> with(std::vector<std::string> args, std::initializer_list<const char*> more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// One row of the table: the arguments and the four fields expected back in the CommandLine.
struct LineCase {
  std::vector<std::string> args;
  CommandLine::Action action;
  int exit_code;
  const char* message;
  bool echo;
};

TEST(CommandLineTest, ChecksArgumentsInOrder) {
  // Read together, the rows show that words are taken left to right and the first decision wins. A
  // word holding a quote is refused before it is counted: ten words and then a"  give exit 4, not
  // 1. Only the exact /? asks for help. The eleventh positional word, even an empty one, refuses
  // before a later /?. /echo sets echo in any letter case, even when help follows.
  const LineCase cases[] = {
      {{}, CommandLine::Run, 0, "", false},
      {positional(10), CommandLine::Run, 0, "", false},
      {positional(11), CommandLine::Refuse, 1, kTooMany, false},
      {with(positional(11), {"/?"}), CommandLine::Refuse, 1, kTooMany, false},
      {with(positional(10), {"/?", "p11"}), CommandLine::Help, 0, "", false},
      {{"/?"}, CommandLine::Help, 0, "", false},
      {{"x", "/?"}, CommandLine::Help, 0, "", false},
      {{"/HELP"}, CommandLine::Run, 0, "", false},       // left for the script
      {{"/help", "/h", "-?", "/?x", "/ ?"}, CommandLine::Run, 0, "", false},
      {{"/echo"}, CommandLine::Run, 0, "", true},
      {{"/ECHO"}, CommandLine::Run, 0, "", true},
      {{"/Echo", "/debug"}, CommandLine::Run, 0, "", true},
      {{"/DEBUG"}, CommandLine::Run, 0, "", false},
      {{"/echo", "/?"}, CommandLine::Help, 0, "", true},
      {{"C:\\dir\""}, CommandLine::Refuse, 4, kQuoteMessage, false},
      {{"/nosound\"x"}, CommandLine::Refuse, 4, kQuoteMessage, false},
      {{"a\"", "/?"}, CommandLine::Refuse, 4, kQuoteMessage, false},
      {{"/?", "a\""}, CommandLine::Help, 0, "", false},  // the help request comes first
      {with(positional(10), {"a\""}), CommandLine::Refuse, 4, kQuoteMessage, false},
      {with(positional(10), {"", "/?"}), CommandLine::Refuse, 1, kTooMany, false},  // an empty word is positional
  };
  for (const LineCase& c : cases) {
    std::string shown;
    // Bracketing each word keeps empty words visible in a failure message; for example, {"", "/?"}
    // shows as [][/?].
    for (const std::string& a : c.args) shown += "[" + a + "]";
    CommandLine line = check_command_line(c.args);
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.exit_code, c.exit_code) << shown;
    EXPECT_EQ(line.message, c.message) << shown;
    EXPECT_EQ(line.echo, c.echo) << shown;
  }
}

TEST(CommandLineTest, ArgumentVectorPutsPlaceholderAndProgramPathFirst) {
  char prog[] = "C:\\box\\fennick.exe", a[] = "/demo", b[] = "x";
  char* argv[] = {prog, a, b};
  // The placeholder comes first, then the program path passed on its own. After that come argv[1]
  // up to argv[argc-1]. With argc 1, only the first two are produced.
  EXPECT_EQ(build_argument_vector("fennick.exe", argv[0], 3, argv, 1),
            (std::vector<std::string>{"fennick.exe", "C:\\box\\fennick.exe", "/demo", "x"}));
  EXPECT_EQ(build_argument_vector("fennick.exe", argv[0], 1, argv, 1),
            (std::vector<std::string>{"fennick.exe", "C:\\box\\fennick.exe"}));
}

// ---------------------------------------------------------------- the built program

TEST(FennickProgramTest, RefusalsPrintTheirMessageAndExitCode) {
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    // The whole of standard output, compared exactly.
    const char* out;
  };
  const Case cases[] = {
      {{"C:\\dir\""}, 4, kQuoteMessage},
      {with(positional(11), {"/?"}), 1, kTooMany},
      {{"/echo", "a\"b"}, 4, kQuoteMessage},
  };
  for (const Case& c : cases) {
    ProgramRun run = RunProgram("FENNICK_BIN", c.args);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.args.back();
    EXPECT_EQ(run.out, c.out) << c.args.back();
  }
}

TEST(FennickProgramTest, EchoPrintsThePreparedScriptInsteadOfRunningIt) {
  std::string prepared = EmbeddedScript();
  // Prepares the expected text the way the program does: preprocess, then rewrite number literals,
  // then add one newline. A result that is not positive stops the test, since the comparison would
  // then mean nothing.
  ASSERT_GT(quarnPreprocess(nullptr, prepared, "", true, true), 0);
  std::string expected = normalise_number_literals(prepared) + "\n";
  for (const char* echo : {"/echo", "/ECHO", "/Echo"}) {
    // Ten positional words plus /HELP and /debug leave the echoed text unchanged, whatever the
    // case of the echo switch.
    ProgramRun run = RunProgram("FENNICK_BIN", with(positional(10), {echo, "/HELP", "/debug"}));
    EXPECT_EQ(run.exit_code, 0) << echo;
    EXPECT_EQ(run.out, expected) << echo;
  }
}

TEST(FennickProgramTest, HelpRequestEndsWithZero) {
  ProgramRun run = RunProgram("FENNICK_BIN", {"/?"});
  EXPECT_EQ(run.exit_code, 0);
}

// The program's exit code does not follow the script: exit, die, errors and stops all end with 0.
TEST(FennickProgramTest, ScriptEndIsIgnored) {
  // With the headless console, the scripts' output stays in memory at 80 by 30 instead of reaching
  // the terminal.
  ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
  for (const char* script : {"exit 3", "exit -1", "die", "error x", "stop", "set", "set x 1"})
    EXPECT_EQ(FennickRunScript(script, {"fennick.exe", "fennick"}, false), 0) << script;
  // Drains the collected output so that later tests start from an empty console.
  ConsoleTakeOutput();
  quarn_current = nullptr;  // the interpreter is gone
}

TEST(EmbeddedScriptTest, PiecesAreJoinedWithCrlfLineEnds) {
  std::string script = EmbeddedScript();
  EXPECT_TRUE(script.starts_with("\r\noption expression off\r\n")) << script.substr(0, 40);
  EXPECT_NE(script.find("\r\nproc lever_normal {lever {silent 0}} {\r\n"), std::string::npos);
  EXPECT_NE(script.find("\r\n\r\n\ttextcolor black grey"), std::string::npos);
  // Every line feed must follow a carriage return; i > 0 guards the read of script[i - 1], so a
  // line feed at position 0 also fails.
  for (size_t i = script.find('\n'); i != std::string::npos; i = script.find('\n', i + 1))
    ASSERT_TRUE(i > 0 && script[i - 1] == '\r') << "bare line feed at " << i;
}
}  // namespace

namespace {
TEST(PrepareScriptTest, PublishesTheVectorAndRewritesLiterals) {
  auto interp = quarnCreateInterp();
  std::string script = "set x 0x10\r\nputs \"0x10\"";  // the preprocessor trims a trailing line end
  ASSERT_EQ(prepare_script(interp.get(), script, {"fennick.exe", "C:\\box\\fennick.exe", "/demo"}, ""), Prepared::Script);
  // The hex literal outside quotes becomes 16, while the one inside double quotes is kept as
  // written.
  EXPECT_EQ(script, "set x 16\r\nputs \"0x10\"");
  Var* argv0 = quarnGetVar(interp.get(), "argv0");
  Var* argc = quarnGetVar(interp.get(), "argc");
  ASSERT_TRUE(argv0 && argc);
  EXPECT_EQ(argv0->value, "C:\\box\\fennick.exe");  // element 1, not the placeholder
  // The vector has three elements; leaving out the placeholder gives 2.
  EXPECT_EQ(argc->value, "2");
  quarn_current = nullptr;
}
}  // namespace
