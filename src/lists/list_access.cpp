// Commands that read elements: llength, lindex, lrange, lassign.
#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "support/list.h"
#include "interp/command_args.h"
#include "interp/list_cache.h"
#include "lists/list_commands.h"
#include "support/numbers.h"

QUARN_HANDLER(quarnCommandLLength) {
  QUARN_NEED_ARGS(2);
  return quarnSetResultInteger(interp, list_length(argv[1]));
}

QUARN_QUICK(quarnQuickLLength) {
  if (argc < 2) return false;
  code = quarnSetResultInteger(interp, list_length(argv[1]));
  return true;
}

DirectOp quarnDirectLLength(std::string_view, int argc, std::string_view) {
  return argc == 2 ? DirectOp::ListLength : DirectOp::None;
}

namespace {
// Element `index` of a list and the elements seen: reading stops once the count is known
// to exceed both index and 1, which is all lindex asks.
struct Pick {
  std::string text;
  int64_t seen = 0;
  bool found = false;
};

// `whole` is the value when the list is a word's whole text (its reading can be kept).
Pick pick_element(std::string_view list, const Value* whole, int64_t index) {
  Pick pick;
  const int64_t last_needed = std::max<int64_t>(index, 1);
  if (const ReadList* kept = whole ? kept_list(*whole, ListReader::Depth, kMinKeptWordList) : nullptr) {
    const int64_t count = static_cast<int64_t>(kept->items.size());
    pick.seen = std::min(count, last_needed + 1);
    pick.found = index >= 0 && index < count;
    if (pick.found) pick.text.assign(kept->items[static_cast<size_t>(index)]);
    return pick;
  }
  ListVisitor visit([&](std::string_view element) {
    if (pick.seen == index) {
      pick.text.assign(element);
      pick.found = true;
    }
    return pick.seen++ < last_needed;
  });
  read_list_depth(list, visit);
  return pick;
}

// The text between the first "{" and the last brace, when that brace is a "}".
void unwrap_braces(std::string& value) {
  const size_t open = value.find('{');
  if (open == std::string::npos) return;
  const size_t last = value.find_last_of("{}");
  if (last > open && value[last] == '}') value = value.substr(open + 1, last - open - 1);
}

// Keeps the first element and the last n + 1 elements of a list as it is read.
class TailKeeper final : public ListSink {
 public:
  explicit TailKeeper(int64_t n) : n_(std::min(n, std::numeric_limits<int64_t>::max() - 1)) {}
  bool element(std::string_view text, bool) override {
    if (count_ == 0) first_.assign(text);
    if (n_ >= 0) {
      const size_t slot = static_cast<size_t>(count_ % (n_ + 1));
      if (slot == ring_.size())
        ring_.emplace_back(text);
      else
        ring_[slot].assign(text);  // reuses the slot's storage
    }
    ++count_;
    return true;
  }
  int64_t count() const { return count_; }
  // Element count - 1 - n, or the first element when n reaches past the start.
  const std::string& from_end() const {
    return n_ >= count_ ? first_ : ring_[static_cast<size_t>((count_ - 1 - n_) % (n_ + 1))];
  }

 private:
  int64_t n_;
  int64_t count_ = 0;
  std::string first_;
  std::vector<std::string> ring_;
};

ReturnCode report_quote_break(Interp* interp, const std::string& command) {
  quarnError(interp, "%s: List element in quotes followed by \"\\r\\n\" instead of space\r\n", command.c_str());
  quarnSetResult(interp, "0");
  return RC_ERROR;
}

// lindex list end?-N? over a kept reading: the element count - 1 - N, the first when N
// reaches past the start.
ReturnCode kept_from_end(Interp* interp, const std::string& command, const ReadList& list, const EndIndex& end) {
  if (list.quote_break) return report_quote_break(interp, command);
  interp->result.clear();
  const int64_t count = static_cast<int64_t>(list.items.size());
  if (count == 0) return RC_ERROR;
  if (end.n < 0) return RC_OK;
  return quarnSetResult(interp, list.items[static_cast<size_t>(end.n >= count ? 0 : count - 1 - end.n)]);
}

// lindex list end?-N?: counted from the last element.
ReturnCode index_from_end(Interp* interp, const std::string& command, const Value& list, const EndIndex& end) {
  if (const ReadList* kept = kept_list(list, ListReader::Depth, kMinCachedList, ListPlaces::Anywhere))
    return kept_from_end(interp, command, *kept, end);
  TailKeeper tail(end.n);
  bool quote_break = false;
  read_list_depth(list, tail, true, &quote_break);
  if (quote_break) return report_quote_break(interp, command);
  interp->result.clear();
  if (tail.count() == 0) return RC_ERROR;
  if (end.n < 0) return RC_OK;  // "end--1" lies past the list
  return quarnSetResult(interp, tail.from_end());
}

// lindex of one index over a kept reading.
ReturnCode kept_index(Interp* interp, const Value& whole, const ReadList& list, int64_t index) {
  if (list.items.size() <= 1) {
    std::string value(whole.view());
    unwrap_braces(value);
    return quarnSetResult(interp, std::move(value));
  }
  put_list_element(list, index, interp->result);
  return RC_OK;
}

// lindex of one index: `whole` is the list value.
ReturnCode index_once(Interp* interp, const Value& whole, int64_t index) {
  if (const ReadList* kept = index_reading(whole, index)) return kept_index(interp, whole, *kept, index);
  Pick pick = pick_element(whole, nullptr, index);
  if (pick.seen <= 1) {
    std::string value(whole.view());
    unwrap_braces(value);
    return quarnSetResult(interp, std::move(value));
  }
  if (!pick.found) return quarnSetResult(interp, "");
  return quarnSetResult(interp, std::move(pick.text));
}
}  // namespace

// lindex list ?index ...?: each index argument is a list of indices descending into nested
// lists; descent stops at a value of one element or none.
QUARN_HANDLER(quarnCommandLIndex) {
  QUARN_NEED_ARGS(2);
  if (argc == 2) return quarnSetResult(interp, argv[1]);
  int64_t single;  // an index holding a kept integer is a plain decimal: it reads as that number
  if (argc == 3 && argv[2].kept_integer(single)) return index_once(interp, argv[1], single);
  const EndIndex end = read_end_index(argv[2], true);
  if (end.form != EndIndex::None) return index_from_end(interp, argv[0], argv[1], end);
  std::string_view current = argv[1];  // read in place: the list text is not copied
  const Value* whole = &argv[1];        // the value `current` is, until the first step down
  std::string held;                     // an element picked on the way down
  ListItems indices;
  for (int k = 2; k < argc; ++k) {
    indices.clear();
    int64_t plain;  // a plain decimal index is a list of itself: no need to read it as one
    const std::string_view plain_text = plain_integer(argv[k], plain) ? argv[k].view() : std::string_view();
    if (plain_text.empty()) read_list_depth(argv[k], indices);
    const std::span<const std::string_view> path = plain_text.empty() ? indices.view() : std::span(&plain_text, 1);
    if (path.empty()) return quarnSetResult(interp, argv[1]);
    if (!looks_numeric(path[0])) {
      interp->result.clear();
      return RC_ERROR;
    }
    for (std::string_view index_text : path) {
      const int64_t index = dec_to_int64(index_text);
      Pick pick = pick_element(current, whole, index);
      if (pick.seen <= 1) {
        std::string value(current);
        unwrap_braces(value);
        return quarnSetResult(interp, std::move(value));
      }
      if (!pick.found) return quarnSetResult(interp, "");
      held = std::move(pick.text);
      current = held;
      whole = nullptr;
    }
  }
  return quarnSetResult(interp, current);
}

// One plain integer index: the handler reads it as that number, whatever its text.
QUARN_QUICK(quarnQuickLIndex) {
  int64_t index;
  if (argc != 3 || !plain_integer(argv[2], index)) return false;
  code = index_once(interp, argv[1], index);
  return true;
}

// The evaluator takes `lindex list index` itself where the list's reading is kept.
DirectOp quarnDirectLIndex(std::string_view, int argc, std::string_view) { return argc == 3 ? DirectOp::ListIndex : DirectOp::None; }

// lrange list first last: elements first..last in standard form; last may be end or end-N.
QUARN_HANDLER(quarnCommandLRange) {
  QUARN_NEED_ARGS(4);
  ListItems read;
  const ReadList* kept = kept_list(argv[1], ListReader::Main);
  if (!kept) read_list(argv[1], read);
  const ListItems& items = kept ? kept->items : read;
  if (items.empty()) return quarnSetResult(interp, "{}");
  const int64_t count = static_cast<int64_t>(items.size());
  const int64_t first = dec_to_int64(argv[2]);
  const EndIndex end = read_end_index(argv[3], false);
  const int64_t last =
      end.form == EndIndex::None ? dec_to_int64(argv[3]) : end.n >= count ? 0 : index_before_end(count, end.n);
  if (first < 0 || last >= count) {
    quarnError(interp, "%s: Invalid range value in %li %li\r\n", argv[0].c_str(), static_cast<long>(first),
               static_cast<long>(last));
    return RC_ERROR;
  }
  if (first > last) return quarnSetResult(interp, "");
  const auto range = items.view().subspan(static_cast<size_t>(first), static_cast<size_t>(last - first + 1));
  if (kept && kept->plain(argv[1]))  // the elements as they stand in the text
    return quarnSetResult(interp, std::string_view(range.front().data(), range.back().data() + range.back().size()));
  std::string out;
  write_list(out, range, ListForm::Standard);
  return quarnSetResult(interp, std::move(out));
}

// lassign list varName ...: variables past the list's end get "{}"; the result is what is left.
QUARN_HANDLER(quarnCommandLAssign) {
  QUARN_NEED_ARGS(2);
  ListItems items;
  read_list_depth(argv[1], items);
  const size_t names = static_cast<size_t>(argc - 2);
  for (size_t i = 0; i < names; ++i) set_var(interp, argv[2 + i], i < items.size() ? items[i] : "{}");
  std::string rest;
  if (items.size() > names) write_list(rest, items.view().subspan(names), ListForm::List);
  return quarnSetResult(interp, std::move(rest));
}
