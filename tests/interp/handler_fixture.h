// A fresh interpreter with every built-in, whose commands tests call directly with word
// lists, reading back the result, the code and the exact console output.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "console/console.h"
#include "interp/interp.h"
#include "interp/options.h"

class HandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
    quarn_options = QuarnOptions{};
    interp_ = quarnCreateInterp();
    interp = interp_.get();
    quarnRegisterBuiltins(interp);
    ConsoleTakeOutput();
  }
  void TearDown() override { quarn_current = nullptr; }

  // Runs one command; `output` receives what it wrote.
  ReturnCode run(const std::vector<std::string>& text) {
    std::vector<Value> words(text.begin(), text.end());
    CommandEntry* entry = quarnGetCommand(interp, words[0]);
    EXPECT_NE(entry, nullptr) << words[0];
    if (!entry) return -1;
    ReturnCode rc = quarnCallHandler(interp, *entry, static_cast<int>(words.size()), words.data());
    output = ConsoleTakeOutput();
    return rc;
  }

  // One command of a session: what it must write (null: not checked), leave as result
  // (null: not checked) and return. Steps run in order in the same interpreter.
  struct Step {
    std::vector<std::string> words;
    const char* output;
    const char* result;
    int code;
  };
  void expect_steps(std::initializer_list<Step> steps) {
    for (const Step& s : steps) {
      std::string line;
      for (const std::string& word : s.words) line += word + " ";
      ReturnCode rc = run(s.words);
      if (s.output) {
        EXPECT_EQ(output, s.output) << line;
      }
      if (s.result) {
        EXPECT_EQ(interp->result, s.result) << line;
      }
      EXPECT_EQ(rc, s.code) << line;
    }
  }

  // Value of a variable as seen from the current frame, or "<none>".
  std::string value(std::string_view name) {
    Var* v = quarnGetVar(interp, name);
    return v ? v->value : "<none>";
  }
  std::string global(std::string_view name) {
    Var* v = interp->global_frame()->find(name);
    return v ? v->value : "<none>";
  }
  // A variable of the current frame given a type of its own.
  Var* make_typed(const char* name, int type) {
    set_var(interp, name, "");
    Var* v = interp->frame->find(name);
    v->type = type;
    return v;
  }

  std::unique_ptr<Interp> interp_;
  Interp* interp = nullptr;
  std::string output;
};
