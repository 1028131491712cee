// The process facts on Linux: username, pid, tid, getsid, is_admin.
#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

#include "system/system_commands.h"
#include "system/time_args.h"

// username: the effective user's login name (its number when it has none).
QUARN_HANDLER(quarnCommandUsername) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const uid_t uid = geteuid();
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
    return quarnSetResult(interp, found->pw_name);
  return set_integer_result(interp, uid);
}

QUARN_HANDLER(quarnCommandPid) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return set_integer_result(interp, getpid());
}

QUARN_HANDLER(quarnCommandTid) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return set_integer_result(interp, static_cast<int64_t>(syscall(SYS_gettid)));
}

// getsid: the session id of this process.
QUARN_HANDLER(quarnCommandGetsid) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const pid_t sid = getsid(0);
  if (sid < 0) return errno_error(interp, argv[0]);
  return set_integer_result(interp, sid);
}

// is_admin, is_elevated: "1" when the effective user is root.
QUARN_HANDLER(quarnCommandIsAdmin) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResultFlag(interp, geteuid() == 0);
}
