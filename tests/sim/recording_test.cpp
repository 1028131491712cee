// FENNICK_RECORD: a run of 60 simulated seconds at time scale 10 recorded as an asciicast,
// read back: the header, timestamps that never go back, output events only, and the
// screen the events draw when they are replayed: in a terminal, and through the project's
// own terminal replay, whose last full screen must be the program's screen at exit
// (FENNICK_LAST_SCREEN) cell by cell, colours included.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/tmux_session.h"
#include "console/recording.h"
#include "console/screen_dump.h"
#include "console/terminal_replay.h"
#include "sim/rest_screen.h"

namespace {
using namespace std::chrono_literals;

std::string temp_file(const char* suffix) {
  return (std::filesystem::temp_directory_path() / ("fennick_" + std::to_string(getpid()) + suffix)).string();
}

}  // namespace

TEST(Recording, JsonStrings) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "\"plain\""},
      {"\x1b[1H\r\n", "\"\\u001b[1H\\u000d\\u000a\""},
      {"say \"hi\" \\", "\"say \\\"hi\\\" \\\\\""},
      {"\xe2\x95\x94", "\"\xe2\x95\x94\""},  // UTF-8 kept
      {"\xc9\xcd", "\"\\u00c9\\u00cd\""},    // not UTF-8: escaped byte by byte
      {"\xe2\x95", "\"\\u00e2\\u0095\""},    // cut short
  };
  for (const auto& [text, json] : cases) {
    EXPECT_EQ(JsonString(text), json) << json;
    double seconds = 0;
    std::string read;
    ASSERT_TRUE(ParseRecordingEvent("[1.500000, \"o\", " + json + "]", seconds, read)) << json;
    EXPECT_EQ(read, text) << json;
    EXPECT_EQ(seconds, 1.5);
  }
  double seconds = 0;
  std::string read;
  for (const char* line : {"", "{\"version\": 2}", "[1.0, \"i\", \"x\"]", "[x, \"o\", \"x\"]", "[1.0, \"o\", \"open",
                           "[1.0, \"o\", \"\\u12\"]"})
    EXPECT_FALSE(ParseRecordingEvent(line, seconds, read)) << line;
}

TEST(Recording, SixtySecondsAtTimeScaleTen) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the recording is not made";
  std::string cast = temp_file(".cast"), last_screen = temp_file(".screen");
  std::string final_screen;
  {
    TmuxSession run(80, 30,
                    "export TERM=xterm-256color FENNICK_TIME_SCALE=10 FENNICK_RECORD='" + cast + "' FENNICK_LAST_SCREEN='" +
                        last_screen + "'\n'" +
                        (std::getenv("FENNICK_BIN") ? std::getenv("FENNICK_BIN") : "./fennick") + "' /noopen /nosound");
    ASSERT_TRUE(run.wait_for("1166 YDS FROM SIGNAL 12")) << run.screen();
    std::this_thread::sleep_for(6s);
    run.keys("Escape");
    ASSERT_TRUE(run.wait_for("EXIT=0", 5s)) << run.screen();
    final_screen = run.screen();
  }
  std::ifstream in(cast, std::ios::binary);
  std::string header;
  ASSERT_TRUE(std::getline(in, header));
  EXPECT_EQ(header.find("{\"version\": 2, \"width\": 80, \"height\": 30, \"timestamp\": "), 0u) << header;
  EXPECT_NE(header.find("\"title\": \"Fennick Street Crossing Signalbox\"}"), std::string::npos) << header;
  int columns = 0, rows = 0;
  EXPECT_TRUE(ParseRecordingHeader(header, columns, rows));
  EXPECT_EQ(columns, 80);
  EXPECT_EQ(rows, 30);

  double last = 0;
  std::string replay;
  int events = 0;
  TerminalReplay terminal(80, 30);
  for (std::string line; std::getline(in, line); ++events) {
    double time = 0;
    std::string bytes;
    ASSERT_TRUE(ParseRecordingEvent(line, time, bytes)) << line;
    EXPECT_GE(time, last) << line;
    last = time;
    replay += bytes;
    terminal.feed(bytes);
  }
  std::filesystem::remove(cast);
  EXPECT_GT(events, 10);
  EXPECT_GE(last, 6.0);   // 60 simulated seconds took six
  EXPECT_LT(last, 20.0);
  EXPECT_NE(replay.find("F E N N I C K"), std::string::npos);

  // The last full screen of the recording is the program's screen at exit, cell by cell.
  ScreenModel at_exit;
  std::ifstream dump(last_screen, std::ios::binary);
  std::ostringstream dump_text;
  dump_text << dump.rdbuf();
  std::filesystem::remove(last_screen);
  ASSERT_TRUE(ReadScreenDump(dump_text.str(), at_exit)) << "no screen written at exit:\n" << dump_text.str();
  EXPECT_EQ(terminal.alternate_exits(), 1);
  EXPECT_FALSE(terminal.on_alternate());
  EXPECT_EQ(FrameDifferences(FrameOf(terminal.alternate()), FrameOf(at_exit)), "");

  // Replayed in a terminal of the same size, the events leave the screen the run ended on.
  std::string bytes = temp_file(".out");
  std::ofstream(bytes, std::ios::binary) << replay;
  TmuxSession player(80, 30, "export TERM=xterm-256color\ncat '" + bytes + "'; sleep 30");
  EXPECT_TRUE(player.wait_for("* Simulation Cancelled *", 5s)) << player.screen();
  std::string replayed = player.screen();
  final_screen.erase(final_screen.find("EXIT=0"));
  while (!final_screen.empty() && final_screen.back() == '\n') final_screen.pop_back();
  while (!replayed.empty() && replayed.back() == '\n') replayed.pop_back();
  EXPECT_EQ(replayed, final_screen);
  std::filesystem::remove(bytes);
}
