// A fresh directory under /tmp made current for one test, removed with everything in it
// afterwards (the previous current directory restored first). Script cases run once: their
// rows build on the files the rows before them made.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/scratch_folder.h"
#include "common/script_harness.h"

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    root_ = MakeScratchFolder("quarn_files");
    ASSERT_NE(root_, "");
    std::filesystem::current_path(root_);
    script_cases_both_ways = false;
  }
  void TearDown() override {
    script_cases_both_ways = true;
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  // A file of the current directory (relative path) holding `text`.
  static void write_file(const std::string& path, const std::string& text = "x") {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
  }

  std::filesystem::path previous_;
  std::string root_;
};
