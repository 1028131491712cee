// scan string format ?varName ...?: the string read by the format's conversions into the
// variables (the result is how many were set, -1 when the string ran out first) or, with
// no variables, into a list of the values.
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/list.h"
#include "strings/text_args.h"
#include "expr/command_util.h"
#include "support/number_chars.h"
#include "support/numbers.h"
#include "text/scan_format.h"
#include "text/text_commands.h"

namespace {
// The bytes a conversion may read from `at`: up to the width, or to the end.
size_t field_end(std::string_view s, size_t at, size_t width) {
  return width && width < s.size() - at ? at + width : s.size();
}

int digit_in_base(char c, int base) {
  if (!is_hex_digit(c)) return -1;
  const int d = hex_digit_value(c);
  return d < base ? d : -1;
}

// An integer at `at` (sign, base prefix as the conversion allows, digits). Decimal values
// beyond 64 bits stay at the nearest limit; other bases keep the low 64 bits.
std::optional<std::string> scan_integer(std::string_view s, size_t& at, const ScanStep& step) {
  const size_t end = field_end(s, at, step.width);
  size_t i = at;
  const bool negative = i < end && s[i] == '-';
  if (i < end && (s[i] == '-' || s[i] == '+')) ++i;
  int base = step.base;
  const bool hex_prefix = i + 2 < end && s[i] == '0' && (s[i + 1] | 0x20) == 'x' && is_hex_digit(s[i + 2]);
  if ((base == 16 || base == 0) && hex_prefix) {
    base = 16;
    i += 2;
  } else if (base == 0) {
    base = i < end && s[i] == '0' ? 8 : 10;
  }
  uint64_t magnitude = 0;
  bool overflow = false;
  const size_t first = i;
  for (int d; i < end && (d = digit_in_base(s[i], base)) >= 0; ++i) {
    if (magnitude > (UINT64_MAX - static_cast<uint64_t>(d)) / static_cast<uint64_t>(base)) overflow = true;
    magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
  }
  if (i == first) return std::nullopt;
  at = i;
  int64_t value;
  if (base == 10 && !step.is_unsigned) {
    if (negative) value = overflow || magnitude > uint64_t(INT64_MAX) + 1 ? INT64_MIN : static_cast<int64_t>(0 - magnitude);
    else value = overflow || magnitude > uint64_t(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(magnitude);
  } else {
    value = static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
  }
  const NumberText text = step.is_unsigned ? format_uint64(static_cast<uint64_t>(value)) : format_int64(value);
  return std::string(text.view());
}

// A decimal floating-point number at `at`: sign, digits with one optional point (at least
// one digit), an exponent only when digits follow its "e".
std::optional<std::string> scan_float(std::string_view s, size_t& at, const ScanStep& step) {
  const size_t end = field_end(s, at, step.width);
  size_t i = at;
  if (i < end && (s[i] == '-' || s[i] == '+')) ++i;
  size_t digits = 0;
  for (; i < end && is_dec_digit(s[i]); ++i) ++digits;
  if (i < end && s[i] == '.')
    for (++i; i < end && is_dec_digit(s[i]); ++i) ++digits;
  if (digits == 0) return std::nullopt;
  if (i < end && (s[i] | 0x20) == 'e') {
    size_t j = i + 1;
    if (j < end && (s[j] == '-' || s[j] == '+')) ++j;
    if (j < end && is_dec_digit(s[j])) {
      while (j < end && is_dec_digit(s[j])) ++j;
      i = j;
    }
  }
  const std::string number(s.substr(at, i - at));
  at = i;
  return std::string(format_float(read_float(number)).view());
}

// Runs one conversion at `at` (blanks already skipped where the conversion skips them).
std::optional<std::string> convert(std::string_view s, size_t& at, const ScanStep& step) {
  switch (step.op) {
    case 'i': return scan_integer(s, at, step);
    case 'f': return scan_float(s, at, step);
    case 'c': return std::string(format_int64(static_cast<unsigned char>(s[at++])).view());
    default: break;
  }
  const size_t end = field_end(s, at, step.width);
  size_t i = at;
  if (step.op == 's')
    while (i < end && !is_c_space(s[i])) ++i;
  else
    while (i < end && step.set.test(static_cast<unsigned char>(s[i]))) ++i;
  if (i == at) return std::nullopt;
  std::string taken(s.substr(at, i - at));
  at = i;
  return taken;
}

struct ScanOutcome {
  std::vector<std::optional<std::string>> values;  // per slot
  int conversions = 0;
  bool underflow = false;  // the string ran out where the format wanted more
};

ScanOutcome run_scan(std::string_view s, const ScanFormat& format) {
  ScanOutcome out;
  out.values.resize(static_cast<size_t>(format.slots));
  size_t at = 0;
  for (const ScanStep& step : format.steps) {
    if (step.kind == ScanStep::Blank) {
      while (at < s.size() && is_c_space(s[at])) ++at;
      continue;
    }
    if (step.kind == ScanStep::Literal) {
      if (at >= s.size()) {
        out.underflow = true;
        break;
      }
      if (s[at++] != step.literal) break;
      continue;
    }
    std::optional<std::string> value;
    if (step.op == 'n') {
      value = std::string(format_int64(static_cast<int64_t>(at)).view());
    } else {
      if (step.op != 'c' && step.op != '[')
        while (at < s.size() && is_c_space(s[at])) ++at;
      if (at >= s.size()) {
        out.underflow = true;
        break;
      }
      value = convert(s, at, step);
      if (!value) break;
    }
    if (!step.suppress) out.values[static_cast<size_t>(step.slot)] = std::move(value);
    ++out.conversions;
  }
  return out;
}
}  // namespace

QUARN_HANDLER(quarnCommandScan) {
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const int var_count = argc - 3;
  ScanFormat format;
  if (const std::string fault = read_scan_format(argv[2], var_count, format); !fault.empty()) {
    quarnError(interp, "%s: %s\r\n", argv[0].c_str(), fault.c_str());
    return text_failed(interp);
  }
  const ScanOutcome outcome = run_scan(argv[1], format);
  const bool ran_out = outcome.underflow && outcome.conversions == 0;
  if (var_count == 0) {
    std::string list;
    if (!ran_out) {
      std::vector<std::string_view> items;
      for (const auto& v : outcome.values) items.push_back(v ? std::string_view(*v) : std::string_view());
      write_list(list, items, ListForm::Standard);
    }
    return quarnSetResult(interp, std::move(list));
  }
  int stored = 0;
  for (int i = 0; i < var_count; ++i) {
    const auto& value = outcome.values[static_cast<size_t>(i)];
    if (!value) continue;
    if (quarnSetVar(interp, argv[3 + i], *value, true) != RC_OK) return text_failed(interp);
    ++stored;
  }
  return set_number_result(interp, format_int64(ran_out ? -1 : stored));
}
