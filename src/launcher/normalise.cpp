// Number-literal pass: rewrites 0x/&h, 0b/&b and 0o literals as decimal text.
#include "launcher/normalise.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "support/ascii.h"

namespace {
// Private readers until the shared number readers land; same rules: hex stops at the
// first non-hex digit and gives 0 beyond 16 digits, binary gives 0 for any stray
// character, octal stops at the first character outside 0..7.
bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (ascii_lower(c) >= 'a' && ascii_lower(c) <= 'f');
}
int hex_value(char c) { return c <= '9' ? c - '0' : ascii_lower(c) - 'a' + 10; }

uint64_t read_hex(std::string_view digits) {
  size_t n = 0;
  while (n < digits.size() && is_hex_digit(digits[n])) ++n;
  if (n > 16) return 0;
  uint64_t value = 0;
  for (size_t i = 0; i < n; ++i) value = value << 4 | static_cast<uint64_t>(hex_value(digits[i]));
  return value;
}

uint64_t read_binary(std::string_view digits) {
  uint64_t value = 0;
  for (char c : digits) {
    if (c != '0' && c != '1') return 0;
    value = value << 1 | static_cast<uint64_t>(c - '0');
  }
  return value;
}

uint64_t read_octal(std::string_view digits) {
  uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '7') break;
    value = value << 3 | static_cast<uint64_t>(c - '0');
  }
  return value;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_run_char(char c) {
  unsigned char u = ascii_lower(c);
  return (u >= 'a' && u <= 'z') || is_digit(c) || c == '$' || c == '&' || c == '.';
}
bool starts_literal(char c, char next) {
  if (c != '0' && c != '&') return false;
  switch (ascii_lower(next)) {
    case 'x': case 'h': case 'b': case 'o': return true;
    default: return false;
  }
}

// Appends the decimal form of a literal run, or the run itself when it fits no prefix.
void append_literal(std::string& out, std::string_view run) {
  std::string_view prefix = run.substr(0, 2);
  std::string_view digits = run.substr(2);
  char first = digits.empty() ? '\0' : digits[0];
  char buffer[24];
  if ((ascii_iequals(prefix, "0x") || ascii_iequals(prefix, "&h")) && is_hex_digit(first)) {
    std::snprintf(buffer, sizeof buffer, "%" PRIu64, read_hex(digits));
  } else if ((ascii_iequals(prefix, "0b") || ascii_iequals(prefix, "&b")) && (first == '0' || first == '1')) {
    std::snprintf(buffer, sizeof buffer, "%" PRIu64, read_binary(digits));
  } else if (ascii_iequals(prefix, "0o") && is_digit(first)) {
    std::snprintf(buffer, sizeof buffer, "%" PRIi64, static_cast<int64_t>(read_octal(digits)));
  } else {
    out.append(run);
    return;
  }
  out.append(buffer);
}
}  // namespace

std::string normalise_number_literals(std::string_view script) {
  std::string out;
  out.reserve(script.size());
  bool in_quotes = false;
  char last = '\0';
  size_t i = 0;
  while (i < script.size()) {
    char c = script[i];
    if (c == '\\' && i + 1 < script.size() && script[i + 1] == '\\') {
      out.append("\\\\");  // an escaped backslash never escapes a quote
      last = '\0';
      i += 2;
      continue;
    }
    if (c == '"' && last != '\\') in_quotes = !in_quotes;
    if (!in_quotes && i + 1 < script.size() && starts_literal(c, script[i + 1])) {
      size_t end = i + 2;
      while (end < script.size() && is_run_char(script[end])) ++end;
      append_literal(out, script.substr(i, end - i));
      last = script[end - 1];
      i = end;
      continue;
    }
    out += c;
    last = c;
    i++;
  }
  return out;
}
