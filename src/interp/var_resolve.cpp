// The variable-reference resolver behind $$name and ${...}: each "$" inside the text is one
// more level of indirection, a {...} group is resolved in place, and the text that remains
// names the variable whose value is the answer. The brace and parenthesis pairs are matched
// once in one pass, so nested groups cost time linear in the text.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "interp/arrays.h"
#include "interp/interp.h"
#include "interp/nesting.h"
#include "interp/vars_internal.h"

namespace {
constexpr size_t kNone = std::string_view::npos;

bool is_name_char(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '\t' ||
         c == '&' || c == '.' || c == ':' || c == '_';
}

// Closing positions of every "(" and "{" of a text, found in one pass (each kind nests on
// its own). A pair's match depends only on the text after its opening, so one table serves
// every sub-range of the text.
class PairTable {
 public:
  explicit PairTable(std::string_view text) {
    std::vector<size_t> open_braces, open_parens;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '{') open(braces_, open_braces, i);
      else if (text[i] == '}') close(braces_, open_braces, i);
      else if (text[i] == '(') open(parens_, open_parens, i);
      else if (text[i] == ')') close(parens_, open_parens, i);
    }
  }
  // The position closing the brace or parenthesis at `at`, when it lies before `end`.
  size_t closing(size_t at, char kind, size_t end) const {
    const std::vector<Pair>& pairs = kind == '{' ? braces_ : parens_;
    auto it = std::lower_bound(pairs.begin(), pairs.end(), at, [](const Pair& p, size_t pos) { return p.open < pos; });
    if (it == pairs.end() || it->open != at || it->close >= end) return kNone;
    return it->close;
  }

 private:
  struct Pair {
    size_t open;
    size_t close = kNone;
  };
  static void open(std::vector<Pair>& pairs, std::vector<size_t>& stack, size_t at) {
    stack.push_back(pairs.size());
    pairs.push_back({at});
  }
  static void close(std::vector<Pair>& pairs, std::vector<size_t>& stack, size_t at) {
    if (stack.empty()) return;
    pairs[stack.back()].close = at;
    stack.pop_back();
  }
  std::vector<Pair> braces_, parens_;  // in order of their openings
};

std::optional<std::string> element_value(Interp* interp, std::string_view array, std::string_view key) {
  Var* var = quarnGetVar(interp, array);
  return var ? quarnArrayGet(interp, var, key) : std::nullopt;
}

// Value of the variable called `name`, or of the element when it reads array(key).
std::optional<std::string> value_of(Interp* interp, std::string_view name) {
  Subscript sub;
  if (parse_subscript(name, sub) == SubscriptKind::Element && name.back() == ')')
    return element_value(interp, sub.array, sub.key);
  Var* var = quarnGetVar(interp, name);
  if (!var) return std::nullopt;
  return var->value;
}

// One resolution: the text, its pair table and the interpreter.
class Resolver {
 public:
  Resolver(Interp* interp, std::string_view text) : interp_(interp), text_(text), pairs_(text) {}

  // Resolves every reference and group of text[from, end) onto `out`; false when a name
  // is missing or the nesting is too deep (reported).
  bool walk(size_t from, size_t end, std::string& out);
  std::optional<std::string> walk(size_t from, size_t end) {
    std::string out;
    if (!walk(from, end, out)) return std::nullopt;
    return out;
  }

 private:
  bool resolve_dollar(size_t& at, size_t end, std::string& out);
  std::optional<std::string> resolve_chain(size_t start, size_t end);
  std::optional<std::string> resolve_plain(size_t start, size_t end, size_t& at);

  Interp* interp_;
  std::string_view text_;
  PairTable pairs_;
};

bool Resolver::walk(size_t from, size_t end, std::string& out) {
  NestingLevel level;
  if (!level.ok()) {
    quarnNestingTooDeep(interp_);
    return false;
  }
  size_t i = from;
  while (i < end) {
    const char c = text_[i];
    if (size_t close; c == '{' && (close = pairs_.closing(i, '{', end)) != kNone) {
      if (!walk(i + 1, close, out)) return false;
      i = close + 1;
    } else if (c == '$' && i + 1 < end &&
               (text_[i + 1] == '$' || text_[i + 1] == '{' || is_name_char(text_[i + 1]))) {
      if (!resolve_dollar(i, end, out)) return false;
    } else {
      out += c;
      ++i;
    }
  }
  return true;
}

// Resolves the reference after the "$" at `at`, appending its value; `at` moves past it.
bool Resolver::resolve_dollar(size_t& at, size_t end, std::string& out) {
  const size_t start = at + 1;
  std::optional<std::string> value;
  if (text_[start] == '$') {  // $$...: the rest names the variable, and the walk ends
    value = resolve_chain(start, end);
    at = end;
  } else if (size_t brace; text_[start] == '{' && (brace = pairs_.closing(start, '{', end)) != kNone) {
    std::optional<std::string> name = walk(start + 1, brace);
    at = brace + 1;
    if (name) value = value_of(interp_, *name);
  } else {
    value = resolve_plain(start, end, at);
  }
  if (!value) return false;
  out += *value;
  return true;
}

// A run of "$" signs from `start`: the text after the last one resolves to a name, and each
// sign of the run is one more lookup. Counted against the nesting bound, done in a loop.
std::optional<std::string> Resolver::resolve_chain(size_t start, size_t end) {
  size_t last = start;
  while (last + 1 < end && text_[last + 1] == '$') ++last;
  const size_t lookups = last - start + 1;
  if (!quarnNestingRoom(static_cast<int64_t>(lookups))) {
    quarnNestingTooDeep(interp_);
    return std::nullopt;
  }
  std::optional<std::string> value = walk(last, end);
  for (size_t k = 0; k < lookups && value; ++k) value = value_of(interp_, *value);
  return value;
}

// "$name" or "$name(key)" at `start`; `at` moves past it.
std::optional<std::string> Resolver::resolve_plain(size_t start, size_t end, size_t& at) {
  size_t name_end = start;
  while (name_end < end && is_name_char(text_[name_end])) ++name_end;
  std::string_view plain = text_.substr(start, name_end - start);
  const size_t close = name_end < end && text_[name_end] == '(' ? pairs_.closing(name_end, '(', end) : kNone;
  if (close == kNone) {
    at = name_end;
    return value_of(interp_, plain);
  }
  at = close + 1;
  std::optional<std::string> key = walk(name_end + 1, close);
  return key ? element_value(interp_, plain, *key) : std::nullopt;
}
}  // namespace

std::optional<std::string> quarnResolveVarRef(Interp* interp, std::string_view text) {
  QUARN_MARK();
  Resolver resolver(interp, text);
  std::optional<std::string> name = resolver.walk(0, text.size());
  if (!name || name->empty()) return std::nullopt;
  return value_of(interp, *name);
}
