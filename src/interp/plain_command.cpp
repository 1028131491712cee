// The cold parts of the plain-command fast path: lookups made once and the direct forms.
#include "interp/plain_command.h"

#include "interp/commands.h"

namespace {
// The instruction a plain command's built-in chooses for the site, if any; one that works on
// a variable needs its name as a literal plain name.
DirectOp direct_op(const CompiledScript& script, const CommandEntry& entry, const ScriptStep* first, int argc) {
  if (!entry.direct) return DirectOp::None;
  const DirectOp op = entry.direct(script.token(first[0]), argc);
  const bool names_variable = op == DirectOp::Set || op == DirectOp::Read || op == DirectOp::StepUp ||
                              op == DirectOp::StepDown;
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
