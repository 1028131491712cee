// Start-up and the end of a session: the rest screen (stored and drawn), the switches,
// the console size check, sounds, and ESC with its summary lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "sim/rest_screen.h"
#include "sim/sim_session.h"

namespace {
// Replaces `sleep`: counts the 100 ms polls and ends the script after `limit` of them, so
// that sessions ESC cannot end ("/noexit", "/demo" before any key) stop at a known point.
struct SleepLimit {
  int limit;
  int count = 0;
};

ReturnCode limited_sleep(Interp* interp, int argc, Value* argv, void* data) {
  auto& sleeps = *static_cast<SleepLimit*>(data);
  return ++sleeps.count >= sleeps.limit ? RC_EXIT : RC_OK;
}

int run_with_sleep_limit(SimSession& session, const std::vector<std::string>& switches, std::string_view keys,
                         int limit) {
  return session.run(switches, keys, [&](Interp*) {
    session.replace_command("sleep", limited_sleep, std::make_shared<SleepLimit>(SleepLimit{limit}));
  });
}

// Replaces `inkey`: the first poll for ESC, which comes with the first long wait after
// the screen is painted, ends the script there.
ReturnCode stop_at_poll(Interp* interp, int argc, Value* argv, void* data) { return RC_EXIT; }

int run_to_first_poll(SimSession& session, const std::vector<std::string>& switches) {
  return session.run(switches, "", [&](Interp*) { session.replace_command("inkey", stop_at_poll); });
}

std::string global(SimSession& session, const std::string& name) {
  session.eval("set " + name);
  return session.result();
}

// A short, valid WAV file: 8 kHz, 8-bit mono, a few samples of silence.
std::string tiny_wav() {
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  const std::string samples(80, '\x80');
  return "RIFF" + u32(36 + static_cast<uint32_t>(samples.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
         u32(8000) + u32(8000) + u16(1) + u16(8) + "data" + u32(static_cast<uint32_t>(samples.size())) + samples;
}

// A directory with the sound files in it, current while the object lives.
class SoundDirectory {
 public:
  SoundDirectory() : path_(std::filesystem::temp_directory_path() / ("fennick-sounds-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
    for (const char* code : {"1", "2", "2-1", "5-5-5", "2-3", "4", "3-1", "1-3-1", "3-2-5", "2-2-1", "5", "4-1",
                             "3-2", "1-4"})
      std::ofstream(path_ / (std::string("ding-") + code + ".wav"), std::ios::binary) << tiny_wav();
    std::ofstream(path_ / "lever-normal.wav", std::ios::binary) << tiny_wav();
    std::ofstream(path_ / "lever-reverse.wav", std::ios::binary) << tiny_wav();
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~SoundDirectory() {
    std::filesystem::current_path(saved_);
    std::filesystem::remove_all(path_);
  }

 private:
  std::filesystem::path path_, saved_;
};
}  // namespace

TEST(StartUp, RestScreenFromStoredPictureAndDrawn) {
  for (const char* graphics : {"/noopen", "/nographic"}) {
    SCOPED_TRACE(graphics);
    SimSession session;
    EXPECT_EQ(run_to_first_poll(session, {"/noopen", graphics}), RC_EXIT);
    EXPECT_EQ(FrameDifferences(HeadlessFrame(), RestScreen()), "");
    EXPECT_EQ(ConsoleTitle(), "Fennick Street Crossing Signalbox circa 1986");
    EXPECT_FALSE(CursorVisible());
  }
}

TEST(StartUp, SwitchesInAnyCase) {
  const struct {
    std::vector<std::string> switches;
    const char* variable;
    const char* value;
  } cases[] = {
      {{}, "play_sounds", "1"},
      {{"/NOSOUND"}, "play_sounds", "0"},
      {{"/Silent"}, "play_sounds", "0"},
      {{"/noopen"}, "ring_on_open", "0"},
      {{"/NoGraphic"}, "use_internal_graphics", "0"},
      {{"/NOEXIT"}, "cancel_allowed", "0"},
      {{"/demo"}, "play_demo", "1"},
      {{"/WAIT"}, "do_wait", "1"},
      {{"/help", "other"}, "play_demo", "0"},
  };
  SoundDirectory sounds;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable);
    SimSession session;
    run_with_sleep_limit(session, c.switches, "", 1);
    EXPECT_EQ(global(session, c.variable), c.value);
  }
}

// Without the bell sounds there is no sound at all.
TEST(StartUp, SoundsOffWithoutBellFiles) {
  SimSession session;
  run_with_sleep_limit(session, {}, "", 1);
  EXPECT_EQ(global(session, "play_sounds"), "0");
}

// A console that cannot be made bigger: `console size` is refused, the rest goes through.
ReturnCode fixed_size_console(Interp* interp, int argc, Value* argv, void*) {
  if (argc > 1 && argv[1] == "size") return quarnSetResult(interp, "1");
  std::vector<Value> words(argv, argv + argc);
  words[0] = "real_console";
  return quarnInvoke(interp, *quarnGetCommand(interp, "real_console"), argc, words.data());
}

TEST(StartUp, SmallConsoleGetsThreeMessages) {
  SimSession session(60, 20);
  EXPECT_EQ(session.run({}, "", [](Interp* interp) {
    quarnEval(interp, "rename console real_console");
    quarnRegisterCommand(interp, "console", fixed_size_console);
  }), RC_EXIT);
  EXPECT_EQ(session.take_output(),
            "Error: Console height of 60 x 20 is insufficient\r\n"
            "Requires 30 or more lines to run\r\n"
            "Change your console settings to 80 x 30 and re-run\r\n");
}

// The opening bell with its sound; with the switches nothing plays (a lever still stops
// whatever sound there may be, which is silent).
TEST(StartUp, SoundsFollowTheSwitches) {
  const struct {
    std::vector<std::string> switches;
    std::vector<std::string> first_sounds;
  } cases[] = {
      {{}, {"play ding-5-5-5.wav", "stop"}},
      {{"/nosound"}, {}},
      {{"/SILENT"}, {}},
  };
  SoundDirectory sounds;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.switches.empty() ? "no switch" : c.switches[0]);
    SimSession session;
    run_with_sleep_limit(session, c.switches, "", 400);
    const std::vector<std::string>& played = session.sound.played;
    ASSERT_GE(played.size(), c.first_sounds.size());
    EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + static_cast<long>(c.first_sounds.size())),
              c.first_sounds);
    if (c.first_sounds.empty()) {
      for (const std::string& sound : played) EXPECT_EQ(sound, "stop");
    }
  }
}

// The demonstration runs instead of the main loop: no bell, no train counted.
TEST(StartUp, DemoNeverStartsTheMainLoop) {
  SimSession session;
  run_with_sleep_limit(session, {"/demo"}, "", 3000);
  EXPECT_EQ(global(session, "total_trains"), "0");
  EXPECT_EQ(ConsoleTitle(), "Fennick Street Crossing Signalbox circa 1986");
  std::string send_window = ScreenRowText(24).substr(27, 4);
  EXPECT_NE(global(session, "quillby_out").find(send_window), std::string::npos) << send_window;
}

TEST(Cancel, EscEndsTheSessionWithItsSummary) {
  const struct {
    int trains;
    const char* last_line;
  } cases[] = {
      {0, ""},
      {1, ""},
      {2, " 2 trains were signalled during this session"},
      {37, " 37 trains were signalled during this session"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trains);
    SimSession session;
    session.start_at_rest();
    session.eval("set total_trains " + std::to_string(c.trains));
    ConsoleFeedKeys("\x1b");
    EXPECT_EQ(session.eval("snooze 200"), RC_EXIT);
    EXPECT_EQ(ScreenRowText(1), std::string(80, ' '));
    EXPECT_EQ(ScreenRowText(2), " * Simulation Cancelled *" + std::string(55, ' '));
    EXPECT_EQ(ScreenCellAt(2, 2).attr, 0x0C);
    EXPECT_EQ(ScreenRowText(3), std::string(80, ' '));
    std::string last = c.last_line;
    EXPECT_EQ(ScreenRowText(4), last + std::string(80 - last.size(), ' '));
    EXPECT_TRUE(CursorVisible());
  }
}

// Only waits above 100 ms look for ESC; "/noexit" never does.
TEST(Cancel, WhichWaitsSeeEsc) {
  const struct {
    const char* setup;
    const char* wait;
    int code;
  } cases[] = {
      {"", "snooze 50", RC_OK},
      {"", "snooze 100", RC_OK},
      {"", "snooze 101", RC_EXIT},
      {"", "snooze 50; snooze 300", RC_EXIT},
      {"set cancel_allowed 0", "snooze 5000", RC_OK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wait);
    SimSession session;
    session.start_at_rest();
    session.eval(c.setup);
    ConsoleFeedKeys("\x1b");
    EXPECT_EQ(session.eval(c.wait), c.code);
  }
}
