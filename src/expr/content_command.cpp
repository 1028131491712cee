// content: the text between an opening and a closing character, bracket pairs matched.
#include <cstring>

#include "expr/command_util.h"
#include "expr/commands.h"
#include "interp/eval.h"
#include "support/ascii.h"

namespace {
// Any opening character from this list selects depth matching. The closing character is still the
// one the caller gave, not the partner from this list.
constexpr const char* kBracketPairs = "[]{}()";

// The text between the first `open` and its matching `close`; nothing when there is none
// or the group is shorter than three characters.
std::optional<std::string> between_matched(std::string_view text, char open, char close) {
  size_t start = text.find(open);
  if (start == std::string_view::npos) return std::nullopt;
  // Depth counts each open and each close from the first open, and the group ends where it returns
  // to zero. For example, "a(b(c)d)e" with "(" and ")" gives "b(c)d".
  int depth = 0;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] == open) {
      ++depth;
    } else if (text[i] == close && --depth == 0) {
      // A group of fewer than three characters, such as "()", has nothing inside and counts as not
      // found.
      if (i - start + 1 < 3) return std::nullopt;
      return std::string(text.substr(start + 1, i - start - 1));
    }
  }
  return std::nullopt;
}

std::optional<std::string> between_plain(std::string_view text, char open, char close) {
  size_t start = text.find(open);
  if (start == std::string_view::npos) return std::nullopt;
  size_t stop = text.find(close, start + 1);
  if (stop == std::string_view::npos) return std::nullopt;
  return std::string(text.substr(start + 1, stop - start - 1));
}
}  // namespace

QUARN_HANDLER(quarnCommandContent) {
  QUARN_MARK();
  std::vector<std::string> words;
  std::string var_name;
  bool from_var = false;
  for (int k = 1; k < argc; ++k) {
    // "-var" takes the next word as a variable name, and that variable's value replaces the first
    // remaining word as the text. A "-var" with nothing after it is kept as an ordinary word.
    if (ascii_iequals(argv[k], "-var") && k + 1 < argc) {
      from_var = true;
      var_name = argv[++k];
    } else {
      words.push_back(argv[k]);
    }
  }
  if (words.size() < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string text = words[0];
  if (from_var) {
    Var* var = quarnGetVar(interp, var_name);
    if (!var) {
      quarnError(interp, "%s: Variable '%s' not found\r\n", argv[0].c_str(), var_name.c_str());
      return RC_ERROR;
    }
    text = var->value;
  }
  std::string open = words[1], close = words[2];
  // Escapes are translated after the text is chosen, so they apply to a variable's value too. Only
  // the first character of the open and close words is used.
  translate_escapes(text);
  translate_escapes(open);
  translate_escapes(close);
  // Text of zero or one character gives an empty result, whatever the delimiters are.
  if (text.size() <= 1) return quarnSetResult(interp, "");
  char o = open.empty() ? '\0' : open[0];
  char c = close.empty() ? '\0' : close[0];
  bool bracket = o != '\0' && std::strchr(kBracketPairs, o);
  std::optional<std::string> found = bracket ? between_matched(text, o, c) : between_plain(text, o, c);
  // When nothing is found, the result is the first word as given: it is not escape-translated, and
  // it is not the variable's value.
  return quarnSetResult(interp, found ? *found : words[0]);
}
