// The pager writes through the console layer and reads its keys in line mode, so the shell
// stays on the main screen (the console's own key reader goes full-screen).
#include "launcher/more_pager.h"

#include "console/console.h"
#include "console/line_keys.h"
#include "interp/nesting.h"

namespace {
constexpr char kMorePrompt[] = "-- more -- (any key goes on, q stops)";
}  // namespace

void PageLines(const std::vector<std::string>& lines) {
  const int rows = LineModeTerminalRows();
  const size_t page = rows > 2 ? static_cast<size_t>(rows - 1) : 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (page && i > 0 && i % page == 0) {
      SafeWriteFile(kMorePrompt);
      ConsoleFlush();
      const int key = LineModeKey(quarn_interrupted);
      const bool go_on = key >= 0 && key != 'q' && key != 'Q' && key != 3;  // 3: Ctrl-C
      SafeWriteFile("\r" + std::string(sizeof kMorePrompt - 1, ' ') + "\r");
      if (!go_on) return;
    }
    ConsolePrintf("%s\r\n", lines[i].c_str());
  }
}
