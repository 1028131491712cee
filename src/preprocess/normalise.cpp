// Number-literal pass: rewrites 0x/&h, 0b/&b and 0o literals as decimal text.
#include "preprocess/normalise.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "support/number_chars.h"
#include "support/numbers.h"
#include "support/ascii.h"

namespace {
bool is_run_char(char c) {
  unsigned char u = ascii_lower(c);
  return (u >= 'a' && u <= 'z') || is_dec_digit(c) || c == '$' || c == '&' || c == '.';
}
bool starts_literal(char c, char next) {
  if (c != '0' && c != '&') return false;
  switch (ascii_lower(next)) {
    case 'x': case 'h': case 'b': case 'o': return true;
    default: return false;
  }
}

// Appends the decimal form of a literal run, or the run itself when it fits no prefix.
// The readers step over the prefix themselves; hex and octal stop at the first other
// character, binary gives 0 for any stray character.
void append_literal(std::string& out, std::string_view run) {
  std::string_view prefix = run.substr(0, 2);
  char first = run.size() > 2 ? run[2] : '\0';
  char buffer[24];
  if ((ascii_iequals(prefix, "0x") || ascii_iequals(prefix, "&h")) && is_hex_digit(first)) {
    std::snprintf(buffer, sizeof buffer, "%" PRIu64, static_cast<uint64_t>(hex_to_int64(run)));
  } else if ((ascii_iequals(prefix, "0b") || ascii_iequals(prefix, "&b")) && (first == '0' || first == '1')) {
    std::snprintf(buffer, sizeof buffer, "%" PRIu64, static_cast<uint64_t>(bin_to_int64(run)));
  } else if (ascii_iequals(prefix, "0o") && is_dec_digit(first)) {
    std::snprintf(buffer, sizeof buffer, "%" PRIi64, oct_to_int64(run));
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
