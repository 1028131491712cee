// The -var option, option scanning and the size check of the text commands.
#include "strings/text_args.h"

#include <string>

#include "support/ascii.h"
#include "interp/size_limit.h"
#include "support/limits.h"

// Copies the view into a new string, then folds each byte in place through lower_char; bytes
// outside A to Z pass through unchanged.
std::string ascii_lowered(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = lower_char(ch);
  return out;
}

// Same shape as ascii_lowered, folding a to z up instead.
std::string ascii_uppered(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = upper_char(ch);
  return out;
}

// Checks argv[from] through argv[argc - 1]; a from at or past argc gives false without reading
// argv.
bool has_option(int argc, const Value* argv, int from, std::string_view option) {
  for (int i = from; i < argc; ++i)
    if (is_option(argv[i], option)) return true;
  return false;
}

// The argc > 1 guard keeps argv[0] on its own from ever counting as the trailing -var.
bool ends_with_var_option(int argc, const Value* argv) { return argc > 1 && is_option(argv[argc - 1], "-var"); }

std::optional<TextSource> text_source(Interp* interp, const std::string& command, const std::string& word, bool use_var,
                                      MissingVar missing) {
  if (!use_var) return TextSource{word};
  Var* var = quarnGetVar(interp, word);
  if (!var) {
    // With kUseName a missing variable falls back to the word itself, with var left null, so the
    // caller works on the literal text.
    if (missing == MissingVar::kUseName) return TextSource{word};
    quarnError(interp, kMsgVarNotFound, command.c_str(), word.c_str());
    return std::nullopt;
  }
  // Only VT_AUTO values are read; any other kind is reported with its type name and gives nullopt.
  if (var->type != VT_AUTO) {
    quarnError(interp, kMsgTypeNotHandled, command.c_str(), word.c_str(), quarnVarTypeName(var->type));
    return std::nullopt;
  }
  return TextSource{var->value, var};
}

Var* plain_var(Interp* interp, std::string_view name) {
  Var* var = quarnGetVar(interp, name);
  return var && var->type == VT_AUTO ? var : nullptr;
}

// A linked variable goes through set_var so the assignment reaches what it links to; otherwise the
// text is moved straight into the record and modified is set.
void store_text(Interp* interp, std::string_view name, Var* var, std::string text) {
  if (var && !var->linked) {  // in place: no lookup, no copy
    var->value = std::move(text);
    var->modified = true;
    return;
  }
  set_var(interp, name, text);
}

// Delegates with the kMaxTextBytes limit and the kMsgTooLong message; for example 10 pieces of 8
// bytes are checked as 80 bytes.
bool check_text_size(Interp* interp, std::string_view command, int64_t count, int64_t unit) {
  return check_size_limit(interp, command, count, unit, kMaxTextBytes, kMsgTooLong);
}

// Reads argv[0] as the command name and argv[1] as the variable name, so the caller must pass at
// least two words.
Var* assignable_text_var(Interp* interp, const Value* argv) {
  Var* var = quarnGetVar(interp, argv[1]);
  if (!var) {
    quarnError(interp, kMsgVarNotFound, argv[0].c_str(), argv[1].c_str());
    return nullptr;
  }
  // A constant is reported under VT_CONST's type name even when its stored type is VT_AUTO.
  if (var->type != VT_AUTO || var->is_const) {
    quarnError(interp, kMsgCantAssign, argv[0].c_str(), argv[1].c_str(),
               quarnVarTypeName(var->is_const ? VT_CONST : var->type));
    return nullptr;
  }
  return var;
}
