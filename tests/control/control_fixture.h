// Helpers for the control tests: a script run that also reports whether every procedure
// frame was released, and a thread with a big stack for deep recursion.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/script_harness.h"

struct FramedOutcome {
  ScriptOutcome outcome;
  size_t frames_left = 0;  // frames beyond the global one after the script
  bool global_current = false;
};

// Runs a script like RunScript and inspects the frame stack afterwards.
FramedOutcome RunScriptCountingFrames(std::string_view script);

// Each script must end with the standard wrong-number-of-arguments report.
void ExpectArgErrors(std::initializer_list<const char*> scripts);

// Runs f on a thread with a 256 MiB stack and waits for it.
void RunOnBigStack(const std::function<void()>& f);
