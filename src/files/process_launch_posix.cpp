// posix_spawn with the child's signal state reset and every descriptor above the standard
// three closed in it, so no stream or pipe of this process leaks into another program.
#include "files/process_launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

extern char** environ;

namespace {
constexpr const char* kCommandShell = "/bin/sh";  // runs a line given as "-c LINE"

// Signals a child gets back at their default action, whatever this process did with them.
constexpr int kDefaultSignals[] = {SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGHUP, SIGCHLD, SIGWINCH, SIGTSTP, SIGTTIN, SIGTTOU};

// Process ids handed to keep_background_child and not yet reaped; the static is built on first use
// and shared by both background functions.
std::vector<pid_t>& background_children() {
  static std::vector<pid_t> children;
  return children;
}

// The spawn attribute and file-action records, released on every path.
struct SpawnSetup {
  posix_spawnattr_t attr;
  posix_spawn_file_actions_t actions;
  SpawnSetup() {
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_init(&actions);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// The listed signals go back to their default action in the child, and its mask starts empty, so
// nothing this process ignores or blocks carries over; a new session also adds POSIX_SPAWN_SETSID.
void reset_signals(SpawnSetup& s, bool new_session) {
  sigset_t defaults, empty;
  sigemptyset(&defaults);
  for (int sig : kDefaultSignals) sigaddset(&defaults, sig);
  sigemptyset(&empty);
  posix_spawnattr_setsigdefault(&s.attr, &defaults);
  posix_spawnattr_setsigmask(&s.attr, &empty);
  short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
  if (new_session) flags |= POSIX_SPAWN_SETSID;
  posix_spawnattr_setflags(&s.attr, flags);
}

// Resetting to -1 makes a second call, or the destructor after an explicit close, do nothing.
void close_quietly(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}
}  // namespace

// Exchanging with -1 leaves the moved-from Child without the pipe end, so its destructor does not
// close the descriptor now owned here.
Child::Child(Child&& other) noexcept
    : pid(std::exchange(other.pid, -1)), error(other.error), output(std::exchange(other.output, -1)) {}

Child::~Child() { close_quietly(output); }

Child start_child(const std::vector<std::string>& argv, const ChildOptions& options) {
  Child child;
  // An empty vector or program name fails with ENOENT before anything is spawned; pid stays -1.
  if (argv.empty() || argv[0].empty()) {
    child.error = ENOENT;
    return child;
  }
  SpawnSetup s;
  reset_signals(s, options.new_session);
  int pipe_ends[2] = {-1, -1};
  if (options.output == ChildOptions::Output::Pipe) {
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
      child.error = errno;
      return child;
    }
    posix_spawn_file_actions_adddup2(&s.actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&s.actions, pipe_ends[1], STDERR_FILENO);
  }
  if (options.null_input) posix_spawn_file_actions_addopen(&s.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // File actions run in order, so the dup2 copies onto 1 and 2 are made first; closing everything
  // from 3 up then removes both original pipe ends and any other inherited descriptor.
  posix_spawn_file_actions_addclosefrom_np(&s.actions, STDERR_FILENO + 1);

  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& word : argv) args.push_back(const_cast<char*>(word.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawnp returns the error number instead of setting errno.
  int error = posix_spawnp(&pid, args[0], &s.actions, &s.attr, args.data(), environ);
  // The parent's write end must go in every case, or a reader of `output` would never see end of
  // file after the child exits.
  close_quietly(pipe_ends[1]);
  if (error != 0) {
    close_quietly(pipe_ends[0]);
    child.error = error;
    return child;
  }
  child.pid = pid;
  child.output = pipe_ends[0];
  return child;
}

Child start_shell_line(const std::string& line, const ChildOptions& options) {
  return start_child({kCommandShell, "-c", line}, options);
}

std::string interactive_shell_program() {
  const char* shell = std::getenv("SHELL");
  // SHELL is used only when it is absolute and executable: SHELL=bash falls back to /bin/sh.
  if (shell && shell[0] == '/' && ::access(shell, X_OK) == 0) return shell;
  return kCommandShell;
}

int wait_child(pid_t pid, bool foreground) {
  struct sigaction ignore{}, old_int{}, old_quit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  if (foreground) {
    // Only this process ignores them while waiting; the child had them reset to default, so a
    // terminal interrupt ends just the child.
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);
  }
  int status = 0;
  pid_t got;
  do got = ::waitpid(pid, &status, 0);
  while (got < 0 && errno == EINTR);
  if (foreground) {
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
  }
  if (got < 0) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child killed by signal 9 gives 128 + 9 = 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

void keep_background_child(pid_t pid) {
  // Reaping first keeps ended children from piling up in the list.
  reap_background_children();
  background_children().push_back(pid);
}

void reap_background_children() {
  auto& children = background_children();
  std::erase_if(children, [](pid_t pid) {
    int status = 0;
    // Ended (pid returned) or unknown (-1) removes the entry; 0 means still running, kept.
    return ::waitpid(pid, &status, WNOHANG) != 0;
  });
}
