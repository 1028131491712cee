// return and level.
#include <iterator>

#include "control/commands.h"
#include "support/numbers.h"
#include "support/ascii.h"

namespace {
// A word's place in this list is the code it stands for: code_from_word casts the index, so "ok"
// gives 0, "error" 1 and "break" 3, and inserting or reordering words changes the codes.
const char* const kCodeWords[] = {"ok", "error", "return", "break", "continue", "exit", "stop", "goto", "defined"};

// A code given by name ("break", any case) or as a decimal number.
ReturnCode code_from_word(std::string_view word) {
  for (size_t i = 0; i < std::size(kCodeWords); ++i)
    if (ascii_iequals(word, kCodeWords[i])) return static_cast<ReturnCode>(i);
  // A word that names no code is read as a decimal number, so "-code 3" gives the same code as
  // "-code break".
  return dec_to_int32(word);
}
}  // namespace

// return ?value? ?-code code? ?value?
QUARN_HANDLER(quarnCommandReturn) {
  QUARN_MARK();
  if (argc > 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string_view value = argc > 1 ? std::string_view(argv[1]) : std::string_view();
  // Without -code, the code depends on interp->level: RC_OK when it is above 0, RC_RETURN
  // otherwise.
  ReturnCode code = interp->level > 0 ? RC_OK : RC_RETURN;
  // Only the first "-code" counts. When it is the first argument the value moves to the fourth
  // word: `return -code error msg` gives code 1 with result "msg", while `return -code error`
  // leaves the result empty.
  if (argc >= 3) {
    for (int i = 1; i < argc; ++i) {
      if (!ascii_iequals(argv[i], "-code")) continue;
      if (i + 1 < argc) code = code_from_word(argv[i + 1]);
      if (i == 1) value = argc > 3 ? std::string_view(argv[3]) : std::string_view();
      break;
    }
  }
  quarnSetResult(interp, value);
  return code;
}

// The quick form takes only `return` and `return value`. For more words it returns false so the
// full handler reads -code; its code rule matches the handler's.
QUARN_QUICK(quarnQuickReturn) {
  if (argc > 2) return false;
  if (argc == 2) interp->result.adopt(argv[1]);
  else interp->result.clear();
  code = interp->level > 0 ? RC_OK : RC_RETURN;
  return true;
}

// This reports frame->level, not the interp->level that return tests.
QUARN_HANDLER(quarnCommandLevel) { return quarnSetResult(interp, std::to_string(interp->frame->level)); }
