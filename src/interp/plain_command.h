// The evaluator's fast path for a command of plain words (literals, plain variables and
// bracketed commands) in a kept script: the variables each step remembers, the command each site remembers, and the
// command run through its direct or quick form on the words where they are held.
#pragma once

#include <cstdint>
#include <string_view>

#include "interp/compiled_script.h"
#include "interp/eval.h"
#include "interp/interp.h"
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

// Runs the direct form of a plain command (`set` on a literal plain name); `value`, when
// given, is the new value already worked out. False, with nothing changed, for any case it
// does not take.
[[gnu::always_inline]] inline bool run_direct(Interp* interp, const CompiledScript& script, const ScriptStep* first,
                                              DirectOp op, const Value* value) {
  const ScriptStep& name = first[1];
  Var* var = remembered_var(interp, name, name.literal);
  if (!var || !is_plain_assignable(var)) return false;
  if (op == DirectOp::Set) {
    if (!value) {  // the word where it is held: a literal or a plain variable's value
      const ScriptStep& source = first[2];
      if (source.type != PT_VAR) {
        assign_plain_literal(var, source.literal);
        interp->result = var->value;
        return true;
      }
      const Var* from = remembered_var(interp, script, source);
      if (!from || from->linked) return false;
      value = &from->value;
    }
    assign_plain(var, *value);
  }
  interp->result = var->value;
  return true;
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
  if (end.direct != DirectOp::None) {
    if (!run_direct(interp, script, first, end.direct, nullptr)) [[unlikely]]
      return false;
    code = RC_OK;
  } else {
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
    if (!entry->quick(interp, argc, QuickWords{words, first}, code)) return false;
  }
  count_command(interp, end.is_set_site);
  return true;
}
