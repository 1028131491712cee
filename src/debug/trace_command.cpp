// trace: the names of the commands whose execution the evaluator traces, and the trace log.
#include <string>

#include "console/console.h"
#include "debug/commands.h"
#include "interp/options.h"
#include "support/wildcard.h"

namespace {
bool has_exact(int argc, const Value* argv, int from, std::string_view word) {
  for (int i = from; i < argc; ++i)
    if (argv[i] == word) return true;
  return false;
}

void trace_list(const Interp* interp) {
  if (interp->trace_names.empty()) ConsolePrintf("No traces registered\r\n");
  for (size_t i = 0; i < interp->trace_names.size(); ++i)
    ConsolePrintf("trace %i: '%s'\r\n", static_cast<int>(i), interp->trace_names[i].c_str());
}

// A name already listed is not added twice, but tracing is still switched on. With -glob, argv[2]
// is a pattern. Every registered command whose name matches it, ignoring case, is appended, and
// the pattern itself is not stored. An empty pattern returns before tracing is switched on.
void trace_add(Interp* interp, int argc, const Value* argv) {
  // argv[2] exists here because quarnCommandTrace rejects a two-word command unless it is "list".
  const std::string& name = argv[2];
  if (has_exact(argc, argv, 2, "-glob")) {
    if (name.empty()) return;
    interp->trace_on = true;
    for (const CommandEntry& entry : interp->commands)
      if (wildcard_match(entry.name, name, true)) interp->trace_names.push_back(entry.name);
    return;
  }
  interp->trace_on = true;
  for (const std::string& traced : interp->trace_names)
    if (traced == name) return;
  interp->trace_names.push_back(name);
}
}  // namespace

// "*" empties the list and switches the flag off. Otherwise the first equal name is swapped with
// the last entry and popped, so order is not kept: removing "a" from [a, b, c] leaves [c, b]. The
// flag goes off only when the list becomes empty. An unknown name changes nothing. The watch
// command shares this.
void remove_name(std::vector<std::string>& names, bool& on, const std::string& name) {
  if (name == "*") {
    names.clear();
    on = false;
    return;
  }
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] != name) continue;
    std::swap(names[i], names.back());
    names.pop_back();
    if (names.empty()) on = false;
    return;
  }
}

ReturnCode quarnCommandTrace(Interp* interp, int argc, Value* argv, void*) {
  // Every subcommand except "list" reads argv[2], so two words are accepted only for "list".
  if (argc < 2 || (argc == 2 && !word_is(argv[1], "list"))) return quarnArgError(interp, argc, argv, "trace");
  if (word_is(argv[1], "list")) {
    trace_list(interp);
  } else if (word_is(argv[1], "add")) {
    trace_add(interp, argc, argv);
  } else if (word_is(argv[1], "remove")) {
    remove_name(interp->trace_names, interp->trace_on, argv[2]);
  } else if (word_is(argv[1], "log")) {
    // Any word other than "enabled" or "disabled" leaves the setting as it was and still returns
    // RC_OK.
    if (argv[2] == "enabled") quarn_options.trace_to_file = true;
    if (argv[2] == "disabled") quarn_options.trace_to_file = false;
  } else {
    quarnError(interp, "%s: Use trace add or trace remove\r\n", argv[0].c_str());
  }
  return RC_OK;
}
