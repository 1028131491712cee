// Calls command handlers directly with prepared words in a fresh interpreter and
// reports what they left: result, code, console output and ::errorMsg.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "interp/interp.h"
#include "interp/options.h"

// The result a handler finds before it runs, so that "left unchanged" can be seen.
inline constexpr const char* kUnchanged = "<unchanged>";

struct CallOutcome {
  std::string result;
  int code = 0;
  std::string output;
};

// One row of a handler case table: the words (command name first), result and code.
struct CommandCase {
  std::vector<std::string> words;
  std::string result;
  int code = RC_OK;
};

class ExprCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
    quarn_options = QuarnOptions{};
    interp_ = quarnCreateInterp();
    quarnRegisterBuiltins(interp_.get());
    ConsoleTakeOutput();
  }

  CallOutcome Call(const std::vector<std::string>& words) {
    std::string command = words.at(0);
    return CallAs(command, words);
  }

  // Calls the handler registered as `command` with words whose first word may differ.
  CallOutcome CallAs(const std::string& command, const std::vector<std::string>& text) {
    std::vector<::Value> words(text.begin(), text.end());
    CommandEntry* entry = quarnGetCommand(interp_.get(), command);
    EXPECT_NE(entry, nullptr) << "not registered: " << command;
    if (!entry) return {};
    interp_->result = kUnchanged;
    CallOutcome out;
    out.code = quarnCallHandler(interp_.get(), *entry, static_cast<int>(words.size()), words.data());
    out.result = interp_->result;
    out.output = ConsoleTakeOutput();
    return out;
  }

  void ExpectCases(std::initializer_list<CommandCase> cases) {
    for (const CommandCase& c : cases) {
      CallOutcome got = Call(c.words);
      std::string shown;
      for (const std::string& w : c.words) shown += "[" + w + "]";
      EXPECT_EQ(got.result, c.result) << shown;
      EXPECT_EQ(got.code, c.code) << shown;
    }
  }

  std::string ErrorMsg() {
    Var* v = quarnGetVar(interp_.get(), "::errorMsg");
    return v ? v->value.str() : std::string();
  }

  std::string Value(const char* name) {
    Var* v = quarnGetVar(interp_.get(), name);
    return v ? v->value.str() : std::string("<missing>");
  }

  void Set(const char* name, const char* value) { set_var(interp_.get(), name, value); }

  std::unique_ptr<Interp> interp_;
};
