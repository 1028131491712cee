// Formatting engine: parses each specifier, takes its value as text and converts it
// the way the conversion character asks.
#include "output/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <typeinfo>
#include <vector>

#include "interp/options.h"
#include "support/escapes.h"
#include "support/fixed_digits.h"
#include "support/numbers.h"
#include "support/limits.h"

namespace {
constexpr int kMaxFormatField = 1000000;  // widths and precisions are capped to keep texts sane

struct Spec {
  bool left = false;
  bool zero = false;
  int width = -1;      // -1: none
  int precision = -1;  // -1: none
  bool wide = false;   // "ll" or "I64"
  char conversion = '\0';
};

// Values in order; running out is not an error.
class ValueCursor {
 public:
  explicit ValueCursor(std::span<const Value> values) : values_(values) {}
  bool empty() const { return next_ >= values_.size(); }
  const Value& take() { return values_[next_++]; }

 private:
  std::span<const Value> values_;
  size_t next_ = 0;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A specifier as written: its width and precision may still come from the values.
struct Directive {
  Spec spec;
  bool width_from_value = false;      // "*"
  bool precision_from_value = false;  // ".*"
};

// Digits as a field; -1 when there are none.
int read_digits(std::string_view format, size_t& i) {
  if (i >= format.size() || !is_digit(format[i])) return -1;
  int64_t n = 0;
  while (i < format.size() && is_digit(format[i])) {
    n = n * 10 + (format[i++] - '0');
    if (n > kMaxFormatField) n = kMaxFormatField;
  }
  return static_cast<int>(n);
}

// Parses from just after "%"; leaves `i` after the conversion character.
Directive parse_directive(std::string_view format, size_t& i) {
  Directive d;
  Spec& spec = d.spec;
  if (i < format.size() && (format[i] == '+' || format[i] == '-')) spec.left = format[i++] == '-';
  if (i < format.size() && format[i] == '0') {
    spec.zero = true;
    ++i;
  }
  d.width_from_value = i < format.size() && format[i] == '*';
  if (d.width_from_value) ++i;
  else spec.width = read_digits(format, i);
  if (i < format.size() && format[i] == '.') {
    ++i;
    d.precision_from_value = i < format.size() && format[i] == '*';
    if (d.precision_from_value) ++i;
    else spec.precision = std::max(read_digits(format, i), 0);  // "%.f" means precision 0
  }
  std::string_view rest = format.substr(i);
  if (rest.starts_with("ll") || rest.starts_with("I64")) {
    spec.wide = true;
    i += rest[0] == 'l' ? 2 : 3;
  } else if (rest.starts_with("l")) {
    ++i;
  }
  if (i < format.size()) spec.conversion = format[i++];
  return spec.conversion == '\0' || spec.conversion == ' ' || spec.conversion == '\t' ? Directive{} : d;
}

// The next value as a field ("*"): a decimal integer, 0 when no value is left.
int field_from_value(ValueCursor& values) {
  return values.empty() ? 0 : std::min(dec_to_int32(values.take()), kMaxFormatField);
}

// The specifier with its "*" fields taken from the values, in order.
Spec resolve(const Directive& d, ValueCursor& values) {
  Spec spec = d.spec;
  if (d.width_from_value) {
    spec.width = field_from_value(values);
    if (spec.width < 0) {  // a negative width from a value means left-justified
      spec.left = true;
      spec.width = spec.width == INT32_MIN ? kMaxFormatField : std::min(-spec.width, kMaxFormatField);
    }
  }
  if (d.precision_from_value) spec.precision = std::max(field_from_value(values), -1);
  return spec;
}

// The C format for one specifier, with `length` ("ll" or "") before the conversion.
std::string c_format(const Spec& spec, const char* length) {
  std::string f = "%";
  if (spec.left) f += '-';
  if (spec.zero) f += '0';
  if (spec.width >= 0) f += std::to_string(spec.width);
  if (spec.precision >= 0) f += '.' + std::to_string(spec.precision);
  f += length;
  f += spec.conversion;
  return f;
}

// Appends snprintf output as a C text: anything after a NUL byte is lost.
template <typename T>
void append_printf(std::string& out, const std::string& format, T value) {
  int n = std::snprintf(nullptr, 0, format.c_str(), value);
  if (n <= 0) return;
  size_t at = out.size();
  out.resize(at + static_cast<size_t>(n) + 1);
  std::snprintf(out.data() + at, static_cast<size_t>(n) + 1, format.c_str(), value);
  out.resize(at + std::strlen(out.c_str() + at));
}

// Writes an exponent with at least three digits ("1.5e+003"), as the original platform does.
void widen_exponent(std::string& number) {
  size_t e = number.find_first_of("eE");
  if (e == std::string::npos) return;
  size_t digits = e + 1;
  if (digits < number.size() && (number[digits] == '+' || number[digits] == '-')) ++digits;
  if (number.size() - digits < 3) number.insert(digits, 3 - (number.size() - digits), '0');
}

// Pads a converted number to the field width: blanks before or after, or zeros after the sign.
void pad_number(std::string& out, const Spec& spec, std::string number) {
  size_t width = spec.width > 0 ? static_cast<size_t>(spec.width) : 0;
  if (number.size() >= width) {
    out += number;
  } else if (spec.left) {
    out += number;
    out.append(width - number.size(), ' ');
  } else if (spec.zero && !number.empty() && is_digit(number.back())) {
    size_t sign = number[0] == '-' || number[0] == '+' || number[0] == ' ' ? 1 : 0;
    number.insert(sign, width - number.size(), '0');
    out += number;
  } else {
    out.append(width - number.size(), ' ');
    out += number;
  }
}

// %d and %i without a precision: the digits written directly, padded as printf pads them.
void append_signed(std::string& out, const Spec& spec, int64_t v) {
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, v).ptr;
  const std::string_view number(digits, static_cast<size_t>(written - digits));
  if (spec.width <= static_cast<int>(number.size())) out += number;
  else pad_number(out, spec, std::string(number));
}

// The value read as dec_to_int64 (or, narrow, dec_to_int32) reads it; an integer kept with
// the value is that reading, so its text need not be written or read.
int64_t decimal_value(const Value& value, bool wide) {
  int64_t n;
  if (!value.kept_integer(n)) return wide ? dec_to_int64(value) : dec_to_int32(value);
  return wide ? n : std::clamp<int64_t>(n, INT32_MIN, INT32_MAX);
}

void append_integer(std::string& out, const Spec& spec, const Value& value) {
  if ((spec.conversion == 'd' || spec.conversion == 'i') && spec.precision < 0) {
    append_signed(out, spec, decimal_value(value, spec.wide));
    return;
  }
  bool is_unsigned = spec.conversion != 'd' && spec.conversion != 'i';
  if (spec.conversion == 'c') {
    append_printf(out, c_format(spec, ""), static_cast<int>(dec_to_int32(value)));
  } else if (spec.wide) {
    int64_t v = dec_to_int64(value);
    if (is_unsigned)
      append_printf(out, c_format(spec, "ll"), static_cast<unsigned long long>(v));
    else
      append_printf(out, c_format(spec, "ll"), static_cast<long long>(v));
  } else {
    int32_t v = dec_to_int32(value);
    if (is_unsigned)
      append_printf(out, c_format(spec, ""), static_cast<unsigned>(v));
    else
      append_printf(out, c_format(spec, ""), static_cast<int>(v));
  }
}

// "%.Nf" of a finite value of modest size, written as printf writes it (both are exact).
bool fixed_digits(std::string& number, const Spec& spec, double v) {
  constexpr int kMaxFastPrecision = 20;
  if (spec.conversion != 'f' || spec.precision > kMaxFastPrecision || !(std::fabs(v) < 1e20)) return false;
  char digits[64];
  const int precision = spec.precision < 0 ? 6 : spec.precision;
  if (const size_t size = write_fixed_digits(v, precision, digits)) {
    number.assign(digits, size);
    return true;
  }
  const auto done = std::to_chars(digits, digits + sizeof digits, v, std::chars_format::fixed, precision);
  if (done.ec != std::errc()) return false;
  number.assign(digits, done.ptr);
  return true;
}

void append_float(std::string& out, const Spec& spec, const std::string& value) {
  Spec bare = spec;
  bare.width = -1;
  std::string number;
  const double v = read_float(value);
  if (fixed_digits(number, spec, v)) {
    pad_number(out, spec, std::move(number));
    return;
  }
  append_printf(number, c_format(bare, ""), v);
  if (spec.conversion != 'f') widen_exponent(number);
  pad_number(out, spec, std::move(number));
}

// Width, precision and "-" honoured; the value gets the escape option first.
void append_text(std::string& out, const Spec& spec, std::string value) {
  apply_escape_option(value);
  std::string_view text = value;
  text = text.substr(0, std::strlen(value.c_str()));
  if (spec.precision >= 0 && static_cast<size_t>(spec.precision) < text.size()) text = text.substr(0, spec.precision);
  size_t pad = spec.width > 0 && static_cast<size_t>(spec.width) > text.size() ? spec.width - text.size() : 0;
  if (!spec.left) out.append(pad, ' ');
  out.append(text);
  if (spec.left) out.append(pad, ' ');
}

// Binary digits without leading zeros; 0 writes nothing.
void append_binary(std::string& out, const std::string& value) {
  uint64_t v = static_cast<uint64_t>(dec_to_int64(value));
  if (v == 0) return;
  int top = 63;
  while (!(v >> top & 1)) --top;
  for (int bit = top; bit >= 0; --bit) out += static_cast<char>('0' + (v >> bit & 1));
}

void append_conversion(std::string& out, const Spec& spec, const Value& value) {
  switch (spec.conversion) {
    case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': case 'c':
      append_integer(out, spec, value);
      break;
    case 'e': case 'f': case 'g':
      append_float(out, spec, value);
      break;
    case 's':
      append_text(out, spec, value);
      break;
    case 'b':
      append_binary(out, value);
      break;
    default:
      if (!value.empty() && value[0] != '\0') out += value[0];
      break;
  }
}

// A format text read once: each run of plain text and the directive after it, kept with
// the format value for as long as its text stays the same.
struct FormatPlan final : ValueForm {
  enum Step : uint8_t { kText, kPercent, kStop, kConvert };  // what follows the plain text
  struct Piece {
    size_t from, size;  // the plain text before it, in `text`
    Step step;
    Directive directive;  // kConvert
  };
  std::string text;      // the format with the escape option applied
  bool escapes = false;  // the escape option it was read with
  std::vector<Piece> pieces;
};

FormatPlan plan_format(std::string_view format_text) {
  FormatPlan plan;
  plan.text = format_text;
  plan.escapes = quarn_options.escapes;
  apply_escape_option(plan.text);
  const std::string_view format = plan.text;
  size_t i = 0;
  for (;;) {
    const size_t percent = std::min(format.find('%', i), format.size());
    FormatPlan::Piece piece{i, percent - i, FormatPlan::kText, {}};
    i = percent + 1;
    if (percent == format.size()) {
      plan.pieces.push_back(piece);
      return plan;
    }
    if (i < format.size() && format[i] == '%') {
      piece.step = FormatPlan::kPercent;
      ++i;
    } else {
      piece.directive = parse_directive(format, i);
      piece.step = piece.directive.spec.conversion ? FormatPlan::kConvert : FormatPlan::kStop;
    }
    plan.pieces.push_back(piece);
    if (piece.step == FormatPlan::kStop) return plan;
  }
}

// The plan kept with the format value, made on first use; one of its own when the value
// keeps another form or was read with the escape option set otherwise.
const FormatPlan& kept_plan(const Value& format, FormatPlan& local) {
  ValueForm* form = format.form(FormKind::Data);
  if (form && typeid(*form) == typeid(FormatPlan)) {
    const auto& kept = static_cast<const FormatPlan&>(*form);
    if (kept.escapes == quarn_options.escapes) return kept;
  }
  if (form || format.empty()) return local = plan_format(format);
  auto fresh = std::make_unique<FormatPlan>(plan_format(format));
  const FormatPlan& plan = *fresh;
  format.keep_form(FormKind::Data, std::move(fresh));
  return plan;
}

std::string run_plan(const FormatPlan& plan, std::span<const Value> values) {
  Value self[1];
  if (values.empty()) self[0] = plan.text;  // made only when the text is its own value
  ValueCursor cursor(values.empty() ? std::span<const Value>(self) : values);
  std::string out;
  for (const FormatPlan::Piece& piece : plan.pieces) {
    out.append(plan.text, piece.from, piece.size);
    if (piece.step == FormatPlan::kPercent) {
      out += '%';
      continue;
    }
    if (piece.step != FormatPlan::kConvert) break;
    const Spec spec = resolve(piece.directive, cursor);
    if (spec.conversion == '%' || cursor.empty()) continue;
    append_conversion(out, spec, cursor.take());
    if (!within_text_limit(static_cast<int64_t>(out.size()))) throw FormatTooLong{out.size()};
  }
  return out;
}
}  // namespace

std::string quarn_format(const Value& format, std::span<const Value> values) {
  FormatPlan local;
  return run_plan(kept_plan(format, local), values);
}
