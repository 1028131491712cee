// Base64 encoder and decoder over byte texts.
#include "data/base64.h"

#include <array>
#include <cstdint>

namespace {
// A character's position in this alphabet is its 6-bit value.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kSkip = -1;
constexpr int8_t kPad = 64;

// Value of each byte as a symbol: 0..63, kPad for "=", kSkip for anything else.
constexpr std::array<int8_t, 256> make_symbol_table() {
  std::array<int8_t, 256> table{};
  for (auto& entry : table) entry = kSkip;
  for (size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  table['='] = kPad;
  return table;
}
constexpr std::array<int8_t, 256> kSymbols = make_symbol_table();

uint32_t byte_at(std::string_view s, size_t i) { return static_cast<unsigned char>(s[i]); }

// Writes the top `symbols` 6-bit fields of a 24-bit group, starting at bit 18. Two symbols cover
// one byte's 8 bits plus 4 zero bits.
void append_group(std::string& out, uint32_t bits, int symbols) {
  for (int i = 0; i < symbols; ++i) out += kAlphabet[(bits >> (18 - 6 * i)) & 0x3f];
}
}  // namespace

std::string EncodeString64(std::string_view input, long width, bool crlf) {
  // A width below 4, including a negative one, means no line breaks. Any other width rounds up to
  // a multiple of 4: 10 becomes 12, while 8 stays 8.
  if (width < 4) width = 0;
  if (width % 4 != 0) width = width / 4 * 4 + 4;
  const std::string_view line_break = crlf ? "\r\n" : "\n";
  const size_t full = input.size() / 3 * 3;
  std::string out;
  // This is four symbols per started group of three bytes: 5 bytes give 8 symbols.
  const size_t symbols = (input.size() + 2) / 3 * 4;
  out.reserve(symbols + (width ? symbols / static_cast<size_t>(width) * line_break.size() : 0));
  size_t written = 0;
  for (size_t i = 0; i < full; i += 3) {
    append_group(out, byte_at(input, i) << 16 | byte_at(input, i + 1) << 8 | byte_at(input, i + 2), 4);
    written += 4;
    // Only full groups count toward the width, so the input size decides whether the text ends in
    // a break. With width 4 and 6 bytes the result is two 4-symbol lines, each followed by a
    // break.
    if (width && written % static_cast<size_t>(width) == 0) out += line_break;
  }
  const size_t rest = input.size() - full;
  // One byte left gives 2 symbols and "==", and two bytes give 3 symbols and "=".
  if (rest == 1) {
    append_group(out, byte_at(input, full) << 16, 2);
    out += "==";
  } else if (rest == 2) {
    append_group(out, byte_at(input, full) << 16 | byte_at(input, full + 1) << 8, 3);
    out += '=';
  }
  return out;
}

std::string DecodeString64(std::string_view text) {
  std::string out;
  if (text.size() < 4) return out;
  out.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  int count = 0;
  bool pad3 = false;  // the third symbol of the group is "="
  for (char ch : text) {
    const int8_t symbol = kSymbols[static_cast<unsigned char>(ch)];
    if (symbol == kSkip) continue;
    // "=" counts as a symbol but adds no bits, so a misplaced one cannot spill into
    // the bytes beside it.
    bits = bits << 6 | (symbol == kPad ? 0u : static_cast<uint32_t>(symbol));
    // Only the third symbol's padding is remembered, because the fourth is the current one when
    // the group closes.
    if (++count == 3) pad3 = symbol == kPad;
    if (count < 4) continue;
    // A group ending in two "=" gives 1 byte, one ending in a single "=" gives 2, and any other
    // gives 3. The bytes are taken from bit 16 down.
    const int bytes = symbol != kPad ? 3 : pad3 ? 1 : 2;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((bits >> (16 - 8 * i)) & 0xff);
    bits = 0;
    count = 0;
  }
  return out;
}
