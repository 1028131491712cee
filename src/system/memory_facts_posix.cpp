// Memory facts on Linux: mem_used and sysfree/free.
#include <sys/sysinfo.h>
#include <unistd.h>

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
  if (sysinfo(&info) != 0) return errno_error(interp, argv[0]);
  return set_integer_result(interp, static_cast<int64_t>(info.freeram) * info.mem_unit);
}
