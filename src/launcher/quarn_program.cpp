// The script interpreter program: quarn FILE ?arg ...?, or a script on standard input.
// The script is prepared like the embedded one, with its path in place of the program's.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "console/console.h"
#include "console/random.h"
#include "control/exit.h"
#include "interp/interp.h"
#include "launcher/launcher.h"
#include "launcher/prepare.h"

namespace {
constexpr const char* kStandardInput = "-";

// Reads a whole file ("-" is standard input); returns 0 or the error number.
int read_script(const char* path, std::string& text) {
  bool from_stdin = std::strcmp(path, kStandardInput) == 0;
  std::FILE* file = from_stdin ? stdin : std::fopen(path, "rb");
  if (!file) return errno;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> owner(from_stdin ? nullptr : file, std::fclose);
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  return std::ferror(file) ? (errno ? errno : EIO) : 0;
}
}  // namespace

int QuarnExitCode(int code) {
  switch (code) {
    case RC_EXIT:
      return quarn_exit_code.value_or(0) & 0xFF;  // a process keeps the low byte
    case RC_ERROR:
    case RC_STOP:
      return 1;
    default:
      return 0;
  }
}

int QuarnMain(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : kStandardInput;
  std::string script;
  if (int error = read_script(path, script)) {
    std::fprintf(stderr, "quarn: cannot read '%s': %s\n", path, std::strerror(error));
    return 2;
  }
  ConsoleOpen();
  quarnSeedRandom();
  quarn_exit_code.reset();
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get(), false);
  auto vector = build_argument_vector("quarn", path, argc, argv, 2);
  if (!prepare_script(interp.get(), script, vector, path)) return 1;
  return QuarnExitCode(quarnEval(interp.get(), script));
}
