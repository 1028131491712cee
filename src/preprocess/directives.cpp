// Directives met at a "#" outside quotes: comments, built-in macros, #define, #undef,
// #ifdef, #ifndef, #if, #exec, #echo, #exit and #deflist.
#include <cstdio>

#include "console/console.h"
#include "support/numbers.h"
#include "interp/options.h"
#include "preprocess/builtin_macros.h"
#include "preprocess/preprocess.h"
#include "preprocess/scanner.h"
#include "support/ascii.h"
#include "support/text_edit.h"

namespace {
// Bounds resolve when a #define value names another macro, so a chain that loops back, such as a
// to b to a, still ends.
constexpr int kDefineChainSteps = 1000;
constexpr int kLightMagenta = 13;
constexpr std::string_view kNoAssertionsMacro = "ndebug";
constexpr const char* kDirectiveFailed = "Error: Error in #if or #exec macro expression '%s'\r\n";

// The handler is a Scanner member function. It receives the position just past the directive word.
struct Directive {
  std::string_view word;
  bool needs_argument;  // must be followed by a blank or tab (else also a line end)
  void (Scanner::*handler)(size_t arg);
};
}  // namespace

void Scanner::hash() {
  std::string_view at = src_.substr(pos_);
  char next = peek(1);
  // "# ", "#\t" and "##" start comments that run to the line end.
  if (next == ' ' || next == '\t' || next == '#') return end_directive(pos_);
  // Built-in macros are tried before directives. Passing exactly the matched length makes
  // builtin_macro_value's exact-size check succeed, so the optional always holds a value here.
  if (size_t length = builtin_macro_length(at)) {
    out_ += *builtin_macro_value(at.substr(0, length), line_, ctx_.source_name);
    pos_ += length;
    return;
  }
  // The test after each word keeps "#if" from matching "#ifdef X". There the character after "#if"
  // is 'd', not a blank, so the loop moves on.
  static const Directive kDirectives[] = {
      {"#define", true, &Scanner::define},    {"#undef", true, &Scanner::undef},
      {"#ifdef", true, &Scanner::ifdef},      {"#ifndef", true, &Scanner::ifndef},
      {"#if", true, &Scanner::if_directive},  {"#exec", true, &Scanner::exec},
      {"#echo", false, &Scanner::echo},       {"#exit", false, &Scanner::exit_directive},
      {"#deflist", false, &Scanner::deflist},
  };
  for (const Directive& d : kDirectives) {
    if (!ascii_iequals(at.substr(0, d.word.size()), d.word)) continue;
    char after = at.size() > d.word.size() ? at[d.word.size()] : '\0';
    bool blank = after == ' ' || after == '\t';
    // A directive that needs an argument must be followed by a blank or tab. So "#define" at a
    // line end falls through to a comment, while "#echo" at a line end still runs.
    if (blank || (!d.needs_argument && (after == '\0' || after == '\r' || after == '\n')))
      return (this->*d.handler)(pos_ + d.word.size());
  }
  // Unknown words, and known words glued to other text such as "#definex", are comments.
  end_directive(pos_);  // any other "#": a comment
}

// ---------------------------------------------------------------- #define, #undef
void Scanner::define(size_t arg) {
  size_t p = skip_blanks(arg);
  std::string_view name = word_at(p);
  p = skip_blanks(p + name.size());
  std::string value;
  size_t end;
  if (p < src_.size() && src_[p] == '"') {
    end = read_quoted_value(p, value);
  } else {
    end = plain_value_end(p);
    // A plain value loses its trailing blanks and tabs. A quoted value is kept exactly as read.
    value = trimmed_right(src_.substr(p, end - p), " \t");
  }
  define_macro(name, value);
  end_directive(end);
}

// A value in double quotes, quotes included: "\"" stays, a backslash-newline continues it.
size_t Scanner::read_quoted_value(size_t p, std::string& value) {
  // The opening quote is kept in the value and reading starts after it.
  value += '"';
  size_t i = p + 1;
  // The loop ends after the closing quote, at a line end not preceded by a backslash, or at the
  // end of the text.
  while (i < src_.size() && src_[i] != '\r' && src_[i] != '\n') {
    char c = src_[i];
    char next = i + 1 < src_.size() ? src_[i + 1] : '\0';
    if (c == '\\' && (next == '\r' || next == '\n')) {
      // Skips the backslash and every following CR or LF, counting each newline in line_, so the
      // value carries on from the next line.
      for (++i; i < src_.size() && (src_[i] == '\r' || src_[i] == '\n'); ++i)
        if (src_[i] == '\n') ++line_;
      continue;
    }
    if (c == '\\' && next == '"') {
      value += "\\\"";
      i += 2;
      continue;
    }
    value += c;
    ++i;
    if (c == '"') break;
  }
  // The result is the position after the closing quote, or the line end when no closing quote was
  // met.
  return i;
}

// A plain value runs to the line end or to a "#" that is not escaped and starts no built-in macro.
size_t Scanner::plain_value_end(size_t p) const {
  // For example, in "FOO 1 # note" the value ends at the "#". A "\#" or a "#__LINE__" inside the
  // value is kept.
  size_t end = line_end(p);
  for (size_t i = p; i < end; ++i)
    if (src_[i] == '#' && (i == p || src_[i - 1] != '\\') && builtin_macro_length(src_.substr(i)) == 0) return i;
  return end;
}

void Scanner::define_macro(std::string_view name, std::string_view raw) {
  std::string value;
  // With the preprocessor option off, every macro is defined with an empty value.
  if (!quarn_options.preprocessor) {
    value.clear();
  } else if (raw.empty()) {
    // A bare "#define X" gives the value "1".
    value = "1";
  } else if (auto builtin = builtin_macro_value(raw, line_, ctx_.source_name)) {
    value = *builtin;
  } else {
    value = raw;
    // Outer quotes are stripped and escaped quotes unescaped. A value naming a macro then follows
    // the chain, so after "#define A 5", "#define B A" stores "5".
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    replaces_all_dynamic(value, "\\\"", "\"");
    ctx_.macros.set_line(line_);
    value = ctx_.macros.resolve(value, kDefineChainSteps);
  }
  ctx_.macros.define(name, value);
  // Defining "ndebug" in any case turns assertions off, and #undef of it turns them back on.
  if (ascii_iequals(name, kNoAssertionsMacro)) quarn_no_assertions = true;
}

void Scanner::undef(size_t arg) {
  std::string_view name = word_at(skip_blanks(arg));
  ctx_.macros.remove(name);
  if (ascii_iequals(name, kNoAssertionsMacro)) quarn_no_assertions = false;
  end_directive(arg);
}

// ---------------------------------------------------------------- conditionals
void Scanner::conditional_block(bool keep) {
  // The depth and the directive line feed the end-of-run checks for unclosed conditionals. skip_
  // drops the block's lines while set.
  ++counts_.depth;
  counts_.directive_line = line_;
  skip_ = !keep;
}

void Scanner::ifdef(size_t arg) {
  conditional_block(ctx_.macros.find(word_at(skip_blanks(arg))) != nullptr);
  end_directive(arg);
}

void Scanner::ifndef(size_t arg) {
  conditional_block(ctx_.macros.find(word_at(skip_blanks(arg))) == nullptr);
  end_directive(arg);
}

void Scanner::if_directive(size_t arg) {
  conditional_block(true);
  std::string condition, result;
  if (!prepare_condition(arg, condition) || !evaluate(condition, result)) return;
  // An empty result keeps the block, and a numeric zero drops it. Without directive evaluation the
  // result stays empty, so every #if block is kept.
  skip_ = !result.empty() && read_float(result) == 0;
  end_directive(arg);
}

void Scanner::exec(size_t arg) {
  std::string script, result;
  if (!prepare_condition(arg, script) || !evaluate(script, result)) return;
  end_directive(arg);
}

// The rest of the line as #if, #exec and #echo take it; false (scan stopped) on a bad comment.
bool Scanner::prepare_condition(size_t arg, std::string& text) {
  text = src_.substr(arg, line_end(arg) - arg);
  if (size_t hash = text.find('#'); hash != std::string::npos) text.erase(hash);
  if (size_t open = text.find("/*"); open != std::string::npos) {
    size_t close = text.find("*/", open + 2);
    if (close == std::string::npos) {
      ctx_.report("Error: Mismatched /* ... */ comment\r\n");
      fail();
      return false;
    }
    text.erase(open, close + 2 - open);
  }
  trim_both(text, " \t\r\n");
  if (text.size() >= 2) {
    char first = text.front(), last = text.back();
    // One enclosing pair of quotes, braces or brackets is removed, so "#if {$x > 1}" gives "$x >
    // 1". Macros are substituted after __LINE__ is set to the current line.
    if ((first == '"' && last == '"') || (first == '{' && last == '}') || (first == '[' && last == ']')) {
      text = text.substr(1, text.size() - 2);
      trim_both(text, " \t\r\n");
    }
  }
  ctx_.macros.set_line(line_);
  mpp_substitute(text, ctx_.macros);
  return true;
}

// Runs a directive script in the directive interpreter when directives are evaluated.
bool Scanner::evaluate(const std::string& script, std::string& result) {
  // Without evaluation nothing runs, and success is returned with `result` untouched.
  if (!ctx_.evaluate) return true;
  if (ctx_.directives.eval(script, result) == RC_OK) return true;
  ctx_.report(kDirectiveFailed, script.c_str());
  fail();
  return false;
}

// ---------------------------------------------------------------- #echo, #exit, #deflist
void Scanner::echo(size_t arg) {
  std::string text;
  if (!prepare_condition(arg, text)) return;
  // The two-character sequences \r, \n and \t are written as the control characters. Each #echo
  // ends with a line break.
  replaces_all_dynamic(text, "\\r", "\r");
  replaces_all_dynamic(text, "\\n", "\n");
  replaces_all_dynamic(text, "\\t", "\t");
  SafeWriteFile(text);
  SafeWriteFile("\r\n");
  end_directive(arg);
}

void Scanner::exit_directive(size_t arg) {
  // The code text is only checked for being present, not read. The scan stops here without
  // end_directive.
  std::string_view code = trimmed(src_.substr(arg, line_end(arg) - arg), " \t");
  counts_.exit_with_code = !code.empty();
  stop_ = true;
}

void Scanner::deflist(size_t arg) {
  // Only the header is drawn in light magenta. The previous text attribute is restored before the
  // entries are printed.
  int saved = GetTextAttribute();
  SetTextAttribute(kLightMagenta);
  ConsolePrintf("MPP deflist:\r\n------------\r\n");
  SetTextAttribute(saved);
  // Refreshes __LINE__ so the listing shows the line of this #deflist.
  ctx_.macros.set_line(line_);
  // Names are padded or cut to 15 characters. Entries appear in definition order.
  for (const auto& [name, value] : ctx_.macros.entries()) ConsolePrintf("%-15.15s\t%s\r\n", name.c_str(), value.c_str());
  ConsolePrintf("\r\n");
  end_directive(arg);
}
