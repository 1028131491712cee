// The C-type commands: a value narrowed or widened as a C type and written back.
#include "expr/command_util.h"
#include "expr/commands.h"
#include "support/ascii.h"

namespace {
// "float" maps to Double as well, so it gives the same double-precision text as "double".
enum class CType { Char, UChar, Short, UShort, Long, ULong, Signed, Unsigned, Double };

struct CTypeName {
  const char* name;
  CType type;
};

const CTypeName kCTypes[] = {
    {"char", CType::Char},     {"uchar", CType::UChar},       {"short", CType::Short},
    {"ushort", CType::UShort}, {"long", CType::Long},         {"ulong", CType::ULong},
    {"int", CType::Signed},    {"wide", CType::Signed},       {"signed", CType::Signed},
    {"uint", CType::Unsigned}, {"unsigned", CType::Unsigned}, {"float", CType::Double},
    {"double", CType::Double},
};

const CTypeName* find_ctype(std::string_view name) {
  for (const CTypeName& c : kCTypes)
    if (ascii_iequals(name, c.name)) return &c;
  return nullptr;
}

NumberText convert(CType type, int64_t v, const std::string& text) {
  // Casting through uint64_t keeps the low bits, and each narrowing cast keeps only its width. For
  // example, 300 as char gives 44, and -1 as ushort gives 65535.
  auto u = static_cast<uint64_t>(v);
  switch (type) {
    case CType::Char: return format_int64(static_cast<int8_t>(u));
    case CType::UChar: return format_int64(static_cast<uint8_t>(u));
    case CType::Short: return format_int64(static_cast<int16_t>(u));
    case CType::UShort: return format_int64(static_cast<uint16_t>(u));
    case CType::Long: return format_int64(static_cast<int32_t>(u));
    case CType::ULong: return format_int64(static_cast<uint32_t>(u));
    case CType::Signed: return format_int64(v);
    case CType::Unsigned: return format_uint64(u);
    case CType::Double: break;
  }
  // Double reads the text again as a float only when it has a point and no radix prefix. So "1.5"
  // stays 1.5, while "0x10" goes through the integer read.
  bool as_text = !has_radix_prefix(text) && text.find('.') != std::string::npos;
  return format_float(as_text ? read_float(text) : static_cast<double>(v));
}
}  // namespace

QUARN_HANDLER(quarnCommandCType) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const CTypeName* ctype = find_ctype(own_name(argv[0]));
  // A registered name missing from kCTypes fails without setting a message.
  if (!ctype) return RC_ERROR;
  int64_t v = 0;
  if (!read_known_integer(interp, argv[0], argv[1], v)) return RC_ERROR;
  return set_number_result(interp, convert(ctype->type, v, argv[1]));
}
