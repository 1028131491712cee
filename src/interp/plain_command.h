// The evaluator's fast path for a command of plain words (literals, plain variables and
// bracketed commands) in a kept script: the variables each step remembers, the command each site remembers, and the
// command run through its direct or quick form on the words where they are held.
#pragma once

#include <cstdint>
#include <string_view>

#include "interp/command_args.h"
#include "interp/compiled_script.h"
#include "interp/eval.h"
#include "interp/interp.h"
#include "interp/nesting.h"
#include "interp/plain_assign.h"

inline bool is_set_command(std::string_view name) {
  return name.size() == 3 && name[0] == 's' && name[1] == 'e' && name[2] == 't';
}

// The variable `name` names, remembered by a kept script's step (a plain local of the
// current frame) until the frame's variables change. The name, held as a value, is read only
// when the step must look it up.
Var* look_up_and_remember(Interp* interp, const ScriptStep& step, std::string_view name);
inline Var* remembered_var(Interp* interp, const ScriptStep& step, const Value& name) {
  const CallFrame* frame = interp->frame;
  if (step.var_version == frame->version) return frame->vars[step.var_index].get();
  return look_up_and_remember(interp, step, name);
}

// The same for a plain variable part of `script`: its name is cut from the text only when
// the step must look it up.
inline Var* remembered_var(Interp* interp, const CompiledScript& script, const ScriptStep& step) {
  const CallFrame* frame = interp->frame;
  if (step.var_version == frame->version) [[likely]]
    return frame->vars[step.var_index].get();
  return look_up_and_remember(interp, step, script.token(step));
}

// A literal part's text as a value, made on its first use.
inline const Value& literal_of(const CompiledScript& script, const ScriptStep& step) {
  if (!step.literal_made) [[unlikely]] {
    step.literal = script.token(step);
    step.literal_made = true;
  }
  return step.literal;
}

// The command a Dispatch step's literal name finds, looked up once per registry generation.
inline CommandEntry* site_command(Interp* interp, const ScriptStep& site, std::string_view name) {
  if (site.site_generation != interp->command_generation) {
    site.site_entry = quarnGetCommand(interp, name);
    site.site_generation = interp->command_generation;
    site.direct = DirectOp::Undecided;
  }
  return site.site_entry;
}
// The same for a plain command of `script` whose name is `name_part`: the name is cut from
// the text only when the site must look it up.
inline CommandEntry* site_command(Interp* interp, const CompiledScript& script, const ScriptStep& site,
                                  const ScriptStep& name_part) {
  if (site.site_generation == interp->command_generation) return site.site_entry;
  return site_command(interp, site, script.token(name_part));
}

// Counts a command run by any path: its direct or quick form, or its handler (`set` keeps the
// value type the last command left).
inline void count_command(Interp* interp, bool is_set) {
  ++interp->command_serial;
  if (!is_set) interp->last_value_type = 0;
}

// Makes a plain command's literal words and chooses its direct form, for the command its
// site found.
void decide_plain_command(const CompiledScript& script, const ScriptStep* first, const CommandEntry& entry);

// The direct instructions, on a plain command's words (`words`, argc of them): false, with
// nothing changed, for any case they do not take.
[[gnu::always_inline]] inline bool run_direct_assign(Interp* interp, const ScriptStep* first, DirectOp op,
                                                     const Value* const* words) {
  Var* var = remembered_var(interp, first[1], first[1].literal);
  if (!var || !is_plain_assignable(var)) return false;
  if (op == DirectOp::Set) {
    if (is_literal_type(first[2].type)) assign_plain_literal(var, *words[2]);
    else assign_plain(var, *words[2]);
  }
  interp->result = var->value;  // shared: the next result lets it go
  return true;
}
[[gnu::always_inline]] inline bool run_direct_step(Interp* interp, const ScriptStep* first, DirectOp op, int argc,
                                                   const Value* const* words) {
  int64_t step = 1, v;
  if (argc == 3 && !plain_integer(*words[2], step)) return false;
  Var* var = remembered_var(interp, first[1], first[1].literal);
  if (!var || var->type != VT_AUTO || var->linked || !plain_integer(var->value, v)) return false;
  var->modified = true;
  var->value.set_integer(op == DirectOp::StepUp ? v + step : v - step);  // 18 digits each: no overflow
  interp->result = var->value;
  return true;
}
[[gnu::always_inline]] inline bool run_direct_compare(Interp* interp, DirectOp op, const Value* const* words) {
  int64_t a, b;
  if (!known_integer(*words[1], a) || !known_integer(*words[2], b)) return false;
  bool holds;
  switch (op) {
    case DirectOp::Equal: holds = a == b; break;
    case DirectOp::NotEqual: holds = a != b; break;
    case DirectOp::Less: holds = a < b; break;
    case DirectOp::Greater: holds = a > b; break;
    case DirectOp::LessEqual: holds = a <= b; break;
    default: holds = a >= b; break;
  }
  interp->result = interp->flag_texts[holds ? 1 : 0];
  return true;
}
[[gnu::always_inline]] inline bool run_direct_math(Interp* interp, DirectOp op, const Value* const* words) {
  int64_t a, b;
  if (!known_integer(*words[1], a) || !known_integer(*words[2], b)) return false;
  const auto ua = static_cast<uint64_t>(a), ub = static_cast<uint64_t>(b);
  uint64_t r;
  switch (op) {
    case DirectOp::Add: r = ua + ub; break;
    case DirectOp::Subtract: r = ua - ub; break;
    case DirectOp::Multiply: r = ua * ub; break;
    case DirectOp::Divide:
      if (b == 0 || (b == -1 && a == INT64_MIN)) return false;  // the handler's faults
      r = static_cast<uint64_t>(a / b);
      break;
    default:
      if (b == 0 || (b == -1 && a == INT64_MIN)) return false;
      r = static_cast<uint64_t>(a % b);
      break;
  }
  interp->result.set_integer(static_cast<int64_t>(r));
  return true;
}
[[gnu::always_inline]] inline bool run_direct(Interp* interp, const ScriptStep* first, DirectOp op, int argc,
                                              const Value* const* words) {
  switch (op) {
    case DirectOp::Set:
    case DirectOp::Read: return run_direct_assign(interp, first, op, words);
    case DirectOp::StepUp:
    case DirectOp::StepDown: return run_direct_step(interp, first, op, argc, words);
    case DirectOp::Add:
    case DirectOp::Subtract:
    case DirectOp::Multiply:
    case DirectOp::Divide:
    case DirectOp::Remainder: return run_direct_math(interp, op, words);
    default: return run_direct_compare(interp, op, words);
  }
}

// Runs a plain command without bracketed words through its direct or quick form, on its
// words where they are held, with its offset noted in `offset`: the command's code in
// `code`. False, with nothing changed, when it needs the full path.
[[gnu::always_inline]] inline bool run_plain_quick(Interp* interp, const CompiledScript& script,
                                                   const ScriptStep* first, uint32_t& offset, ReturnCode& code) {
  const int argc = first->plain_command - 1;
  const ScriptStep& end = first[argc];
  CommandEntry* entry = site_command(interp, script, end, *first);
  if (!entry || !entry->quick || eval_hooks_on(interp)) return false;
  if (end.direct == DirectOp::Undecided) [[unlikely]]
    decide_plain_command(script, first, *entry);
  offset = first->start;
  if (quarn_eval_depth == quarn_offset_depth) quarn_top_command_offset = first->start;
  const Value* words[kPlainWords];
  const Value** word = words;
  for (const ScriptStep* part = first; part != &end; ++part, ++word) {
    if (part->type != PT_VAR) {
      *word = &part->literal;  // made when the site was decided
      continue;
    }
    // a missing variable is reported by the full path; a link may refresh its value on lookup
    const Var* var = remembered_var(interp, script, *part);
    if (!var || var->linked) return false;
    *word = &var->value;
  }
  if (end.direct != DirectOp::None) {
    if (!run_direct(interp, first, end.direct, argc, words)) return false;
    code = RC_OK;
  } else if (!entry->quick(interp, argc, QuickWords{words, first}, code)) {
    return false;
  }
  count_command(interp, end.is_set_site);
  return true;
}

// Runs a script of one plain command without brackets through the direct instruction its site
// chose, as an evaluation of it would (one level deeper, its offset noted): true when it ran
// (such an instruction never fails); false, with nothing changed, for the full path.
[[gnu::always_inline]] inline bool run_lone_direct(Interp* interp, const CompiledScript& script) {
  const ScriptStep* first = script.steps.data();
  const int argc = first->plain_command - 1;
  const ScriptStep& end = first[argc];
  if (end.site_generation != interp->command_generation || end.direct <= DirectOp::None || !end.site_entry ||
      eval_hooks_on(interp) || quarn_eval_depth >= kMaxEvalDepth)
    return false;
  const Value* words[kPlainWords];
  for (int i = 0; i < argc; ++i) {
    const ScriptStep& part = first[i];
    if (part.type != PT_VAR) {
      words[i] = &part.literal;
      continue;
    }
    const Var* var = remembered_var(interp, script, part);
    if (!var || var->linked) return false;
    words[i] = &var->value;
  }
  if (!run_direct(interp, first, end.direct, argc, words)) return false;
  if (quarn_eval_depth + 1 == quarn_offset_depth) quarn_top_command_offset = first->start;
  count_command(interp, end.is_set_site);
  return true;
}
