// PCRE2 behind Regex: compilation with Tcl's defaults ("." matches a line feed, "$" only at
// the very end), the kept forms and the cache, and matching under limits.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "text/regex_cache.h"

#include <pcre2.h>

#include <map>
#include <string>
#include <utility>

// Lets a unique_ptr release a compiled pattern with pcre2_code_free.
struct RegexCodeFree {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};

// Regex owns this through code_, so the compiled code lives exactly as long as its Regex.
struct RegexCode {
  std::unique_ptr<pcre2_code, RegexCodeFree> code;
};

namespace {
// Every match runs under these through limited_context; a match that exceeds one fails with a
// PCRE2 error, which Regex::match reports as Outcome::Limit.
constexpr uint32_t kMatchLimit = 10'000'000;  // backtracking steps per match
constexpr uint32_t kDepthLimit = 10'000;      // nested backtracking
// PCRE2 takes the heap limit in kibibytes: 64 * 1024 KiB is 64 MiB.
constexpr uint32_t kHeapLimitKiB = 64 * 1024;
// When the fallback cache holds this many entries it is emptied entirely before the next insert,
// not trimmed one by one.
constexpr size_t kRegexCacheSize = 64;

struct ContextFree {
  void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};
struct DataFree {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

// The match context with the limits, made once.
pcre2_match_context* limited_context() {
  // Built on the first call and kept until exit; every match shares it without changing it.
  static const std::unique_ptr<pcre2_match_context, ContextFree> context = [] {
    std::unique_ptr<pcre2_match_context, ContextFree> c(pcre2_match_context_create(nullptr));
    pcre2_set_match_limit(c.get(), kMatchLimit);
    pcre2_set_depth_limit(c.get(), kDepthLimit);
    pcre2_set_heap_limit(c.get(), kHeapLimitKiB);
    return c;
  }();
  return context.get();
}

// With no flags the options are DOLLAR_ENDONLY and DOTALL. With -line (LineStop and LineAnchor)
// DOTALL is left out and DOLLAR_ENDONLY is swapped for MULTILINE, so "." stops at a line feed and
// "$" matches before each one.
uint32_t pcre2_options(unsigned flags) {
  uint32_t options = PCRE2_DOLLAR_ENDONLY;
  if (flags & kRegexNoCase) options |= PCRE2_CASELESS;
  if (flags & kRegexExpanded) options |= PCRE2_EXTENDED;
  if (!(flags & kRegexLineStop)) options |= PCRE2_DOTALL;
  if (flags & kRegexLineAnchor) options = (options | PCRE2_MULTILINE) & ~uint32_t(PCRE2_DOLLAR_ENDONLY);
  return options;
}

// The compiled forms of one pattern text, one per flag set asked for: kept with the value.
struct RegexForm final : ValueForm {
  // Keyed by the whole flag word, so the same pattern text with and without -nocase compiles twice
  // and keeps both.
  std::map<unsigned, std::shared_ptr<const Regex>> by_flags;
};

// Patterns whose values hold another form: the most recent ones, keyed by flags and text.
std::map<std::pair<unsigned, std::string>, std::shared_ptr<const Regex>>& regex_cache() {
  // Entries are shared_ptr, so clearing the cache never frees a Regex a caller still holds.
  static std::map<std::pair<unsigned, std::string>, std::shared_ptr<const Regex>> cache;
  return cache;
}

// The word-boundary escapes of Tcl's expressions that PCRE2 spells otherwise, outside
// bracket expressions: \m (word start), \M (word end), \y, \Y and \Z (very end).
std::string pcre2_spelling(std::string_view p) {
  std::string out;
  out.reserve(p.size());
  bool in_class = false;
  // An escape is copied as a pair, so an escaped "[" or "]" never opens or closes a class; a lone
  // trailing backslash falls through and is copied by itself.
  for (size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '\\' && i + 1 < p.size()) {
      const char e = p[++i];
      const char* word = nullptr;
      if (!in_class) {
        switch (e) {
          // For example "\mfoo\M" becomes "\b(?=\w)foo\b(?<=\w)".
          case 'm': word = "\\b(?=\\w)"; break;
          case 'M': word = "\\b(?<=\\w)"; break;
          case 'y': word = "\\b"; break;
          case 'Y': word = "\\B"; break;
          case 'Z': word = "\\z"; break;
          default: break;
        }
      }
      if (word) out += word;
      else (out += c) += e;
      continue;
    }
    out += c;
    if (in_class) {
      // A named item inside a class is copied whole through its closer so that closer's "]"
      // doesn't end the class. For "[[:alpha:]x]" the inner "[" is at 1, ":]" is found at 8,
      // ":alpha:]" is appended and i becomes 9, so the scan goes on at "x" still inside the class.
      if (c == '[' && i + 1 < p.size() && (p[i + 1] == ':' || p[i + 1] == '=' || p[i + 1] == '.')) {
        const size_t close = p.find(std::string{p[i + 1], ']'}, i + 2);  // [:alpha:] and the like
        if (close != std::string_view::npos) {
          out.append(p.substr(i + 1, close + 1 - i));
          i = close + 1;
        }
      } else if (c == ']') {
        in_class = false;
      }
    } else if (c == '[') {
      in_class = true;
      // A "^" and then a "]" straight after the opening "[" are copied before the class state is
      // checked again, so "[]a]" and "[^]a]" stay one class holding "]".
      if (i + 1 < p.size() && p[i + 1] == '^') out += p[++i];
      if (i + 1 < p.size() && p[i + 1] == ']') out += p[++i];  // a leading "]" is itself
    }
  }
  return out;
}

std::shared_ptr<const Regex> compile_regex(std::string_view tcl_pattern, unsigned flags, std::string& error) {
  int code = 0;
  PCRE2_SIZE at = 0;
  const std::string pattern = pcre2_spelling(tcl_pattern);
  // On failure PCRE2 sets code and the offset in at; only code is used, to fetch the message.
  std::unique_ptr<pcre2_code, RegexCodeFree> compiled(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()),
                                                               pattern.size(), pcre2_options(flags), &code, &at, nullptr));
  if (!compiled) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(code, message, sizeof message);
    error = reinterpret_cast<const char*>(message);
    return nullptr;
  }
  uint32_t groups = 0;
  // The capture count fixes how many spans every match reports.
  pcre2_pattern_info(compiled.get(), PCRE2_INFO_CAPTURECOUNT, &groups);
  auto holder = std::make_unique<RegexCode>();
  holder->code = std::move(compiled);
  return std::make_shared<const Regex>(std::move(holder), groups);
}
}  // namespace

Regex::Regex(std::unique_ptr<RegexCode> code, unsigned groups) : code_(std::move(code)), groups_(groups) {}
Regex::~Regex() = default;

std::shared_ptr<const Regex> Regex::get(const Value& pattern, unsigned flags, std::string& error) {
  // A pattern whose Data form is of another kind, or an empty pattern, gets no RegexForm and uses
  // the shared cache instead.
  auto* form = dynamic_cast<RegexForm*>(pattern.form(FormKind::Data));
  if (!form && !pattern.form(FormKind::Data) && !pattern.empty()) {
    auto fresh = std::make_unique<RegexForm>();
    form = fresh.get();
    pattern.keep_form(FormKind::Data, std::move(fresh));
  }
  if (form) {
    auto& slot = form->by_flags[flags];
    // A failed compile leaves the slot null, so the next call with the same flags compiles again
    // and sets error afresh.
    if (!slot) slot = compile_regex(pattern, flags, error);
    return slot;
  }
  auto& cache = regex_cache();
  auto key = std::make_pair(flags, pattern.str());
  // A hit returns without touching error; only successes are ever cached.
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto regex = compile_regex(pattern, flags, error);
  if (!regex) return nullptr;
  if (cache.size() >= kRegexCacheSize) cache.clear();
  cache.emplace(std::move(key), regex);
  return regex;
}

Regex::Outcome Regex::match(std::string_view subject, size_t offset, RegexMatch& out, bool not_empty_at_start) const {
  // Match data is made per call from the pattern's own size, so one const Regex can be used by
  // several callers.
  std::unique_ptr<pcre2_match_data, DataFree> data(pcre2_match_data_create_from_pattern(code_->code.get(), nullptr));
  const int rc = pcre2_match(code_->code.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), offset,
                             not_empty_at_start ? PCRE2_NOTEMPTY_ATSTART : 0, data.get(), limited_context());
  if (rc == PCRE2_ERROR_NOMATCH) return Outcome::NoMatch;
  // Any other negative result, limit errors included, is reported as Limit.
  if (rc < 0) return Outcome::Limit;
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
  out.spans.assign(groups_ + 1, {-1, -1});
  // rc is one more than the highest group set; later groups keep -1 -1. For "(a)|(b)" on "b", rc
  // is 3 and group 1 is PCRE2_UNSET, so it is skipped.
  for (unsigned g = 0; g <= groups_ && g < static_cast<unsigned>(rc); ++g) {
    if (ovector[2 * g] == PCRE2_UNSET) continue;
    out.spans[g] = {static_cast<int64_t>(ovector[2 * g]), static_cast<int64_t>(ovector[2 * g + 1])};
  }
  return Outcome::Match;
}
