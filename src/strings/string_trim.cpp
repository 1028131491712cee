// trim, trimprefix and trimsuffix.
#include <string>

#include "strings/string_commands.h"
#include "strings/text_args.h"
#include "support/ascii.h"
#include "support/text_edit.h"

namespace {
bool same_bytes(std::string_view a, std::string_view b, bool nocase) { return nocase ? ascii_iequals(a, b) : a == b; }

// The plain variable named by argv[1] for trimprefix and trimsuffix, or null after reporting.
Var* affix_target(Interp* interp, const Value* argv) {
  Var* var = quarnGetVar(interp, argv[1]);
  if (!var) {
    quarnError(interp, "%s: %s not found\r\n", argv[0].c_str(), argv[1].c_str());
    return nullptr;
  }
  if (var->type != VT_AUTO) {
    quarnError(interp, kMsgCantAssign, argv[0].c_str(), argv[1].c_str(), quarnVarTypeName(var->type));
    return nullptr;
  }
  return var;
}
}  // namespace

// trim text-or-varName ?chars? ?-var?: without chars, blanks are trimmed from both ends.
QUARN_HANDLER(quarnCommandTrim) {
  QUARN_NEED_ARGS(2);
  const bool use_var = has_option(argc, argv, 2, "-var");
  const auto source = text_source(interp, argv[0], argv[1], use_var, MissingVar::kReport);
  if (!source) return text_failed(interp);
  const bool has_chars = argc > 2 && !argv[2].empty() && !is_option(argv[2], "-var");
  const std::string_view kept = trimmed(source->text, has_chars ? std::string_view(argv[2]) : kBlankChars);
  if (!source->var) return quarnSetResult(interp, kept);
  const size_t from = static_cast<size_t>(kept.data() - source->text.data());
  if (kept.size() != source->text.size())
    edit_var_text(interp, argv[1], source->var, [from, size = kept.size()](std::string& value) {
      value.erase(from + size);
      value.erase(0, from);
    });
  return quarnSetResult(interp, argv[1]);
}

// trimprefix varName prefix ?-nocase?: the result is the bytes removed, "0" when none.
QUARN_HANDLER(quarnCommandTrimPrefix) {
  QUARN_NEED_ARGS(3);
  Var* var = affix_target(interp, argv);
  if (!var) return text_failed(interp);
  const std::string& prefix = argv[2];
  const std::string_view value = var->value;
  if (prefix.size() > value.size() ||
      !same_bytes(value.substr(0, prefix.size()), prefix, has_option(argc, argv, 3, "-nocase")))
    return quarnSetResult(interp, "0");
  edit_var_text(interp, argv[1], var, [n = prefix.size()](std::string& v) { v.erase(0, n); });
  return quarnSetResult(interp, std::to_string(prefix.size()));
}

// trimsuffix varName suffix ?-nocase?: the result is the new length, "0" when nothing matched.
QUARN_HANDLER(quarnCommandTrimSuffix) {
  QUARN_NEED_ARGS(3);
  Var* var = affix_target(interp, argv);
  if (!var) return text_failed(interp);
  const std::string& suffix = argv[2];
  const std::string_view value = var->value;
  if (suffix.size() > value.size() ||
      !same_bytes(value.substr(value.size() - suffix.size()), suffix, has_option(argc, argv, 3, "-nocase")))
    return quarnSetResult(interp, "0");
  const size_t kept = value.size() - suffix.size();
  if (!suffix.empty()) edit_var_text(interp, argv[1], var, [kept](std::string& v) { v.resize(kept); });
  return quarnSetResult(interp, std::to_string(kept));
}
