// lset varName ?index ...? value: replaces one element of a (nested) list held in a variable.
#include <algorithm>
#include <memory>
#include <span>

#include "support/list.h"
#include "interp/command_args.h"
#include "interp/list_cache.h"
#include "interp/plain_assign.h"
#include "lists/list_commands.h"
#include "support/numbers.h"

namespace {
// Why a path into a list failed; each has its own message.
enum class PathError { None, BadArgument, BadEnd, Negative, TopTooFar, NestedTooFar, NestedEmpty };

struct PathResult {
  PathError error = PathError::None;
  int64_t index = 0;  // the offending index for Negative
};

// The index an lset path step selects in a list of count elements.
PathResult path_index(std::string_view text, int64_t count) {
  const EndIndex end = read_end_index(text, true);
  if (end.form != EndIndex::None) {
    if (end.form == EndIndex::Other || end.n < 0 || end.n >= count) return {PathError::BadEnd};
    return {PathError::None, count - 1 - end.n};
  }
  if (!looks_numeric(text)) return {PathError::BadArgument};
  const int64_t index = dec_to_int64(text);
  if (index < 0) return {PathError::Negative, index};
  return {PathError::None, index};
}

// Writes into out the list text with the element at path[level..] replaced by value.
PathResult replace_at(std::string_view list, std::span<const std::string_view> path, size_t level,
                      std::string_view value, std::string& out) {
  ListItems items;
  read_list_fields(list, items);
  const int64_t count = static_cast<int64_t>(items.size());
  if (level > 0 && count == 0) return {PathError::NestedEmpty};
  PathResult step = path_index(path[level], count);
  if (step.error != PathError::None) return step;
  if (step.index >= count) return {level == 0 ? PathError::TopTooFar : PathError::NestedTooFar};
  std::string inner;
  if (level + 1 < path.size()) {
    PathResult deeper = replace_at(items[static_cast<size_t>(step.index)], path, level + 1, value, inner);
    if (deeper.error != PathError::None) return deeper;
    value = inner;
  }
  for (int64_t i = 0; i < count; ++i) {
    if (i) out += ' ';
    write_list_element(out, i == step.index ? value : items[static_cast<size_t>(i)], ListForm::Standard);
  }
  return {};
}

// A reading of `fresh`, the text `old` with element `index` (at `start`) replaced by `shift`
// bytes more, made from `reading`, the same reading of `old`.
std::unique_ptr<ReadList> spliced_reading(const ReadList& reading, std::string_view old, std::string_view fresh,
                                          size_t index, size_t start, std::ptrdiff_t shift) {
  auto spliced = std::make_unique<ReadList>();
  const size_t length = reading.items[index].size() + shift;
  spliced->items.take_spliced(reading.items, old.data(), fresh.data(), index, fresh.substr(start, length), shift);
  spliced->mark_written_out();
  return spliced;
}

// The variable and the result take the changed list.
bool finish_set(Interp* interp, std::string_view name, const Value& updated, ReturnCode& code) {
  set_var_value(interp, name, updated);
  interp->result = updated;
  code = RC_OK;
  return true;
}

// `lset name index value` on a plain variable's list of bare words with a plain reading kept,
// when nothing but the variable and `list` (the caller's copy, let go of here) holds the text:
// the element is replaced where the list lies (see replace_in_plain_reading), so a loop of lset
// on a long list copies nothing. False, with nothing changed, for any other case.
bool replace_in_own_text(Interp* interp, Var* var, Value& list, std::string_view index_text, const Value& value) {
  const ReadList* reading = plain_reading(list);
  if (!reading || !is_plain_assignable(var)) return false;
  const int64_t count = static_cast<int64_t>(reading->items.size());
  const PathResult step = path_index(index_text, count);
  if (step.error != PathError::None || step.index >= count) return false;
  quarnUnshareResult(interp, var->value);
  if (list.holders() > 2) return false;  // this copy and the variable's
  list = Value();
  if (!replace_in_plain_reading(var->value, static_cast<size_t>(step.index), value)) return false;
  var->modified = true;
  var->length = static_cast<int32_t>(var->value.unwritten_size());
  interp->result = var->value;
  return true;
}

// `lset name index value` with one index into a long list whose text is its elements written
// out (as lset writes them), both the old element and the value bare: the value spliced into
// the text in place of the element, and the kept readings carried over to the new text, so a
// loop of lset and lindex does not read the whole list again each round. False, with nothing
// changed, when the case is not that one.
bool set_in_place(Interp* interp, std::string_view name, Var* var, std::string_view index_text,
                  const Value& value, ReturnCode& code) {
  if (!var || var->type != VT_AUTO || !is_bare_element(value) || !is_bare_element(index_text)) return false;
  Value list = var->value;  // held: its text and readings outlive the assignment below
  if (replace_in_own_text(interp, var, list, index_text, value)) {
    code = RC_OK;
    return true;
  }
  const ReadList* fields = kept_list(list, ListReader::Fields);
  if (!fields || !fields->written_out(list)) return false;
  const int64_t count = static_cast<int64_t>(fields->items.size());
  const PathResult step = path_index(index_text, count);
  if (step.error != PathError::None || step.index >= count) return false;
  const size_t index = static_cast<size_t>(step.index);
  const std::string_view old_text = list.view(), element = fields->items[index];
  if (!is_bare_element(element)) return false;
  const size_t start = static_cast<size_t>(element.data() - old_text.data());
  std::string text;
  text.reserve(old_text.size() - element.size() + value.size());
  text.append(old_text.substr(0, start)).append(value.view()).append(old_text.substr(start + element.size()));
  const Value updated(std::move(text));
  const auto shift = static_cast<std::ptrdiff_t>(value.size()) - static_cast<std::ptrdiff_t>(element.size());
  if (fields->plain(list.view())) {  // bare elements still: the one reading answers for every reader
    // the variable's text goes with this change when nothing else holds it: its reading moves over
    quarnUnshareResult(interp, var->value);
    std::unique_ptr<ReadList> moved = take_list(list, fields, 2);  // this copy and the variable's
    if (moved) {
      const std::string_view placed = updated.view().substr(start, value.size());
      moved->items.move_replaced(old_text.data(), updated.view().data(), index, index + 1, {&placed, 1}, shift);
      moved->forget_integer(index);
    } else {
      moved = spliced_reading(*fields, old_text, updated.view(), index, start, shift);
    }
    moved->mark_plain();
    keep_list(updated, ListReader::Fields, std::move(moved));
    return finish_set(interp, name, updated, code);
  }
  const ReadList* depth = existing_list(list, ListReader::Depth);
  if (depth && !depth->same_as_fields && !depth->quote_break) {
    depth->same_as_fields = std::equal(depth->items.begin(), depth->items.end(), fields->items.begin(),
                                       fields->items.end(), [](std::string_view a, std::string_view b) {
                                         return a.data() == b.data() && a.size() == b.size();
                                       });
  }
  keep_list(updated, ListReader::Fields, spliced_reading(*fields, old_text, updated.view(), index, start, shift));
  if (depth && depth->same_as_fields) {
    std::unique_ptr<ReadList> spliced = spliced_reading(*fields, old_text, updated.view(), index, start, shift);
    spliced->same_as_fields = true;
    keep_list(updated, ListReader::Depth, std::move(spliced));
  }
  return finish_set(interp, name, updated, code);
}

ReturnCode report(Interp* interp, const char* command, const PathResult& failure) {
  switch (failure.error) {
    case PathError::BadEnd: quarnError(interp, "%s: Invalid end argument\r\n", command); break;
    case PathError::Negative:
      quarnError(interp, "%s: Invalid index value %li\r\n", command, static_cast<long>(failure.index + 1));
      break;
    case PathError::TopTooFar: quarnError(interp, "%s: Element index value >= list element count\r\n", command); break;
    case PathError::NestedTooFar: quarnError(interp, "%s: Element index > total list count\r\n", command); break;
    case PathError::NestedEmpty: quarnError(interp, "%s: Invalid index into element list\r\n", command); break;
    default: quarnError(interp, "%s: Invalid argument\r\n", command); break;
  }
  return RC_ERROR;
}
}  // namespace

QUARN_HANDLER(quarnCommandLSet) {
  QUARN_NEED_ARGS(3);
  const std::string& name = argv[1];
  const std::string& value = argv[argc - 1];
  Var* var = quarnGetVar(interp, name);
  if (var && var->type != VT_AUTO) {
    quarnError(interp, "%s: Variable '%s', object type %s not handled\r\n", argv[0].c_str(), name.c_str(),
               quarnVarTypeName(var->type));
    return RC_ERROR;
  }
  ReturnCode code;
  if (argc == 4 && set_in_place(interp, name, var, argv[2], argv[3], code)) return code;
  if (!var) set_var(interp, name, "");
  std::string joined;
  for (int i = 2; i < argc - 1; ++i) {
    if (i > 2) joined += ' ';
    joined += argv[i];
  }
  ListItems path;
  read_list_fields(joined, path);
  if (path.empty()) {
    set_var(interp, name, value);
    return quarnSetResult(interp, value);
  }
  std::string updated;
  const PathResult done = replace_at(var ? std::string_view(var->value) : std::string_view(), path.view(), 0, value, updated);
  if (done.error != PathError::None) return report(interp, argv[0].c_str(), done);
  set_var(interp, name, updated);
  return quarnSetResult(interp, std::move(updated));
}
