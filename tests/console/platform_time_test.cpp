// The virtual clock: sleeping advances the tick count at once.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/platform.h"

namespace {
TEST(VirtualClock, SleepsAdvanceTheCountWithoutWaiting) {
  PlatformUseVirtualClock(true);
  EXPECT_EQ(PlatformTickCount(), 0u);
  PlatformSleep(3600000);  // an hour, at once
  PlatformSleep(-5);
  PlatformSleep(1234);
  EXPECT_EQ(PlatformTickCount(), 3601234u);
  EXPECT_EQ(PlatformMillisecond(), 234);
  PlatformUseVirtualClock(false);
  uint32_t before = PlatformTickCount();
  PlatformSleep(20);
  EXPECT_GE(PlatformTickCount() - before, 20u);
}

// A prompt waiting for a key that never comes polls on the virtual clock and ends.
TEST(VirtualClock, KeyWaitsEndWhenTheFedKeysRunOut) {
  ConsoleSelectBackend(ConsoleBackend::Headless);
  PlatformUseVirtualClock(true);
  ConsoleFeedKeys("a");
  EXPECT_EQ(WaitKeyPrompt("Press a key..."), 'a');
  EXPECT_EQ(WaitKeyPrompt(""), 27);
  EXPECT_EQ(ConsoleTakeOutput(), "Press a key...\r\n\r\n");
  EXPECT_FALSE(WaitForKey(10));
}
}  // namespace
