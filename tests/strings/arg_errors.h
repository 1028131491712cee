// Checks that scripts end in the wrong-number-of-arguments report.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "common/script_harness.h"
#include "interp/interp.h"

// Each script must end with RC_STOP. Its output must begin with the report: rfind from position 0
// finds a match only at the start.
inline void ExpectWrongArgCounts(std::initializer_list<const char*> scripts) {
  for (const char* script : scripts) {
    const ScriptOutcome out = RunScript(script);
    EXPECT_EQ(out.code, RC_STOP) << script;
    EXPECT_EQ(out.output.rfind("Wrong number of args", 0), 0u) << script << "\n" << out.output;
  }
}
