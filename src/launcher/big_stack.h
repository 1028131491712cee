// Runs work on a thread with a large stack, so deeply nested scripts cannot overflow it.
#pragma once

#include <functional>

// Runs `work` on a fresh thread with a 256 MiB stack (pages are committed as they are
// touched), waits for it and returns its value. Falls back to the calling thread when
// such a thread cannot be made.
int RunWithLargeStack(std::function<int()> work);
