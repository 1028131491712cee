// debug, trace and watch: their tables, messages and the evaluator lines they switch on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/scratch_folder.h"
#include "common/script_harness.h"
#include "interp/interp.h"
#include "interp/options.h"

namespace {
// Puts the global verbose and trace_to_file flags back to false after each test.
class DebugCommands : public ::testing::Test {
 protected:
  void TearDown() override {
    quarn_options.verbose = false;
    quarn_options.trace_to_file = false;
  }
};

// With no arguments, debug prints its state and returns 1 or 0, and -quiet drops the message. ON
// and OFF are accepted in any case. debug print expands the \t escape, keeps the prior result x,
// and with no text prints an empty line.
TEST_F(DebugCommands, DebugSwitchAndPrint) {
  ExpectScriptCases({
      {"debug", "Debug is OFF\r\n", "0", RC_OK},
      {"debug ON -quiet; debug", "Debug is ON\r\n", "1", RC_OK},
      {"debug on", "", "1", RC_OK},
      {"debug on; debug OFF", "", "0", RC_OK},
      {"debug on; debug OFF; debug", "Debug is OFF\r\n", "0", RC_OK},
      {"debug -quiet", "", "0", RC_OK},
      {"set r x; debug print hello", "hello\r\n", "x", RC_OK},
      {"debug print", "\r\n", "", RC_OK},
      {"debug print {a\\tb}", "a\tb\r\n", "", RC_OK},
  });
}

// Adding a name twice keeps one entry. Removing b from b c d moves d into slot 0, ahead of c. A
// -glob pattern that is empty adds nothing, and the subcommands are read in any case.
TEST_F(DebugCommands, TraceTable) {
  ExpectScriptCases({
      {"trace list", "No traces registered\r\n", "", RC_OK},
      {"trace add puts; trace add puts; trace list", "trace 0: 'puts'\r\n", "", RC_OK},
      {"trace add b; trace add c; trace add d; trace remove b; trace list",
       "trace 0: 'd'\r\ntrace 1: 'c'\r\n", "", RC_OK},  // the last name takes the removed one's place
      {"trace add x; trace remove y; trace list", "trace 0: 'x'\r\n", "", RC_OK},
      {"trace add x; trace add y; trace remove *; trace list", "No traces registered\r\n", "", RC_OK},
      {"trace frob x", "trace: Use trace add or trace remove \r\n", "", RC_OK},
      {"trace ADD x; trace LIST", "trace 0: 'x'\r\n", "", RC_OK},
      {"trace add {} -glob; trace list", "No traces registered\r\n", "", RC_OK},
  });
  // These forms, with at most one word after trace, end with RC_STOP rather than an error.
  for (const char* script : {"trace", "trace add", "trace remove", "trace frob"})
    EXPECT_EQ(RunScript(script).code, RC_STOP) << script;
}

// The glob pq matches Pq without regard to case. P* then adds every p or P command, Pq included
// again, so that name appears twice.
TEST_F(DebugCommands, TraceGlobAddsInRegistryOrderWithDuplicates) {
  ScriptOutcome out = RunScript("proc Pq {} {}; trace add pq -glob; trace add P* -glob; trace list");
  std::string expected;
  // every command beginning with p or P, in registry order, after the first pattern's match
  ScriptOutcome names = RunScript("proc Pq {} {}; set o {}; foreach c [commands] {if {[string match -nocase p* $c]} {lappend o $c}}; set o");
  expected = "trace 0: 'Pq'\r\n";
  // Numbering starts at 1 because slot 0 holds the first pattern's Pq. The loop splits the
  // space-separated names and writes one line for each.
  int i = 1;
  std::string list = names.result;
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find(' ', start);
    if (end == std::string::npos) end = list.size();
    expected += "trace " + std::to_string(i++) + ": '" + list.substr(start, end - start) + "'\r\n";
    start = end + 1;
  }
  // Requires at least five names from the second pattern, so the comparison checks more than the
  // single Pq line.
  EXPECT_GT(i, 5);
  EXPECT_EQ(out.output, expected);
}

// Trace lines clear the rest of the screen line: the blanks are dropped before comparing.
TEST_F(DebugCommands, TraceLinesAroundTracedCommands) {
  struct Case {
    const char* script;
    const char* output;
  };
  const Case cases[] = {
      {"trace add set; set x 5; trace remove set; set y 6",
       "Exec 1 (0)> 'set x 5'\r\nRetn 2 (0)> 'set' -> '5'\r\n"},
      {"trace add *; + 1 2", "Exec 1 (0)> '+ 1 2'\r\nRetn 2 (0)> '+' -> '3'\r\n"},
      {"trace add K; K {} {a b}", "Exec 1 (0)> 'K {} {a b}'\r\nRetn 2 (0)> 'K' -> '{}'\r\n"},
      // the quick forms of + give way to the handler while tracing
      {"proc p {a} {+ $a 1}; trace add +; p 1; p 2",
       "Exec 3 (0)> '+ 1 1'\r\nRetn 4 (0)> '+' -> '2'\r\nExec 5 (0)> '+ 2 1'\r\nRetn 6 (0)> '+' -> '3'\r\n"},
  };
  for (const Case& c : cases) {
    std::string output = RunScript(c.script).output;
    // Removes each blank that comes just before a carriage return, so padded trace lines compare
    // equal to the plain text.
    for (size_t at; (at = output.find(" \r")) != std::string::npos;) output.erase(at, 1);
    EXPECT_EQ(output, c.output) << c.script;
  }
}

TEST_F(DebugCommands, TraceLogTakesTheLinesInstead) {
  // The current directory is moved to a scratch folder so trace.log is written there. The
  // directory is restored and the folder removed before the checks run.
  const std::string dir = MakeScratchFolder("quarn_trace");
  ASSERT_NE(dir, "");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  ScriptOutcome out = RunScript("trace log enabled; trace add set; set x {a b}; trace log frob; set y 1; trace log disabled");
  std::ifstream log("trace.log", std::ios::binary);
  std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  std::filesystem::current_path(before);
  std::filesystem::remove_all(dir);
  // While logging is on, traced commands go only to the file, one command per line with CR LF. An
  // unknown word after trace log leaves logging on, so set y 1 is still logged.
  EXPECT_EQ(out.output, "");
  EXPECT_EQ(logged, "set x {a b}\r\nset y 1\r\n");
}

// A name that an existing entry already matches is not added: a* covers abc only when a* comes
// first. When abc comes first, a* is still added. An unknown subcommand with an argument prints
// nothing.
TEST_F(DebugCommands, WatchTable) {
  ExpectScriptCases({
      {"watch list", "No watches registered\r\n", "", RC_OK},
      {"watch add x; watch add y; watch list", "watch 0: 'x'\r\nwatch 1: 'y'\r\n", "", RC_OK},
      {"watch add abc; watch add a*; watch list", "watch 0: 'abc'\r\n", "", RC_OK},  // the new name matched it
      {"watch add a*; watch add abc; watch list", "watch 0: 'a*'\r\nwatch 1: 'abc'\r\n", "", RC_OK},
      {"watch add x; watch add y; watch remove x; watch list", "watch 0: 'y'\r\n", "", RC_OK},
      {"watch add x; watch remove *; watch list", "No watches registered\r\n", "", RC_OK},
      {"watch frob x", "", "", RC_OK},
  });
  // With no name, or an unknown subcommand on its own, watch ends with RC_STOP.
  for (const char* script : {"watch", "watch add", "watch remove", "watch trace", "watch frob"})
    EXPECT_EQ(RunScript(script).code, RC_STOP) << script;
}

// Matches are reported newest first, so a2 comes before a1. The result then stays at the prior z.
// With -halt the search stops at the first match, returns RC_STOP and makes the variable name the
// result. -value matches on values, so pattern x finds a. Matching follows case unless -nocase is
// given, -line adds a line prefix, and only the current frame's variables are searched.
TEST_F(DebugCommands, WatchTraceSearchesTheFrame) {
  ExpectScriptCases({
      {"set a1 x; set a2 y; set b z; watch trace a*",
       "watch: 'a2' -> 'y'...\r\nwatch: 'a1' -> 'x'...\r\n", "z", RC_OK},
      {"set a1 x; set a2 y; watch trace a* -halt", "watch: 'a2' -> 'y'... (* Break *)\r\n", "a2", RC_STOP},
      {"set a x; set b y; set x q; watch trace x -value", "watch: 'a' -> 'x'...\r\n", "q", RC_OK},
      {"set a x; set b y; watch trace x -value -halt", "watch: 'a' -> 'x'... (* Break *)\r\n", "x", RC_STOP},
      {"set A {}; watch trace a -nocase -line 12", "watch: Line 12: 'A' -> '<empty>'\r\n", "", RC_OK},
      {"set a 1; watch trace A", "", "1", RC_OK},
      {"proc p {} {set in 1; watch trace * -halt}; set out 2; p", "watch: 'in' -> '1'... (* Break *)\r\n", "in",
       RC_STOP},
  });
}
}  // namespace
