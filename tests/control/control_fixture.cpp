/*
 * Runs scripts on a freshly reset headless interpreter and gathers the code, result, console
 * output and the count of procedure frames still held; also checks argument-count errors and runs
 * work on a thread with a large stack.
 */
#include "control_fixture.h"

#include <pthread.h>

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/platform.h"
#include "interp/interp.h"
#include "interp/options.h"

FramedOutcome RunScriptCountingFrames(std::string_view script) {
  ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
  PlatformUseVirtualClock(true);
  quarn_options = QuarnOptions{};
  quarn_nesting = 0;
  ConsoleTakeOutput();
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get());
  FramedOutcome out;
  out.outcome.code = quarnEval(interp.get(), script);
  out.outcome.result = interp->result;
  out.outcome.output = ConsoleTakeOutput();
  // The store holds the global frame too, so one less counts the procedure frames left behind; a
  // clean run gives 1 - 1 = 0.
  out.frames_left = interp->frame_store.size() - 1;
  out.global_current = interp->frame == interp->global_frame();
  quarn_current = nullptr;
  return out;
}

void ExpectArgErrors(std::initializer_list<const char*> scripts) {
  for (const char* script : scripts) {
    ScriptOutcome out = RunScript(script);
    EXPECT_EQ(out.code, RC_STOP) << script;
    // rfind from position 0 tests only that the output begins with the message.
    EXPECT_EQ(out.output.rfind("Wrong number of args", 0), 0u) << script << "\n" << out.output;
  }
}

namespace {
void* run_function(void* arg) {
  (*static_cast<const std::function<void()>*>(arg))();
  return nullptr;
}
}  // namespace

void RunOnBigStack(const std::function<void()>& f) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, size_t{256} << 20);
  pthread_t thread;
  int rc = pthread_create(&thread, &attr, run_function, const_cast<std::function<void()>*>(&f));
  pthread_attr_destroy(&attr);
  ASSERT_EQ(rc, 0);
  pthread_join(thread, nullptr);
}
