// halt, resume, call, gosub, goto, sleep and ".".
#include "control/commands.h"
#include "support/numbers.h"
#include "interp/options.h"
#include "system/events.h"

// halt enters single-step mode while breakpoints are enabled; resume leaves it.
QUARN_HANDLER(quarnCommandHalt) {
  if (argv[0] == "resume")
    quarn_options.single_step = false;
  else if (quarn_options.breakpoints)
    quarn_options.single_step = true;
  return RC_OK;
}

// call name ?arg ...?: a procedure is called directly and fails only with RC_ERROR;
// anything else is evaluated as the joined words.
QUARN_HANDLER(quarnCommandCall) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (CommandEntry* entry = quarnGetCommand(interp, argv[1]); entry && entry->flags != 0) {
    CommandHandler handler = entry->handler;
    void* data = entry->private_data.get();  // kept alive by the running call
    return handler(interp, argc - 1, argv + 1, data) == RC_ERROR ? RC_ERROR : RC_OK;
  }
  std::string script;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) script += ' ';
    script += argv[i];
  }
  if (script.empty()) {
    quarnError(interp, "call: Error calling command\r\n");
    return RC_ERROR;
  }
  return quarnEval(interp, script);
}

// gosub name: runs a procedure without arguments; its return is absorbed.
QUARN_HANDLER(quarnCommandGosub) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  CommandEntry* entry = quarnGetCommand(interp, argv[1]);
  if (!entry || entry->flags == 0 || entry->name != argv[1]) {
    quarnError(interp, "%s: '%s' is not a valid proc\r\n", argv[0].c_str(), argv[1].c_str());
    return RC_ERROR;
  }
  CommandHandler handler = entry->handler;
  void* data = entry->private_data.get();
  ReturnCode code = handler(interp, 1, argv + 1, data);
  return code == RC_RETURN ? RC_OK : code;
}

QUARN_HANDLER(quarnCommandGoto) {
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  quarnSetResult(interp, argv[1]);
  return RC_GOTO;
}

// sleep ms: a negative duration sleeps 0 ms. Events queued by `after` run as they fall
// due; one that fails ends the sleep with its code.
QUARN_HANDLER(quarnCommandSleep) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const int64_t ms = dec_to_int64(argv[1]);
  if (ReturnCode code = wait_running_events(interp, ms > 0 ? ms : 0); code != RC_OK) return code;
  return quarnSetResult(interp, "1");
}

// . text ?-var?: the first character of text, or of the variable named text.
QUARN_HANDLER(quarnCommandDot) {
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string_view text = argv[1];
  if (argc > 2 && argv[2] == "-var")
    if (Var* var = quarnGetVar(interp, argv[1])) text = var->value;
  return quarnSetResult(interp, text.substr(0, 1));
}
