// Backslash escapes of the output commands.
#include "support/escapes.h"

void rewrite_escapes(std::string& text) {
  size_t from = text.find('\\');
  if (from == std::string::npos) return;
  // Compacts in place, writing at to behind reading at from; e.g. a, backslash, n, b shrinks from
  // 4 bytes to 3.
  size_t to = from;
  while (from < text.size()) {
    char c = text[from++];
    if (c == '\\' && from < text.size()) {
      c = text[from++];
      c = c == 'r' ? '\r' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    text[to++] = c;
  }
  text.resize(to);
}
