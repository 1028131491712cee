// Edits of one place in a variable's text: a character, a byte value or a bit. Each takes a
// 0-based position inside the text and gives the new value.
#include <string>
#include <string_view>

#include "strings/text_args.h"
#include "expr/command_util.h"
#include "text/text_commands.h"

namespace {
// Reads the position word argv[2] and checks it against count places.
bool read_position(Interp* interp, const Value* argv, int64_t count, int64_t& at) {
  if (!read_known_integer(interp, argv[0], argv[2], at)) return false;
  if (at >= 0 && at < count) return true;
  quarnError(interp, "%s: Position %s is outside 0 to %lld\r\n", argv[0].c_str(), argv[2].c_str(),
             static_cast<long long>(count - 1));
  return false;
}

// Sets byte `at` of the variable to `byte` (or, with mask, sets or clears the mask's bits).
ReturnCode change_byte(Interp* interp, const Value* argv, Var* var, size_t at, unsigned char byte, bool as_mask,
                       bool set) {
  edit_var_text(interp, argv[1], var, [&](std::string& text) {
    unsigned char& c = reinterpret_cast<unsigned char&>(text[at]);
    c = as_mask ? static_cast<unsigned char>(set ? c | byte : c & ~byte) : byte;
  });
  return quarnSetResult(interp, quarnGetVar(interp, argv[1])->value);
}
}  // namespace

// setat varName position char: the character at the position becomes char's first byte.
QUARN_HANDLER(quarnCommandSetAt) {
  if (argc != 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  Var* var = assignable_text_var(interp, argv);
  int64_t at = 0;
  if (!var || !read_position(interp, argv, static_cast<int64_t>(var->value.size()), at)) return text_failed(interp);
  if (argv[3].empty()) {
    quarnError(interp, "%s: No character given\r\n", argv[0].c_str());
    return text_failed(interp);
  }
  return change_byte(interp, argv, var, static_cast<size_t>(at), static_cast<unsigned char>(argv[3][0]), false, false);
}

// setb varName position value: the byte at the position gets the value 0 to 255.
QUARN_HANDLER(quarnCommandSetB) {
  if (argc != 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  Var* var = assignable_text_var(interp, argv);
  int64_t at = 0, value = 0;
  if (!var || !read_position(interp, argv, static_cast<int64_t>(var->value.size()), at)) return text_failed(interp);
  if (!read_known_integer(interp, argv[0], argv[3], value)) return text_failed(interp);
  if (value < 0 || value > 255) {
    quarnError(interp, "%s: Byte value %s is outside 0 to 255\r\n", argv[0].c_str(), argv[3].c_str());
    return text_failed(interp);
  }
  return change_byte(interp, argv, var, static_cast<size_t>(at), static_cast<unsigned char>(value), false, false);
}

// setc varName bit ?0|1?: sets (default) or clears a bit; bit 0 is the lowest bit of the
// first byte, bit 8 the lowest of the second.
QUARN_HANDLER(quarnCommandSetC) {
  if (argc < 3 || argc > 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  Var* var = assignable_text_var(interp, argv);
  int64_t bit = 0;
  if (!var || !read_position(interp, argv, static_cast<int64_t>(var->value.size()) * 8, bit)) return text_failed(interp);
  const bool set = argc < 4 || dec_to_int64(argv[3]) != 0;
  return change_byte(interp, argv, var, static_cast<size_t>(bit / 8), static_cast<unsigned char>(1u << (bit % 8)), true,
                     set);
}
