// Variable substitution for the evaluator: plain and "::" names, array elements,
// indirection ("$$name", "${name}") and the reports for references that do not resolve.
#include <algorithm>
#include <exception>

#include "console/console.h"
#include "interp/arrays.h"
#include "interp/eval.h"
#include "interp/excerpt.h"
#include "interp/script_error.h"
#include "interp/tokenizer.h"
#include "interp/vars_internal.h"
#include "support/limits.h"

namespace {
const char* const kNoReference = "(%li) eval: No variable reference to '%s' at level %li\r\n";
const char* const kNoVariable = "(%li) eval: No variable '%s' at level %li near term:\r\n'";
const char* const kNoVariableExpand =
    "(%li) eval: No variable '%s' at level %li near term:'%-.30s'...\r\n\tPossible problem {*} was found after line %li\r\n";
const char* const kBadSubscript = "eval: Error parsing array subscript '%s'\r\n";
const char* const kNoArrayItem = "eval: No array item '%s(%s)' in current scope\r\n";
const char* const kArrayFault = "eval_resolve: Unknown error parsing array\r\n";
constexpr int kExcerptBefore = 30;
constexpr int kExcerptTerm = 31;

long frame_level(const Interp* interp) { return interp->frame->level; }

ReturnCode fail(Interp* interp) {
  interp->result.clear();
  return RC_ERROR;
}

bool is_white(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

void report_no_reference(Interp* interp, std::string_view name) {
  QUARN_MARK();
  quarnError(interp, kNoReference, static_cast<long>(quarn_line), quoted_excerpt(name).c_str(), frame_level(interp));
}

// Appends a variable's value to the word being built, unless the word would pass the size
// ceiling (reported): repeated doubling such as `set s $s$s` ends with an error, not with
// memory exhausted.
bool append_value(Interp* interp, std::string& out, std::string_view value) {
  const int64_t size = static_cast<int64_t>(out.size() + value.size());
  if (!within_text_limit(size)) {
    quarnError(interp, kMsgSizeLimit, "eval", static_cast<long long>(size), static_cast<long long>(kMaxTextBytes));
    return false;
  }
  out += value;
  return true;
}

// Up to 30 characters before the token: white-space runs as one blank (collapse), or just
// CR and LF shown as blanks.
std::string excerpt_before(const Parser& p, bool collapse) {
  const char* from = p.start - std::min<std::ptrdiff_t>(kExcerptBefore, p.start - p.text);
  std::string out;
  bool in_white = false;
  for (const char* c = from; c < p.start; ++c) {
    if (collapse && is_white(*c)) {
      if (!in_white) out += ' ';
      in_white = true;
      continue;
    }
    in_white = false;
    out += !collapse && (*c == '\r' || *c == '\n') ? ' ' : *c;
  }
  return out;
}

// An excerpt for a report off the console: white-space runs as one blank, none at the ends.
std::string one_line(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (!is_white(c)) out += c;
    else if (!out.empty() && out.back() != ' ') out += ' ';
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Up to 31 characters from the token, stopping at a tab, a blank or a double quote.
std::string excerpt_term(const Parser& p, bool collapse) {
  const char* end = p.cur + p.remaining;
  std::string out;
  for (const char* c = p.start; c < end && out.size() < kExcerptTerm; ++c) {
    if (*c == '\t' || *c == ' ' || *c == '"') break;
    out += !collapse && (*c == '\r' || *c == '\n') ? ' ' : *c;
  }
  return out;
}

// The "No variable" report: the message, then always the script excerpt with the term
// highlighted in black on yellow.
void write_no_variable(Interp* interp, const Parser& p, std::string_view name, bool collapse) {
  QUARN_MARK();
  quarnError(interp, kNoVariable, static_cast<long>(quarn_line), quoted_excerpt(name).c_str(), frame_level(interp));
  const std::string before = excerpt_before(p, collapse);
  const std::string term = excerpt_term(p, collapse);
  SafeWriteFile(before);
  SetTextAttribute(0xE0);
  SafeWriteFile(term);
  ResetTextAttribute();
  SafeWriteFile("'\r\n");
  if (Var* message = quarnGetVar(interp, "::errorMsg"))
    quarnKeepErrorText(interp, message->value + one_line(before + term) + "'");
  if (quarn_expand_line >= 1) SafeWriteFile("Check for problematic {*} operator");
}

// An indirect reference through an array element did not resolve.
void report_unresolved_element(Interp* interp, const Parser& p, std::string_view name) {
  if (quarn_expand_line < 1) return write_no_variable(interp, p, name, false);
  QUARN_MARK();
  const char* end = p.cur + p.remaining;
  std::string term(p.start, static_cast<size_t>(std::min<std::ptrdiff_t>(kExcerptBefore, end - p.start)));
  quarnError(interp, kNoVariableExpand, static_cast<long>(quarn_line), quoted_excerpt(name).c_str(),
             frame_level(interp), term.c_str(), static_cast<long>(quarn_expand_line));
}

// The subscript text without outer blanks and tabs, backslash-blank turned into a blank.
// A view into the script when nothing needs unescaping; `holder` keeps an unescaped copy.
std::string_view clean_subscript(std::string_view subscript, std::string& holder) {
  size_t first = subscript.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  std::string_view trimmed = subscript.substr(first, subscript.find_last_not_of(" \t") - first + 1);
  if (trimmed.find("\\ ") == std::string_view::npos) return trimmed;
  holder = unescape_blanks(trimmed);
  return holder;
}

// A subscript of plain characters and "$name" references (the commonest: "$i,$j") substituted
// into `key` as the evaluator would substitute it, without running it as a script. False, with
// nothing reported, for any other subscript or a name that is not a variable.
bool substitute_plain_subscript(Interp* interp, std::string_view subscript, std::string& key) {
  const auto name_char = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
  };
  for (size_t i = 0; i < subscript.size();) {
    const char c = subscript[i];
    if (c != '$') {
      if (std::string_view(" \t\r\n;\"[]\\{}():").find(c) != std::string_view::npos) return false;
      key += c;
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < subscript.size() && name_char(subscript[end])) ++end;
    if (end == i + 1) return false;
    const Var* var = quarnGetVar(interp, subscript.substr(i + 1, end - i - 1));
    if (!var) return false;
    key += var->value.view();
    if (!within_text_limit(static_cast<int64_t>(key.size()))) return false;
    i = end;
  }
  return true;
}

// Appends element `subscript` (substituted) of array `array` to `out`; false after reporting.
// `nesting` is the deepest parenthesis nesting of the subscript: each level may be one more
// evaluation, so a subscript too deep for the nesting bound fails before any is run.
bool read_element(Interp* interp, std::string_view array, std::string_view subscript, int32_t nesting,
                  std::string& out) {
  std::string holder;
  std::string_view source = clean_subscript(subscript, holder);
  bool room = quarnNestingRoom(nesting);
  if (!room) quarnNestingTooDeep(interp);
  std::string key;
  if (room && !source.empty() && substitute_plain_subscript(interp, source, key) && !key.empty()) {
    interp->result.clear();  // as the evaluation below leaves it
  } else {
    if (!room || source.empty() || quarnEval(interp, source, true) != RC_OK || interp->result.empty()) {
      quarnError(interp, kBadSubscript, quoted_excerpt(source).c_str());
      return false;
    }
    key = interp->result.release_text();
    interp->result.clear();
  }
  try {
    Var* var = quarnGetVar(interp, array);
    std::optional<std::string> element = var ? quarnArrayGet(interp, var, key) : std::nullopt;
    if (!element) {
      quarnError(interp, kNoArrayItem, quoted_excerpt(array).c_str(), quoted_excerpt(key).c_str());
      return false;
    }
    return append_value(interp, out, *element);
  } catch (const std::exception&) {
    quarnError(interp, kArrayFault);
  }
  return false;
}

// "$$name", "${name}" and "$$name(key)": the token text goes to the variable-reference resolver.
ReturnCode resolve_indirect(Interp* interp, const Parser& p, std::string_view t, std::string& out) {
  if (!p.has_subscript) {
    std::optional<std::string> value = quarnResolveVarRef(interp, t);
    if (!value) {
      report_no_reference(interp, t);
      return fail(interp);
    }
    return append_value(interp, out, *value) ? RC_OK : fail(interp);
  }
  const size_t dollars = std::min(t.find_first_not_of('$'), t.size());
  std::string ref(dollars - 1, '$');  // the element's value names the variable
  if (!read_element(interp, t.substr(dollars), p.subscript(), p.peak_depth, ref)) {
    report_no_reference(interp, t);
    return fail(interp);
  }
  std::optional<std::string> value = quarnResolveVarRef(interp, ref);
  if (!value) {
    report_unresolved_element(interp, p, ref);
    return fail(interp);
  }
  return append_value(interp, out, *value) ? RC_OK : fail(interp);
}
}  // namespace

ReturnCode eval_resolve(Interp* interp, const Parser& p, bool keep_vars, std::string& out) {
  QUARN_MARK();
  std::string_view t = p.token();
  if (keep_vars) {
    out += '$';
    out += t;
    if (p.has_subscript) {
      out += '(';
      out += p.subscript();
      out += ')';
    }
    return RC_OK;
  }
  if (!t.empty() && (t[0] == '$' || t[0] == '{')) return resolve_indirect(interp, p, t, out);
  if (p.has_subscript && p.subscript_length > 0) {
    if (!read_element(interp, t, p.subscript(), p.peak_depth, out)) {
      report_no_reference(interp, t);
      return fail(interp);
    }
    return RC_OK;
  }
  Var* var = quarnGetVar(interp, t);
  if (!var) {
    write_no_variable(interp, p, t, true);
    return fail(interp);
  }
  // structure members and dictionaries: their plain value for now
  return append_value(interp, out, var->value) ? RC_OK : fail(interp);
}
