// Fixture: a fresh headless console of a given size for each test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/platform.h"

class HeadlessConsole : public ::testing::Test {
 protected:
  void SetUp() override { UseScreen(80, 30); }
  void UseScreen(int columns, int rows) {
    ConsoleSelectBackend(ConsoleBackend::Headless, columns, rows);
    PlatformUseVirtualClock(true);
  }
  // Row text without its trailing blanks.
  static std::string Row(int row) {
    std::string s = ScreenRowText(row);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  static void Write(int column, int row, std::string_view text) {
    GotoXY(column, row);
    SafeWriteFile(text);
  }
};
