// in and ni (whether a list holds a matching element, through lsearch) and index (one
// character of a text or of a variable's value).
#include <algorithm>
#include <string>
#include <utility>

#include "lists/list_commands.h"
#include "strings/string_commands.h"
#include "strings/text_args.h"
#include "expr/command_util.h"
#include "support/numbers.h"

// in list value ?-glob|-nocase? and ni ...: "1" or "0" from lsearch's wildcard search.
QUARN_HANDLER(quarnCommandIn) {
  QUARN_NEED_ARGS(3);
  Value words[4] = {"lsearch"};
  int count = 1;
  if (argc > 3 && (argv[3] == "-glob" || argv[3] == "-nocase")) words[count++] = argv[3];
  words[count++] = argv[1];  // shared, not copied
  words[count++] = argv[2];
  const ReturnCode code = quarnCommandLSearch(interp, count, words, nullptr);
  if (code != RC_OK) {
    quarnError(interp, "%s: '%-.30s'... '%s'\r\n", argv[0].c_str(), argv[1].c_str(), argv[2].c_str());
    return code;
  }
  const bool found = interp->result != "-1";
  return quarnSetResult(interp, found != (own_name(argv[0]) == "ni") ? "1" : "0");
}

// index text position ?-var?: the byte at a 0-based position (negative counts as 0), or
// the empty text past the end.
QUARN_HANDLER(quarnCommandIndex) {
  QUARN_NEED_ARGS(3);
  try {
    std::string_view text = argv[1];
    if (std::find(argv + 3, argv + argc, std::string("-var")) != argv + argc)
      if (const Var* var = quarnGetVar(interp, argv[1])) text = var->value;
    const int64_t at = std::max<int64_t>(0, dec_to_int64(argv[2]));
    if (at >= static_cast<int64_t>(text.size())) return quarnSetResult(interp, "");
    return quarnSetResult(interp, text.substr(static_cast<size_t>(at), 1));
  } catch (const std::exception& e) {
    quarnCrashReport("quarnCommandIndex", e.what());
  }
  return RC_ERROR;
}
