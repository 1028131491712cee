#include "interp/direct_tree.h"

#include "interp/direct_ops.h"
#include "interp/eval.h"
#include "interp/nesting.h"

namespace {
// The tree's shape: one plain command whose site chose an integer instruction, on two words.
bool is_tree_script(const Interp* interp, const CompiledScript& script) {
  if (!script.one_plain_command || script.steps[0].plain_command != 4) return false;
  const ScriptStep& end = script.steps[3];
  return end.site_generation == interp->command_generation && end.site_entry && is_integer_op(end.direct);
}

// One run over a tree: its values are worked out first, and what the commands leave behind
// (their count, the offset noted) is applied only once every one of them has run.
struct TreeRun {
  Interp* interp;
  TreeEffects effects;

  [[gnu::always_inline]] bool word(const CompiledScript& script, const ScriptStep& part, int32_t depth, int64_t& out) {
    if (is_literal_type(part.type)) return part.literal_made && known_integer(part.literal, out);
    if (part.type == PT_VAR) {
      const Var* var = remembered_var(interp, script, part);
      return var && !var->linked && known_integer(var->value, out);
    }
    return part.type == PT_CMD && part.nested && value(*part.nested, depth + 1, out);
  }

  // The value of a bracket's script evaluated at nesting depth `depth`.
  bool value(const CompiledScript& script, int32_t depth, int64_t& out) {
    if (depth > kMaxEvalDepth || !is_tree_script(interp, script)) return false;  // the full path reports the depth
    const ScriptStep* first = script.steps.data();
    effects.note(depth, first->start);  // in the order the evaluations would note them
    ++effects.commands;
    int64_t a, b;
    return word(script, first[1], depth, a) && word(script, first[2], depth, b) &&
           integer_op(first[3].direct, a, b, out);
  }
};

// The commands a bracket worked out in place may be besides a tree: they only read, and leave
// everything as it was when they decline.
bool is_value_op(DirectOp op) { return op >= DirectOp::ListIndex && op != DirectOp::ListAppend; }
constexpr int kValueWords = 5;  // the most words such a command has

bool is_direct_tree(const Interp* interp, const ScriptStep& part) {
  return part.type == PT_CMD && part.nested && is_tree_script(interp, *part.nested);
}

// A tree's value into `out`.
bool tree_word(Interp* interp, const ScriptStep& part, int32_t depth, Value& out, TreeEffects& effects) {
  TreeRun run{interp, effects};
  int64_t value;
  if (!run.value(*part.nested, depth + 1, value)) return false;
  effects = run.effects;
  put_integer_op(ResultWord{interp, out}, part.nested->steps[3].direct, value);
  return true;
}

// A read-only command's value into `out`, its own bracketed words worked out first.
bool value_word(Interp* interp, const ScriptStep& part, int32_t depth, Value& out, TreeEffects& effects) {
  const CompiledScript& script = *part.nested;
  const ScriptStep* first = script.steps.data();
  const int argc = first->plain_command - 1;
  TreeEffects gathered = effects;
  gathered.note(depth + 1, first->start);  // before its words' brackets are worked out
  ++gathered.commands;
  if (!first->plain_brackets) {  // its words where they are held
    if (!run_direct(interp, first, first[argc].direct, argc, PartWords{interp, script, first}, ResultWord{interp, out}))
      return false;
    effects = gathered;
    return true;
  }
  Value values[kValueWords];  // the bracketed words' values
  for (int i = 1; i < argc; ++i)
    if (first[i].type == PT_CMD && !bracket_in_place(interp, first[i], depth + 1, values[i], gathered)) return false;
  const PartWords held{interp, script, first};
  const auto words = [&](int i) { return first[i].type == PT_CMD ? &values[i] : held(i); };
  if (!run_direct(interp, first, first[argc].direct, argc, words, ResultWord{interp, out})) return false;
  effects = gathered;
  return true;
}
}  // namespace

bool is_bracket_in_place(const Interp* interp, const ScriptStep& part) {
  if (is_direct_tree(interp, part)) return true;
  if (part.type != PT_CMD || !part.nested || !part.nested->one_plain_command) return false;
  const ScriptStep* first = part.nested->steps.data();
  const int argc = first->plain_command - 1;
  const ScriptStep& end = first[argc];
  if (argc > kValueWords || end.site_generation != interp->command_generation || !end.site_entry ||
      !is_value_op(end.direct))
    return false;
  for (int i = 1; i < argc; ++i)
    if (first[i].type == PT_CMD && !is_bracket_in_place(interp, first[i])) return false;
  return true;
}

bool bracket_in_place(Interp* interp, const ScriptStep& part, int32_t depth, Value& out, TreeEffects& effects) {
  if (part.peak_depth > kMaxEvalDepth - depth) return false;  // the full path reports it
  const CompiledScript& script = *part.nested;
  if (is_integer_op(script.steps[script.steps[0].plain_command - 1].direct))
    return tree_word(interp, part, depth, out, effects);
  return value_word(interp, part, depth, out, effects);
}

bool run_direct_tree(Interp* interp, const CompiledScript& script) {
  TreeRun run{interp, {}};
  int64_t value;
  if (!run.value(script, quarn_eval_depth + 1, value)) return false;
  interp->command_serial += run.effects.commands;
  interp->last_value_type = 0;
  if (run.effects.offset_noted) quarn_top_command_offset = run.effects.offset;
  put_integer_op(ResultNow{interp}, script.steps[3].direct, value);
  return true;
}
