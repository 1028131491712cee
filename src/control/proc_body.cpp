// The shortcuts for procedure bodies of the shapes `return [command]` and a leading guard.
#include "control/proc_body.h"

#include <exception>

#include "control/commands.h"
#include "control/condition.h"
#include "control/proc.h"
#include "interp/compiled_script.h"
#include "interp/error_place.h"
#include "interp/eval.h"
#include "interp/plain_command.h"
#include "support/ascii.h"

namespace {
// How far before a failing word an error report may quote the script (a variable report
// quotes up to 30 bytes): a rest run as a text of its own must have no variable that near
// its start, or the quote would miss the text before it.
constexpr uint32_t kQuoteReach = 64;

// The evaluator's own cases, which the shortcuts leave to it: hooks, quick forms off, the
// step cap spent, an interrupt.
bool evaluator_needed(const Interp* interp) {
  return !quarn_quick_forms || eval_hooks_on(interp) || quarn_eval_budget == 0 || quarn_interrupted;
}

// `return` is the built-in (worked out once per registry generation), as `ready` says.
[[gnu::always_inline]] inline bool return_ready(Interp* interp, ReturnBody& shortcut) {
  if (shortcut.generation != interp->command_generation) [[unlikely]] {
    const CommandEntry* ret = quarnGetCommand(interp, "return");
    const CommandEntry* entry = quarnGetCommand(interp, shortcut.name);
    shortcut.ready = ret && ret->handler == quarnCommandReturn && ret->quick == quarnQuickReturn && entry &&
                     entry->flags == 0 && entry->quick;
    shortcut.generation = interp->command_generation;
  }
  return shortcut.ready;
}

// The evaluation step the body's own evaluation would take, and its return before a text of
// the body's runs in its place (which takes it again).
void take_body_step() {
  if (quarn_eval_budget > 0) --quarn_eval_budget;  // never 0 here: the shortcut is not taken then
}
void give_body_step() {
  if (quarn_eval_budget >= 0) ++quarn_eval_budget;
}

// `return [command]` once the body has reached it (one level deeper, its site linked): the
// bracketed command, then `return`'s quick form on its value.
[[gnu::always_inline]] inline ReturnCode run_return_command(Interp* interp, const RunningSite& site,
                                                            ReturnBody& shortcut) {
  ReturnCode code =
      quarnNestingRoom(shortcut.peak_depth) ? shortcut.command.run() : quarnNestingTooDeep(interp);
  if (code != RC_OK && code != RC_RETURN && code != RC_BREAK) {
    site.ended(code);
    return code;
  }
  interp->last_subst_code = code;
  // `return` with the bracket's value, which is the result already
  count_command(interp, false);
  code = interp->level > 0 ? RC_OK : RC_RETURN;
  if (code == RC_RETURN && quarn_nesting == 0) code = RC_OK;  // `return` ends the outermost script quietly
  return code;
}

ReturnCode run_return_body(Interp* interp, const Value& body, ReturnBody& shortcut) {
  interp->result.clear();
  NestingLevel level;
  if (!level.ok()) return quarnNestingTooDeep(interp);
  const RunningSite site(body.view(), shortcut.offset, interp->frame);
  if (quarn_eval_depth == quarn_offset_depth) quarn_top_command_offset = shortcut.offset;
  return run_return_command(interp, site, shortcut);
}

// The guard as the built-in `if` runs it, called as the evaluator calls a handler: its words
// recorded in the frame (only read there: no handler is given them), the nesting counter
// raised, an escaping exception reported.
ReturnCode run_guard(Interp* interp, GuardBody& guard) {
  CallFrame* frame = interp->frame;
  const int saved_argc = frame->argc;
  Value* const saved_argv = frame->argv;
  frame->argc = 3;
  frame->argv = guard.words;
  ++quarn_nesting;
  ReturnCode code = RC_ERROR;
  try {
    bool truth = false;
    code = eval_condition(interp, guard.condition, TruthRule::If, truth);
    if (code == RC_OK && truth) code = guard.branch.run();
  } catch (const std::exception& e) {
    quarnCrashReport("quarnEval", e.what());
  } catch (...) {
    quarnCrashReport("quarnEval");
  }
  --quarn_nesting;
  frame->argc = saved_argc;
  frame->argv = saved_argv;
  return code;
}

ReturnCode run_guard_body(Interp* interp, const Value& body, GuardBody& guard) {
  take_body_step();
  interp->result.clear();
  {
    NestingLevel level;
    if (!level.ok()) return quarnNestingTooDeep(interp);
    RunningSite site(body.view(), guard.offset, interp->frame);
    count_command(interp, false);
    const ReturnCode code = run_guard(interp, guard);
    if (code == RC_RETURN) return quarn_nesting == 0 ? RC_OK : code;  // `return` in the branch ends the body
    if (code != RC_OK) {
      site.ended(code);
      return code;
    }
    if (guard.rest_return && !evaluator_needed(interp) && return_ready(interp, *guard.rest_return)) {
      site.at(guard.rest_offset);
      give_body_step();  // the bracketed command's run takes it
      return run_return_command(interp, site, *guard.rest_return);
    }
  }
  // the rest as the body's evaluation would go on with it: a level it enters again, at the
  // place the body's site notes
  give_body_step();
  const RunningSite site(body.view(), guard.rest_offset, interp->frame);
  const ReturnCode code = guard.rest.run();
  site.ended(code);
  return code;
}

// The first step from `at` on that is not the end of an empty command (which runs nothing).
size_t skip_empty(const std::vector<ScriptStep>& steps, size_t at) {
  while (at < steps.size() && steps[at].kind == StepKind::Dispatch) ++at;
  return at;
}

// Whether the command starting at step `at` runs a bracketed command before anything could
// read the result (only literal words before it): a script of its own that starts there
// empties the result where the body's evaluation would have gone on with the one it had.
bool bracket_comes_first(const CompiledScript& script, size_t at) {
  for (const std::vector<ScriptStep>& steps = script.steps; at < steps.size(); ++at) {
    const ScriptStep& step = steps[at];
    if (step.kind != StepKind::Part) return false;
    if (step.type == PT_CMD) {
      const std::string_view text = script.token(step);
      return !text.empty() && !is_ascii_digit(text[0]);  // "[]" and "[5]" run nothing
    }
    if (!is_literal_type(step.type) || step.expand) return false;
  }
  return false;
}

// A `return [command]` made of steps first..first+2 of `script`, the command one of plain
// words without brackets; null otherwise.
std::unique_ptr<ReturnBody> return_body_at(Interp* interp, const CompiledScript& script, size_t first) {
  const std::vector<ScriptStep>& steps = script.steps;
  if (steps.size() != first + 3 || steps[first].plain_command != 3 || steps[first + 2].kind != StepKind::Dispatch)
    return nullptr;
  const ScriptStep& name = steps[first];
  const ScriptStep& bracket = steps[first + 1];
  if (!is_literal_type(name.type) || script.token(name) != "return") return nullptr;
  if (bracket.kind != StepKind::Part || bracket.type != PT_CMD || !bracket.new_word || bracket.expand) return nullptr;
  const std::string_view command = script.token(bracket);
  if (command.empty() || is_ascii_digit(command[0])) return nullptr;  // "[]", "[5]": no command runs
  CompiledScript inner;
  inner.text = command;
  compile_script(inner);
  if (inner.steps.size() < 2) return nullptr;
  const ScriptStep& head = inner.steps.front();
  if (static_cast<size_t>(head.plain_command) != inner.steps.size() || head.plain_brackets) return nullptr;
  auto shortcut = std::make_unique<ReturnBody>(interp, Value(command));
  shortcut->name = inner.token(head);
  shortcut->offset = name.start;
  shortcut->peak_depth = bracket.peak_depth;
  return shortcut;
}
}  // namespace

namespace {
// The shortcut for a body `script` that starts with a guard; null for any other body.
std::unique_ptr<GuardBody> guard_body_of(Interp* interp, const Value& body, const CompiledScript& script) {
  const std::vector<ScriptStep>& steps = script.steps;
  const size_t first = skip_empty(steps, 0);
  const size_t rest = skip_empty(steps, first + 4);
  if (rest >= steps.size() || steps[first].plain_command != 4 || steps[first].plain_brackets) return nullptr;
  const ScriptStep* guard_steps = &steps[first];
  for (size_t i = 0; i < 3; ++i)
    if (guard_steps[i].kind != StepKind::Part || !is_literal_type(guard_steps[i].type) || guard_steps[i].expand)
      return nullptr;
  if (script.token(guard_steps[0]) != "if") return nullptr;
  if (!bracket_comes_first(script, rest)) return nullptr;
  const uint32_t rest_offset = steps[rest].start;
  for (size_t i = rest; i < steps.size(); ++i) {
    const ScriptStep& step = steps[i];
    if (step.kind == StepKind::ParseError) return nullptr;
    if (step.kind == StepKind::Part && step.type == PT_VAR && step.start < rest_offset + kQuoteReach) return nullptr;
  }
  auto guard = std::make_unique<GuardBody>(interp, Value(script.token(guard_steps[1])),
                                           Value(script.token(guard_steps[2])), Value(body.view().substr(rest_offset)));
  guard->words[0] = Value(script.token(guard_steps[0]));
  guard->words[1] = guard->condition.text();
  guard->words[2] = guard->branch.text();
  guard->offset = guard_steps[0].start;
  guard->rest_offset = rest_offset;
  guard->rest_return = return_body_at(interp, script, rest);
  return guard;
}
}  // namespace

void quarnFindBodyShortcut(Interp* interp, ProcDef& def) {
  CompiledScript script;  // read once for both shapes
  script.text = def.body.view();
  compile_script(script);
  def.return_body = return_body_at(interp, script, skip_empty(script.steps, 0));
  if (!def.return_body) def.guard_body = guard_body_of(interp, def.body, script);
}

bool quarnRunReturnBody(Interp* interp, const ProcDef& def, ReturnBody& shortcut, ReturnCode& code) {
  if (evaluator_needed(interp) || shortcut.command.interp() != interp || !return_ready(interp, shortcut))
    return false;
  code = run_return_body(interp, def.body, shortcut);
  return true;
}

bool quarnRunGuardBody(Interp* interp, const ProcDef& def, GuardBody& guard, ReturnCode& code) {
  // expressions and the top evaluation's offsets are left to the evaluator too
  if (evaluator_needed(interp) || quarn_options.expression_mode || quarn_eval_depth + 1 == quarn_offset_depth ||
      guard.condition.interp() != interp)
    return false;
  if (guard.generation != interp->command_generation) {
    const CommandEntry* entry = quarnGetCommand(interp, "if");
    guard.ready = entry && entry->handler == quarnCommandIf && entry->flags == 0 && entry->quick == quarnQuickIf;
    guard.generation = interp->command_generation;
  }
  if (!guard.ready) return false;
  code = run_guard_body(interp, def.body, guard);
  return true;
}
