// llength and lindex on a 10 000-element list, calling the handlers with prepared words.
#include <benchmark/benchmark.h>

#include <string>

#include "lists/list_commands.h"
#include "interp/interp.h"

namespace {
// Plain words, braced words and empty elements mixed, as scripts build them.
std::string make_list(int count) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    if (i) list += ' ';
    switch (i % 4) {
      case 0: list += "item" + std::to_string(i); break;
      case 1: list += "{two words " + std::to_string(i) + "}"; break;
      case 2: list += "{}"; break;
      default: list += "x{y}" + std::to_string(i); break;
    }
  }
  return list;
}

const std::string kList = make_list(10000);

void run(benchmark::State& state, CommandHandler handler, std::vector<std::string> words) {
  auto interp = quarnCreateInterp();
  for (auto _ : state) {  // the list handlers leave their words unchanged
    benchmark::DoNotOptimize(handler(interp.get(), static_cast<int>(words.size()), words.data(), nullptr));
    benchmark::DoNotOptimize(interp->result.data());
  }
  state.SetLabel(interp->result.substr(0, 20));
}

void BM_LLength(benchmark::State& state) { run(state, quarnCommandLLength, {"llength", kList}); }
void BM_LIndexMiddle(benchmark::State& state) { run(state, quarnCommandLIndex, {"lindex", kList, "5000"}); }
void BM_LIndexLast(benchmark::State& state) { run(state, quarnCommandLIndex, {"lindex", kList, "9999"}); }
void BM_LIndexEnd(benchmark::State& state) { run(state, quarnCommandLIndex, {"lindex", kList, "end"}); }
}  // namespace

BENCHMARK(BM_LLength);
BENCHMARK(BM_LIndexMiddle);
BENCHMARK(BM_LIndexLast);
BENCHMARK(BM_LIndexEnd);
BENCHMARK_MAIN();
