/*
 * Each RunScript call resets the console, clock, options, nesting, call stack and pending output
 * before building a new interpreter, so a row sees nothing from the row before. ExpectRowBothWays
 * runs each row with quarn_quick_forms on, then off, and sets it back on afterwards.
 */
#include "common/script_harness.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/platform.h"
#include "interp/eval.h"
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
  // Discards output left from earlier runs, so the outcome holds only this script's writes.
  ConsoleTakeOutput();
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get());
  ScriptOutcome out;
  out.code = quarnEval(interp.get(), script);
  out.result = interp->result;
  out.output = ConsoleTakeOutput();
  // Clears quarn_current, which would otherwise keep naming this run's interpreter after the
  // function returns.
  quarn_current = nullptr;
  return out;
}

bool script_cases_both_ways = true;

namespace {
// Runs a row with the evaluator's quick forms on, then off: both ways must give the row.
template <class Row, class Run>
void ExpectRowBothWays(const Row& row, Run run) {
  for (const bool quick : {true, false}) {
    // break skips the second pass entirely, leaving quick forms on.
    if (!quick && !script_cases_both_ways) break;
    quarn_quick_forms = quick;
    const ScriptOutcome got = run();
    const char* const way = quick ? "" : " (quick forms off)";
    EXPECT_EQ(got.output, row.output) << "script: " << row.script << way;
    EXPECT_EQ(got.result, row.result) << "script: " << row.script << way;
    EXPECT_EQ(got.code, row.code) << "script: " << row.script << way;
  }
  quarn_quick_forms = true;
}
}  // namespace

void ExpectScriptCases(std::initializer_list<ScriptCase> cases) {
  for (const ScriptCase& c : cases) ExpectRowBothWays(c, [&] { return RunScript(c.script); });
}

void ExpectKeyScriptCases(std::initializer_list<KeyScriptCase> cases) {
  for (const KeyScriptCase& c : cases) ExpectRowBothWays(c, [&] { return RunScript(c.script, c.keys); });
}
