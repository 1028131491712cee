// chimegen: writes the bell code and lever sounds of the simulation as WAV files.
#pragma once

// chimegen [-o DIR] [--dong] [--levers] [--all] [CODE ...]; returns the exit code.
int ChimegenMain(int argc, char** argv);
