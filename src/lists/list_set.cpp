// lset varName ?index ...? value: replaces one element of a (nested) list held in a variable.
#include <span>

#include "support/list.h"
#include "interp/command_args.h"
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
  const Var* var = quarnGetVar(interp, name);
  if (var && var->type != VT_AUTO) {
    quarnError(interp, "%s: Variable '%s', object type %s not handled\r\n", argv[0].c_str(), name.c_str(),
               quarnVarTypeName(var->type));
    return RC_ERROR;
  }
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
