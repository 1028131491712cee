// loop (a count, or a variable over 64-bit integers) and floop (a variable over doubles).
#include "control/commands.h"
#include "control/loop_body.h"
#include "support/numbers.h"

namespace {
constexpr const char* kInvalidIncrement = "%s: Invalid increment 0\r\n";

// loop count ?step? body: an unnamed counter from 0.
ReturnCode count_loop(Interp* interp, int64_t count, int64_t step, const Value& body) {
  const bool upwards = step > 0;
  for (int64_t counter = 0; upwards ? counter < count : counter > count;
       counter = static_cast<int64_t>(static_cast<uint64_t>(counter) + static_cast<uint64_t>(step))) {
    ReturnCode out;
    if (body_ends_loop(quarnEval(interp, body), out)) return out;
  }
  return RC_OK;
}

// The steps of a variable loop: from, to, step read by `read`, formatted by `format`.
template <class T, class Read, class Format, class Add>
ReturnCode variable_loop(Interp* interp, int argc, Value* argv, Read read, Format format, Add add) {
  const std::string& name = argv[1];
  T value = read(argv[2]);
  const T to = read(argv[3]);
  T step = argc == 6 ? read(argv[4]) : T(1);
  const bool downwards = value > to;
  if (downwards) {
    step = T(-1);
  } else if (step == T(0)) {
    quarnError(interp, kInvalidIncrement, argv[0].c_str());
    return RC_ERROR;
  }
  const Value& body = argv[argc - 1];
  for (;;) {
    if (set_var(interp, name, format(value).view()) != 0) return RC_ERROR;  // a constant, say
    if (downwards ? value <= to : value >= to) return RC_OK;
    ReturnCode out;
    if (body_ends_loop(quarnEval(interp, body), out)) return out;
    if (Var* var = quarnGetVar(interp, name)) value = read(var->value);  // the body may change it
    value = add(value, step);
  }
}

int64_t add_wrapping(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
}  // namespace

// loop count body | loop count step body | loop var from to ?step? body
QUARN_HANDLER(quarnCommandLoop) {
  QUARN_MARK();
  if (argc < 3 || argc > 6) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (argc == 3) return count_loop(interp, dec_to_int64(argv[1]), 1, argv[2]);
  if (argc == 4) return count_loop(interp, dec_to_int64(argv[1]), dec_to_int64(argv[2]), argv[3]);
  return variable_loop<int64_t>(
      interp, argc, argv, [](std::string_view t) { return dec_to_int64(t); }, format_int64, add_wrapping);
}

// floop var from to ?step? body
QUARN_HANDLER(quarnCommandFloop) {
  QUARN_MARK();
  if (argc < 5 || argc > 6) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return variable_loop<double>(
      interp, argc, argv, [](std::string_view t) { return read_float(t); }, format_float,
      [](double a, double b) { return a + b; });
}
