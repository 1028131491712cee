// The process facts on Windows: username, pid, tid, is_admin; getsid has no Windows form.
#include <windows.h>

#include "system/system_commands.h"
#include "system/time_args.h"

namespace {
// Whether the process's token holds the Administrators group, enabled.
bool in_administrators() {
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID group = nullptr;
  if (!AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &group))
    return false;
  BOOL member = FALSE;
  if (!CheckTokenMembership(nullptr, group, &member)) member = FALSE;
  FreeSid(group);
  return member != FALSE;
}
}  // namespace

// username: the user the process runs as.
QUARN_HANDLER(quarnCommandUsername) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  char name[257] = {};
  DWORD size = sizeof name;
  if (GetUserNameA(name, &size)) return quarnSetResult(interp, name);
  return quarnSetResult(interp, "");
}

QUARN_HANDLER(quarnCommandPid) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return set_integer_result(interp, static_cast<int64_t>(GetCurrentProcessId()));
}

QUARN_HANDLER(quarnCommandTid) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return set_integer_result(interp, static_cast<int64_t>(GetCurrentThreadId()));
}

QUARN_HANDLER(quarnCommandGetsid) {
  QUARN_MARK();
  quarnError(interp, "%s: not available on this platform\r\n", argv[0].c_str());
  return RC_ERROR;
}

// is_admin, is_elevated: "1" when the process runs with the Administrators group enabled.
QUARN_HANDLER(quarnCommandIsAdmin) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResultFlag(interp, in_administrators());
}
