// Escaping of texts handed back for substitution into a script.
#include "files/script_text.h"

std::string escape_for_script(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\' || c == '$' || c == '[' || c == ']' || c == '{' || c == '}') out += '\\';
    out += c;
  }
  return out;
}
