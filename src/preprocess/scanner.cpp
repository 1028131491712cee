// The preprocessor's character pass: comments, blanks, macro words, conditionals,
// continued lines, escapes and the balance counts. Directives live in directives.cpp.
#include "preprocess/scanner.h"

#include <algorithm>
#include <cstdio>

#include "interp/eval.h"
#include "interp/options.h"
#include "interp/size_limit.h"
#include "preprocess/builtin_macros.h"
#include "support/ascii.h"
#include "support/fatal.h"
#include "support/text_edit.h"

namespace {
constexpr std::string_view kMacroWordEnd = "'\r\n\t}]) ";
constexpr std::string_view kLineEnds = " \t\r\n";
constexpr int kMacroChainSteps = 100;
// Characters a backslash protects from their meaning to the scan: a quote is not counted, a
// second backslash starts no escape, "#" starts no comment.
constexpr std::string_view kProtected = "\"\\#";

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#if", "#ifdef" or "#ifndef" and a blank or tab: a conditional opens here.
bool opens_conditional(std::string_view at) {
  for (std::string_view word : {"#ifdef", "#ifndef", "#if"}) {
    if (!ascii_iequals(at.substr(0, word.size()), word)) continue;
    char after = at.size() > word.size() ? at[word.size()] : '\0';
    if (after == ' ' || after == '\t') return true;
  }
  return false;
}

char control_escape(char c) {
  switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    default: return '\0';
  }
}
}  // namespace

ScanResult Scanner::run() {
  quarn_expand_line = 0;
  out_.reserve(src_.size());
  while (pos_ < src_.size() && !stop_) {
    const size_t written = out_.size();
    const long line = line_;
    step();
    for (size_t i = written; i < out_.size(); ++i)  // a new output line: note where it came from
      if (i == 0 || out_[i - 1] == '\n') source_lines_.push_back(line);
  }
  if (pos_ > src_.size()) {
    char message[80];
    std::snprintf(message, sizeof message, "MPP@%li: FATAL Char count mismatch (diff:%li)", line_,
                  static_cast<long>(pos_ - src_.size()));
    fatal_exit(message);
  }
  ScanResult result;
  result.counts = std::move(counts_);
  if (result.counts.error_line == 0) {
    const size_t lead = std::min(out_.find_first_not_of(kLineEnds), out_.size());
    const auto dropped = std::count(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(lead), '\n');
    source_lines_.erase(source_lines_.begin(),
                        source_lines_.begin() + std::min<std::ptrdiff_t>(dropped, std::ssize(source_lines_)));
    trim_both(out_, kLineEnds);
    result.text = std::move(out_);
    result.source_lines = std::move(source_lines_);
  }
  return result;
}

void Scanner::step() {
  char c = src_[pos_];
  if (!in_quotes_) {
    if (c == '/' && peek(1) == '*') return skip_comment();
    if (c == ' ' || c == '\t') return blanks();
    if (!skip_ && is_macro_char(c) && quarn_options.preprocessor && ctx_.macros.has_user_macros() && try_macro())
      return;
    if (c == '#' && conditional()) return;
  }
  if (skip_) return skip_char();
  if (c == '\\') return backslash();
  ordinary(c);
}

// "/*" up to the next "*/"; without one, the rest of the text goes.
void Scanner::skip_comment() {
  size_t close = src_.find("*/", pos_ + 2);
  size_t end = close == std::string_view::npos ? src_.size() : close + 2;
  for (size_t i = pos_; i < end; ++i)
    if (src_[i] == '\n') ++line_;
  pos_ = end;
}

// A run of blanks and tabs goes when a line end or a comment-like "#" follows it.
void Scanner::blanks() {
  size_t end = src_.find_first_not_of(" \t", pos_);
  if (end == std::string_view::npos) end = src_.size();
  bool drop = skip_ || end == src_.size() || src_[end] == '\r' || src_[end] == '\n' ||
              (src_[end] == '#' && builtin_macro_length(src_.substr(end)) == 0);
  if (!drop) out_.append(src_.substr(pos_, end - pos_));
  pos_ = end;
}

// The word from here to the next word end, when it names a macro, is replaced by its value.
bool Scanner::try_macro() {
  if (pos_ >= word_end_) {
    word_end_ = src_.find_first_of(kMacroWordEnd, pos_);
    if (word_end_ == std::string_view::npos) word_end_ = src_.size();
  }
  size_t length = std::min(word_end_ - pos_, MacroTable::kMaxWord);
  if (!ctx_.macros.has_length(length)) return false;
  ctx_.macros.set_line(line_);
  const std::string* value = ctx_.macros.find(src_.substr(pos_, length));
  if (!value) return false;
  std::string text(ctx_.macros.resolve(*value, kMacroChainSteps));
  mpp_substitute(text, ctx_.macros);
  // Values used over and over must not grow the text without bound: past the ceiling of a
  // built text, the run stops with a report.
  if (out_.size() + text.size() > src_.size() &&
      !check_size_limit(nullptr, "Preprocessor", static_cast<int64_t>(out_.size() + text.size()), 1,
                        std::max<int64_t>(kMaxTextBytes, static_cast<int64_t>(src_.size())))) {
    counts_.too_large = true;
    fail();
    return true;
  }
  out_ += text;
  pos_ += length;
  return true;
}

// "#else" and "#endif", seen even inside a false conditional. Conditionals do not nest: one
// opened inside a false one counts too, so the next "#endif" reports the nesting.
bool Scanner::conditional() {
  std::string_view at = src_.substr(pos_);
  if (ascii_iequals(at.substr(0, 5), "#else")) {
    counts_.directive_line = line_;
    if (counts_.depth <= 0) {
      counts_.unexpected_else = true;
      fail();
      return true;
    }
    skip_ = !skip_;
  } else if (ascii_iequals(at.substr(0, 6), "#endif")) {
    counts_.directive_line = line_;
    skip_ = false;
    if (--counts_.depth != 0) {
      fail();
      return true;
    }
  } else if (skip_ && opens_conditional(at)) {
    ++counts_.depth;
    counts_.directive_line = line_;
    ++pos_;  // the rest of the line is skipped with the block
    return true;
  } else {
    return false;
  }
  end_directive(pos_);
  return true;
}

void Scanner::skip_char() {
  if (src_[pos_] == '\n') ++line_;
  ++pos_;
}

// Continued lines, escapes, and a backslash protecting the character after it.
void Scanner::backslash() {
  char next = peek(1);
  if (next == '\r' || next == '\n') {
    for (++pos_; pos_ < src_.size() && (src_[pos_] == '\r' || src_[pos_] == '\n'); ++pos_)
      if (src_[pos_] == '\n') ++line_;
    return;
  }
  if (quarn_options.escapes && escape()) return;
  out_ += '\\';
  ++pos_;
  if (next != '\0' && kProtected.find(next) != std::string_view::npos) {
    out_ += next;
    ++pos_;
  }
}

// C-like escapes at a backslash; false when the backslash starts none.
bool Scanner::escape() {
  char next = peek(1);
  if (char control = control_escape(next)) {
    out_ += control;
    pos_ += 2;
    return true;
  }
  if (next == 'x' || next == 'X') {
    int value = 0, digits = 0;
    for (int d; digits < 2 && (d = hex_digit(peek(2 + digits))) >= 0; ++digits) value = value * 16 + d;
    if (digits == 0) {
      counts_.bad_escape = true;
      fail();
      return true;
    }
    if (value == 0)
      out_ += "\\x00";  // a zero byte would end the text
    else if (value == '"')
      out_ += "\\\"";  // an escaped quote, so it neither ends a word nor counts
    else
      out_ += static_cast<char>(value);
    pos_ += 2 + digits;
    return true;
  }
  if (next >= '0' && next <= '7') {
    int value = 0, digits = 0;
    for (char d; digits < 3 && (d = peek(1 + digits)) >= '0' && d <= '7'; ++digits) value = value * 8 + (d - '0');
    value &= 0xFF;
    out_ += value == 0 ? '?' : static_cast<char>(value);
    pos_ += 1 + digits;
    return true;
  }
  return false;
}

void Scanner::ordinary(char c) {
  switch (c) {
    case '\n':
      ++line_;
      if (!in_quotes_ && last_written() == '\n') {  // LF-only empty lines go (not inside quotes)
        ++pos_;
        return;
      }
      break;
    case '"':
      ++counts_.quotes;
      in_quotes_ = !in_quotes_;
      if (in_quotes_) counts_.open_quote_line = line_;
      break;
    case '#':
      if (!in_quotes_ && last_written() != '#') return hash();
      break;
    case '(': case ')': case '[': case ']': case '{': case '}':
      if (!in_quotes_) count_bracket(c);
      if (stop_) return;
      break;
    default:
      break;
  }
  out_ += c;
  ++pos_;
}

void Scanner::count_bracket(char c) {
  switch (c) {
    case '(': ++counts_.open_parens; break;
    case ')': ++counts_.close_parens; break;
    case '[':
      ++counts_.open_brackets;
      counts_.last_open_bracket_line = line_;
      break;
    case ']':
      ++counts_.close_brackets;
      counts_.last_close_bracket_line = line_;
      break;
    case '{':
      ++counts_.open_braces;
      counts_.last_open_brace_line = line_;
      counts_.open_brace_lines.push_back(line_);
      if (src_.substr(pos_, 3) == "{*}" && (pos_ == 0 || src_[pos_ - 1] != '\\')) quarn_expand_line = static_cast<int32_t>(line_);
      break;
    case '}':
      ++counts_.close_braces;
      counts_.last_close_brace_line = line_;
      if (counts_.open_brace_lines.empty())
        fail();  // nothing to close: the brace check reports it
      else
        counts_.open_brace_lines.pop_back();
      break;
    default:
      break;
  }
}

size_t Scanner::line_end(size_t from) const {
  size_t end = src_.find_first_of("\r\n", from);
  return end == std::string_view::npos ? src_.size() : end;
}

size_t Scanner::skip_blanks(size_t from) const {
  size_t p = src_.find_first_not_of(" \t", from);
  return p == std::string_view::npos ? src_.size() : p;
}

std::string_view Scanner::word_at(size_t from) const {
  size_t end = src_.find_first_of(" \t\r\n", from);
  if (end == std::string_view::npos) end = src_.size();
  return src_.substr(from, end - from);
}

void Scanner::end_directive(size_t from) {
  pos_ = line_end(from);
  if (!out_.empty() && last_written() != '\n') return;  // text before it on the line keeps the line end
  if (peek(0) == '\r') ++pos_;
  if (peek(0) == '\n') {
    ++pos_;
    ++line_;
  }
}

void Scanner::fail() {
  counts_.error_line = line_;
  stop_ = true;
}

ScanResult mpp_scan(std::string_view script, MppContext& context) { return Scanner(script, context).run(); }
