// FENNICK_RECORD: a run of 60 simulated seconds at time scale 10 recorded as an asciicast,
// read back: the header, timestamps that never go back, output events only, and the
// screen the events draw when they are replayed in a terminal.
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

namespace {
using namespace std::chrono_literals;

// The JSON string literal starting at `at`, decoded (\uXXXX below 0x100 as one byte).
std::string JsonText(const std::string& line, size_t at) {
  std::string out;
  for (size_t i = at + 1; i < line.size() && line[i] != '"'; ++i) {
    if (line[i] != '\\') {
      out += line[i];
    } else if (line[++i] == 'u') {
      out += static_cast<char>(std::stoi(line.substr(i + 1, 4), nullptr, 16));
      i += 4;
    } else {
      out += line[i];
    }
  }
  return out;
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
  for (const auto& [text, json] : cases) EXPECT_EQ(JsonString(text), json) << json;
}

TEST(Recording, SixtySecondsAtTimeScaleTen) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the recording is not made";
  std::string cast = (std::filesystem::temp_directory_path() / ("fennick_" + std::to_string(getpid()) + ".cast")).string();
  std::string final_screen;
  {
    TmuxSession run(80, 30,
                    "export TERM=xterm-256color FENNICK_TIME_SCALE=10 FENNICK_RECORD='" + cast + "'\n'" +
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

  double last = 0;
  std::string replay;
  int events = 0;
  for (std::string line; std::getline(in, line); ++events) {
    ASSERT_EQ(line.front(), '[') << line;
    size_t comma = line.find(", \"o\", \"");
    ASSERT_NE(comma, std::string::npos) << line;
    double time = std::stod(line.substr(1, comma - 1));
    EXPECT_GE(time, last) << line;
    last = time;
    replay += JsonText(line, comma + 7);
  }
  std::filesystem::remove(cast);
  EXPECT_GT(events, 10);
  EXPECT_GE(last, 6.0);   // 60 simulated seconds took six
  EXPECT_LT(last, 20.0);
  EXPECT_NE(replay.find("F E N N I C K"), std::string::npos);

  // Replayed in a terminal of the same size, the events leave the screen the run ended on.
  std::string bytes = (std::filesystem::temp_directory_path() / ("fennick_" + std::to_string(getpid()) + ".out")).string();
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
