// Memory facts on Windows: mem_used and sysfree/free.
#include <windows.h>
#include <psapi.h>

#include "system/system_commands.h"
#include "system/time_args.h"

// mem_used: this process's working set in bytes.
QUARN_HANDLER(quarnCommandMemUsed) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  PROCESS_MEMORY_COUNTERS counters{};
  // K32GetProcessMemoryInfo fills the counters; on failure the code from GetLastError goes into
  // the message.
  if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) {
    quarnError(interp, "%s: cannot read the process's memory (error %lu)\r\n", argv[0].c_str(),
               static_cast<unsigned long>(GetLastError()));
    return RC_ERROR;
  }
  // WorkingSetSize is an unsigned SIZE_T and is cast to the signed 64-bit result.
  return set_integer_result(interp, static_cast<int64_t>(counters.WorkingSetSize));
}

// sysfree, free: free physical memory in bytes.
QUARN_HANDLER(quarnCommandSysFree) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  MEMORYSTATUSEX status{};
  // GlobalMemoryStatusEx requires dwLength to hold the structure's size before the call.
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) {
    quarnError(interp, "%s: cannot read the memory status (error %lu)\r\n", argv[0].c_str(),
               static_cast<unsigned long>(GetLastError()));
    return RC_ERROR;
  }
  // ullAvailPhys is the physical memory available now, in bytes.
  return set_integer_result(interp, static_cast<int64_t>(status.ullAvailPhys));
}
