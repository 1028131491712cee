// Entry point of the script interpreter.
#include "console/console.h"
#include "launcher/big_stack.h"
#include "launcher/launcher.h"

int main(int argc, char** argv) {
  int code = RunWithLargeStack([&] { return QuarnMain(argc, argv); });
  ConsoleRestore();
  return code;
}
