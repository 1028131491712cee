// A temporary directory of fixture files for the file command tests; "@" in a case's
// script, output or result stands for the directory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/script_harness.h"

struct FilesCase {
  std::string script;
  std::string output, result;
  int code;
};

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Write(const std::string& name, const std::string& bytes) const;  // a file in the directory
  std::string Contents(const std::string& name) const;                   // a file's bytes
  std::string Expand(std::string text) const;
  ScriptOutcome Run(const std::string& script) const { return RunScript(Expand(script)); }
  void Expect(const std::vector<FilesCase>& cases) const;

  std::string dir_;
};
