// Commands that build or pick plain texts: list/args, concat, lastchar, item.
#include <span>

#include "support/list.h"
#include "interp/command_args.h"
#include "lists/list_commands.h"
#include "support/text_edit.h"

QUARN_HANDLER(quarnCommandList) {
  std::string out;
  write_list(out, std::span(argv + 1, static_cast<size_t>(argc - 1)), ListForm::List);
  return quarnSetResult(interp, std::move(out));
}

// The arguments without surrounding tabs and spaces, one space between them.
QUARN_HANDLER(quarnCommandConcat) {
  std::string out;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) out += ' ';
    out += trimmed(argv[i], " \t");
  }
  return quarnSetResult(interp, std::move(out));
}

QUARN_HANDLER(quarnCommandLastChar) {
  QUARN_NEED_ARGS(2);
  const std::string& text = argv[1];
  return quarnSetResult(interp, text.empty() ? std::string_view() : std::string_view(text).substr(text.size() - 1));
}

// item varName ?default? ?-literal?: the variable's value ("{}" reads as empty) or the default.
QUARN_HANDLER(quarnCommandItem) {
  QUARN_NEED_ARGS(2);
  const bool literal = argc >= 3 && is_option(argv[argc - 1], "-literal");
  const int words = literal ? argc - 1 : argc;
  const std::string_view fallback = words >= 3 ? std::string_view(argv[2]) : std::string_view();
  if (literal) return quarnSetResult(interp, argv[1].empty() ? fallback : std::string_view(argv[1]));
  const Var* var = quarnGetVar(interp, argv[1]);
  if (!var) return quarnSetResult(interp, fallback);
  return quarnSetResult(interp, var->value == "{}" ? std::string_view() : std::string_view(var->value));
}
