// Entry point of the script interpreter.
#include "launcher/launcher.h"

int main(int argc, char** argv) { return QuarnMain(argc, argv); }
