// inkey, getkey, waitkey and pause as scripts use them, with keys fed to the headless
// console, and how long their waits take on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "common/script_harness.h"
#include "console/platform.h"

using namespace std::literals;

namespace {
constexpr std::string_view kUp = "\xE0\x48"sv;

TEST(KeyboardCommands, InkeyNeverWaits) {
  ExpectKeyScriptCases({
      {"", "inkey", "", "0", 0},
      {"a", "inkey", "", "97", 0},
      {"\x1b", "list [inkey] [inkey]", "", "27 0", 0},
      // a key without a character: its prefix, then its scan code on the next call
      {kUp, "list [inkey] [inkey] [inkey]", "", "224 72 0", 0},
      {"\0;"sv, "list [inkey] [inkey]", "", "0 59", 0},
      {"ab", "list [inkey -flush] [inkey]", "", "{} 97", 0},
      {"a", "list [inkey -FLUSH]", "", "97", 0},  // -flush is compared exactly
  });
}

TEST(KeyboardCommands, GetkeyGivesTheCharacterOrItsCode) {
  ExpectKeyScriptCases({
      {"a", "getkey", "", "a", 0},
      {"a", "getkey -UPPER", "", "A", 0},
      {"Q", "getkey -lower -upper", "", "q", 0},  // -lower wins
      {"a", "getkey -integer -upper", "", "65", 0},
      {"1", "getkey -upper -integer", "", "49", 0},  // only letters change
      {kUp, "list [getkey -integer] [getkey -integer]", "", "224 72", 0},
      {"\0D"sv, "list [getkey]", "", "{}", 0},  // a prefix 0 is no character
      {"", "getkey -integer", "", "27", 0},             // no key can come: ESC
  });
}

TEST(KeyboardCommands, WaitkeyAndPause) {
  ExpectKeyScriptCases({
      {"a", "list [waitkey 50] [inkey]", "", "0 97", 0},  // under 100 ms: no look at the keys
      {"a", "waitkey", "", "97", 0},
      {"a", "waitkey 1000", "", "97", 0},
      {"", "waitkey 300", "", "0", 0},
      {"", "waitkey -5", "", "0", 0},
      {"a", "list [waitkey -flush]", "", "{}", 0},
      {"x", "pause -q; inkey", "", "120", 0},       // the key stays queued
      {"x", "pause msg -QUIET; inkey", "", "120", 0},
      {"x", "pause; inkey", "Press a key...\r\n", "0", 0},
      {"x", "pause {}; inkey", "\r\n", "0", 0},
      {"x", "pause {Go on}", "Go on\r\n", "", 0},
  });
}

// What each wait costs on the virtual clock, at the normal and a faster time scale.
TEST(KeyboardCommands, WaitsTakeTheirTimeDividedByTheScale) {
  struct Case {
    std::string_view keys;
    const char* script;
    double scale;
    uint32_t ms;
  } cases[] = {
      {"", "waitkey 50", 1, 0},      {"", "waitkey 250", 1, 200}, {"", "waitkey", 1, 1000},
      {"a", "waitkey 5000", 1, 0},   {"", "waitkey", 10, 100},    {"", "sleep 3000", 1000, 3},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(PlatformSetTimeScale(c.scale));
    RunScript(c.script, c.keys);
    EXPECT_EQ(PlatformTickCount(), c.ms) << c.script << " at scale " << c.scale;
  }
  PlatformSetTimeScale(1);
}

TEST(TimeScale, RefusesFactorsThatAreNoSpeed) {
  ASSERT_TRUE(PlatformSetTimeScale(4));
  for (double bad : {0.0, -2.0, 1e9, 0.001, std::nan(""), HUGE_VAL}) EXPECT_FALSE(PlatformSetTimeScale(bad)) << bad;
  EXPECT_EQ(PlatformTimeScale(), 4);
  PlatformUseVirtualClock(false);
  const uint32_t before = PlatformTickCount();
  PlatformSleep(400);  // 100 ms of real time
  const uint32_t took = PlatformTickCount() - before;
  EXPECT_GE(took, 100u);
  EXPECT_LT(took, 300u);
  PlatformSetTimeScale(1);
}
}  // namespace
