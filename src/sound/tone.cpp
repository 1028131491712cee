// Sine tones for `beep`.
#include "sound/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr int kLowestHz = 20;
constexpr int kHighestHz = 20000;
constexpr double kAmplitude = 0.4 * 32767;
// At 22050 Hz the integer division gives 110 frames, so each fade lasts about 5 ms.
constexpr int kFadeFrames = kToneRate / 200;  // 5 ms
}  // namespace

WavSound SynthesiseTone(int frequency, int ms) {
  WavSound tone;
  // Frames are computed in int64 and negative ms counts as 0; for example, 100 ms gives 100 *
  // 22050 / 1000 = 2205 frames.
  tone.format = WavFormat{1, kToneRate, 16, static_cast<int64_t>(std::max(ms, 0)) * kToneRate / 1000};
  const int64_t frames = tone.format.frames;
  // Each frame is two bytes, and resize zero-fills them, so the early return below yields silence
  // of full length.
  tone.samples.resize(static_cast<size_t>(frames) * 2);
  if (frequency < kLowestHz || frequency > kHighestHz) return tone;  // silence
  const double step = 2 * std::numbers::pi * frequency / kToneRate;
  for (int64_t i = 0; i < frames; ++i) {
    // Frame 55 of a long tone gets 55 / 110 = 0.5, and only the first and last 110 frames are
    // scaled.
    const double fade = std::min({1.0, double(i) / kFadeFrames, double(frames - 1 - i) / kFadeFrames});
    const auto v = static_cast<int16_t>(std::lround(kAmplitude * fade * std::sin(step * double(i))));
    // The bytes are stored little-endian, low byte first, as the WAV data expects.
    tone.samples[2 * i] = static_cast<char>(v & 0xFF);
    tone.samples[2 * i + 1] = static_cast<char>((v >> 8) & 0xFF);
  }
  return tone;
}
