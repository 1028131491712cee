/*
 * Sets up the process-wide headless console, virtual clock, sound sink and random seed for one
 * simulation. A test then prepares and evaluates the embedded script in a fresh interpreter and
 * can keep evaluating in it.
 */
#include "sound/sound.h"
#include "sim/sim_session.h"

#include "console/console.h"
#include "console/random.h"
#include "interp/options.h"
#include "launcher/launcher.h"
#include "preprocess/prepare.h"

SimSession::SimSession(int columns, int rows, uint32_t seed) {
  ConsoleSelectBackend(ConsoleBackend::Headless, columns, rows);
  PlatformUseVirtualClock(true);
  PlatformSetSoundSink(&sound);
  quarnTwister().seed(seed);
  // These interpreter globals are reset so that a session does not inherit what an earlier session
  // left behind.
  quarn_options = QuarnOptions{};
  quarn_nesting = 0;
  quarn_call_stack.clear();
  // Discards output left in the console from before this session.
  ConsoleTakeOutput();
}

SimSession::~SimSession() {
  // The sink is this object's own member, so it is detached before that member is destroyed.
  PlatformSetSoundSink(nullptr);
  quarn_current = nullptr;
}

int SimSession::run(const std::vector<std::string>& switches, std::string_view keys,
                    const std::function<void(Interp*)>& setup) {
  interp_ = quarnCreateInterp();
  quarnRegisterBuiltins(interp_.get(), false);
  std::vector<std::string> vector{"fennick.exe", "fennick"};
  vector.insert(vector.end(), switches.begin(), switches.end());
  std::string script = EmbeddedScript();
  // If preparation yields anything but a script, -1 is returned before any keys are fed or setup
  // runs.
  if (prepare_script(interp_.get(), script, vector, "") != Prepared::Script) return -1;
  ConsoleFeedKeys(keys);
  if (setup) setup(interp_.get());
  return quarnEval(interp_.get(), script);
}

void SimSession::start_at_rest(const std::vector<std::string>& switches) {
  run(switches, "\x1b");
  // After the fed ESC ends the first long wait, the screen is repainted. Output and sounds are
  // then cleared, so the test sees only what its later steps produce.
  eval("if {$use_internal_graphics} paint_stored_screen else draw_screen");
  take_output();
  sound.played.clear();
}

int SimSession::eval(std::string_view script) { return quarnEval(interp_.get(), script); }

std::string SimSession::take_output() { return ConsoleTakeOutput(); }

void SimSession::replace_command(const std::string& name, CommandHandler handler, std::shared_ptr<void> data) {
  quarnRemoveCommand(interp_.get(), name);
  quarnRegisterCommand(interp_.get(), name, handler, std::move(data));
}
