// The interactive shell: one interpreter, an entry read line by line until its braces,
// brackets and quotes close, prepared like a script and evaluated; the result or the
// error is shown and the session goes on until `exit` or end of input.
#include "launcher/interactive.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "console/console.h"
#include "console/prompt.h"
#include "interp/interp.h"
#include "launcher/launcher.h"
#include "launcher/line_reader.h"
#include "launcher/prepare.h"
#include "launcher/script_error.h"

namespace {
constexpr const char* kContinuationPrompt = "... ";
constexpr const char* kHistoryName = ".quarn_history";

std::string history_path() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::string(home) + "/" + kHistoryName : std::string();
}

std::string user_name() {
  if (const char* user = std::getenv("USER"); user && *user) return user;
  if (const char* login = getlogin()) return login;
  return "user";
}

std::string host_name() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "localhost";
  return name;
}

std::string current_directory() {
  std::error_code error;
  auto path = std::filesystem::current_path(error);
  return error ? std::string() : path.string();
}

// Shows a result or an error of one entry; the result of a failing entry is its message.
void show_outcome(Interp* interp, ReturnCode code) {
  if (code == RC_OK || code == RC_RETURN) {
    if (!interp->result.empty()) ConsolePrintf("%s\r\n", interp->result.c_str());
    return;
  }
  ConsolePrintf("%s\r\n", describe_script_error(interp, code).c_str());
}
}  // namespace

bool command_is_complete(std::string_view text) {
  std::vector<char> open;  // innermost last: '{', '[' or '"'
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      if (++i >= text.size() || (text[i] == '\n' && i + 1 == text.size())) return false;
      continue;
    }
    const char top = open.empty() ? 0 : open.back();
    if (top == '{') {
      if (c == '{') open.push_back('{');
      else if (c == '}') open.pop_back();
    } else if (top == '"') {
      if (c == '"') open.pop_back();
      else if (c == '[') open.push_back('[');
    } else if (c == '{' || c == '[' || c == '"') {
      open.push_back(c);
    } else if (c == ']' && top == '[') {
      open.pop_back();
    }
  }
  return open.empty();
}

std::string expand_prompt(std::string_view prompt_template) {
  std::string out;
  for (size_t i = 0; i < prompt_template.size(); ++i) {
    if (prompt_template[i] != '$' || i + 1 == prompt_template.size()) {
      out += prompt_template[i];
      continue;
    }
    switch (prompt_template[++i]) {
      case 'u': out += user_name(); break;
      case 'h': out += host_name(); break;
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
  std::string entry;
  for (;;) {
    ConsoleFlush();
    ConsoleRestore();  // a command may have gone full-screen: edit the next line on the main screen
    auto line = reader.read(entry.empty() ? expand_prompt(quarnPromptTemplate()) : kContinuationPrompt);
    if (!line) {
      SafeWriteFile("\r\n");
      return 0;
    }
    entry += *line;
    if (!command_is_complete(entry)) {
      entry += '\n';
      continue;
    }
    reader.remember(entry);
    std::string script = std::move(entry);
    entry.clear();
    if (!prepare_text(interp, script, "stdin")) continue;
    ReturnCode code = quarnEval(interp, script);
    if (code == RC_EXIT) return QuarnExitCode(code);
    show_outcome(interp, code);
  }
}
