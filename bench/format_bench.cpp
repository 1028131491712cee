// Cost of formatting a float: the engine alone, and the `format` command as a script line.
#include <benchmark/benchmark.h>

#include <string>

#include "console/console.h"
#include "output/format.h"
#include "interp/interp.h"

namespace {
// Calls the format engine on its own with one value; no interpreter is created.
void BM_FormatEngineFloat(benchmark::State& state) {
  const std::string values[] = {"3.14159265358979"};
  std::string out;
  for (auto _ : state) {
    // "%8.3f" rounds to three decimals and pads to width eight, so 3.14159265358979 gives "
    // 3.142" with three leading spaces.
    out = quarn_format("pi=%8.3f", values);
    benchmark::DoNotOptimize(out.data());
  }
  if (out != "pi=   3.142") state.SkipWithError("unexpected text");
}

// The same format through a script line. The headless console is selected before the interpreter
// is created.
void BM_FormatCommandFloat(benchmark::State& state) {
  ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get());
  for (auto _ : state) benchmark::DoNotOptimize(quarnEval(interp.get(), "format {pi=%8.3f} 3.14159265358979"));
  if (interp->result != "pi=   3.142") state.SkipWithError("unexpected result");
}
}  // namespace

BENCHMARK(BM_FormatEngineFloat);
BENCHMARK(BM_FormatCommandFloat);
BENCHMARK_MAIN();
