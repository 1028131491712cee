// The instructions the evaluator runs itself for a plain command whose site chose one (see
// direct_op.h): each takes only the cases its command's handler treats the same way.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "interp/command_args.h"
#include "interp/compiled_script.h"
#include "interp/list_append.h"
#include "interp/list_cache.h"
#include "interp/locals.h"
#include "interp/plain_assign.h"
#include "interp/var_lookup.h"
#include "support/ascii.h"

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
  int count;  // how many there are room for: an instruction reading past them finds none
  const Value* operator()(int i) const { return i < count ? words[i] : nullptr; }
};

// A name `set` makes a plain local of the current frame from: letters, digits and "_".
inline bool is_local_name(std::string_view name) {
  for (const char c : name)
    if (!is_ascii_alnum(c) && c != '_') return false;
  return !name.empty();
}

[[gnu::always_inline]] inline bool set_flag(Interp* interp, bool flag) {
  interp->result = interp->flag_texts[flag ? 1 : 0];
  return true;
}

// Comparison (as 1 or 0) or arithmetic on two integers; false for the faults the handler
// reports (a zero divisor, INT64_MIN / -1).
[[gnu::always_inline]] inline bool integer_op(DirectOp op, int64_t a, int64_t b, int64_t& out) {
  const auto ua = static_cast<uint64_t>(a), ub = static_cast<uint64_t>(b);
  const bool faults = b == 0 || (b == -1 && a == INT64_MIN);
  uint64_t r;
  switch (op) {
    case DirectOp::Equal: r = a == b; break;
    case DirectOp::NotEqual: r = a != b; break;
    case DirectOp::Less: r = a < b; break;
    case DirectOp::Greater: r = a > b; break;
    case DirectOp::LessEqual: r = a <= b; break;
    case DirectOp::GreaterEqual: r = a >= b; break;
    case DirectOp::Add: r = ua + ub; break;
    case DirectOp::Subtract: r = ua - ub; break;
    case DirectOp::Multiply: r = ua * ub; break;  // wraps, as the handler does
    case DirectOp::Divide:
      if (faults) return false;
      r = static_cast<uint64_t>(a / b);
      break;
    case DirectOp::Remainder:
      if (faults) return false;
      r = static_cast<uint64_t>(a % b);
      break;
    default: return false;
  }
  out = static_cast<int64_t>(r);
  return true;
}

// Where a direct instruction leaves its value: the result at once (ResultNow), or noted to be
// set later (ResultLater: a run of direct commands sets only the last one's).
struct ResultNow {
  Interp* interp;
  // Shared: the next result lets it go.
  [[gnu::always_inline]] void of_var(const Var* var) const { interp->result = var->value; }
  [[gnu::always_inline]] void integer(int64_t n) const { interp->result.set_integer(n); }
  [[gnu::always_inline]] void flag(bool on) const { set_flag(interp, on); }
  void element(const ReadList& list, int64_t index) const { put_list_element(list, index, interp->result); }
  void byte(char c) const { quarnSetResultByte(interp, c); }
  void text(std::string_view t) const { interp->result.assign(t); }
};
struct ResultLater {
  enum class Kind : uint8_t { None, OfVar, Integer, Flag, Text, Byte };
  Kind kind = Kind::None;
  const Var* var = nullptr;
  int64_t number = 0;
  Value text_value;  // a text (an element, a range), copied: its source may change before it is settled
  [[gnu::always_inline]] void of_var(const Var* v) { kind = Kind::OfVar, var = v; }
  [[gnu::always_inline]] void integer(int64_t n) { kind = Kind::Integer, number = n; }
  [[gnu::always_inline]] void flag(bool on) { kind = Kind::Flag, number = on; }
  void element(const ReadList& list, int64_t index) {
    kind = Kind::Text;
    put_list_element(list, index, text_value);
  }
  void byte(char c) { kind = Kind::Byte, number = static_cast<unsigned char>(c); }
  void text(std::string_view t) {
    kind = Kind::Text;
    text_value.assign(t);
  }
  // The last instruction's value as the result (its variable is still there: nothing ran after it).
  void settle(Interp* interp) {
    const ResultNow now{interp};
    if (kind == Kind::OfVar) now.of_var(var);
    else if (kind == Kind::Integer) now.integer(number);
    else if (kind == Kind::Flag) now.flag(number != 0);
    else if (kind == Kind::Text) interp->result = std::move(text_value);
    else if (kind == Kind::Byte) now.byte(static_cast<char>(number));
  }
};
// A word worked out in place (a bracket of a run): the value goes to `out`.
struct ResultWord {
  Interp* interp;
  Value& out;
  void of_var(const Var* var) const { out = var->value; }
  void integer(int64_t n) const { out.set_integer(n); }
  void flag(bool on) const { out = interp->flag_texts[on ? 1 : 0]; }
  void element(const ReadList& list, int64_t index) const { put_list_element(list, index, out); }
  void byte(char c) const { out = quarnByteText(interp, c); }
  void text(std::string_view t) const { out.assign(t); }
};

// An integer instruction's value `r` into `result`: a comparison's as the flag "1" or "0".
template <class Result>
[[gnu::always_inline]] inline void put_integer_op(Result&& result, DirectOp op, int64_t r) {
  if (is_comparison(op)) result.flag(r != 0);
  else result.integer(r);
}

// Comparison or arithmetic on two integers with its result set; false, with nothing changed,
// for the faults. The quick forms of the arithmetic and comparison commands share it.
[[gnu::always_inline]] inline bool integer_binary(Interp* interp, DirectOp op, int64_t a, int64_t b) {
  int64_t r;
  if (!integer_op(op, a, b, r)) return false;
  put_integer_op(ResultNow{interp}, op, r);
  return true;
}

// The direct instructions: `words(i)` gives word i of the command (null when it is not held
// where an instruction may read it). False, with nothing changed, for any case they do not take.
template <class Words, class Result>
[[gnu::always_inline]] inline bool run_direct_assign(Interp* interp, const ScriptStep* first, DirectOp op,
                                                     const Words& words, Result& result) {
  const Value* value = op == DirectOp::Set ? words(2) : nullptr;
  if (op == DirectOp::Set && !value) return false;
  Var* var = remembered_var(interp, first[1], first[1].literal);
  if (!var) {
    if (op != DirectOp::Set || !is_local_name(first[1].literal)) return false;
    quarnAddLocal(interp, first[1].literal, *value);  // made as `set` makes a missing variable
    result.of_var(interp->frame->find(first[1].literal));
    return true;
  }
  if (!is_plain_assignable(var)) return false;
  if (op == DirectOp::Set) {
    if (is_literal_type(first[2].type)) assign_plain_literal(var, *value, first[2].end - first[2].start);
    else assign_plain(var, *value);
  }
  result.of_var(var);
  return true;
}
template <class Words, class Result>
[[gnu::always_inline]] inline bool run_direct_step(Interp* interp, const ScriptStep* first, DirectOp op, int argc,
                                                   const Words& words, Result& result) {
  int64_t step = 1, v;
  if (argc == 3) {
    const Value* given = words(2);
    if (!given || !plain_integer(*given, step)) return false;
  }
  Var* var = remembered_var(interp, first[1], first[1].literal);
  if (!var || var->type != VT_AUTO || var->linked || !plain_integer(var->value, v)) return false;
  var->modified = true;
  var->value.set_integer(op == DirectOp::StepUp ? v + step : v - step);  // 18 digits each: no overflow
  result.of_var(var);
  return true;
}
// Comparison or arithmetic on words 1 and 2, two integers.
template <class Words, class Result>
[[gnu::always_inline]] inline bool run_direct_binary(DirectOp op, const Words& words, Result& result) {
  int64_t a, b, r;
  const Value* first_word = words(1);
  const Value* second_word = words(2);
  if (!first_word || !second_word || !known_integer(*first_word, a) || !known_integer(*second_word, b) ||
      !integer_op(op, a, b, r))
    return false;
  put_integer_op(result, op, r);
  return true;
}
// The same for an index `end` or `end-N` (N not negative) into a long list.
template <class Result>
inline bool run_direct_list_index_from_end(const Value& list, const Value& index_word, Result& result) {
  if (index_word.empty() || index_word[0] != 'e') return false;
  const EndIndex end = read_end_index(index_word, true);
  if (end.form != EndIndex::End && end.form != EndIndex::EndMinus) return false;
  const ReadList* reading = kept_list(list, ListReader::Depth, kMinCachedList, ListPlaces::Anywhere);
  const auto count = reading ? static_cast<int64_t>(reading->items.size()) : 0;
  if (count <= 1 || reading->quote_break || end.n < 0) return false;
  result.element(*reading, end.n >= count ? 0 : count - 1 - end.n);
  return true;
}
// Element `index` of a list with a kept reading of more than one element (any other list is
// left to the handler, which reads short texts itself and unwraps a single element).
template <class Words, class Result>
[[gnu::always_inline]] inline bool run_direct_list_index(const Words& words, Result& result) {
  const Value* list = words(1);
  const Value* index_word = words(2);
  int64_t index;
  if (!list || !index_word) return false;
  if (!plain_integer(*index_word, index)) return run_direct_list_index_from_end(*list, *index_word, result);
  const ReadList* reading = index_reading(*list, index);
  if (!reading || reading->items.size() <= 1) return false;
  result.element(*reading, index);
  return true;
}
// One word appended to an existing plain variable's list, in place (a word that is the
// variable's own text is left to the handler).
template <class Words, class Result>
[[gnu::always_inline]] inline bool run_direct_list_append(Interp* interp, const ScriptStep* first, const Words& words,
                                                          Result& result) {
  const Value* word = words(2);
  Var* var = remembered_var(interp, first[1], first[1].literal);
  if (!word || !var || !is_plain_assignable(var) || word == &var->value || word->same_text(var->value)) return false;
  quarnUnshareResult(interp, var->value);
  if (!append_to_plain_reading(var->value, *word)) {
    std::string& text = var->value.edit();
    if (!text.empty()) text += ' ';
    append_list_word(text, *word);
  }
  var->modified = true;
  result.of_var(var);
  return true;
}
// string index TEXT INDEX with a plain integer index within the text (any other is left to
// the handler, which reports it); string equal A B.
// string range TEXT FIRST LAST on two plain integers, FIRST not negative (any other is left to
// the handler): LAST past the end is the end, an empty range "".
template <class Words, class Result>
[[gnu::always_inline]] inline bool run_direct_text_range(const Words& words, Result& result) {
  const Value* text = words(2);
  const Value* first_word = words(3);
  const Value* last_word = words(4);
  int64_t first, last;
  if (!text || !first_word || !last_word || !plain_integer(*first_word, first) || first < 0 ||
      !plain_integer(*last_word, last))
    return false;
  const std::string_view t = *text;
  const auto size = static_cast<int64_t>(t.size());
  last = std::min(last, size - 1);
  if (last < first || first >= size) result.text({});
  else result.text(t.substr(static_cast<size_t>(first), static_cast<size_t>(last - first + 1)));
  return true;
}
template <class Words, class Result>
[[gnu::always_inline]] inline bool run_direct_text(DirectOp op, const Words& words, Result& result) {
  if (op == DirectOp::TextRange) return run_direct_text_range(words, result);
  const Value* a = words(2);
  if (op == DirectOp::TextLength) {
    if (!a) return false;
    result.integer(static_cast<int64_t>(a->size()));
    return true;
  }
  const Value* b = words(3);
  if (!a || !b) return false;
  if (op == DirectOp::TextEqual) {
    result.flag(*a == *b);
    return true;
  }
  int64_t at;
  if (!plain_integer(*b, at) || at < 0 || at >= static_cast<int64_t>(a->size())) return false;
  result.byte((*a)[static_cast<size_t>(at)]);
  return true;
}
template <class Words, class Result>
[[gnu::always_inline]] inline bool run_direct(Interp* interp, const ScriptStep* first, DirectOp op, int argc,
                                              const Words& words, Result&& result) {
  // the commonest first, in the order of the enumeration
  if (op <= DirectOp::Read) return run_direct_assign(interp, first, op, words, result);
  if (op <= DirectOp::StepDown) return run_direct_step(interp, first, op, argc, words, result);
  if (op <= DirectOp::Remainder) return run_direct_binary(op, words, result);
  if (op == DirectOp::ListIndex) return run_direct_list_index(words, result);
  if (op == DirectOp::ListAppend) return run_direct_list_append(interp, first, words, result);
  if (op == DirectOp::VarExists) {  // a missing name, or any other kind, is left to the handler
    const Value* name = words(2);
    if (!name || !plain_local_present(interp, *name)) return false;
    result.flag(true);
    return true;
  }
  if (op == DirectOp::ListLength) {
    const Value* list = words(1);
    if (!list) return false;
    result.integer(list_length(*list));
    return true;
  }
  return run_direct_text(op, words, result);
}
template <class Words>
[[gnu::always_inline]] inline bool run_direct(Interp* interp, const ScriptStep* first, DirectOp op, int argc,
                                              const Words& words) {
  return run_direct(interp, first, op, argc, words, ResultNow{interp});
}
