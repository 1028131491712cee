// Commands that make a changed list: lappend, lreverse, lremove, lreplace.
#include <algorithm>
#include <charconv>
#include <vector>
#include <span>

#include "support/list.h"
#include "interp/command_args.h"
#include "interp/list_append.h"
#include "lists/list_commands.h"
#include "support/numbers.h"
#include "support/ascii.h"

// lappend varName value ...: appends to a plain variable (made when missing).
namespace {
// Appends words[2..argc) to a list text, a space before each unless the text is empty.
template <class Words>
void append_elements(std::string& text, int argc, const Words& words) {
  for (int i = 2; i < argc; ++i) {
    if (!text.empty()) text += ' ';
    append_list_word(text, words[i]);
  }
}

// Appends in place, so repeated lappends stay linear. A word that is the variable's own
// text is read before the text changes.
template <class Words>
ReturnCode append_in_place(Interp* interp, Var* var, int argc, const Words& words) {
  bool reads_itself = false;
  for (int i = 2; i < argc; ++i) reads_itself |= &words[i] == &var->value || words[i].same_text(var->value);
  if (reads_itself) {
    std::string text = var->value;
    append_elements(text, argc, words);
    quarnUnshareResult(interp, var->value);
    var->value = std::move(text);
  } else {
    quarnUnshareResult(interp, var->value);
    append_elements(var->value.edit(), argc, words);
  }
  var->modified = true;
  return quarnSetResult(interp, var->value);
}
}  // namespace

QUARN_HANDLER(quarnCommandLAppend) {
  QUARN_NEED_ARGS(2);
  Var* var = quarnGetVar(interp, argv[1]);
  if (var && var->type != VT_AUTO) {
    quarnError(interp, "lappend: Can't lappend to existing var type in %s\r\n", argv[1].c_str());
    return RC_ERROR;
  }
  if (var && !var->linked) return append_in_place(interp, var, argc, argv);
  std::string value = var ? std::string(var->value) : std::string();
  append_elements(value, argc, argv);
  set_var(interp, argv[1], value);
  return quarnSetResult(interp, std::move(value));
}

// An existing plain variable named directly (not an element).
QUARN_QUICK(quarnQuickLAppend) {
  if (argc < 3 || argv[1].find('(') != Value::npos) return false;
  Var* var = argv.variable(interp, 1);
  if (!var || var->type != VT_AUTO || var->linked) return false;
  code = append_in_place(interp, var, argc, argv);
  return true;
}

// The evaluator appends one word to an existing plain variable itself, as the quick form does.
DirectOp quarnDirectLAppend(std::string_view, int argc, std::string_view) { return argc == 3 ? DirectOp::ListAppend : DirectOp::None; }

QUARN_HANDLER(quarnCommandLReverse) {
  QUARN_NEED_ARGS(2);
  ListItems items;
  read_list(argv[1], items);
  const std::vector<std::string_view> reversed(items.view().rbegin(), items.view().rend());
  std::string out;
  write_list(out, reversed, ListForm::Standard);
  return quarnSetResult(interp, std::move(out));
}

// lremove list-or-varName value ?-nocase? ?-all? ?-var?
QUARN_HANDLER(quarnCommandLRemove) {
  QUARN_NEED_ARGS(3);
  bool nocase = false, all = false, use_var = false;
  for (int i = 3; i < argc; ++i) {
    nocase |= is_option(argv[i], "-nocase");
    all |= is_option(argv[i], "-all");
    use_var |= is_option(argv[i], "-var");
  }
  std::string_view list = argv[1];
  if (use_var) {
    const Var* var = quarnGetVar(interp, argv[1]);
    if (!var || var->type != VT_AUTO) return quarnSetResult(interp, "");
    list = var->value;
  }
  ListItems items;
  read_list(list, items);
  const std::string& value = argv[2];
  std::string out;
  bool removed = false, first = true;
  for (std::string_view element : items) {
    if ((all || !removed) && (nocase ? ascii_iequals(element, value) : element == value)) {
      removed = true;
      continue;
    }
    if (!first) out += ' ';
    first = false;
    write_list_element(out, element, ListForm::Standard);
  }
  if (use_var) set_var(interp, argv[1], out);
  return quarnSetResult(interp, std::move(out));
}

namespace {
// An lreplace index: decimal, end, end-N (at least 0); other texts starting with end mean 0.
int64_t replace_index(std::string_view text, int64_t count) {
  const EndIndex end = read_end_index(text, true);
  switch (end.form) {
    case EndIndex::None: return dec_to_int64(text);
    case EndIndex::Other: return 0;
    default: return std::max<int64_t>(index_before_end(count, end.n), 0);
  }
}

// Appends a non-empty part, one space after what is already there.
void append_part(std::string& out, const std::string& part) {
  if (part.empty()) return;
  if (!out.empty()) out += ' ';
  out += part;
}

template <class Range>
std::string written(const Range& elements, ListForm form) {
  std::string out;
  write_list(out, elements, form);
  return out;
}
}  // namespace

// lreplace list first last ?element ...?: last -1 inserts before the list.
QUARN_HANDLER(quarnCommandLReplace) {
  QUARN_NEED_ARGS(4);
  ListItems items;
  read_list(argv[1], items);
  const int64_t count = static_cast<int64_t>(items.size());
  const int64_t first = std::max<int64_t>(replace_index(argv[2], count), 0);
  const int64_t last = replace_index(argv[3], count);
  const std::string added = written(std::span(argv + 4, static_cast<size_t>(argc - 4)), ListForm::Standard);
  if (count == 0) {
    if (first != 0) {
      quarnError(interp, "%s: List doesn't contain element %li\r\n", argv[0].c_str(), static_cast<long>(first));
      return RC_ERROR;
    }
    return quarnSetResult(interp, added);
  }
  std::string out;
  if (last == -1) {
    append_part(out, added);
    append_part(out, written(items, ListForm::Standard));
    return quarnSetResult(interp, std::move(out));
  }
  if (last < first) {
    quarnError(interp, "%s: Error, start index (%li) > end index (%li)\r\n", argv[0].c_str(), static_cast<long>(first),
               static_cast<long>(last));
    return RC_ERROR;
  }
  const std::span<const std::string_view> all = items.view();
  const size_t head = static_cast<size_t>(std::min(first, count));
  const size_t tail = static_cast<size_t>(std::min(last, count - 1) + 1);
  out = written(all.first(head), ListForm::List);
  append_part(out, added);
  append_part(out, written(all.subspan(tail), ListForm::Standard));
  return quarnSetResult(interp, std::move(out));
}
