// win_error/get_win_error and the names of the other platform (mem_used and sysfree/free
// are in memory_facts_*).
#include <cerrno>
#include <cstring>

#include "system/system_commands.h"
#include "system/time_args.h"

// win_error, get_win_error ?CODE?: the text of a system error number, by default the
// last one the C library recorded (errno).
QUARN_HANDLER(quarnCommandWinError) {
  QUARN_MARK();
  if (argc > 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int64_t code = errno;
  if (argc == 2 && !read_whole(interp, argv[0], argv[1], code)) return RC_ERROR;
  if (code < 0 || code > 4095) {
    quarnError(interp, "%s: no such error number %lld\r\n", argv[0].c_str(), static_cast<long long>(code));
    return RC_ERROR;
  }
  return quarnSetResult(interp, std::strerror(static_cast<int>(code)));
}

// elevate, sc, lib, load: services of the other platform.
QUARN_HANDLER(quarnCommandNotAvailable) {
  QUARN_MARK();
  quarnError(interp, "%s: not available on this platform\r\n", argv[0].c_str());
  return RC_ERROR;
}
