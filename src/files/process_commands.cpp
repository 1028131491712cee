// Running other programs: exec and @ (a command line through the shell, waited for),
// shell (an interactive shell), spawn (a program run directly, its output captured) and
// run (a program started without waiting). Unknown commands reach exec while autoexec is on.
#include <unistd.h>  // read

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "support/escapes.h"
#include "support/numbers.h"
#include "files/files_commands.h"
#include "files/process_launch.h"
#include "files/script_text.h"
#include "interp/options.h"
#include "support/ascii.h"
#include "support/limits.h"

namespace {
constexpr const char* kShellNotice = "Type EXIT to exit the shell and return to %s\r\n\r\n";
constexpr const char* kProgramName = "Quarn";
constexpr const char* kChildTitle = "Command Shell";
constexpr const char* kCannotRun = "%s: Cannot run '%s' (%s)\r\n";
constexpr const char* kSpawnFailed =
    "%s: Error creating child process for:\n'%s'\r\nCommand:'%s'\r\n"
    "%s: Try prefixing the command with: cmd.exe /c or $::env(COMSPEC) /c\r\n";

bool exec_notice_shown = false;  // exec's notice is written once per run

// The words from `first` on, each rewritten by the escape option.
std::vector<std::string> command_words(int argc, Value* argv, int first) {
  std::vector<std::string> words;
  for (int i = first; i < argc; ++i) {
    words.emplace_back(argv[i]);
    apply_escape_option(words.back());
  }
  return words;
}

std::string join_words(const std::vector<std::string>& words, bool quote_blanks) {
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    const bool quote = quote_blanks && word.find(' ') != std::string::npos;
    if (quote) line += '"';
    line += word;
    if (quote) line += '"';
  }
  return line;
}

// Waits for a program started in the foreground, the terminal in normal mode meanwhile:
// its exit code, or -1 with `error` set when it could not start.
int run_foreground(const Child& child, int& error) {
  error = child.error;
  return child.pid < 0 ? -1 : wait_child(child.pid, true);
}

ReturnCode cannot_run(Interp* interp, const std::string& command, const std::string& what, int error) {
  quarnError(interp, kCannotRun, command.c_str(), what.c_str(), std::strerror(error));
  interp->result.clear();
  return RC_ERROR;
}

// exec's work: the line through the shell, or the interactive shell for no line.
ReturnCode exec_line(Interp* interp, const std::string& command, const std::vector<std::string>& words) {
  reap_background_children();
  const std::string line = join_words(words, false);
  const std::string shell = interactive_shell_program();
  ConsoleSuspend();
  int error = 0;
  const int code = run_foreground(words.empty() ? start_child({shell}, {}) : start_shell_line(line, {}), error);
  ConsoleResume();
  if (code < 0) return cannot_run(interp, command, words.empty() ? shell : line, error);
  return quarnSetResult(interp, format_int64(code).view());
}

// Reads the child's output to its end, copying it to the console as it comes when asked.
// False when it grew beyond the text limit (the rest is read and dropped).
bool capture_output(int fd, bool echo, std::string& out) {
  char buffer[4096];
  bool within = true;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    const std::string_view chunk(buffer, static_cast<size_t>(n));
    if (echo) SafeWriteFile(chunk);
    if (within && within_text_limit(static_cast<int64_t>(out.size() + chunk.size()))) out += chunk;
    else within = false;
  }
  return within;
}
}  // namespace

QUARN_HANDLER(quarnCommandExec) {
  QUARN_MARK();
  if (argc == 1 && !exec_notice_shown) {
    ConsolePrintf(kShellNotice, kProgramName);
    exec_notice_shown = true;
  }
  return exec_line(interp, argv[0], command_words(argc, argv, 1));
}

QUARN_HANDLER(quarnRunExternal) {
  QUARN_MARK();
  return exec_line(interp, "exec", command_words(argc, argv, 0));
}

// The line (if any) through the shell, then the interactive shell, under the child title.
QUARN_HANDLER(quarnCommandShell) {
  QUARN_MARK();
  if (argc == 1) ConsolePrintf(kShellNotice, kProgramName);
  reap_background_children();
  const std::vector<std::string> words = command_words(argc, argv, 1);
  ConsoleSuspend(kChildTitle);
  const std::string shell = interactive_shell_program();
  int error = 0, code = 0;
  if (!words.empty()) code = run_foreground(start_shell_line(join_words(words, false), {}), error);
  if (code >= 0) code = run_foreground(start_child({shell}, {}), error);
  ConsoleResume();
  if (code < 0) return cannot_run(interp, argv[0], shell, error);
  return quarnSetResult(interp, "0");
}

// spawn varname ?-echo? ?-nowait? command ?arg ...?
QUARN_HANDLER(quarnCommandSpawn) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  bool echo = false, nowait = false;
  int first = 2;
  for (; first < argc && first < 4; ++first) {
    if (ascii_iequals(argv[first], "-echo")) echo = true;
    else if (ascii_iequals(argv[first], "-nowait")) nowait = true;
    else break;
  }
  if (first >= argc) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::vector<std::string> words = command_words(argc, argv, first);
  reap_background_children();
  ChildOptions options;
  options.output = nowait ? ChildOptions::Output::Inherit : ChildOptions::Output::Pipe;
  options.new_session = nowait;
  options.null_input = nowait;
  Child child = start_child(words, options);
  if (child.pid < 0) {
    if (quarn_options.verbose || quarn_options.single_step)
      quarnError(interp, kSpawnFailed, argv[0].c_str(), join_words(words, true).c_str(), words[0].c_str(), argv[0].c_str());
    interp->result.clear();
    return RC_ERROR;
  }
  std::string captured;
  bool within = true;
  if (nowait) {
    keep_background_child(child.pid);
  } else {
    within = capture_output(child.output, echo, captured);
    wait_child(child.pid, false);
  }
  if (!within) {
    quarnError(interp, kMsgSizeLimit, argv[0].c_str(), static_cast<long long>(kMaxTextBytes) + 1,
               static_cast<long long>(kMaxTextBytes));
    interp->result.clear();
    return RC_ERROR;
  }
  std::string text = escape_for_script(captured);
  const std::string& name = argv[1];
  if (!name.empty() && name[0] == '-') return quarnSetResult(interp, std::move(text));
  const size_t length = text.size();
  if (ReturnCode code = quarnSetVar(interp, name, text, true); code != RC_OK) return code;
  return quarnSetResult(interp, format_int64(static_cast<int64_t>(length)).view());
}

// run program ?arg ...?: started in a session of its own, not waited for; the result is its
// process id.
QUARN_HANDLER(quarnCommandRun) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
  reap_background_children();
  ChildOptions options;
  options.new_session = true;
  options.null_input = true;
  Child child = start_child(words, options);
  if (child.pid < 0) return cannot_run(interp, argv[0], words[0], child.error);
  keep_background_child(child.pid);
  return quarnSetResult(interp, format_int64(child.pid).view());
}
