// The variable-reference resolver behind $$name and ${...}: each "$" inside the text is one
// more level of indirection, a {...} group is resolved in place, and the text that remains
// names the variable whose value is the answer.
#include <string>

#include "data/arrays.h"
#include "interp/interp.h"
#include "interp/vars_internal.h"

namespace {
bool is_name_char(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '\t' ||
         c == '&' || c == '.' || c == ':' || c == '_';
}

// Index of the bracket closing the one at `open` (nesting counted), or npos.
size_t matching(std::string_view text, size_t open, char left, char right) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == left) ++depth;
    if (text[i] == right && --depth == 0) return i;
  }
  return std::string_view::npos;
}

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

std::optional<std::string> walk(Interp* interp, std::string_view text);

// Resolves the reference after the "$" at `at`, appending its value; `at` moves past it.
// False when a name is missing.
bool resolve_dollar(Interp* interp, std::string_view text, size_t& at, std::string& out) {
  size_t start = at + 1;
  std::optional<std::string> name, value;
  if (text[start] == '$') {  // $$...: the rest names the variable, and the walk ends
    name = walk(interp, text.substr(start));
    at = text.size();
    if (name) value = value_of(interp, *name);
  } else if (size_t brace; text[start] == '{' && (brace = matching(text, start, '{', '}')) != std::string_view::npos) {
    name = walk(interp, text.substr(start + 1, brace - start - 1));
    at = brace + 1;
    if (name) value = value_of(interp, *name);
  } else {
    size_t end = start;
    while (end < text.size() && is_name_char(text[end])) ++end;
    std::string_view plain = text.substr(start, end - start);
    size_t close = end < text.size() && text[end] == '(' ? matching(text, end, '(', ')') : std::string_view::npos;
    if (close == std::string_view::npos) {
      value = value_of(interp, plain);
      at = end;
    } else {
      std::optional<std::string> key = walk(interp, text.substr(end + 1, close - end - 1));
      if (key) value = element_value(interp, plain, *key);
      at = close + 1;
    }
  }
  if (!value) return false;
  out += *value;
  return true;
}

// Resolves every reference and group of `text`; nullopt when a name is missing.
std::optional<std::string> walk(Interp* interp, std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    size_t close;
    if (c == '{' && (close = matching(text, i, '{', '}')) != std::string_view::npos) {
      std::optional<std::string> inner = walk(interp, text.substr(i + 1, close - i - 1));
      if (!inner) return std::nullopt;
      out += *inner;
      i = close + 1;
    } else if (c == '$' && i + 1 < text.size() &&
               (text[i + 1] == '$' || text[i + 1] == '{' || is_name_char(text[i + 1]))) {
      if (!resolve_dollar(interp, text, i, out)) return std::nullopt;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}
}  // namespace

std::optional<std::string> quarnResolveVarRef(Interp* interp, std::string_view text) {
  QUARN_MARK();
  std::optional<std::string> name = walk(interp, text);
  if (!name || name->empty()) return std::nullopt;
  return value_of(interp, *name);
}
