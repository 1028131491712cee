// The choice command: ? condition then ?:? else.
#include "control/condition.h"
#include "expr/command_util.h"
#include "expr/commands.h"

// The condition is evaluated as `if` evaluates its own (a script, or an expression in
// expression mode) and is true when its leading floating-point number is not 0.
QUARN_HANDLER(quarnCommandChoice) {
  QUARN_MARK();
  if (argc < 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  interp->last_subst_code = 0;
  bool truth = false;
  ReturnCode code = eval_condition(interp, argv[1], TruthRule::If, truth);
  if (code != RC_OK) return code;  // the condition's text stays as the result
  if (interp->result.empty()) return RC_OK;
  const std::string& chosen = truth ? argv[2] : (argc >= 5 && argv[3] == ":" ? argv[4] : argv[3]);
  return quarnEval(interp, chosen);
}
