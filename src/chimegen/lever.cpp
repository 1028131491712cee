/*
 * Builds each lever sound by layering noise bursts and pitched thuds into one 0.7 s buffer, then
 * fades it out and normalises it to a peak of 0.7. Each direction has its own fixed noise seed, so
 * every call for a direction gives the same samples.
 */
#include "chimegen/lever.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "chimegen/pcm.h"

namespace {
// A low thud whose pitch falls as it dies away.
void AddThud(std::vector<float>& out, double start, double hz, double tau, float amplitude) {
  auto first = static_cast<size_t>(start * kSynthRate);
  double phase = 0;
  for (size_t i = first; i < out.size(); ++i) {
    double t = static_cast<double>(i - first) / kSynthRate;
    // Phase is accumulated rather than taken as hz·t because the pitch changes: it starts at hz
    // and falls toward 0.6·hz with a 50 ms time constant, so the 70 Hz thud slides toward 42 Hz.
    phase += 2 * std::numbers::pi * hz * (0.6 + 0.4 * std::exp(-t / 0.05)) / kSynthRate;
    // A 2 ms linear attack keeps the thud from starting with a click.
    double attack = std::min(1.0, t / 0.002);
    out[i] += static_cast<float>(amplitude * attack * std::exp(-t / tau) * std::sin(phase));
  }
}
}  // namespace

WavSound SynthesizeLever(bool reverse) {
  // 0.7 s at 22050 Hz is 15435 samples; any event running past the end is cut off by the bounds
  // checks in the adders.
  std::vector<float> out(static_cast<size_t>(0.7 * kSynthRate), 0.0f);
  Noise noise(reverse ? 11u : 13u);
  if (reverse) {
    AddNoiseBurst(out, 0.01, 0.004, 0.5f, 0.1f, noise);   // catch lifted
    AddNoiseBurst(out, 0.05, 0.060, 0.25f, 0.85f, noise);  // the lever swinging in its quadrant
    AddThud(out, 0.20, 70, 0.09, 1.0f);
    AddNoiseBurst(out, 0.20, 0.020, 0.6f, 0.7f, noise);
    AddNoiseBurst(out, 0.36, 0.005, 0.45f, 0.15f, noise);  // catch dropped home
  } else {
    AddNoiseBurst(out, 0.01, 0.040, 0.25f, 0.85f, noise);
    AddThud(out, 0.12, 95, 0.06, 0.9f);
    AddNoiseBurst(out, 0.12, 0.015, 0.5f, 0.6f, noise);
    AddNoiseBurst(out, 0.22, 0.004, 0.5f, 0.1f, noise);  // latch
  }
  FadeOut(out, 0.05);
  return PcmFromSamples(out, 0.7f);
}
