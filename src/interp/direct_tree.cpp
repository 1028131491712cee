#include "interp/direct_tree.h"

#include "interp/direct_ops.h"
#include "interp/eval.h"
#include "interp/nesting.h"

namespace {
// One run over a tree: its values are worked out first, and what the commands leave behind
// (their count, the offset noted) is applied only once every one of them has run.
struct TreeRun {
  Interp* interp;
  uint64_t generation;
  uint32_t commands = 0;
  bool offset_noted = false;
  uint32_t offset = 0;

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
    if (!script.one_plain_command) return false;
    const ScriptStep* first = script.steps.data();
    if (first->plain_command != 4) return false;
    const ScriptStep& end = first[3];
    if (end.site_generation != generation || !end.site_entry || !is_integer_op(end.direct)) return false;
    if (depth == quarn_offset_depth) {  // noted in the order the evaluations would note them
      offset_noted = true;
      offset = first->start;
    }
    ++commands;
    int64_t a, b;
    return word(script, first[1], depth, a) && word(script, first[2], depth, b) && integer_op(end.direct, a, b, out);
  }
};
}  // namespace

bool run_direct_tree(Interp* interp, const CompiledScript& script) {
  TreeRun run{interp, interp->command_generation};
  int64_t value;
  if (!run.value(script, quarn_eval_depth + 1, value)) return false;
  interp->command_serial += run.commands;
  interp->last_value_type = 0;
  if (run.offset_noted) quarn_top_command_offset = run.offset;
  put_integer_op(ResultNow{interp}, script.steps[3].direct, value);
  return true;
}
