// The interactive shell: one interpreter, an entry read line by line until its braces,
// brackets and quotes close, prepared like a script and evaluated; the result or the
// error is shown and the session goes on until `exit` or end of input.
#include "launcher/interactive.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/prompt.h"
#include "control/commands.h"
#include "interp/interp.h"
#include "interp/nesting.h"
#include "launcher/launcher.h"
#include "launcher/line_reader.h"
#include "launcher/more_pager.h"
#include "preprocess/prepare.h"
#include "interp/script_error.h"
#include "console/platform.h"

namespace {
constexpr const char* kContinuationPrompt = "... ";
constexpr const char* kHistoryName = ".quarn_history";
constexpr const char* kLeaveHint = "(Ctrl-C again or Ctrl-D leaves quarn)\r\n";

std::string history_path() {
#ifdef _WIN32
  const char* home = std::getenv("USERPROFILE");
#else
  const char* home = std::getenv("HOME");
#endif
  return home && *home ? std::string(home) + "/" + kHistoryName : std::string();
}

std::string user_name() {
  if (const char* user = std::getenv("USER"); user && *user) return user;
#ifdef _WIN32
  if (const char* login = std::getenv("USERNAME"); login && *login) return login;
#else
  if (const char* login = getlogin()) return login;
#endif
  return "user";
}

std::string prompt_host_name() {
  std::string name;
  return PlatformHostName(name) ? name : "localhost";
}

std::string current_directory() {
  std::error_code error;
  auto path = std::filesystem::current_path(error);
  return error ? std::string() : path.string();
}

void on_interrupt(int) { quarn_interrupted = 1; }

// While an entry runs, Ctrl-C interrupts it (the evaluator then fails every step until the
// prompt returns); at the prompt the line reader handles it.
#ifdef _WIN32
class InterruptibleEntry {
 public:
  InterruptibleEntry() : previous_(std::signal(SIGINT, on_interrupt)) {}
  ~InterruptibleEntry() {
    std::signal(SIGINT, previous_);
    quarn_interrupted = 0;
  }
  InterruptibleEntry(const InterruptibleEntry&) = delete;
  InterruptibleEntry& operator=(const InterruptibleEntry&) = delete;

 private:
  void (*previous_)(int);
};
#else
class InterruptibleEntry {
 public:
  InterruptibleEntry() {
    struct sigaction action{};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous_);
  }
  ~InterruptibleEntry() {
    sigaction(SIGINT, &previous_, nullptr);
    quarn_interrupted = 0;
  }
  InterruptibleEntry(const InterruptibleEntry&) = delete;
  InterruptibleEntry& operator=(const InterruptibleEntry&) = delete;

 private:
  struct sigaction previous_{};
};
#endif

// Shows a result or an error of one entry; the result of a failing entry is its message.
void show_outcome(Interp* interp, ReturnCode code) {
  if (code == RC_OK || code == RC_RETURN) {
    if (!interp->result.empty()) ConsolePrintf("%s\r\n", interp->result.c_str());
    return;
  }
  if (!quarn_error_shown) ConsolePrintf("%s\r\n", describe_script_error(interp, code).c_str());
  else if (WhereX() > 1) SafeWriteFile("\r\n");  // the report left the line open
}
}  // namespace

std::string expand_prompt(std::string_view prompt_template) {
  std::string out;
  for (size_t i = 0; i < prompt_template.size(); ++i) {
    if (prompt_template[i] != '$' || i + 1 == prompt_template.size()) {
      out += prompt_template[i];
      continue;
    }
    switch (prompt_template[++i]) {
      case 'u': out += user_name(); break;
      case 'h': out += prompt_host_name(); break;
      case 's': out += ' '; break;
      case 'k': out += "quarn"; break;
      case 'g': out += "> "; break;
      case 'p': out += current_directory(); break;
      case '_': out += '\n'; break;
      case '$': out += '$'; break;
      default:
        out += '$';
        out += prompt_template[i];
    }
  }
  return out;
}

int RunInteractiveShell(Interp* interp) {
  LineReader reader(history_path());
  const HelpPager saved_pager = std::exchange(quarn_help_pager, PageLines);
  struct PagerBack {
    HelpPager pager;
    ~PagerBack() { quarn_help_pager = pager; }
  } pager_back{saved_pager};
  std::string entry;
  bool interrupted = false;  // the last key at the prompt was Ctrl-C
  for (;;) {
    ConsoleFlush();
    ConsoleRestore();  // a command may have gone full-screen: edit the next line on the main screen
    auto read = reader.read(entry.empty() ? expand_prompt(quarnPromptTemplate()) : kContinuationPrompt);
    if (read.kind == LineReader::Read::End) {
      SafeWriteFile("\r\n");
      return 0;
    }
    if (read.kind == LineReader::Read::Interrupted) {
      // Ctrl-C gives up the entry; a second one in a row, at an empty prompt, leaves
      if (interrupted && entry.empty() && read.text.empty()) return 0;
      interrupted = true;
      entry.clear();
      SafeWriteFile(kLeaveHint);
      continue;
    }
    interrupted = false;
    entry += read.text;
    if (!command_is_complete(entry)) {
      entry += '\n';
      continue;
    }
    reader.remember(entry);
    std::string script = std::move(entry);
    entry.clear();
    if (prepare_text(interp, script, "stdin") != Prepared::Script) continue;
    quarn_error_shown = false;
    ReturnCode code;
    {
      InterruptibleEntry interruptible;
      code = quarnEval(interp, script);
    }
    if (code == RC_EXIT) return QuarnExitCode(code);
    show_outcome(interp, code);
  }
}
