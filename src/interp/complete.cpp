// Whether a text entered line by line is a whole script yet.
#include "interp/complete.h"

#include <vector>

bool command_is_complete(std::string_view text) {
  std::vector<char> open;  // innermost last: '{', '[' or '"'
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      // A backslash as the last character, or before a final newline, continues the line, so the
      // text is incomplete; otherwise the escaped character is skipped.
      if (++i >= text.size() || (text[i] == '\n' && i + 1 == text.size())) return false;
      continue;
    }
    const char top = open.empty() ? 0 : open.back();
    // Inside braces only nested braces count: brackets and quotes are plain text there.
    if (top == '{') {
      if (c == '{') open.push_back('{');
      else if (c == '}') open.pop_back();
    } else if (top == '"') {
      // Inside quotes a bracket still opens a command, but braces do not.
      if (c == '"') open.pop_back();
      else if (c == '[') open.push_back('[');
    } else if (c == '{' || c == '[' || c == '"') {
      open.push_back(c);
    } else if (c == ']' && top == '[') {
      open.pop_back();
    }
  }
  return open.empty();
}
