// Cutting a text into fields: chomp takes the first word or bytes off a variable; chartok,
// strtok and the toarray subcommand of `string` store fields in an array; strsplit makes a list.
#include <string>
#include <vector>

#include "interp/arrays.h"
#include "support/list.h"
#include "strings/string_commands.h"
#include "strings/string_ensemble.h"
#include "strings/text_args.h"
#include "support/numbers.h"
#include "support/ascii.h"
#include "support/text_search.h"

namespace {
constexpr std::string_view kDefaultSplit = "{}\" ";

// Fields of text between occurrences of the whole separator, empty fields dropped.
std::vector<std::string_view> split_at_text(std::string_view text, std::string_view separator, bool nocase) {
  std::vector<std::string_view> fields;
  while (!text.empty()) {
    const size_t at = separator.empty() ? 0 : nocase ? find_text_nocase(text, separator) : find_text(text, separator);
    const std::string_view field = at == 0 ? text : text.substr(0, at - 1);
    if (!field.empty()) fields.push_back(field);
    if (at == 0) break;
    text.remove_prefix(at - 1 + separator.size());
  }
  return fields;
}

// Stores field i as name(i); the result is the number stored.
ReturnCode store_fields(Interp* interp, const std::string& name, const std::vector<std::string_view>& fields) {
  for (size_t i = 0; i < fields.size(); ++i)
    if (quarnArraySet(interp, name, std::to_string(i), fields[i]) != 0) return text_failed(interp);
  return quarnSetResult(interp, std::to_string(fields.size()));
}
}  // namespace

// chomp varName ?count? ?-leave?: takes the first word (after leading blanks, which are
// removed) or the first count bytes off the variable; the taken text is the result.
QUARN_HANDLER(quarnCommandChomp) {
  QUARN_NEED_ARGS(2);
  Var* var = quarnGetVar(interp, argv[1]);
  if (!var || var->type != VT_AUTO || var->is_const) {
    quarnError(interp, "%s: Variable '%s' is invalid\r\n", argv[0].c_str(), argv[1].c_str());
    return text_failed(interp);
  }
  const bool leave = has_option(argc, argv, 2, "-leave");
  const int64_t count = argc > 2 && !is_option(argv[2], "-leave") ? dec_to_int64(argv[2]) : 0;
  size_t skip = 0, taken = 0;
  const std::string_view value = var->value;
  if (count > 0) {
    taken = std::min(value.size(), static_cast<size_t>(count));
  } else {
    skip = std::min(value.find_first_not_of(kBlankChars), value.size());
    taken = std::min(value.find_first_of(kBlankChars, skip), value.size()) - skip;
  }
  std::string word(value.substr(skip, taken));
  if (skip > 0 || (!leave && taken > 0))
    edit_var_text(interp, argv[1], var, [skip, cut = leave ? 0 : taken](std::string& v) { v.erase(0, skip + cut); });
  return quarnSetResult(interp, std::move(word));
}

// chartok text chars arrayName: a run of bytes from chars is one separator; a leading one
// gives an empty first field, a trailing one no field.
QUARN_HANDLER(quarnCommandCharTok) {
  QUARN_NEED_ARGS(4);
  const std::string_view text = argv[1];
  const std::string& chars = argv[2];
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find_first_of(chars, start), text.size());
    fields.push_back(text.substr(start, end - start));
    start = std::min(text.find_first_not_of(chars, end), text.size());
  }
  return store_fields(interp, argv[3], fields);
}

// strtok text separator arrayName ?-nocase?
QUARN_HANDLER(quarnCommandStrTok) {
  QUARN_NEED_ARGS(4);
  const bool nocase = argc > 4 && is_option(argv[4], "-nocase");
  return store_fields(interp, argv[3], split_at_text(argv[1], argv[2], nocase));
}

// strsplit text ?separator? ?varName?: the fields as a list; no fields is an error.
QUARN_HANDLER(quarnCommandStrSplit) {
  QUARN_NEED_ARGS(2);
  const std::vector<std::string_view> fields = split_at_text(argv[1], argc > 2 ? argv[2].view() : kDefaultSplit, false);
  if (fields.empty()) return text_failed(interp);
  std::string list;
  write_list(list, fields, ListForm::Space);
  if (argc > 3) set_var(interp, argv[3], list);
  return quarnSetResult(interp, std::move(list));
}

// string toarray text arrayName: line i (cut at LF) becomes element i of a new array.
ReturnCode string_toarray(StringCall& c) {
  if (c.argc < 4) return quarnArgError(c.interp, c.argc, c.argv, c.argv[0].c_str());
  const std::string& name = c.argv[3];
  if (quarnGetVar(c.interp, name)) {
    quarnError(c.interp, "%s %s: Array '%s' exists\r\n", c.argv[0].c_str(), c.argv[1].c_str(), name.c_str());
    return text_failed(c.interp);
  }
  std::vector<std::string_view> lines;
  std::string_view text = c.argv[2];
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return store_fields(c.interp, name, lines);
}
