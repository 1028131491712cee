// The cold parts of the plain-command fast path: lookups made once and the direct forms.
#include "interp/plain_command.h"

#include "interp/commands.h"
#include "interp/direct_tree.h"

namespace {
// The instruction a plain command's built-in chooses for the site, if any; one that works on
// a variable needs its name as a literal plain name.
DirectOp direct_op(const CompiledScript& script, const CommandEntry& entry, const ScriptStep* first, int argc) {
  if (!entry.direct) return DirectOp::None;
  const std::string_view first_word = argc > 1 && is_literal_type(first[1].type) ? script.token(first[1]) : "";
  const DirectOp op = entry.direct(script.token(first[0]), argc, first_word);
  const bool names_variable = op == DirectOp::Set || op == DirectOp::Read || op == DirectOp::StepUp ||
                              op == DirectOp::StepDown || op == DirectOp::ListAppend;
  if (names_variable && (!is_literal_type(first[1].type) || !is_plain_set_name(script.token(first[1]))))
    return DirectOp::None;
  return op;
}
}  // namespace

// A plain local is found in the current frame directly; a global name or a link (which may
// refresh its copy of the value on lookup) goes through the full lookup and is not remembered.
Var* look_up_and_remember(Interp* interp, const ScriptStep& step, std::string_view name) {
  if (has_global_prefix(name)) return quarnGetVar(interp, name);
  const CallFrame* frame = interp->frame;
  Var* var = frame->find(name);
  if (!var) return nullptr;
  if (var->linked) return quarnGetVar(interp, name);
  for (size_t i = frame->vars.size(); i-- > 0;)
    if (frame->vars[i].get() == var) {
      step.var_version = frame->version;
      step.var_index = static_cast<uint32_t>(i);
      break;
    }
  return var;
}

void decide_plain_command(const CompiledScript& script, const ScriptStep* first, const CommandEntry& entry) {
  const int argc = first->plain_command - 1;
  const ScriptStep& end = first[argc];
  for (int i = 0; i < argc; ++i)
    if (is_literal_type(first[i].type)) literal_of(script, first[i]);
  end.is_set_site = is_set_command(entry.name);
  end.direct = direct_op(script, entry, first, argc);
}

namespace {
// Whether every bracketed word of a plain command is worked out in place (is_bracket_in_place).
bool brackets_in_place(const Interp* interp, const ScriptStep* first, int argc) {
  for (int i = 1; i < argc; ++i)
    if (first[i].type == PT_CMD && !is_bracket_in_place(interp, first[i])) return false;
  return true;
}

// The words of a command of a run: its brackets' values where they were worked out, the rest
// where they are held.
struct RunWords {
  PartWords held;
  const Value* values;
  [[gnu::always_inline]] const Value* operator()(int i) const {
    return held.first[i].type == PT_CMD ? &values[i] : held(i);
  }
};

// A command of a run with bracketed words: the brackets worked out in place (their effects
// added to `effects`, their values in `scratch`), then the instruction; false, with nothing
// changed, when any of them declines.
[[gnu::noinline]] bool run_with_brackets(Interp* interp, const CompiledScript& script, const DirectInstr& instr,
                                         int32_t depth, Value* scratch, ResultLater& result, TreeEffects& effects) {
  const ScriptStep* first = instr.first;
  TreeEffects gathered = effects;
  bool took = true;
  for (int i = 1; i < instr.argc && took; ++i)
    took = first[i].type != PT_CMD || bracket_in_place(interp, first[i], depth, scratch[i], gathered);
  took = took && run_direct(interp, first, instr.op, instr.argc, RunWords{{interp, script, first}, scratch}, result);
  for (int i = 1; i < instr.argc; ++i)  // a value kept for the next round unless another holds it now
    if (scratch[i].shared()) scratch[i] = Value();
  if (took) effects = gathered;
  return took;
}

// The run of direct commands from step `at` on, as far as their sites have chosen a direct
// instruction at the registry's present generation (empty commands passed over).
std::shared_ptr<const DirectRun> decode_run(const Interp* interp, const CompiledScript& script, size_t at) {
  auto run = std::make_shared<DirectRun>();
  run->generation = interp->command_generation;
  const ScriptStep* const steps = script.steps.data();
  const size_t count = script.steps.size();
  while (at < count) {
    const ScriptStep* first = steps + at;
    if (first->kind == StepKind::Dispatch) {
      ++at;
      continue;
    }
    if (!first->plain_command) break;
    const int argc = first->plain_command - 1;
    const ScriptStep& end = first[argc];
    if (end.site_generation != run->generation || end.direct == DirectOp::Undecided) {
      run->undecided = &end;  // the run may go on once this site has chosen
      break;
    }
    if (end.direct == DirectOp::None || (first->plain_brackets && !brackets_in_place(interp, first, argc))) break;
    const bool all_set =
        end.is_set_site && !first->plain_brackets && (run->instrs.empty() || run->instrs.back().all_set);
    run->instrs.push_back(
        {first, static_cast<uint32_t>(at), end.direct, static_cast<uint8_t>(argc), first->plain_brackets, all_set});
    run->has_brackets = run->has_brackets || first->plain_brackets;
    at += first->plain_command;
  }
  run->end_step = static_cast<uint32_t>(at);
  return run;
}

// The decoded run kept at step `at`, as direct_run_at gives it, without taking a share in it.
const DirectRun& kept_run_at(const Interp* interp, const CompiledScript& script, size_t at) {
  const ScriptStep& start = script.steps[at];
  const DirectRun* run = start.direct_run.get();
  const bool stale = !run || run->generation != interp->command_generation ||
                     (run->undecided && run->undecided->site_generation == interp->command_generation &&
                      run->undecided->direct != DirectOp::Undecided);
  if (stale) start.direct_run = decode_run(interp, script, at);
  return *start.direct_run;
}

// The instructions of a run in order until one declines: how many ran. `Brackets`: whether
// any of the run's commands has bracketed words.
template <bool Brackets>
uint32_t run_instrs(Interp* interp, const CompiledScript& script, const DirectRun& run, int32_t depth,
                    ResultLater& result, TreeEffects& trees) {
  uint32_t ran = 0;
  for (const DirectInstr& instr : run.instrs) {
    const bool took = Brackets && instr.brackets
                          ? run_with_brackets(interp, script, instr, depth, run.scratch, result, trees)
                          : run_direct(interp, instr.first, instr.op, instr.argc,
                                       PartWords{interp, script, instr.first}, result);
    if (!took) break;
    ++ran;
  }
  return ran;
}
}  // namespace

std::shared_ptr<const DirectRun> direct_run_at(const Interp* interp, const CompiledScript& script, size_t at) {
  kept_run_at(interp, script, at);
  return script.steps[at].direct_run;
}

void settle_direct(Interp* interp, ResultLater& result, uint64_t ran, bool reset_type, const TreeEffects& brackets,
                   uint32_t last_start, int32_t depth) {
  result.settle(interp);
  interp->command_serial += ran + brackets.commands;
  if (reset_type || brackets.commands) interp->last_value_type = 0;
  if (brackets.commands) interp->last_subst_code = RC_OK;
  // each depth's offsets in the order noted: the commands' own, or their brackets' further down
  if (depth == quarn_offset_depth) quarn_top_command_offset = last_start;
  else if (brackets.offset_noted) quarn_top_command_offset = brackets.offset;
}

uint32_t run_direct_instrs(Interp* interp, const CompiledScript& script, const DirectRun& run, int32_t depth,
                           ResultLater& result, TreeEffects& trees) {
  return run.has_brackets ? run_instrs<true>(interp, script, run, depth, result, trees)
                         : run_instrs<false>(interp, script, run, depth, result, trees);
}

size_t run_direct_commands(Interp* interp, const CompiledScript& script, size_t at, int32_t depth, uint32_t& offset,
                           bool& ran_any) {
  const DirectRun& run = kept_run_at(interp, script, at);
  ResultLater result;
  TreeEffects trees;  // of every command run (each tree counts at least one)
  const uint32_t ran = run_direct_instrs(interp, script, run, depth, result, trees);
  ran_any = ran != 0;
  if (!ran) return at;
  const DirectInstr& last = run.instrs[ran - 1];
  settle_direct(interp, result, ran, !last.all_set, trees, last.first->start, depth);
  offset = last.first->start;
  return ran < run.instrs.size() ? run.instrs[ran].step : run.end_step;  // before the one that declined
}
