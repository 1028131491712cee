// lsearch and lsort.
#include <algorithm>
#include <span>
#include <vector>

#include "support/list.h"
#include "interp/command_args.h"
#include "interp/list_cache.h"
#include "lists/list_commands.h"
#include "support/numbers.h"
#include "support/ascii.h"
#include "support/text_search.h"
#include "support/wildcard.h"

namespace {
struct SearchOptions {
  bool exact = false, nocase = false, negate = false, all = false, inline_elements = false;
  bool sort = false, decreasing = false, ignored = false;
  int64_t start = 0;
};

struct SearchFlag {
  const char* name;
  bool SearchOptions::*flag;
  bool value;
};

const SearchFlag kSearchFlags[] = {
    {"-glob", &SearchOptions::exact, false},       {"-exact", &SearchOptions::exact, true},
    {"-nocase", &SearchOptions::nocase, true},     {"-not", &SearchOptions::negate, true},
    {"-all", &SearchOptions::all, true},           {"-inline", &SearchOptions::inline_elements, true},
    {"-sort", &SearchOptions::sort, true},         {"-decreasing", &SearchOptions::decreasing, true},
    {"-sorted", &SearchOptions::ignored, true},    {"-increasing", &SearchOptions::ignored, true},
    {"-integer", &SearchOptions::ignored, true},   {"-real", &SearchOptions::ignored, true},
    {"-ascii", &SearchOptions::ignored, true},
};

const SearchFlag* find_flag(std::string_view word) {
  for (const SearchFlag& f : kSearchFlags)
    if (is_option(word, f.name)) return &f;
  return nullptr;
}

constexpr const char* kMalformed = "%s: Missing or malformed argument\r\n";

bool text_less(std::string_view a, std::string_view b, bool nocase) {
  return nocase ? compare_nocase(a, b) < 0 : a < b;
}

bool selected(std::string_view element, std::string_view pattern, const SearchOptions& o) {
  const bool match = o.exact ? (o.nocase ? ascii_iequals(element, pattern) : element == pattern)
                             : wildcard_match(element, pattern, o.nocase);
  return match != o.negate;
}
}  // namespace

// lsearch ?options? list pattern
QUARN_HANDLER(quarnCommandLSearch) {
  QUARN_NEED_ARGS(3);
  SearchOptions o;
  int i = 1;
  for (; i < argc; ++i) {
    if (is_option(argv[i], "-start")) {
      if (++i >= argc) break;
      if (argv[i].starts_with('-')) {
        quarnError(interp, "%s: %s argument -start '%s'\r\n", argv[0].c_str(), "Invalid", argv[i].c_str());
        return RC_ERROR;
      }
      o.start = std::max<int64_t>(0, dec_to_int64(argv[i]));  // " -1" passes the sign test
    } else if (const SearchFlag* f = find_flag(argv[i])) {
      o.*(f->flag) = f->value;
    } else {
      break;
    }
  }
  if (argc - i != 2) {
    quarnError(interp, kMalformed, argv[0].c_str());
    return RC_ERROR;
  }
  const std::string& pattern = argv[i + 1];
  ListItems items;
  read_list_depth(argv[i], items);
  if (items.empty()) return quarnSetResult(interp, "-1");
  const size_t start = static_cast<size_t>(std::min<int64_t>(o.start, static_cast<int64_t>(items.size()) - 1));
  std::span<const std::string_view> part = items.view().subspan(start);
  std::vector<std::string_view> sorted;
  if (o.sort) {
    sorted.assign(part.begin(), part.end());
    std::sort(sorted.begin(), sorted.end(), [&o](std::string_view a, std::string_view b) {
      return o.decreasing ? text_less(b, a, o.nocase) : text_less(a, b, o.nocase);
    });
    part = sorted;
  }
  std::string out;
  for (size_t k = 0; k < part.size(); ++k) {
    if (!selected(part[k], pattern, o)) continue;
    if (!o.all) {
      if (!o.inline_elements) return quarnSetResult(interp, std::to_string(start + k));
      return quarnSetResult(interp, part[k].empty() ? std::string_view("{}") : part[k]);
    }
    if (!out.empty()) out += ' ';
    if (o.inline_elements)
      write_list_element(out, part[k], ListForm::Space);
    else
      out += std::to_string(start + k);
  }
  if (out.empty()) out = o.all ? "{}" : "-1";
  return quarnSetResult(interp, std::move(out));
}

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

// Positions of the keys in sorted order: compare gives -1, 0 or 1. The same std::sort as over
// the elements themselves, so equal keys land as they always have.
template <class Key, class Compare>
std::vector<size_t> sorted_positions(const std::vector<Key>& keys, Compare compare, bool descending) {
  struct Entry {
    Key key;
    size_t at;
  };
  std::vector<Entry> entries;
  entries.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) entries.push_back({keys[i], i});
  std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    const int c = compare(a.key, b.key);
    return descending ? c > 0 : c < 0;
  });
  std::vector<size_t> order;
  order.reserve(entries.size());
  for (const Entry& e : entries) order.push_back(e.at);
  return order;
}

// -1, 0 or 1 (a lambda, so the sort inlines it).
constexpr auto compare_numbers = [](auto a, auto b) { return (a > b) - (a < b); };

// The order of the first applicable kind: -integer, -real, -nocase, bytes.
std::vector<size_t> sort_order(const SortInput& in, bool integer, bool real, bool nocase, bool descending) {
  const std::span<const std::string_view> items = in.items();
  if (integer) {
    std::vector<int64_t> keys(items.size());
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = in.integer(i);
    return sorted_positions(keys, compare_numbers, descending);
  }
  if (real) {
    std::vector<double> keys(items.size());
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = read_float(items[i]);
    return sorted_positions(keys, compare_numbers, descending);
  }
  const std::vector<std::string_view> keys(items.begin(), items.end());
  if (nocase)
    return sorted_positions(keys, [](std::string_view a, std::string_view b) { return compare_nocase(a, b); }, descending);
  return sorted_positions(keys, [](std::string_view a, std::string_view b) { return a.compare(b); }, descending);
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
  std::string out;
  out.reserve(list.size() + 2);
  for (size_t at : sort_order(in, integer, real, nocase, descending)) {
    if (!out.empty()) out += ' ';
    write_list_element(out, items[at], ListForm::Space);
  }
  return quarnSetResult(interp, std::move(out));
}
