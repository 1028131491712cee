// if cond body ?elseif cond body ...? ?else body?
#include "console/console.h"
#include "control/commands.h"
#include "control/condition.h"
#include "interp/compiled_script.h"
#include "support/ascii.h"

namespace {
// Complete clauses only: the words after the first body are elseif triples, then
// optionally "else body".
template <class Words>
bool complete_clauses(int argc, const Words& word, int& clause_end) {
  if (argc < 3) return false;
  const bool has_else = argc >= 5 && ascii_iequals(word(argc - 2), "else");
  clause_end = has_else ? argc - 2 : argc;
  return (clause_end - 3) % 3 == 0;
}

// The clauses of complete words: the first true condition's body runs, else the else body.
template <class Words>
ReturnCode run_clauses(Interp* interp, int argc, const Words& word, int clause_end) {
  bool truth = false;
  ReturnCode code = eval_condition(interp, word(1), TruthRule::If, truth);
  if (code != RC_OK) return code;
  if (truth) return quarnEval(interp, word(2));
  for (int i = 3; i < clause_end; i += 3) {
    if (!ascii_iequals(word(i), "elseif")) {
      ConsolePrintf("%s: expected 'elseif' / 'else': found '%s' as arg %i...\r\n", word(0).c_str(), word(i).c_str(), i);
      return RC_ERROR;
    }
    code = eval_condition(interp, word(i + 1), TruthRule::Elseif, truth);
    if (code != RC_OK) return code;
    if (truth) return quarnEval(interp, word(i + 2));
  }
  return clause_end < argc ? quarnEval(interp, word(argc - 1)) : RC_OK;
}

// The nesting counter raised while the quick form runs, as it is while a handler runs.
struct RunningHandler {
  RunningHandler() { ++quarn_nesting; }
  ~RunningHandler() { --quarn_nesting; }
  RunningHandler(const RunningHandler&) = delete;
  RunningHandler& operator=(const RunningHandler&) = delete;
};
}  // namespace

QUARN_HANDLER(quarnCommandIf) {
  QUARN_MARK();
  const auto word = [argv](int i) -> const Value& { return argv[i]; };
  int clause_end = 0;
  if (!complete_clauses(argc, word, clause_end)) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return run_clauses(interp, argc, word, clause_end);
}

// Complete clauses run on the words where they are held. A later word read from a variable is
// left to the handler: a condition may change or unset that variable, which the handler's
// copied words do not feel.
QUARN_QUICK(quarnQuickIf) {
  QUARN_MARK();
  const auto word = [argv](int i) -> const Value& { return argv[i]; };
  int clause_end = 0;
  if (!complete_clauses(argc, word, clause_end)) return false;
  if (argv.parts)
    for (int i = 2; i < argc; ++i)
      if (argv.parts[i].type == PT_VAR) return false;
  const RunningHandler running;
  code = run_clauses(interp, argc, word, clause_end);
  return true;
}
