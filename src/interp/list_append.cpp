/*
 * Writes one word into a list text as lappend adds it: an integer whose text is still due goes in
 * as its digits, a word without special bytes goes in unchanged, and any other is escaped and
 * written in the space form.
 */
#include "interp/list_append.h"

#include <charconv>
#include <string_view>

#include "support/list.h"

namespace {
void append_escaped(std::string& out, std::string_view value) {
  // An empty word is never plain, so write_list_element decides how it appears.
  bool plain = !value.empty();  // the commonest element, a plain word, goes in as it is
  for (char c : value)
    if (c == '{' || c == '}' || c == '[' || c == ']' || c == '$' || c == '\\' || c == ' ') {
      plain = false;
      break;
    }
  if (plain) {
    out += value;
    return;
  }
  std::string escaped;
  escaped.reserve(value.size());
  for (char c : value) {
    if (std::string_view("{}[]$\\").find(c) != std::string_view::npos) escaped += '\\';
    escaped += c;
  }
  write_list_element(out, escaped, ListForm::Space);
}
}  // namespace

void append_list_word(std::string& text, const Value& word) {
  int64_t number;
  if (word.text_due() && word.kept_integer(number)) {
    // The longest int64 text, "-9223372036854775808", is 20 bytes, so to_chars always fits here.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.append(digits, static_cast<size_t>(end - digits));
  } else {
    append_escaped(text, word);
  }
}
