// Terminal device access. The signal handlers only write the fixed restore sequences and
// reset the terminal mode, both async-signal-safe.
#include "console/tty.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "console/recording.h"

namespace tty {
namespace {

constexpr std::string_view kResetColours = "\x1b[0m";
// Colours reset, autowrap on, default cursor shape, cursor shown, main screen back.
constexpr std::string_view kLeaveScreen = "\x1b[0m\x1b[?7h\x1b[0 q\x1b[?25h\x1b[?1049l";
constexpr std::string_view kPopTitle = "\x1b[23;0t";

std::atomic<unsigned> flags{0};
char size_request[32];  // "CSI 8;rows;columns t" of the size to go back to
size_t size_request_length = 0;
volatile std::sig_atomic_t resized = 0;
struct termios saved_mode;
struct termios raw_mode;
bool handlers_installed = false;

static_assert(std::atomic<unsigned>::is_always_lock_free);

void write_raw(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

// Async-signal-safe (write() and tcsetattr() only) unless `record` adds the bytes to a
// running recording, which only the normal way out does.
void undo(unsigned f, bool record = false) {
  auto out = [record](std::string_view bytes) {
    if (record) RecordingWrite(bytes);
    write_raw(bytes);
  };
  if (f & kRestoreScreen)
    out(kLeaveScreen);
  else if (f & kRestoreColours)
    out(kResetColours);
  if (f & kRestoreTitle) out(kPopTitle);
  if (f & kRestoreSize) out(std::string_view(size_request, size_request_length));
  if (f & kRestoreRaw) tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
}

// Signals that end the process by default: SIGINT, SIGTERM, SIGHUP are left to anyone who
// handles them already; the fatal ones are always caught and passed on after the restore.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kMaxSignal = 65;
struct sigaction previous[kMaxSignal];

// Restores the terminal, then gives the signal to the handler that was there before (a
// sanitizer's, say) or lets it do what it does by default (end the process, with a core for
// the fatal ones) once this handler returns.
void on_signal(int sig, siginfo_t* info, void* context) {
  int saved_errno = errno;
  undo(flags.exchange(0));
  const struct sigaction& old = previous[sig];
  if ((old.sa_flags & SA_SIGINFO) && old.sa_sigaction) {
    old.sa_sigaction(sig, info, context);
  } else if (!(old.sa_flags & SA_SIGINFO) && old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN) {
    old.sa_handler(sig);
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
  errno = saved_errno;
}

// A stack of the thread's own for the handlers, so they still run when the fault came from
// an exhausted or smashed stack (SA_ONSTACK uses it). Signal stacks are per thread.
class SignalStack {
 public:
  SignalStack() : memory_(kBytes) {
    stack_t stack{};
    stack.ss_sp = memory_.data();
    stack.ss_size = memory_.size();
    if (sigaltstack(&stack, nullptr) != 0) memory_.clear();
  }
  ~SignalStack() {
    if (memory_.empty()) return;
    stack_t off{};
    off.ss_flags = SS_DISABLE;
    sigaltstack(&off, nullptr);
  }
  SignalStack(const SignalStack&) = delete;
  SignalStack& operator=(const SignalStack&) = delete;

 private:
  static constexpr size_t kBytes = size_t{64} << 10;
  std::vector<char> memory_;
};

void use_signal_stack() { thread_local SignalStack stack; }

void on_resize(int) { resized = 1; }

void catch_signal(int sig, bool over_others) {
  struct sigaction old{};
  if (sig >= kMaxSignal || sigaction(sig, nullptr, &old) != 0) return;
  bool is_default = !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_DFL;
  bool is_ignored = !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_IGN;
  if (is_ignored || (!is_default && !over_others)) return;
  previous[sig] = old;
  struct sigaction sa{};
  sa.sa_sigaction = on_signal;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
}

void install_handlers() {
  if (handlers_installed) return;
  handlers_installed = true;
  std::atexit(restore);
  for (int sig : kEndingSignals) catch_signal(sig, false);
  for (int sig : kFatalSignals) catch_signal(sig, true);
}
}  // namespace

bool is_terminal(int fd) { return ::isatty(fd) == 1; }

void binary_streams() {}

bool size(int& columns, int& rows) {
  struct winsize ws{};
  for (int fd : {STDOUT_FILENO, STDIN_FILENO}) {
    if (ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
      columns = ws.ws_col;
      rows = ws.ws_row;
      return true;
    }
  }
  return false;
}

bool write_all(std::string_view bytes) {
  std::fflush(stdout);
  RecordingWrite(bytes);
  while (!bytes.empty()) {
    ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool enter_raw_mode() {
  if (flags.load() & kRestoreRaw) return true;
  if (!is_terminal(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_mode) != 0) return false;
  raw_mode = saved_mode;
  raw_mode.c_lflag &= ~(ICANON | ECHO | IEXTEN);
  raw_mode.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON);
  raw_mode.c_cc[VMIN] = 1;
  raw_mode.c_cc[VTIME] = 0;
  raw_mode.c_cc[VSUSP] = _POSIX_VDISABLE;
  need_restore(kRestoreRaw);
  return tcsetattr(STDIN_FILENO, TCSANOW, &raw_mode) == 0;
}

void suspend_raw_mode() {
  if (flags.load() & kRestoreRaw) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_mode);
}

void resume_raw_mode() {
  if (flags.load() & kRestoreRaw) tcsetattr(STDIN_FILENO, TCSADRAIN, &raw_mode);
}

void need_restore(unsigned f) {
  use_signal_stack();  // the thread that changes the terminal is the one that may fault
  install_handlers();
  flags.fetch_or(f);
}

void remember_size(int columns, int rows) {
  if (flags.load() & kRestoreSize) return;
  const int n = std::snprintf(size_request, sizeof size_request, "\x1b[8;%d;%dt", rows, columns);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof size_request) return;
  size_request_length = static_cast<size_t>(n);
  need_restore(kRestoreSize);
}

void restore() {
  std::fflush(stdout);
  undo(flags.exchange(0), true);
}

unsigned restore_flags() { return flags.load(); }

void watch_resize() {
  struct sigaction sa{};
  sa.sa_handler = on_resize;
  sa.sa_flags = SA_RESTART;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGWINCH, &sa, nullptr);
}

bool take_resized() {
  if (!resized) return false;
  resized = 0;
  return true;
}

InputStatus read(std::string& out, int timeout_ms) {
  struct pollfd p{STDIN_FILENO, POLLIN, 0};
  int r = ::poll(&p, 1, timeout_ms);
  if (r < 0) return errno == EINTR ? InputStatus::Interrupted : InputStatus::End;
  if (r == 0) return InputStatus::Timeout;
  if (!(p.revents & POLLIN)) return InputStatus::End;  // hang-up or closed
  char buffer[256];
  ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
  if (n > 0) {
    out.append(buffer, static_cast<size_t>(n));
    return InputStatus::Data;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return InputStatus::Interrupted;
  return InputStatus::End;
}

}  // namespace tty
