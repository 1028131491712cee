// The pager writes through the console layer and reads its key straight from the terminal,
// so the shell stays on the main screen (the console's own key reader goes full-screen).
#include "launcher/more_pager.h"

#include "console/console.h"
#include "launcher/more_pager_keys.h"

namespace {
constexpr char kMorePrompt[] = "-- more -- (any key goes on, q stops)";
}  // namespace

void PageLines(const std::vector<std::string>& lines) {
  const int rows = PagerTerminalRows();
  const size_t page = rows > 2 ? static_cast<size_t>(rows - 1) : 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (page && i > 0 && i % page == 0) {
      SafeWriteFile(kMorePrompt);
      ConsoleFlush();
      const bool go_on = PagerWaitGoOn();
      SafeWriteFile("\r" + std::string(sizeof kMorePrompt - 1, ' ') + "\r");
      if (!go_on) return;
    }
    ConsolePrintf("%s\r\n", lines[i].c_str());
  }
}
