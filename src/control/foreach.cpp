// foreach varlist list ?varlist list ...? body, and the same loop over an array's elements.
#include "control/foreach.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "console/console.h"
#include "control/commands.h"
#include "control/loop_body.h"
#include "interp/arrays.h"
#include "interp/direct_loop.h"
#include "interp/list_cache.h"
#include "support/list.h"

namespace {
// One varlist/list pair, read once before the loop. Both readings are kept with their words
// (the list's elements' integers go with it), so a foreach run again and again (an inner
// loop) reads its variable names and an unchanged list once; a short list is read here.
struct ForeachPair {
  std::span<const std::string_view> vars;
  ListItems read_vars;
  std::vector<VarSlot> slots;  // one per variable
  const ReadList* kept = nullptr;
  ListItems read;
  size_t next = 0;

  ForeachPair(const Value& names, const Value& list) {
    if (const ReadList* kept_names = kept_list(names, ListReader::Depth, 0)) {
      vars = kept_names->items.view();
    } else {
      read_list_depth(names, read_vars);
      vars = read_vars.view();
    }
    slots.resize(vars.size());
    kept = kept_list(list, ListReader::Depth, kMinKeptWordList);
    if (!kept) read_list_depth(list, read);
  }
  const ListItems& values() const { return kept ? kept->items : read; }
};

// The variable a pair's slot holds when it is still the plain one the last round set.
Var* held_plain(const Interp* interp, const VarSlot& slot) {
  Var* const held = slot.frame == interp->frame && slot.version == interp->frame->version ? slot.var : nullptr;
  return held && held->type == VT_AUTO && !held->linked ? held : nullptr;
}

// Gives each variable of the pair its next value (empty once the list is used up).
bool assign_pair(Interp* interp, ForeachPair& pair) {
  const ListItems& values = pair.values();
  for (size_t k = 0; k < pair.vars.size(); ++k) {
    const size_t at = pair.next++;
    const std::string_view value = at < values.size() ? values[at] : std::string_view();
    VarSlot& slot = pair.slots[k];
    if (Var* const held = held_plain(interp, slot)) {  // the variable the last round set, still plain
      held->modified = true;
      held->value.assign(value);
    } else if (set_var_slot(interp, pair.vars[k], value, slot) != 0) {
      return false;
    }
    int64_t number;  // a plain variable now holds the element's text: its integer goes with it
    if (pair.kept && at < values.size() && slot.var && slot.var->type == VT_AUTO && !slot.var->linked &&
        pair.kept->integer(at, number))
      slot.var->value.keep_integer(number);
  }
  return true;
}
// The rounds of a foreach: each gives every pair's variables their next values, directly when
// every variable is still the plain one the last round set (for the loop's direct rounds), or
// through the full assignment.
class ForeachRounds final : public LoopFeeder {
 public:
  ForeachRounds(Interp* interp, std::vector<std::unique_ptr<ForeachPair>>& pairs, size_t rounds)
      : interp_(interp), pairs_(pairs), rounds_(rounds) {}
  bool more() const { return round_ < rounds_; }
  // The next round's values through the full assignment; false when one fails.
  bool assign() {
    ++round_;
    for (auto& pair : pairs_)
      if (!assign_pair(interp_, *pair)) return false;
    return true;
  }
  Feed next() override {
    if (!more()) return Feed::Ended;
    for (const auto& pair : pairs_)
      for (const VarSlot& slot : pair->slots)
        if (!held_plain(interp_, slot)) return Feed::Declined;
    return assign() ? Feed::Fed : Feed::Declined;  // plain variables take any value
  }

 private:
  Interp* interp_;
  std::vector<std::unique_ptr<ForeachPair>>& pairs_;
  size_t rounds_;
  size_t round_ = 0;
};
}  // namespace

QUARN_HANDLER(quarnCommandForeach) {
  QUARN_MARK();
  if (argc < 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (argv[argc - 1] == "-tail") --argc;  // accepted and ignored
  const int pair_words = argc - 2;
  if (pair_words < 2 || pair_words % 2 != 0) {
    ConsolePrintf("%s requires matching pairs of lvalue and rvalue (%i found)\r\n", argv[0].c_str(), pair_words);
    return RC_ERROR;
  }
  std::vector<std::unique_ptr<ForeachPair>> pairs;
  size_t longest_vars = 0, longest_list = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    auto pair = std::make_unique<ForeachPair>(argv[i], argv[i + 1]);
    longest_vars = std::max(longest_vars, pair->vars.size());
    longest_list = std::max(longest_list, pair->values().size());
    pairs.push_back(std::move(pair));
  }
  if (longest_vars == 0) return RC_OK;  // no variable to give anything to
  ForeachRounds rounds(interp, pairs, (longest_list + longest_vars - 1) / longest_vars);
  RepeatedScript body(interp, argv[argc - 1]);
  DirectLoop direct(interp, {&body}, DirectLoop::kNoTest, 0);
  direct.feed_with(&rounds);
  for (;;) {
    const DirectLoop::Stop stop = direct.run();  // where the full path goes on
    if (stop.from == DirectLoop::kEnded) return RC_OK;
    ReturnCode code;
    if (stop.from == DirectLoop::kFeed) {
      if (!rounds.more()) return RC_OK;
      if (!rounds.assign()) return RC_ERROR;
      code = body.run();
    } else {
      code = stop.finished ? stop.code : body.run();
    }
    ReturnCode out;
    if (body_ends_loop(code, out)) return out;
  }
}

ReturnCode quarnForeachArray(Interp* interp, const Var* array, std::string_view key_var, std::string_view value_var,
                             std::string_view body) {
  QUARN_MARK();
  for (const auto& [key, value] : quarnArrayElements(array)) {
    if (set_var(interp, key_var, key) != 0) return RC_ERROR;
    if (!value_var.empty() && set_var(interp, value_var, value) != 0) return RC_ERROR;
    ReturnCode out;
    if (body_ends_loop(quarnEval(interp, body), out)) return out;
  }
  return RC_OK;
}
