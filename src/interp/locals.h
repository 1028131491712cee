// Filling a procedure's new frame with its parameters.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "interp/interp.h"

// Adds a new plain variable to the current frame without looking for one of the same name:
// for a procedure's fresh frame, whose parameter names are distinct and local.
void quarnAddLocal(Interp* interp, std::string_view name, const Value& value);
// Removes a finished call's variables from `first` on, its records kept for the frame's next
// variables (the variable layer's own release).
void quarnDropLocals(CallFrame* frame, size_t first);
// Binds a parameter into a variable a finished call of the same procedure left in a frame
// now current again (its value already let go): as quarnAddLocal would have made it.
inline void quarnRebindLocal(Var* var, const Value& value, int32_t level) {
  var->value = value;  // shares the word, as adopting into an empty value would
  var->length = 0;
  var->level = level;
  var->modified = true;
}

// Readies a frame about to be pushed as a call of `proc_name` from the current frame.
inline void quarnEnterFrame(Interp* interp, CallFrame* frame, std::string_view proc_name) {
  frame->level = interp->frame->level + 1;
  frame->parent = interp->frame;
  frame->argc = 0;
  frame->argv = nullptr;
  frame->removed = false;
  if (std::string_view(frame->proc_name) != proc_name) frame->proc_name.assign(proc_name.data(), proc_name.size());
}

// Pushes a frame the caller kept, taken from the back of `kept`, as the current frame (its
// variables and version as they are).
inline CallFrame* quarnPushKeptFrame(Interp* interp, std::string_view proc_name,
                                     std::vector<std::unique_ptr<CallFrame>>& kept) {
  CallFrame* frame = kept.back().get();
  quarnEnterFrame(interp, frame, proc_name);
  interp->frame_store.push_back(std::move(kept.back()));
  kept.pop_back();
  interp->frame = frame;
  return frame;
}

// Pops the current frame onto the back of `kept`, its variables as they are, when it is the
// newest one; false, with nothing changed, otherwise (the global frame stays).
inline bool quarnPopKeptFrame(Interp* interp, std::vector<std::unique_ptr<CallFrame>>& kept) {
  CallFrame* popping = interp->frame;
  if (!popping->parent || interp->frame_store.back().get() != popping) return false;
  kept.push_back(std::move(interp->frame_store.back()));
  interp->frame_store.pop_back();
  interp->frame = popping->parent;
  return true;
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
