// Overwriting part of a variable's value without changing its length: mid, setl and setr.
#include <algorithm>
#include <string>

#include "strings/string_commands.h"
#include "strings/text_args.h"
#include "support/numbers.h"

namespace {
// Writes count bytes of text into the variable's value at offset at.
void overwrite(Interp* interp, const std::string& name, Var* var, size_t at, std::string_view text, size_t count) {
  edit_var_text(interp, name, var, [&](std::string& value) { value.replace(at, count, text.substr(0, count)); });
}
}  // namespace

// mid varName text position ?length?: overwrites from a 1-based position; the result is
// the number of bytes written (empty for none).
QUARN_HANDLER(quarnCommandMid) {
  QUARN_NEED_ARGS(4);
  Var* var = assignable_text_var(interp, argv);
  if (!var) return text_failed(interp);
  const auto size = static_cast<int64_t>(var->value.size());
  const int64_t position = std::max<int64_t>(1, dec_to_int64(argv[3]));
  if (position > size) {
    quarnError(interp, "%s: Bounds error. Insert position %li in string length %li\r\n", argv[0].c_str(),
               static_cast<long>(position), static_cast<long>(size));
    return text_failed(interp);
  }
  int64_t count = std::min(static_cast<int64_t>(argv[2].size()), size - (position - 1));
  if (argc > 4) count = std::clamp<int64_t>(dec_to_int64(argv[4]), 0, count);
  if (count == 0) return quarnSetResult(interp, "");
  overwrite(interp, argv[1], var, static_cast<size_t>(position - 1), argv[2], static_cast<size_t>(count));
  return quarnSetResult(interp, std::to_string(count));
}

// setl varName text: overwrites the start of the value; the result is the length of text.
QUARN_HANDLER(quarnCommandSetL) {
  QUARN_NEED_ARGS(3);
  Var* var = assignable_text_var(interp, argv);
  if (!var) return text_failed(interp);
  if (var->value.empty()) {
    quarnError(interp, "%s: Target string is empty\r\n", argv[0].c_str());
    return text_failed(interp);
  }
  overwrite(interp, argv[1], var, 0, argv[2], std::min(argv[2].size(), var->value.size()));
  return quarnSetResult(interp, std::to_string(argv[2].size()));
}

// setr varName text: overwrites the end of the value; the result is the bytes written.
QUARN_HANDLER(quarnCommandSetR) {
  QUARN_NEED_ARGS(3);
  Var* var = assignable_text_var(interp, argv);
  if (!var) return text_failed(interp);
  const size_t size = var->value.size();
  const size_t count = std::min(argv[2].size(), size);
  overwrite(interp, argv[1], var, size - count, argv[2], count);
  return quarnSetResult(interp, std::to_string(count));
}
