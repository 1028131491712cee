// The programs' common entry: the large stack and a last guard for memory running out.
#pragma once

#include <functional>

// Runs `work` on the large stack (big_stack.h). Memory running out where no command catches
// it (reading or preparing the script, say) ends the program with "<program>: out of
// memory" on standard error and exit code 1 instead of an abort.
int RunGuardedMain(const char* program, std::function<int()> work);
