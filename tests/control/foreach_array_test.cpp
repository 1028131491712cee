// The array iteration offered to the array layer: bucket order, loop codes, a body that
// changes the array.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "control/foreach.h"
#include "interp/arrays.h"
#include "interp/interp.h"
#include "interp/options.h"

namespace {
class ForeachArray : public ::testing::Test {
 protected:
  // Each test starts from an array a with keys x, y and z and an empty s, with the setup's output
  // discarded.
  void SetUp() override {
    ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
    quarn_options = QuarnOptions{};
    interp_ = quarnCreateInterp();
    quarnRegisterBuiltins(interp());
    quarnEval(interp(), "set s {}; set a(x) 1; set a(y) 2; set a(z) 3");
    ConsoleTakeOutput();
  }
  void TearDown() override { quarn_current = nullptr; }
  Interp* interp() { return interp_.get(); }
  Var* array() { return quarnGetVar(interp(), "a"); }
  std::string value(const char* name) { return quarnGetVar(interp(), name)->value; }
  // The elements as "key=value," in the table's own order.
  std::string expected(const char* skip_key = nullptr) {
    std::string out;
    // Reading the table's own order keeps the expectations independent of how the keys are
    // bucketed.
    for (const auto& [key, value] : quarnArrayElements(array()))
      if (!skip_key || key != skip_key) out += key + "=" + value + ",";
    return out;
  }
  std::unique_ptr<Interp> interp_;
};

TEST_F(ForeachArray, VisitsEveryElementInTableOrder) {
  EXPECT_EQ(quarnForeachArray(interp(), array(), "k", "v", "set s $s$k=$v,"), RC_OK);
  EXPECT_EQ(value("s"), expected());
  EXPECT_EQ(quarnForeachArray(interp(), array(), "k2", "", "set s {}"), RC_OK);
  // With an empty value name only the key variable is bound, so no value variable appears.
  EXPECT_EQ(quarnGetVar(interp(), "v2"), nullptr);
}

TEST_F(ForeachArray, LoopCodes) {
  // The first key in table order; with it the continue, break and error cases need no fixed key.
  const std::string first = quarnArrayElements(array()).front().first;
  EXPECT_EQ(quarnForeachArray(interp(), array(), "k", "v", "if {eq $k " + first + "} continue; set s $s$k=$v,"), RC_OK);
  EXPECT_EQ(value("s"), expected(first.c_str()));
  // break on the first pass ends the loop with RC_OK, leaving n at the first key.
  EXPECT_EQ(quarnForeachArray(interp(), array(), "k", "v", "set n $k; break"), RC_OK);
  EXPECT_EQ(value("n"), first);
  EXPECT_EQ(quarnForeachArray(interp(), array(), "k", "v", "error stop$k"), RC_ERROR);
  EXPECT_EQ(interp()->result, "stop" + first);
}

TEST_F(ForeachArray, BodyMayRemoveTheArray) {
  // Unsetting the array mid-loop still lets all three passes run; each key is one letter, so s
  // ends three characters long.
  EXPECT_EQ(quarnForeachArray(interp(), array(), "k", "v", "catch {unset a}; set s $s$k"), RC_OK);
  EXPECT_EQ(value("s").size(), 3u);
  EXPECT_EQ(quarnForeachArray(interp(), nullptr, "k", "v", "set s never"), RC_OK);
}
}  // namespace
