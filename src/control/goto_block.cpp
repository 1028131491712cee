// goto_block {label body label body ...}: labelled bodies run in order, with goto and
// gosub jumps between them.
#include <string>
#include <vector>

#include "control/commands.h"
#include "support/list.h"
#include "support/ascii.h"

namespace {
// A gosub records where it came from only while fewer than this many returns are stacked. Past
// that limit it still jumps, but it behaves as a goto.
constexpr size_t kReturnStackSize = 1000;
constexpr const char* kLabelNotFound = "goto: label '%s' not found\r\n";

// The label is substituted once, before the block runs. The body views the handler's list reading,
// which lives for the whole run.
struct Pair {
  std::string label;
  std::string_view body;
};

// Runs a command of the registry with the given words; RC_ERROR when it is missing.
ReturnCode run_command(Interp* interp, const char* name, std::vector<Value> words) {
  CommandEntry* entry = quarnGetCommand(interp, name);
  if (!entry) return RC_ERROR;
  return quarnCallHandler(interp, *entry, static_cast<int>(words.size()), words.data());
}

// The label with its variable references substituted.
std::string substitute_label(Interp* interp, std::string_view label) {
  if (label.find('$') == std::string_view::npos) return std::string(label);
  // Only variable references are substituted. With -nocommands and -nobackslashes, brackets and
  // backslashes in a label stay as written.
  run_command(interp, "subst", {"subst", "-nocommands", "-nobackslashes", std::string(label)});
  return interp->result.release_text();
}

// Index of the pair with this label, or npos.
size_t find_label(const std::vector<Pair>& pairs, std::string_view label, bool nocase) {
  // This is a linear search, so with duplicate labels the first one wins.
  for (size_t i = 0; i < pairs.size(); ++i)
    if (nocase ? ascii_iequals(pairs[i].label, label) : pairs[i].label == label) return i;
  return std::string_view::npos;
}

ReturnCode label_not_found(Interp* interp, std::string_view label) {
  quarnError(interp, kLabelNotFound, std::string(label).c_str());
  return RC_ERROR;
}

class GotoBlock {
 public:
  GotoBlock(Interp* interp, std::vector<Pair> pairs) : interp_(interp), pairs_(std::move(pairs)) {}
  ReturnCode run();

 private:
  // A pair labelled goto or gosub is a jump, not a body to run: its second word names the target
  // label, as in {start {...} goto start}.
  bool is_jump(const Pair& pair) const { return pair.label == "goto" || pair.label == "gosub"; }
  ReturnCode jump(const Pair& pair);
  ReturnCode run_body(const Pair& pair);
  bool after_body(ReturnCode code, ReturnCode& out);
  // Continues after the position of the pending gosub (or with the next pair).
  void return_from_gosub();

  Interp* interp_;
  std::vector<Pair> pairs_;
  std::vector<size_t> returns_;
  bool return_pending_ = false;
  size_t current_ = 0;
};

ReturnCode GotoBlock::run() {
  ReturnCode code = RC_OK;
  while (current_ < pairs_.size()) {
    const Pair& pair = pairs_[current_];
    if (is_jump(pair)) {
      if ((code = jump(pair)) != RC_OK) return code;
      continue;
    }
    code = run_body(pair);
    ReturnCode out;
    if (after_body(code, out)) return out;
  }
  return code;
}

ReturnCode GotoBlock::jump(const Pair& pair) {
  // This lookup is case-sensitive. A label given through RC_GOTO from a body is matched without
  // regard to case instead.
  size_t target = find_label(pairs_, pair.body, false);
  if (target == std::string_view::npos) return label_not_found(interp_, pair.body);
  if (pair.label == "gosub" && returns_.size() < kReturnStackSize) {
    returns_.push_back(current_);
    return_pending_ = true;
  }
  // The target pair runs next. The jump pair itself leaves the result untouched.
  current_ = target;
  return RC_OK;
}

ReturnCode GotoBlock::run_body(const Pair& pair) {
  // An empty body only clears the result, and its code then takes the ordinary next-pair path.
  if (pair.body.empty()) return quarnSetResult(interp_, "");
  // While a labelled body runs, `this` holds its label.
  if (!pair.label.empty()) set_var(interp_, "this", pair.label);
  return run_command(interp_, "eval", {"eval", std::string(pair.body)});
}

void GotoBlock::return_from_gosub() {
  return_pending_ = false;
  if (returns_.empty()) {
    ++current_;
    return;
  }
  // Control resumes at the pair after the gosub. For example, a gosub at index 1 resumes at index
  // 2.
  current_ = returns_.back() + 1;
  returns_.pop_back();
}

// Decides where to go after a body; true when the block ends with `out`.
bool GotoBlock::after_body(ReturnCode code, ReturnCode& out) {
  switch (code) {
    case RC_ERROR:
    case RC_EXIT:
    case RC_STOP:
      out = code;
      return true;
    case RC_GOTO: {
      // With an empty result the index does not move, so the same body runs again.
      if (interp_->result.empty()) return false;  // repeats the current pair
      size_t target = find_label(pairs_, interp_->result, true);
      if (target == std::string_view::npos) {
        out = label_not_found(interp_, interp_->result);
        return true;
      }
      current_ = target;
      return false;
    }
    case RC_RETURN:
      // A return with no gosub pending ends the whole block with RC_OK.
      if (!return_pending_) {
        out = RC_OK;
        return true;
      }
      return_from_gosub();
      return false;
    case RC_BREAK:
      out = RC_OK;
      return true;
    default:
      // Any other code returns right after the first body following a gosub. For [a {...} gosub b
      // c {...} b {...}], index 1 pushes 1 and jumps to 3; when b finishes, control moves to index
      // 2.
      if (return_pending_ && !returns_.empty())
        return_from_gosub();
      else
        ++current_;
      return false;
  }
}
}  // namespace

QUARN_HANDLER(quarnCommandGotoBlock) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  ListItems items;
  read_list(argv[1], items);
  // The list must hold at least one label/body pair, and every label needs a body.
  if (items.size() < 2 || items.size() % 2 != 0) {
    quarnError(interp, "%s: Invalid argument\r\n", argv[0].c_str());
    return RC_ERROR;
  }
  std::vector<Pair> pairs;
  pairs.reserve(items.size() / 2);
  for (size_t i = 0; i < items.size(); i += 2) pairs.push_back({substitute_label(interp, items[i]), items[i + 1]});
  return GotoBlock(interp, std::move(pairs)).run();
}
