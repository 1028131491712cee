// Work run with the large stack survives nesting far deeper than a default thread stack.
#include <gtest/gtest.h>

#include <cstring>

#include "launcher/big_stack.h"

namespace {
// About 1 KiB of stack per level that the compiler cannot drop.
int nest(int depth) {
  volatile char frame[1024];
  std::memset(const_cast<char*>(frame), depth & 0xFF, sizeof frame);
  if (depth == 0) return 0;
  return nest(depth - 1) + (frame[depth % sizeof frame] == static_cast<char>(depth & 0xFF) ? 1 : 0);
}
}  // namespace

TEST(BigStackTest, DeepNestingFitsAndTheValueComesBack) {
  EXPECT_EQ(RunWithLargeStack([] { return nest(40000); }), 40000);  // ~40 MiB, five times a default stack
  EXPECT_EQ(RunWithLargeStack([] { return 7; }), 7);
}
