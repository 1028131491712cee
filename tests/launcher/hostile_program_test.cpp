// Hostile scripts run through the `quarn` program with its address space limited to 2 GB:
// each used to crash, abort or run without bound; now each ends at once with a clear
// message and exit code 1, never with a signal.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "common/run_program.h"

namespace {
constexpr long kAddressSpaceKib = 2L << 20;  // 2 GB
constexpr double kSecondsAllowed = 5;        // each takes well under two seconds alone
// Writing a few hundred MB, or a long expression's passes: about a second alone, far longer
// on a shared machine.
constexpr double kBulkSecondsAllowed = 60;

std::string repeat(std::string_view unit, size_t times) {
  std::string out;
  out.reserve(unit.size() * times);
  for (size_t i = 0; i < times; ++i) out += unit;
  return out;
}

struct HostileScript {
  const char* what;
  std::string script;
  std::string out_holds;  // the report, somewhere in what the program printed
  int exit_code = 1;
  long address_space_kib = kAddressSpaceKib;
  double seconds = kSecondsAllowed;
};

void ExpectEnds(const HostileScript& c) {
  const auto started = std::chrono::steady_clock::now();
  ProgramRun run = RunProgram("QUARN_BIN", {}, c.script, c.address_space_kib);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(run.exit_code, c.exit_code) << c.what << "\n" << run.err.substr(0, 500);
  EXPECT_NE((run.out + run.err).find(c.out_holds), std::string::npos)
      << c.what << "\nout: " << run.out.substr(0, 500) << "\nerr: " << run.err.substr(0, 500);
  EXPECT_LT(took.count(), c.seconds) << c.what;
}

class HostileProgram : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory does not fit an address-space limit";
#endif
  }
};

TEST_F(HostileProgram, CountsBeyondTheirCeilingAreRefused) {
  const HostileScript cases[] = {
      {"round with the largest places", "puts [round 0 2147483647]",
       "round: 2147483647 places is beyond the limit of 40"},
      {"round with places past a double's range", "puts [round 1.5 400]", "round: 400 places is beyond the limit"},
      {"array blank with a 20-digit count", "array blank x 99999999999999999999", "array blank: Size "},
      {"newline with a 20-digit count", "newline 99999999999999999999",
       "newline: Size 4294967294 is beyond the limit of 268435456"},
      {"string repeat quotes the size, not the count", "string repeat a 100000 [makestr 100000 -]",
       "string repeat: Requested length 10000100000 is too large"},
  };
  for (const HostileScript& c : cases) ExpectEnds(c);
}

TEST_F(HostileProgram, PreparationThatOutgrowsItsRoomEndsWithAReport) {
  const std::string macro_uses = "#define M " + std::string(100000, 'm') + "\nset a {" + repeat("M ", 25000) + "}\n";
  const HostileScript cases[] = {
      {"a 100 KB macro used 25 000 times", macro_uses, "Preprocessor: Size ", 1, kAddressSpaceKib,
       kBulkSecondsAllowed},
      {"the same with memory running out first", macro_uses, "Preprocessor: Out of memory", 1, 200L << 10},
      // the rewriting pass once reserved the rest of the text at every level: 199 x 3 MB
      {"199 nested expr groups around a 3 MB word",
       "proc p {} {string length " + repeat("[expr {", 199) + std::string(3u << 20, 'w') + repeat("}]", 199) +
           "}\nputs prepared\n",
       "prepared\r\n", 0, 512L << 10, kBulkSecondsAllowed},
  };
  for (const HostileScript& c : cases) ExpectEnds(c);
}

TEST_F(HostileProgram, LongExpressionsEndPromptly) {
  const HostileScript cases[] = {
      {"a 500 KB calc sum is deeper than evaluation goes", "puts [calc {" + repeat("1+", 250000) + "1}]\n",
       "Nesting too deep", 1, kAddressSpaceKib, kBulkSecondsAllowed},
      {"a 20 KB calc sum folds", "puts [calc {" + repeat("1+", 9999) + "1}]\n", "10000\r\n", 0, kAddressSpaceKib,
       kBulkSecondsAllowed},
  };
  for (const HostileScript& c : cases) ExpectEnds(c);
}
}  // namespace
