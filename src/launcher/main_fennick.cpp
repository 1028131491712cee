// Entry point of the signal-box simulation.
#include "console/console.h"
#include "launcher/big_stack.h"
#include "launcher/launcher.h"

int main(int argc, char** argv) {
  int code = RunWithLargeStack([&] { return FennickMain(argc, argv); });
  ConsoleRestore();
  return code;
}
