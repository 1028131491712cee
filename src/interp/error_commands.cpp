// catch, try and error.
#include <string>

#include "support/numbers.h"
#include "interp/commands.h"
#include "interp/interp.h"
#include "interp/options.h"

// The script word is required; the third word, when present, is always taken as the variable name,
// and "-quiet" is looked for from the third word onward.
ReturnCode quarnCommandCatch(Interp* interp, int argc, Value* argv, void*) {
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const Value* var = argc >= 3 ? &argv[2] : nullptr;
  bool quiet = false;
  for (int i = 2; i < argc; ++i)
    if (argv[i] == "-quiet") quiet = true;
  // The variable is cleared before the script runs, so a script that succeeds with an empty result
  // leaves it empty.
  if (var) set_var(interp, *var, "");
  // a catch in a loop finds the global variables once
  thread_local VarSlot info_slot, code_slot, line_slot;
  const Value& zero = interp->flag_texts[0];
  // errorInfo is reset to an empty value, and errorCode and errorLine to the interpreter's text
  // for flag 0.
  set_var_slot(interp, "::errorInfo", Value(), info_slot);
  set_var_slot(interp, "::errorCode", zero, code_slot);
  set_var_slot(interp, "::errorLine", zero, line_slot);
  if (quiet) quarn_options.suppress_once = true;
  const Value script = argv[1];  // the words may change while the script runs
  int code = quarnEval(interp, script);
  // Cleared however the script ended, so that the next error after this catch is reported as
  // usual; quarnError also clears it when it swallows one report.
  quarn_options.suppress_once = false;
  const Value copy = interp->result;  // shared: a number's text is written only if a variable needs it
  // On failure errorMsg takes the result, and an empty result gives the variable a fixed message
  // instead. On success the variable is written only when the result is not empty. In both cases
  // the command's result is the return code as text.
  if (code != RC_OK) {
    set_var_value(interp, "::errorMsg", copy);
    if (var && copy.empty()) set_var(interp, *var, "catch: Exception trapped setting variable arg");
    else if (var) set_var_value(interp, *var, copy);
  } else if (var && !copy.empty()) {
    set_var_value(interp, *var, copy);
  }
  return quarnSetResult(interp, std::to_string(code));
}

// The words are body, the literal "catch", then the handler; "-quiet" is looked for from the fifth
// word onward.
ReturnCode quarnCommandTry(Interp* interp, int argc, Value* argv, void*) {
  if (argc < 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (argv[2] != "catch") {
    quarnError(interp, "%s: Error: Syntax is: try {code} catch {code}\r\n", argv[0].c_str());
    return RC_ERROR;
  }
  bool quiet = false;
  for (int i = 4; i < argc; ++i)
    if (argv[i] == "-quiet") quiet = true;
  // These names carry no "::", unlike those catch and error write.
  set_var(interp, "errorInfo", "");
  set_var(interp, "errorCode", "0");
  set_var(interp, "errorLine", "0");
  std::string body = argv[1], handler = argv[3];
  quarn_options.suppress_once = quiet;
  int code = quarnEval(interp, body);
  // The handler runs only for RC_ERROR or RC_STOP; any other code from the body, such as break or
  // return, is passed through unchanged. The quiet flag is set again because the body's error
  // report may have used it up.
  if (code == RC_ERROR || code == RC_STOP) {
    quarn_options.suppress_once = quiet;
    code = quarnEval(interp, handler);
  }
  quarn_options.suppress_once = false;
  return code;
}

ReturnCode quarnCommandError(Interp* interp, int argc, Value* argv, void*) {
  if (argc < 2 || argc > 5) return quarnArgError(interp, argc, argv, argv[0].c_str());
  set_var(interp, "::errorMsg", argv[1]);
  if (argc > 2) set_var(interp, "::errorInfo", argv[2]);
  if (argc > 3) set_var(interp, "::errorCode", argv[3]);
  if (argc > 4) set_var(interp, "::errorLine", argv[4]);
  quarnSetResult(interp, argv[1]);
  // With a fourth word present, that errorCode word, read as a decimal number, becomes the return
  // code; otherwise the command fails with RC_ERROR.
  return argc > 3 ? dec_to_int32(argv[3]) : RC_ERROR;
}
