#include "interp/direct_loop.h"

#include "interp/direct_ops.h"
#include "interp/direct_tree.h"
#include "interp/eval.h"
#include "interp/nesting.h"
#include "interp/options.h"
#include "interp/plain_command.h"

DirectLoop::DirectLoop(Interp* interp, std::initializer_list<const RepeatedScript*> pieces, int test, int body)
    : interp_(interp), test_(test), body_(body) {
  for (const RepeatedScript* piece : pieces)
    if (count_ < kMaxPieces) pieces_[count_++].script = piece;
}

// The body as a run of direct commands covering the whole script: false while it is not one
// (`idle_generation_` set when it will not be one before the registry changes).
bool DirectLoop::resolve_run(Piece& piece) {
  const CompiledScript& compiled = *piece.compiled;
  if (compiled.first_plain == CompiledScript::kNoStep) {
    hopeless_ = true;
    return false;
  }
  piece.commands = direct_run_at(interp_, compiled, compiled.first_plain);
  if (piece.commands->end_step == compiled.steps.size() && !piece.commands->instrs.empty()) return true;
  if (!piece.commands->undecided) idle_generation_ = interp_->command_generation;
  return false;
}

// Each piece's instructions at the registry's present generation; false while a piece has not
// run yet or a site has not chosen one.
bool DirectLoop::resolve() {
  for (int i = 0; i < count_; ++i) {
    Piece& piece = pieces_[i];
    const RepeatedScript* script = piece.script;
    piece = Piece();
    piece.script = script;
    if (script->text().empty() && i != test_) continue;
    piece.compiled = script->compiled();
    if (!piece.compiled) return false;
    if (!piece.compiled->lone_plain) {
      if (i == body_ && resolve_run(piece)) continue;
      hopeless_ = hopeless_ || i != body_;
      return false;
    }
    const ScriptStep* first = piece.compiled->steps.data();
    const int argc = first->plain_command - 1;
    const ScriptStep& end = first[argc];
    if (end.site_generation != interp_->command_generation || end.direct == DirectOp::Undecided) return false;
    if (end.direct == DirectOp::None || !end.site_entry || (i == test_ && !is_integer_op(end.direct))) {
      idle_generation_ = interp_->command_generation;
      return false;
    }
    piece.first = first;
    piece.op = end.direct;
    piece.argc = static_cast<uint8_t>(argc);
    piece.is_set = end.is_set_site;
  }
  return true;
}

// The rounds themselves: kEnded, or the piece to go on with (`stopped_at` the step where a
// body's run stopped in the middle, else 0).
int DirectLoop::run_rounds(ResultLater& result, Tally& tally, TreeEffects& trees, uint32_t& stopped_at) {
  const int32_t depth = quarn_eval_depth + 1;  // each piece's own evaluation
  for (;;) {
    if (quarn_interrupted) return 0;  // the full path reports it
    for (int k = 0; k < count_; ++k) {
      const Piece& piece = pieces_[k];
      if (piece.first) {
        if (!run_direct(interp_, piece.first, piece.op, piece.argc, PartWords{interp_, *piece.compiled, piece.first},
                        result))
          return k;
        ++tally.ran;
        tally.reset_type = tally.reset_type || !piece.is_set;
        tally.last_start = piece.first->start;
        if (k == test_ && result.number == 0) return kEnded;  // the condition's value: a flag or an integer
      } else if (piece.commands) {
        const DirectRun& run = *piece.commands;
        const uint32_t ran = run_direct_instrs(interp_, *piece.compiled, run, depth, result, trees);
        if (ran == 0) return k;
        const DirectInstr& last = run.instrs[ran - 1];
        tally.ran += ran;
        tally.reset_type = tally.reset_type || !last.all_set;
        tally.last_start = last.first->start;
        if (ran < run.instrs.size()) {
          stopped_at = run.instrs[ran].step;
          return k;
        }
      }
    }
  }
}

DirectLoop::Stop DirectLoop::run_if_ready() {
  if (quarn_eval_budget >= 0 || !quarn_quick_forms || eval_hooks_on(interp_) || quarn_options.expression_mode ||
      quarn_eval_depth >= kMaxEvalDepth || !resolve())
    return {};
  ResultLater result;
  Tally tally;
  TreeEffects trees;
  uint32_t stopped_at = 0;
  Stop stop{run_rounds(result, tally, trees, stopped_at)};
  if (tally.ran)
    settle_direct(interp_, result, tally.ran, tally.reset_type, trees, tally.last_start, quarn_eval_depth + 1);
  if (stopped_at) {  // the rest of the body, its first commands' result kept
    stop.finished = true;
    stop.code = pieces_[stop.from].script->run_rest(stopped_at);
  }
  return stop;
}
