// The two programs' entry logic, kept out of main() so tests can drive it.
#pragma once

#include <string>

// fennick: command line, help screen, embedded script; returns the exit code.
int FennickMain(int argc, char** argv);
// quarn FILE ?arg ...? (or a script on standard input); returns the exit code.
int QuarnMain(int argc, char** argv);
// The embedded script: pieces A + B + C joined.
std::string EmbeddedScript();
// The exit code of the interpreter program for the code its script ended with.
int QuarnExitCode(int code);
