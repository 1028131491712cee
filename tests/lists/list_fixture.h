// Calls built-in commands directly with prepared words in a fresh interpreter and
// records code, result and console output: for command tests that need no evaluator.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "interp/interp.h"
#include "interp/options.h"

class CommandFixture : public testing::Test {
 protected:
  // The return code, interpreter result and console output of one direct command call.
  struct Outcome {
    int code;
    std::string result;
    std::string output;
  };

  // One row of a command table.
  struct Case {
    // Code and output default to RC_OK and no output, so most rows give only the words and the
    // expected result.
    Case(std::vector<std::string> w, const char* r, int c = RC_OK, std::string o = {})
        : words(std::move(w)), result(r), code(c), output(std::move(o)) {}
    std::vector<std::string> words;
    const char* result;
    int code;
    std::string output;
  };

  // Global options and the nesting counter are reset, so no state carries over from an earlier
  // test. Output from registering the built-ins is taken and discarded, so each Call sees only its
  // own output.
  void SetUp() override {
    ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
    quarn_options = QuarnOptions{};
    quarn_nesting = 0;
    interp_ = quarnCreateInterp();
    quarnRegisterBuiltins(interp_.get());
    ConsoleTakeOutput();
  }
  // The global current-interpreter pointer is cleared, while interp_ itself is freed with the
  // fixture.
  void TearDown() override { quarn_current = nullptr; }

  // The first word selects the handler, so an empty word list throws from at(). An unknown command
  // records a failure and returns code -1. The result is cleared first, so the outcome holds only
  // this call's result, and console output is drained after the call.
  Outcome Call(const std::vector<std::string>& text) {
    std::vector<Value> words(text.begin(), text.end());
    const CommandEntry* entry = quarnGetCommand(interp_.get(), words.at(0));
    if (!entry) ADD_FAILURE() << "no command " << words[0];
    if (!entry) return {-1, "", ""};
    interp_->result.clear();
    const int code = quarnCallHandler(interp_.get(), *entry, static_cast<int>(words.size()), words.data());
    return {code, interp_->result, ConsoleTakeOutput()};
  }

  void Expect(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      std::string shown;
      // Each word is wrapped in brackets, so a failing row shows as [lindex][a b][1] and blank or
      // empty words stay visible.
      for (const std::string& w : c.words) shown += "[" + w + "]";
      const Outcome got = Call(c.words);
      EXPECT_EQ(got.result, c.result) << shown;
      EXPECT_EQ(got.code, c.code) << shown;
      EXPECT_EQ(got.output, c.output) << shown;
    }
  }

  void Set(const std::string& name, const std::string& value) { set_var(interp_.get(), name, value); }
  std::string Get(const std::string& name) {
    const Var* v = quarnGetVar(interp_.get(), name);
    // "<missing>" stands in for an absent variable, so tests can tell it apart from an empty
    // value.
    return v ? v->value : "<missing>";
  }
  Interp* interp() { return interp_.get(); }

 private:
  std::unique_ptr<Interp> interp_;
};
