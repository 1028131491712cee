// exit, die and stop end the script; the exit code waits in quarn_exit_code.
#include "control/exit.h"

#include "console/console.h"
#include "control/commands.h"
#include "support/numbers.h"
#include "interp/eval.h"
#include "support/ascii.h"

std::optional<int> quarn_exit_code;

// exit ?value?: the value is the result and, read as an integer, the exit code.
QUARN_HANDLER(quarnCommandExit) {
  QUARN_MARK();
  quarn_exit_code = argc > 1 ? static_cast<int>(read_integer(argv[1])) : 0;
  if (argc > 1) quarnSetResult(interp, argv[1]);
  return RC_EXIT;
}

// die ?message? ?-code value?
QUARN_HANDLER(quarnCommandDie) {
  QUARN_MARK();
  int first_option = argc;
  for (int i = 1; i < argc; ++i)
    if (ascii_iequals(argv[i], "-code")) {
      first_option = i;
      if (i + 1 < argc) quarnSetResult(interp, argv[i + 1]);
      break;
    }
  if (first_option > 1) {
    translate_escapes(argv[1].edit());
    SafeWriteFile(argv[1]);
    SafeWriteFile("\r\n");
  }
  ResetTextAttribute();
  quarn_exit_code = 0;
  return RC_EXIT;
}

QUARN_HANDLER(quarnCommandStop) { return RC_STOP; }
