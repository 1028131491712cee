// Running the Windows build under Wine.
#include "windows/wine.h"

#include <cstdlib>
#include <filesystem>

#include "common/tmux_session.h"

namespace {
std::string windows_dir() {
  const char* dir = std::getenv("QUARN_WINDOWS_DIR");
  return dir && *dir ? dir : "build-windows";
}

// A start that fails says why once; the answer is kept for the other tests.
std::string check() {
  if (!std::filesystem::exists(WindowsProgram("quarn")) || !std::filesystem::exists(WindowsProgram("fennick")))
    return "the Windows build is missing (make windows) in " + windows_dir();
  if (RunShell("command -v wine").empty()) return "wine is not installed (tools/install-deps.sh --windows)";
  // The first start makes the prefix, which takes a while.
  const std::string out = RunShell(WineCommand() + " '" + WindowsProgram("quarn") + "' -e 'puts ready' 2>&1");
  if (out.find("ready") == std::string::npos) return "wine cannot run the Windows programs here: " + out.substr(0, 300);
  return "";
}
}  // namespace

std::string WindowsProgram(const std::string& name) { return windows_dir() + "/" + name + ".exe"; }

std::string WineCommand() {
  return "env -u DISPLAY -u WAYLAND_DISPLAY WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' WINEPREFIX='" +
         std::filesystem::absolute(windows_dir()).string() + "/wine-prefix' wine";
}

std::string WineUnavailableReason() {
  static const std::string reason = check();
  return reason;
}
