// Compiled regular expressions (PCRE2, one byte per character): a pattern is compiled once
// and kept with the value that holds it, or failing that in a small cache keyed by pattern
// and flags. Matching runs under fixed match, depth and heap limits, so no pattern runs away.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interp/value.h"

// Compile flags as the commands' switches set them.
enum RegexFlags : unsigned {
  kRegexNoCase = 1,
  kRegexExpanded = 2,
  kRegexLineStop = 4,    // "." and [^...] stop at a line feed
  kRegexLineAnchor = 8,  // ^ and $ match at line ends
};

struct RegexCode;  // the compiled pattern

// One match: the offsets of the whole match and of each group (-1 -1 when a group took
// no part).
struct RegexMatch {
  std::vector<std::pair<int64_t, int64_t>> spans;  // [begin, end) per group, group 0 first
};

class Regex {
 public:
  // The compiled pattern, or null with `error` set (PCRE2's message).
  static std::shared_ptr<const Regex> get(const Value& pattern, unsigned flags, std::string& error);
  ~Regex();

  enum class Outcome { Match, NoMatch, Limit };
  // Matches at or after `offset`; `not_empty_at_start` refuses an empty match at `offset`.
  Outcome match(std::string_view subject, size_t offset, RegexMatch& out, bool not_empty_at_start = false) const;
  unsigned groups() const { return groups_; }

  Regex(std::unique_ptr<RegexCode> code, unsigned groups);

 private:
  std::unique_ptr<RegexCode> code_;
  unsigned groups_;
};

inline constexpr const char* kMsgRegexLimit = "%s: Regular expression too complex: match limit reached\r\n";
