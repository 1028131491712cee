// if cond body ?elseif cond body ...? ?else body?
#include "console/console.h"
#include "control/commands.h"
#include "control/condition.h"
#include "support/ascii.h"

namespace {
// Complete clauses only: the words after the first body are elseif triples, then
// optionally "else body".
bool complete_clauses(int argc, const Value* argv, int& clause_end) {
  if (argc < 3) return false;
  const bool has_else = argc >= 5 && ascii_iequals(argv[argc - 2], "else");
  clause_end = has_else ? argc - 2 : argc;
  return (clause_end - 3) % 3 == 0;
}
}  // namespace

QUARN_HANDLER(quarnCommandIf) {
  QUARN_MARK();
  int clause_end = 0;
  if (!complete_clauses(argc, argv, clause_end)) return quarnArgError(interp, argc, argv, argv[0].c_str());
  bool truth = false;
  ReturnCode code = eval_condition(interp, argv[1], TruthRule::If, truth);
  if (code != RC_OK) return code;
  if (truth) return quarnEval(interp, argv[2]);
  for (int i = 3; i < clause_end; i += 3) {
    if (!ascii_iequals(argv[i], "elseif")) {
      ConsolePrintf("%s: expected 'elseif' / 'else': found '%s' as arg %i...\r\n", argv[0].c_str(), argv[i].c_str(), i);
      return RC_ERROR;
    }
    code = eval_condition(interp, argv[i + 1], TruthRule::Elseif, truth);
    if (code != RC_OK) return code;
    if (truth) return quarnEval(interp, argv[i + 2]);
  }
  return clause_end < argc ? quarnEval(interp, argv[argc - 1]) : RC_OK;
}
