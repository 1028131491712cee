// The shared nesting counter and its report.
#include "interp/nesting.h"

int32_t quarn_eval_depth = 0;
int64_t quarn_eval_budget = -1;
volatile std::sig_atomic_t quarn_interrupted = 0;

namespace {
const char* const kTooDeep = "eval: Nesting too deep (more than %d levels)\r\n";
}

// Fills kTooDeep's %d with kMaxEvalDepth, so the report names the bound; callers pass the returned
// RC_ERROR on.
ReturnCode quarnNestingTooDeep(Interp* interp) {
  quarnError(interp, kTooDeep, kMaxEvalDepth);
  return RC_ERROR;
}
