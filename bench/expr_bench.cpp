// Cost of one expression: `expr {$a + 2 * $b}` as a script line, and the evaluator entry
// alone on the same text after the precedence pass.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "console/console.h"
#include "expr/expression.h"
#include "interp/interp.h"

namespace {
struct Setup {
  std::unique_ptr<Interp> interp = quarnCreateInterp();
  Setup() {
    ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
    quarnRegisterBuiltins(interp.get());
    set_var(interp.get(), "a", "3");
    set_var(interp.get(), "b", "4");
  }
};

void BM_ExprCommand(benchmark::State& state) {
  Setup s;
  for (auto _ : state) benchmark::DoNotOptimize(quarnEval(s.interp.get(), "expr {$a + 2 * $b}"));
  if (s.interp->result != "11") state.SkipWithError("unexpected result");
}

void BM_ExprEvaluate(benchmark::State& state) {
  Setup s;
  std::string text = "$a + 2 * $b";
  aop(text);
  std::optional<std::string> value;
  for (auto _ : state) {
    value.reset();
    benchmark::DoNotOptimize(expr_evaluate(s.interp.get(), text, value));
  }
  if (value != "11") state.SkipWithError("unexpected result");
}

void BM_PrecedencePass(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = "$a + 2 * $b";
    benchmark::DoNotOptimize(aop(text));
  }
}
}  // namespace

BENCHMARK(BM_ExprCommand);
BENCHMARK(BM_ExprEvaluate);
BENCHMARK(BM_PrecedencePass);
