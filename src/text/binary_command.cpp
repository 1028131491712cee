// binary format formatString ?arg ...? and binary scan string formatString ?varName ...?:
// texts of bytes built from and read into numbers and strings. Codes: a A (bytes, padded
// with zeros or blanks), h H (hexadecimal digits, low or high nibble first), c s S i I w W
// (8 to 64-bit integers; lower case little-endian, upper case big-endian), f d (IEEE
// single and double, little-endian), x (zero bytes / skip), X (back), @ (absolute position).
// A count follows the code: a number or "*"; `binary scan` also takes "u" (unsigned) after
// the code.
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/list.h"
#include "strings/text_args.h"
#include "expr/command_util.h"
#include "support/number_chars.h"
#include "support/limits.h"
#include "text/number_words.h"
#include "text/text_commands.h"

namespace {
constexpr int64_t kNoCount = -1, kAll = -2;

struct Field {
  char code = 0;
  bool is_unsigned = false;
  int64_t count = kNoCount;
};

// Number codes: bytes per value, big-endian, floating point.
struct NumberCode {
  char code;
  int width;
  bool big_endian;
  bool floating;
};
constexpr NumberCode kNumberCodes[] = {{'c', 1, false, false}, {'s', 2, false, false}, {'S', 2, true, false},
                                       {'i', 4, false, false}, {'I', 4, true, false},  {'w', 8, false, false},
                                       {'W', 8, true, false},  {'f', 4, false, true},  {'d', 8, false, true}};

const NumberCode* number_code(char c) {
  for (const NumberCode& n : kNumberCodes)
    if (n.code == c) return &n;
  return nullptr;
}

// Reads the fields of a format; nullopt with `fault` set for an unknown code.
std::optional<std::vector<Field>> read_fields(std::string_view f, bool scanning, std::string& fault) {
  std::vector<Field> fields;
  for (size_t i = 0; i < f.size();) {
    if (is_c_space(f[i])) {
      ++i;
      continue;
    }
    Field field{f[i++]};
    if (!number_code(field.code) && std::string_view("aAhHxX@").find(field.code) == std::string_view::npos) {
      fault = std::string("bad field specifier \"") + field.code + "\"";
      return std::nullopt;
    }
    if (scanning && i < f.size() && f[i] == 'u') field.is_unsigned = true, ++i;
    if (i < f.size() && f[i] == '*') {
      field.count = kAll;
      ++i;
    } else if (i < f.size() && is_dec_digit(f[i])) {
      field.count = 0;
      for (; i < f.size() && is_dec_digit(f[i]); ++i) field.count = std::min<int64_t>(field.count * 10 + (f[i] - '0'), kMaxTextBytes + 1);
    }
    fields.push_back(field);
  }
  return fields;
}

// Writes the value's low `width` bytes in the code's order.
void put_number(std::string& out, uint64_t bits, const NumberCode& code) {
  for (int k = 0; k < code.width; ++k) {
    const int shift = 8 * (code.big_endian ? code.width - 1 - k : k);
    out += static_cast<char>(bits >> shift & 255);
  }
}

uint64_t get_bits(std::string_view in, size_t at, const NumberCode& code) {
  uint64_t bits = 0;
  for (int k = 0; k < code.width; ++k) {
    const int shift = 8 * (code.big_endian ? code.width - 1 - k : k);
    bits |= uint64_t(static_cast<unsigned char>(in[at + static_cast<size_t>(k)])) << shift;
  }
  return bits;
}

// The bits a number code stores for one value text; nullopt when the text is no number.
std::optional<uint64_t> number_bits(std::string_view text, const NumberCode& code) {
  if (code.floating) {
    if (!is_number_word(text)) return std::nullopt;
    const double d = read_float(text);
    return code.width == 4 ? uint64_t(std::bit_cast<uint32_t>(static_cast<float>(d))) : std::bit_cast<uint64_t>(d);
  }
  if (!is_integer_word(text)) return std::nullopt;
  return static_cast<uint64_t>(read_integer(text));
}

// A value read back: sign-extended (or not, for "u") integers, floats in the usual format.
std::string number_text(uint64_t bits, const NumberCode& code, bool is_unsigned) {
  if (code.floating) {
    const double d = code.width == 4 ? double(std::bit_cast<float>(static_cast<uint32_t>(bits))) : std::bit_cast<double>(bits);
    return std::string(format_float(d).view());
  }
  const int shift = 64 - 8 * code.width;
  if (is_unsigned) return std::string(format_uint64(bits).view());
  return std::string(format_int64(static_cast<int64_t>(bits << shift) >> shift).view());
}

// Builds the bytes of binary format at a cursor that x, X and @ move: writing overwrites
// what lies under the cursor and extends the text past its end.
class Formatter {
 public:
  Formatter(Interp* interp, int argc, Value* argv) : interp_(interp), argc_(argc), argv_(argv) {}

  ReturnCode run(const std::vector<Field>& fields) {
    for (const Field& f : fields)
      if (!field(f)) return text_failed(interp_);
    return quarnSetResult(interp_, std::move(out_));
  }

 private:
  bool fail(const std::string& message) {
    quarnError(interp_, "%s %s: %s\r\n", argv_[0].c_str(), argv_[1].c_str(), message.c_str());
    return false;
  }
  // The count of a field that takes one item when none is given.
  static int64_t count_of(const Field& f, int64_t all) { return f.count == kNoCount ? 1 : f.count == kAll ? all : f.count; }

  // Writes bytes at the cursor; false beyond the size limit.
  bool put(std::string_view bytes) {
    if (!within_text_limit(static_cast<int64_t>(cursor_ + bytes.size()))) return fail("result beyond the size limit");
    if (out_.size() < cursor_ + bytes.size()) out_.resize(cursor_ + bytes.size());
    out_.replace(cursor_, bytes.size(), bytes);
    cursor_ += bytes.size();
    return true;
  }
  bool zeros(int64_t n) {
    if (!within_text_limit(n)) return fail("result beyond the size limit");
    return put(std::string(static_cast<size_t>(n), '\0'));
  }

  bool field(const Field& f) {
    if (f.code == 'x') return zeros(count_of(f, 0));
    if (f.code == 'X') {
      cursor_ -= std::min<size_t>(cursor_, static_cast<size_t>(count_of(f, static_cast<int64_t>(cursor_))));
      return true;
    }
    if (f.code == '@') {
      if (f.count == kNoCount) return fail("missing count for \"@\" field specifier");
      const int64_t to = f.count == kAll ? static_cast<int64_t>(out_.size()) : f.count;
      if (to > static_cast<int64_t>(out_.size())) {
        cursor_ = out_.size();
        return zeros(to - static_cast<int64_t>(out_.size()));
      }
      cursor_ = static_cast<size_t>(to);
      return true;
    }
    if (next_ >= argc_) return fail("not enough arguments for all format specifiers");
    const Value& arg = argv_[next_++];
    if (f.code == 'a' || f.code == 'A') return bytes(arg, f);
    if (f.code == 'h' || f.code == 'H') return hex(arg, f);
    return numbers(arg, f, *number_code(f.code));
  }

  bool bytes(std::string_view text, const Field& f) {
    const int64_t n = count_of(f, static_cast<int64_t>(text.size()));
    if (!within_text_limit(n)) return fail("result beyond the size limit");
    std::string field(text.substr(0, static_cast<size_t>(n)));
    field.resize(static_cast<size_t>(n), f.code == 'a' ? '\0' : ' ');
    return put(field);
  }

  bool hex(std::string_view text, const Field& f) {
    const int64_t n = count_of(f, static_cast<int64_t>(text.size()));
    if (!within_text_limit(n)) return fail("result beyond the size limit");
    std::string field;
    for (int64_t k = 0; k < n; k += 2) {
      int nibbles[2] = {0, 0};
      for (int64_t j = 0; j < 2 && k + j < n && static_cast<size_t>(k + j) < text.size(); ++j) {
        const char c = text[static_cast<size_t>(k + j)];
        if (!is_hex_digit(c)) return fail(std::string("expected hexadecimal digit but got \"") + c + "\"");
        nibbles[j] = hex_digit_value(c);
      }
      field += static_cast<char>(f.code == 'h' ? nibbles[1] << 4 | nibbles[0] : nibbles[0] << 4 | nibbles[1]);
    }
    return put(field);
  }

  bool numbers(const Value& arg, const Field& f, const NumberCode& code) {
    ListItems items;
    if (f.count == kNoCount) items.element(arg.view(), true);
    else read_list(arg, items);
    const size_t n = f.count == kAll || f.count == kNoCount ? items.size() : static_cast<size_t>(f.count);
    if (n > items.size()) return fail("number of elements in list does not match count");
    std::string field;
    for (size_t k = 0; k < n; ++k) {
      const std::optional<uint64_t> bits = number_bits(items[k], code);
      if (!bits)
        return fail(std::string(code.floating ? "expected number" : "expected integer") + " but got \"" +
                    std::string(items[k]) + "\"");
      put_number(field, *bits, code);
    }
    return put(field);
  }

  Interp* interp_;
  int argc_;
  Value* argv_;
  int next_ = 3;
  size_t cursor_ = 0;
  std::string out_;
};

// One field of binary scan: the value it reads at `at`, or nullopt when the bytes run out.
std::optional<std::string> scan_field(std::string_view in, size_t& at, const Field& f) {
  const size_t left = in.size() - at;
  if (f.code == 'a' || f.code == 'A') {
    const size_t n = f.count == kAll ? left : f.count == kNoCount ? 1 : static_cast<size_t>(f.count);
    if (n > left) return std::nullopt;
    std::string text(in.substr(at, n));
    at += n;
    if (f.code == 'A')
      while (!text.empty() && (text.back() == ' ' || text.back() == '\0' || is_c_space(text.back()))) text.pop_back();
    return text;
  }
  if (f.code == 'h' || f.code == 'H') {
    const size_t digits = f.count == kAll ? left * 2 : f.count == kNoCount ? 1 : static_cast<size_t>(f.count);
    if ((digits + 1) / 2 > left) return std::nullopt;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (size_t k = 0; k < digits; ++k) {
      const auto byte = static_cast<unsigned char>(in[at + k / 2]);
      const bool high = (k % 2 == 0) == (f.code == 'H');
      text += kDigits[high ? byte >> 4 : byte & 15];
    }
    at += (digits + 1) / 2;
    return text;
  }
  const NumberCode& code = *number_code(f.code);
  const size_t width = static_cast<size_t>(code.width);
  const size_t n = f.count == kAll ? left / width : f.count == kNoCount ? 1 : static_cast<size_t>(f.count);
  if (n > left / width) return std::nullopt;
  std::vector<std::string> values;
  for (size_t k = 0; k < n; ++k, at += width) values.push_back(number_text(get_bits(in, at, code), code, f.is_unsigned));
  if (f.count == kNoCount) return values.front();
  std::string list;
  write_list(list, values, ListForm::Standard);
  return list;
}

ReturnCode binary_scan(Interp* interp, int argc, Value* argv, const std::vector<Field>& fields) {
  const std::string_view in = argv[2];
  size_t at = 0;
  int next = 4, stored = 0;
  for (const Field& f : fields) {
    if (f.code == 'x' || f.code == 'X' || f.code == '@') {
      const size_t n = f.count == kNoCount ? 1 : f.count == kAll ? in.size() : static_cast<size_t>(f.count);
      if (f.code == 'x') at = std::min(in.size(), at + n);
      else if (f.code == 'X') at -= std::min(at, n);
      else at = std::min(in.size(), f.count == kAll ? in.size() : static_cast<size_t>(f.count));
      continue;
    }
    if (next >= argc) {
      quarnError(interp, "%s %s: not enough arguments for all format specifiers\r\n", argv[0].c_str(), argv[1].c_str());
      return text_failed(interp);
    }
    const std::optional<std::string> value = scan_field(in, at, f);
    if (!value) break;
    if (quarnSetVar(interp, argv[next++], *value, true) != RC_OK) return text_failed(interp);
    ++stored;
  }
  return set_number_result(interp, format_int64(stored));
}
}  // namespace

QUARN_HANDLER(quarnCommandBinary) {
  const bool scanning = argc > 1 && argv[1] == "scan";
  if (argc < 3 || (scanning && argc < 4)) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (!scanning && argv[1] != "format") {
    quarnError(interp, "%s %s: Unhandled command\r\n", argv[0].c_str(), argv[1].c_str());
    return text_failed(interp);
  }
  std::string fault;
  const auto fields = read_fields(argv[scanning ? 3 : 2], scanning, fault);
  if (!fields) {
    quarnError(interp, "%s %s: %s\r\n", argv[0].c_str(), argv[1].c_str(), fault.c_str());
    return text_failed(interp);
  }
  if (scanning) return binary_scan(interp, argc, argv, *fields);
  return Formatter(interp, argc, argv).run(*fields);
}
