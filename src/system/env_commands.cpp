// The environment: getenv, setenv, hostname (the process facts are in process_facts_*).
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "system/system_commands.h"
#include "system/time_args.h"
#include "console/platform.h"
#include "support/posix_compat.h"

namespace {
// A name the environment can hold: not empty, no "=" and no NUL.
bool valid_env_name(std::string_view name) {
  return !name.empty() && name.find('=') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}
}  // namespace

ReturnCode errno_error(Interp* interp, const Value& command) {
  quarnError(interp, "%s: %s\r\n", command.c_str(), std::strerror(errno));
  return RC_ERROR;
}

// getenv NAME ?DEFAULT?: the variable's value; DEFAULT (or the empty text) when it is unset.
QUARN_HANDLER(quarnCommandGetenv) {
  QUARN_MARK();
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const char* value = valid_env_name(argv[1]) ? std::getenv(argv[1].c_str()) : nullptr;
  if (value) return quarnSetResult(interp, value);
  return quarnSetResult(interp, argc == 3 ? std::string_view(argv[2]) : std::string_view());
}

// setenv NAME ?VALUE?: sets the variable for this process and the programs it starts;
// without a value removes it.
QUARN_HANDLER(quarnCommandSetenv) {
  QUARN_MARK();
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (!valid_env_name(argv[1]) || (argc == 3 && std::string_view(argv[2]).find('\0') != std::string_view::npos)) {
    quarnError(interp, "%s: invalid name or value '%s'\r\n", argv[0].c_str(), argv[1].c_str());
    return RC_ERROR;
  }
  const int failed = argc == 3 ? ::setenv(argv[1].c_str(), argv[2].c_str(), 1) : ::unsetenv(argv[1].c_str());
  if (failed) return errno_error(interp, argv[0]);
  return quarnSetResult(interp, "");
}

QUARN_HANDLER(quarnCommandHostname) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string name;
  if (!PlatformHostName(name)) return errno_error(interp, argv[0]);
  return quarnSetResult(interp, name);
}
