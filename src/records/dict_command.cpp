// dict: dictionaries as lists of alternating keys and values, with the common subcommands of
// the Tcl dictionary command. Lookups go through the reading kept with the value.
#include <algorithm>
#include <string>
#include <vector>

#include "support/numbers.h"
#include "interp/commands.h"
#include "interp/interp.h"
#include "interp/list_cache.h"
#include "interp/plain_assign.h"
#include "records/dict_reading.h"
#include "records/records_commands.h"
#include "support/wildcard.h"

namespace {
// One `dict` call: argv[1] is the subcommand.
struct DictCall {
  Interp* interp;
  int argc;
  Value* argv;
  std::string name() const { return "dict " + argv[1].str(); }
  ReturnCode wrong_args() const { return quarnArgError(interp, argc, argv, argv[0].c_str()); }
  ReturnCode fail_not_dict() const {
    quarnError(interp, kMsgNotDict, name().c_str());
    return RC_ERROR;
  }
  ReturnCode fail_key(std::string_view key) const {
    quarnError(interp, "%s: key \"%s\" not known in dictionary\r\n", name().c_str(), std::string(key).c_str());
    return RC_ERROR;
  }
};

// The value of a variable (an array element too); false when it does not exist.
bool read_var(Interp* interp, const Value& name, Value& out) {
  Value saved = interp->result;
  const bool found = quarnSetVar(interp, name.view(), std::nullopt, false) == RC_OK;
  if (found) out = interp->result;
  interp->result = std::move(saved);
  return found;
}

ReturnCode write_var(Interp* interp, const Value& name, const Value& value) {
  const ReturnCode code = quarnSetVar(interp, name.view(), value.view(), true, &value);
  if (code != RC_OK) return code;
  interp->result = value;
  return RC_OK;
}

// The value at the path of keys argv[from, to) in dictionary `text`; false (reported) when a
// level is not a dictionary or a key is missing.
bool walk_path(const DictCall& c, const Value& dict, int from, int to, std::string& out) {
  Value level = dict;
  for (int i = from; i < to; ++i) {
    DictReading scratch;
    const DictReading& reading = dict_reading(level, scratch);
    if (reading.odd) return c.fail_not_dict(), false;
    const std::string_view* value = reading.find(c.argv[i].view());
    if (!value) return c.fail_key(c.argv[i].view()), false;
    level = Value(*value);
  }
  out = level.str();
  return true;
}

ReturnCode dict_get(DictCall& c) {
  if (c.argc < 3) return c.wrong_args();
  if (c.argc == 3) {
    DictReading scratch;
    if (dict_reading(c.argv[2], scratch).odd) return c.fail_not_dict();
    return quarnSetResult(c.interp, c.argv[2]);
  }
  if (c.argc == 4) {  // the common case: no copy of the dictionary
    DictReading scratch;
    const DictReading& reading = dict_reading(c.argv[2], scratch);
    if (reading.odd) return c.fail_not_dict();
    const std::string_view* value = reading.find(c.argv[3].view());
    if (!value) return c.fail_key(c.argv[3].view());
    return quarnSetResult(c.interp, *value);
  }
  std::string out;
  if (!walk_path(c, c.argv[2], 3, c.argc, out)) return RC_ERROR;
  return quarnSetResult(c.interp, std::move(out));
}

ReturnCode dict_exists(DictCall& c) {
  if (c.argc < 4) return c.wrong_args();
  Value level = c.argv[2];
  for (int i = 3; i < c.argc; ++i) {
    DictReading scratch;
    const DictReading& reading = dict_reading(level, scratch);
    const std::string_view* value = reading.odd ? nullptr : reading.find(c.argv[i].view());
    if (!value) return quarnSetResultFlag(c.interp, false);
    level = Value(*value);
  }
  return quarnSetResultFlag(c.interp, true);
}

ReturnCode dict_create(DictCall& c) {
  if (c.argc % 2 != 0) return c.wrong_args();
  DictBuilder dict;
  for (int i = 2; i < c.argc; i += 2) dict.set(c.argv[i].view(), c.argv[i + 1].view());
  return quarnSetResult(c.interp, dict.text());
}

// Reads a dictionary into a builder; false (reported) when it is not one.
bool build_from(const DictCall& c, const Value& text, DictBuilder& out) {
  DictReading scratch;
  const DictReading& reading = dict_reading(text, scratch);
  if (reading.odd) return c.fail_not_dict(), false;
  out = DictBuilder(reading);
  return true;
}

// The text of `dict` with the last key of the path keys[0..n) set to `value` (or removed when
// value is null). Nested dictionaries are made as needed for a set; for a removal a missing
// inner key is reported. Iterative, so a long path needs no deep recursion.
bool change_path(const DictCall& c, const Value& dict, const Value* keys, int n, const std::string_view* value,
                 std::string& out) {
  std::vector<DictBuilder> levels(static_cast<size_t>(n));
  Value level = dict;
  for (int i = 0; i < n; ++i) {
    if (!build_from(c, level, levels[static_cast<size_t>(i)])) return false;
    if (i == n - 1) break;
    const std::string* inner = levels[static_cast<size_t>(i)].find(keys[i].view());
    if (!inner && !value) return c.fail_key(keys[i].view()), false;
    level = Value(inner ? *inner : std::string());
  }
  if (value)
    levels.back().set(keys[n - 1].view(), *value);
  else
    levels.back().remove(keys[n - 1].view());
  out = levels.back().text();
  for (int i = n - 2; i >= 0; --i) {
    levels[static_cast<size_t>(i)].set(keys[i].view(), out);
    out = levels[static_cast<size_t>(i)].text();
  }
  return true;
}

// `dict` (read as `reading`) with `key` set to `value` as a builder of it would write it, made
// by changing the text in place when the text is its pairs written out: the value's place
// rewritten, or the pair added at the end. The reading goes over to the new text when the new
// words are bare, so a loop of changes does not read the dictionary again. False, with `out`
// untouched, when the text is not so written.
bool set_in_text(Interp* interp, const Value& dict, const DictReading& reading, std::string_view key,
                 std::string_view value, Value& out) {
  const std::string_view text = dict.view();
  const std::ptrdiff_t pair = reading.pair_of(key);
  const std::string_view* old = pair < 0 ? nullptr : &reading.pairs[static_cast<size_t>(pair)].second;
  if ((old && old->empty()) || reading.items.size() != 2 * reading.pairs.size() || !reading.written_out(text))
    return false;
  std::string fresh;
  size_t placed_at;  // where the first new word starts in fresh
  if (old) {
    const WrittenPlace place = written_place(text, *old);
    fresh.reserve(text.size() - place.size + value.size() + 2);
    fresh.assign(text.substr(0, place.start));
    placed_at = fresh.size();
    write_list_element(fresh, value, ListForm::Standard);
    fresh.append(text.substr(place.start + place.size));
  } else {
    fresh.reserve(text.size() + key.size() + value.size() + 6);
    fresh.assign(text);
    if (!text.empty()) fresh += ' ';
    placed_at = fresh.size();
    write_list_element(fresh, key, ListForm::Standard);
    fresh += ' ';
    write_list_element(fresh, value, ListForm::Standard);
  }
  out = Value(std::move(fresh));
  if (!is_bare_element(value) || !(old || is_bare_element(key))) return true;
  const size_t at = old ? 2 * static_cast<size_t>(pair) + 1 : reading.items.size();
  // the variable's reading moves over when nothing but it and this call holds the old text
  quarnUnshareResult(interp, dict);
  DictReading* next = move_dict_reading(dict, 2, out);
  if (!next) {
    next = keep_dict_reading(out);
    if (!next) return true;
    next->copy_from(reading);
  }
  const std::string_view now = out.view();
  if (old)
    next->move_to(text, now, at, now.substr(placed_at, value.size()), {});
  else
    next->move_to(text, now, at, now.substr(placed_at, key.size()),
                  now.substr(placed_at + key.size() + 1, value.size()));
  return true;
}

// One key of a plain variable's long dictionary set through the dictionary's kept reading
// (set_in_kept_dict), when nothing but the variable and `dict` (the caller's copy of it, let go
// of here) holds the text, the text is its pairs written out, no key repeated, and the key and
// value read back as themselves once written. A loop building, counting or gathering in a
// dictionary copies nothing. False, with nothing changed, for any other case.
bool set_in_variable(Interp* interp, const Value& name, Value& dict, const DictReading& reading,
                     std::string_view key, std::string_view value) {
  if (!reads_back_as_written(key) || !reads_back_as_written(value)) return false;
  Var* var = quarnGetVar(interp, name.view());
  if (!var || !is_plain_assignable(var) || !var->value.same_text(dict) || dict.unwritten_size() < kMinCachedList ||
      kept_dict(dict) != &reading || reading.items.size() != 2 * reading.pairs.size() || !reading.written_out(dict))
    return false;
  quarnUnshareResult(interp, dict);
  if (dict.holders() > 2) return false;  // this copy and the variable's
  dict = Value();
  set_in_kept_dict(var->value, key, value);
  var->modified = true;
  var->length = static_cast<int32_t>(var->value.unwritten_size());
  interp->result = var->value;
  return true;
}

// A dictionary with one key set, in place when it may be, else through a builder.
Value with_key_set(Interp* interp, const Value& dict, const DictReading& reading, std::string_view key,
                   std::string_view value) {
  Value out;
  if (set_in_text(interp, dict, reading, key, value, out)) return out;
  DictBuilder builder(reading);
  builder.set(key, value);
  return Value(builder.text());
}

ReturnCode dict_set(DictCall& c) {
  if (c.argc < 5) return c.wrong_args();
  Value dict;
  read_var(c.interp, c.argv[2], dict);
  std::string out;
  const std::string_view value = c.argv[c.argc - 1].view();
  if (c.argc == 5) {  // one key: the common case
    DictReading scratch;
    const DictReading& reading = dict_reading(dict, scratch);
    if (!reading.odd) {
      if (set_in_variable(c.interp, c.argv[2], dict, reading, c.argv[3].view(), value)) return RC_OK;
      return write_var(c.interp, c.argv[2], with_key_set(c.interp, dict, reading, c.argv[3].view(), value));
    }
  }
  if (!change_path(c, dict, c.argv + 3, c.argc - 4, &value, out)) return RC_ERROR;
  return write_var(c.interp, c.argv[2], Value(std::move(out)));
}

ReturnCode dict_unset(DictCall& c) {
  if (c.argc < 4) return c.wrong_args();
  Value dict;
  read_var(c.interp, c.argv[2], dict);
  std::string out;
  if (!change_path(c, dict, c.argv + 3, c.argc - 3, nullptr, out)) return RC_ERROR;
  return write_var(c.interp, c.argv[2], Value(std::move(out)));
}

// keys and values: argv[3] an optional wildcard pattern on what is listed.
ReturnCode list_side(DictCall& c, bool keys) {
  if (c.argc < 3 || c.argc > 4) return c.wrong_args();
  DictReading scratch;
  const DictReading& reading = dict_reading(c.argv[2], scratch);
  if (reading.odd) return c.fail_not_dict();
  std::vector<std::string_view> out;
  for (const auto& [key, value] : reading.pairs) {
    const std::string_view item = keys ? key : value;
    if (c.argc < 4 || wildcard_match(item, c.argv[3].view(), false)) out.push_back(item);
  }
  std::string text;
  write_list(text, out, ListForm::Standard);
  return quarnSetResult(c.interp, std::move(text));
}
ReturnCode dict_keys(DictCall& c) { return list_side(c, true); }
ReturnCode dict_values(DictCall& c) { return list_side(c, false); }

ReturnCode dict_size(DictCall& c) {
  if (c.argc != 3) return c.wrong_args();
  DictReading scratch;
  const DictReading& reading = dict_reading(c.argv[2], scratch);
  if (reading.odd) return c.fail_not_dict();
  return quarnSetResult(c.interp, format_int64(static_cast<int64_t>(reading.pairs.size())).view());
}

ReturnCode dict_info(DictCall& c) {
  if (c.argc != 3) return c.wrong_args();
  DictReading scratch;
  const DictReading& reading = dict_reading(c.argv[2], scratch);
  if (reading.odd) return c.fail_not_dict();
  return quarnSetResult(c.interp, std::to_string(reading.pairs.size()) + " entries in table, " +
                                      std::to_string(reading.slots.size()) + " slots");
}

// The two variable names of `dict for` and `dict filter script`.
bool two_names(const DictCall& c, const Value& word, std::string& key, std::string& value) {
  ListItems names;
  read_list(word.view(), names);
  if (names.size() != 2) {
    quarnError(c.interp, "%s: must have exactly two variable names\r\n", c.name().c_str());
    return false;
  }
  key.assign(names[0]);
  value.assign(names[1]);
  return true;
}

// Runs body for each pair with the two variables set; `keep` (when given) receives the pairs
// for which the body's result is true. Loop codes as in foreach.
ReturnCode each_pair(DictCall& c, const Value& names_word, const Value& dict, const Value& body,
                     DictBuilder* keep) {
  std::string key_name, value_name;
  if (!two_names(c, names_word, key_name, value_name)) return RC_ERROR;
  const Value held = dict;  // the variables may change the word's value during the loop
  DictReading scratch;
  const DictReading& reading = dict_reading(held, scratch);
  if (reading.odd) return c.fail_not_dict();
  for (const auto& [key, value] : reading.pairs) {
    if (set_var(c.interp, key_name, key) != 0 || set_var(c.interp, value_name, value) != 0) return RC_ERROR;
    const ReturnCode code = quarnEval(c.interp, body);
    if (code == RC_BREAK) break;
    if (code != RC_OK && code != RC_CONTINUE) return code;
    if (keep && code == RC_OK && is_true_text(c.interp->result.view())) keep->set(key, value);
  }
  return RC_OK;
}

ReturnCode dict_for(DictCall& c) {
  if (c.argc != 5) return c.wrong_args();
  const ReturnCode code = each_pair(c, c.argv[2], c.argv[3], c.argv[4], nullptr);
  if (code == RC_OK) c.interp->result.clear();
  return code;
}

ReturnCode dict_filter(DictCall& c) {
  if (c.argc < 4) return c.wrong_args();
  const std::string_view how = c.argv[3].view();
  DictBuilder kept;
  if (how == "script") {
    if (c.argc != 6) return c.wrong_args();
    const ReturnCode code = each_pair(c, c.argv[4], c.argv[2], c.argv[5], &kept);
    if (code != RC_OK) return code;
    return quarnSetResult(c.interp, kept.text());
  }
  if (how != "key" && how != "value") {
    quarnError(c.interp, "%s: bad filter type \"%s\": must be key, script or value\r\n", c.name().c_str(),
               c.argv[3].c_str());
    return RC_ERROR;
  }
  DictReading scratch;
  const DictReading& reading = dict_reading(c.argv[2], scratch);
  if (reading.odd) return c.fail_not_dict();
  for (const auto& [key, value] : reading.pairs)
    for (int i = 4; i < c.argc; ++i)
      if (wildcard_match(how == "key" ? key : value, c.argv[i].view(), false)) {
        kept.set(key, value);
        break;
      }
  return quarnSetResult(c.interp, kept.text());
}

ReturnCode dict_merge(DictCall& c) {
  DictBuilder merged;
  for (int i = 2; i < c.argc; ++i) {
    DictReading scratch;
    const DictReading& reading = dict_reading(c.argv[i], scratch);
    if (reading.odd) return c.fail_not_dict();
    for (const auto& [key, value] : reading.pairs) merged.set(key, value);
  }
  return quarnSetResult(c.interp, merged.text());
}

ReturnCode dict_remove(DictCall& c) {
  if (c.argc < 3) return c.wrong_args();
  DictBuilder builder;
  if (!build_from(c, c.argv[2], builder)) return RC_ERROR;
  for (int i = 3; i < c.argc; ++i) builder.remove(c.argv[i].view());
  return quarnSetResult(c.interp, builder.text());
}

ReturnCode dict_replace(DictCall& c) {
  if (c.argc < 3 || c.argc % 2 == 0) return c.wrong_args();
  DictBuilder builder;
  if (!build_from(c, c.argv[2], builder)) return RC_ERROR;
  for (int i = 3; i < c.argc; i += 2) builder.set(c.argv[i].view(), c.argv[i + 1].view());
  return quarnSetResult(c.interp, builder.text());
}

// append, lappend and incr: change one key's value in the dictionary held by a variable.
template <class Change>
ReturnCode update_key(DictCall& c, Change change) {
  Value dict;
  read_var(c.interp, c.argv[2], dict);
  DictReading scratch;
  const DictReading& reading = dict_reading(dict, scratch);
  if (reading.odd) return c.fail_not_dict();
  const std::string_view key = c.argv[3].view();
  const std::string_view* old = reading.find(key);
  std::string value = old ? std::string(*old) : std::string();
  if (!change(value, old != nullptr)) return RC_ERROR;
  if (set_in_variable(c.interp, c.argv[2], dict, reading, key, value)) return RC_OK;
  return write_var(c.interp, c.argv[2], with_key_set(c.interp, dict, reading, key, value));
}

ReturnCode dict_append(DictCall& c) {
  if (c.argc < 4) return c.wrong_args();
  return update_key(c, [&](std::string& value, bool) {
    for (int i = 4; i < c.argc; ++i) value += c.argv[i].view();
    return true;
  });
}

ReturnCode dict_lappend(DictCall& c) {
  if (c.argc < 4) return c.wrong_args();
  return update_key(c, [&](std::string& value, bool) {
    for (int i = 4; i < c.argc; ++i) {
      if (!value.empty()) value += ' ';
      write_list_element(value, c.argv[i].view(), ListForm::Standard);
    }
    return true;
  });
}

ReturnCode dict_incr(DictCall& c) {
  if (c.argc < 4 || c.argc > 5) return c.wrong_args();
  return update_key(c, [&](std::string& value, bool existed) {
    const std::string_view by = c.argc > 4 ? c.argv[4].view() : std::string_view("1");
    for (std::string_view text : {existed ? std::string_view(value) : std::string_view("0"), by})
      if (number_kind(text) != NK_INTEGER) {
        quarnError(c.interp, "%s: expected integer but got \"%s\"\r\n", c.name().c_str(), std::string(text).c_str());
        return false;
      }
    const int64_t sum = static_cast<int64_t>(static_cast<uint64_t>(existed ? read_integer(value) : 0) +
                                             static_cast<uint64_t>(read_integer(by)));
    value.assign(format_int64(sum).view());
    return true;
  });
}

struct DictSubcommand {
  std::string_view name;
  ReturnCode (*run)(DictCall& c);
};
const DictSubcommand kSubcommands[] = {
    {"append", dict_append}, {"create", dict_create}, {"exists", dict_exists}, {"filter", dict_filter},
    {"for", dict_for},       {"get", dict_get},       {"incr", dict_incr},     {"info", dict_info},
    {"keys", dict_keys},     {"lappend", dict_lappend}, {"merge", dict_merge}, {"remove", dict_remove},
    {"replace", dict_replace}, {"set", dict_set},     {"size", dict_size},     {"unset", dict_unset},
    {"values", dict_values},
};
}  // namespace

// dict subcommand ?arg ...?
QUARN_HANDLER(quarnCommandDict) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  DictCall call{interp, argc, argv};
  for (const DictSubcommand& sub : kSubcommands)
    if (argv[1].view() == sub.name) return sub.run(call);
  std::string names;
  for (const DictSubcommand& sub : kSubcommands) names.append(names.empty() ? "" : ", ").append(sub.name);
  quarnError(interp, "%s: unknown subcommand \"%s\": must be %s\r\n", argv[0].c_str(), argv[1].c_str(), names.c_str());
  return RC_ERROR;
}
