// WAV images: which ones are read and what comes out, the files the loader refuses, and
// the tone `beep` plays.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "sound/tone.h"
#include "sound/wav.h"

namespace {
// Gives the low `bytes` bytes of v, least significant first: le(0x1234, 2) is "\x34\x12".
std::string le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// The size field counts only the body. An odd body gets one pad byte after it, so "LIST" with
// "abc" takes 12 bytes.
std::string chunk(std::string_view id, std::string_view body) {
  std::string s = std::string(id) + le(static_cast<uint32_t>(body.size()), 4) + std::string(body);
  if (body.size() & 1) s += '\0';
  return s;
}

// This is the 16-byte fmt body: tag, channels, rate, byte rate (rate × align), block align and
// bits. Passing align lets a case give a frame size that disagrees with channels × bits / 8.
std::string fmt(int tag, int channels, int rate, int bits, int align = 0) {
  if (!align) align = channels * bits / 8;
  return le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * align, 4) + le(align, 2) + le(bits, 2);
}

// The RIFF size counts "WAVE" (4 bytes) plus every chunk.
std::string riff(std::string_view chunks) { return "RIFF" + le(4 + chunks.size(), 4) + "WAVE" + std::string(chunks); }

TEST(Wav, ReadsPcmImages) {
  // A 0xFFFE format with a 22-byte extension: 16 valid bits, channel mask 3, then a sub-format
  // whose first two bytes are 1 (PCM) and 14 filler bytes.
  const std::string extensible = fmt(0xFFFE, 2, 48000, 16) + le(22, 2) + le(16, 2) + le(3, 4) + le(1, 2) + std::string(14, 'g');
  struct Case {
    const char* what;
    std::string image;
    WavFormat format;
    size_t bytes;
  } cases[] = {
      {"8-bit mono", riff(chunk("fmt ", fmt(1, 1, 8000, 8)) + chunk("data", "abcde")), {1, 8000, 8, 5}, 5},
      {"16-bit stereo", riff(chunk("fmt ", fmt(1, 2, 44100, 16)) + chunk("data", std::string(16, 'x'))), {2, 44100, 16, 4}, 16},
      {"extensible PCM", riff(chunk("fmt ", extensible) + chunk("data", std::string(8, 'x'))), {2, 48000, 16, 2}, 8},
      {"odd chunk before the data",
       riff(chunk("fmt ", fmt(1, 1, 22050, 16)) + chunk("LIST", "abc") + chunk("data", "wxyz")), {1, 22050, 16, 2}, 4},
      {"data before fmt", riff(chunk("data", "wxyz") + chunk("fmt ", fmt(1, 1, 11025, 8))), {1, 11025, 8, 4}, 4},
      // a cut-short file: the whole frames that are there
      {"cut short", riff(chunk("fmt ", fmt(1, 2, 22050, 16))) + "data" + le(1000, 4) + "0123456", {2, 22050, 16, 1}, 4},
      {"no samples", riff(chunk("fmt ", fmt(1, 1, 8000, 8)) + chunk("data", "")), {1, 8000, 8, 0}, 0},
  };
  // Frames are whole bytes divided by the frame size. In the cut-short case the data chunk claims
  // 1000 bytes, but only 7 follow; 2 channels × 2 bytes make 4-byte frames, so 1 frame and 4 bytes
  // are kept.
  for (const Case& c : cases) {
    auto sound = ParseWav(c.image);
    ASSERT_TRUE(sound) << c.what;
    EXPECT_EQ(sound->format, c.format) << c.what;
    EXPECT_EQ(sound->samples.size(), c.bytes) << c.what;
  }
}

TEST(Wav, RefusesWhatItCannotPlay) {
  // One valid 8-byte data chunk is shared, so each case fails only because of its header or fmt.
  const std::string data = chunk("data", std::string(8, 'x'));
  struct Case {
    const char* what;
    std::string image;
  } cases[] = {
      {"empty", ""},
      {"not RIFF", "RIFX" + le(4, 4) + "WAVE"},
      {"not WAVE", "RIFF" + le(4, 4) + "AVI "},
      {"no data", riff(chunk("fmt ", fmt(1, 1, 8000, 8)))},
      {"no fmt", riff(data)},
      {"short fmt", riff(chunk("fmt ", fmt(1, 1, 8000, 8).substr(0, 14)) + data)},
      {"float samples", riff(chunk("fmt ", fmt(3, 1, 8000, 32)) + data)},
      {"compressed", riff(chunk("fmt ", fmt(2, 1, 8000, 4)) + data)},
      {"24-bit", riff(chunk("fmt ", fmt(1, 1, 8000, 24)) + data)},
      {"three channels", riff(chunk("fmt ", fmt(1, 3, 8000, 16)) + data)},
      {"no channels", riff(chunk("fmt ", fmt(1, 0, 8000, 16, 2)) + data)},
      {"rate 0", riff(chunk("fmt ", fmt(1, 1, 0, 16)) + data)},
      {"rate too high", riff(chunk("fmt ", fmt(1, 1, 1000000, 16)) + data)},
      {"frame size wrong", riff(chunk("fmt ", fmt(1, 2, 8000, 16, 2)) + data)},
  };
  // ParseWav gives nothing for every case; none of them may fall back to a default format.
  for (const Case& c : cases) EXPECT_FALSE(ParseWav(c.image)) << c.what;
}

TEST(Wav, ImageRoundTrip) {
  WavSound s;
  s.format = WavFormat{2, 32000, 8, 3};
  s.samples = "abcdef";
  // A sound written by MakeWavImage must read back with the same format and the same bytes.
  auto back = ParseWav(MakeWavImage(s));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->format, s.format);
  EXPECT_EQ(back->samples, s.samples);
}

// Only regular files are read: a FIFO would block the interpreter until a writer came.
TEST(Wav, LoaderReadsOnlyRegularFiles) {
  // The process id keeps runs that happen at the same time apart.
  auto dir = std::filesystem::temp_directory_path() / ("wav_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  WavSound s;
  s.format = WavFormat{1, 8000, 8, 2};
  s.samples = "ab";
  std::ofstream((dir / "ok.wav").string(), std::ios::binary) << MakeWavImage(s);
  // If the FIFO cannot be made, the test stops here rather than reporting the loader wrong.
  ASSERT_EQ(::mkfifo((dir / "fifo.wav").c_str(), 0600), 0);
  EXPECT_TRUE(LoadWavFile((dir / "ok.wav").string()));
  // A FIFO, a directory and a missing path are all refused.
  EXPECT_FALSE(LoadWavFile((dir / "fifo.wav").string()));
  EXPECT_FALSE(LoadWavFile(dir.string()));
  EXPECT_FALSE(LoadWavFile((dir / "missing.wav").string()));
  std::filesystem::remove_all(dir);
}

int16_t sample(const WavSound& s, int64_t i) {
  // Reads sample i as signed 16-bit little-endian. The low byte goes through unsigned char so it
  // adds no sign bits.
  return static_cast<int16_t>(static_cast<unsigned char>(s.samples[2 * i]) | s.samples[2 * i + 1] << 8);
}

TEST(Tone, SineOfTheFrequencyWithoutClicks) {
  const WavSound tone = SynthesiseTone(441, 200);
  // 200 ms is a fifth of a second, so kToneRate / 5 mono 16-bit frames.
  ASSERT_EQ(tone.format, (WavFormat{1, kToneRate, 16, kToneRate / 5}));
  int crossings = 0, peak = 0;
  for (int64_t i = 1; i < tone.format.frames; ++i) {
    // Counts sign changes between neighbouring samples.
    crossings += (sample(tone, i - 1) < 0) != (sample(tone, i) < 0);
    peak = std::max(peak, std::abs(int(sample(tone, i))));
  }
  // 441 Hz for 0.2 s is 88.2 cycles, and 2 × 441 / 5 = 176 in integers. The slack of 2 allows for
  // where the wave starts and stops.
  EXPECT_NEAR(crossings, 2 * 441 / 5, 2);  // two crossings a cycle, 88 cycles
  EXPECT_GT(peak, 10000);
  // A sample near zero at each end shows the tone fades in and out rather than starting or
  // stopping mid-wave.
  EXPECT_LT(std::abs(int(sample(tone, 0))), 50);  // faded in and out
  EXPECT_LT(std::abs(int(sample(tone, tone.format.frames - 1))), 50);
}

TEST(Tone, OutsideHearingIsSilence) {
  // 0 Hz, 5 Hz and 30000 Hz each give the full 100 ms of frames, all zero bytes.
  for (int hz : {0, 5, 30000}) {
    const WavSound tone = SynthesiseTone(hz, 100);
    EXPECT_EQ(tone.format.frames, kToneRate / 10);
    EXPECT_EQ(tone.samples, std::string(tone.samples.size(), '\0')) << hz;
  }
  // A zero duration gives no frames at all.
  EXPECT_EQ(SynthesiseTone(440, 0).format.frames, 0);
}
}  // namespace
