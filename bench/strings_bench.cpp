// Text commands on large texts, calling the handlers with prepared words: string range and
// string index on 100 kB, append to a 100 kB variable, base64 -decode of a 6.5 kB picture.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/base64.h"
#include "strings/string_commands.h"
#include "interp/interp.h"

namespace {
const std::string kText(100 * 1024, 'x');

void run(benchmark::State& state, CommandHandler handler, std::vector<std::string> words) {
  auto interp = quarnCreateInterp();
  for (auto _ : state) {
    benchmark::DoNotOptimize(handler(interp.get(), static_cast<int>(words.size()), words.data(), nullptr));
    benchmark::DoNotOptimize(interp->result.data());
  }
  state.SetLabel(std::to_string(interp->result.size()) + " bytes out");
}

void BM_StringRange(benchmark::State& state) {
  run(state, quarnCommandString, {"string", "range", kText, "50000", "50079"});
}
void BM_StringIndex(benchmark::State& state) { run(state, quarnCommandString, {"string", "index", kText, "99999"}); }

// Each call adds 8 bytes to a variable that starts at 100 kB.
void BM_AppendTo100k(benchmark::State& state) {
  auto interp = quarnCreateInterp();
  set_var(interp.get(), "v", kText);
  std::vector<std::string> words = {"append", "v", "12345678"};
  for (auto _ : state) benchmark::DoNotOptimize(quarnCommandAppend(interp.get(), 3, words.data(), nullptr));
}

// About 6.5 kB of base64 in lines of 76 characters, as the stored screen picture is held.
void BM_Base64Decode(benchmark::State& state) {
  std::string picture;
  for (int i = 0; i < 4800; ++i) picture += static_cast<char>(i * 7 % 255 + 1);
  const std::string encoded = EncodeString64(picture, 76, true);
  state.counters["encoded_bytes"] = static_cast<double>(encoded.size());
  run(state, quarnCommandBase64, {"base64", encoded, "-decode"});
}
}  // namespace

BENCHMARK(BM_StringRange);
BENCHMARK(BM_StringIndex);
BENCHMARK(BM_AppendTo100k);
BENCHMARK(BM_Base64Decode);
BENCHMARK_MAIN();
