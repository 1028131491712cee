// Cost of the screen commands the simulation paints with, evaluated as script lines on
// the headless console: a full-width frame, a one-cell update, loading a stored screen of
// attributes, and the file test behind its sounds.
#include <benchmark/benchmark.h>

#include <string>

#include "console/console.h"
#include "interp/interp.h"

namespace {
struct Setup {
  std::unique_ptr<Interp> interp = quarnCreateInterp();
  Setup() {
    ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
    quarnRegisterBuiltins(interp.get());
  }
};

void run_script(benchmark::State& state, const std::string& script) {
  Setup s;
  if (quarnEval(s.interp.get(), script) != RC_OK) state.SkipWithError("the script fails");
  for (auto _ : state) benchmark::DoNotOptimize(quarnEval(s.interp.get(), script));
}

void BM_BoxFullWidthFrame(benchmark::State& state) { run_script(state, "box 1 1 80 22 black grey"); }
void BM_OneCellUpdate(benchmark::State& state) {
  run_script(state, "gotoxy 40 10; textcolor red; puts -nonewline x; textcolor");
}
void BM_SetAttributesWholeScreen(benchmark::State& state) {
  // 2 400 cells of attribute 0x1E: bytes 1E 00 1E, 00 1E 00 repeat as "HgAe" "AB4A".
  std::string text;
  for (int i = 0; i < 800; ++i) text += "HgAeAB4A";
  run_script(state, "console set_attributes {" + text + "}");
}
void BM_FileExistsMissing(benchmark::State& state) { run_script(state, "file exists ding-1.wav"); }
}  // namespace

BENCHMARK(BM_BoxFullWidthFrame);
BENCHMARK(BM_OneCellUpdate);
BENCHMARK(BM_SetAttributesWholeScreen);
BENCHMARK(BM_FileExistsMissing);
BENCHMARK_MAIN();
