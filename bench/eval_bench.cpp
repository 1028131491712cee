// Dispatch cost of the evaluator: scripts of 10 000 short `set` commands, reported per command.
#include <benchmark/benchmark.h>

#include <string>

#include "interp/interp.h"

namespace {
// Number of copies of the line in one script; the per-command counters divide by it.
constexpr int kCommands = 10000;

void run_script(benchmark::State& state, const std::string& line) {
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get());
  // Run before timing so that `a` exists for the "set b $a" case.
  quarnEval(interp.get(), "set a 1");
  std::string script;
  // The script is built once, outside the timed loop; for "set a 1\n" it is 10000 × 8 = 80000
  // bytes.
  for (int i = 0; i < kCommands; ++i) script += line;
  for (auto _ : state) {
    ReturnCode code = quarnEval(interp.get(), script);
    benchmark::DoNotOptimize(code);
  }
  state.SetItemsProcessed(state.iterations() * kCommands);
  // A rate counter multiplies by iterations and divides by time, and kInvert flips that, so the
  // value reported is seconds per command.
  state.counters["per_command"] =
      benchmark::Counter(kCommands, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  quarn_current = nullptr;
}

void BM_EvalSetLiteral(benchmark::State& state) { run_script(state, "set a 1\n"); }
void BM_EvalSetFromVariable(benchmark::State& state) { run_script(state, "set b $a\n"); }
}  // namespace

BENCHMARK(BM_EvalSetLiteral);
BENCHMARK(BM_EvalSetFromVariable);
BENCHMARK_MAIN();
