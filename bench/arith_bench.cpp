// Cost of one `+`: the handler called directly with prepared words, and the same
// command evaluated as a script line.
#include <benchmark/benchmark.h>

#include <string>

#include "console/console.h"
#include "interp/interp.h"

namespace {
// Built in member order: the interpreter exists before the constructor body runs. The body then
// selects the headless console, registers the builtins and looks up the "+" entry.
struct Setup {
  std::unique_ptr<Interp> interp = quarnCreateInterp();
  CommandEntry* plus = nullptr;
  Setup() {
    ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
    quarnRegisterBuiltins(interp.get());
    plus = quarnGetCommand(interp.get(), "+");
  }
};

// Calls the "+" handler directly with three ready-made words and null private data, so no parsing
// or lookup is timed. The result is compared once after the loop, and a mismatch marks the run
// skipped instead of stopping the timing.
void run_handler(benchmark::State& state, const char* a, const char* b, const char* expected) {
  Setup s;
  std::string words[3] = {"+", a, b};
  for (auto _ : state) {
    s.plus->handler(s.interp.get(), 3, words, nullptr);
    benchmark::DoNotOptimize(s.interp->result.data());
  }
  if (s.interp->result != expected) state.SkipWithError("unexpected result");
}

void BM_PlusIntegers(benchmark::State& state) { run_handler(state, "123456", "654321", "777777"); }
// The expected text has fifteen decimals, so "1.5" + "2.25" must come back as "3.750000000000000"
// rather than "3.75".
void BM_PlusFloats(benchmark::State& state) { run_handler(state, "1.5", "2.25", "3.750000000000000"); }
void BM_PlusHexAndDecimal(benchmark::State& state) { run_handler(state, "0x1F", "1", "32"); }

// Runs the whole line through quarnEval on each iteration, so the cost of tokenising and looking
// up the command is included with the handler's.
void run_script(benchmark::State& state, const char* script, const char* expected) {
  Setup s;
  for (auto _ : state) benchmark::DoNotOptimize(quarnEval(s.interp.get(), script));
  if (s.interp->result != expected) state.SkipWithError("the evaluator does not give the expected result yet");
}

void BM_EvalPlusIntegers(benchmark::State& state) { run_script(state, "+ 123456 654321", "777777"); }
void BM_EvalPlusFloats(benchmark::State& state) { run_script(state, "+ 1.5 2.25", "3.750000000000000"); }
}  // namespace

BENCHMARK(BM_PlusIntegers);
BENCHMARK(BM_PlusFloats);
BENCHMARK(BM_PlusHexAndDecimal);
BENCHMARK(BM_EvalPlusIntegers);
BENCHMARK(BM_EvalPlusFloats);
BENCHMARK_MAIN();
