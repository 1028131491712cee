// The instructions the evaluator runs itself for a plain command whose site chose one (see
// direct_op.h): each takes only the cases its command's handler treats the same way.
#pragma once

#include <cstdint>

#include "interp/command_args.h"
#include "interp/compiled_script.h"
#include "interp/plain_assign.h"
#include "interp/var_lookup.h"

// The words of a plain command without brackets, where they are held: its literals (made when
// its site was decided) and its variables' values; null for a missing variable (the full path
// reports it) or a link (which may refresh its value on lookup).
struct PartWords {
  Interp* interp;
  const CompiledScript& script;
  const ScriptStep* first;
  [[gnu::always_inline]] const Value* operator()(int i) const {
    const ScriptStep& part = first[i];
    if (part.type != PT_VAR) return &part.literal;
    const Var* var = remembered_var(interp, script, part);
    return var && !var->linked ? &var->value : nullptr;
  }
};
// Words already worked out (a command with bracketed words).
struct GivenWords {
  const Value* const* words;
  const Value* operator()(int i) const { return words[i]; }
};

// The direct instructions: `words(i)` gives word i of the command (null when it is not held
// where an instruction may read it). False, with nothing changed, for any case they do not take.
template <class Words>
[[gnu::always_inline]] inline bool run_direct_assign(Interp* interp, const ScriptStep* first, DirectOp op,
                                                     const Words& words) {
  const Value* value = op == DirectOp::Set ? words(2) : nullptr;
  if (op == DirectOp::Set && !value) return false;
  Var* var = remembered_var(interp, first[1], first[1].literal);
  if (!var || !is_plain_assignable(var)) return false;
  if (op == DirectOp::Set) {
    if (is_literal_type(first[2].type)) assign_plain_literal(var, *value, first[2].end - first[2].start);
    else assign_plain(var, *value);
  }
  interp->result = var->value;  // shared: the next result lets it go
  return true;
}
template <class Words>
[[gnu::always_inline]] inline bool run_direct_step(Interp* interp, const ScriptStep* first, DirectOp op, int argc,
                                                   const Words& words) {
  int64_t step = 1, v;
  if (argc == 3) {
    const Value* given = words(2);
    if (!given || !plain_integer(*given, step)) return false;
  }
  Var* var = remembered_var(interp, first[1], first[1].literal);
  if (!var || var->type != VT_AUTO || var->linked || !plain_integer(var->value, v)) return false;
  var->modified = true;
  var->value.set_integer(op == DirectOp::StepUp ? v + step : v - step);  // 18 digits each: no overflow
  interp->result = var->value;
  return true;
}
template <class Words>
[[gnu::always_inline]] inline bool run_direct_compare(Interp* interp, DirectOp op, const Words& words) {
  int64_t a, b;
  const Value* first_word = words(1);
  const Value* second_word = words(2);
  if (!first_word || !second_word || !known_integer(*first_word, a) || !known_integer(*second_word, b)) return false;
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
template <class Words>
[[gnu::always_inline]] inline bool run_direct_math(Interp* interp, DirectOp op, const Words& words) {
  int64_t a, b;
  const Value* first_word = words(1);
  const Value* second_word = words(2);
  if (!first_word || !second_word || !known_integer(*first_word, a) || !known_integer(*second_word, b)) return false;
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
template <class Words>
[[gnu::always_inline]] inline bool run_direct(Interp* interp, const ScriptStep* first, DirectOp op, int argc,
                                              const Words& words) {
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

