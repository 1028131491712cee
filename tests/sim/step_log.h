// Logs the box's steps by wrapping script procedures (and rnd) with recording commands:
// each call is logged with its nesting depth, then the original runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct Interp;

struct LoggedCall {
  int depth;         // 0 for calls made outside any wrapped command
  std::string text;  // the words as called; rnd adds " = " and its result
};

class StepLog {
 public:
  // Renames each named command out of the way and puts a recording command in its place.
  StepLog(Interp* interp, const std::vector<std::string>& names);
  // The calls made at one depth, in order, in the notation of the timetable: a random
  // wait (rnd then snooze, or snooze_between) is "w LOW-HIGH", a fixed one "w MS".
  std::vector<std::string> steps(int depth) const;
  const std::vector<LoggedCall>& calls() const;

  struct State {
    std::vector<LoggedCall> calls;
    int depth = 0;
  };

 private:
  std::shared_ptr<State> state_;
};

// Every procedure a movement is written in, plus rnd.
const std::vector<std::string>& BoxStepNames();
// Splits "a; b; c" into its steps.
std::vector<std::string> SplitSteps(const std::string& text);
// Joins steps as "a; b; c".
std::string JoinSteps(const std::vector<std::string>& steps);
