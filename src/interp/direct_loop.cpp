#include "interp/direct_loop.h"

#include "interp/direct_ops.h"
#include "interp/eval.h"
#include "interp/nesting.h"
#include "interp/options.h"
#include "interp/plain_command.h"

DirectLoop::DirectLoop(Interp* interp, std::initializer_list<const RepeatedScript*> pieces, int test)
    : interp_(interp), test_(test) {
  for (const RepeatedScript* piece : pieces)
    if (count_ < kMaxPieces) pieces_[count_++].script = piece;
}

// Each piece's instruction at the registry's present generation; false while a piece has not
// run yet or its site has not chosen one.
bool DirectLoop::resolve() {
  for (int i = 0; i < count_; ++i) {
    Piece& piece = pieces_[i];
    piece.first = nullptr;
    if (piece.script->text().empty() && i != test_) continue;
    const CompiledScript* compiled = piece.script->compiled();
    if (!compiled) return false;
    if (!compiled->lone_plain) {
      hopeless_ = true;
      return false;
    }
    const ScriptStep* first = compiled->steps.data();
    const int argc = first->plain_command - 1;
    const ScriptStep& end = first[argc];
    if (end.site_generation != interp_->command_generation || end.direct <= DirectOp::None || !end.site_entry ||
        (i == test_ && !is_integer_op(end.direct)))
      return false;
    piece = {piece.script, compiled, first, end.direct, static_cast<uint8_t>(argc), end.is_set_site};
  }
  return true;
}

// The rounds themselves: kEnded or the piece to go on with, as run() returns them.
int DirectLoop::run_rounds(ResultLater& result, Tally& tally) {
  for (;;) {
    if (quarn_interrupted) return 0;  // the full path reports it
    for (int k = 0; k < count_; ++k) {
      const Piece& piece = pieces_[k];
      if (!piece.first) continue;
      if (!run_direct(interp_, piece.first, piece.op, piece.argc, PartWords{interp_, *piece.compiled, piece.first},
                      result))
        return k;
      ++tally.ran;
      tally.reset_type = tally.reset_type || !piece.is_set;
      tally.last = &piece;
      if (k == test_ && result.number == 0) return kEnded;  // the condition's value: a flag or an integer
    }
  }
}

int DirectLoop::run_if_ready() {
  if (quarn_eval_budget >= 0 || !quarn_quick_forms || eval_hooks_on(interp_) ||
      quarn_options.expression_mode || quarn_eval_depth >= kMaxEvalDepth || !resolve())
    return 0;
  ResultLater result;
  Tally tally;
  const int stop = run_rounds(result, tally);
  if (tally.ran) {
    result.settle(interp_);
    interp_->command_serial += tally.ran;
    if (tally.reset_type) interp_->last_value_type = 0;
    if (quarn_eval_depth + 1 == quarn_offset_depth) quarn_top_command_offset = tally.last->first->start;
  }
  return stop;
}
