// The Windows build has no regular-expression engine (PCRE2 is built for Linux only):
// every pattern fails to compile with the platform's "not available" message.
#include "text/regex_cache.h"

struct RegexCode {};

Regex::Regex(std::unique_ptr<RegexCode> code, unsigned groups) : code_(std::move(code)), groups_(groups) {}
Regex::~Regex() = default;

std::shared_ptr<const Regex> Regex::get(const Value&, unsigned, std::string& error) {
  error = "not available on this platform";
  return nullptr;
}

Regex::Outcome Regex::match(std::string_view, size_t, RegexMatch&, bool) const { return Outcome::NoMatch; }
