// mem_used, sysfree/free, win_error/get_win_error, and the names of the other platform.
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "system/system_commands.h"
#include "system/time_args.h"

// mem_used: this process's resident memory in bytes (from /proc/self/statm).
QUARN_HANDLER(quarnCommandMemUsed) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0, resident = 0;
  if (!(statm >> size >> resident)) {
    quarnError(interp, "%s: cannot read /proc/self/statm\r\n", argv[0].c_str());
    return RC_ERROR;
  }
  return set_integer_result(interp, resident * sysconf(_SC_PAGESIZE));
}

// sysfree, free: free physical memory in bytes.
QUARN_HANDLER(quarnCommandSysFree) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  struct sysinfo info {};
  if (sysinfo(&info) != 0) {
    quarnError(interp, "%s: %s\r\n", argv[0].c_str(), std::strerror(errno));
    return RC_ERROR;
  }
  return set_integer_result(interp, static_cast<int64_t>(info.freeram) * info.mem_unit);
}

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
