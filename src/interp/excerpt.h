// Messages quote a bounded excerpt of script text, so a huge or deeply nested word
// costs neither time nor screen when it is reported.
#pragma once

#include <string>
#include <string_view>

inline constexpr size_t kMaxQuotedBytes = 60;

// `text` as it is when short, else its first kMaxQuotedBytes bytes and "...".
inline std::string quoted_excerpt(std::string_view text) {
  if (text.size() <= kMaxQuotedBytes) return std::string(text);
  return std::string(text.substr(0, kMaxQuotedBytes)) + "...";
}
