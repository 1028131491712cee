// The machine's host name, the user's login name and the program's path, for prompts,
// macros and the commands that report them.
#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <system_error>

#include "console/platform.h"

bool PlatformHostName(std::string& name) {
  char buffer[256] = {};
  if (gethostname(buffer, sizeof buffer - 1) != 0) return false;
  name = buffer;
  return true;
}

bool PlatformUserName(std::string& name) {
  if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name) {
    name = entry->pw_name;
    return true;
  }
  char login[LOGIN_NAME_MAX + 1] = {};
  if (getlogin_r(login, sizeof login) != 0 || !*login) return false;
  name = login;
  return true;
}

std::string PlatformProgramPath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}
