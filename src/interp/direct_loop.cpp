#include "interp/direct_loop.h"

#include "interp/direct_ops.h"
#include "interp/error_place.h"
#include "interp/direct_tree.h"
#include "interp/eval.h"
#include "interp/nesting.h"
#include "interp/options.h"
#include "interp/plain_command.h"

QuickHandler quarn_if_quick = nullptr;

namespace {
// How many times a loop looks again for a guard whose condition or body has not run yet.
constexpr int kGuardWaits = 8;

// The run that is the whole of a kept script and one instruction: null when it is not one.
std::shared_ptr<const DirectRun> lone_instruction(const Interp* interp, const CompiledScript& script) {
  if (script.first_plain == CompiledScript::kNoStep) return nullptr;
  std::shared_ptr<const DirectRun> run = direct_run_at(interp, script, script.first_plain);
  if (run->instrs.size() != 1 || run->end_step != script.steps.size()) return nullptr;
  return run;
}
}  // namespace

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

// A body that is a guard, `if {condition} {body}` with both literal, each the whole of its kept
// script and one direct instruction (the condition's an integer one or `string equal`, whose
// value is a flag or an integer); false while it is not one (for good, or until the registry
// changes, unless its scripts have not run yet).
bool DirectLoop::resolve_guard(Piece& piece) {
  const CompiledScript& compiled = *piece.compiled;
  const ScriptStep* first = compiled.steps.data();
  if (first->plain_command != 4 || first[1].type == PT_VAR || first[2].type == PT_VAR) {
    idle_generation_ = interp_->command_generation;
    return false;
  }
  const Value& test_text = literal_of(compiled, first[1]);
  const Value& then_text = literal_of(compiled, first[2]);
  const CompiledScript* test = kept_compiled_script(test_text);
  const CompiledScript* then = kept_compiled_script(then_text);
  if (!test || !then) {  // not run yet: looked for again a few times
    hopeless_ = ++guard_waits_ > kGuardWaits;
    return false;
  }
  std::shared_ptr<const DirectRun> test_run = lone_instruction(interp_, *test);
  std::shared_ptr<const DirectRun> then_run = lone_instruction(interp_, *then);
  const bool flag_test = test_run && (is_integer_op(test_run->instrs[0].op) || test_run->instrs[0].op == DirectOp::TextEqual);
  if (!flag_test || !then_run) {
    hopeless_ = ++guard_waits_ > kGuardWaits;
    return false;
  }
  piece.first = first;
  piece.test = test;
  piece.test_run = std::move(test_run);
  piece.then = then;
  piece.then_run = std::move(then_run);
  piece.then_text = &then_text;
  return true;
}

// Each piece's instructions at the registry's present generation (kept until it changes: a
// piece's compiled script, once kept, and its sites' choices stay till then); false while a
// piece has not run yet or a site has not chosen one.
bool DirectLoop::resolve() {
  if (resolved_ && resolved_generation_ == interp_->command_generation) return true;
  resolved_ = false;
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
    if (i == body_ && end.direct == DirectOp::None && end.site_entry && end.site_entry->quick == quarn_if_quick &&
        quarn_if_quick) {
      if (resolve_guard(piece)) continue;
      return false;
    }
    if (end.direct == DirectOp::None || !end.site_entry || (i == test_ && !is_integer_op(end.direct))) {
      idle_generation_ = interp_->command_generation;
      return false;
    }
    piece.first = first;
    piece.op = end.direct;
    piece.argc = static_cast<uint8_t>(argc);
    piece.is_set = end.is_set_site;
  }
  resolved_ = true;
  resolved_generation_ = interp_->command_generation;
  return true;
}

// The rounds themselves: kEnded, or the piece to go on with (`stopped_at` the step where a
// body's run stopped in the middle, else 0).
int DirectLoop::run_rounds(ResultLater& result, Tally& tally, TreeEffects& trees, uint32_t& stopped_at,
                           bool& guard_body_left) {
  const int32_t depth = quarn_eval_depth + 1;  // each piece's own evaluation
  for (;;) {
    if (quarn_interrupted) return first();  // the full path reports it
    if (feeder_) {
      const LoopFeeder::Feed feed = feeder_->next();
      if (feed == LoopFeeder::Feed::Ended) return kEnded;
      if (feed == LoopFeeder::Feed::Declined) return kFeed;
    }
    for (int k = 0; k < count_; ++k) {
      const Piece& piece = pieces_[k];
      if (piece.test) {
        const GuardRan ran = run_guard(piece, depth, result, tally, trees);
        if (ran == GuardRan::Declined) return k;
        if (ran == GuardRan::BodyLeft) {
          guard_body_left = true;
          return k;
        }
      } else if (piece.first) {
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
      quarn_eval_depth + 2 >= kMaxEvalDepth || !resolve())
    return {first()};
  ResultLater result;
  Tally tally;
  TreeEffects trees;
  uint32_t stopped_at = 0;
  bool guard_body_left = false;
  Stop stop{run_rounds(result, tally, trees, stopped_at, guard_body_left)};
  if (tally.ran)
    settle_direct(interp_, result, tally.ran, tally.reset_type, trees, tally.last_start, quarn_eval_depth + 1);
  if (stopped_at) {  // the rest of the body, its first commands' result kept
    stop.finished = true;
    stop.code = pieces_[stop.from].script->run_rest(stopped_at);
  } else if (guard_body_left) {
    stop.finished = true;
    stop.code = finish_guard(pieces_[stop.from]);
  }
  return stop;
}

// A guard's round: the `if` and its condition (one level below the pieces' own) counted once
// the condition took, then its body when the condition holds. Declined: nothing ran; BodyLeft:
// the condition ran and held, and the body declined (the full path runs it).
DirectLoop::GuardRan DirectLoop::run_guard(const Piece& piece, int32_t depth, ResultLater& result, Tally& tally,
                                           TreeEffects& trees) {
  if (run_direct_instrs(interp_, *piece.test, *piece.test_run, depth + 1, result, trees) == 0)
    return GuardRan::Declined;
  tally.ran += 2;
  tally.reset_type = true;
  tally.last_start = piece.first->start;
  trees.note(depth + 1, piece.test_run->instrs[0].first->start);
  if (result.number == 0) return GuardRan::Ran;  // a flag or an integer
  if (run_direct_instrs(interp_, *piece.then, *piece.then_run, depth + 1, result, trees) == 0)
    return GuardRan::BodyLeft;
  ++tally.ran;
  trees.note(depth + 1, piece.then_run->instrs[0].first->start);
  return GuardRan::Ran;
}

// A guard's body through the full path after its condition held, as the `if` runs it from the
// loop body's script: that script's evaluation one level down with its site linked, the
// nesting counter raised as for a handler.
ReturnCode DirectLoop::finish_guard(const Piece& piece) {
  NestingLevel level;
  if (!level.ok()) return quarnNestingTooDeep(interp_);
  RunningSite site(piece.compiled->text, piece.first->start, interp_->frame);
  ++quarn_nesting;
  ReturnCode code = quarnEval(interp_, *piece.then_text);
  --quarn_nesting;
  site.ended(code);
  if (code == RC_RETURN && quarn_nesting == 0) code = RC_OK;  // `return` ends the outermost script quietly
  return code;
}
