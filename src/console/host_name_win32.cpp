// The machine's host name, the user's name and the program's path, for prompts, macros and
// the commands that report them.
#include <windows.h>

#include "console/platform.h"

bool PlatformHostName(std::string& name) {
  char buffer[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD size = sizeof buffer;
  if (!GetComputerNameA(buffer, &size)) return false;
  name.assign(buffer, size);
  return true;
}

bool PlatformUserName(std::string& name) {
  char buffer[257] = {};
  DWORD size = sizeof buffer;
  if (!GetUserNameA(buffer, &size) || !*buffer) return false;
  name = buffer;
  return true;
}

std::string PlatformProgramPath() {
  char path[MAX_PATH + 1] = {};
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return n > 0 && n < MAX_PATH ? std::string(path, n) : std::string();
}
