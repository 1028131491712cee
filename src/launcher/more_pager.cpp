// The pager writes through the console layer and reads its key straight from the terminal,
// so the shell stays on the main screen (the console's own key reader goes full-screen).
#include "launcher/more_pager.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "console/console.h"
#include "interp/nesting.h"

namespace {
constexpr char kMorePrompt[] = "-- more -- (any key goes on, q stops)";

int terminal_rows() {
  winsize size{};
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_row;
}

// One key press, without echo; false for q, Ctrl-C or the end of input.
bool wait_go_on() {
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return false;
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  // Ctrl-C raises the shell's flag, perhaps on another thread: the wait looks at it in steps
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready = 0;
  while (!quarn_interrupted && (ready = poll(&input, 1, 50)) == 0) {
  }
  char keys[16];  // a key that sends a sequence (an arrow) is read whole
  const ssize_t n = ready > 0 && !quarn_interrupted ? read(STDIN_FILENO, keys, sizeof keys) : -1;
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return n > 0 && keys[0] != 'q' && keys[0] != 'Q' && keys[0] != 3;
}
}  // namespace

void PageLines(const std::vector<std::string>& lines) {
  const int rows = terminal_rows();
  const size_t page = rows > 2 ? static_cast<size_t>(rows - 1) : 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (page && i > 0 && i % page == 0) {
      SafeWriteFile(kMorePrompt);
      ConsoleFlush();
      const bool go_on = wait_go_on();
      SafeWriteFile("\r" + std::string(sizeof kMorePrompt - 1, ' ') + "\r");
      if (!go_on) return;
    }
    ConsolePrintf("%s\r\n", lines[i].c_str());
  }
}
