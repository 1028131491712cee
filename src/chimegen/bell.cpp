#include "chimegen/bell.h"

#include <cmath>
#include <numbers>

#include "chimegen/pcm.h"

namespace {
struct Partial {
  double ratio;      // of the bell's fundamental
  double amplitude;
  double tau;        // seconds for the partial to fall to 1/e
};

// A small, damped block bell: the strong fundamental decays fast enough for the next
// beat of the tapper to be heard as a fresh strike.
constexpr Partial kPartials[] = {
    {0.5, 0.12, 0.50}, {1.0, 1.0, 0.20}, {2.42, 0.45, 0.12}, {3.95, 0.25, 0.07}, {5.41, 0.12, 0.04},
};

std::vector<double> StrikeTimes(const std::vector<int>& groups) {
  std::vector<double> times;
  double t = 0.01;
  for (size_t g = 0; g < groups.size(); ++g) {
    if (g > 0) t += kGroupGap - kBeatGap;
    for (int b = 0; b < groups[g]; ++b) {
      times.push_back(t);
      t += kBeatGap;
    }
  }
  return times;
}
}  // namespace

std::optional<std::vector<int>> ParseBellCode(std::string_view code) {
  std::vector<int> groups;
  int total = 0;
  size_t start = 0;
  while (true) {
    size_t dash = code.find('-', start);
    std::string_view group = code.substr(start, dash == std::string_view::npos ? dash : dash - start);
    if (group.size() != 1 || group[0] < '1' || group[0] > '9') return std::nullopt;
    groups.push_back(group[0] - '0');
    total += groups.back();
    if (dash == std::string_view::npos) break;
    start = dash + 1;
  }
  if (total > 30) return std::nullopt;
  return groups;
}

WavSound SynthesizeBell(const std::vector<int>& groups, bool dong) {
  const double fundamental = dong ? 830.0 : 1175.0;
  std::vector<double> strikes = StrikeTimes(groups);
  auto length = static_cast<size_t>((strikes.back() + kBellTail) * kSynthRate);
  std::vector<float> out(length, 0.0f);
  for (const Partial& p : kPartials) {
    // Each strike adds to the partial's envelope; the phase runs on, so strikes reinforce.
    double step = std::exp(-1.0 / (p.tau * kSynthRate));
    double omega = 2 * std::numbers::pi * fundamental * p.ratio / kSynthRate;
    double envelope = 0;
    size_t next = 0;
    for (size_t i = 0; i < length; ++i) {
      if (next < strikes.size() && i >= static_cast<size_t>(strikes[next] * kSynthRate)) {
        envelope += p.amplitude;
        ++next;
      }
      out[i] += static_cast<float>(envelope * std::sin(omega * static_cast<double>(i)));
      envelope *= step;
    }
  }
  Noise noise(dong ? 7u : 3u);
  for (double t : strikes) AddNoiseBurst(out, t, 0.003, 0.6f, dong ? 0.6f : 0.2f, noise);
  FadeOut(out, 0.05);
  if (dong) {
    // Further away: duller (one-pole low-pass) and quieter.
    float filtered = 0;
    for (float& s : out) s = filtered = 0.55f * filtered + 0.45f * s;
    return PcmFromSamples(out, 0.5f);
  }
  return PcmFromSamples(out);
}
