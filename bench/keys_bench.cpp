// Cost of polling the keyboard with `inkey` when no key is waiting, as the simulation does
// every 100 ms: through the evaluator on the headless console (the layer's own cost) and on
// the plain console reading an empty pipe (one poll of standard input per call).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include "console/console.h"
#include "interp/interp.h"

namespace {
void BM_InkeyNoKey(benchmark::State& state) {
  int pipe_ends[2] = {-1, -1};
  const bool plain = state.range(0) == 1;
  if (plain) {  // standard input becomes a pipe nobody writes to
    if (::pipe(pipe_ends) != 0 || ::dup2(pipe_ends[0], STDIN_FILENO) < 0) {
      state.SkipWithError("no pipe");
      return;
    }
  }
  ConsoleSelectBackend(plain ? ConsoleBackend::Plain : ConsoleBackend::Headless);
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get());
  for (auto _ : state) {
    quarnEval(interp.get(), "inkey");
    benchmark::DoNotOptimize(interp->result.data());
  }
  if (interp->result != "0") state.SkipWithError("a key was read");
  quarn_current = nullptr;
  ConsoleSelectBackend(ConsoleBackend::Headless);
  if (plain) {
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
  }
}
}  // namespace

BENCHMARK(BM_InkeyNoKey)->Arg(0)->Arg(1);
BENCHMARK_MAIN();
