// Shared by the text commands: the -var option (a word naming a variable whose value is the
// text, written back by commands that transform it), option scanning and message texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "interp/command_args.h"
#include "interp/interp.h"

// Tab, line feed, carriage return and space: what trim and chomp take for white space.
inline constexpr std::string_view kBlankChars = "\t\n\r ";

inline constexpr const char* kMsgVarNotFound = "%s: Variable '%s' not found\r\n";
inline constexpr const char* kMsgTypeNotHandled = "%s: Variable '%s', object type %s not handled\r\n";
inline constexpr const char* kMsgInvalidArgument = "%s %s: Invalid argument\r\n";
inline constexpr const char* kMsgCantAssign = "%s: Can't assign to variable %s of type %s\r\n";
inline constexpr const char* kMsgTooLong = "%s: Requested length %lli is too large (limit %lli bytes)\r\n";

// Ends a failed command: the result is emptied and the code is RC_ERROR.
inline ReturnCode text_failed(Interp* interp) {
  interp->result.clear();
  return RC_ERROR;
}

// The text with ASCII letters in lower (upper) case; other bytes unchanged.
std::string ascii_lowered(std::string_view text);
std::string ascii_uppered(std::string_view text);

// Whether any word from index `from` on is the option (ignoring ASCII case).
bool has_option(int argc, const Value* argv, int from, std::string_view option);
// Whether the last word is -var (ignoring ASCII case).
bool ends_with_var_option(int argc, const Value* argv);

// The text a command works on: the word itself, or with -var the value of the variable
// the word names; `var` is that variable when it exists and is plain.
struct TextSource {
  std::string_view text;
  Var* var = nullptr;
};
enum class MissingVar { kUseName, kReport };
// With use_var: a missing variable is the word itself (kUseName) or "Variable not found"
// (kReport); a variable that is not plain is "object type not handled". Reports give nullopt.
std::optional<TextSource> text_source(Interp* interp, const std::string& command, const std::string& word, bool use_var,
                                      MissingVar missing);

// A plain variable of that name, or null (missing, or of another kind).
Var* plain_var(Interp* interp, std::string_view name);
// Gives variable `name` (whose record is `var`, or null) the value text.
void store_text(Interp* interp, std::string_view name, Var* var, std::string text);

// Changes the value of variable `name` (record `var`, plain) through edit(std::string&):
// in place unless the variable links to another.
template <class Edit>
void edit_var_text(Interp* interp, std::string_view name, Var* var, Edit edit) {
  if (!var->linked) {
    quarnUnshareResult(interp, var->value);
    edit(var->value.edit());
    var->modified = true;
    return;
  }
  std::string value = var->value;
  edit(value);
  set_var(interp, name, value);
}

// The plain, assignable variable argv[1] names, for commands that edit a variable's text in
// place; null after reporting a missing variable, or one that is an array, a constant or
// another kind.
Var* assignable_text_var(Interp* interp, const Value* argv);

// True when count pieces of unit bytes stay within kMaxTextBytes; else reports the size.
bool check_text_size(Interp* interp, std::string_view command, int64_t count, int64_t unit = 1);
