// switch ?options? value {pattern body ...} | switch ?options? value pattern body ...
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "control/commands.h"
#include "control/condition.h"
#include "interp/list_cache.h"
#include "support/numbers.h"
#include "support/ascii.h"
#include "support/wildcard.h"

namespace {
constexpr const char* kNoMatch = "switch: No matching case for '%s'. (Include a 'default' case)\r\n";

struct SwitchOptions {
  bool glob = false;
  bool nocase = false;
  bool eval = false;
};

// Option words set flags and return true; "--" is ignored the same way.
bool take_option(std::string_view word, SwitchOptions& options) {
  if (word.size() < 2 || word[0] != '-') return false;
  if (word[1] == '-') return word.size() == 2;
  if (ascii_iequals(word, "-exact")) options.glob = false;
  else if (ascii_iequals(word, "-glob")) options.glob = true;
  else if (ascii_iequals(word, "-nocase")) options.nocase = true;
  else if (ascii_iequals(word, "-eval")) options.eval = true;
  else return word == "--";
  return true;
}

// The bodies of a pattern/body list as values, kept with the list so that each keeps its
// compiled form: a switch in a loop runs them without finding them again. Made on first use.
struct SwitchBodies final : ValueForm {
  std::vector<Value> bodies;  // by pair
};

// What the command was given: flags, the value and the pattern/body words.
struct SwitchCall {
  SwitchOptions options;
  std::string_view value;
  bool value_is_float = false;        // the value reads as a float
  bool command_word_integer = false;  // the second word of the command is an integer
  std::span<const std::string_view> pairs;
  std::vector<std::string_view> separate_pairs;  // the pairs given as separate words
  SwitchBodies* kept_bodies = nullptr;           // the pairs given as a list
};

// Whether two texts match as numbers, as a glob, or as texts.
bool pattern_matches(const SwitchCall& call, std::string_view pattern) {
  std::string_view value = call.value;
  if (call.value_is_float || is_float_text(pattern)) return read_float(pattern) == read_float(value);
  if (call.command_word_integer && number_kind(pattern) == NK_INTEGER)
    return read_integer(pattern) == read_integer(value);
  if (call.options.glob) return wildcard_match(value, pattern, call.options.nocase);
  return call.options.nocase ? ascii_iequals(pattern, value) : pattern == value;
}

// Runs the body of pair `pair`; the result is the value when a bracket stopped short inside it.
ReturnCode run_body(Interp* interp, const SwitchCall& call, size_t pair) {
  const std::string_view body = call.pairs[2 * pair + 1];
  if (body.empty()) return quarnSetResult(interp, "");
  if (body == "{}") return RC_OK;
  ReturnCode code;
  if (call.kept_bodies) {
    Value& kept = call.kept_bodies->bodies[pair];
    if (kept.empty()) kept = Value(body);
    const Value held = kept;  // the body may run a switch on the same list
    code = quarnEval(interp, held);
  } else {
    code = quarnEval(interp, body);
  }
  if (interp->last_subst_code != RC_OK) quarnSetResult(interp, call.value);
  return code == RC_RETURN ? RC_OK : code;
}

// The kept bodies of a pattern/body list value holding `pairs` pairs.
SwitchBodies* bodies_of(const Value& list, size_t pairs) {
  ValueForm* extra = kept_extra(list);
  if (extra && typeid(*extra) == typeid(SwitchBodies)) return static_cast<SwitchBodies*>(extra);
  auto fresh = std::make_unique<SwitchBodies>();
  fresh->bodies.resize(pairs);
  SwitchBodies* bodies = fresh.get();
  keep_extra(list, std::move(fresh));
  return kept_extra(list) == bodies ? bodies : nullptr;
}

// The pattern a pair is compared with: "$name" reads a variable, -eval evaluates it.
// `storage` keeps an evaluated pattern.
ReturnCode resolve_pattern(Interp* interp, const SwitchCall& call, std::string_view& pattern, std::string& storage) {
  if (call.options.glob) return RC_OK;
  if (pattern.size() > 1 && pattern[0] == '$')
    if (Var* var = quarnGetVar(interp, pattern.substr(1))) pattern = var->value;
  if (!call.options.eval) return RC_OK;
  if (eval_expression(interp, pattern, storage) == RC_ERROR) return RC_ERROR;
  pattern = storage;
  return RC_OK;
}

ReturnCode run_pairs(Interp* interp, const SwitchCall& call) {
  const size_t count = call.pairs.size();
  bool fall_through = false;  // glob mode: a matched "-" body makes every later pair match
  bool handed_on = false;     // exact mode: a matched "-" body hands the value to the next pair
  std::string storage;
  for (size_t i = 0; i < count; i += 2) {
    std::string_view pattern = handed_on ? call.value : call.pairs[i];
    const std::string_view body = call.pairs[i + 1];
    if (ascii_iequals(pattern, "default")) {
      if (i + 2 == count) return run_body(interp, call, i / 2);
      quarnError(interp, "switch: default statement must appear last\n");
      return RC_ERROR;
    }
    if (fall_through) {
      if (body != "-") return run_body(interp, call, i / 2);
      continue;
    }
    if (!handed_on && resolve_pattern(interp, call, pattern, storage) != RC_OK) return RC_ERROR;
    handed_on = false;
    if (!call.options.glob && body == "-") {
      handed_on = pattern == call.value;
      continue;
    }
    if (!pattern_matches(call, pattern)) continue;
    if (body != "-") return run_body(interp, call, i / 2);
    fall_through = true;
  }
  quarnError(interp, kNoMatch, std::string(call.value).c_str());
  quarnSetResult(interp, "");
  return RC_ERROR;
}
}  // namespace

QUARN_HANDLER(quarnCommandSwitch) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  SwitchCall call;
  int value_index = 0, plain_words = 0;
  for (int i = 1; i < argc; ++i) {
    if (take_option(argv[i], call.options)) continue;
    if (++plain_words == 1) value_index = i;
  }
  if (plain_words < 2) {
    quarnError(interp, "switch: Invalid argument count\r\n");
    return RC_ERROR;
  }
  call.value = argv[value_index];
  call.value_is_float = is_float_text(call.value);
  call.command_word_integer = number_kind(argv[1]) == NK_INTEGER;
  if (plain_words == 2) {
    int list_index = value_index + 1;
    while (take_option(argv[list_index], call.options)) ++list_index;
    // a switch in a loop meets the same pairs each time: their reading is kept with them
    // (an empty list has none, and no pairs)
    if (const ReadList* kept = kept_list(argv[list_index], ListReader::Main, 0)) call.pairs = kept->items.view();
    thread_local VarSlot this_slot;  // a switch in a loop finds the variable once
    set_var_slot(interp, "this", call.value, this_slot);
    if (call.pairs.size() % 2 != 0) {
      quarnError(interp, "%s: Error: Odd number of switch argument pairs (%li)\r\n", argv[0].c_str(),
                 static_cast<long>(call.pairs.size()));
      return RC_ERROR;
    }
    if (!call.pairs.empty()) call.kept_bodies = bodies_of(argv[list_index], call.pairs.size() / 2);
  } else {
    for (int i = value_index + 1; i < argc; ++i)
      if (argv[i] != "--") call.separate_pairs.push_back(argv[i]);
    call.pairs = call.separate_pairs;
    if (call.pairs.size() % 2 != 0) return quarnArgError(interp, argc, argv, argv[0].c_str());
  }
  if (call.pairs.empty()) {
    quarnError(interp, kNoMatch, argv[value_index].c_str());
    return RC_ERROR;
  }
  return run_pairs(interp, call);
}
