// The plain back end (standard output is not a terminal): the bytes written go out
// unchanged, and screen-addressing calls only change the model.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "console/console.h"
#include "console/platform.h"

namespace {
// Standard output and input redirected to pipes for the length of a test.
class PlainConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    std::fflush(stdout);
    ASSERT_EQ(pipe(out_), 0);
    ASSERT_EQ(pipe(in_), 0);
    saved_out_ = dup(STDOUT_FILENO);
    saved_in_ = dup(STDIN_FILENO);
    dup2(out_[1], STDOUT_FILENO);
    dup2(in_[0], STDIN_FILENO);
    fcntl(out_[0], F_SETFL, O_NONBLOCK);
    PlatformUseVirtualClock(true);
    ConsoleSelectBackend(ConsoleBackend::Auto);
  }
  void TearDown() override {
    Restore();
    for (int fd : {out_[0], out_[1], in_[0], in_[1], saved_out_, saved_in_}) close(fd);
    ConsoleSelectBackend(ConsoleBackend::Headless);
  }
  // Puts standard output back, so that failures can be reported.
  void Restore() {
    std::fflush(stdout);
    dup2(saved_out_, STDOUT_FILENO);
    dup2(saved_in_, STDIN_FILENO);
  }
  std::string Written() {
    std::string got;
    char buffer[4096];
    ssize_t n;
    while ((n = read(out_[0], buffer, sizeof buffer)) > 0) got.append(buffer, static_cast<size_t>(n));
    return got;
  }
  void Type(const std::string& keys) { ASSERT_EQ(write(in_[1], keys.data(), keys.size()), ssize_t(keys.size())); }
  void EndInput() {
    close(in_[1]);
    in_[1] = open("/dev/null", O_RDONLY);
  }

  int out_[2], in_[2], saved_out_ = -1, saved_in_ = -1;
};

TEST_F(PlainConsole, BytesGoOutUnchangedAndScreenCallsWriteNothing) {
  ConsoleBackend backend = ConsoleActiveBackend();
  SetTextAttribute(0x1E);
  std::string text("box \xC9\xCD\xBB \x04\r\n\0end", 14);
  SafeWriteFile(text);
  GotoXY(10, 10);
  ClearScreen(' ', 0x1F);
  HideCursor();
  ScrollRegion(1, 1, 10, 10, 1);
  SetConsoleTitleText("title");
  ConsolePrintf("%d\r\n", 7);
  std::string written = Written();
  Restore();
  EXPECT_EQ(backend, ConsoleBackend::Plain);
  EXPECT_EQ(written, text + "7\r\n");
  EXPECT_EQ(ScreenCellAt(1, 1).ch, '7');  // the model still follows (cleared, cursor top-left)
  EXPECT_EQ(ConsoleTakeOutput(), "");  // only the headless console keeps a copy
}

TEST_F(PlainConsole, KeysComeFromStandardInputAndEndAsEsc) {
  Type("a\x1b[B");
  bool waiting = KeyWaiting();
  int keys[3] = {ReadKey(), ReadKey(), ReadKey()};
  bool more = KeyWaiting();
  EndInput();
  bool waited = WaitForKey(50);
  int after_end = ReadKey();
  Restore();
  EXPECT_TRUE(waiting);
  EXPECT_EQ(keys[0], 'a');
  EXPECT_EQ(keys[1], 224);
  EXPECT_EQ(keys[2], 80);
  EXPECT_FALSE(more);
  EXPECT_FALSE(waited);
  EXPECT_EQ(after_end, 27);
}
}  // namespace
