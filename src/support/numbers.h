// Number forms: the readers that turn texts into integers and doubles, the tests that tell
// what kind of number a text holds, and the fixed formats every numeric result is written in.
// Readers never fail: text that is not a number reads as 0. Integers wrap modulo 2^64.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// ---------------------------------------------------------------- readers
int64_t dec_to_int64(std::string_view text);  // blanks, one sign, decimal digits
int32_t dec_to_int32(std::string_view text);  // as atoi: the same, saturated to 32 bits
int64_t hex_to_int64(std::string_view text);  // optional "0x"/"&h"; more than 16 digits give 0
int64_t bin_to_int64(std::string_view text);  // optional "0b"/"&b"; any non-binary character gives 0
int64_t oct_to_int64(std::string_view text);  // optional "0o"; digits 0-7
// Prefixes "0x" "0b" "0o" "&h" "&b" (letters in any case); anything else is decimal,
// a leading zero included. Another "&" text reads 0 (see has_unknown_prefix).
int64_t read_integer(std::string_view text);
// An "&" text that read_integer does not know ("&o7", "&"): some commands refuse it.
bool has_unknown_prefix(std::string_view text);
// Whether the text starts with one of read_integer's five prefixes.
bool has_radix_prefix(std::string_view text);
double read_float(std::string_view text);  // as atof: blanks, sign, digits, point, exponent
// Plain integers lie strictly between minus and plus this.
inline constexpr int64_t kPlainIntegerLimit = 1000000000000000000;
// The commonest integer text: an optional "-" and 1 to 18 decimal digits, nothing else.
// Every integer reader and number test takes such a text the same way, so commands may
// read it directly; false for any other text.
inline bool read_plain_integer(std::string_view text, int64_t& out) {
  const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  const size_t n = text.size() - sign;
  if (n == 0 || n > 18) return false;
  int64_t v = 0;
  for (size_t i = sign; i < text.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - '0';
    if (digit > 9) return false;
    v = v * 10 + digit;
  }
  out = sign ? -v : v;
  return true;
}

// ---------------------------------------------------------------- tests
enum NumberKind : int { NK_NONE = 0, NK_INTEGER = 1, NK_FLOAT = 2 };
// Optional sign, then digits and exactly one point, at least one digit; no blanks, no exponent.
bool is_float_text(std::string_view text);
NumberKind number_kind(std::string_view text);
// Leading blanks, a sign only first, digits with at most one point, at least one digit.
bool is_decimal_number(std::string_view text);
// Leading blanks, a sign only first, then digits only (at least one).
bool is_signed_digits(std::string_view text);
// Only digits, "+", "-" and at most one "."; the empty text passes.
bool is_number_chars(std::string_view text);

// ---------------------------------------------------------------- formats
// A formatted number, cut at the 42-character field every numeric result uses.
struct NumberText {
  static constexpr size_t kField = 42;
  char data[kField + 1];
  size_t size = 0;
  std::string_view view() const { return {data, size}; }
};
NumberText format_int64(int64_t value);                 // "%I64i"
NumberText format_uint64(uint64_t value);               // "%I64u"
NumberText format_float(double value);                  // "%.15f" (also "%15.15f": same text)
NumberText format_fixed(double value, int decimals);    // "%.*f" (negative decimals: none)
// Decimals beyond which a double's fixed text only gains zeros (its exact expansion ends).
inline constexpr int kExactDecimals = 1080;
// The most decimals a fixed text can show within the field ("0." and the digits).
inline constexpr int kMaxFieldDecimals = static_cast<int>(NumberText::kField) - 2;

// ---------------------------------------------------------------- conversions
// Rounds half away from zero at `places` decimals (places <= 0: a whole number).
double round_half_away(double x, int places);
// Double to integer as the processor truncates: NaN or out of range gives the minimum value.
int64_t truncate_to_int64(double x);
int32_t truncate_to_int32(double x);
