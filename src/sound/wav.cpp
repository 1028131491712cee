// RIFF/WAVE reading and writing: the "fmt " and "data" chunks of PCM images.
#include "sound/wav.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "support/limits.h"

namespace {
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192000;
constexpr size_t kHeaderSize = 12;      // "RIFF", size, "WAVE"
constexpr size_t kChunkHeaderSize = 8;  // id, size
constexpr size_t kFmtSize = 16;         // the PCM part of "fmt "
constexpr size_t kSubFormatAt = 24;     // extensible: the sub-format GUID's first two bytes

uint32_t le(std::string_view s, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
  return v;
}

void put_le(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Reads the "fmt " chunk into format; false when it is not plain PCM we can play.
bool read_format(std::string_view fmt, WavFormat& format) {
  if (fmt.size() < kFmtSize) return false;
  uint32_t tag = le(fmt, 0, 2);
  if (tag == kFormatExtensible && fmt.size() >= kSubFormatAt + 2) tag = le(fmt, kSubFormatAt, 2);
  format.channels = static_cast<int>(le(fmt, 2, 2));
  format.rate = static_cast<int>(le(fmt, 4, 4));
  format.bits = static_cast<int>(le(fmt, 14, 2));
  const uint32_t block_align = le(fmt, 12, 2);
  return tag == kFormatPcm && (format.channels == 1 || format.channels == 2) &&
         (format.bits == 8 || format.bits == 16) && format.rate >= kLowestRate && format.rate <= kHighestRate &&
         block_align == static_cast<uint32_t>(format.channels * format.bits / 8);
}
}  // namespace

std::optional<WavSound> ParseWav(std::string_view image) {
  if (image.size() < kHeaderSize || image.substr(0, 4) != "RIFF" || image.substr(8, 4) != "WAVE") return std::nullopt;
  std::string_view fmt, data;
  bool have_fmt = false, have_data = false;
  for (size_t at = kHeaderSize; image.size() - at >= kChunkHeaderSize;) {
    const std::string_view id = image.substr(at, 4);
    const size_t size = le(image, at + 4, 4);
    at += kChunkHeaderSize;
    const std::string_view body = image.substr(at, size);  // a cut-short last chunk keeps what is there
    if (id == "fmt " && !have_fmt) {
      fmt = body;
      have_fmt = true;
    } else if (id == "data" && !have_data) {
      data = body;
      have_data = true;
    }
    if (size >= image.size() - at) break;
    at += size + (size & 1);  // chunks are padded to an even size
  }
  WavSound sound;
  if (!have_fmt || !have_data || !read_format(fmt, sound.format)) return std::nullopt;
  sound.format.frames = static_cast<int64_t>(data.size() / static_cast<size_t>(sound.frame_bytes()));
  sound.samples.assign(data.substr(0, static_cast<size_t>(sound.format.frames) * sound.frame_bytes()));
  return sound;
}

std::string MakeWavImage(const WavSound& sound) {
  const auto data_size = static_cast<uint32_t>(sound.samples.size());
  const WavFormat& f = sound.format;
  std::string out = "RIFF";
  put_le(out, 36 + data_size, 4);
  out += "WAVEfmt ";
  put_le(out, kFmtSize, 4);
  put_le(out, kFormatPcm, 2);
  put_le(out, static_cast<uint32_t>(f.channels), 2);
  put_le(out, static_cast<uint32_t>(f.rate), 4);
  put_le(out, static_cast<uint32_t>(f.rate * sound.frame_bytes()), 4);
  put_le(out, static_cast<uint32_t>(sound.frame_bytes()), 2);
  put_le(out, static_cast<uint32_t>(f.bits), 2);
  out += "data";
  put_le(out, data_size, 4);
  out += sound.samples;
  return out;
}

std::optional<WavSound> LoadWavFile(const std::string& path) {
  std::error_code error;
  // Only regular files: a FIFO or a device would block or never end.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  if (error || !within_text_limit(static_cast<int64_t>(size))) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::string image(static_cast<size_t>(size), '\0');
  if (!in.read(image.data(), static_cast<std::streamsize>(image.size()))) return std::nullopt;
  return ParseWav(image);
}
