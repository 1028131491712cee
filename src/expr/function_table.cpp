// The 40 expression functions: names, declared argument counts and what each computes
// from one or two argument texts.
#include "expr/function_table.h"

#include <array>
#include <cmath>

#include "console/random.h"
#include "support/numbers.h"
#include "support/ascii.h"

namespace {
// Format for domain errors: the function name, then the argument text exactly as given, both
// passed by `checked`.
constexpr const char* kDomainError = "%s(%s): Domain error\r\n";
// The "degrees" entry multiplies its radian argument by this factor.
constexpr double kDegreesPerRadian = 57.29577951471995;
// random_fraction multiplies a draw from RandomInRange(0, 2147483647) by this, so a draw of 0
// gives 0.0 and a draw of 2147483647 gives 1.0.
constexpr double kRandScale = 4.656612875245797e-10;  // 1 / 2147483647
// Upper limit on the places of two-argument round: a request for 100 places is cut to 64, and
// format_fixed clamps it further.
constexpr int kMaxRoundDecimals = 64;
// The table holds F(0) through F(80). fn_fib reads it for n below 81 and uses fast doubling above
// that.
constexpr int kFibTableSize = 81;

// Results of the real-valued functions come out in fixed notation with 15 decimals, the format of
// format_float.
FunctionValue real(double v) { return std::string(format_float(v).view()); }
// Integer results are plain decimal text with no point.
FunctionValue integer(int64_t v) { return std::string(format_int64(v).view()); }

// F(0) ... F(80).
constexpr std::array<uint64_t, kFibTableSize> make_fib_table() {
  // Value-initialised, so t[0] is already 0 and only t[1] needs setting.
  std::array<uint64_t, kFibTableSize> t{};
  t[1] = 1;
  // Each entry is the sum of the two before it: t[2] = 1, t[3] = 2, t[10] = 55.
  for (int i = 2; i < kFibTableSize; ++i) t[i] = t[i - 1] + t[i - 2];
  return t;
}
constexpr std::array<uint64_t, kFibTableSize> kFibTable = make_fib_table();

// F(n) modulo 2^64 by fast doubling: F(2k) = F(k)(2F(k+1) - F(k)), F(2k+1) = F(k)^2 + F(k+1)^2.
uint64_t fib_mod64(uint32_t n) {
  // All 32 bits are walked from the top, so leading zero bits do nothing: with a = 0 and b = 1, c
  // = 0 and d = 1, and the pair stays (0, 1). Trace for n = 5 (binary 101): bit 2 gives (1, 1);
  // bit 1 doubles to (1, 2); bit 0 doubles to (3, 5) and then steps to (5, 8), so the result is 5.
  uint64_t a = 0, b = 1;  // F(k), F(k + 1)
  for (int bit = 31; bit >= 0; --bit) {
    // The arithmetic is unsigned and wraps, so each doubling step yields F(2k) and F(2k+1) modulo
    // 2^64.
    uint64_t c = a * (2 * b - a);
    uint64_t d = a * a + b * b;
    a = c;
    b = d;
    // A set bit moves k from 2k to 2k+1 by shifting the pair along one place: (F(2k+1), F(2k+2)).
    if ((n >> bit) & 1u) {
      uint64_t next = a + b;
      a = b;
      b = next;
    }
  }
  return a;
}

// Value with a domain check: outside [low, high] → reported, no value.
FunctionValue checked(Interp* interp, const char* name, std::string_view t, double low, double high, double (*f)(double)) {
  // Both bounds are inclusive, so an argument of 0 passes the [0, kInf] check used by log, log10
  // and sqrt.
  double x = read_float(t);
  if (x < low || x > high) {
    // On a domain error the report goes through quarnError and the entry yields no value.
    quarnError(interp, kDomainError, name, std::string(t).c_str());
    return std::nullopt;
  }
  return real(f(x));
}

// Used as the upper bound, this puts no upper limit on the argument.
constexpr double kInf = HUGE_VAL;

FunctionValue fn_bool(std::string_view t) {
  // A decimal text gives 1 when it converts to a nonzero int32. Any other text gives 1 only when
  // it equals "true" with case ignored, so "yes" gives 0.
  if (is_decimal_number(t)) return integer(dec_to_int32(t) != 0 ? 1 : 0);
  return integer(ascii_iequals(t, "true") ? 1 : 0);
}

FunctionValue fn_int(std::string_view t) {
  double x = read_float(t);
  // A non-negative value is read again from the text as an int64. A negative one is floored, so
  // "-2.5" gives -3 and not -2.
  return integer(x >= 0 ? dec_to_int64(t) : truncate_to_int64(std::floor(x)));
}

FunctionValue fn_fib(std::string_view t) {
  int32_t n = dec_to_int32(t);
  // Any negative n gives 0.
  if (n < 0) return integer(0);
  // For example, n = 10 gives 55 from the table, while n = 100 is computed modulo 2^64 by
  // fib_mod64.
  uint64_t f = n < kFibTableSize ? kFibTable[static_cast<size_t>(n)] : fib_mod64(static_cast<uint32_t>(n));
  return integer(static_cast<int64_t>(f));
}

FunctionValue fn_srand(std::string_view t) {
  int32_t seed = dec_to_int32(t);
  // A seed of 0 takes a seed from the clock instead. A negative seed is converted to uint32. The
  // result is always "0".
  quarnCSrand(seed == 0 ? quarnClockSeed() : static_cast<uint32_t>(seed));
  return std::string("0");
}

FunctionValue fn_round2(std::string_view a, std::string_view b) {
  // Places above 64 are cut to 64. round_half_away treats negative places as 0, so "2.5" with -3
  // places rounds to the whole number 3.
  int n = std::min(static_cast<int>(dec_to_int32(b)), kMaxRoundDecimals);
  return std::string(format_fixed(round_half_away(read_float(a), n), n).view());
}

FunctionValue fn_rnd(std::string_view a, std::string_view b) {
  // A negative bound becomes 0 before the draw.
  int64_t low = std::max<int64_t>(dec_to_int32(a), 0);
  int64_t high = std::max<int64_t>(dec_to_int32(b), 0);
  return integer(RandomInRange(low, high));
}

FunctionValue fn_pow(Interp* interp, std::string_view a, std::string_view b) {
  double x = read_float(a), y = read_float(b);
  // Only the exponent is checked: anything above 1000 is refused with a report. The base is not
  // limited.
  if (y > 1000) {
    quarnError(interp, "Error: RValue overflow - pow(%s,%s)\r\n", std::string(a).c_str(), std::string(b).c_str());
    return std::nullopt;
  }
  return real(std::pow(x, y));
}

// clang-format off
const FunctionSpec kFunctions[] = {
  {"abs", 1, [](Interp*, const char*, std::string_view t) { return real(std::fabs(read_float(t))); }, nullptr},
  {"acos", 1, [](Interp* i, const char* n, std::string_view t) { return checked(i, n, t, -1, 1, [](double x) { return std::acos(x); }); }, nullptr},
  {"asin", 1, [](Interp* i, const char* n, std::string_view t) { return checked(i, n, t, -1, 1, [](double x) { return std::asin(x); }); }, nullptr},
  {"atan", 1, [](Interp*, const char*, std::string_view t) { return real(std::atan(read_float(t))); }, nullptr},
  {"bool", 1, [](Interp*, const char*, std::string_view t) { return fn_bool(t); }, nullptr},
  {"ceil", 1, [](Interp*, const char*, std::string_view t) { return real(std::ceil(read_float(t))); }, nullptr},
  {"decr", 1, [](Interp*, const char*, std::string_view t) { return integer(static_cast<int64_t>(static_cast<uint64_t>(dec_to_int64(t)) - 1)); }, nullptr},
  {"div", 2, nullptr, [](Interp*, std::string_view a, std::string_view b) { double y = read_float(b); return real(y == 0 ? 0 : read_float(a) / y); }},
  {"cos", 1, [](Interp*, const char*, std::string_view t) { return real(std::cos(read_float(t))); }, nullptr},
  {"cosh", 1, [](Interp*, const char*, std::string_view t) { return real(std::cosh(read_float(t))); }, nullptr},
  {"degrees", 1, [](Interp*, const char*, std::string_view t) { return real(read_float(t) * kDegreesPerRadian); }, nullptr},
  {"double", 1, [](Interp*, const char*, std::string_view t) { return real(read_float(t)); }, nullptr},
  {"exp", 1, [](Interp*, const char*, std::string_view t) { return real(std::exp(read_float(t))); }, nullptr},
  {"fib", 1, [](Interp*, const char*, std::string_view t) { return fn_fib(t); }, nullptr},
  {"fix", 1, [](Interp*, const char*, std::string_view t) { return integer(truncate_to_int64(read_float(t))); }, nullptr},
  {"floor", 1, [](Interp*, const char*, std::string_view t) { return real(std::floor(read_float(t))); }, nullptr},
  {"fmod", 2, nullptr, [](Interp*, std::string_view a, std::string_view b) { return real(std::fmod(read_float(a), read_float(b))); }},
  {"fraction", 1, [](Interp*, const char*, std::string_view t) { double x = read_float(t); return real(x - truncate_to_int32(x)); }, nullptr},
  {"hypot", 2, nullptr, [](Interp*, std::string_view a, std::string_view b) { return real(std::hypot(read_float(a), read_float(b))); }},
  {"incr", 1, [](Interp*, const char*, std::string_view t) { return integer(static_cast<int64_t>(static_cast<uint64_t>(dec_to_int64(t)) + 1)); }, nullptr},
  {"int", 1, [](Interp*, const char*, std::string_view t) { return fn_int(t); }, nullptr},
  {"integral", 1, [](Interp*, const char*, std::string_view t) { return integer(dec_to_int32(t)); }, nullptr},
  {"log", 1, [](Interp* i, const char* n, std::string_view t) { return checked(i, n, t, 0, kInf, [](double x) { return std::log(x); }); }, nullptr},
  {"log10", 1, [](Interp* i, const char* n, std::string_view t) { return checked(i, n, t, 0, kInf, [](double x) { return std::log10(x); }); }, nullptr},
  {"max", 2, nullptr, [](Interp*, std::string_view a, std::string_view b) { double x = read_float(a), y = read_float(b); return real(y < x ? x : y); }},
  {"min", 2, nullptr, [](Interp*, std::string_view a, std::string_view b) { double x = read_float(a), y = read_float(b); return real(y < x ? y : x); }},
  {"mul", 2, nullptr, [](Interp*, std::string_view a, std::string_view b) { return real(read_float(a) * read_float(b)); }},
  {"pow", 2, nullptr, fn_pow},
  {"rand", 0, nullptr, nullptr},
  {"rnd", 2, nullptr, [](Interp*, std::string_view a, std::string_view b) { return fn_rnd(a, b); }},
  {"round", 2, [](Interp*, const char*, std::string_view t) { return FunctionValue(std::string(format_fixed(round_half_away(read_float(t), 0), 0).view())); },
               [](Interp*, std::string_view a, std::string_view b) { return fn_round2(a, b); }},
  {"sgn", 1, [](Interp*, const char*, std::string_view t) { double x = read_float(t); return integer(x < 0 ? -1 : x > 0 ? 1 : 0); }, nullptr},
  {"sin", 1, [](Interp*, const char*, std::string_view t) { return real(std::sin(read_float(t))); }, nullptr},
  {"sinh", 1, [](Interp*, const char*, std::string_view t) { return real(std::sinh(read_float(t))); }, nullptr},
  {"sqr", 1, [](Interp*, const char*, std::string_view t) { double x = read_float(t); return real(x * x); }, nullptr},
  {"sqrt", 1, [](Interp* i, const char* n, std::string_view t) { return checked(i, n, t, 0, kInf, [](double x) { return std::sqrt(x); }); }, nullptr},
  {"srand", 0, [](Interp*, const char*, std::string_view t) { return fn_srand(t); }, nullptr},
  {"tan", 1, [](Interp*, const char*, std::string_view t) { return real(std::tan(read_float(t))); }, nullptr},
  {"tanh", 1, [](Interp*, const char*, std::string_view t) { return real(std::tanh(read_float(t))); }, nullptr},
  {"wide", 1, [](Interp*, const char*, std::string_view t) { return fn_int(t); }, nullptr},
};
// clang-format on
static_assert(std::size(kFunctions) == 40);
}  // namespace

// A linear scan in table order that returns the first match. Some entries, such as "rand", carry
// null computations, so a caller must test the pointer for the argument count it has before
// calling it.
const FunctionSpec* find_function(std::string_view name, bool exact) {
  for (const FunctionSpec& f : kFunctions)
    if (exact ? name == f.name : ascii_iequals(name, f.name)) return &f;
  // Reached when no name matches under the chosen comparison.
  return nullptr;
}

// The draw is scaled by kRandScale and formatted like every real-valued result.
FunctionValue random_fraction() { return real(static_cast<double>(RandomInRange(0, 2147483647)) * kRandScale); }
