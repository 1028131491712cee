// Start-up variables (command line, constants, escaping, build stamp) and the option
// command (listing, reading, switching, push/pop, reset from the configuration file).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>

#include "common/script_harness.h"
#include "interp/config_file.h"
#include "interp/handler_fixture.h"
#include "interp/startup.h"

namespace {
using Startup = HandlerTest;

// Lists the global frame's variables in stored order, leaving out the argv and env arrays.
std::vector<std::string> global_names(Interp* interp) {
  std::vector<std::string> names;
  for (const auto& v : interp->global_frame()->vars)
    if (v->name != "argv" && v->name != "env") names.push_back(v->name);  // arrays come from the array layer
  return names;
}

TEST_F(Startup, PublishesCommandLineAndConstantsInOrder) {
  // A frame is pushed first to show that the variables still land in the global frame.
  quarnPushCallFrame(interp, "p");  // published in the global frame whatever frame is current
  // The first word is not published as exe_name. argv0 takes the second word, and argc counts the
  // words after it: three here.
  quarnSetStartupVars(interp, {"fennick.exe", "C:\\dir\\prog", "/demo", "a$x"});
  quarnDropCallFrame(interp);
  EXPECT_EQ(ConsoleTakeOutput(), "");
  std::vector<std::string> order = {"exe_name", "argv0", "argc", "tcl_precision", "tcl_version", "tcl_threaded",
                                    "tcl_cli", "tcl_date", "win64", "NAN", "pi", "qbf", "eof", "true", "false",
                                    "autoexec_ran", "tcl_cgi"};
  // Exact order in which the variables are created, constants and plain variables mixed.
  EXPECT_EQ(global_names(interp), order);
  struct Expected {
    const char* name;
    const char* value;
  } constants[] = {
      {"argv0", "C:\\dir\\prog"}, {"argc", "3"},           {"tcl_precision", "2"}, {"tcl_version", "1.26"},
      {"tcl_threaded", "0"},       {"tcl_cli", "0"},        {"win64", "False"},     {"NAN", "-1.#IND00000000000"},
      {"pi", "3.14159265358979323"}, {"qbf", "The quick brown fox jumps over the lazy dog"},
      {"eof", "-1"},               {"true", "1"},           {"false", "0"},
  };
  // Every listed constant must be both const and protected.
  for (const Expected& c : constants) {
    Var* v = interp->global_frame()->find(c.name);
    ASSERT_NE(v, nullptr) << c.name;
    EXPECT_EQ(v->value, c.value) << c.name;
    EXPECT_TRUE(v->is_const && v->is_protected) << c.name;
  }
  // These two start at "0" and stay writable.
  for (const char* plain : {"autoexec_ran", "tcl_cgi"}) {
    Var* v = interp->global_frame()->find(plain);
    EXPECT_EQ(v->value, "0");
    EXPECT_FALSE(v->is_const || v->is_protected) << plain;
  }
  // exe_name is the escaped path of the running executable, not the "fennick.exe" word passed in.
  std::string exe = global("exe_name");
  EXPECT_EQ(exe, escape_script_text(std::filesystem::read_symlink("/proc/self/exe").string()));
  // tcl_date has the form year/Mon/day@hh:mm:ss, for example 2022/May/01@23:08:33.
  EXPECT_TRUE(std::regex_match(global("tcl_date"), std::regex(R"(\d{4}/[A-Z][a-z]{2}/\d{2}@\d{2}:\d{2}:\d{2})")))
      << global("tcl_date");
  // Assigning to a constant fails with an error, while "unset -const" removes one and returns "1".
  expect_steps({
      {{"set", "true", "0"}, "set: Variable 'true', object type 'const' not handled \r\n", "", RC_ERROR},
      {{"unset", "-const", "argc"}, "", "1", RC_OK},
  });
}

// A name that already exists is reported once and keeps its value and flags, so pi stays "3" and
// is not const.
TEST_F(Startup, EmptyCommandLineAndNamesThatAlreadyExist) {
  set_var(interp, "pi", "3");
  quarnSetStartupVars(interp, {"fennick.exe"});
  EXPECT_EQ(ConsoleTakeOutput(), "const: Variable 'pi' already exists \r\n");
  EXPECT_EQ(global("pi"), "3");
  EXPECT_FALSE(interp->global_frame()->find("pi")->is_const);
  // With only the first word given, argc is "0" and argv0 is empty.
  EXPECT_EQ(global("argc"), "0");
  EXPECT_EQ(global("argv0"), "");
}

// Backslash, dollar, square brackets and braces each get a backslash in front; other text, spaces
// included, passes through, and empty input stays empty.
TEST(StartupText, EscapingKeepsValuesFromBeingSubstituted) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"C:\\dir\\prog.exe", "C:\\\\dir\\\\prog.exe"}, {"a$x", "a\\$x"}, {"[cmd]", "\\[cmd\\]"},
      {"{b}", "\\{b\\}"}, {"plain /demo", "plain /demo"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(escape_script_text(c.in), c.out) << c.in;
}

// Takes date and time strings in the compiler's __DATE__ and __TIME__ layout; a space-padded day
// such as " 1" becomes "01".
TEST(StartupText, BuildStampFromCompilerDate) {
  EXPECT_EQ(format_build_date("May  1 2022", "23:08:33"), "2022/May/01@23:08:33");
  EXPECT_EQ(format_build_date("Dec 25 2023", "00:00:09"), "2023/Dec/25@00:00:09");
}

// argv elements start at argv0, so argv(0) is the second word, escaped. env values are escaped the
// same way, and both arrays are const.
TEST_F(Startup, ArgvAndEnvArraysHoldEscapedValues) {
  setenv("QUARN_TEST_ENV", "C:\\x$y", 1);
  quarnSetStartupVars(interp, {"fennick.exe", "C:\\dir\\prog", "/demo", "a$x"});
  expect_steps({
      {{"set", "argv(0)"}, "", "C:\\\\dir\\\\prog", RC_OK},
      {{"set", "argv(1)"}, "", "/demo", RC_OK},
      {{"set", "argv(2)"}, "", "a\\$x", RC_OK},
      {{"set", "env(QUARN_TEST_ENV)"}, "", "C:\\\\x\\$y", RC_OK},
  });
  EXPECT_TRUE(interp->global_frame()->find("argv")->is_const);
  EXPECT_TRUE(interp->global_frame()->find("env")->is_const);
  // Removed so the variable does not leak into later tests in the same process.
  unsetenv("QUARN_TEST_ENV");
}

// Expected output of a bare "option" with the switches at their start-up values; the expression
// line reads [eval] while off and [expr] while on.
const char* const kListing =
    "Option Settings:\r\n\r\n"
    "Subcommand    Arg  Comment\r\n"
    "---------------------------------------------------------------------------\n"
    "autoexec       on: Autoexec unknown (disables CLI C-like escapes if ON)\r\n"
    "echo          off: Echo command and error results\r\n"
    "escape         on: C-like escapes. (Disabled in CLI by autoexec ON)\r\n"
    "expression    off: Flow control uses [eval]\r\n"
    "preprocessor   on: Macro preprocessor\r\n"
    "stacktrace    off: Debug stack trace\r\n"
    "breakpoint    off: Debugging Breakpoints\r\n";

using Option = HandlerTest;

// Names match in any case. Setting a switch leaves the previous result ("kept") in place. An
// unknown name prints its message with a trailing space, but the result has none.
TEST_F(Option, ListsReadsAndSwitches) {
  expect_steps({
      {{"option"}, kListing, nullptr, RC_OK},
      {{"option", "expression"}, "", "OFF", RC_OK},
      {{"option", "echo"}, "", "OFF", RC_OK},  // console echo is off at start-up
      {{"option", "autoexec"}, "", "ON", RC_OK},
      {{"setresult", "kept"}, "", "kept", RC_OK},
      {{"option", "Expression", "ON"}, "", "kept", RC_OK},
      {{"option", "EXPRESSION"}, "", "ON", RC_OK},
      {{"option", "frobnicate"}, "option: Unknown option 'frobnicate' \r\n", "option: Unknown option 'frobnicate'\r\n",
       RC_ERROR},
  });
  // The command writes the process-wide quarn_options, which later tests reset themselves.
  EXPECT_TRUE(quarn_options.expression_mode);
  run({"option"});
  EXPECT_NE(output.find("expression     on: Flow control uses [expr]\r\n"), std::string::npos) << output;
}

TEST(OptionScripts, ReadAndChangeFromScripts) {
  ExpectScriptCases({
      {"option expression", "", "OFF", RC_OK},
      {"option expression on; option expression", "", "ON", RC_OK},
      {"option frobnicate", "option: Unknown option 'frobnicate' \r\n", "option: Unknown option 'frobnicate'\r\n",
       RC_ERROR},
  });
}

// Some switches move other flags: echo drives both console_echo and error_display, escape on
// clears autoexec, and breakpoint on sets console_echo and stacktrace.
TEST_F(Option, SwitchesThatMoveOthers) {
  struct Case {
    std::vector<std::string> words;
    bool QuarnOptions::*flag;
    bool expected;
  } cases[] = {
      {{"option", "echo", "on"}, &QuarnOptions::console_echo, true},
      {{"option", "echo", "off"}, &QuarnOptions::error_display, false},  // both go together
      {{"option", "echo", "off"}, &QuarnOptions::console_echo, false},
      {{"option", "escape", "on"}, &QuarnOptions::autoexec, false},
      {{"option", "breakpoint", "on"}, &QuarnOptions::console_echo, true},
      {{"option", "breakpoint", "on"}, &QuarnOptions::stacktrace, true},
      {{"option", "breakpoint", "off"}, &QuarnOptions::breakpoints, false},
      {{"option", "preprocessor", "off"}, &QuarnOptions::preprocessor, false},
  };
  for (const Case& c : cases) {
    // Each case starts from defaults, with its flag set opposite to the expected value, so a pass
    // proves the command changed it.
    quarn_options = QuarnOptions{};
    quarn_options.*c.flag = !c.expected;
    EXPECT_EQ(run(c.words), RC_OK);
    EXPECT_EQ(quarn_options.*c.flag, c.expected) << c.words[1] << " " << c.words[2];
  }
  quarn_options = QuarnOptions{};
  // Echo reads back as "ON" after it is switched on from the defaults.
  expect_steps({{{"option", "echo", "on"}, "", nullptr, RC_OK}, {{"option", "echo"}, "", "ON", RC_OK}});
}

// Within one command, push saves the value before any on/off whatever the word order, and pop
// applies before a following on. Trace for stacktrace: "on push" saves OFF and sets ON, "off" sets
// OFF, and pop restores the saved OFF.
TEST_F(Option, PushAndPopKeepOneCopyPerSwitch) {
  expect_steps({
      {{"option", "autoexec", "push", "off"}, "", nullptr, RC_OK},  // push comes before off
      {{"option", "stacktrace", "on", "push"}, "", nullptr, RC_OK},
      {{"option", "autoexec"}, "", "OFF", RC_OK},
      {{"option", "autoexec", "pop"}, "", nullptr, RC_OK},
      {{"option", "autoexec"}, "", "ON", RC_OK},
      {{"option", "stacktrace", "off"}, "", nullptr, RC_OK},
      {{"option", "stacktrace", "pop"}, "", nullptr, RC_OK},
      {{"option", "stacktrace"}, "", "OFF", RC_OK},  // the push saved the value before "on"
      {{"option", "echo", "on", "push"}, "", nullptr, RC_OK},
      {{"option", "echo", "off"}, "", nullptr, RC_OK},
      {{"option", "echo", "pop"}, "", nullptr, RC_OK},
      {{"option", "echo"}, "", "OFF", RC_OK},
      {{"option", "echo", "pop", "on"}, "", nullptr, RC_OK},  // on comes after pop
      {{"option", "echo"}, "", "ON", RC_OK},
  });
}

// Points QUARN_CONFIG at a file for the test and restores the environment afterwards.
class OptionReset : public HandlerTest {
 protected:
  // Remembers any existing QUARN_CONFIG and picks a temp file named after the process id, so runs
  // in parallel processes use separate files.
  void SetUp() override {
    HandlerTest::SetUp();
    if (const char* old = std::getenv("QUARN_CONFIG")) saved_ = old;
    path_ = (std::filesystem::temp_directory_path() / ("quarn_test_" + std::to_string(getpid()) + ".ini")).string();
  }
  // Deletes the file and puts QUARN_CONFIG back as it was, or unsets it if it was unset.
  void TearDown() override {
    std::filesystem::remove(path_);
    if (saved_)
      setenv("QUARN_CONFIG", saved_->c_str(), 1);
    else
      unsetenv("QUARN_CONFIG");
    HandlerTest::TearDown();
  }
  // Binary mode keeps the "\r\n" line ends exactly as written; the variable then points the reset
  // code at this file.
  void write_config(const char* text) {
    std::ofstream(path_, std::ios::binary) << text;
    setenv("QUARN_CONFIG", path_.c_str(), 1);
  }
  std::string path_;
  std::optional<std::string> saved_;
};

// Only keys under [config] count, and they match across case and surrounding spaces. "off" and "0"
// read as false, while "TRUE", "1" and "on" read as true.
TEST_F(OptionReset, ReadsTheConfigSection) {
  write_config(
      "; switches\r\n[Other]\r\nEnablePreprocessor=0\r\n"
      "[config]\r\n  AutoExec = off\r\nStackTrace=TRUE\r\nConsoleEcho=1\r\nverbose=on\r\n"
      "BackslashEscapes=maybe\r\n");
  for (const char* name : {"autoexec", "stacktrace", "echo", "preprocessor", "escape", "expression", "breakpoint"})
    EXPECT_EQ(run({"option", name, "reset"}), RC_OK) << name;
  EXPECT_FALSE(quarn_options.autoexec);
  EXPECT_TRUE(quarn_options.stacktrace);
  EXPECT_TRUE(quarn_options.console_echo);
  // verbose has no reset of its own above, yet ends true once the section has been read.
  EXPECT_TRUE(quarn_options.verbose);
  EXPECT_TRUE(quarn_options.preprocessor);     // key of another section
  EXPECT_TRUE(quarn_options.escapes);          // value not understood
  EXPECT_FALSE(quarn_options.expression_mode); // key missing
  EXPECT_TRUE(quarn_options.breakpoints);      // reset turns breakpoints on
}

// When the file does not exist, reset still succeeds, prints nothing and leaves autoexec at its
// start-up ON.
TEST_F(OptionReset, MissingFileLeavesSwitches) {
  setenv("QUARN_CONFIG", (path_ + ".missing").c_str(), 1);
  expect_steps({{{"option", "autoexec", "reset"}, "", nullptr, RC_OK}});
  EXPECT_TRUE(quarn_options.autoexec);
}

// The file path is taken from QUARN_CONFIG first, then XDG_CONFIG_HOME plus "quarn/quarn.ini",
// then HOME plus ".config/quarn/quarn.ini".
TEST_F(OptionReset, ConfigPathPrecedence) {
  const char* keep_xdg = std::getenv("XDG_CONFIG_HOME");
  const char* keep_home = std::getenv("HOME");
  // Copies are taken because the strings from getenv may change once setenv and unsetenv run.
  std::optional<std::string> xdg = keep_xdg ? std::optional<std::string>(keep_xdg) : std::nullopt;
  std::optional<std::string> home = keep_home ? std::optional<std::string>(keep_home) : std::nullopt;
  setenv("QUARN_CONFIG", "/etc/q.ini", 1);
  setenv("XDG_CONFIG_HOME", "/xdg", 1);
  EXPECT_EQ(quarnConfigPath(), "/etc/q.ini");
  unsetenv("QUARN_CONFIG");
  EXPECT_EQ(quarnConfigPath(), "/xdg/quarn/quarn.ini");
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", "/home/q", 1);
  EXPECT_EQ(quarnConfigPath(), "/home/q/.config/quarn/quarn.ini");
  // Restores the caller's XDG_CONFIG_HOME and HOME when they were set.
  if (xdg) setenv("XDG_CONFIG_HOME", xdg->c_str(), 1);
  if (home) setenv("HOME", home->c_str(), 1);
}
}  // namespace
