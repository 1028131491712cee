// Entry point of the signal-box simulation.
#include "launcher/guarded_main.h"
#include "launcher/launcher.h"

// The console is restored at exit, after the last screen (the summary after ESC, the size
// report) has been copied to the terminal's own screen, so it stays visible.
int main(int argc, char** argv) { return RunGuardedMain("fennick", [&] { return FennickMain(argc, argv); }); }
