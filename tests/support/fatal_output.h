// For death tests: the dying process's console output goes to stderr, where
// EXPECT_EXIT can match it.
#pragma once

#include <unistd.h>

#include "console/console.h"

inline void SendConsoleToStderr() {
  ConsoleSelectBackend(ConsoleBackend::Plain);
  dup2(2, 1);
}
