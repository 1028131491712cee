// Entry point of the script interpreter.
#include "console/console.h"
#include "launcher/guarded_main.h"
#include "launcher/launcher.h"

int main(int argc, char** argv) {
  int code = RunGuardedMain("quarn", [&] { return QuarnMain(argc, argv); });
  ConsoleRestore();
  return code;
}
