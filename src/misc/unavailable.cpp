// Names of services this system does not have (encryption, the clipboard, HTTP, the file
// dialogs): each gives the same clear error.
#include "misc/misc_commands.h"

QUARN_HANDLER(quarnCommandUnavailable) {
  QUARN_MARK();
  quarnError(interp, "%s: not available on this platform\r\n", argv[0].c_str());
  return RC_ERROR;
}
