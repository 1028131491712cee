// info: what a script can ask about the interpreter (variables, commands, procedures, call
// levels, the running script), with the subcommands and results of the usual Tcl forms.
#include <unistd.h>

#include <string>
#include <vector>

#include "control/proc.h"
#include "support/list.h"
#include "debug/commands.h"
#include "support/numbers.h"
#include "interp/startup.h"
#include "interp/complete.h"
#include "support/wildcard.h"
#include "console/platform.h"

namespace {
// Bundles the interpreter and the call's words so each subcommand handler takes one argument;
// argv[0] is "info", argv[1] the subcommand, and argv[2] onward its own words.
struct InfoRun {
  Interp* interp;
  int argc;
  Value* argv;
  // The optional pattern after the subcommand, or null.
  const Value* pattern() const { return argc > 2 ? &argv[2] : nullptr; }
};

ReturnCode list_result(Interp* interp, const std::vector<std::string>& items) {
  return quarnSetResult(interp, build_list(items));
}

// Reached only with exactly three words (the table's bounds), so argv[2] is the variable name.
ReturnCode info_exists(InfoRun& run) { return quarnSetResultFlag(run.interp, variable_exists(run.interp, run.argv[2])); }

// Command names in registry order; procedures only when asked.
ReturnCode command_names(InfoRun& run, bool procs_only) {
  std::vector<std::string> names;
  for (const CommandEntry& entry : run.interp->commands) {
    // A nonzero flags field marks a procedure, so procs skips the entries whose flags are zero;
    // names come out in the interpreter's table order.
    if (procs_only && entry.flags == 0) continue;
    if (run.pattern() && !wildcard_match(entry.name, *run.pattern(), false)) continue;
    names.push_back(entry.name);
  }
  return list_result(run.interp, names);
}
ReturnCode info_commands(InfoRun& run) { return command_names(run, false); }
ReturnCode info_procs(InfoRun& run) { return command_names(run, true); }

// vars lists the current frame's variables with links included; locals passes true to leave the
// links out.
ReturnCode info_vars(InfoRun& run) { return list_result(run.interp, frame_var_names(run.interp->frame, run.pattern(), false)); }
ReturnCode info_globals(InfoRun& run) {
  return list_result(run.interp, frame_var_names(run.interp->global_frame(), run.pattern(), false));
}
// Variables made in a procedure's frame (not links); none at the global level.
ReturnCode info_locals(InfoRun& run) {
  // At level 0 the result is an empty string rather than the global variables.
  if (run.interp->frame->level == 0) return quarnSetResult(run.interp, "");
  return list_result(run.interp, frame_var_names(run.interp->frame, run.pattern(), true));
}

// Shared by body, args and default: on a name that is not a procedure it sets the error naming the
// subcommand and word, and returns null so the caller answers RC_ERROR.
const ProcDef* needed_proc(InfoRun& run) {
  const ProcDef* def = procedure_of(run.interp, run.argv[2]);
  if (!def) quarnError(run.interp, "%s %s: '%s' isn't a procedure\r\n", "info", run.argv[1].c_str(), run.argv[2].c_str());
  return def;
}

ReturnCode info_body(InfoRun& run) {
  const ProcDef* def = needed_proc(run);
  return def ? quarnSetResult(run.interp, def->body) : RC_ERROR;
}

ReturnCode info_args(InfoRun& run) {
  const ProcDef* def = needed_proc(run);
  if (!def) return RC_ERROR;
  std::vector<std::string> names;
  // A parameter with parts 0 is not listed; parts 2 marks one with a default, as info_default
  // reads it.
  for (const ProcParam& param : def->params)
    if (param.parts > 0) names.push_back(param.name);
  return list_result(run.interp, names);
}

// info default proc arg var: 1 and var set to the default, or 0 and var empty.
ReturnCode info_default(InfoRun& run) {
  const ProcDef* def = needed_proc(run);
  if (!def) return RC_ERROR;
  for (const ProcParam& param : def->params) {
    // The argument is matched by exact name; the variable named by argv[4] is set before the 0 or
    // 1 result, and a failure to set it ends with RC_ERROR instead.
    if (param.parts == 0 || param.name != run.argv[3].view()) continue;
    const bool has_default = param.parts == 2;
    if (quarnSetVar(run.interp, run.argv[4], has_default ? param.default_value.view() : std::string_view(), true) != RC_OK)
      return RC_ERROR;
    return quarnSetResultFlag(run.interp, has_default);
  }
  quarnError(run.interp, "%s default: Procedure '%s' doesn't have an argument '%s'\r\n", "info", run.argv[2].c_str(),
             run.argv[3].c_str());
  return RC_ERROR;
}

// info level: the current level; info level n: the words of the call at level n (n <= 0
// counts back from the current level).
ReturnCode info_level(InfoRun& run) {
  const int current = run.interp->frame->level;
  if (run.argc == 2) return quarnSetResult(run.interp, std::to_string(current));
  // Zero or a negative n counts back from the current level: at level 3, info level 0 gives 3 and
  // -1 gives 2; anything outside 1..current is an error, so the global level itself never gives
  // words.
  int64_t level = read_integer(run.argv[2]);
  if (level <= 0) level += current;
  if (level <= 0 || level > current) {
    quarnError(run.interp, "%s level: Bad level '%s'\r\n", "info", run.argv[2].c_str());
    return RC_ERROR;
  }
  // The words that called level n are recorded in the frame below it.
  const CallFrame* caller = quarnFrameAtLevel(run.interp, static_cast<int>(level) - 1);
  // With level 3 the words come from the frame at level 2; the check above keeps the level passed
  // to quarnFrameAtLevel within 0..current-1.
  std::vector<std::string> words(caller->argv, caller->argv + caller->argc);
  return list_result(run.interp, words);
}

ReturnCode info_script(InfoRun& run) {
  // Inside source the result is the file being run; outside it, the global argv0, or empty when
  // that is not set.
  if (!quarn_source_name.empty()) return quarnSetResult(run.interp, quarn_source_name);
  const Var* argv0 = quarnGetVar(run.interp, "::argv0");
  return quarnSetResult(run.interp, argv0 ? argv0->value.view() : std::string_view());
}

ReturnCode info_executable(InfoRun& run) { return quarnSetResult(run.interp, quarnProgramPath()); }
// The version text is fixed here.
ReturnCode info_patchlevel(InfoRun& run) { return quarnSetResult(run.interp, "1.26"); }
ReturnCode info_hostname(InfoRun& run) {
  std::string name;
  // The result is empty when the host name cannot be read.
  return quarnSetResult(run.interp, PlatformHostName(name) ? name : "");
}
ReturnCode info_cmdcount(InfoRun& run) { return quarnSetResult(run.interp, std::to_string(run.interp->command_serial)); }
ReturnCode info_complete(InfoRun& run) { return quarnSetResultFlag(run.interp, command_is_complete(run.argv[2])); }

// Word counts include "info" and the subcommand, so default's 5..5 means info default proc arg
// var.
struct InfoSub {
  const char* name;
  int min_words;  // including "info" and the subcommand
  int max_words;
  ReturnCode (*run)(InfoRun&);
};
// Searched in order with an exact, case-sensitive name match; the first matching entry wins.
const InfoSub kSubcommands[] = {
    {"exists", 3, 3, info_exists},         {"commands", 2, 3, info_commands},
    {"procs", 2, 3, info_procs},           {"vars", 2, 3, info_vars},
    {"locals", 2, 3, info_locals},         {"globals", 2, 3, info_globals},
    {"body", 3, 3, info_body},             {"args", 3, 3, info_args},
    {"default", 5, 5, info_default},       {"level", 2, 3, info_level},
    {"script", 2, 2, info_script},         {"nameofexecutable", 2, 2, info_executable},
    {"patchlevel", 2, 2, info_patchlevel}, {"hostname", 2, 2, info_hostname},
    {"cmdcount", 2, 2, info_cmdcount},     {"complete", 3, 3, info_complete},
};
}  // namespace

// Lets the evaluator treat info exists name, and only that three-word form, as a direct variable
// test; the command name is ignored.
DirectOp quarnDirectInfo(std::string_view, int argc, std::string_view first_word) {
  return argc == 3 && first_word == "exists" ? DirectOp::VarExists : DirectOp::None;
}

ReturnCode quarnCommandInfo(Interp* interp, int argc, Value* argv, void*) {
  // With fewer than two words there is no subcommand to look up.
  if (argc < 2) return quarnArgError(interp, argc, argv, "info");
  for (const InfoSub& sub : kSubcommands) {
    if (argv[1] != std::string_view(sub.name)) continue;
    // Word bounds are checked before the handler runs, so each handler may index argv up to its
    // maximum without checking.
    if (argc < sub.min_words || argc > sub.max_words) return quarnArgError(interp, argc, argv, "info");
    InfoRun run{interp, argc, argv};
    return sub.run(run);
  }
  // A name matching no subcommand is an error that names it.
  quarnError(interp, "%s: Unknown subcommand '%s'\r\n", "info", argv[1].c_str());
  return RC_ERROR;
}
