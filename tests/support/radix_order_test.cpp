// radix_order against a stable sort: signs, the extremes, ties, keys sharing bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "support/radix_order.h"

namespace {
std::vector<size_t> stable_order(const std::vector<int64_t>& keys) {
  std::vector<size_t> order(keys.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  return order;
}

TEST(RadixOrder, MatchesAStableSort) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min(), kMax = std::numeric_limits<int64_t>::max();
  const std::vector<std::vector<int64_t>> cases = {
      {},
      {7},
      {3, -1, 0, -1, 3, 2},                        // signs and ties in their first order
      {kMax, kMin, 0, -1, 1, kMin, kMax},          // the extremes
      {5, 5, 5, 5},                                // every byte shared
      {256, 1, 65536, 255, 0x100000000, -256},     // keys differing in one higher byte only
  };
  for (const auto& keys : cases) EXPECT_EQ(radix_order(keys), stable_order(keys)) << keys.size() << " keys";

  std::mt19937_64 rng(29);
  for (const int64_t range : {int64_t{100}, int64_t{1} << 40, kMax}) {
    std::vector<int64_t> keys(3000);
    for (int64_t& k : keys) k = static_cast<int64_t>(rng() % static_cast<uint64_t>(range)) - range / 2;
    EXPECT_EQ(radix_order(keys), stable_order(keys)) << "range " << range;
  }
}
}  // namespace
