// hash_table set and get over 100 000 keys, in a growing default table and in a
// fixed 100-bucket table (whose chains only lengthen); ns_per_op is per key.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/hash_table.h"

namespace {
// Keys per pass; ns_per_op divides each iteration's time by this.
constexpr int kKeys = 100000;

const std::vector<std::string>& bench_keys() {
  // Built once, on the first call, in a function-local static, so building the keys "element0" to
  // "element99999" is never timed.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    out.reserve(kKeys);
    for (int i = 0; i < kKeys; ++i) out.push_back("element" + std::to_string(i));
    return out;
  }();
  return keys;
}

// With kIsIterationInvariantRate and kInvert the counter shows seconds / (kKeys × 1e-9 ×
// iterations), which is nanoseconds per key.
void per_key_counter(benchmark::State& state) {
  state.counters["ns_per_op"] = benchmark::Counter(
      kKeys * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_HashSet(benchmark::State& state) {
  const auto& keys = bench_keys();
  for (auto _ : state) {
    // A fresh table on each iteration, so each timed pass includes constructing a table of
    // range(0) buckets and inserting all 100000 keys.
    hash_table table(static_cast<int32_t>(state.range(0)));
    for (const std::string& key : keys) table.set(key, key);
    benchmark::DoNotOptimize(table.entry_count());
  }
  per_key_counter(state);
}

void BM_HashGet(benchmark::State& state) {
  const auto& keys = bench_keys();
  // The table is filled once, before timing; only the lookups of existing keys are measured.
  hash_table table(static_cast<int32_t>(state.range(0)));
  for (const std::string& key : keys) table.set(key, key);
  for (auto _ : state)
    for (const std::string& key : keys) benchmark::DoNotOptimize(table.get(key));
  per_key_counter(state);
}
}  // namespace

BENCHMARK(BM_HashSet)->Arg(250)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HashGet)->Arg(250)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
