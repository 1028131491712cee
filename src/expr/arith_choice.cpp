// The choice command: ? condition then ?:? else.
#include "expr/command_util.h"
#include "expr/commands.h"
#include "expr/condition.h"

QUARN_HANDLER(quarnCommandChoice) {
  QUARN_MARK();
  if (argc < 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  interp->last_subst_code = 0;
  ReturnCode code = eval_condition(interp, argv[1]);
  if (code != RC_OK) return code;  // the condition's text stays as the result
  if (interp->result.empty()) return RC_OK;
  bool truth = read_float(interp->result) != 0;
  const std::string& chosen = truth ? argv[2] : (argc >= 5 && argv[3] == ":" ? argv[4] : argv[3]);
  return quarnEval(interp, chosen);
}
