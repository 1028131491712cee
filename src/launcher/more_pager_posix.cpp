// The pager's terminal on Linux: its rows through the terminal's size, one key read raw.
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "interp/nesting.h"
#include "launcher/more_pager_keys.h"

int PagerTerminalRows() {
  winsize size{};
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_row;
}

bool PagerWaitGoOn() {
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
