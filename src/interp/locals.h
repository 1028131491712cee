// Filling a procedure's new frame with its parameters.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "interp/interp.h"

// Adds a new plain variable to the current frame without looking for one of the same name:
// for a procedure's fresh frame, whose parameter names are distinct and local.
void quarnAddLocal(Interp* interp, std::string_view name, const Value& value);
// Removes a finished call's variables from `first` on, its records kept for the frame's next
// variables (the variable layer's own release).
void quarnDropLocals(CallFrame* frame, size_t first);
// Binds a parameter into a variable a finished call of the same procedure left in a frame
// now current again: as quarnAddLocal would have made it.
inline void quarnRebindLocal(Interp* interp, Var* var, const Value& value) {
  var->value.adopt(value);
  var->length = 0;
  var->level = interp->frame->level;
  var->modified = true;
}

// Whether a finished call's variable may be bound again: nothing but its value changed since
// binding (no array, stack or flag; see reset_var) and nothing else holds it. The caller
// knows the frame still holds the records binding made (a link or element link is always
// a record of its own).
inline bool quarnLocalReusable(const std::shared_ptr<Var>& var) {
  const Var& v = *var;
  return var.use_count() == 1 && v.type == VT_AUTO && !v.link_target && !v.is_member && !v.is_const &&
         !v.is_protected && !v.nocase && !v.stack_store && !v.array_store;
}
