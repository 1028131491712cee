// lsort: the elements ordered by integer, real or text keys.
#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "support/list.h"
#include "interp/command_args.h"
#include "interp/list_cache.h"
#include "lists/list_commands.h"
#include "support/numbers.h"
#include "support/radix_order.h"
#include "support/text_search.h"

namespace {
// The elements lsort orders. A kept reading without empty elements reads as the reader that
// drops empty elements would (it differs from it only where an element is empty).
struct SortInput {
  const ReadList* kept = nullptr;
  ListItems read;

  explicit SortInput(const Value& list) {
    kept = kept_list(list, ListReader::Depth);
    if (kept && std::any_of(kept->items.begin(), kept->items.end(), [](std::string_view e) { return e.empty(); }))
      kept = nullptr;
    if (!kept) read_list_depth(list, read, false);
  }
  std::span<const std::string_view> items() const { return kept ? kept->items.view() : read.view(); }
  // Element i read as dec_to_int64 reads it (a plain integer kept with the reading).
  int64_t integer(size_t i) const {
    int64_t n;
    if (kept && kept->integer(i, n)) return n;
    return dec_to_int64(items()[i]);
  }
};

// Whether every key comes strictly before the next in the order asked for. Keys strictly in
// order, or strictly against it, have only one sorted order, with no ties to place.
template <class Key, class Compare>
bool strictly_ordered(const std::vector<Key>& keys, Compare compare, bool descending) {
  for (size_t i = 1; i < keys.size(); ++i) {
    const int c = compare(keys[i - 1], keys[i]);
    if (descending ? c <= 0 : c >= 0) return false;
  }
  return true;
}

// The order of keys strictly in order, or strictly against it, into `order`: false, with
// `order` untouched, for any other keys.
template <class Key, class Compare>
bool monotone_order(const std::vector<Key>& keys, Compare compare, bool descending, std::vector<size_t>& order) {
  const size_t n = keys.size();
  const bool along = strictly_ordered(keys, compare, descending);
  if (!along && !strictly_ordered(keys, compare, !descending)) return false;
  order.resize(n);
  for (size_t i = 0; i < n; ++i) order[i] = along ? i : n - 1 - i;
  return true;
}

// Positions of the keys in sorted order: compare gives -1, 0 or 1. The same std::sort as over
// the elements themselves, so equal keys land as they always have.
template <class Key, class Compare>
std::vector<size_t> sorted_positions(const std::vector<Key>& keys, Compare compare, bool descending) {
  struct Entry {
    Key key;
    size_t at;
  };
  const size_t n = keys.size();
  std::vector<Entry> entries(n);
  for (size_t i = 0; i < n; ++i) entries[i] = {keys[i], i};
  std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    const int c = compare(a.key, b.key);
    return descending ? c > 0 : c < 0;
  });
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = entries[i].at;
  return order;
}

// The same, the keys first checked for an order already there.
template <class Key, class Compare>
std::vector<size_t> ordered_positions(const std::vector<Key>& keys, Compare compare, bool descending) {
  std::vector<size_t> order;
  if (monotone_order(keys, compare, descending, order)) return order;
  return sorted_positions(keys, compare, descending);
}

// -1, 0 or 1 (a lambda, so the sort inlines it).
constexpr auto compare_numbers = [](auto a, auto b) { return (a > b) - (a < b); };

// Integer keys from this many on are sorted by their bytes.
constexpr size_t kRadixSort = 64;

// Whether every run of equal keys in the order holds one text only: then any sorted order
// writes the same list, whatever it does with ties.
bool ties_alike(const std::vector<size_t>& order, const std::vector<int64_t>& keys,
                std::span<const std::string_view> items) {
  for (size_t i = 1; i < order.size(); ++i) {
    const size_t a = order[i - 1], b = order[i];
    if (keys[a] == keys[b] && items[a] != items[b]) return false;
  }
  return true;
}

// The order of the first applicable kind: -integer, -real, -nocase, bytes.
std::vector<size_t> sort_order(const SortInput& in, bool integer, bool real, bool nocase, bool descending) {
  const std::span<const std::string_view> items = in.items();
  if (integer) {
    std::vector<int64_t> keys(items.size());
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = in.integer(i);
    std::vector<size_t> order;
    if (monotone_order(keys, compare_numbers, descending, order)) return order;
    if (keys.size() >= kRadixSort) {
      order = radix_order(keys);
      if (ties_alike(order, keys, items)) {
        if (descending) std::reverse(order.begin(), order.end());
        return order;
      }
    }
    return sorted_positions(keys, compare_numbers, descending);  // checked for an order above
  }
  if (real) {
    std::vector<double> keys(items.size());
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = read_float(items[i]);
    return ordered_positions(keys, compare_numbers, descending);
  }
  const std::vector<std::string_view> keys(items.begin(), items.end());
  if (nocase)
    return ordered_positions(keys, [](std::string_view a, std::string_view b) { return compare_nocase(a, b); }, descending);
  return ordered_positions(keys, [](std::string_view a, std::string_view b) { return a.compare(b); }, descending);
}
// Keeps with the sorted text its reading, when every element went in as it is, one space
// apart: a loop over the sorted list then reads nothing again.
void keep_sorted_reading(const Value& sorted, const SortInput& in, const std::vector<size_t>& order) {
  const std::span<const std::string_view> items = in.items();
  if (sorted.size() < kMinCachedList) return;
  auto reading = std::make_unique<ReadList>();
  reading->items.reserve(order.size());
  const std::string_view text = sorted.view();
  size_t from = 0;
  for (size_t at : order) {
    reading->items.element(text.substr(from, items[at].size()), false);
    from += items[at].size() + 1;
  }
  if (in.kept) reading->take_integers(*in.kept, order);
  keep_list(sorted, ListReader::Depth, std::move(reading));
}
}  // namespace

// lsort list-or-varName ?-descending|-decreasing? ?-nocase? ?-integer? ?-real?
QUARN_HANDLER(quarnCommandLSort) {
  QUARN_NEED_ARGS(2);
  bool descending = false, nocase = false, integer = false, real = false;
  for (int i = 2; i < argc; ++i) {
    descending |= is_option(argv[i], "-descending") || is_option(argv[i], "-decreasing");
    nocase |= is_option(argv[i], "-nocase");
    integer |= is_option(argv[i], "-integer");
    real |= is_option(argv[i], "-real");
  }
  const Var* var = quarnGetVar(interp, argv[1]);
  const Value& list = var ? var->value : argv[1];
  const SortInput in(list);
  const std::span<const std::string_view> items = in.items();
  const std::vector<size_t> order = sort_order(in, integer, real, nocase, descending);
  std::string out;
  out.reserve(list.size() + 2);
  bool plain = true;  // every element written as it is
  for (size_t at : order) {
    if (!out.empty()) out += ' ';
    if (reads_back_alone(items[at])) {
      out += items[at];  // what the writer gives for it
    } else {
      plain = false;
      write_list_element(out, items[at], ListForm::Space);
    }
  }
  quarnSetResult(interp, std::move(out));
  if (plain) keep_sorted_reading(interp->result, in, order);
  return RC_OK;
}
