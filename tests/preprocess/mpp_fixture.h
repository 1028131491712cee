// Runs the preprocessor in process with the headless console: the processed text, the
// result code and what it printed, for tables of preprocessor cases.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "console/console.h"
#include "interp/options.h"
#include "preprocess/mpp.h"

struct MppOutcome {
  int code = 0;
  std::string text;    // the processed text (the script as given after a failure)
  std::string output;  // what the run printed
};

inline MppOutcome Preprocess(std::string script, bool evaluate = true) {
  ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
  quarn_options = QuarnOptions{};
  ConsoleTakeOutput();
  MppOutcome out;
  out.code = mpp_run(&script, "", evaluate, true);
  out.text = std::move(script);
  out.output = ConsoleTakeOutput();
  return out;
}

// A script and the text it becomes; nothing is printed.
struct TextCase {
  const char* script;
  const char* text;
};

inline void ExpectTexts(std::initializer_list<TextCase> cases) {
  for (const TextCase& c : cases) {
    MppOutcome got = Preprocess(c.script);
    EXPECT_EQ(got.text, c.text) << "script: " << c.script;
    EXPECT_EQ(got.code, static_cast<int>(got.text.size())) << "script: " << c.script;
    EXPECT_EQ(got.output, "") << "script: " << c.script;
  }
}

// A script the run refuses: its code and exact diagnostics; the text stays as given.
struct FailCase {
  const char* script;
  int code;
  const char* output;
};

inline void ExpectFailures(std::initializer_list<FailCase> cases) {
  for (const FailCase& c : cases) {
    MppOutcome got = Preprocess(c.script);
    EXPECT_EQ(got.code, c.code) << "script: " << c.script;
    EXPECT_EQ(got.output, c.output) << "script: " << c.script;
    EXPECT_EQ(got.text, c.script) << "script: " << c.script;
  }
}
