// Process-wide record of the value given to `exit`.
#include "launcher/exit_request.h"

#include <string>

namespace {
std::optional<std::string> requested;

// A decimal integer with an optional sign and nothing else.
bool is_integer_text(std::string_view text) {
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}
}  // namespace

void quarnRequestExit(std::string_view value) { requested.emplace(value); }

void quarnClearExitRequest() { requested.reset(); }

std::optional<int> quarnRequestedExitCode() {
  if (!requested || !is_integer_text(*requested)) return std::nullopt;
  long long value = 0;
  bool negative = (*requested)[0] == '-';
  for (char c : *requested)
    if (c >= '0' && c <= '9') value = (value * 10 + (c - '0')) & 0xFF;  // a process keeps the low byte
  return static_cast<int>(negative ? (256 - value) & 0xFF : value);
}
