#include "common/script_harness.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/platform.h"
#include "interp/interp.h"
#include "interp/options.h"

ScriptOutcome RunScript(std::string_view script, std::string_view keys) {
  ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
  PlatformUseVirtualClock(true);
  ConsoleFeedKeys(keys);
  quarn_options = QuarnOptions{};
  quarn_options.autoexec = false;  // an unknown command in a case is never run as a program
  quarn_nesting = 0;
  quarn_call_stack.clear();
  ConsoleTakeOutput();
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get());
  ScriptOutcome out;
  out.code = quarnEval(interp.get(), script);
  out.result = interp->result;
  out.output = ConsoleTakeOutput();
  quarn_current = nullptr;
  return out;
}

void ExpectScriptCases(std::initializer_list<ScriptCase> cases) {
  for (const ScriptCase& c : cases) {
    ScriptOutcome got = RunScript(c.script);
    EXPECT_EQ(got.output, c.output) << "script: " << c.script;
    EXPECT_EQ(got.result, c.result) << "script: " << c.script;
    EXPECT_EQ(got.code, c.code) << "script: " << c.script;
  }
}

void ExpectKeyScriptCases(std::initializer_list<KeyScriptCase> cases) {
  for (const KeyScriptCase& c : cases) {
    ScriptOutcome got = RunScript(c.script, c.keys);
    EXPECT_EQ(got.output, c.output) << "script: " << c.script;
    EXPECT_EQ(got.result, c.result) << "script: " << c.script;
    EXPECT_EQ(got.code, c.code) << "script: " << c.script;
  }
}
