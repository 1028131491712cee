// msgbox: the button each key chooses for each set of buttons, the box drawn over the
// screen, and the screen, cursor and colours as they were afterwards.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "common/script_harness.h"
#include "console/console.h"
#include "common/headless_console.h"
#include "interp/interp.h"

using namespace std::literals;

namespace {
TEST(MessageBox, ButtonsChosenByKeys) {
  struct Case {
    std::string_view keys;
    const char* script;
    const char* result;
  } cases[] = {
      {"\r", "msgbox Hello", "1"},
      {"\x1b", "msgbox Hello Title 0", "1"},
      {" ", "msgbox Hello - 1", "1"},
      {"\x1b", "msgbox Hello - 1", "2"},          // OK, Cancel
      {"\t\r", "msgbox Hello - 1", "2"},
      {"n", "msgbox Hello - 4", "7"},             // Yes, No
      {"\xE0\x4D\r"sv, "msgbox Hello - 4", "7"},  // Right, Enter
      {"\x1b\r", "msgbox Hello - 4", "6"},        // no ESC without Cancel
      {"\r", "msgbox Hello - 0x104", "1"},        // flags read as decimal: 0, OK alone
      {"\r", "msgbox Hello - 260", "7"},          // second button the default
      {"\xE0\x4B\xE0\x4B\r"sv, "msgbox Hello - 3", "7"},  // Left twice from Yes
      {"r", "msgbox Hello - 2", "4"},             // Abort, Retry, Ignore
      {"t", "msgbox Hello - 6", "10"},            // Cancel, Try Again, Continue
      {"", "msgbox Hello - 4", "6"},              // no key can come: the focused button
      {"", "msgbox Hello - 1", "2"},              // or Cancel where there is one
  };
  for (const Case& c : cases) EXPECT_EQ(RunScript(c.script, c.keys).result, c.result) << c.script;
  ExpectScriptCases({{"msgbox {}", "", "0", 0}});
  EXPECT_EQ(RunScript("msgbox").code, 6);
}

TEST_F(HeadlessConsole, MessageBoxIsTakenAwayAfter) {
  for (int row = 1; row <= 30; ++row) {
    SetTextAttribute(row % 16);
    Write(1, row, std::string(row == 30 ? 79 : 80, static_cast<char>('A' + row % 26)));
  }
  GotoXY(7, 4);
  SetTextAttribute(0x2E);
  auto screen = [] {
    std::vector<ScreenCell> cells;
    for (int row = 1; row <= 30; ++row)
      for (int column = 1; column <= 80; ++column) cells.push_back(ScreenCellAt(column, row));
    return cells;
  };
  const std::vector<ScreenCell> before = screen();
  ConsoleTakeOutput();
  ConsoleFeedKeys("\r");
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get());
  EXPECT_EQ(quarnEval(interp.get(), "msgbox {Line one\nsecond line} Caption 1"), RC_OK);
  EXPECT_EQ(interp->result, "1");
  const std::string drawn = ConsoleTakeOutput();
  EXPECT_NE(drawn.find("\xC9\xCD Caption \xCD"), std::string::npos);
  EXPECT_NE(drawn.find("\xBA Line one "), std::string::npos);
  EXPECT_NE(drawn.find("\xBA second line "), std::string::npos);
  EXPECT_NE(drawn.find("[ OK ]"), std::string::npos);
  EXPECT_NE(drawn.find("[ Cancel ]"), std::string::npos);
  EXPECT_EQ(screen(), before);
  EXPECT_EQ(WhereX(), 7);
  EXPECT_EQ(WhereY(), 4);
  EXPECT_EQ(GetTextAttribute(), 0x2E);
  EXPECT_TRUE(CursorVisible());
  quarn_current = nullptr;
}

// Text wider or taller than the screen is cut to fit it.
TEST(MessageBox, LongTextStaysOnTheScreen) {
  std::string lines;
  for (int i = 0; i < 40; ++i) lines += std::string(100, 'x') + "\n";
  ScriptOutcome got = RunScript("msgbox {" + lines + "}", "\r");
  EXPECT_EQ(got.result, "1");
  // lines cut to the screen's width less the border and margins
  EXPECT_NE(got.output.find("\xBA " + std::string(74, 'x') + " \xBA"), std::string::npos);
}
}  // namespace
