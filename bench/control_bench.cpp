// Cost of a small procedure call and of one while / loop iteration.
#include <benchmark/benchmark.h>

#include <string>

#include "console/console.h"
#include "control/proc.h"
#include "interp/interp.h"

namespace {
std::unique_ptr<Interp> make_interp() {
  ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get());
  return interp;
}

// "p 1" through the evaluator: lookup, frame, binding, body.
void BM_ProcCallScript(benchmark::State& state) {
  auto interp = make_interp();
  quarnEval(interp.get(), "proc p {a {b 2}} {return $a}");
  for (auto _ : state) benchmark::DoNotOptimize(quarnEval(interp.get(), "p 1"));
}
BENCHMARK(BM_ProcCallScript);

// The procedure handler alone: frame push, binding, body, frame drop.
void BM_ProcCallHandler(benchmark::State& state) {
  auto interp = make_interp();
  quarnEval(interp.get(), "proc p {a {b 2}} {return $a}");
  CommandEntry* entry = quarnGetCommand(interp.get(), "p");
  std::string words[2] = {"p", "1"};
  for (auto _ : state) benchmark::DoNotOptimize(entry->handler(interp.get(), 2, words, entry->private_data.get()));
}
BENCHMARK(BM_ProcCallHandler);

// Per iteration of `while {< $i N} {incr i}`.
void BM_WhileIteration(benchmark::State& state) {
  auto interp = make_interp();
  const std::string script = "set i 0; while {< $i " + std::to_string(state.range(0)) + "} {incr i}";
  for (auto _ : state) quarnEval(interp.get(), script);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WhileIteration)->Arg(1000);

// Per iteration of `loop i 0 N {}` and of the counter form `loop N {}`.
void BM_LoopIteration(benchmark::State& state) {
  auto interp = make_interp();
  const std::string script = "loop i 0 " + std::to_string(state.range(0)) + " {}";
  for (auto _ : state) quarnEval(interp.get(), script);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoopIteration)->Arg(1000);

void BM_LoopCountIteration(benchmark::State& state) {
  auto interp = make_interp();
  const std::string script = "loop " + std::to_string(state.range(0)) + " {}";
  for (auto _ : state) quarnEval(interp.get(), script);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoopCountIteration)->Arg(1000);
}  // namespace

BENCHMARK_MAIN();
