// The `eval` and `subst` commands.
#include "interp/commands.h"
#include "interp/eval.h"
#include "support/ascii.h"

namespace {
// Appends an `eval` word: a word that begins with "{" gives the content of its first brace group.
void append_eval_word(std::string& script, const std::string& word) {
  // A word that does not begin with "{" is appended whole, and an empty word appends nothing.
  if (word.empty() || word[0] != '{') {
    script += word;
    return;
  }
  // Brace depth is counted from the first "{". The scan stops at the "}" that brings the depth
  // back to 0. For "{a {b} c} d" the depth goes 1, 2, 1, 0 at index 8, so "a {b} c" is appended
  // and " d" is dropped. If the braces never balance, i reaches the word's size and everything
  // after the first "{" is appended.
  int depth = 0;
  size_t i = 0;
  for (; i < word.size(); ++i) {
    if (word[i] == '{') ++depth;
    else if (word[i] == '}' && --depth == 0) break;
  }
  script.append(word, 1, i - 1);
}

// Each flag starts on and is turned off by its `subst` switch.
struct SubstSwitches {
  bool backslashes = true;
  bool commands = true;
  bool variables = true;
};

// Appends the resolver's value for the reference `name`; false after reporting it missing.
bool subst_variable(Interp* interp, std::string_view name, bool translate, std::string& out) {
  std::optional<std::string> value = quarnResolveVarRef(interp, name);
  if (!value) {
    quarnError(interp, "%s: Variable '%s' not found\r\n", "subst", std::string(name).c_str());
    return false;
  }
  // Escape translation here follows the caller's flag. For "${name}" that flag is the
  // -nobackslashes setting.
  if (translate) translate_escapes(*value);
  out += *value;
  return true;
}

bool is_subst_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '&' || c == '.' ||
         c == ':' || c == '_';
}

// End of the name after "$": name characters and a parenthesised key, which may hold blanks.
size_t variable_run_end(std::string_view text, size_t i) {
  // Blanks and tabs count as part of the name only inside parentheses, and a ")" with no open "("
  // ends the run. For "a(x y) z" the run is "a(x y)".
  int parens = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '(') ++parens;
    else if (c == ')' && parens > 0) --parens;
    else if (!is_subst_name_char(c) && !(parens > 0 && (c == ' ' || c == '\t'))) break;
  }
  return i;
}

// Index of the "]" matching the "[" at `open` (brackets only), or npos.
size_t matching_bracket(std::string_view text, size_t open) {
  // Only brackets are counted, not braces or quotes. The "[" at `open` makes the depth 1, so for
  // "[a [b]]" the result is 6.
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '[') ++depth;
    else if (text[i] == ']' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

// Substitutes "${name}", "$name" and "[script]" in `text`; false when one fails.
bool subst_text(Interp* interp, std::string_view text, SubstSwitches on, std::string& out) {
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // A "$" as the last character is copied as it is. "${}" or a "{" with no "}" falls through, so
    // the "$" is copied literally.
    if (c == '$' && on.variables && i + 1 < text.size()) {
      if (text[i + 1] == '{') {
        size_t close = text.find('}', i + 2);
        if (close != std::string_view::npos && close > i + 2) {
          std::string_view name = text.substr(i + 2, close - i - 2);
          if (!subst_variable(interp, name, on.backslashes, out)) return false;
          i = close + 1;
          continue;
        }
      } else if (size_t end = variable_run_end(text, i + 1); end > i + 1) {
        std::string_view name = text.substr(i + 1, end - i - 1);
        // A "$name" value always has its escapes translated, even when -nobackslashes is given.
        if (!subst_variable(interp, name, true, out)) return false;
        i = end;
        continue;
      }
    }
    // A "[" after a backslash stays literal. The backslash itself is copied too, because the
    // text's own backslashes are never translated here.
    if (c == '[' && on.commands && (i == 0 || text[i - 1] != '\\')) {
      size_t close = matching_bracket(text, i);
      // The "]" is then copied on the next pass, so "a[]b" gives "a]b".
      if (close == i + 1) {  // "[]" loses its "["
        ++i;
        continue;
      }
      // An unmatched "[" is copied literally.
      if (close != std::string_view::npos) {
        std::string script(text.substr(i + 1, close - i - 1));
        ReturnCode code = quarnEval(interp, script);
        // A return or continue code still appends the script's result. Any other non-OK code ends
        // the whole substitution.
        if (code != RC_OK && code != RC_RETURN && code != RC_CONTINUE) return false;
        out += interp->result;
        i = close + 1;
        continue;
      }
    }
    out += c;
    ++i;
  }
  return true;
}
}  // namespace

QUARN_HANDLER(quarnCommandEval) {
  if (argc < 2) return quarnArgError(interp, argc, argv, "eval");
  // A single unbraced word is evaluated as it is, without being copied.
  if (argc == 2 && (argv[1].empty() || argv[1][0] != '{')) {
    if (argv[1].empty()) return quarnSetResult(interp, "");
    return quarnEval(interp, argv[1]);
  }
  std::string script;
  // Several words are joined by single blanks, and braced words are unwrapped. For example, `eval
  // {set x 1} y` evaluates "set x 1 y".
  for (int i = 1; i < argc; ++i) {
    if (i > 1) script += ' ';
    append_eval_word(script, argv[i]);
  }
  if (script.empty()) return quarnSetResult(interp, "");
  return quarnEval(interp, script);
}

QUARN_HANDLER(quarnCommandSubst) {
  if (argc < 2) return quarnArgError(interp, argc, argv, "subst");
  SubstSwitches on;
  std::string_view text;
  // Switches match without regard to case. Any other argument becomes the text, so the last one
  // wins; with only switches the text is empty.
  for (int i = 1; i < argc; ++i) {
    if (ascii_iequals(argv[i], "-nobackslashes")) on.backslashes = false;
    else if (ascii_iequals(argv[i], "-nocommands")) on.commands = false;
    else if (ascii_iequals(argv[i], "-novariables")) on.variables = false;
    else text = argv[i];
  }
  std::string out;
  // After a failure the result is empty, and the report has already been made by quarnError or by
  // the failing evaluation.
  if (!subst_text(interp, text, on, out)) out.clear();
  return quarnSetResult(interp, std::move(out));
}
