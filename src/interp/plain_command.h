// The evaluator's fast path for a command of plain words (literals, plain variables and
// bracketed commands) in a kept script: the variables each step remembers, the command each site remembers, and the
// command run through its direct or quick form on the words where they are held.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "interp/command_args.h"
#include "interp/compiled_script.h"
#include "interp/eval.h"
#include "interp/interp.h"
#include "interp/nesting.h"
#include "interp/direct_ops.h"
#include "interp/direct_tree.h"
#include "interp/plain_assign.h"
#include "interp/var_lookup.h"

inline bool is_set_command(std::string_view name) {
  return name.size() == 3 && name[0] == 's' && name[1] == 'e' && name[2] == 't';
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

// Runs a command's quick form, counted first as a handler is (a quick form may run scripts
// that read the count); the count is taken back when it declines.
[[gnu::always_inline]] inline bool run_quick_form(Interp* interp, const CommandEntry& entry, int argc,
                                                  QuickWords words, ReturnCode& code, bool is_set) {
  ++interp->command_serial;
  if (!entry.quick(interp, argc, words, code)) {
    --interp->command_serial;
    return false;
  }
  if (!is_set) interp->last_value_type = 0;
  return true;
}

// Makes a plain command's literal words and chooses its direct form, for the command its
// site found.
void decide_plain_command(const CompiledScript& script, const ScriptStep* first, const CommandEntry& entry);

// A run of consecutive plain commands whose sites chose direct instructions, their bracketed
// words (if any) worked out in place (is_bracket_in_place), decoded once per registry
// generation: none of these changes the registry, so the sites stay as they were for the run.
struct DirectInstr {
  const ScriptStep* first;  // the command's first part
  uint32_t step;            // ... and its index
  DirectOp op;
  uint8_t argc;
  bool brackets;  // a word of it is a bracket
  bool all_set;   // this command's site and every one before it in the run are `set`, no bracket
};
struct DirectRun {
  uint64_t generation = 0;
  const ScriptStep* undecided = nullptr;  // the site decoding stopped at, not chosen then
  uint32_t end_step = 0;                  // the step after the last instruction
  bool has_brackets = false;              // an instruction has bracketed words
  // The values of an instruction's bracketed words, kept from one run to the next so that a
  // number reuses its record (a run's instructions run one at a time, and nothing they run
  // runs a run).
  mutable Value scratch[kPlainWords];
  std::vector<DirectInstr> instrs;
};

// The run decoded from step `at` (a plain command or an empty one), decoded again when the
// registry changed or the site it stopped at has chosen since.
std::shared_ptr<const DirectRun> direct_run_at(const Interp* interp, const CompiledScript& script, size_t at);
// Runs a run's instructions in order, as an evaluation at nesting depth `depth` would, until
// one declines: how many ran. Their values go to `result`, their brackets' effects to `trees`.
uint32_t run_direct_instrs(Interp* interp, const CompiledScript& script, const DirectRun& run, int32_t depth,
                           ResultLater& result, TreeEffects& trees);
// Settles what `ran` direct commands left besides their effects, as their evaluation at depth
// `depth` would have: the last one's value as the result, the count (their brackets' too), the
// value type (`reset_type`: a command other than `set` ran), the offset noted (`last_start`,
// the last command's).
void settle_direct(Interp* interp, ResultLater& result, uint64_t ran, bool reset_type, const TreeEffects& brackets,
                   uint32_t last_start, int32_t depth);

// Runs the plain commands of `script` from step `at` on through their direct instructions
// (brackets worked out in place), as an evaluation at nesting depth `depth` would, for as long
// as each has one and takes its words (empty commands passed over): the step after the last
// one run, and in `ran_any` whether any ran. What each command leaves besides its effect (the
// result, the count, the offset, noted in `offset`) is settled once, after the last: neither a
// direct instruction nor a bracket worked out in place fails or reads it.
size_t run_direct_commands(Interp* interp, const CompiledScript& script, size_t at, int32_t depth, uint32_t& offset,
                           bool& ran_any);
// Whether a run of direct commands may start at this plain command whose site chose a direct
// instruction: one with brackets only once a run decoded there (at this generation) took it.
[[gnu::always_inline]] inline bool may_start_run(const Interp* interp, const ScriptStep& first) {
  if (!first.plain_brackets) return true;
  const DirectRun* run = first.direct_run.get();
  return !run || run->generation != interp->command_generation || !run->instrs.empty();
}
// Whether the script's first command is a plain one whose site chose a direct instruction
// (and, with brackets, may start a run: see may_start_run).
[[gnu::always_inline]] inline bool starts_direct(const Interp* interp, const CompiledScript& script) {
  if (script.first_plain == CompiledScript::kNoStep) return false;
  const ScriptStep* first = script.steps.data() + script.first_plain;
  const ScriptStep& end = first[first->plain_command - 1];
  return end.direct > DirectOp::None && end.site_generation == interp->command_generation &&
         may_start_run(interp, *first);
}

// All the words of a plain command without brackets, where they are held (see PartWords);
// false when one is not.
[[gnu::always_inline]] inline bool held_words(Interp* interp, const CompiledScript& script, const ScriptStep* first,
                                              int argc, const Value** words) {
  const PartWords part_words{interp, script, first};
  for (int i = 0; i < argc; ++i)
    if (!(words[i] = part_words(i))) return false;
  return true;
}

// run_plain_quick (below) once the command is known (`entry`, with a quick form) and no hook is on.
[[gnu::always_inline]] inline bool run_plain_quick_on(Interp* interp, const CompiledScript& script,
                                                      const ScriptStep* first, CommandEntry* entry, uint32_t& offset,
                                                      ReturnCode& code) {
  const int argc = first->plain_command - 1;
  const ScriptStep& end = first[argc];
  if (end.direct == DirectOp::Undecided) [[unlikely]]
    decide_plain_command(script, first, *entry);
  offset = first->start;
  if (quarn_eval_depth == quarn_offset_depth) quarn_top_command_offset = first->start;
  if (end.direct == DirectOp::None) {
    const Value* words[kPlainWords];
    return held_words(interp, script, first, argc, words) &&
           run_quick_form(interp, *entry, argc, QuickWords{words, first}, code, end.is_set_site);
  }
  if (!run_direct(interp, first, end.direct, argc, PartWords{interp, script, first})) return false;
  code = RC_OK;
  count_command(interp, end.is_set_site);
  return true;
}

// Runs a plain command without bracketed words through its direct or quick form, on its
// words where they are held, with its offset noted in `offset`: the command's code in
// `code`. False, with nothing changed, when it needs the full path.
[[gnu::always_inline]] inline bool run_plain_quick(Interp* interp, const CompiledScript& script,
                                                   const ScriptStep* first, uint32_t& offset, ReturnCode& code) {
  CommandEntry* entry = site_command(interp, script, first[first->plain_command - 1], *first);
  if (!entry || !entry->quick || eval_hooks_on(interp)) return false;
  return run_plain_quick_on(interp, script, first, entry, offset, code);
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
  if (!run_direct(interp, first, end.direct, argc, PartWords{interp, script, first})) return false;
  if (quarn_eval_depth + 1 == quarn_offset_depth) quarn_top_command_offset = first->start;
  count_command(interp, end.is_set_site);
  return true;
}
