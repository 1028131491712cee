// while, do, for, break and continue.
#include "control/commands.h"
#include "control/condition.h"
#include "control/loop_body.h"
#include "interp/direct_loop.h"
#include "support/ascii.h"

namespace {
// These codes end any loop here with the code itself, even before a condition's truth is looked
// at.
bool is_abort(ReturnCode code) { return code == RC_ERROR || code == RC_EXIT || code == RC_STOP; }

// The parts of a do command: the forms "body cond", "body while|until cond",
// "while|until cond body".
struct DoForm {
  const Value* body;
  const Value* cond;
  bool until;
};

// Any count other than four words takes argv[1] as body and argv[2] as condition. With four words,
// a leading while/until puts the body last; otherwise only a middle word exactly "until" selects
// until, and any other middle word acts as while. Example: "do {incr i} until {$i>3}" gives body
// argv[1], condition argv[3], until true.
DoForm do_form(int argc, const Value* argv) {
  if (argc != 4) return {&argv[1], &argv[2], false};
  const bool lead_while = ascii_iequals(argv[1], "while");
  if (lead_while || ascii_iequals(argv[1], "until")) return {&argv[3], &argv[2], !lead_while};
  return {&argv[1], &argv[3], argv[2] == "until"};
}
}  // namespace

QUARN_HANDLER(quarnCommandWhile) {
  QUARN_MARK();
  if (argc != 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  RepeatedScript condition(interp, argv[1]), body(interp, argv[2]);
  DirectLoop direct(interp, {&condition, &body}, 0, 1);
  for (;;) {
    const DirectLoop::Stop stop = direct.run();  // the piece the full path goes on with
    if (stop.from == DirectLoop::kEnded) return RC_OK;
    if (stop.from == 0) {
      bool truth = false;
      ReturnCode code = eval_condition(interp, condition, TruthRule::While, truth);
      // Only aborting codes end the loop here; any other code from the condition leaves the
      // decision to truth.
      if (is_abort(code)) return code;
      if (!truth) return RC_OK;
    }
    ReturnCode out;
    // When the direct run already finished the body, its code is used rather than running the body
    // a second time.
    if (body_ends_loop(stop.finished ? stop.code : body.run(), out)) return out;
  }
}

QUARN_HANDLER(quarnCommandDo) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const DoForm form = do_form(argc, argv);
  for (;;) {
    ReturnCode code = quarnEval(interp, *form.body);
    if (is_abort(code) || code == RC_RETURN) return code;
    // A goto, like break, ends the loop quietly; the goto itself does not reach the caller.
    if (code == RC_BREAK || code == RC_GOTO) return RC_OK;
    if (code == RC_CONTINUE) continue;
    bool truth = false;
    code = eval_condition(interp, *form.cond, TruthRule::Count, truth);
    if (is_abort(code)) {
      quarnSetResult(interp, "0");
      return code;
    }
    // A while loop stops once the condition is false, an until loop once it is true; either way
    // the result is "1".
    if (truth == form.until) return quarnSetResult(interp, "1");
    if (code == RC_RETURN || code == RC_BREAK || code == RC_GOTO) return RC_OK;
  }
}

QUARN_HANDLER(quarnCommandFor) {
  QUARN_MARK();
  if (argc != 5) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // An empty condition counts as true, so the loop runs until its body or next script ends it.
  const Value cond = argv[2].empty() ? Value("1") : argv[2];
  if (quarnEval(interp, argv[1]) != RC_OK) {
    quarnError(interp, "for: Failed to initialise for {%s}\r\n", argv[1].c_str());
    return RC_ERROR;
  }
  RepeatedScript body(interp, argv[4]), next(interp, argv[3]), condition(interp, cond);
  DirectLoop direct(interp, {&body, &next, &condition}, 2, 0);
  for (;;) {
    const DirectLoop::Stop stop = direct.run();  // the piece the full path goes on with
    if (stop.from == DirectLoop::kEnded) return RC_OK;
    ReturnCode out;
    // stop.from names the piece to resume at, in the order body, next, condition: 0 runs all
    // three, 1 skips the body, 2 only tests the condition.
    if (stop.from == 0 && body_ends_loop(stop.finished ? stop.code : body.run(), out)) return out;
    if (stop.from <= 1 && next.run() != RC_OK) {
      quarnError(interp, "for: Error processing arg 3 (%s)\r\n", argv[3].c_str());
      return RC_ERROR;
    }
    bool truth = false;
    ReturnCode code = eval_condition(interp, condition, TruthRule::Count, truth);
    // Unlike while, any code other than RC_OK from the condition ends the loop with that code.
    if (code != RC_OK) return code;
    if (!truth) return RC_OK;
  }
}

// break and continue.
QUARN_HANDLER(quarnCommandBreak) { return argv[0] == "continue" ? RC_CONTINUE : RC_BREAK; }
