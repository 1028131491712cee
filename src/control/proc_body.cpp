// The shortcut for a procedure body that is `return [command]`.
#include "control/proc_body.h"

#include "control/commands.h"
#include "control/proc.h"
#include "interp/compiled_script.h"
#include "interp/error_place.h"
#include "interp/eval.h"
#include "interp/plain_command.h"
#include "support/ascii.h"

namespace {
// The body's place in the chain of running evaluations while its command runs, as an
// evaluation of the body would keep it; an error it ends with notes its places there.
class BodySite {
 public:
  BodySite(std::string_view body, uint32_t offset, const CallFrame* frame) {
    site_.text = body;
    site_.frame = frame;
    site_.outer = quarn_eval_site;
    site_.id = ++quarn_eval_site_count;
    site_.offset = offset;
    quarn_eval_site = &site_;
  }
  ~BodySite() { quarn_eval_site = site_.outer; }
  BodySite(const BodySite&) = delete;
  BodySite& operator=(const BodySite&) = delete;
  void ended(ReturnCode code) const {
    if ((code == RC_ERROR || code == RC_STOP) && quarn_error_places) [[unlikely]]
      quarnNoteErrorPlaces(site_);
  }

 private:
  EvalSite site_;
};

ReturnCode run_return_body(Interp* interp, const Value& body, ReturnBody& shortcut) {
  interp->result.clear();
  NestingLevel level;
  if (!level.ok()) return quarnNestingTooDeep(interp);
  const BodySite site(body.view(), shortcut.offset, interp->frame);
  if (quarn_eval_depth == quarn_offset_depth) quarn_top_command_offset = shortcut.offset;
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
}  // namespace

std::unique_ptr<ReturnBody> quarnReturnBodyOf(Interp* interp, const Value& body) {
  CompiledScript script;
  script.text = body.view();
  compile_script(script);
  const std::vector<ScriptStep>& steps = script.steps;
  if (steps.size() != 3 || steps[0].plain_command != 3 || steps[2].kind != StepKind::Dispatch) return nullptr;
  const ScriptStep& name = steps[0];
  const ScriptStep& bracket = steps[1];
  if (!is_literal_type(name.type) || script.token(name) != "return") return nullptr;
  if (bracket.kind != StepKind::Part || bracket.type != PT_CMD || !bracket.new_word || bracket.expand) return nullptr;
  const std::string_view command = script.token(bracket);
  if (command.empty() || is_ascii_digit(command[0])) return nullptr;  // "[]", "[5]": no command runs
  CompiledScript inner;
  inner.text = command;
  compile_script(inner);
  if (inner.steps.size() < 2) return nullptr;
  const ScriptStep& first = inner.steps.front();
  if (static_cast<size_t>(first.plain_command) != inner.steps.size() || first.plain_brackets) return nullptr;
  auto shortcut = std::make_unique<ReturnBody>(interp, Value(command));
  shortcut->name = inner.token(first);
  shortcut->offset = name.start;
  shortcut->peak_depth = bracket.peak_depth;
  return shortcut;
}

bool quarnRunReturnBody(Interp* interp, const ProcDef& def, ReturnBody& shortcut, ReturnCode& code) {
  // the evaluator's own cases: hooks, quick forms off, the step cap spent, an interrupt
  if (!quarn_quick_forms || eval_hooks_on(interp) || quarn_eval_budget == 0 || quarn_interrupted) return false;
  if (shortcut.command.interp() != interp) return false;
  if (shortcut.generation != interp->command_generation) {
    const CommandEntry* ret = quarnGetCommand(interp, "return");
    const CommandEntry* entry = quarnGetCommand(interp, shortcut.name);
    shortcut.ready = ret && ret->handler == quarnCommandReturn && ret->quick == quarnQuickReturn && entry &&
                     entry->flags == 0 && entry->quick;
    shortcut.generation = interp->command_generation;
  }
  if (!shortcut.ready) return false;
  code = run_return_body(interp, def.body, shortcut);
  return true;
}
