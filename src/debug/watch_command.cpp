// watch: the variables shown at the single-step prompt, and a search of the current frame's
// variables by name or value.
#include <string>

#include "console/console.h"
#include "debug/commands.h"
#include "support/wildcard.h"

namespace {
// The whole listing is built first and written in a single call.
void watch_list(const Interp* interp) {
  std::string out;
  if (interp->watch_names.empty()) out = "No watches registered\r\n";
  for (size_t i = 0; i < interp->watch_names.size(); ++i)
    out += "watch " + std::to_string(i) + ": '" + interp->watch_names[i] + "'\r\n";
  SafeWriteFile(out);
}

// The new name is used as a case-sensitive pattern against the existing entries. For example, with
// "x1" listed, adding "x*" adds nothing, but watching is still switched on.
void watch_add(Interp* interp, const std::string& name) {
  interp->watch_on = true;
  for (const std::string& watched : interp->watch_names)
    if (wildcard_match(watched, name, false)) return;
  interp->watch_names.push_back(name);
}

// line points into the command's argument words, so a WatchSearch must not outlive the call that
// built it.
struct WatchSearch {
  const char* command;
  std::string pattern;
  bool nocase = false;
  bool by_value = false;
  bool halt = false;
  const std::string* line = nullptr;
};

// Options are read from the fourth word on, and unknown words are skipped. A -line with no word
// after it is ignored.
WatchSearch read_search(int argc, const Value* argv) {
  WatchSearch search{argv[0].c_str(), argv[2]};
  for (int i = 3; i < argc; ++i) {
    if (argv[i] == "-nocase") search.nocase = true;
    else if (argv[i] == "-value") search.by_value = true;
    else if (argv[i] == "-halt") search.halt = true;
    else if (argv[i] == "-line" && i + 1 < argc) search.line = &argv[++i].str();
  }
  return search;
}

// Walks the current frame's variables, newest first, showing each match; -halt stops at the first.
ReturnCode watch_trace(Interp* interp, const WatchSearch& search) {
  const std::vector<std::shared_ptr<Var>> vars = interp->frame->vars;  // kept while printing
  for (auto it = vars.rbegin(); it != vars.rend(); ++it) {
    const Var& var = **it;
    // With -value the pattern is matched against the value text, otherwise against the name.
    const std::string& subject = search.by_value ? var.value.str() : var.name;
    if (!wildcard_match(subject, search.pattern, search.nocase)) continue;
    // Values are cut to 70 characters when -line is given, otherwise to 60 characters followed by
    // "...".
    const char* value = var.value.empty() ? "<empty>" : var.value.c_str();
    SetTextAttribute(13);
    if (search.line)
      ConsolePrintf("%s: Line %s: '%s' -> '%.70s'", search.command, search.line->c_str(), var.name.c_str(), value);
    else
      ConsolePrintf("%s: '%s' -> '%.60s'...", search.command, var.name.c_str(), value);
    if (search.halt) {
      ConsolePrintf(" (* Break *)\r\n");
      ResetTextAttribute();
      // The result is the matched name or value, and RC_STOP ends the walk after the colour is
      // reset.
      quarnSetResult(interp, subject);
      return RC_STOP;
    }
    ConsolePrintf("\r\n");
    ResetTextAttribute();
  }
  return RC_OK;
}
}  // namespace

ReturnCode quarnCommandWatch(Interp* interp, int argc, Value* argv, void*) {
  // "list", "on" and "off" need only two words. The other subcommands need a third, and an
  // unrecognised subcommand with three or more words does nothing and returns RC_OK.
  if (argc < 2) return quarnArgError(interp, argc, argv, "watch");
  if (word_is(argv[1], "list")) {
    watch_list(interp);
    return RC_OK;
  }
  if (word_is(argv[1], "on") || word_is(argv[1], "off")) {
    interp->watch_on = word_is(argv[1], "on");
    return RC_OK;
  }
  if (argc < 3) return quarnArgError(interp, argc, argv, "watch");
  if (word_is(argv[1], "add")) watch_add(interp, argv[2]);
  else if (word_is(argv[1], "remove")) remove_name(interp->watch_names, interp->watch_on, argv[2]);
  else if (word_is(argv[1], "trace")) return watch_trace(interp, read_search(argc, argv));
  return RC_OK;
}
