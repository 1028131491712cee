// The fuzzing harness replayed without the fuzzer: every seed runs to its end, and the
// step budget ends scripts that would otherwise never stop.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "fuzz/fuzz_harness.h"
#include "interp/interp.h"

namespace {
namespace fs = std::filesystem;

constexpr double kSecondsAllowed = 20;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FuzzHarness, SeedsRunToTheirEnd) {
  const char* source = std::getenv("QUARN_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  int seeds = 0;
  for (const fs::path& dir : {fs::path(source) / "tests/fuzz/seeds", fs::path(source) / "src/launcher/script"}) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      const int code = FuzzRunScript(read_file(entry.path()));
      EXPECT_GE(code, -1) << entry.path();  // -1: the preprocessor refused it (a malformed seed)
      ++seeds;
    }
  }
  EXPECT_GT(seeds, 0);
}

struct BudgetCase {
  const char* script;
  int code;
};

TEST(FuzzHarness, EndlessScriptsEndWithinTheBudget) {
  const BudgetCase cases[] = {
      {"while 1 {}", RC_EXIT},
      {"while 1 {set x 1}", RC_EXIT},
      {"loop 9223372036854775807 {}", RC_EXIT},
      {"for {set i 0} {1} {incr i} {}", RC_EXIT},
      {"proc f {} {while 1 {catch {f}}}\nf", RC_EXIT},
      {"proc f {} {f}\nf", RC_ERROR},
      {"option autoexec on\nsome_program_name arg", RC_ERROR},
  };
  for (const BudgetCase& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(FuzzRunScript(c.script), c.code) << c.script;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(took.count(), kSecondsAllowed) << c.script;
  }
}

// Commands that would change the disk are out of the fuzzer's reach, as words of `file` too.
TEST(FuzzHarness, FilesStayAsTheyAre) {
  const fs::path kept = fs::temp_directory_path() / ("fuzz_kept_" + std::to_string(::getpid()));
  std::ofstream(kept) << "kept";
  const std::string path = kept.string();
  for (const std::string& script : {"file rename " + path + " " + path + ".moved", "FILE RENAME " + path + " x",
                                    "file delete " + path, "unlink " + path, "writefile " + path + " gone"}) {
    FuzzRunScript(script);
    EXPECT_EQ(read_file(kept), "kept") << script;
  }
  fs::remove(kept);
}
}  // namespace
