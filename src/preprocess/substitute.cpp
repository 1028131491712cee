// Macro substitution inside directive texts (#if, #exec, #echo, macro values): one level,
// word by word.
#include <string_view>

#include "preprocess/macro_table.h"
#include "preprocess/mpp.h"
#include "support/text_edit.h"

namespace {
constexpr std::string_view kWordDelimiters = " \t{}[]()';";
}

// Splits the text at each delimiter and replaces every whole word that names a macro, one level
// only, since a value is not searched again. For "(A B)" with A set to 1, the result is "(1 B)". A
// quote at either end of the result is then stripped.
void mpp_substitute(std::string& text, const MacroTable& macros) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find_first_of(kWordDelimiters, i);
    // A delimiter is copied on its own, so runs of delimiters pass through unchanged.
    if (end == i) {
      out += text[i++];
      continue;
    }
    if (end == std::string::npos) end = text.size();
    std::string_view word(text.data() + i, end - i);
    const std::string* value = macros.find(word);
    out += value ? std::string_view(*value) : word;
    i = end;
  }
  strip_leading_char(out, '"');
  strip_trailing_char(out, '"');
  text = std::move(out);
}
