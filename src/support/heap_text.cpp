// Bounded copies and appends for owned texts.
#include "support/heap_text.h"

#include <algorithm>

#include "support/fatal.h"

namespace {
// src up to n characters and up to its first zero byte.
std::string_view bounded(std::string_view src, long n) {
  if (n <= 0) return {};
  src = src.substr(0, std::min(src.size(), static_cast<size_t>(n)));
  return src.substr(0, std::min(src.size(), src.find('\0')));
}
}  // namespace

void bounded_copy(std::string& dst, std::string_view src, long n) { dst.assign(bounded(src, n)); }

void bounded_append(std::string& dst, std::string_view src, long n) { dst.append(bounded(src, n)); }

void heap_append(std::string& p, std::string_view t, long n) {
  p.append(n <= 0 ? t : t.substr(0, std::min(t.size(), static_cast<size_t>(n))));
}

void heap_release(std::string& p) { std::string().swap(p); }

void makestr(std::string& p, long n, char fill) {
  if (!p.empty()) fatal_exit("makestr in != NULL", 0);
  if (fill != '\0') p.assign(static_cast<size_t>(std::max(n, 1L)), fill);
}
