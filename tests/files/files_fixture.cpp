/*
 * Each test gets a fresh scratch folder in SetUp that TearDown removes with everything in it.
 * Write and Contents move raw bytes into and out of that folder. Expand turns every "@" into the
 * folder path, so Expect can run each case's script and compare its output, result and code
 * against the expanded expectations.
 */
#include "files/files_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/scratch_folder.h"

void FilesTest::SetUp() {
  dir_ = MakeScratchFolder("quarn_streams");
  ASSERT_NE(dir_, "");
}

void FilesTest::TearDown() { std::filesystem::remove_all(dir_); }

void FilesTest::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
}

std::string FilesTest::Contents(const std::string& name) const {
  std::ifstream in(dir_ + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string FilesTest::Expand(std::string text) const {
  // The next search starts after the inserted path, so an "@" inside dir_ itself is never replaced
  // again; with dir_ "/t", "@/a @/b" becomes "/t/a /t/b".
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + dir_.size()))
    text.replace(at, 1, dir_);
  return text;
}

void FilesTest::Expect(const std::vector<FilesCase>& cases) const {
  for (const FilesCase& c : cases) {
    const std::string script = Expand(c.script);
    ScriptOutcome got = RunScript(script);
    EXPECT_EQ(got.output, Expand(c.output)) << script;
    EXPECT_EQ(got.result, Expand(c.result)) << script;
    EXPECT_EQ(got.code, c.code) << script;
  }
}
