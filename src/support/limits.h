// Ceilings on sizes that scripts ask for: checked before allocating, so a request for
// gigabytes gets a clear error instead of exhausting memory.
#pragma once

#include <cstdint>

// The largest text a single command builds on request (makestr, string repeat, padding).
inline constexpr int64_t kMaxTextBytes = int64_t(256) << 20;  // 256 MiB
// The most elements a single command creates on request (array dimensions, list sizes).
inline constexpr int64_t kMaxElements = int64_t(16) << 20;  // 16 Mi elements
// The longest script the tokenizer reaches the end of (its offsets are 32-bit).
inline constexpr int64_t kMaxScriptBytes = INT32_MAX;

// Report for a size beyond a ceiling: command name, size asked for, ceiling.
inline constexpr const char* kMsgSizeLimit = "%s: Size %lld is beyond the limit of %lld\r\n";

// True when `count` items of `unit` bytes stay within kMaxTextBytes (no overflow).
inline constexpr bool within_text_limit(int64_t count, int64_t unit = 1) {
  return count >= 0 && unit > 0 && count <= kMaxTextBytes / unit;
}
inline constexpr bool within_element_limit(int64_t count) { return count >= 0 && count <= kMaxElements; }

// count × unit, saturated at the largest int64_t when the product overflows (for reports).
inline constexpr int64_t saturated_size(int64_t count, int64_t unit) {
  int64_t size = 0;
  return __builtin_mul_overflow(count, unit, &size) ? INT64_MAX : size;
}
