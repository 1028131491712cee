// Pattern matching and substitution: match, map and the replace subcommand of `string`.
#include <string>

#include "support/list.h"
#include "strings/string_commands.h"
#include "strings/string_ensemble.h"
#include "strings/text_args.h"
#include "support/ascii.h"
#include "support/text_edit.h"
#include "support/wildcard.h"

namespace {
bool starts_with_at(std::string_view text, size_t at, std::string_view key, bool nocase) {
  if (text.size() - at < key.size()) return false;
  const std::string_view here = text.substr(at, key.size());
  return nocase ? ascii_iequals(here, key) : here == key;
}

// Replaces, left to right, the first key (in mapping order) that matches at each position.
std::string map_text(std::string_view text, const ListItems& mapping, bool nocase) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    size_t pair = 0;
    while (pair < mapping.size() && !starts_with_at(text, at, mapping[pair], nocase)) pair += 2;
    if (pair < mapping.size()) {
      out += mapping[pair + 1];
      at += mapping[pair].size();
    } else {
      out += text[at++];
    }
  }
  return out;
}
}  // namespace

// match ?-nocase? pattern text
QUARN_HANDLER(quarnCommandMatch) {
  const bool nocase = argc > 1 && is_option(argv[1], "-nocase");
  const int first = nocase ? 2 : 1;
  if (argc < first + 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResult(interp, wildcard_match(argv[first + 1], argv[first], nocase) ? "1" : "0");
}

// map ?-nocase? mapping text-or-varName: a plain variable named by the last word is mapped
// in place.
QUARN_HANDLER(quarnCommandMap) {
  const bool nocase = argc > 1 && is_option(argv[1], "-nocase");
  const int first = nocase ? 2 : 1;
  if (argc < first + 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string& spec = argv[first];
  ListItems mapping;
  read_list_depth(spec, mapping);
  if (mapping.empty() || mapping.size() % 2 != 0) {
    quarnError(interp, "%s: %s unpaired arglist: '%-.25s...' argcount: %i\r\n", argv[0].c_str(), "Error", spec.c_str(),
               static_cast<int>(mapping.size()));
    return text_failed(interp);
  }
  for (size_t i = 0; i < mapping.size(); i += 2)
    if (mapping[i].empty()) {
      quarnError(interp, "%s: %s list lvalue %i is empty: {}\r\n", argv[0].c_str(), "Error", static_cast<int>(i));
      return text_failed(interp);
    }
  const std::string& last = argv[argc - 1];
  Var* var = plain_var(interp, last);
  std::string out = map_text(var ? std::string_view(var->value) : std::string_view(last), mapping, nocase);
  if (var) store_text(interp, last, var, out);
  return quarnSetResult(interp, std::move(out));
}

// string replace text find replacement ?-glob?: every occurrence, left to right.
ReturnCode string_replace(StringCall& c) {
  if (c.argc < 5) return quarnArgError(c.interp, c.argc, c.argv, c.argv[0].c_str());
  std::string text = c.argv[2];
  if (c.argc > 5 && is_option(c.argv[5], "-glob")) return quarnSetResult(c.interp, std::move(text));
  replaces_all_dynamic(text, c.argv[3], c.argv[4]);
  return quarnSetResult(c.interp, std::move(text));
}
