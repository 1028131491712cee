// The rounds of a loop whose every piece (condition, body, step) is one plain command whose
// site chose a direct instruction, or nothing, run in one tight loop: what the pieces leave
// besides their effects (results, counts, offsets) is settled when the loop leaves it.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "interp/interp.h"

struct ResultLater;

class DirectLoop {
 public:
  // `pieces` in the order a round runs them; the one at `test` is the condition, an integer
  // instruction whose value 0 ends the loop. The pieces outlive this.
  DirectLoop(Interp* interp, std::initializer_list<const RepeatedScript*> pieces, int test);
  // Runs rounds from the first piece on for as long as every piece takes its direct
  // instruction, as the pieces' own runs would (each command one level deeper, counted, its
  // offset noted): kEnded when the condition ended the loop, else the index of the piece to
  // go on with through the full path (the pieces before it in that round have run), 0 at
  // once when the loop cannot run so.
  int run() { return hopeless_ ? 0 : run_if_ready(); }
  static constexpr int kEnded = -1;

 private:
  static constexpr int kMaxPieces = 3;
  struct Piece {
    const RepeatedScript* script = nullptr;
    const CompiledScript* compiled = nullptr;
    const ScriptStep* first = nullptr;  // null: an empty piece, which does nothing
    DirectOp op = DirectOp::None;
    uint8_t argc = 0;
    bool is_set = false;
  };
  // What the rounds run leaves, settled when they stop.
  struct Tally {
    uint64_t ran = 0;
    bool reset_type = false;  // a command other than `set` ran
    const Piece* last = nullptr;
  };
  int run_if_ready();
  bool resolve();
  int run_rounds(ResultLater& result, Tally& tally);

  Interp* interp_;
  Piece pieces_[kMaxPieces];
  int count_ = 0;
  int test_;
  bool hopeless_ = false;  // a piece is a script of another kind: it never runs so
};
