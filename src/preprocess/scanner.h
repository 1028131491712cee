// The scan of the macro preprocessor: one forward pass over the script that writes the
// processed text and counts what the run checks afterwards. Internal to this folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "preprocess/context.h"
#include "preprocess/mpp.h"

class Scanner {
 public:
  Scanner(std::string_view script, MppContext& context) : src_(script), ctx_(context) {}
  ScanResult run();

 private:
  // The steps tried at each position, in order (scanner.cpp).
  void step();
  void skip_comment();
  void blanks();
  bool try_macro();
  bool conditional();
  void skip_char();
  void backslash();
  bool escape();
  void ordinary(char c);
  void count_bracket(char c);

  // "#" outside quotes: comments, built-in macros and directives (directives.cpp).
  void hash();
  void define(size_t arg);
  void undef(size_t arg);
  void ifdef(size_t arg);
  void ifndef(size_t arg);
  void if_directive(size_t arg);
  void exec(size_t arg);
  void echo(size_t arg);
  void exit_directive(size_t arg);
  void deflist(size_t arg);
  void conditional_block(bool keep);
  void define_macro(std::string_view name, std::string_view raw);
  size_t read_quoted_value(size_t p, std::string& value);
  size_t plain_value_end(size_t p) const;
  bool prepare_condition(size_t arg, std::string& text);
  bool evaluate(const std::string& script, std::string& result);

  // Shared helpers.
  char peek(size_t ahead) const { return pos_ + ahead < src_.size() ? src_[pos_ + ahead] : '\0'; }
  char last_written() const { return out_.empty() ? '\0' : out_.back(); }
  size_t line_end(size_t from) const;
  size_t skip_blanks(size_t from) const;
  std::string_view word_at(size_t from) const;  // up to a blank, tab or line end
  // Removes the rest of the line from `from`; the line end too when the line held nothing else.
  void end_directive(size_t from);
  void fail();

  std::string_view src_;
  MppContext& ctx_;
  std::string out_;
  size_t pos_ = 0;
  long line_ = 1;
  bool in_quotes_ = false;
  bool skip_ = false;  // inside a false conditional
  bool stop_ = false;
  size_t word_end_ = 0;  // end of the macro-candidate word around pos_
  ScanCounts counts_;
  std::vector<long> source_lines_;  // the script line each output line started on
};

// Characters that may start a macro name in the script.
inline bool is_macro_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
