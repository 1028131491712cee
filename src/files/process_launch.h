// Starting other programs: an argument vector run directly (never through a shell unless
// the vector names one), its output inherited, piped back or dropped, in this session or a
// new one. Only the standard descriptors reach a child; nothing else the process holds.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct ChildOptions {
  enum class Output { Inherit, Pipe };
  Output output = Output::Inherit;  // Pipe: standard output and error into one pipe
  bool null_input = false;          // standard input from /dev/null
  bool new_session = false;         // detached from the terminal (setsid)
};

// A started child; `pid` < 0 when it could not start (`error` holds the errno).
class Child {
 public:
  Child() = default;
  Child(Child&& other) noexcept;
  Child& operator=(Child&&) = delete;
  ~Child();
  pid_t pid = -1;
  int error = 0;
  int output = -1;  // read end of the pipe (Output::Pipe), owned
};

// Starts argv[0] (looked up in PATH when it has no "/") with the arguments.
Child start_child(const std::vector<std::string>& argv, const ChildOptions& options);
// Starts the system's command interpreter on a command line (Linux: /bin/sh -c LINE;
// Windows: the program COMSPEC names, /c LINE).
Child start_shell_line(const std::string& line, const ChildOptions& options);
// The interactive shell `exec` with no words starts: Linux: $SHELL when it names a program
// by its full path, else /bin/sh; Windows: COMSPEC, else cmd.exe.
std::string interactive_shell_program();
// Waits for the child to end: its exit code, or 128 + the signal number that ended it.
// With `foreground`, SIGINT and SIGQUIT from the terminal reach only the child meanwhile.
int wait_child(pid_t pid, bool foreground);
// A child started without waiting for it, reaped once it has ended.
void keep_background_child(pid_t pid);
// Reaps the background children that have ended.
void reap_background_children();
