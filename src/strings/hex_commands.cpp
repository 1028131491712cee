// Bytes as hexadecimal pairs and back: tohex and fromhex.
#include <algorithm>
#include <string>

#include "strings/string_commands.h"
#include "strings/text_args.h"
#include "support/number_chars.h"
#include "support/numbers.h"

// tohex text ?length?: each byte (of the first length bytes) as two upper-case digits.
QUARN_HANDLER(quarnCommandToHex) {
  QUARN_NEED_ARGS(2);
  std::string_view text = argv[1];
  if (argc > 2) text = text.substr(0, static_cast<size_t>(std::clamp<int64_t>(dec_to_int64(argv[2]), 0, text.size())));
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 2);
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    out += kHex[byte >> 4];
    out += kHex[byte & 0xf];
  }
  return quarnSetResult(interp, std::move(out));
}

// fromhex hex: the bytes of the hexadecimal pairs (after an optional "0x"); a final odd
// digit is ignored, and the text stops at the first pair that is not hexadecimal.
QUARN_HANDLER(quarnCommandFromHex) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string_view hex = argv[1];
  if (hex.size() >= 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X')) hex.remove_prefix(2);
  if (argv[1].size() <= 1) return text_failed(interp);
  std::string out;
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    if (!is_hex_digit(hex[i]) || !is_hex_digit(hex[i + 1])) break;
    out += static_cast<char>(hex_digit_value(hex[i]) << 4 | hex_digit_value(hex[i + 1]));
  }
  if (const size_t zero = out.find('\0'); zero != std::string::npos) out.resize(zero);
  return quarnSetResult(interp, std::move(out));
}
