// The main loop's choice of movements, with the movements and waits stubbed out: the
// odds of each movement (chi-square at a fixed seed), the codes each one is given, and
// branch traffic after every fourth to sixth main-line movement.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sim/sim_session.h"

namespace {
constexpr int kIterations = 100000;

struct Tally {
  int main_movements = 0;
  int since_branch = 0;
  std::map<std::string, int> count;
  std::map<int, int> gap;  // main-line movements before each branch movement
};

bool is_branch(const std::string& name) { return name == "down_branch" || name == "shunt_soo_to_quillby"; }

ReturnCode counted_movement(Interp* interp, int argc, Value* argv, void* data) {
  auto& tally = *static_cast<Tally*>(data);
  ++tally.count[argv[0]];
  if (is_branch(argv[0])) {
    ++tally.gap[tally.since_branch];
    tally.since_branch = 0;
  } else {
    ++tally.since_branch;
    ++tally.main_movements;
  }
  return tally.main_movements >= kIterations ? RC_BREAK : RC_OK;  // ends the endless loop
}

ReturnCode no_wait(Interp*, int, Value*, void*) { return RC_OK; }

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Sum over the cells of (observed - expected)^2 / expected.
double chi_square(const std::vector<std::pair<int, double>>& observed_and_p, int total) {
  double sum = 0;
  for (auto [observed, p] : observed_and_p) {
    double expected = p * total;
    sum += (observed - expected) * (observed - expected) / expected;
  }
  return sum;
}

}  // namespace

TEST(MainLoop, MovementOddsAndBranchTraffic) {
  SimSession session(80, 30, 20261215);
  session.start_at_rest();
  auto tally = std::make_shared<Tally>();
  for (const char* m : {"up_main", "down_main", "down_following", "down_up_main", "up_down_main", "shunt_soo",
                        "down_branch", "shunt_soo_to_quillby"})
    session.replace_command(m, counted_movement, tally);
  session.replace_command("snooze_between", no_wait);
  ASSERT_EQ(session.eval("main_loop"), RC_OK) << session.result();

  auto& n = tally->count;
  ASSERT_EQ(tally->main_movements, kIterations);
  // Critical values at p = 0.001: 20.52 for five degrees of freedom, 13.82 for two, 10.83 for one.
  EXPECT_LT(chi_square({{n["down_following"], 1.0 / 6},
                        {n["shunt_soo"], 1.0 / 12},
                        {n["down_main"], 3.0 / 10},
                        {n["up_main"], 3.0 / 10},
                        {n["down_up_main"], 3.0 / 40},
                        {n["up_down_main"], 3.0 / 40}},
                       kIterations),
            20.52);
  int branch = n["down_branch"] + n["shunt_soo_to_quillby"];
  EXPECT_LT(chi_square({{n["shunt_soo_to_quillby"], 1.0 / 4}, {n["down_branch"], 3.0 / 4}}, branch), 10.83);
  // Branch traffic follows the fourth (1/3), fifth (4/9) or sixth (2/9) movement, never another.
  auto& gap = tally->gap;
  EXPECT_EQ(gap[4] + gap[5] + gap[6], branch);
  EXPECT_LT(chi_square({{gap[4], 1.0 / 3}, {gap[5], 4.0 / 9}, {gap[6], 2.0 / 9}}, branch), 13.82);
}

// Records each movement's words; the 2000th call ends the loop.
struct CallRecord {
  std::vector<std::vector<std::string>> calls;
};

ReturnCode recorded_movement(Interp* interp, int argc, Value* argv, void* data) {
  auto& record = *static_cast<CallRecord*>(data);
  record.calls.emplace_back(argv, argv + argc);
  return record.calls.size() >= 2000 ? RC_BREAK : RC_OK;
}

// Each movement is given codes from its own lists, in the order its arguments are written.
TEST(MainLoop, CodesComeFromTheRightLists) {
  const std::map<std::string, std::vector<std::string>> sources = {
      {"up_main", {"colmere_dep"}},
      {"down_main", {"colmere_arr"}},
      {"down_following", {"colmere_arr", "colmere_arr"}},
      {"down_up_main", {"colmere_arr", "colmere_dep"}},
      {"up_down_main", {"colmere_arr", "colmere_dep"}},
      {"down_branch", {"quillby_in"}},
      {"shunt_soo", {"shunts"}},
      {"shunt_soo_to_quillby", {"shunts"}},
  };
  SimSession session(80, 30, 7);
  session.start_at_rest();
  session.replace_command("snooze_between", no_wait);
  auto record = std::make_shared<CallRecord>();
  for (const auto& [movement, lists] : sources) session.replace_command(movement, recorded_movement, record);
  session.eval("main_loop");
  std::map<std::string, std::vector<std::string>> list_words = {{"shunts", {"0F00"}}};
  for (const char* name : {"colmere_arr", "colmere_dep", "quillby_in"}) {
    session.eval(std::string("set ") + name);
    list_words[name] = words(session.result());
  }
  ASSERT_EQ(record->calls.size(), 2000u);
  for (const auto& call : record->calls) {
    const auto& lists = sources.at(call.at(0));
    ASSERT_EQ(call.size(), lists.size() + 1) << call[0];
    for (size_t i = 0; i < lists.size(); ++i) {
      const auto& allowed = list_words[lists[i]];
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), call[i + 1]), allowed.end()) << call[0] << " " << call[i + 1];
    }
  }
}
