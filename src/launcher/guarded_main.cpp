/*
 * Calls PlatformBinaryStreams, then runs work on the large-stack thread; a std::bad_alloc escaping
 * work is reported and becomes exit code 1.
 */
#include "launcher/guarded_main.h"

#include <cstdio>
#include <new>

#include "console/platform.h"
#include "launcher/big_stack.h"

int RunGuardedMain(const char* program, std::function<int()> work) {
  PlatformBinaryStreams();
  return RunWithLargeStack([&]() -> int {
    try {
      return work();
    } catch (const std::bad_alloc&) {
      std::fprintf(stderr, "%s: out of memory\n", program);
      return 1;
    }
  });
}
