/*
 * Records calls to chosen interpreter commands by renaming each one to "__logged_" plus its name
 * and registering a wrapper under the old name. Every wrapper shares one State with the StepLog
 * and appends its nesting depth and call text before invoking the original. The steps method later
 * renders the calls at one depth as compact strings such as "w 10-20". SplitSteps and JoinSteps
 * convert such lists to and from "a; b" text.
 */
#include "sim/step_log.h"

#include "interp/interp.h"

namespace {
const char* const kRealPrefix = "__logged_";

struct Wrapped {
  std::shared_ptr<StepLog::State> state;
  std::string real_name;
};

ReturnCode logged_call(Interp* interp, int argc, Value* argv, void* data) {
  auto& wrapped = *static_cast<Wrapped*>(data);
  StepLog::State& state = *wrapped.state;
  // The index is taken before the call because nested logged calls append their own entries while
  // it runs.
  size_t index = state.calls.size();
  state.calls.push_back({state.depth, quarnJoinWords(argc, argv)});
  std::vector<Value> words(argv, argv + argc);
  words[0] = wrapped.real_name;
  CommandEntry* entry = quarnGetCommand(interp, wrapped.real_name);
  if (!entry) return quarnError(interp, "%s: lost its original\r\n", argv[0].c_str());
  CommandEntry original = *entry;  // the registry may move while the call runs
  ++state.depth;
  ReturnCode code = quarnInvoke(interp, original, argc, words.data());
  --state.depth;
  // For rnd, the drawn value is appended once the call returns, as in "rnd 10 20 = 14".
  if (argv[0] == "rnd") state.calls[index].text += " = " + interp->result;
  // A procedure's `return` ends only the procedure, as when the evaluator calls it.
  if (code == RC_RETURN && (original.flags & 1)) return RC_OK;
  return code;
}

bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

// The wrappers hold the State through shared_ptr, so it stays alive as long as the interpreter
// keeps them.
StepLog::StepLog(Interp* interp, const std::vector<std::string>& names) : state_(std::make_shared<State>()) {
  for (const std::string& name : names) {
    std::string real = kRealPrefix + name;
    quarnEval(interp, "rename " + name + " " + real);
    quarnRegisterCommand(interp, name, logged_call, std::make_shared<Wrapped>(Wrapped{state_, real}));
  }
}

const std::vector<LoggedCall>& StepLog::calls() const { return state_->calls; }

std::vector<std::string> StepLog::steps(int depth) const {
  std::vector<std::string> out;
  const auto& calls = state_->calls;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].depth != depth) continue;
    const std::string& text = calls[i].text;
    if (starts_with(text, "rnd ")) {
      // "rnd A B = V" followed by "snooze V" at the same depth is one random wait.
      size_t eq = text.find(" = ");
      size_t j = i + 1;
      while (j < calls.size() && calls[j].depth > depth) ++j;
      if (j < calls.size() && calls[j].depth == depth && calls[j].text == "snooze " + text.substr(eq + 3)) {
        // The text between "rnd " and " = " is "10 20", and its space becomes a dash.
        std::string range = text.substr(4, eq - 4);
        range[range.find(' ')] = '-';
        out.push_back("w " + range);
        i = j;
        continue;
      }
      out.push_back(text);  // a draw that chose a branch, with its value
    } else if (starts_with(text, "snooze_between ")) {
      // "snooze_between 5 9" gives "w 5-9", and "snooze 200" below gives "w 200".
      std::string range = text.substr(15);
      range[range.find(' ')] = '-';
      out.push_back("w " + range);
    } else if (starts_with(text, "snooze ")) {
      out.push_back("w " + text.substr(7));
    } else {
      out.push_back(text);
    }
  }
  return out;
}

const std::vector<std::string>& BoxStepNames() {
  // The list is built once, on first use. The loops add six block indicator names, a normal and a
  // reverse name for each of seven items, and occupied and clear names for each of eight circuits.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {
        "rnd", "snooze", "snooze_between", "ring", "bellcode_send", "bellcode_receive", "increment_total",
        "check_tamper_up", "lever_reverse", "lever_normal", "crossing_demand", "crossing_clear", "cancel_demand",
        "barriers_up", "barriers_down", "describe_send", "undescribe_send", "describe_receive", "undescribe_receive",
        "indicator_normal_7b", "indicator_reverse_7b", "indicator_lock_10n", "indicator_lock_10r",
        "indicator_blank_10", "indicator_normal_12r", "indicator_reverse_12r"};
    for (const char* updown : {"up", "down"})
      for (const char* state : {"lc", "tol", "normal"})
        n.push_back(std::string("block_indicator_") + state + "_" + updown);
    for (const char* item : {"4", "7", "8", "9", "10", "11", "12"}) {
      n.push_back(std::string("indicator_normal_") + item);
      n.push_back(std::string("indicator_reverse_") + item);
    }
    for (const char* circuit : {"t610", "t613", "t614", "t615", "tc4", "t618", "t619", "t621"}) {
      n.push_back(std::string(circuit) + "_occupied");
      n.push_back(std::string(circuit) + "_clear");
    }
    return n;
  }();
  return names;
}

std::vector<std::string> SplitSteps(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string step = text.substr(start, end - start);
    // Only spaces are trimmed, and empty pieces are dropped, so " w 5; ; ring 1 " gives "w 5" and
    // "ring 1".
    step.erase(0, step.find_first_not_of(' '));
    step.erase(step.find_last_not_of(' ') + 1);
    if (!step.empty()) out.push_back(step);
    start = end + 1;
  }
  return out;
}

std::string JoinSteps(const std::vector<std::string>& steps) {
  std::string out;
  // For trimmed, non-empty steps, this undoes SplitSteps.
  for (const std::string& s : steps) out += (out.empty() ? "" : "; ") + s;
  return out;
}
