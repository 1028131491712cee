// Sorting many 64-bit integer keys in linear time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The positions of the keys in ascending order, equal keys in the order they came (a
// least-significant-digit radix sort, one byte a pass; bytes every key shares are skipped).
std::vector<size_t> radix_order(std::span<const int64_t> keys);
