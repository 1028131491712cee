// regexp ?switches? exp string ?matchVar? ?subMatchVar ...? and regsub ?switches? exp
// string subSpec ?varName?: matching and substitution with compiled patterns.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/list.h"
#include "interp/command_args.h"
#include "strings/text_args.h"
#include "expr/command_util.h"
#include "text/regex_cache.h"
#include "text/text_commands.h"

namespace {
// start points at the -start word in argv; it is read only once the subject's length is known.
struct RegexSwitches {
  unsigned flags = 0;
  bool all = false;
  bool inline_list = false;  // regexp -inline
  bool indices = false;      // regexp -indices
  const Value* start = nullptr;
};

struct SwitchSpec {
  std::string_view word;
  bool regexp_only;
  unsigned flags;
  // The flag a switch sets through a member pointer; null for switches that only add compile
  // flags.
  bool RegexSwitches::*toggle;
};
constexpr SwitchSpec kSwitches[] = {
    {"-all", false, 0, &RegexSwitches::all},
    {"-nocase", false, kRegexNoCase, nullptr},
    {"-expanded", false, kRegexExpanded, nullptr},
    {"-line", false, kRegexLineStop | kRegexLineAnchor, nullptr},
    {"-linestop", false, kRegexLineStop, nullptr},
    {"-lineanchor", false, kRegexLineAnchor, nullptr},
    {"-inline", true, 0, &RegexSwitches::inline_list},
    {"-indices", true, 0, &RegexSwitches::indices},
};

// Reads the switches from argv[1] on; returns the index of the first other word, or 0
// after reporting a bad one.
int read_switches(Interp* interp, int argc, Value* argv, bool regexp, RegexSwitches& out) {
  int i = 1;
  // Reading stops at the first word not starting with "-", so a pattern that starts with "-" must
  // follow "--". A "-start" with no word after it falls to the table search and is reported as a
  // bad option.
  for (; i < argc && argv[i].starts_with('-'); ++i) {
    if (argv[i] == "--") return i + 1;
    if (is_option(argv[i], "-start") && i + 1 < argc) {
      out.start = &argv[++i];
      continue;
    }
    const SwitchSpec* found = nullptr;
    for (const SwitchSpec& s : kSwitches)
      if (is_option(argv[i], s.word) && (regexp || !s.regexp_only)) found = &s;
    if (!found) {
      quarnError(interp, "%s: Bad option '%s': must be -all, -expanded, %s-line, -linestop, -lineanchor, -nocase, -start or --\r\n",
                 argv[0].c_str(), argv[i].c_str(), regexp ? "-indices, -inline, " : "");
      return 0;
    }
    // Flags accumulate, so "-linestop -lineanchor" sets the same flags as "-line".
    out.flags |= found->flags;
    if (found->toggle) out.*(found->toggle) = true;
  }
  return i;
}

// The -start offset: an integer or end/end-N (end is the length); below 0 counts as 0.
int64_t start_offset(const RegexSwitches& s, size_t length) {
  if (!s.start) return 0;
  const EndIndex end = read_end_index(*s.start, false);
  const auto n = static_cast<int64_t>(length);
  // For a length of 10, "end" gives 10 and "end-3" gives 7, and "-5" is clamped to 0; an offset
  // past the length is not clamped here.
  int64_t at = end.form == EndIndex::End ? n : end.form == EndIndex::EndMinus ? n - end.n : dec_to_int64(*s.start);
  return std::max<int64_t>(at, 0);
}

std::shared_ptr<const Regex> get_regex(Interp* interp, const Value* argv, const Value& pattern, unsigned flags) {
  std::string error;
  auto regex = Regex::get(pattern, flags, error);
  if (!regex) quarnError(interp, "%s: Couldn't compile regular expression pattern: %s\r\n", argv[0].c_str(), error.c_str());
  return regex;
}

// Group g of a match as a text, or as "first last" (inclusive; "-1 -1" when unset).
std::string group_value(std::string_view s, const RegexMatch& m, size_t g, bool indices) {
  // A group number beyond the match's spans reads as unset.
  const auto span = g < m.spans.size() ? m.spans[g] : std::pair<int64_t, int64_t>{-1, -1};
  if (indices) {
    // A span {3, 6} gives "3 5", an unset group gives "-1 -1", and an empty match at 4 gives "4
    // 3".
    const int64_t last = span.first < 0 ? -1 : span.second - 1;
    return std::string(format_int64(span.first).view()) + ' ' + std::string(format_int64(last).view());
  }
  if (span.first < 0) return {};
  return std::string(s.substr(static_cast<size_t>(span.first), static_cast<size_t>(span.second - span.first)));
}

// The offset to look on from after a match: past an empty match by one byte.
size_t next_offset(const RegexMatch& m) {
  const auto [begin, end] = m.spans[0];
  // Without the extra byte, -all would find the same empty match again and again; a span {2, 2}
  // goes on from 3.
  return static_cast<size_t>(end == begin ? end + 1 : end);
}

// Appends subSpec with & and \0 .. \9 replaced by the match and its groups; \& and \\ give
// & and \, any other backslash stays as written.
void substitute(std::string& out, std::string_view spec, std::string_view s, const RegexMatch& m) {
  // With the match "ab" and group 1 "b", the spec "<&>\1\x" gives "<ab>b\x". A group beyond the
  // pattern's count adds nothing, and a lone trailing backslash is copied as is.
  for (size_t i = 0; i < spec.size(); ++i) {
    const char c = spec[i];
    if (c == '&') {
      out += group_value(s, m, 0, false);
    } else if (c == '\\' && i + 1 < spec.size()) {
      const char next = spec[++i];
      if (next >= '0' && next <= '9') out += group_value(s, m, static_cast<size_t>(next - '0'), false);
      else if (next == '&' || next == '\\') out += next;
      else (out += '\\') += next;
    } else {
      out += c;
    }
  }
}

ReturnCode limit_reached(Interp* interp, const Value* argv) {
  quarnError(interp, kMsgRegexLimit, argv[0].c_str());
  return text_failed(interp);
}
}  // namespace

QUARN_HANDLER(quarnCommandRegexp) {
  RegexSwitches sw;
  const int first = read_switches(interp, argc, argv, true, sw);
  if (first == 0) return text_failed(interp);
  if (argc - first < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const int vars = argc - first - 2;
  if (sw.inline_list && vars > 0) {
    quarnError(interp, "%s: Match variables not allowed when using -inline\r\n", argv[0].c_str());
    return text_failed(interp);
  }
  const auto regex = get_regex(interp, argv, argv[first], sw.flags);
  if (!regex) return text_failed(interp);
  const std::string_view s = argv[first + 1];
  // A start past the end skips the loop, so nothing matches and count stays 0.
  size_t offset = static_cast<size_t>(start_offset(sw, s.size()));
  std::vector<std::string> found;  // -inline
  RegexMatch m, last;
  int64_t count = 0;
  while (offset <= s.size()) {
    const Regex::Outcome outcome = regex->match(s, offset, m);
    if (outcome == Regex::Outcome::Limit) return limit_reached(interp, argv);
    if (outcome == Regex::Outcome::NoMatch) break;
    ++count;
    if (sw.inline_list)
      for (size_t g = 0; g <= regex->groups(); ++g) found.push_back(group_value(s, m, g, sw.indices));
    last = m;
    offset = next_offset(m);
    // With -all, reaching the end stops the search, so no further empty match at the very end is
    // sought.
    if (!sw.all || offset >= s.size()) break;
  }
  if (sw.inline_list) {
    std::string list;
    write_list(list, found, ListForm::Standard);
    return quarnSetResult(interp, std::move(list));
  }
  // The first variable takes the whole match and the next ones its groups, all from the last match
  // only; with no match the variables are left as they were.
  if (count > 0)
    for (int v = 0; v < vars; ++v)
      if (quarnSetVar(interp, argv[first + 2 + v], group_value(s, last, static_cast<size_t>(v), sw.indices), true) != RC_OK)
        return text_failed(interp);
  if (sw.all) return set_number_result(interp, format_int64(count));
  return quarnSetResultFlag(interp, count > 0);
}

QUARN_HANDLER(quarnCommandRegsub) {
  RegexSwitches sw;
  const int first = read_switches(interp, argc, argv, false, sw);
  if (first == 0) return text_failed(interp);
  if (argc - first < 3 || argc - first > 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const auto regex = get_regex(interp, argv, argv[first], sw.flags);
  if (!regex) return text_failed(interp);
  const std::string_view s = argv[first + 1], spec = argv[first + 2];
  // The offset is clamped so the prefix copy and every later substr stay inside the subject.
  size_t offset = std::min(static_cast<size_t>(start_offset(sw, s.size())), s.size());
  std::string out(s.substr(0, offset));
  RegexMatch m;
  int64_t count = 0;
  while (offset <= s.size()) {
    const Regex::Outcome outcome = regex->match(s, offset, m);
    if (outcome == Regex::Outcome::Limit) return limit_reached(interp, argv);
    if (outcome == Regex::Outcome::NoMatch) break;
    ++count;
    const auto [begin, end] = m.spans[0];
    // begin is never below offset, since a match starts at or after it.
    out.append(s.substr(offset, static_cast<size_t>(begin) - offset));
    substitute(out, spec, s, m);
    if (!check_text_size(interp, argv[0], static_cast<int64_t>(out.size()))) return text_failed(interp);
    offset = static_cast<size_t>(end);
    // For "x*" with subSpec "-" and -all on "ab", the empty match at 0 gives "-", then "a" is
    // copied; the one at 1 gives "-b", and the end stops the loop, leaving "-a-b".
    if (begin == end && offset < s.size()) out += s[offset++];  // step over an empty match
    if (!sw.all || offset >= s.size()) break;
  }
  // The text after the last match, or all of it when none matched, is copied unchanged.
  if (offset < s.size()) out.append(s.substr(offset));
  // With no varName the new text is the result; otherwise it is stored and the count of
  // substitutions is returned.
  if (argc - first == 3) return quarnSetResult(interp, std::move(out));
  if (quarnSetVar(interp, argv[first + 3], out, true) != RC_OK) return text_failed(interp);
  return set_number_result(interp, format_int64(count));
}
