// The fuzzing harness run: a fresh interpreter per input, output discarded, a step budget
// in place of a wall-clock timeout.
#include "fuzz/fuzz_harness.h"

#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/platform.h"
#include "control/exit.h"
#include "interp/eval.h"
#include "interp/interp.h"
#include "interp/options.h"
#include "launcher/big_stack.h"
#include "preprocess/prepare.h"
#include "support/ascii.h"

namespace {
// Commands that act outside the process (programs, files, devices, raw memory, the
// environment) or wait for a person at the keyboard: a fuzzer must not reach them.
// Unregistered names are skipped.
constexpr const char* kOutsideCommands[] = {
    "autoexec", "cd",      "chdir",   "cli",    "clipboard", "close",     "copyfile", "debug",    "elevate", "exec",
    "getkey",   "gets",    "http",    "input",  "inputbox",  "interp",    "lib",      "load",     "md",      "mkdir",
    "mkdirs",   "mktemp",  "movefile", "msgbox", "open",      "pause",     "play_wav", "beep",    "read",
    "ren",      "rmdir",   "run",     "setenv", "shell",     "source",    "spawn",    "trace",    "unlink",  "waitkey",
    "writefile", "content",  "input_csv",
    "readfile", "md5_file", "filesize", "eof",   "rewind",    "seek",      "tell",
    "@",        "cd..",    "ls"};

// `file` stays for its path queries; only its one subcommand that changes the disk by
// itself (the others hand over to commands removed above) is refused.
CommandHandler file_command = nullptr;
ReturnCode file_without_rename(Interp* interp, int argc, Value* argv, void* data) {
  if (argc > 1 && ascii_iequals(argv[1].str(), "rename")) return RC_ERROR;
  return file_command(interp, argc, argv, data);
}

void guard_file_command(Interp* interp) {
  CommandEntry* entry = quarnGetCommand(interp, "file");
  if (!entry) return;
  file_command = entry->handler;
  entry->handler = file_without_rename;
  entry->quick = nullptr;
}

void reset_process_state() {
  ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
  PlatformUseVirtualClock(true);
  ConsoleTakeOutput();
  quarn_options = QuarnOptions{};
  quarn_options.autoexec = false;
  quarn_nesting = 0;
  quarn_expand_line = 0;
  quarn_call_stack.clear();
  quarn_profile.clear();
  quarn_exit_code.reset();
  setenv("QUARN_CONFIG", "/nonexistent/quarn.ini", 1);
}

int run_once(std::string script) {
  reset_process_state();
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get(), false);
  for (const char* name : kOutsideCommands) quarnRemoveCommand(interp.get(), name);
  guard_file_command(interp.get());
  quarn_external_runner = nullptr;  // unknown commands are never run as programs
  const char* args[] = {"quarn", "fuzz.qn"};
  auto vector = build_argument_vector("quarn", "fuzz.qn", 2, const_cast<char**>(args), 2);
  int code = -1;
  quarn_eval_budget = kFuzzStepBudget;
  if (prepare_script(interp.get(), script, vector, "fuzz.qn") == Prepared::Script) code = quarnEval(interp.get(), script);
  quarn_eval_budget = -1;
  ConsoleTakeOutput();
  quarn_current = nullptr;
  return code;
}
}  // namespace

int FuzzRunScript(std::string_view script) {
  return RunWithLargeStack([text = std::string(script)] { return run_once(text); });
}
