// append: concatenates values to a variable or to an existing array element.
#include <string>

#include "interp/arrays.h"
#include "strings/string_commands.h"
#include "strings/text_args.h"

namespace {
// The key of a name(key) word as append reads it: surrounding double quotes removed and
// every backslash-space made a space.
std::string element_key(std::string_view key) {
  if (key.size() >= 2 && key.front() == '"' && key.back() == '"') key = key.substr(1, key.size() - 2);
  std::string out;
  out.reserve(key.size());
  for (size_t i = 0; i < key.size(); ++i) {
    if (key[i] == '\\' && i + 1 < key.size() && key[i + 1] == ' ') ++i;
    out += key[i];
  }
  return out;
}

// Appends to name(key); the element's new value is left in `value`.
ReturnCode append_to_element(Interp* interp, int argc, Value* argv, size_t open, std::string& value) {
  const std::string& word = argv[1];
  const size_t close = word.rfind(')');
  if (close == std::string::npos || close < open) {
    quarnError(interp, "%s: Exception\r\n", argv[0].c_str());
    return text_failed(interp);
  }
  const std::string name = word.substr(0, open);
  Var* var = quarnGetVar(interp, name);
  if (var && var->type != VT_AUTO && var->type != VT_ARRAY) {
    quarnError(interp, "%s: Variable '%s' can't store an array\r\n", argv[0].c_str(), name.c_str());
    return text_failed(interp);
  }
  const std::string key = element_key(std::string_view(word).substr(open + 1, close - open - 1));
  std::optional<std::string> old = var ? quarnArrayGet(interp, var, key) : std::nullopt;
  if (!old) return text_failed(interp);  // the element must exist; no message
  value = std::move(*old);
  for (int i = 2; i < argc; ++i) value += argv[i];
  return quarnArraySet(interp, name, key, value) == 0 ? RC_OK : RC_ERROR;
}
}  // namespace

// append varName value ... ?-return?: the result is empty, or the new value with -return.
QUARN_HANDLER(quarnCommandAppend) {
  QUARN_NEED_ARGS(2);
  const bool give_value = argc > 2 && is_option(argv[argc - 1], "-return");
  if (give_value) --argc;
  quarnSetResult(interp, "");
  if (const size_t open = argv[1].find('('); open != std::string::npos) {
    std::string value;
    const ReturnCode code = append_to_element(interp, argc, argv, open, value);
    return code == RC_OK && give_value ? quarnSetResult(interp, std::move(value)) : code;
  }
  Var* var = quarnGetVar(interp, argv[1]);
  if (var && var->type != VT_AUTO) {
    quarnError(interp, kMsgCantAssign, argv[0].c_str(), argv[1].c_str(), quarnVarTypeName(var->type));
    return text_failed(interp);
  }
  if (!var) {
    set_var(interp, argv[1], "");
    var = quarnGetVar(interp, argv[1]);
    if (!var) return text_failed(interp);
  }
  edit_var_text(interp, argv[1], var, [&](std::string& value) {
    for (int i = 2; i < argc; ++i) value += argv[i];
  });
  return give_value ? quarnSetResult(interp, var->value) : RC_OK;
}

// An existing plain variable named directly, none of the words its own value (the handler
// reads them before the change), no -return.
QUARN_QUICK(quarnQuickAppend) {
  if (argc < 3 || is_option(argv[argc - 1], "-return") || argv[1].find('(') != Value::npos) return false;
  Var* var = argv.variable(interp, 1);
  if (!var || var->type != VT_AUTO || var->linked) return false;
  for (int i = 2; i < argc; ++i)
    if (&argv[i] == &var->value) return false;
  interp->result.clear();
  quarnUnshareResult(interp, var->value);
  std::string& value = var->value.edit();
  for (int i = 2; i < argc; ++i) value += argv[i];
  var->modified = true;
  code = RC_OK;
  return true;
}
