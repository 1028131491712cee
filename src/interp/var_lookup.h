// Variable lookups a kept script's steps remember from run to run.
#pragma once

#include <string_view>

#include "interp/compiled_script.h"
#include "interp/interp.h"

// The variable `name` names, remembered by a kept script's step (a plain local of the
// current frame) until the frame's variables change. The name, held as a value, is read only
// when the step must look it up.
Var* look_up_and_remember(Interp* interp, const ScriptStep& step, std::string_view name);
[[gnu::always_inline]] inline Var* remembered_var(Interp* interp, const ScriptStep& step, const Value& name) {
  const CallFrame* frame = interp->frame;
  if (step.var_version == frame->version) return frame->vars[step.var_index].get();
  return look_up_and_remember(interp, step, name);
}

// The same for a plain variable part of `script`: its name is cut from the text only when
// the step must look it up.
[[gnu::always_inline]] inline Var* remembered_var(Interp* interp, const CompiledScript& script, const ScriptStep& step) {
  const CallFrame* frame = interp->frame;
  if (step.var_version == frame->version) [[likely]]
    return frame->vars[step.var_index].get();
  return look_up_and_remember(interp, step, script.var_name(step));
}
