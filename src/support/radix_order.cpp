// Radix sort of signed 64-bit keys, returning positions.
#include "support/radix_order.h"

#include <array>
#include <numeric>
#include <utility>

std::vector<size_t> radix_order(std::span<const int64_t> keys) {
  const size_t n = keys.size();
  std::vector<size_t> order(n), next(n);
  std::iota(order.begin(), order.end(), size_t{0});
  if (n < 2) return order;
  std::vector<uint64_t> bits(n);  // the sign bit flipped: signed order as unsigned order
  for (size_t i = 0; i < n; ++i) bits[i] = static_cast<uint64_t>(keys[i]) ^ (uint64_t{1} << 63);
  std::array<std::array<size_t, 256>, 8> counts{};
  for (const uint64_t b : bits)
    for (size_t d = 0; d < 8; ++d) ++counts[d][(b >> (8 * d)) & 0xff];
  for (size_t d = 0; d < 8; ++d) {
    std::array<size_t, 256>& count = counts[d];
    const unsigned shift = static_cast<unsigned>(8 * d);
    if (count[(bits[0] >> shift) & 0xff] == n) continue;  // every key has this byte
    size_t start = 0;
    for (size_t& c : count) start += std::exchange(c, start);
    for (const size_t at : order) next[count[(bits[at] >> shift) & 0xff]++] = at;
    order.swap(next);
  }
  return order;
}
