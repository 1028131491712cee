// Base64 encoder and decoder shared by the base64 command and the console's attribute dump.
#include "support/base64.h"

#include <array>
#include <cstdint>

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kPad = 64;    // value of "=" inside a group
constexpr int kNoise = -1;  // characters the decoder skips

// Maps each byte to its 6-bit value, '=' to kPad and every other byte to kNoise, all built at
// compile time.
constexpr std::array<int8_t, 256> make_values() {
  std::array<int8_t, 256> values{};
  values.fill(kNoise);
  for (size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  values['='] = kPad;
  return values;
}
constexpr std::array<int8_t, 256> kValues = make_values();

char symbol(uint32_t bits, int shift) { return kAlphabet[(bits >> shift) & 0x3F]; }
}  // namespace

std::string EncodeString64(std::string_view bytes, int width, bool crlf) {
  // Line length in characters is width rounded up to a multiple of 4; e.g. width 6 gives 8, two
  // groups per line, and widths below 4 give 0, meaning no breaks.
  const size_t line = width < 4 ? 0 : static_cast<size_t>((width + 3) / 4 * 4);
  const std::string_view line_break = crlf ? "\r\n" : "\n";
  std::string out;
  const size_t groups = bytes.size() / 3;
  out.reserve((groups + 1) * 4 + (line ? (groups * 4 / line + 1) * line_break.size() : 0));
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])); };
  for (size_t g = 0; g < groups; ++g) {
    uint32_t bits = byte(3 * g) << 16 | byte(3 * g + 1) << 8 | byte(3 * g + 2);
    out += {symbol(bits, 18), symbol(bits, 12), symbol(bits, 6), symbol(bits, 0)};
    // A break follows group g when the output so far, (g + 1) * 4 characters, fills a line, so one
    // also follows a last full group that ends a line.
    if (line && (g + 1) * 4 % line == 0) out += line_break;
  }
  const size_t rest = bytes.size() - groups * 3;
  if (rest > 0) {
    // The one or two leftover bytes sit at the top of 24 zero-filled bits; one byte gives two
    // symbols and '==', two bytes give three symbols and '='.
    uint32_t bits = byte(groups * 3) << 16 | (rest == 2 ? byte(groups * 3 + 1) << 8 : 0);
    out += {symbol(bits, 18), symbol(bits, 12)};
    out += rest == 2 ? symbol(bits, 6) : '=';
    out += '=';
  }
  return out;
}

std::string DecodeString64(std::string_view text) {
  std::string out;
  if (text.size() < 4) return out;
  out.reserve(text.size() / 4 * 3);
  int group[4];
  int filled = 0;
  for (unsigned char c : text) {
    int value = kValues[c];
    // Line breaks, spaces and other bytes outside the table are skipped, while '=' stays in the
    // group as kPad.
    if (value == kNoise) continue;
    group[filled++] = value;
    if (filled < 4) continue;
    filled = 0;
    uint32_t bits = 0;
    // Masking with 0x3F turns kPad into six zero bits.
    for (int v : group) bits = bits << 6 | static_cast<uint32_t>(v & 0x3F);
    // A pad in the last place means 2 bytes and a pad in the third place too means 1; e.g. a group
    // ending in '==' yields 1 byte.
    const int count = group[3] != kPad ? 3 : group[2] != kPad ? 2 : 1;
    const char decoded[3] = {static_cast<char>(bits >> 16), static_cast<char>(bits >> 8), static_cast<char>(bits)};
    out.append(decoded, static_cast<size_t>(count));
  }
  return out;
}
