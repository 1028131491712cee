// Runs the embedded simulation headless: virtual clock, fixed random seed, scripted keys
// and the recording sound sink, in an interpreter the test can go on using afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/platform.h"
#include "sound/sound.h"
#include "interp/interp.h"

class SimSession {
 public:
  // A headless console of the given size; `seed` seeds the twister behind rnd and lrand.
  explicit SimSession(int columns = 80, int rows = 30, uint32_t seed = 1986);
  ~SimSession();
  SimSession(const SimSession&) = delete;
  SimSession& operator=(const SimSession&) = delete;

  // Prepares the embedded script with the switches as command-line arguments and
  // evaluates it; the keys are fed to the console first (ESC is "\x1b"). `setup` runs
  // between preparing and evaluating, e.g. to replace built-in commands.
  int run(const std::vector<std::string>& switches, std::string_view keys,
          const std::function<void(Interp*)>& setup = {});
  // Puts a command in place of one of the same name (built-in or procedure).
  void replace_command(const std::string& name, CommandHandler handler, std::shared_ptr<void> data = {});
  // Starts with the switches, lets ESC end the first long wait (before any train) and
  // paints the rest screen again: every procedure is then defined and the box at rest.
  void start_at_rest(const std::vector<std::string>& switches = {"/noopen"});
  // Evaluates more script in the same interpreter.
  int eval(std::string_view script);
  std::string result() const { return interp_->result; }
  Interp* interp() const { return interp_.get(); }
  // Bytes written since the last call.
  std::string take_output();

  RecordingSoundSink sound;

 private:
  std::unique_ptr<Interp> interp_;
};
