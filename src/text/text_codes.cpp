// Text codes: backslash escapes, URL percent-encoding, the MD5 digest and hexadecimal
// integers.
#include <string>
#include <string_view>

#include "support/escapes.h"
#include "strings/text_args.h"
#include "expr/command_util.h"
#include "support/number_chars.h"
#include "support/md5.h"
#include "text/text_commands.h"

namespace {
constexpr char kUpperHex[] = "0123456789ABCDEF";

// RFC 3986 unreserved characters: never percent-encoded.
bool is_unreserved(char c) {
  return is_alpha(c) || is_dec_digit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
}  // namespace

// escape text: backslash, CR, LF and tab written as the output commands' escapes \\ \r \n \t.
QUARN_HANDLER(quarnCommandEscape) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string out;
  out.reserve(argv[1].size());
  for (char c : argv[1].view()) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return quarnSetResult(interp, std::move(out));
}

// unescape text: the output commands' escapes rewritten as the characters (escape's inverse).
QUARN_HANDLER(quarnCommandUnescape) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string out = argv[1];
  rewrite_escapes(out);
  return quarnSetResult(interp, std::move(out));
}

// urlencode text: every byte but the unreserved ones as %XX (upper-case digits).
QUARN_HANDLER(quarnCommandUrlEncode) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string out;
  out.reserve(argv[1].size());
  for (char c : argv[1].view()) {
    if (is_unreserved(c)) {
      out += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kUpperHex[byte >> 4];
      out += kUpperHex[byte & 15];
    }
  }
  return quarnSetResult(interp, std::move(out));
}

// urldecode text: %XX (either case) becomes the byte and "+" a blank; a "%" not followed by
// two hexadecimal digits stays as it is.
QUARN_HANDLER(quarnCommandUrlDecode) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string_view in = argv[1];
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '+') {
      out += ' ';
    } else if (in[i] == '%' && i + 2 < in.size() && is_hex_digit(in[i + 1]) && is_hex_digit(in[i + 2])) {
      out += static_cast<char>(hex_digit_value(in[i + 1]) << 4 | hex_digit_value(in[i + 2]));
      i += 2;
    } else {
      out += in[i];
    }
  }
  return quarnSetResult(interp, std::move(out));
}

// md5 text: the RFC 1321 digest as 32 lower-case hexadecimal digits.
QUARN_HANDLER(quarnCommandMd5) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResult(interp, md5_hex(argv[1]));
}

// hextoint hex: 1 to 16 hexadecimal digits (after an optional "0x" or "&h") as a signed
// 64-bit decimal.
QUARN_HANDLER(quarnCommandHexToInt) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string_view hex = argv[1];
  if (hex.size() > 2 && (hex[0] == '0' || hex[0] == '&') && ((hex[1] | 0x20) == (hex[0] == '0' ? 'x' : 'h')))
    hex.remove_prefix(2);
  uint64_t value = 0;
  bool valid = !hex.empty() && hex.size() <= 16;
  for (char c : hex) {
    valid = valid && is_hex_digit(c);
    if (valid) value = value << 4 | static_cast<uint64_t>(hex_digit_value(c));
  }
  if (!valid) {
    quarnError(interp, "%s: Invalid hexadecimal '%s'\r\n", argv[0].c_str(), argv[1].c_str());
    return text_failed(interp);
  }
  return set_number_result(interp, format_int64(static_cast<int64_t>(value)));
}
