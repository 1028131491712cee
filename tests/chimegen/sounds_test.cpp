// The synthesized sounds, read back with the program's own WAV reader: strikes per bell
// code, the pause between groups, the length against the simulation's wait, ding against
// dong, and the two lever sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "chimegen/bell.h"
#include "chimegen/lever.h"
#include "sound/wav.h"

namespace {
constexpr int kWindow = 110;  // samples in one envelope step (5 ms at 22 050 Hz)

// Round-trips the sound through the WAV writer and reader, then joins each little-endian byte pair
// into a signed sample scaled to -1..1. For example, bytes 0x00 0x80 give -32768, or -1.0.
std::vector<float> Samples(const WavSound& written) {
  std::optional<WavSound> read = ParseWav(MakeWavImage(written));
  EXPECT_TRUE(read.has_value());
  if (!read) return {};
  EXPECT_EQ(read->format.channels, 1);
  EXPECT_EQ(read->format.bits, 16);
  EXPECT_EQ(read->format.rate, 22050);
  std::vector<float> out;
  // The i + 1 bound drops a lone trailing byte rather than reading past the end.
  for (size_t i = 0; i + 1 < read->samples.size(); i += 2) {
    auto v = static_cast<int16_t>(static_cast<uint8_t>(read->samples[i]) |
                                  (static_cast<uint8_t>(read->samples[i + 1]) << 8));
    out.push_back(static_cast<float>(v) / 32768.0f);
  }
  return out;
}

// At 22 050 samples per second, 11 025 samples make 0.5 s.
double Seconds(const std::vector<float>& s) { return static_cast<double>(s.size()) / 22050.0; }

// Times (seconds) where the mean-magnitude envelope jumps: a fresh strike.
std::vector<double> Onsets(const std::vector<float>& s) {
  std::vector<double> envelope;
  // Only whole windows count; a partial window at the end is dropped.
  for (size_t i = 0; i + kWindow <= s.size(); i += kWindow) {
    double sum = 0;
    for (size_t k = i; k < i + kWindow; ++k) sum += std::fabs(s[k]);
    envelope.push_back(sum / kWindow);
  }
  double loudest = *std::max_element(envelope.begin(), envelope.end());
  std::vector<double> onsets;
  long last = -100;
  // An onset needs three things: the envelope above a tenth of the loudest step, more than a 1.5
  // times rise over the step two back (10 ms earlier), and at least 20 steps (about 100 ms) since
  // the last onset. last starts at -100 so the first rise always meets the spacing.
  for (size_t i = 2; i < envelope.size(); ++i) {
    auto index = static_cast<long>(i);
    if (envelope[i] > 0.1 * loudest && envelope[i] > 1.5 * envelope[i - 2] && index - last >= 20) {
      // Step index to seconds: step 45 starts at 45 * 110 / 22050, about 0.224 s.
      onsets.push_back(static_cast<double>(i) * kWindow / 22050.0);
      last = index;
    }
  }
  return onsets;
}

// The frequency (10 Hz steps, 100 to 4 000 Hz) with the most energy in the first 0.2 s.
double StrongestPartial(const std::vector<float>& s) {
  // 4 410 samples are the first 0.2 s.
  size_t n = std::min<size_t>(s.size(), 4410);
  double best = 0, best_power = -1;
  for (double f = 100; f <= 4000; f += 10) {
    // Each candidate is one DFT bin: summing against a cosine and a sine of w radians per sample
    // gives that frequency's power as re*re + im*im.
    double re = 0, im = 0, w = 2 * std::numbers::pi * f / 22050.0;
    for (size_t i = 0; i < n; ++i) {
      re += s[i] * std::cos(w * static_cast<double>(i));
      im += s[i] * std::sin(w * static_cast<double>(i));
    }
    // The strict comparison keeps the lowest frequency when two powers tie.
    if (re * re + im * im > best_power) best_power = re * re + im * im, best = f;
  }
  return best;
}
}  // namespace

TEST(Chimegen, BellCodesStrikeEachBeatAndFitTheWait) {
  for (const char* code : {"1", "2", "4", "5", "2-1", "3-1", "4-1", "1-4", "2-3", "3-2", "1-3-1", "2-2-1", "3-2-5",
                           "5-5-5"}) {
    SCOPED_TRACE(code);
    std::vector<int> groups = *ParseBellCode(code);
    int beats = 0;
    for (int g : groups) beats += g;
    for (bool dong : {false, true}) {
      std::vector<float> s = Samples(SynthesizeBell(groups, dong));
      // The limit is 600 ms a beat plus 1.5 s: 5-5-5 has 15 beats, so at most 10.5 s.
      EXPECT_LE(Seconds(s) * 1000, beats * 600 + 1500);
      std::vector<double> onsets = Onsets(s);
      // ASSERT ends this code's check here, since the gap loop indexes onsets by beat.
      ASSERT_EQ(onsets.size(), static_cast<size_t>(beats)) << (dong ? "dong" : "ding");
      // Gaps that end a group against gaps within one.
      double longest_inner = 0, shortest_between = 1e9;
      size_t beat = 0;
      for (size_t g = 0; g < groups.size(); ++g) {
        // beat counts strikes across the whole code. A group's first strike, after the very first,
        // closes a gap between groups; any later strike closes a gap within its group.
        for (int b = 0; b < groups[g]; ++b, ++beat) {
          if (beat == 0) continue;
          double gap = onsets[beat] - onsets[beat - 1];
          if (b == 0)
            shortest_between = std::min(shortest_between, gap);
          else
            longest_inner = std::max(longest_inner, gap);
        }
      }
      // A one-group code has no gap between groups, so shortest_between stays 1e9.
      if (groups.size() > 1) {
        EXPECT_GT(shortest_between, 1.5 * longest_inner);
      }
      // No inner gap exists when every group is a single strike, as in code 1.
      if (longest_inner > 0) {
        EXPECT_NEAR(longest_inner, 0.25, 0.03);  // the tapper's cadence
      }
    }
  }
}

TEST(Chimegen, DingAndDongDifferInPitch) {
  double ding = StrongestPartial(Samples(SynthesizeBell({1}, false)));
  double dong = StrongestPartial(Samples(SynthesizeBell({1}, true)));
  // The two pitches must be more than ten of StrongestPartial's 10 Hz steps apart.
  EXPECT_GT(std::fabs(ding - dong), 100) << ding << " " << dong;
}

TEST(Chimegen, LeverSoundsAreShortAndDistinct) {
  WavSound normal = SynthesizeLever(false), reverse = SynthesizeLever(true);
  std::vector<float> a = Samples(normal), b = Samples(reverse);
  EXPECT_LT(Seconds(a), 1.0);
  EXPECT_LT(Seconds(b), 1.0);
  EXPECT_NE(normal.samples, reverse.samples);
  // Not only different bytes: the loudest moment (the thud) comes at another time.
  auto peak = [](const std::vector<float>& s) {
    // Index of the first sample with the largest magnitude.
    return std::max_element(s.begin(), s.end(), [](float x, float y) { return std::fabs(x) < std::fabs(y); }) -
           s.begin();
  };
  // 22 050 / 20 is 1 102 samples, about 50 ms.
  EXPECT_GT(std::abs(peak(a) - peak(b)), 22050 / 20);
}

TEST(Chimegen, BellCodeSyntax) {
  struct Case {
    const char* code;
    std::optional<std::vector<int>> groups;
  };
  const Case cases[] = {
      {"1", std::vector<int>{1}},
      {"3-1", std::vector<int>{3, 1}},
      {"5-5-5", std::vector<int>{5, 5, 5}},
      {"", std::nullopt},
      {"0", std::nullopt},
      {"10", std::nullopt},
      {"-1", std::nullopt},
      {"1-", std::nullopt},
      {"1--1", std::nullopt},
      {"a", std::nullopt},
      {"../1", std::nullopt},
      {"5-5-5-5-5-5-5", std::nullopt},  // 35 beats: more than any bell code
  };
  // Both 0 and 10 are refused while 5-5-5 (15 beats) passes and seven fives (35) do not, so groups
  // are single digits from 1 up and the total beats are bounded.
  for (const Case& c : cases) EXPECT_EQ(ParseBellCode(c.code), c.groups) << c.code;
}
