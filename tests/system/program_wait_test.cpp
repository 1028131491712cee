// A wait in the real program sleeps rather than polls: the CPU the program uses while
// waiting stays near zero.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>

#include "common/run_program.h"

namespace {
double children_cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
}  // namespace

TEST(ProgramWaitTest, VwaitSleepsUntilTheEvent) {
  const double cpu_before = children_cpu_seconds();
  const auto start = std::chrono::steady_clock::now();
  ProgramRun run = RunProgram("QUARN_BIN", {"-e", "after 600 {set d 1}; vwait d; puts done"});
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "done\r\n");
  EXPECT_GE(elapsed, 0.6);
  EXPECT_LT(children_cpu_seconds() - cpu_before, 0.3);  // start-up included; a polling wait uses all 0.6 s
}
