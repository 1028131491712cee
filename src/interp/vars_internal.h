// Helpers shared by the variable layer and the variable commands: scope selection,
// record lookup and removal, link chains and array subscripts.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "interp/interp.h"

// Frame a name refers to: a "::" prefix (stripped from `name`) selects the global frame,
// otherwise mode -1 the current frame and any other mode the global frame.
CallFrame* var_frame(Interp* interp, std::string_view& name, int mode);

// Owning handle of a frame's variable, newest first; null when absent.
std::shared_ptr<Var> find_shared(const CallFrame* frame, std::string_view name);
// The frame that holds `var`, searched innermost first; null when it was removed.
CallFrame* frame_holding(const Interp* interp, const Var* var);
// Adds a new plain variable at the head of `frame`. With `source` (the value `value` views)
// the variable shares its text; so in assign_through.
Var* add_var(CallFrame* frame, std::string_view name, std::string_view value, const Value* source = nullptr);
// Removes `var` from `frame`; links to it expire.
void remove_var(CallFrame* frame, const Var* var);
// Removes the frame's variables from `first` on (all of a frame that is dropped); records
// nothing else holds are kept for its new variables.
void drop_vars(CallFrame* frame, size_t first = 0);

// Assigns through a link chain (every variable along it, then `var` itself), or writes
// the linked array element; plain variables just take the value. 0 on success.
int assign_through(Interp* interp, Var* var, std::string_view value, const Value* source = nullptr);
// Value of the element an element link stands for; nullopt when it cannot be read.
std::optional<std::string> linked_element(Interp* interp, const Var* link);

// Runs code with another frame current, restoring the old one on every exit path.
class FrameSwitch {
 public:
  FrameSwitch(Interp* interp, CallFrame* frame) : interp_(interp), saved_(interp->frame) { interp->frame = frame; }
  ~FrameSwitch() { interp_->frame = saved_; }
  FrameSwitch(const FrameSwitch&) = delete;
  FrameSwitch& operator=(const FrameSwitch&) = delete;

 private:
  Interp* interp_;
  CallFrame* saved_;
};

// A word of the form array(key): "(" after the first character, ")" further on.
struct Subscript {
  std::string_view array;  // text before the "("
  std::string_view key;    // raw text between the "(" and the first ")"
};
enum class SubscriptKind { None, Element, Malformed };
SubscriptKind parse_subscript(std::string_view word, Subscript& out);
// Key as `set` and `unset` use it: one leading and one trailing double quote removed,
// every backslash-blank pair turned into a blank.
std::string clean_key(std::string_view key);
// The text with every backslash-blank pair turned into a blank.
std::string unescape_blanks(std::string_view text);
