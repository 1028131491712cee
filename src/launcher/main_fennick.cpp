// Entry point of the signal-box simulation.
#include "launcher/launcher.h"

int main(int argc, char** argv) { return FennickMain(argc, argv); }
