// Lever sounds: the clunk of a heavy frame lever and its catch, one for each way.
#pragma once

#include "sound/wav.h"

// Reversing: the catch lifts, the lever swings over with a deep thud, the catch drops.
// Normal: the lever goes home with a higher, shorter thud and a single latch click.
WavSound SynthesizeLever(bool reverse);
