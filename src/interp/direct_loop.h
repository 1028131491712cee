// The rounds of a loop whose every piece (condition, body, step) is a script of plain commands
// whose sites chose direct instructions (the condition and step one such command), or
// nothing, run in one tight loop: what the pieces leave besides their effects (results,
// counts, offsets) is settled when the loop leaves it. The body may also be a guard, one
// `if {condition} {body}` whose condition and body are each one such command.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "interp/interp.h"

struct DirectRun;
struct ResultLater;
struct TreeEffects;

// The quick form of `if`, which a guard body is run as (set when `if` is registered).
extern QuickHandler quarn_if_quick;

// What a loop without a condition (`foreach`) does at the start of each round.
class LoopFeeder {
 public:
  enum class Feed { Fed, Ended, Declined };
  // Gives the round's values directly: Ended when no round is left; Declined, with nothing
  // changed, leaves the round to the full path.
  virtual Feed next() = 0;

 protected:
  ~LoopFeeder() = default;
};

class DirectLoop {
 public:
  // `pieces` in the order a round runs them; the one at `test` is the condition, an integer
  // instruction whose value 0 ends the loop; the one at `body` may be a run of commands. The
  // pieces outlive this.
  DirectLoop(Interp* interp, std::initializer_list<const RepeatedScript*> pieces, int test, int body);

  // Where the rounds stopped: `from` is kEnded when the condition ended the loop, else the
  // piece to go on with through the full path (the pieces before it in that round have run),
  // 0 at once when the loop cannot run so. `finished`: the body stopped in the middle (or a
  // guard's body declined after its condition took) and was finished through the full path,
  // with `code`; the loop goes on after it.
  struct Stop {
    int from = 0;
    bool finished = false;
    ReturnCode code = RC_OK;
  };
  static constexpr int kEnded = -1;
  static constexpr int kFeed = -2;  // the feeder declined: the full path starts the round
  static constexpr int kNoTest = -1;  // as `test`: the feeder alone ends the loop
  // Starts each round with `feeder` (which outlives this); `from` is then kFeed, not 0, when
  // the loop cannot run so.
  void feed_with(LoopFeeder* feeder) { feeder_ = feeder; }
  // Runs rounds from the first piece on for as long as every command takes its direct
  // instruction, as the pieces' own runs would (each command one level deeper, counted, its
  // offset noted).
  Stop run() {
    return hopeless_ || idle_generation_ == interp_->command_generation ? Stop{first()} : run_if_ready();
  }

 private:
  static constexpr int kMaxPieces = 3;
  struct Piece {
    const RepeatedScript* script = nullptr;
    const CompiledScript* compiled = nullptr;
    const ScriptStep* first = nullptr;  // a single command; null for a run or an empty piece
    DirectOp op = DirectOp::None;
    uint8_t argc = 0;
    bool is_set = false;
    std::shared_ptr<const DirectRun> commands;  // a run of commands (the body only)
    // A guard (the body only; `first` is then its `if`): its condition's and body's scripts and
    // their one instruction each, and the body's text for the full path.
    const CompiledScript* test = nullptr;
    std::shared_ptr<const DirectRun> test_run;
    const CompiledScript* then = nullptr;
    std::shared_ptr<const DirectRun> then_run;
    const Value* then_text = nullptr;
  };
  enum class GuardRan { Declined, Ran, BodyLeft };
  // What the rounds run leaves, settled when they stop.
  struct Tally {
    uint64_t ran = 0;
    bool reset_type = false;  // a command other than `set` ran
    uint32_t last_start = 0;  // the last command's offset
  };
  Stop run_if_ready();
  bool resolve();
  bool resolve_run(Piece& piece);
  bool resolve_guard(Piece& piece);
  GuardRan run_guard(const Piece& piece, int32_t depth, ResultLater& result, Tally& tally, TreeEffects& trees);
  ReturnCode finish_guard(const Piece& piece);
  int run_rounds(ResultLater& result, Tally& tally, TreeEffects& trees, uint32_t& stopped_at, bool& guard_body_left);

  Interp* interp_;
  Piece pieces_[kMaxPieces];
  int count_ = 0;
  int test_;
  int body_;
  bool hopeless_ = false;  // a piece is a script of another kind: it never runs so
  int guard_waits_ = 0;    // resolutions that found a guard's scripts not yet run
  LoopFeeder* feeder_ = nullptr;
  // Where the full path starts a round.
  int first() const { return feeder_ ? kFeed : 0; }
  // The registry generation at which a site chose otherwise: the loop does not run so until
  // the registry changes.
  uint64_t idle_generation_ = 0;
  // The generation the pieces were last resolved at, when that took: a loop whose rounds go
  // through the full path now and then resolves them once, not on every round.
  bool resolved_ = false;
  uint64_t resolved_generation_ = 0;
};
