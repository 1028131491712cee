// Throughput of the macro preprocessor over a typical script of 1 MB and 2 MB (the
// time per byte should stay the same: the pass is linear in the script's length).
#include <benchmark/benchmark.h>

#include <string>

#include "console/console.h"
#include "preprocess/mpp.h"

namespace {
// Procedures with comments, macros, escapes, braces and an expression, repeated to `bytes`.
std::string sample_script(size_t bytes) {
  std::string script = "#define LIMIT 10\n#define NAME \"signal box\"\n";
  for (int i = 0; script.size() < bytes; ++i) {
    script += "proc lever" + std::to_string(i) + " {a b} {\n";
    script +=
        "    # pull the lever and report it\n"
        "    set x [+ $a LIMIT] ;# trailing note\n"
        "    if {> $x 3} { puts \"lever\\t$x /* kept */ NAME\" }\n"
        "    /* a block\n       comment */\n"
        "    return [expr {$a + $b * 2}]\n"
        "}\n";
  }
  return script;
}

void BM_MppRun(benchmark::State& state) {
  ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
  const std::string script = sample_script(static_cast<size_t>(state.range(0)) << 20);
  for (auto _ : state) {
    std::string text = script;
    int length = mpp_run(&text, "", true, true);
    if (length <= 0) state.SkipWithError("the script did not preprocess");
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(script.size()));
}
BENCHMARK(BM_MppRun)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
