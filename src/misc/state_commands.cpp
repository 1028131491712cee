// Commands over kept state: static (a procedure variable that keeps its value between calls),
// store (named values kept by the interpreter, seen from every frame), autoexec (the option
// that runs unknown commands as programs), interp (a script in a separate interpreter).
#include <map>
#include <string>

#include "support/list.h"
#include "interp/options.h"
#include "interp/startup.h"
#include "misc/misc_commands.h"
#include "records/family_state.h"
#include "records/records_commands.h"

// static NAME ?VALUE?: links NAME in the current frame to a variable kept for the running
// procedure (given VALUE, or empty, the first time); at the global level, an ordinary variable.
QUARN_HANDLER(quarnCommandStatic) {
  QUARN_MARK();
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string_view initial = argc > 2 ? argv[2].view() : std::string_view();
  const std::string& proc = interp->frame->proc_name;
  if (proc.empty() || interp->frame->level == 0) {
    if (!quarnGetVar(interp, argv[1].view()) && quarnSetVar(interp, argv[1].view(), initial, true) != RC_OK) return RC_ERROR;
    return quarnSetResult(interp, "");
  }
  const std::string kept = "::static " + proc + " " + argv[1].str();
  if (!quarnGetVar(interp, kept) && quarnSetVar(interp, kept, initial, true) != RC_OK) return RC_ERROR;
  CommandEntry* upvar = quarnGetCommand(interp, "upvar");
  if (!upvar) return quarnError(interp, "%s: upvar is missing\r\n", argv[0].c_str());
  Value words[] = {Value("upvar"), Value("@0"), Value(kept.substr(2)), argv[1]};
  const CommandEntry held = *upvar;
  return quarnInvoke(interp, held, 4, words);
}

// store NAME ?VALUE? | store -names | store -delete NAME: values kept by the interpreter
// under a name, the same from every frame.
QUARN_HANDLER(quarnCommandStore) {
  QUARN_MARK();
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  auto& kept = family_state<std::map<std::string, Value, std::less<>>>(interp, "store");
  if (argv[1] == "-names") {
    std::string out;
    for (const auto& [name, value] : kept) {
      if (!out.empty()) out += ' ';
      write_list_element(out, name, ListForm::Standard);
    }
    return quarnSetResult(interp, std::move(out));
  }
  if (argv[1] == "-delete" && argc == 3) return quarnSetResultFlag(interp, kept.erase(argv[2].str()) > 0);
  if (argc == 3) {
    kept[argv[1].str()] = argv[2];
    return quarnSetResult(interp, argv[2]);
  }
  auto found = kept.find(argv[1].view());
  if (found == kept.end()) {
    quarnError(interp, "%s: Nothing stored as '%s'\r\n", argv[0].c_str(), argv[1].c_str());
    return RC_ERROR;
  }
  return quarnSetResult(interp, found->second);
}

// autoexec ?on|off?: whether unknown commands run as external programs; with a value, sets it.
QUARN_HANDLER(quarnCommandAutoexec) {
  QUARN_MARK();
  if (argc > 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (argc == 2) quarn_options.autoexec = is_true_text(argv[1].view());
  return quarnSetResultFlag(interp, quarn_options.autoexec);
}

// interp SCRIPT: evaluates SCRIPT in a new, separate interpreter (its own variables and
// procedures); the result is the script's result, an error its message.
QUARN_HANDLER(quarnCommandInterp) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  Interp* const saved = quarn_current;
  ReturnCode code;
  std::string result;
  {
    auto child = quarnCreateInterp();
    quarnRegisterBuiltins(child.get(), false);
    quarnSetStartupVars(child.get(), {});
    code = quarnEval(child.get(), argv[1].view());
    result = child->result.str();
  }
  quarn_current = saved;
  if (code != RC_ERROR) code = RC_OK;  // exit, stop and the like end only the separate interpreter
  quarnSetResult(interp, std::move(result));
  return code;
}
