// WAV images: reading a RIFF/WAVE file's PCM format and samples (8 or 16 bits, one or two
// channels), and writing one, as the sound commands and their tests need.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct WavFormat {
  int channels = 1;
  int rate = 22050;  // frames per second
  int bits = 16;     // 8 (unsigned) or 16 (signed little-endian)
  int64_t frames = 0;
  bool operator==(const WavFormat&) const = default;
};

struct WavSound {
  WavFormat format;
  std::string samples;  // interleaved frames as stored in the file
  int frame_bytes() const { return format.channels * format.bits / 8; }
};

// The sound in a WAV image; nullopt when it is not one this program can play.
std::optional<WavSound> ParseWav(std::string_view image);
// A WAV image of the sound (the PCM format, 44-byte header).
std::string MakeWavImage(const WavSound& sound);
// Reads and parses a WAV file; nullopt when it is not a regular file, is too large or is
// not playable.
std::optional<WavSound> LoadWavFile(const std::string& path);
