/*
 * Sounds for chimegen are built as float buffers at kSynthRate by adding layers of noise and tone,
 * then converted once into a 16-bit mono WavSound.
 */
#include "chimegen/pcm.h"

#include <algorithm>
#include <cmath>

WavSound PcmFromSamples(const std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // An all-zero buffer gets a scale of 0 and comes out as silence instead of dividing by zero.
  float scale = loudest > 0 ? peak / loudest : 0;
  WavSound sound;
  sound.format = WavFormat{1, kSynthRate, 16, static_cast<int64_t>(samples.size())};
  sound.samples.reserve(samples.size() * 2);
  for (float s : samples) {
    // Samples are written as little-endian 16-bit values, low byte first. The clamp only matters
    // when peak exceeds 1.
    auto v = static_cast<int16_t>(std::lround(std::clamp(s * scale, -1.0f, 1.0f) * 32767.0f));
    auto u = static_cast<uint16_t>(v);
    sound.samples += static_cast<char>(u & 0xFF);
    sound.samples += static_cast<char>(u >> 8);
  }
  return sound;
}

void AddNoiseBurst(std::vector<float>& out, double start, double tau, float amplitude, float smoothing,
                   Noise& noise) {
  auto first = static_cast<size_t>(start * kSynthRate);
  // A burst lasts six time constants, by which point the envelope is about e^-6 of its start. For
  // example, tau 0.004 gives 529 samples.
  auto length = static_cast<size_t>(tau * 6 * kSynthRate);
  float filtered = 0;
  // Multiplying by this step each sample makes the envelope amplitude·e^(−t/tau).
  float step = static_cast<float>(std::exp(-1.0 / (tau * kSynthRate)));
  float envelope = amplitude;
  for (size_t i = first; i < out.size() && i < first + length; ++i) {
    filtered = smoothing * filtered + (1 - smoothing) * noise.next();
    out[i] += envelope * filtered;
    envelope *= step;
  }
}

void FadeOut(std::vector<float>& out, double seconds) {
  auto n = std::min(out.size(), static_cast<size_t>(seconds * kSynthRate));
  // k counts back from the end, so the last sample is scaled by 0 and the one n samples from the
  // end by (n−1)/n. A buffer shorter than the fade is faded over its whole length.
  for (size_t k = 0; k < n; ++k) out[out.size() - 1 - k] *= static_cast<float>(k) / static_cast<float>(n);
}
