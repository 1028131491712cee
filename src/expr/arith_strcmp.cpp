// Text comparison commands: eq ne lt gt le ge (optionally -nocase), their case-blind
// companions eqi ... gei, and the length-limited eqn and nen.
#include <algorithm>

#include "expr/command_util.h"
#include "expr/commands.h"
#include "expr/relation.h"
#include "interp/direct_ops.h"
#include "support/ascii.h"

namespace {
enum class Variant { Plain, NoCase, Length };  // eq, eqi, eqn

struct StrCmpName {
  Relation relation;
  Variant variant;
  bool valid = false;
};

// The first two characters choose the relation. A third 'i' means NoCase; any other third
// character means Length, which is valid only as 'n' on eq or ne. An unknown name comes back with
// valid false.
StrCmpName parse_name(std::string_view n) {
  StrCmpName out{Relation::Eq, Variant::Plain};
  if (n.size() < 2 || n.size() > 3) return out;
  // The two characters are packed into one int so a single switch can match the pair.
  switch (n[0] << 8 | n[1]) {
    case 'e' << 8 | 'q': out = {Relation::Eq, Variant::Plain, true}; break;
    case 'n' << 8 | 'e': out = {Relation::Ne, Variant::Plain, true}; break;
    case 'l' << 8 | 't': out = {Relation::Lt, Variant::Plain, true}; break;
    case 'g' << 8 | 't': out = {Relation::Gt, Variant::Plain, true}; break;
    case 'l' << 8 | 'e': out = {Relation::Le, Variant::Plain, true}; break;
    case 'g' << 8 | 'e': out = {Relation::Ge, Variant::Plain, true}; break;
    default: break;
  }
  if (n.size() == 3) {
    out.variant = n[2] == 'i' ? Variant::NoCase : Variant::Length;
    bool length_ok = out.relation == Relation::Eq || out.relation == Relation::Ne;
    out.valid = out.valid && (n[2] == 'i' || (n[2] == 'n' && length_ok));
  }
  return out;
}

// Byte-wise order of a and b (as unsigned characters), folding A-Z when asked.
int compare_text(std::string_view a, std::string_view b, bool fold) {
  // Without folding, the standard comparison decides. With folding, the first differing lowered
  // character decides, and then a shorter prefix sorts first.
  if (!fold) return a.compare(b);
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int d = ascii_lower(a[i]) - ascii_lower(b[i]);
    if (d) return d;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::string_view operand(std::string_view word) {
  // Both "{}" and "\"\"" stand for the empty string.
  return word.size() == 2 && (word == "{}" || word == "\"\"") ? std::string_view() : word;
}
}  // namespace

QUARN_HANDLER(quarnCommandStrCmp) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  bool nocase = false;
  int last_plain = 0;
  // Any word starting with '-' counts as an option and only -nocase has an effect. The operands
  // are still taken from argv[1] and argv[2] whatever they begin with.
  for (int i = 1; i < argc; ++i) {
    std::string_view w = operand(argv[i]);
    if (!w.empty() && w[0] == '-')
      nocase |= ascii_iequals(w, "-nocase");
    else
      last_plain = i;
  }
  StrCmpName name = parse_name(own_name(argv[0]));
  std::string_view a = operand(argv[1]), b = operand(argv[2]);
  // A third non-option word is a length: "eqn abc abd 2" compares "ab" with "ab" and gives 1.
  bool with_length = last_plain > 2;
  // The length form needs an eqn or nen name. Plain names accept -nocase, but i-names reject it:
  // "eq ABC abc -nocase" gives 1, while "eqi a b -nocase" is an argument error.
  bool usable = with_length ? name.variant == Variant::Length
                            : name.variant == Variant::Plain || (name.variant == Variant::NoCase && !nocase);
  if (!name.valid || !usable) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (with_length) {
    // A negative length becomes 0, which makes both sides empty and so equal.
    auto n = static_cast<size_t>(std::max(dec_to_int32(argv[last_plain]), 0));
    a = a.substr(0, n);
    b = b.substr(0, n);
  }
  int order = compare_text(a, b, nocase || name.variant == Variant::NoCase);
  return quarnSetResult(interp, holds(name.relation, order) ? "1" : "0");
}

// Two words that cannot be options, compared as the handler compares them, without it
// working out its options and its length.
QUARN_QUICK(quarnQuickStrCmp) {
  if (argc != 3) return false;
  const StrCmpName name = parse_name(own_name(argv[0]));
  // Length names and operands starting with '-' are left to the handler, which would read such
  // words as options.
  if (!name.valid || name.variant == Variant::Length) return false;
  const std::string_view a = operand(argv[1]), b = operand(argv[2]);
  if ((!a.empty() && a[0] == '-') || (!b.empty() && b[0] == '-')) return false;
  ResultNow{interp}.flag(holds(name.relation, compare_text(a, b, name.variant == Variant::NoCase)));
  code = RC_OK;
  return true;
}
