// Small commands: assert, result, clear, clearprocs, K, dummy and cli.
#include <string>
#include <vector>

#include "control/condition.h"
#include "control/exit.h"
#include "debug/commands.h"
#include "preprocess/preprocess.h"
#include "support/wildcard.h"

// assert condition ?message?: the condition runs as `if` runs its own; a false one is an
// error naming it. Nothing runs while assertions are off (#define ndebug).
ReturnCode quarnCommandAssert(Interp* interp, int argc, Value* argv, void*) {
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, "assert");
  if (quarn_no_assertions) return RC_OK;
  bool truth = false;
  const ReturnCode code = eval_condition(interp, argv[1], TruthRule::If, truth);
  if (code != RC_OK) return code;
  interp->result.clear();
  if (truth) return RC_OK;
  if (argc == 3)
    quarnError(interp, "%s: Assertion '%s' failed: %s\r\n", "assert", argv[1].c_str(), argv[2].c_str());
  else
    quarnError(interp, "%s: Assertion '%s' failed\r\n", "assert", argv[1].c_str());
  return RC_ERROR;
}

// The result of the command before, left as it is.
ReturnCode quarnCommandResult(Interp* interp, int argc, Value* argv, void*) {
  if (argc != 1) return quarnArgError(interp, argc, argv, "result");
  return RC_OK;
}

// Removes the current frame's variables, except constants and protected ones; the result is
// the number removed.
ReturnCode quarnCommandClear(Interp* interp, int argc, Value* argv, void*) {
  if (argc != 1) return quarnArgError(interp, argc, argv, "clear");
  std::vector<std::string> names;
  for (const std::shared_ptr<Var>& var : interp->frame->vars)
    if (!var->is_const && !var->is_protected && !var->is_member) names.push_back(var->name);
  CommandEntry* found = quarnGetCommand(interp, "unset");
  if (!found) return quarnSetResult(interp, "0");
  const CommandEntry unset = *found;
  size_t removed = 0;
  for (const std::string& name : names) {
    Value words[3] = {"unset", name, "-nocomplain"};
    if (interp->frame->find(name) && quarnCallHandler(interp, unset, 3, words) == RC_OK && !interp->frame->find(name))
      ++removed;
  }
  return quarnSetResult(interp, std::to_string(removed));
}

// Removes every procedure (matching the pattern, when given); the result is the number removed.
ReturnCode quarnCommandClearprocs(Interp* interp, int argc, Value* argv, void*) {
  if (argc > 2) return quarnArgError(interp, argc, argv, "clearprocs");
  std::vector<std::string> names;
  for (const CommandEntry& entry : interp->commands)
    if (entry.flags != 0 && (argc < 2 || wildcard_match(entry.name, argv[1], false))) names.push_back(entry.name);
  size_t removed = 0;
  for (const std::string& name : names)
    if (quarnRemoveCommand(interp, name) == 1) ++removed;
  return quarnSetResult(interp, std::to_string(removed));
}

// K a ?b ...?: a (the other words were evaluated for their effects).
ReturnCode quarnCommandK(Interp* interp, int argc, Value* argv, void*) {
  if (argc < 2) return quarnArgError(interp, argc, argv, "K");
  return quarnSetResult(interp, argv[1]);
}

ReturnCode quarnCommandDummy(Interp* interp, int, Value*, void*) {
  interp->result.clear();
  return RC_OK;
}

// The interactive shell, in this interpreter; `exit` in it ends the script too.
ReturnCode quarnCommandCli(Interp* interp, int argc, Value* argv, void*) {
  if (argc != 1) return quarnArgError(interp, argc, argv, "cli");
  if (!quarn_interactive_shell) {
    quarnError(interp, "cli: No interactive shell in this program\r\n");
    return RC_ERROR;
  }
  quarn_exit_code.reset();
  quarn_interactive_shell(interp);
  if (quarn_exit_code) return RC_EXIT;
  interp->result.clear();
  return RC_OK;
}
