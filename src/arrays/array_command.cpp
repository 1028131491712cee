// The `array` command: subcommand dispatch, and the subcommands that look elements up,
// count, test, trim, iterate and report.
#include <string>
#include <vector>

#include "console/console.h"
#include "control/foreach.h"
#include "arrays/array_commands.h"
#include "arrays/hash_table_reports.h"
#include "arrays/array_internal.h"
#include "interp/arrays.h"
#include "interp/options.h"
#include "support/ascii.h"
#include "support/hash_table.h"
#include "support/name_index.h"

namespace {
bool is_generic_option(std::string_view word) {
  return is_option(word, "-nocomplain") || is_option(word, "-nocase") || is_option(word, "-pair");
}

// First word at or after `from` that does not begin with "-", or null.
const Value* first_plain_word(const ArrayCall& c, int from) {
  for (int i = from; i < c.argc; ++i)
    if (c.argv[i].empty() || c.argv[i][0] != '-') return &c.argv[i];
  return nullptr;
}

ReturnCode array_item(ArrayCall& c) {
  // argv[4] is the default value, unless it is one of the generic options.
  const Value* fallback = c.argc > 4 && !is_generic_option(c.argv[4]) ? &c.argv[4] : nullptr;
  Var* var = c.var();
  if (!var) {
    // With -nocomplain, a missing array gives the default, or an empty result.
    if (c.nocomplain) return quarnSetResult(c.interp, fallback ? *fallback : Value());
    verbose_error(c.interp, "%s %s: Array '%s' not found (Use -nocomplain)\r\n", c.argv[0].c_str(),
                  c.argv[1].c_str(), c.name().c_str());
    return fail_with(c.interp, "");
  }
  // The variable exists but has no element table.
  if (!var->array_store) {
    quarnError(c.interp, "array item: Empty variable\r\n");
    return fail_with(c.interp, "");
  }
  // The key comparison ignores case when -nocase was given.
  if (const std::string* value = var->array_store->find_key(c.argv[3], c.nocase))
    return quarnSetResult(c.interp, *value);
  if (fallback) return quarnSetResult(c.interp, *fallback);
  // A missing key with no default fails with an empty result.
  return fail_with(c.interp, "");
}

// Reverse lookup: finds the key whose value matches argv[3]. A word in argv[4] not starting with
// '-' picks the occurrence, and -length N sets a length. Negative values become 0, and a length
// below 1 is passed as 0. No match gives an empty result.
ReturnCode array_find(ArrayCall& c) {
  const hash_table* table = c.table();
  if (!table) {
    quarnError(c.interp, "%s %s: Array '%s' not found\r\n", c.argv[0].c_str(), c.argv[1].c_str(), c.name().c_str());
    return fail_with(c.interp, "");
  }
  int64_t occurrence = 0, length = 0;
  if (c.argc > 4 && (c.argv[4].empty() || c.argv[4][0] != '-')) occurrence = array_integer(c.argv[4]);
  const int at = find_option(c.argc, c.argv, 4, "-length");
  if (at >= 0 && at + 1 < c.argc) length = array_integer(c.argv[at + 1]);
  const std::string* key = table->find_by_value(c.argv[3], c.nocase, static_cast<int32_t>(length < 1 ? 0 : length),
                                                static_cast<int32_t>(occurrence < 0 ? 0 : occurrence));
  return quarnSetResult(c.interp, key ? *key : std::string());
}

ReturnCode array_size(ArrayCall& c) {
  const hash_table* table = c.table();
  // A name that is not an array gives an empty result, not "0".
  return quarnSetResult(c.interp, table ? std::to_string(table->entry_count()) : std::string());
}

// The word may be a plain name or name(key). For an element, the key is matched ignoring case when
// the array was made -nocase. Any other form counts as malformed and fails with "0".
ReturnCode array_exists(ArrayCall& c) {
  const ArrayWord word = split_array_word(c.name());
  if (word.form == ArrayWord::kMalformed) {
    quarnError(c.interp, "%s %s: Syntax error '%s'\r\n", c.argv[0].c_str(), c.argv[1].c_str(), c.name().c_str());
    return fail_with(c.interp, "0");
  }
  const Var* var = quarnGetVar(c.interp, word.name);
  const hash_table* table = quarnArrayTable(var);
  bool found = table != nullptr;
  if (found && word.form == ArrayWord::kElement)
    found = var->nocase ? table->find_key(word.key, true) != nullptr : table->get(word.key) != nullptr;
  return quarnSetResult(c.interp, found ? "1" : "0");
}

ReturnCode array_trim(ArrayCall& c) {
  Var* var = c.var();
  if (!var || !var->array_store) {
    quarnError(c.interp, "%s %s: Invalid array\r\n", c.argv[0].c_str(), c.argv[1].c_str());
    return RC_ERROR;
  }
  const bool left = c.has("-left"), right = c.has("-right");
  std::string_view chars;
  if (c.argc > 3 && !is_generic_option(c.argv[3]) && !is_option(c.argv[3], "-left") && !is_option(c.argv[3], "-right"))
    chars = c.argv[3];
  // Mode 1 for -left and 2 for -right; -left wins when both are given. The characters come from
  // argv[3] unless that word is an option.
  var->array_store->trim_values(chars, left ? 1 : right ? 2 : 0);
  var->modified = true;
  return RC_OK;
}

ReturnCode array_statistics(ArrayCall& c) {
  const hash_table* table = c.table();
  if (!table) {
    verbose_error(c.interp, kMsgNoSuchArray, c.argv[0].c_str(), c.argv[1].c_str(), c.name().c_str());
    return RC_ERROR;
  }
  print_hash_statistics(*table);
  return RC_OK;
}

// Prints keys "0" to end-1 in numeric order and silently skips missing keys. With 5 entries and a
// limit of 3, keys 0, 1 and 2 are visited.
void walk_integer_keys(const ArrayCall& c, const hash_table& table, int64_t limit) {
  const int64_t count = table.entry_count();
  ConsolePrintf("ARRAY WALK: %s (%li elements)\r\n\r\n", c.name().c_str(), static_cast<long>(count));
  const int64_t end = limit > 0 && limit < count ? limit : count;
  for (int64_t i = 0; i < end; ++i)
    if (const std::string* value = table.get(std::to_string(i)))
      ConsolePrintf("%li:\t'%s'\r\n", static_cast<long>(i), value->c_str());
}

ReturnCode array_walk(ArrayCall& c) {
  const hash_table* table = c.table();
  if (!table) {
    quarnError(c.interp, "%s %s: Variable '%s' not found\r\n", c.argv[0].c_str(), c.argv[1].c_str(), c.name().c_str());
    return RC_ERROR;
  }
  // The limit is the first word from argv[3] on that does not start with '-'. A negative limit
  // becomes 0, which the integer walk treats as no limit.
  const Value* limit_word = first_plain_word(c, 3);
  int64_t limit = limit_word ? array_integer(*limit_word) : 0;
  if (limit < 0) limit = 0;
  if (c.has("-integer"))
    walk_integer_keys(c, *table, limit);
  else
    dump_hash_table(*table, static_cast<int32_t>(limit), quarn_options.html, c.has("-bare"));
  return RC_OK;
}

// foreach name keyvar ?valuevar? body: the body once per element, in table order.
ReturnCode array_foreach(ArrayCall& c) {
  // Generic options are dropped first, so two words mean keyvar and body, and three mean keyvar,
  // valuevar and body.
  std::vector<const Value*> words;  // keyvar ?valuevar? body
  for (int i = 3; i < c.argc; ++i)
    if (!is_generic_option(c.argv[i])) words.push_back(&c.argv[i]);
  if (words.size() < 2 || words.size() > 3) return quarnArgError(c.interp, c.argc, c.argv, c.argv[0].c_str());
  if (!c.table()) {
    if (c.nocomplain) return RC_OK;
    verbose_error(c.interp, kMsgNoSuchArray, c.argv[0].c_str(), c.argv[1].c_str(), c.name().c_str());
    return RC_ERROR;
  }
  // An empty view means no value variable.
  std::string_view value_var = words.size() == 3 ? std::string_view(*words[1]) : std::string_view();
  return quarnForeachArray(c.interp, c.var(), *words.front(), value_var, *words.back());
}

struct Subcommand {
  const char* name;
  // Counts from argv[0], so 3 means just "array sub name".
  int min_words;  // including "array", the subcommand and the name
  ArraySubcommandFn run;
};

// `is_set` shares the handler of `exists`, and `sort` shares the handler of `list`.
const Subcommand kSubcommands[] = {
    {"set", 3, array_set},         {"item", 4, array_item},   {"find", 4, array_find},
    {"size", 3, array_size},       {"exists", 3, array_exists}, {"is_set", 3, array_exists},
    {"get", 3, array_get},         {"names", 3, array_names}, {"list", 3, array_list},
    {"sort", 3, array_list},       {"trim", 3, array_trim},   {"unset", 3, array_unset},
    {"statistics", 3, array_statistics}, {"walk", 3, array_walk}, {"create", 3, array_create},
    {"setint", 3, array_setint},   {"append", 4, array_append}, {"blank", 4, array_blank},
    {"foreach", 5, array_foreach},
};

const Subcommand* find_subcommand(std::string_view word) {
  // The index is built once, on the first lookup.
  static const NameIndex index(kSubcommands);
  if (const int row = index.find(word); row >= 0) return &kSubcommands[row];
  // A word of five or more characters that the index does not find, but that begins "exist" in any
  // case, is treated as `exists`.
  if (word.size() >= 5 && ascii_iequals(word.substr(0, 5), "exist")) return find_subcommand("exists");
  return nullptr;
}
}  // namespace

QUARN_HANDLER(quarnCommandArray) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const Subcommand* sub = find_subcommand(argv[1]);
  if (!sub) {
    quarnError(interp, "array %s: Not implemented\r\n", argv[1].c_str());
    return fail_with(interp, "");
  }
  // The minimum word count is checked only after the subcommand is known, because it differs per
  // subcommand.
  if (argc < sub->min_words) return quarnArgError(interp, argc, argv, argv[0].c_str());
  ArrayCall call{interp, argc, argv};
  // The generic flags are read from all the words once, so each subcommand gets them already set
  // in the call.
  call.nocomplain = call.has("-nocomplain");
  call.pair = call.has("-pair");
  call.nocase = call.has("-nocase");
  // Cleared before running, so a subcommand that returns without setting a result leaves it empty.
  quarnSetResult(interp, "");
  return sub->run(call);
}

// Names come back in table order, aliases included.
std::vector<std::string_view> quarnArraySubcommands() { return row_names(kSubcommands); }
