// Evaluator internals shared by the evaluator, its debugging hooks and the eval/subst commands,
// plus the two process-wide values other layers set (the "{*}" line and the external runner).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "interp/interp.h"
#include "interp/nesting.h"
#include "interp/options.h"

struct Parser;

// Byte offset, within the text of the outermost quarnEval, of the command it is running;
// left at the command that ended that evaluation (the script runner names its line).
extern int64_t quarn_top_command_offset;
// Depth of the evaluation whose commands quarn_top_command_offset follows (1: the outermost;
// `source` moves it to the file it runs).
extern int32_t quarn_offset_depth;

// Line where the preprocessor last met a "{*}" operator, 0 when none.
extern int32_t quarn_expand_line;
// Runner for unknown commands while autoexec is on (the handler behind `exec`); null until
// that layer installs it, and then unknown commands behave as with autoexec off.
extern CommandHandler quarn_external_runner;

// Whether the evaluator tries the built-ins' quick forms (off: every command goes to its
// handler, which gives the same outcome more slowly; for comparisons).
extern bool quarn_quick_forms;
// The compiled form a text keeps from an earlier run (null when it has none yet).
const struct CompiledScript* kept_compiled_script(const Value& text);

// Per-command profiling record, kept while profiling is on.
struct QuarnProfile {
  uint64_t calls = 0;
  double seconds = 0;
};
extern std::unordered_map<std::string, QuarnProfile> quarn_profile;

// Translates \r, \n and \t; any other backslash pair becomes its second character;
// a lone final backslash stays.
void translate_escapes(std::string& text);


// Substitutes the PT_VAR token the parser holds, appending the value to `out`.
// RC_OK, or RC_ERROR after reporting (result emptied).
ReturnCode eval_resolve(Interp* interp, const Parser& p, bool keep_vars, std::string& out);

// Debugging hooks around a known command; cheap to skip when none is on.
struct HookRun {
  bool traced = false;
  bool recorded = false;
  bool profiled = false;
  int64_t started = 0;  // profiling start, in steady-clock ticks
};
[[gnu::always_inline]] inline bool eval_hooks_on(const Interp* interp) {
  return interp->trace_on || quarn_options.stacktrace || quarn_options.single_step || quarn_options.profiling;
}
// Before the handler: trace line, call-stack record, single-step prompt.
// Returns false when the single-step prompt asked to stop (the command is not run).
bool eval_hooks_before(Interp* interp, std::string_view name, int argc, Value* argv, HookRun& run);
// After the handler: profiling, call-stack pop, "Retn" trace line.
void eval_hooks_after(Interp* interp, std::string_view name, const HookRun& run);
