// The cold parts of the plain-command fast path: lookups made once and the direct forms.
#include "interp/plain_command.h"

#include "interp/commands.h"

namespace {
// The direct form of a plain command's built-in, if it has one: `set` on a literal plain name.
DirectOp direct_op(const CommandEntry& entry, const ScriptStep* first, int argc, std::string_view name) {
  if (argc < 2 || entry.quick != quarnQuickSet || !is_literal_type(first[1].type) || !is_plain_set_name(name))
    return DirectOp::None;
  return argc == 3 ? DirectOp::Set : argc == 2 ? DirectOp::Read : DirectOp::None;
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
  end.direct = direct_op(entry, first, argc, argc >= 2 ? script.token(first[1]) : std::string_view());
}
