// Commands that make a changed list: lappend, lreverse, lremove, lreplace.
#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>
#include <span>

#include "support/list.h"
#include "interp/command_args.h"
#include "interp/list_append.h"
#include "interp/list_cache.h"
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
    if (argc != 3 || !append_to_plain_reading(var->value, words[2])) append_elements(var->value.edit(), argc, words);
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

// Appends a non-empty part, one space after what is already there; where it starts.
size_t append_part(std::string& out, std::string_view part) {
  if (part.empty()) return out.size();
  if (!out.empty()) out += ' ';
  const size_t at = out.size();
  out += part;
  return at;
}

template <class Range>
std::string written(const Range& elements, ListForm form) {
  std::string out;
  write_list(out, elements, form);
  return out;
}

// Elements [head, tail) of a long plain list replaced by `added`, the new elements written out:
// the text spliced from the old one (the same bytes as writing it again), and the reading
// carried over when every new element is bare, so the next command does not read it again.
ReturnCode set_spliced(Interp* interp, const Value& list, const ReadList& reading, size_t head, size_t tail,
                       std::span<const Value> words, const std::string& added) {
  const std::string_view text = list.view();
  const ListItems& items = reading.items;
  const auto place = [&](size_t i) { return static_cast<size_t>(items[i].data() - text.data()); };
  const size_t kept_head = head == 0 ? 0 : place(head - 1) + items[head - 1].size();
  const size_t resume = tail == items.size() ? text.size() : place(tail);
  std::string out;
  out.reserve(kept_head + added.size() + (text.size() - resume) + 2);
  out.append(text.substr(0, kept_head));
  const size_t added_at = append_part(out, added);
  const size_t tail_at = append_part(out, text.substr(resume));
  const Value result(std::move(out));
  if (std::all_of(words.begin(), words.end(), [](const Value& w) { return is_bare_element(w); })) {
    std::vector<std::string_view> inserted;
    for (size_t at = added_at; const Value& word : words) {
      inserted.push_back(result.view().substr(at, word.size()));
      at += word.size() + 1;
    }
    auto carried = std::make_unique<ReadList>();
    carried->items.take_replaced(items, text.data(), result.view().data(), head, tail, inserted,
                                 static_cast<std::ptrdiff_t>(tail_at) - static_cast<std::ptrdiff_t>(resume));
    carried->mark_plain();
    keep_list(result, ListReader::Main, std::move(carried));
  }
  interp->result = result;
  return RC_OK;
}
}  // namespace

// lreplace list first last ?element ...?: last -1 inserts before the list.
QUARN_HANDLER(quarnCommandLReplace) {
  QUARN_NEED_ARGS(4);
  ListItems read;
  const ReadList* kept = kept_list(argv[1], ListReader::Main);
  if (!kept) read_list(argv[1], read);
  const ListItems& items = kept ? kept->items : read;
  const int64_t count = static_cast<int64_t>(items.size());
  const int64_t first = std::max<int64_t>(replace_index(argv[2], count), 0);
  const int64_t last = replace_index(argv[3], count);
  const std::span<const Value> words(argv + 4, static_cast<size_t>(argc - 4));
  const std::string added = written(words, ListForm::Standard);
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
  if (kept && kept->plain(argv[1])) return set_spliced(interp, argv[1], *kept, head, tail, words, added);
  out = written(all.first(head), ListForm::List);
  append_part(out, added);
  append_part(out, written(all.subspan(tail), ListForm::Standard));
  return quarnSetResult(interp, std::move(out));
}
