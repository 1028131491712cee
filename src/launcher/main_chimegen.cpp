// Entry point of chimegen, the program that writes the simulation's sound files.
#include "chimegen/chimegen.h"

int main(int argc, char** argv) { return ChimegenMain(argc, argv); }
