// Script tokenizer: one forward pass, one token per call, no copies and no substitution.
// Backslashes only protect the next character; both stay in the token.
#include "interp/tokenizer.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {
enum : uint8_t {
  C_SPACE = 1,     // blank, tab, CR, LF: separators
  C_WORD_END = 2,  // blank, tab, CR, LF, ";": end a bare word part
  C_NAME = 4,      // letters, digits, "_", ".": variable names
  C_QUOTED = 8,    // characters a backslash protects inside double quotes
  C_WORD_STOP = 16,  // characters a word part must look at: the rest are simply taken
};

constexpr std::array<uint8_t, 256> make_classes() {
  std::array<uint8_t, 256> t{};
  for (unsigned char c : {' ', '\t', '\r', '\n'}) t[c] |= C_SPACE | C_WORD_END;
  t[static_cast<unsigned char>(';')] |= C_WORD_END;
  for (int c = 'a'; c <= 'z'; ++c) t[c] |= C_NAME;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] |= C_NAME;
  for (int c = '0'; c <= '9'; ++c) t[c] |= C_NAME;
  t[static_cast<unsigned char>('_')] |= C_NAME;
  t[static_cast<unsigned char>('.')] |= C_NAME;
  for (unsigned char c : {' ', '"', '$', '(', ')', '[', '\\', ']', '{', '}'}) t[c] |= C_QUOTED;
  for (unsigned char c : {' ', '\t', '\r', '\n', ';', '"', '$', '[', '\\'}) t[c] |= C_WORD_STOP;
  return t;
}
constexpr std::array<uint8_t, 256> kClass = make_classes();

bool is(char c, uint8_t cls) { return kClass[static_cast<unsigned char>(c)] & cls; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

void advance(Parser* p, int32_t n = 1) {
  p->cur += n;
  p->remaining -= n;
}

// The character k places ahead of cur, or NUL past the end.
char peek(const Parser* p, int32_t k) { return k < p->remaining ? p->cur[k] : '\0'; }

int set_token(Parser* p, const char* start, const char* end_exclusive, int type) {
  p->start = start;
  p->end = end_exclusive;
  p->type = type;
  return 0;
}

// Marks a parse error at the token that began at `at`.
int parse_error(Parser* p, const char* at) {
  p->start = at;
  p->end = at;
  return 1;
}

// Blanks, tabs, CR and LF; a line end among them (or a preceding command end) makes it PT_EOL.
int scan_separator(Parser* p) {
  const char* s = p->cur;
  bool line_end = false;
  while (p->remaining > 0 && is(*p->cur, C_SPACE)) {
    if (*p->cur == '\r' || *p->cur == '\n') line_end = true;
    advance(p);
  }
  return set_token(p, s, p->cur, line_end || p->type == PT_EOL ? PT_EOL : PT_SEP);
}

int scan_end_of_command(Parser* p) {
  const char* s = p->cur;
  while (p->remaining > 0 && (is(*p->cur, C_SPACE) || *p->cur == ';')) advance(p);
  return set_token(p, s, p->cur, PT_EOL);
}

void skip_comment(Parser* p) {
  while (p->remaining > 0 && *p->cur != '\n') advance(p);
}

// A balanced "(...)" right after a variable name becomes the subscript.
void scan_subscript(Parser* p) {
  int32_t depth = 0;
  int32_t peak = 0;
  for (int32_t k = 0; k < p->remaining; ++k) {
    char c = p->cur[k];
    if (c == '(') {
      peak = std::max(peak, ++depth);
    } else if (c == ')' && --depth == 0) {
      p->peak_depth = peak;
      p->has_subscript = true;
      p->subscript_start = p->cur + 1;
      p->subscript_end = p->cur + k;
      p->subscript_length = k - 1;
      advance(p, k + 1);
      return;
    }
  }
}

// After "$": extra "$" signs (indirection), "::", a braced or plain name, a subscript.
int scan_variable(Parser* p) {
  const char* dollar = p->cur;
  advance(p);
  const char* s = p->cur;
  while (p->remaining > 0 && *p->cur == '$') advance(p);
  if (p->remaining > 0 && (*p->cur == '(' || *p->cur == ')')) return parse_error(p, dollar);
  const char* name = p->cur;
  if (peek(p, 0) == ':' && peek(p, 1) == ':') advance(p, 2);
  if (p->remaining > 0 && *p->cur == '{') {
    int depth = 0;
    do {
      if (*p->cur == '{') ++depth;
      else if (*p->cur == '}') --depth;
      advance(p);
    } while (depth > 0 && p->remaining > 0);
    if (depth > 0) return parse_error(p, dollar);
    return set_token(p, s, p->cur, PT_VAR);
  }
  while (p->remaining > 0) {
    if (is(*p->cur, C_NAME)) advance(p);
    else if (*p->cur == ':' && peek(p, 1) == ':' && peek(p, 2) != ':') advance(p, 2);
    else break;
  }
  if (p->cur == name) {  // no name: a plain "$"
    p->remaining += static_cast<int32_t>(p->cur - (dollar + 1));
    p->cur = dollar + 1;
    return set_token(p, dollar, dollar + 1, PT_STR);
  }
  const char* name_end = p->cur;
  if (p->remaining > 0 && *p->cur == '(') scan_subscript(p);
  return set_token(p, s, name_end, PT_VAR);
}

// After "[": up to the matching "]" (consumed). Brackets in quotes count; braces in quotes do not.
int scan_command(Parser* p) {
  advance(p);
  const char* s = p->cur;
  int32_t depth = 1;
  int32_t braces = 0;
  bool quote = false;
  p->peak_depth = 1;
  while (p->remaining > 0) {
    char c = *p->cur;
    if (c == '\\') {
      advance(p, p->remaining > 1 ? 2 : 1);
      continue;
    }
    if (c == '"') {
      quote = !quote;
    } else if (c == '[' && braces == 0) {
      p->peak_depth = std::max(p->peak_depth, ++depth);
    } else if (c == ']' && braces == 0) {
      if (--depth == 0) {
        set_token(p, s, p->cur, PT_CMD);
        advance(p);
        return 0;
      }
    } else if (c == '{' && !quote) {
      ++braces;
    } else if (c == '}' && !quote && braces > 0) {
      --braces;
    }
    advance(p);
  }
  return set_token(p, s, p->cur, PT_CMD);
}

// After "{": up to the matching "}" (consumed); double quotes hide braces. "{*}" is the
// expansion prefix.
int scan_brace_word(Parser* p) {
  const char* open = p->cur;
  advance(p);
  if (peek(p, 0) == '*' && peek(p, 1) == '}') {
    advance(p, 2);
    if (p->remaining > 0 && is_blank(*p->cur)) return parse_error(p, open);
    return set_token(p, p->cur, p->cur, PT_EXPAND);
  }
  const char* s = p->cur;
  int depth = 1;
  bool quote = false;
  char prev = '\0';
  while (p->remaining > 0) {
    char c = *p->cur;
    if (c == '\\' && peek(p, 1) == '\\') {
      prev = '\\';
      advance(p, 2);
      continue;
    }
    if (c == '"' && prev != '\\') {
      quote = !quote;
    } else if (c == '\\' && p->remaining > 1) {
      prev = p->cur[1];
      advance(p, 2);
      continue;
    } else if (c == '{' && !quote) {
      ++depth;
    } else if (c == '}' && !quote && --depth == 0) {
      set_token(p, s, p->cur, PT_STR);
      advance(p);
      return 0;
    }
    prev = c;
    advance(p);
  }
  return set_token(p, s, p->cur, PT_STR);
}

bool may_start_word(int previous) {
  return previous == PT_ESC || previous == PT_STR || previous == PT_SEP || previous == PT_EOL ||
         previous == PT_EXPAND;
}

// A bare or double-quoted word part; it ends before a substitution, which follows as its own token.
int scan_word_part(Parser* p) {
  if (!p->in_quote && may_start_word(p->type)) {
    if (*p->cur == '{') return scan_brace_word(p);
    if (*p->cur == '"') {
      p->in_quote = true;
      advance(p);
    }
  }
  const char* s = p->cur;
  while (p->remaining > 0) {
    const char* plain = p->cur;
    const char* end = p->cur + p->remaining;
    while (plain < end && !is(*plain, C_WORD_STOP)) ++plain;
    advance(p, static_cast<int32_t>(plain - p->cur));
    if (p->remaining == 0) break;
    char c = *p->cur;
    if (is(c, C_WORD_END)) {
      if (!p->in_quote) break;
    } else if (c == '"') {
      if (p->in_quote) {  // closing quote: dropped, unless a ")" follows
        const char* e = peek(p, 1) == ')' ? p->cur + 1 : p->cur;
        p->in_quote = false;
        advance(p);
        return set_token(p, s, e, PT_ESC);
      }
      p->in_quote = true;  // a quote inside a bare word quotes the rest of it
    } else if (c == '$' || c == '[') {
      if (peek(p, 1) != '"') break;
    } else if (c == '\\' && p->remaining > 1) {
      char next = p->cur[1];
      if (p->in_quote) {
        advance(p, is(next, C_QUOTED) ? 2 : 1);
      } else {
        advance(p, 2);
        if (next == ' ' && p->remaining > 0) advance(p);
      }
      continue;
    }
    advance(p);
  }
  return set_token(p, s, p->cur, PT_ESC);
}
}  // namespace

void parser_init(Parser* p, std::string_view text) {
  *p = Parser{};
  p->text = text.data();
  p->cur = text.data();
  p->remaining = text.size() > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(text.size());
  p->start = p->cur;
  p->end = p->cur;
}

int parser_next(Parser* p) {
  p->has_subscript = false;
  p->subscript_length = 0;
  p->peak_depth = 0;
  for (;;) {
    if (!p->cur || p->remaining <= 0) {
      const char* at = p->cur;
      return set_token(p, at, at, !p->cur || p->type == PT_EOL || p->type == PT_EOF ? PT_EOF : PT_EOL);
    }
    char c = *p->cur;
    if (!p->in_quote && (c == ' ' || c == '\t' || c == '\r')) return scan_separator(p);
    if (!p->in_quote && (c == '\n' || c == ';')) return scan_end_of_command(p);
    if (c == '#' && p->type == PT_EOL) {
      skip_comment(p);
      continue;
    }
    if (c == '$') return scan_variable(p);
    if (c == '[') return scan_command(p);
    return scan_word_part(p);
  }
}
