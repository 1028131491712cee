// mpp_run: one preprocessor run over a script, the rewriting pass, and the checks that
// turn the scan's counts into diagnostics and negative result codes.
#include <algorithm>
#include <cstdint>

#include "preprocess/context.h"
#include "preprocess/mpp.h"
#include "preprocess/preprocess.h"
#include "preprocess/rewrite.h"

namespace {
constexpr const char* kLineError = "Error: %s near line: %li\r\n";

// The first failed check after the scan, reported; 0 when every check passes.
int check_counts(const ScanResult& scan, MppContext& ctx) {
  // The checks run in this fixed order and only the first failing one is reported, so for example
  // unbalanced braces go unreported while a conditional is still open.
  const ScanCounts& c = scan.counts;
  // No report here: the scan already reported through check_size_limit when it stopped.
  if (c.too_large) return kMppOutOfMemory;  // reported where the scan stopped
  // A positive depth means more conditionals were opened than closed, including one counted inside
  // a false block, since conditionals do not nest.
  if (c.depth > 0) {
    if (c.error_line) ctx.report("Preprocessor error near line %li\r\n", c.error_line);
    ctx.report(kLineError, "#if(def) without matching #endif, or nested #if(def)", c.directive_line);
    ctx.report("       Did you intend a macro '#if' or the comment '# if' ?\r\n");
    ctx.fail_at(c.directive_line, "#if(def) without matching #endif");
    return kMppOpenConditional;
  }
  // A negative depth comes from an #endif with nothing open; unexpected_else is set by an #else at
  // depth zero or below.
  if (c.depth < 0 || c.unexpected_else) {
    ctx.report(kLineError, c.unexpected_else ? "Unexpected #else" : "Unexpected #endif", c.directive_line);
    ctx.fail_at(c.directive_line, c.unexpected_else ? "Unexpected #else" : "Unexpected #endif");
    return kMppUnexpectedEndif;
  }
  if (c.bad_escape) {
    ctx.report("Error: %s near line %li\r\n", "Invalid Hex or Octal escape sequence", c.error_line);
    ctx.fail_at(c.error_line, "Invalid Hex or Octal escape sequence");
    return kMppBadEscape;
  }
  // An odd count means one quote is never closed. With three quotes, the failure points at
  // open_quote_line, the line of the last quote that opened a string.
  if (c.quotes % 2) {
    ctx.report("Error: %s (%li)\r\n", "Mismatched double quotes", c.quotes);
    ctx.fail_at(c.open_quote_line, "Mismatched double quotes: this quote is never closed");
    return kMppOddQuotes;
  }
  if (c.open_braces != c.close_braces) {
    bool extra_close = c.close_braces > c.open_braces;
    // The innermost brace still open is the top of open_brace_lines. When that stack is empty,
    // only closing braces are in excess, so the last opening line serves.
    long open_line = c.open_brace_lines.empty() ? c.last_open_brace_line : c.open_brace_lines.back();
    if (c.error_line) ctx.report("Error: Near line %li\r\n", c.error_line);
    ctx.report("Error: %li too many %c braces\r\n", extra_close ? c.close_braces - c.open_braces : c.open_braces - c.close_braces,
               extra_close ? '}' : '{');
    ctx.report("Error: Open brace started at line %li, last closing brace at %li\r\n", open_line,
               c.last_close_brace_line);
    // With 5 opening and 3 closing braces, excess is 2 and the failure points at the unclosed
    // brace's line.
    const long excess = extra_close ? c.close_braces - c.open_braces : c.open_braces - c.close_braces;
    if (extra_close)
      ctx.fail_at(c.last_close_brace_line, std::to_string(excess) + " too many } braces (the last closing one is here)");
    else
      ctx.fail_at(open_line, std::to_string(excess) + " too many { braces (this one is never closed)");
    return kMppBraces;
  }
  if (c.open_brackets != c.close_brackets) {
    // The failure location is set with an empty message; the report below carries the text.
    ctx.fail_at(c.close_brackets > c.open_brackets ? c.last_close_bracket_line : c.last_open_bracket_line, "");
    if (c.close_brackets > c.open_brackets)
      ctx.report("Error: %li too many '%c' brackets. Missing '%c' bracket(s) near line %li\r\n",
                 c.close_brackets - c.open_brackets, ']', '[', c.last_close_bracket_line);
    else
      ctx.report("Error: %li too many '%c' brackets. Missing '%c' bracket(s) near line %li\r\n",
                 c.open_brackets - c.close_brackets, '[', ']', c.last_open_bracket_line);
    return kMppBrackets;
  }
  // Unlike the checks above, parentheses get a report but no fail_at location.
  if (c.open_parens != c.close_parens) {
    bool extra_close = c.close_parens > c.open_parens;
    ctx.report("Error: %li too many %c brackets\r\n", extra_close ? c.close_parens - c.open_parens : c.open_parens - c.close_parens,
               extra_close ? ')' : '(');
    return kMppParentheses;
  }
  // A scan stop that set none of the flags above, such as one from a directive.
  if (c.error_line) {
    ctx.report("%s near line %li\r\n", "Unhandled error", c.error_line);
    ctx.fail_at(c.error_line, "");
    return kMppDirectiveFailed;
  }
  return 0;
}

// The run over a text that is not empty.
int run_over(std::string* script, MppContext& ctx) {
  ScanResult scan = mpp_scan(*script, ctx);
  // An exit request returns at once, before any count is checked.
  if (scan.counts.exit_with_code) return kMppExitWithCode;
  if (int code = check_counts(scan, ctx)) return code;
  // By here error_line is 0, since any set value makes check_counts return, so run() filled text.
  std::string text = std::move(*scan.text);
  // The scan trims blanks and line ends, so a script of only comments and blanks ends up here.
  if (text.empty()) return kMppNoText;
  if (quarn_expression_rewriting)
    if (int code = rewrite_expressions(text, ctx)) return code;
  *script = std::move(text);
  // Source lines are published only after every check and the rewrite succeed.
  quarn_source_lines = std::move(scan.source_lines);
  // A success returns the text length, clamped to INT32_MAX so it stays a non-negative int apart
  // from the negative codes.
  return static_cast<int>(std::min<size_t>(script->size(), INT32_MAX));
}
}  // namespace

// Both are reset at the start of each mpp_run, so they describe only the latest run.
std::vector<long> quarn_source_lines;
PreprocessFailure quarn_preprocess_failure;

// The fourth parameter is unnamed and not read.
int mpp_run(std::string* script, const char* source_name, bool evaluate, bool) {
  QUARN_MARK();
  quarn_source_lines.clear();
  quarn_preprocess_failure = {};
  if (!script) return kMppNoScript;
  // An empty script returns 0 unchanged, without building a context or scanning.
  if (script->empty()) return 0;
  MppContext ctx(source_name ? source_name : "", evaluate);
  const int code = run_over(script, ctx);
  if (code < 0) quarn_preprocess_failure = ctx.failure();
  return code;
}
