// The speaker tone of `beep`, made as a sound the sound back end plays like a WAV.
#pragma once

#include "sound/wav.h"

inline constexpr int kToneRate = 22050;
// A sine tone at frequency Hz for ms milliseconds, 16-bit mono at kToneRate, faded in and
// out over a few milliseconds so it starts and ends without a click. Frequencies outside
// what can be heard give silence of the same length.
WavSound SynthesiseTone(int frequency, int ms);
