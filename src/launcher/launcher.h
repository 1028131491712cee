// The two programs' entry logic, kept out of main() so tests can drive it.
#pragma once

#include <string>
#include <vector>

// fennick: command line, help screen, embedded script; returns the exit code.
int FennickMain(int argc, char** argv);
// quarn FILE ?arg ...? (or a script on standard input); returns the exit code.
int QuarnMain(int argc, char** argv);
// The embedded script: pieces A + B + C joined.
std::string EmbeddedScript();
// Prepares the script with the argument vector and evaluates it once, or prints it with
// `echo`: 0 whatever the script ended with, 1 when the preprocessor refused it.
int FennickRunScript(std::string script, const std::vector<std::string>& vector, bool echo);
// The exit code of the interpreter program for the code its script ended with: the
// value `exit` recorded (low byte) after RC_EXIT, 1 after RC_ERROR or RC_STOP, else 0.
int QuarnExitCode(int code);
