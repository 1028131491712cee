// lsearch.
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
// exact false means glob matching. start is kept at zero or more while parsing and is later capped
// at the last index. ignored only soaks up flags that are accepted but have no effect.
struct SearchOptions {
  bool exact = false, nocase = false, negate = false, all = false, inline_elements = false;
  bool sort = false, decreasing = false, ignored = false;
  int64_t start = 0;
};

// Sets a SearchOptions member through a member pointer. -glob and -exact write the same member, so
// whichever comes last wins.
struct SearchFlag {
  std::string_view name;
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

// Returns the first table entry that matches, or null, which makes the caller stop reading
// options.
const SearchFlag* find_flag(std::string_view word) {
  for (const SearchFlag& f : kSearchFlags)
    if (is_option(word, f.name)) return &f;
  return nullptr;
}

constexpr const char* kMalformed = "%s: Missing or malformed argument\r\n";

bool text_less(std::string_view a, std::string_view b, bool nocase) {
  return nocase ? compare_nocase(a, b) < 0 : a < b;
}

// The comparison against negate flips the match only when -not was given.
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
    if (argv[i].empty() || argv[i][0] != '-') break;  // no option begins otherwise
    if (is_option(argv[i], "-start")) {
      // If -start is the last word, the loop stops with i equal to argc, so the count check below
      // reports a malformed call.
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
  // The first unknown word is taken as the list, even if it starts with '-'. Exactly the list and
  // the pattern must remain.
  if (argc - i != 2) {
    quarnError(interp, kMalformed, argv[0].c_str());
    return RC_ERROR;
  }
  const std::string& pattern = argv[i + 1];
  ListItems read;
  // Uses a reading already kept for this text if there is one; otherwise the list is read here.
  const ReadList* kept = kept_list(argv[i], ListReader::Depth, kMinKeptWordList);
  if (!kept) read_list_depth(argv[i], read);
  const ListItems& items = kept ? kept->items : read;
  if (items.empty()) return quarnSetResult(interp, "-1");
  // The list is not empty here, so size minus 1 is at least 0. For example, start 10 on 4 elements
  // gives min(10, 3) = 3, so only the last element is searched.
  const size_t start = static_cast<size_t>(std::min<int64_t>(o.start, static_cast<int64_t>(items.size()) - 1));
  std::span<const std::string_view> part = items.view().subspan(start);
  std::vector<std::string_view> sorted;
  // With -sort, the reported indices are start plus positions in the sorted copy.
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
      // Without -all, the first match ends the search. With -inline, an empty element is returned
      // as "{}".
      if (!o.inline_elements) return quarnSetResult(interp, std::to_string(start + k));
      return quarnSetResult(interp, part[k].empty() ? std::string_view("{}") : part[k]);
    }
    if (!out.empty()) out += ' ';
    if (o.inline_elements)
      write_list_element(out, part[k], ListForm::Space);
    else
      out += std::to_string(start + k);
  }
  // When nothing matches, the result is "{}" with -all and "-1" otherwise.
  if (out.empty()) out = o.all ? "{}" : "-1";
  return quarnSetResult(interp, std::move(out));
}
