// Numeric comparison commands == != < > <= >=: as integers, as doubles, or as text
// when either operand is not a number.
#include "expr/command_util.h"
#include "expr/commands.h"
#include "interp/direct_ops.h"
#include "expr/relation.h"

namespace {

// A lone '<' or '>' is a relation, and a two-character name must end in '='. So "=" alone, or
// "=<", gives None.
Relation relation_of(std::string_view n) {
  if (n.size() == 1) return n[0] == '<' ? Relation::Lt : n[0] == '>' ? Relation::Gt : Relation::None;
  if (n.size() != 2 || n[1] != '=') return Relation::None;
  switch (n[0]) {
    case '=': return Relation::Eq;
    case '!': return Relation::Ne;
    case '<': return Relation::Le;
    case '>': return Relation::Ge;
    default: return Relation::None;
  }
}


template <typename T>
int order_of(T a, T b) {
  // Only '<' is used, so doubles that are unordered either way, such as a NaN, come out as 0.
  return a < b ? -1 : (b < a ? 1 : 0);
}

// The word "{}" counts as empty text, so it sorts before any non-empty word.
std::string_view as_text(const std::string& word) { return word == "{}" ? std::string_view() : std::string_view(word); }

double as_double(const std::string& word, NumberKind kind) {
  return kind == NK_FLOAT ? read_float(word) : static_cast<double>(read_integer(word));
}

// Order of a and b: negative, zero or positive.
int compare_operands(const std::string& a, const std::string& b, bool is_unsigned) {
  NumberKind ka = number_kind(a);
  // b's kind is only worked out when a is a number, because a non-number a already forces a text
  // comparison.
  NumberKind kb = ka == NK_NONE ? NK_NONE : number_kind(b);
  // If either word is not a number, both are ordered as text: "10" against "abc" is a text
  // comparison.
  if (ka == NK_NONE || kb == NK_NONE) return as_text(a).compare(as_text(b));  // unsigned bytes, as strcmp
  // A single float operand makes both operands doubles, each read according to its own kind.
  if (ka == NK_FLOAT || kb == NK_FLOAT) return order_of(as_double(a, ka), as_double(b, kb));
  int64_t ia = read_integer(a), ib = read_integer(b);
  // With -unsigned, -1 becomes 2^64-1, so "> -1 1 -unsigned" gives 1.
  if (is_unsigned) return order_of(static_cast<uint64_t>(ia), static_cast<uint64_t>(ib));
  return order_of(ia, ib);
}
}  // namespace

// Words after the two operands are options; only "-unsigned" has an effect, and any other word is
// ignored. The result is "1" when holds accepts the order for the relation in the command's name,
// otherwise "0".
QUARN_HANDLER(quarnCommandCompare) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  bool is_unsigned = false;
  for (int i = 3; i < argc; ++i) is_unsigned |= argv[i] == "-unsigned";
  int order = compare_operands(argv[1], argv[2], is_unsigned);
  return quarnSetResult(interp, holds(relation_of(own_name(argv[0])), order) ? "1" : "0");
}

QUARN_QUICK(quarnQuickCompare) {
  int64_t a, b;
  // The quick form handles only exactly two known-integer operands, so option words or text
  // operands go to the handler.
  if (argc != 3 || !known_integer(argv[1], a) || !known_integer(argv[2], b)) return false;
  if (!integer_binary(interp, quarnDirectCompare(argv[0], argc, {}), a, b)) return false;
  code = RC_OK;
  return true;
}

// The evaluator compares two plain integers itself, as the quick form does.
DirectOp quarnDirectCompare(std::string_view name, int argc, std::string_view) {
  if (argc != 3) return DirectOp::None;
  switch (relation_of(own_name(name))) {
    case Relation::Eq: return DirectOp::Equal;
    case Relation::Ne: return DirectOp::NotEqual;
    case Relation::Lt: return DirectOp::Less;
    case Relation::Gt: return DirectOp::Greater;
    case Relation::Le: return DirectOp::LessEqual;
    case Relation::Ge: return DirectOp::GreaterEqual;
    case Relation::None: break;
  }
  return DirectOp::None;
}
