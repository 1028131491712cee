// A sound being synthesized: float samples at one rate, turned into 16-bit mono PCM at the end.
#pragma once

#include <cstdint>
#include <vector>

#include "sound/wav.h"

inline constexpr int kSynthRate = 22050;

// Samples in -1..1; the result is scaled so that its loudest sample reaches `peak`.
WavSound PcmFromSamples(const std::vector<float>& samples, float peak = 0.8f);

// A small deterministic noise source, so every run writes the same files.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  float next() {  // -1..1
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<int32_t>(state_)) / 2147483648.0f;
  }

 private:
  uint32_t state_;
};

// Adds a decaying noise burst at `start` (seconds), low-passed by a one-pole filter whose
// `smoothing` is 0 (bright) to nearly 1 (dull).
void AddNoiseBurst(std::vector<float>& out, double start, double tau, float amplitude, float smoothing,
                   Noise& noise);

// Fades the last `seconds` out linearly, so the sound does not end in a click.
void FadeOut(std::vector<float>& out, double seconds);
