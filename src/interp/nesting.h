// Bounds on evaluation: the one nesting bound shared by quarnEval and every recursive reader
// (variable references, subscripts, brackets, the preprocessor, the expression parser), so a
// hostile script ends with one clear error, and an optional cap on evaluation steps.
#pragma once

#include <csignal>
#include <cstdint>

#include "interp/interp.h"

// Deepest nesting of quarnEval calls and reader levels together; far above the
// procedure-level limit and safe on the interpreter thread's 256 MiB stack.
constexpr int kMaxEvalDepth = 20000;

// Levels currently entered (quarnEval calls plus reader levels).
extern int32_t quarn_eval_depth;

// True when `extra` more levels still fit under kMaxEvalDepth.
inline bool quarnNestingRoom(int64_t extra) { return extra <= kMaxEvalDepth - quarn_eval_depth; }

// One level of nesting, held for the life of a recursive call. Check ok() first: a level
// that did not fit is not counted.
class NestingLevel {
 public:
  NestingLevel() : ok_(quarn_eval_depth < kMaxEvalDepth) {
    if (ok_) ++quarn_eval_depth;
  }
  ~NestingLevel() {
    if (ok_) --quarn_eval_depth;
  }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

// A cap on the work of one run, for a host that must stop endless scripts (the fuzzing
// harness): each quarnEval call spends one step, and with none left quarnEval returns
// RC_EXIT at once, so every loop and body ends. Negative (the default): no cap.
extern int64_t quarn_eval_budget;

// Set by a host's Ctrl-C handler (the interactive shell): every quarnEval call then fails with
// "Interrupted" until the host clears it, so the running command ends and the prompt returns.
extern volatile std::sig_atomic_t quarn_interrupted;
inline constexpr char kInterruptedMessage[] = "Interrupted\r\n";

// Reports "eval: Nesting too deep (more than N levels)" and returns RC_ERROR.
ReturnCode quarnNestingTooDeep(Interp* interp);
