// Runs one of the built programs with arguments and standard input, capturing what it
// writes and its exit code.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
  int exit_code = -1;  // -1 when it did not exit normally (killed, timed out)
  std::string out;
  std::string err;
};

// `env_name` names the environment variable that holds the program's path. A positive
// `address_space_kib` limits the program's address space (ulimit -v) to that many KiB.
ProgramRun RunProgram(const char* env_name, const std::vector<std::string>& args, const std::string& input = "",
                      long address_space_kib = 0);
