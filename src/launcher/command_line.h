// Checks of the simulation program's command line: switches, positional arguments,
// the help request and the arguments it refuses.
#pragma once

#include <string>
#include <vector>

inline constexpr int kMaxPositional = 10;
inline constexpr const char* kEmbeddedQuoteMessage =
    "Syntax error: Embedded \" found. Don't end quoted paths with a \\ character\n";
inline constexpr const char* kTooManyParameters = "Too many parameters";
inline constexpr const char* kHelpHint = ": use Fennick /? for help\n";

struct CommandLine {
  enum Action { Run, Help, Refuse } action = Run;
  int exit_code = 0;         // for Help and Refuse
  std::string message;       // printed before a refusal
  bool echo = false;         // "/echo": print the prepared script instead of running it
  std::vector<std::string> positional;
};

// Reads the arguments after the program path, in order; the first refusal or "/?" wins.
CommandLine check_command_line(const std::vector<std::string>& args);
