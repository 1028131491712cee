// The commonest assignment: a plain variable (not a link, an array, a member or a constant)
// takes a new value. Shared by `set`'s quick form and the evaluator's direct `set`.
#pragma once

#include <cstdint>

#include "interp/interp.h"
#include "support/decimal_digits.h"

[[gnu::always_inline]] inline bool is_plain_assignable(const Var* var) {
  return var->type == VT_AUTO && !(var->linked | var->is_member | var->is_const);  // neighbours: read together
}

// The length of a value's text, without writing the text of an integer kept as a number.
inline int32_t text_length(const Value& value) {
  int64_t n;
  if (!value.text_due() || !value.kept_integer(n)) return static_cast<int32_t>(value.unwritten_size());
  const uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  return (n < 0 ? 1 : 0) + decimal_digits(magnitude);
}

inline void assign_plain(Var* var, const Value& value) {
  var->modified = true;
  var->value.adopt(value);
  var->length = text_length(var->value);
}

// The same for a script's literal word of `length` bytes: shared, not copied (the literal never changes, and a
// later change of the variable copies it first).
[[gnu::always_inline]] inline void assign_plain_literal(Var* var, const Value& literal, uint32_t length) {
  var->modified = true;
  if (!var->value.same_text(literal)) var->value = literal;  // a loop's `set flag 0` holds it already
  var->length = static_cast<int32_t>(length);
}

// A word `set` reads as a plain variable's name: not empty, not "-", no element.
inline bool is_plain_set_name(std::string_view name) {
  return !name.empty() && name != "-" && name.find('(') == std::string_view::npos;
}
