// The simulation program: console and random start-up, command-line checks, then the
// embedded script prepared and evaluated once (or printed with "/echo").
#include "launcher/launcher.h"

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "console/console.h"
#include "console/random.h"
#include "console/recording.h"
#include "console/screen_dump.h"
#include "interp/interp.h"
#include "launcher/command_line.h"
#include "launcher/help_screen.h"
#include "preprocess/prepare.h"
#include "launcher/time_scale.h"

extern const char* const quarn_script_pieces[];
extern const std::size_t quarn_script_piece_count;

std::string EmbeddedScript() {
  std::string script;
  for (std::size_t i = 0; i < quarn_script_piece_count; ++i) script += quarn_script_pieces[i];
  return script;
}

namespace {
// FENNICK_LAST_SCREEN=FILE: the screen's cells at exit, to check a recording against.
void write_last_screen() {
  if (const char* path = std::getenv("FENNICK_LAST_SCREEN"); path && *path)
    std::ofstream(path, std::ios::binary | std::ios::trunc) << ScreenDump(ConsoleScreenCopy());
}
}  // namespace

int FennickRunScript(std::string script, const std::vector<std::string>& vector, bool echo) {
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get(), false);
  if (prepare_script(interp.get(), script, vector, "") != Prepared::Script) return 1;
  if (echo) {
    SafeWriteFile(script);
    SafeWriteFile("\n");
  } else {
    quarnEval(interp.get(), script);  // whatever the script ends with, the program ends with 0
  }
  return 0;
}

int FennickMain(int argc, char** argv) {
  // FENNICK_RECORD=FILE: the terminal output as an asciicast recording.
  if (const char* record = std::getenv("FENNICK_RECORD"); record && *record)
    RecordingStart(record, 80, 30, "Fennick Street Crossing Signalbox");  // the script's title
  ConsoleOpen();
  if (std::getenv("FENNICK_LAST_SCREEN")) std::atexit(write_last_screen);  // runs while the console lives
  quarnSeedRandom();
  ApplyTimeScaleFromEnvironment();
  // Standard output is already binary on this platform: "\n" is one line feed.
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  CommandLine line = check_command_line(args);
  switch (line.action) {
    case CommandLine::Refuse:
      SafeWriteFile(line.message);
      return line.exit_code;
    case CommandLine::Help:
      show_help_screen();
      return 0;
    case CommandLine::Run:
      break;
  }
  auto vector = build_argument_vector("fennick.exe", argc > 0 ? argv[0] : "", argc, argv, 1);
  return FennickRunScript(EmbeddedScript(), vector, line.echo);
}
