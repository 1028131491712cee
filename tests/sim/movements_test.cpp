// Every train movement, run on the virtual clock: its steps in the timetable's order
// (waits with their ranges, bells, levers, indicators, track circuits, describer and
// block instrument), and the box back at rest afterwards.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sim/rest_screen.h"
#include "sim/sim_session.h"
#include "sim/step_log.h"

namespace {
// One movement: the call with its train codes, and the steps it is expected to log.
struct MovementCase {
  const char* call;
  const char* steps;  // the calls the movement makes itself, "; " between them
};

// The steps follow from the codes passed in. up_main 9T33 receives bell class 9 from the code's
// first character and sends describe 9T33. down_main 6F74 sends class 6. shunt_soo 0F00 rings
// class 0 but describes the train as 0S00. Waits are listed with the range they are given, as in w
// 2000-3000.
const MovementCase kMovements[] = {
    {"up_main 9T33",
     "ring 1; w 2000-3000; bellcode_receive 9; w 1000; block_indicator_lc_up; increment_total; w 10000-15000; "
     "ring 2; w 1000-2000; block_indicator_tol_up; w 1000-2000; describe_send 9T33; w 2000-4000; "
     "indicator_reverse_12; w 4000-10000; t618_occupied; w 5000-15000; t619_occupied; w 6000-8000; t618_clear; "
     "w 2000-4000; t621_occupied; w 5000-7000; t619_clear; w 5000-10000; crossing_clear; w 2000; ring 1; w 2000; "
     "ring 2-1; block_indicator_normal_up; w 10000-20000; t621_clear; w 2000; check_tamper_up 9T33; w 3000"},
    {"down_main 6F74",
     "describe_receive 6F74; increment_total; w 2000-10000; ring 1; w 1000-2000; bellcode_send 6; w 1000-2000; "
     "block_indicator_lc_down; w 4000-10000; t610_occupied; w 5000-7000; indicator_reverse_4; t613_occupied; "
     "w 4000-6000; t610_clear; w 5000-8000; t614_occupied; w 5000; t615_occupied; w 1000-4000; ring 2; "
     "w 1000-3000; block_indicator_tol_down; w 3000; t613_clear; w 5000; t614_clear; w 5000; crossing_clear; "
     "t615_clear; w 2000-4000; indicator_normal_9; w 8000-11000; ring 1; w 2000; ring 2-1; w 1000; "
     "block_indicator_normal_down; w 3000"},
    {"down_following 6F74 9T42",
     "describe_receive 6F74; increment_total; w 3000-10000; ring 1; w 2000; bellcode_send 6; "
     "block_indicator_lc_down; w 2000-7000; t610_occupied; w 5000-7000; indicator_reverse_4; w 5000-8000; "
     "t613_occupied; w 3000-6000; t610_clear; w 4000-10000; t614_occupied; w 5000; t615_occupied; w 1000-3000; "
     "ring 2; w 1000; block_indicator_tol_down; w 3000; t613_clear; w 2000; describe_receive 9T42; "
     "increment_total; w 3000-6000; t610_occupied; w 2000-4000; t614_clear; crossing_clear; w 5000; t615_clear; "
     "w 3000; t613_occupied; w 5000-8000; t610_clear; w 8000-15000; ring 1; ring 2-1; w 1000; "
     "block_indicator_normal_down; w 1000; ring 1; bellcode_send 9; block_indicator_lc_down; w 1000-3000; "
     "indicator_reverse_4; w 6000-8000; t614_occupied; w 4000; t615_occupied; w 1000-4000; ring 2; w 1000-3000; "
     "block_indicator_tol_down; w 3000; t613_clear; w 3000; t614_clear; crossing_clear; w 5000; t615_clear; "
     "w 2000-4000; indicator_normal_9; w 8000-10000; ring 1; ring 2-1; w 1000-2000; block_indicator_normal_down"},
    {"down_branch 0T53",
     "describe_receive 0T53; increment_total; w 5000-20000; t610_occupied; w 5000-7000; indicator_reverse_8; "
     "w 20000; t613_occupied; w 5000-9000; t614_occupied; w 1000-4000; t610_clear; w 5000; t615_occupied; "
     "w 5000; tc4_occupied; w 10000; t613_clear; w 5000; t614_clear; w 4000; crossing_clear; w 5000; t615_clear; "
     "w 5000; indicator_normal_9; w 3000; indicator_normal_10; w 1000; tc4_clear; w 3000"},
    {"up_down_main 6D22 7T87",
     "ring 1; w 2000; bellcode_receive 7; w 1000-2000; block_indicator_lc_up; increment_total; w 10000-12000; "
     "ring 2; w 1000-2000; block_indicator_tol_up; w 1000-4000; describe_send 7T87; w 4000-7000; "
     "indicator_reverse_12; w 4000-10000; t618_occupied; w 5000-10000; t619_occupied; w 2000-8000; "
     "describe_receive 6D22; increment_total; w 2000-4000; t618_clear; ring 1; w 2000; bellcode_send 6; "
     "w 1000-2000; block_indicator_lc_down; w 1000-2000; t610_occupied; w 1000-2000; t621_occupied; w 2000-3000; "
     "indicator_reverse_4; w 4000-8000; t613_occupied; w 1000; t619_clear; w 1000; ring 1; w 2000; ring 2-1; "
     "w 1000-3000; block_indicator_normal_up; w 3000-5000; t610_clear; w 5000-8000; t614_occupied; w 2000-3000; "
     "t615_occupied; w 1000-2000; ring 2; w 1000-2000; block_indicator_tol_down; w 1000; t613_clear; "
     "w 3000-5000; t614_clear; w 4000; crossing_clear; w 4000; w 5000; t615_clear; w 3000; indicator_normal_9; "
     "w 2000-6000; t621_clear; w 2000-6000; check_tamper_up 7T87; w 4000-6000; ring 1; w 2000; ring 2-1; "
     "w 1000-2000; block_indicator_normal_down; w 3000"},
    {"shunt_soo 0F00",
     "ring 1; w 2000; bellcode_receive 0; w 1000; block_indicator_lc_up; increment_total; w 7000-10000; ring 2; "
     "block_indicator_tol_up; w 6000-12000; t618_occupied; w 4000-6000; describe_send 0S00; w 2000-10000; "
     "indicator_reverse_12; w 3000-10000; t619_occupied; w 1000-3000; t618_clear; w 10000; t621_occupied; "
     "w 5000-10000; t619_clear; w 3000; crossing_clear; w 8000-12000; crossing_demand; w 2000; lever_reverse 3; "
     "w 3000; indicator_reverse_9; w 2000; lever_reverse 7; w 1000-3000; w 1000; lever_reverse 5; ring 1; "
     "w 1000; bellcode_send 0; w 1000; block_indicator_lc_down; w 5000-10000; t619_occupied; w 1000-3000; ring 2; "
     "w 1000; block_indicator_tol_down; w 1000-3000; t615_occupied; w 5000-10000; t621_clear; w 1000-3000; "
     "t619_clear; w 3000-5000; t615_clear; w 2000-4000; crossing_clear; w 3000; lever_normal 5; w 4000; "
     "lever_normal 7; w 2000; indicator_normal_9; w 3000; ring 1; w 2000; ring 2-1; w 1000-3000; "
     "block_indicator_normal_up; w 2000-3000; indicator_normal_10; w 2000-3000; undescribe_send; w 8000-12000; "
     "ring 1; w 1000; ring 2-1; w 1000-2000; block_indicator_normal_down"},
    {"shunt_soo_to_quillby 0F00",
     "ring 1; w 2000; bellcode_receive 0; w 1000; block_indicator_lc_up; increment_total; w 7000-10000; ring 2; "
     "w 1000; block_indicator_tol_up; w 6000-12000; t618_occupied; w 4000-6000; describe_send 0S00; "
     "w 2000-10000; indicator_reverse_12; w 3000-10000; t619_occupied; w 1000-3000; t618_clear; w 10000; "
     "t621_occupied; w 5000-10000; t619_clear; crossing_clear; w 10000-15000; crossing_demand; lever_reverse 3; "
     "w 2000; indicator_reverse_10; w 1000-3000; indicator_reverse_9; w 3000; indicator_reverse_7; w 1000-3000; "
     "lever_reverse 6; w 5000-7000; t619_occupied; w 3000-5000; t621_clear; w 3000-5000; t615_occupied; "
     "w 3000-5000; t619_clear; w 3000-5000; tc4_occupied; w 3000-5000; t615_clear; w 3000-5000; lever_normal 6; "
     "w 2000; crossing_clear; w 2000; tc4_clear; w 1000; indicator_normal_7; w 2000; indicator_normal_9; "
     "indicator_normal_10; w 3000; ring 1; w 1000; ring 2-1; w 1000-2000; block_indicator_normal_up; "
     "w 3000-5000; undescribe_send; w 1000"},
};

// The send window keeps the code last offered; everything else is back at rest (blanks
// that indicators wrote in white on black look the same as the picture's).
const std::vector<std::pair<int, int>> kSendWindow = {{27, 24}, {28, 24}, {29, 24}, {30, 24}, {31, 24}, {32, 24}};

// Takes the names by value and returns the extended copy. The eight movement procedures are added
// to the names the log watches.
std::vector<std::string> with_movements(std::vector<std::string> names) {
  for (const char* m : {"up_main", "down_main", "down_following", "down_branch", "down_up_main", "up_down_main",
                        "shunt_soo", "shunt_soo_to_quillby"})
    names.push_back(m);
  return names;
}

// Runs one call on a box at rest with every step logged.
struct LoggedRun {
  SimSession session;
  // Held by pointer because the log can only be built once the session is at rest and its
  // interpreter is ready, inside the constructor body.
  std::unique_ptr<StepLog> log;
  // The return code of the call. The test compares it with 0.
  int code = 0;
  // Seed 1986 unless a test needs others. The order matters: start_at_rest runs before the log
  // exists, so startup is not logged, and only the call itself is run with logging on.
  explicit LoggedRun(const std::string& call, uint32_t seed = 1986) : session(80, 30, seed) {
    session.start_at_rest();
    log = std::make_unique<StepLog>(session.interp(), with_movements(BoxStepNames()));
    code = session.eval(call);
  }
};
}  // namespace

// Each movement runs on a fresh box. It must log its steps in the order given, and then leave the
// screen as at rest.
TEST(Movements, StepsInTimetableOrderThenRest) {
  for (const MovementCase& c : kMovements) {
    SCOPED_TRACE(c.call);
    LoggedRun run(c.call);
    ASSERT_EQ(run.code, 0) << run.session.result();
    // Both sides go through JoinSteps, so the expected text is compared in the same form as the
    // log.
    EXPECT_EQ(JoinSteps(run.log->steps(1)), JoinSteps(SplitSteps(c.steps)));
    // An empty string means no visible difference from the rest screen outside the send window.
    EXPECT_EQ(FrameDifferences(HeadlessFrame(), RestScreen(), kSendWindow, Compare::Visible), "");
  }
}

// The crossing movement takes one of two orders twice; every combination is seen and
// each matches the timetable.
TEST(Movements, DownUpMainTakesBothOrders) {
  // down_up_main makes two 0-or-1 draws. The expected steps are built as start +
  // offered_after[first draw] + middle + cleared[second draw] + end.
  const std::string start =
      "describe_receive 6F74; increment_total; w 4000-6000; ring 1; w 1000-2000; bellcode_send 6; "
      "block_indicator_lc_down; w 4000-7000; t610_occupied; w 3000-5000; indicator_reverse_4; ";
  // Index 0 rings the up train on before t613_occupied; index 1 rings it on after.
  const std::string offered_after[2] = {
      "ring 1; w 2000-3000; bellcode_receive 9; w 1000; block_indicator_lc_up; increment_total; w 3000; "
      "t613_occupied; ",
      "w 1000; t613_occupied; ring 1; w 2000-3000; bellcode_receive 9; w 1000-3000; block_indicator_lc_up; "
      "increment_total; "};
  const std::string middle =
      "w 4000-7000; ring 2; w 1000-2000; block_indicator_tol_up; t610_clear; w 2000; describe_send 9T33; w 3000; "
      "t614_occupied; w 1000; t615_occupied; indicator_reverse_12; t618_occupied; w 1000-3000; ring 2; "
      "w 1000-2000; block_indicator_tol_down; w 1000; t613_clear; w 2000; t619_occupied; t614_clear; w 5000; "
      "t615_clear; w 1000-2000; t618_clear; w 4000-6000; indicator_normal_9; w 1000; t621_occupied; w 3000-5000; "
      "t619_clear; w 4000; crossing_clear; w 4000; ring 1; w 2000; ring 2-1; w 1000-3000; "
      "block_indicator_normal_up; w 4000-8000; ";
  // Index 0 rings the down line clear before t621_clear; index 1 rings it after.
  const std::string cleared[2] = {
      "ring 1; w 2000; ring 2-1; w 1000-3000; block_indicator_normal_down; w 2000-3000; t621_clear; ",
      "t621_clear; w 5000-7000; ring 1; w 2000; ring 2-1; w 1000-3000; block_indicator_normal_down; "};
  const std::string end = "check_tamper_up 9T33; w 3000";

  std::set<std::pair<int, int>> seen;
  // Tries seeds 1 to 40 and stops as soon as all four combinations of the two draws have been
  // seen.
  for (uint32_t seed = 1; seed <= 40 && seen.size() < 4; ++seed) {
    LoggedRun run("down_up_main 6F74 9T33", seed);
    ASSERT_EQ(run.code, 0) << run.session.result();
    std::vector<std::string> steps = run.log->steps(1);
    std::vector<int> draws;
    std::vector<std::string> rest;
    for (const std::string& s : steps) {
      // Draws are logged as "rnd 0 1 = d". The last character gives the digit, so "rnd 0 1 = 1"
      // yields 1. Every other step is kept for the order check.
      if (s.rfind("rnd 0 1 = ", 0) == 0) draws.push_back(s.back() - '0');
      else rest.push_back(s);
    }
    // Exactly two draws are needed before they are used as indexes below.
    ASSERT_EQ(draws.size(), 2u) << JoinSteps(steps);
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Draws (1, 0), for example, expect offered_after[1], where t613_occupied comes before ring 1,
    // and cleared[0], where ring 2-1 comes before t621_clear.
    EXPECT_EQ(JoinSteps(rest), JoinSteps(SplitSteps(start + offered_after[draws[0]] + middle + cleared[draws[1]] + end)));
    // Every combination must still leave the box at rest.
    EXPECT_EQ(FrameDifferences(HeadlessFrame(), RestScreen(), kSendWindow, Compare::Visible), "");
    seen.insert({draws[0], draws[1]});
  }
  // Fails if 40 seeds never produced one of the four combinations.
  EXPECT_EQ(seen.size(), 4u);
}

// Special trains ("Z" second, either case) stand 10 to 20 s more; others do not wait.
TEST(Movements, SpecialTrainsWaitLonger) {
  // The wait depends only on the second character, Z or z. "7Z" shows that a two-character code is
  // enough. 0T33 logs no step at all.
  const struct {
    const char* code;
    const char* steps;
  } cases[] = {{"0Z00", "w 10000-20000"}, {"7z01", "w 10000-20000"}, {"0T33", ""}, {"7Z", "w 10000-20000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // check_tamper_up is called on its own here, outside any movement.
    LoggedRun run(std::string("check_tamper_up ") + c.code);
    EXPECT_EQ(JoinSteps(run.log->steps(1)), c.steps);
  }
}
