// Line-mode keys on Linux: the rows through the terminal's size, one key read raw.
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "console/line_keys.h"

int LineModeTerminalRows() {
  winsize size{};
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_row;
}

int LineModeKey(const volatile std::sig_atomic_t& stop) {
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return -1;
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready = 0;
  while (!stop && (ready = poll(&input, 1, 50)) == 0) {
  }
  char keys[16];  // a key that sends a sequence (an arrow) is read whole
  const ssize_t n = ready > 0 && !stop ? read(STDIN_FILENO, keys, sizeof keys) : -1;
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return n > 0 ? static_cast<unsigned char>(keys[0]) : -1;
}
