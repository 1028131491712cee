// Numbers as text: thousands separators, comparison, ranges, dotted IPv4 addresses,
// fixed-width binary numbers and fractions.
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "interp/command_args.h"
#include "strings/text_args.h"
#include "expr/command_util.h"
#include "support/number_chars.h"
#include "interp/direct_ops.h"
#include "support/ascii.h"
#include "support/text_search.h"
#include "text/number_words.h"
#include "text/text_commands.h"

namespace {
constexpr const char* kMsgInvalidNumber = "%s: Invalid number '%s'\r\n";

ReturnCode invalid_number(Interp* interp, const Value* argv, int i) {
  quarnError(interp, kMsgInvalidNumber, argv[0].c_str(), argv[i].c_str());
  return text_failed(interp);
}

// The fixed-width binary forms of mkn and cvn: letter, width in bytes, floating or not.
struct BinaryForm {
  char letter;
  int width;
  bool floating;
};
constexpr BinaryForm kBinaryForms[] = {{'i', 2, false}, {'l', 4, false}, {'w', 8, false}, {'f', 4, true}, {'d', 8, true}};

const BinaryForm* binary_form(Interp* interp, const Value* argv, int argc, int at) {
  const std::string_view type = argc > at ? argv[at].view() : "w";
  for (const BinaryForm& f : kBinaryForms)
    if (type.size() == 1 && type[0] == f.letter) return &f;
  quarnError(interp, kUnknownType, argv[0].c_str(), std::string(type).c_str());
  return nullptr;
}
}  // namespace

// comma number ?separator?: the integer digits grouped in threes by the separator (",").
QUARN_HANDLER(quarnCommandComma) {
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string_view text = argv[1];
  const std::string_view sep = argc > 2 ? argv[2].view() : ",";
  const size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  size_t end = sign;
  while (end < text.size() && is_dec_digit(text[end])) ++end;
  const std::string_view rest = text.substr(end);
  const bool fraction_ok = rest.empty() || (rest[0] == '.' && rest.find_first_not_of("0123456789", 1) == rest.npos);
  if (end == sign || !fraction_ok) return invalid_number(interp, argv, 1);
  std::string out(text.substr(0, sign));
  for (size_t i = sign; i < end; ++i) {
    if (i > sign && (end - i) % 3 == 0) out += sep;
    out += text[i];
  }
  out += rest;
  return quarnSetResult(interp, std::move(out));
}

namespace {
// -1, 0 or 1 as a sorts before, with or after b (unsigned bytes, A-Z folded when asked).
int compare_bytes(std::string_view a, std::string_view b, bool nocase) {
  const int order = nocase ? compare_nocase(a, b) : a.compare(b);  // compare: unsigned bytes, as memcmp
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}
}  // namespace

// cmp a b ?-nocase?: -1, 0 or 1 as a sorts before, with or after b (unsigned bytes).
QUARN_HANDLER(quarnCommandCmp) {
  if (argc < 3 || argc > 4 || (argc == 4 && !is_option(argv[3], "-nocase")))
    return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResultInteger(interp, compare_bytes(argv[1], argv[2], argc == 4));
}

// Two words: compared as the handler compares them.
QUARN_QUICK(quarnQuickCmp) {
  if (argc != 3) return false;
  ResultNow{interp}.integer(compare_bytes(argv[1], argv[2], false));
  code = RC_OK;
  return true;
}

// inrange value low high: "1" when low <= value <= high (bounds in either order); as
// doubles when any of the three is written as one, else as integers.
QUARN_HANDLER(quarnCommandInRange) {
  if (argc != 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  for (int i = 1; i < 4; ++i)
    if (!is_number_word(argv[i]))
      return invalid_number(interp, argv, i);
  if (is_float_word(argv[1]) || is_float_word(argv[2]) || is_float_word(argv[3])) {
    const double v = read_float(argv[1]), lo = read_float(argv[2]), hi = read_float(argv[3]);
    return quarnSetResultFlag(interp, v >= std::min(lo, hi) && v <= std::max(lo, hi));
  }
  const int64_t v = read_integer(argv[1]), lo = read_integer(argv[2]), hi = read_integer(argv[3]);
  return quarnSetResultFlag(interp, v >= std::min(lo, hi) && v <= std::max(lo, hi));
}

// long_to_ip n: the 32-bit address n (0 to 4294967295) as a dotted quad, high byte first.
QUARN_HANDLER(quarnCommandLongToIp) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int64_t n = 0;
  if (!read_known_integer(interp, argv[0], argv[1], n)) return text_failed(interp);
  if (n < 0 || n > 0xFFFFFFFFll || number_kind(argv[1]) == NK_FLOAT) {
    quarnError(interp, "%s: Address %s is out of range\r\n", argv[0].c_str(), argv[1].c_str());
    return text_failed(interp);
  }
  char out[16];
  std::snprintf(out, sizeof out, "%u.%u.%u.%u", unsigned(n >> 24 & 255), unsigned(n >> 16 & 255),
                unsigned(n >> 8 & 255), unsigned(n & 255));
  return quarnSetResult(interp, out);
}

// ip_to_long a.b.c.d: four decimal parts 0-255 as one unsigned 32-bit number.
QUARN_HANDLER(quarnCommandIpToLong) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string_view text = argv[1];
  uint32_t address = 0;
  int parts = 0;
  size_t i = 0;
  bool valid = true;
  while (valid && parts < 4) {
    size_t digits = 0;
    unsigned part = 0;
    for (; i < text.size() && is_dec_digit(text[i]) && digits < 4; ++i, ++digits) part = part * 10 + (text[i] - '0');
    valid = digits > 0 && digits <= 3 && part <= 255;
    address = address << 8 | part;
    if (++parts < 4) valid = valid && i < text.size() && text[i++] == '.';
  }
  if (!valid || i != text.size()) {
    quarnError(interp, "%s: Invalid address '%s'\r\n", argv[0].c_str(), argv[1].c_str());
    return text_failed(interp);
  }
  return set_number_result(interp, format_uint64(address));
}

// mkn value ?type?: the number as fixed-width little-endian bytes: i (16-bit), l (32-bit),
// w (64-bit, the default) integers, f (32-bit) and d (64-bit) IEEE doubles.
QUARN_HANDLER(quarnCommandMkn) {
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const BinaryForm* form = binary_form(interp, argv, argc, 2);
  if (!form) return text_failed(interp);
  uint64_t bits = 0;
  if (form->width == 4 && form->floating) {
    bits = std::bit_cast<uint32_t>(static_cast<float>(read_float(argv[1])));
  } else if (form->floating) {
    bits = std::bit_cast<uint64_t>(read_float(argv[1]));
  } else {
    int64_t n = 0;
    if (!read_known_integer(interp, argv[0], argv[1], n)) return text_failed(interp);
    bits = static_cast<uint64_t>(n);
  }
  std::string out(static_cast<size_t>(form->width), '\0');
  for (int i = 0; i < form->width; ++i) out[static_cast<size_t>(i)] = static_cast<char>(bits >> (8 * i) & 255);
  return quarnSetResult(interp, std::move(out));
}

// cvn bytes ?type?: mkn's inverse; the text must be exactly the type's width.
QUARN_HANDLER(quarnCommandCvn) {
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const BinaryForm* form = binary_form(interp, argv, argc, 2);
  if (!form) return text_failed(interp);
  const std::string_view bytes = argv[1];
  if (bytes.size() != static_cast<size_t>(form->width)) {
    quarnError(interp, "%s: Expected %d bytes for type %c, got %zu\r\n", argv[0].c_str(), form->width, form->letter,
               bytes.size());
    return text_failed(interp);
  }
  uint64_t bits = 0;
  for (int i = form->width - 1; i >= 0; --i) bits = bits << 8 | static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
  if (form->floating) {
    const double d = form->width == 4 ? double(std::bit_cast<float>(static_cast<uint32_t>(bits)))
                                      : std::bit_cast<double>(bits);
    return set_number_result(interp, format_float(d));
  }
  const int shift = 64 - 8 * form->width;  // sign-extend the narrower forms
  return set_number_result(interp, format_int64(static_cast<int64_t>(bits << shift) >> shift));
}

// vfract value ?maxden?: the value as a fraction "n/d" (or "n" when whole): the last
// continued-fraction convergent whose denominator does not pass maxden (default 10000).
QUARN_HANDLER(quarnCommandVFract) {
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (!is_number_word(argv[1])) return invalid_number(interp, argv, 1);
  const int64_t max_den = argc > 2 ? read_integer(argv[2]) : 10000;
  const double value = read_float(argv[1]);
  if (max_den < 1 || !std::isfinite(value) || std::fabs(value) >= 9007199254740992.0) {
    quarnError(interp, "%s: Cannot write %s as a fraction with denominators up to %s\r\n", argv[0].c_str(),
               argv[1].c_str(), argc > 2 ? argv[2].c_str() : "10000");
    return text_failed(interp);
  }
  double x = std::fabs(value);
  int64_t h0 = 0, h1 = 1, k0 = 1, k1 = 0;  // convergents h/k
  for (int step = 0; step < 64; ++step) {
    const double whole = std::floor(x);
    const auto a = static_cast<int64_t>(whole);
    if (k1 != 0 && a > (max_den - k0) / k1) break;  // the next denominator would pass maxden
    if (h1 != 0 && a > (INT64_MAX - h0) / h1) break;  // the numerator would overflow
    const int64_t h2 = a * h1 + h0, k2 = a * k1 + k0;
    h0 = h1, h1 = h2, k0 = k1, k1 = k2;
    if (x - whole < 1e-12 || std::fabs(double(h1) / double(k1) - std::fabs(value)) < 1e-15) break;
    x = 1 / (x - whole);
  }
  std::string out = value < 0 && h1 != 0 ? "-" : "";
  out += format_int64(h1).view();
  if (k1 != 1) (out += '/') += format_int64(k1).view();
  return quarnSetResult(interp, std::move(out));
}
