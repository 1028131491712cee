// The output commands called directly: what they write, their result and their code.
#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "output/output_commands.h"
#include "interp/interp.h"
#include "interp/options.h"

namespace {
// One call of a command handler. words[0] names the command, and the whole vector, name included,
// is the argument array. output is what the headless console collected during the call, result is
// interp->result afterwards, and code is the handler's return value.
struct OutputCase {
  std::vector<Value> words;
  std::string output;
  std::string result;  // the result beforehand is "before"
  int code;
};

// Finds the handler by a linear scan of a fixed six-entry table. An unknown name gives nullptr,
// which expect_cases would then call, so the first word of every case must be one of these names.
CommandHandler handler_for(const std::string& name) {
  static const std::pair<const char*, CommandHandler> kHandlers[] = {
      {"puts", quarnCommandPuts},       {"echo", quarnCommandEcho},       {"format", quarnCommandFormat},
      {"printf", quarnCommandPrintf},   {"newline", quarnCommandNewline}, {"flush", quarnCommandFlush},
  };
  for (const auto& [n, h] : kHandlers)
    if (name == n) return h;
  return nullptr;
}

class OutputCommandsTest : public ::testing::Test {
 protected:
  // The headless backend is selected first so writes are captured instead of shown. Options go
  // back to their defaults, which means escapes are on. The final take drains anything already
  // queued, so the first case sees only its own output.
  void SetUp() override {
    ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
    quarn_options = QuarnOptions{};
    ConsoleTakeOutput();
  }
  void TearDown() override { quarn_options = QuarnOptions{}; }

  void expect_cases(const std::vector<OutputCase>& cases) {
    // Each case is copied, so nothing a handler does to its word array reaches the table.
    for (OutputCase c : cases) {
      std::string shown;
      for (const std::string& w : c.words) shown += "[" + w + "]";
      // Presetting the result tells apart commands that clear or set it from those that leave it
      // alone, such as bare "puts" and "newline".
      interp->result = "before";
      // The count passed includes the command name, so {"puts", "hello"} is called with 2.
      int code = handler_for(c.words[0])(interp.get(), static_cast<int>(c.words.size()), c.words.data(), nullptr);
      EXPECT_EQ(ConsoleTakeOutput(), c.output) << shown;
      EXPECT_EQ(interp->result, c.result) << shown;
      EXPECT_EQ(code, c.code) << shown;
    }
  }

  // Each test gets its own interpreter, so a variable set in one test, such as "v", is not seen by
  // another.
  std::unique_ptr<Interp> interp = quarnCreateInterp();
};

// "-nonewline" matches in any case and in either place. A stream word starting with "s" writes to
// the captured output, while stderr and stdin write nothing there. Any text, even an empty one,
// clears the result; no text at all keeps "before".
TEST_F(OutputCommandsTest, PutsWritesTheTextWithOrWithoutLineEnd) {
  expect_cases({
      {{"puts", "hello"}, "hello\r\n", "", RC_OK},
      {{"puts", "hello", "-nonewline"}, "hello", "", RC_OK},
      {{"puts", "-NoNewLine", "hello"}, "hello", "", RC_OK},
      {{"puts", "-x"}, "-x\r\n", "", RC_OK},
      {{"puts", "a\\tb\\q"}, "a\tbq\r\n", "", RC_OK},
      {{"puts", "stdout", "hi"}, "hi\r\n", "", RC_OK},
      {{"puts", "STDOUT", "hi", "-nonewline"}, "hi", "", RC_OK},
      {{"puts", "sysout", "hi"}, "hi\r\n", "", RC_OK},  // any word beginning with "s" is standard output
      {{"puts", "stderr", "to stderr"}, "", "", RC_OK},
      {{"puts", "stdin", "x"}, "", "", RC_OK},
      {{"puts", ""}, "\r\n", "", RC_OK},
      {{"puts"}, "", "before", RC_OK},
      {{"puts", "-nonewline"}, "", "", RC_OK},
  });
  // With escapes off the backslash pair is written as typed.
  quarn_options.escapes = false;
  expect_cases({{{"puts", "a\\tb"}, "a\\tb\r\n", "", RC_OK}});
}

// Each refusal writes its message, keeps the result and returns RC_ERROR. A stream word that is
// not a number is shown as handle 0. The word count is taken after "-nonewline" is removed, so
// three words remain too many.
TEST_F(OutputCommandsTest, PutsRefusesBadStreamsAndExtraWords) {
  expect_cases({
      {{"puts", "x", "y"}, "puts: Invalid stream handle '0' \r\n", "before", RC_ERROR},
      {{"puts", "-3", "y"}, "puts: Invalid stream handle '-3' \r\n", "before", RC_ERROR},
      {{"puts", "7", "y"}, "puts: Invalid stream handle '7' \r\n", "before", RC_ERROR},  // not open
      {{"puts", "a", "b", "c"}, "puts: Too many arguments (3) \r\n", "before", RC_ERROR},
      {{"puts", "-nonewline", "a", "b", "c"}, "puts: Too many arguments (3) \r\n", "before", RC_ERROR},
      // the last word decides first: "-x" stays, so "-nonewline" is taken as a stream
      {{"puts", "-nonewline", "-x"}, "puts: Invalid stream handle '0' \r\n", "before", RC_ERROR},
  });
}

// The result is the text written, or the variable's value with -var, and escapes are never
// applied. -hex writes each byte as two lowercase digits: "a\xff" gives 61 then ff. Options may
// come in any order after the text.
TEST_F(OutputCommandsTest, EchoWritesWithoutEscapes) {
  set_var(interp.get(), "v", "value");
  expect_cases({
      {{"echo", "a\\tb"}, "a\\tb\r\n", "a\\tb", RC_OK},
      {{"echo", "ab", "-nonewline"}, "ab", "ab", RC_OK},
      {{"echo", "ab", "-NONEWLINE"}, "ab\r\n", "ab", RC_OK},  // options are case-sensitive
      {{"echo", "a\xff", "-hex"}, "61ff\r\n", "a\xff", RC_OK},
      {{"echo", "v", "-nonewline", "-var"}, "value", "value", RC_OK},
      {{"echo", "v", "-var", "-hex", "-nonewline"}, "76616c7565", "value", RC_OK},
      {{"echo"}, "", "before", RC_OK},
  });
}

// printf's result is the byte count of what it wrote: "5-x\n" is 4 bytes. The "%" followed by a
// blank ends "50% done" after "50", so the count is 2. format writes nothing and returns the text
// instead.
TEST_F(OutputCommandsTest, PrintfWritesAndCountsFormatChecksItsWords) {
  expect_cases({
      {{"printf", "word"}, "word", "4", RC_OK},
      {{"printf", "%d-%s\\n", "5", "x"}, "5-x\n", "4", RC_OK},
      {{"printf", "50% done"}, "50", "2", RC_OK},
      {{"printf", ""}, "", "0", RC_OK},
      {{"format", "%05.1f", "2.25"}, "", "002.2", RC_OK},
      {{"format", "%s"}, "", "%s", RC_OK},
  });
  // A lone command name gives RC_STOP. The message is only searched for, not matched whole.
  for (const char* name : {"format", "printf"}) {
    Value words[] = {name};
    EXPECT_EQ(handler_for(name)(interp.get(), 1, words, nullptr), RC_STOP) << name;
    EXPECT_NE(ConsoleTakeOutput().find("Wrong number of args (1)"), std::string::npos) << name;
  }
}

// newline ignores the sign of its count, so -2 writes two line ends, and it never touches the
// result. flush gives "1" for stream names in any case and "0" for handle 5.
TEST_F(OutputCommandsTest, NewlineAndFlush) {
  std::string many;
  for (int i = 0; i < 300; ++i) many += "\r\n";
  expect_cases({
      {{"newline"}, "\r\n", "before", RC_OK},
      {{"newline", "-2"}, "\r\n\r\n", "before", RC_OK},
      {{"newline", "0"}, "", "before", RC_OK},
      {{"newline", "300"}, many, "before", RC_OK},
      {{"flush"}, "", "1", RC_OK},
      {{"flush", "StdOut"}, "", "1", RC_OK},
      {{"flush", "STDERR"}, "", "1", RC_OK},
      {{"flush", "5"}, "", "0", RC_OK},
  });
}
}  // namespace
