// open and close: streams enter and leave the interpreter's handle table.
#include <algorithm>
#include <cerrno>
#include <string>

#include "console/platform.h"
#include "files/stream_commands.h"
#include "files/stream_table.h"
#include "interp/options.h"
#include "support/numbers.h"

namespace {
constexpr const char* kDefaultOpenMode = "rb";
constexpr int64_t kMaxRetries = 100;
constexpr int64_t kRetryWaitMs = 1000;

ReturnCode open_failed(Interp* interp, const std::string& command, const std::string& path, const std::string& mode,
                       int error, int64_t retries) {
  quarnSetResult(interp, "0");
  if (error == EACCES || error == EPERM)
    quarnError(interp, "%s: Access denied opening '%s' for mode %s access\r\n", command.c_str(), path.c_str(),
               mode.c_str());
  else if (retries > 0)
    quarnError(interp, "%s: Failed to open file '%s' for mode %s access after %li retries\r\n", command.c_str(),
               path.c_str(), mode.c_str(), static_cast<long>(retries));
  else
    quarnError(interp, "%s: Failed to open file '%s' for mode %s access\r\n", command.c_str(), path.c_str(),
               mode.c_str());
  return RC_ERROR;
}
}  // namespace

// open path ?mode? ?retries?: the new handle; a failed attempt is tried again after a
// second, up to `retries` more times.
QUARN_HANDLER(quarnCommandOpen) {
  QUARN_MARK();
  if (argc < 2 || argc > 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string path = argv[1];
  apply_escape_option(path);
  const std::string mode = argc > 2 ? std::string(argv[2]) : kDefaultOpenMode;
  const int64_t retries = argc > 3 ? std::clamp<int64_t>(dec_to_int64(argv[3]), 0, kMaxRetries) : 0;
  std::FILE* file = quarnOpenFile(path, mode);
  int error = file ? 0 : errno;
  for (int64_t attempt = 0; !file && attempt < retries; ++attempt) {
    PlatformSleep(kRetryWaitMs);
    file = quarnOpenFile(path, mode);
    if (!file) error = errno;
  }
  if (!file) return open_failed(interp, argv[0], path, mode, error, retries);
  const int64_t handle = quarnStreams(interp).add(file);
  return set_int64_result(interp, handle);
}

// close handle: "1" once closed, "0" when closing failed (buffered data could not be written).
QUARN_HANDLER(quarnCommandClose) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const int closed = quarnStreams(interp).close(dec_to_int64(argv[1]));
  if (closed == -2) return invalid_handle(interp, argv[0], "0");
  return quarnSetResultFlag(interp, closed == 0);
}
