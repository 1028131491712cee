// Command-line checks: a first pass for switches that change the launcher, then a
// second pass, argument by argument, that may refuse the line or ask for help.
#include "launcher/command_line.h"

#include "support/ascii.h"

namespace {
void read_switches(const std::vector<std::string>& args, CommandLine& line) {
  for (const std::string& arg : args) {
    if (ascii_iequals(arg, "/echo")) line.echo = true;
    // "/debug" is recognised and has no effect.
  }
}

CommandLine& refuse(CommandLine& line, int code, std::string message) {
  line.action = CommandLine::Refuse;
  line.exit_code = code;
  line.message = std::move(message);
  return line;
}
}  // namespace

CommandLine check_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  read_switches(args, line);
  for (const std::string& arg : args) {
    if (arg.find('"') != std::string::npos) return refuse(line, 4, kEmbeddedQuoteMessage);
    if (arg.empty() || arg[0] != '/') {
      if (static_cast<int>(line.positional.size()) == kMaxPositional)
        return refuse(line, 1, std::string(kTooManyParameters) + kHelpHint);
      line.positional.push_back(arg);
    } else if (arg == "/?") {
      line.action = CommandLine::Help;
      line.exit_code = 0;
      return line;
    }
  }
  return line;
}
