// List utilities: range (a run of integers), swap (two variables' values), lcount (how often
// an element occurs), filter (the elements matching a pattern) and enum (named integer
// constants).
#include <algorithm>
#include <cstdint>
#include <string>

#include "support/list.h"
#include "support/numbers.h"
#include "records/records_commands.h"
#include "support/ascii.h"
#include "support/limits.h"
#include "support/wildcard.h"

bool is_true_text(std::string_view text) {
  if (number_kind(text) != NK_NONE) return read_float(text) != 0;
  std::string lower;
  for (char c : text) lower += static_cast<char>(ascii_lower(static_cast<unsigned char>(c)));
  return lower == "true" || lower == "yes" || lower == "on";
}

namespace {
bool read_whole(Interp* interp, const Value& command, const Value& word, int64_t& out) {
  if (number_kind(word.view()) == NK_INTEGER) {
    out = read_integer(word.view());
    return true;
  }
  quarnError(interp, "%s: Expected an integer but got '%s'\r\n", command.c_str(), word.c_str());
  return false;
}
}  // namespace

// range FROM TO ?STEP?: the integers from FROM to TO, both included, STEP apart (1, or -1
// when TO is below FROM).
QUARN_HANDLER(quarnCommandRange) {
  QUARN_MARK();
  if (argc < 3 || argc > 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int64_t from = 0, to = 0, step = 0;
  if (!read_whole(interp, argv[0], argv[1], from) || !read_whole(interp, argv[0], argv[2], to)) return RC_ERROR;
  if (argc > 3 && !read_whole(interp, argv[0], argv[3], step)) return RC_ERROR;
  if (argc < 4) step = to < from ? -1 : 1;
  if (step == 0) {
    quarnError(interp, "%s: Step must not be 0\r\n", argv[0].c_str());
    return RC_ERROR;
  }
  if ((step > 0 && to < from) || (step < 0 && to > from)) return quarnSetResult(interp, "");
  const uint64_t span = step > 0 ? static_cast<uint64_t>(to) - static_cast<uint64_t>(from)
                                : static_cast<uint64_t>(from) - static_cast<uint64_t>(to);
  const uint64_t stride = step > 0 ? static_cast<uint64_t>(step) : 0 - static_cast<uint64_t>(step);
  const uint64_t steps = span / stride;  // the count is one more
  if (steps >= static_cast<uint64_t>(kMaxElements)) {
    quarnError(interp, kMsgSizeLimit, argv[0].c_str(), static_cast<long long>(std::min<uint64_t>(steps, INT64_MAX - 1) + 1),
               static_cast<long long>(kMaxElements));
    return RC_ERROR;
  }
  std::string out;
  uint64_t value = static_cast<uint64_t>(from);
  for (uint64_t i = 0; i <= steps; ++i, value += static_cast<uint64_t>(step)) {
    if (i) out += ' ';
    out.append(format_int64(static_cast<int64_t>(value)).view());
  }
  return quarnSetResult(interp, std::move(out));
}

// swap VAR1 VAR2: exchanges the two variables' values.
QUARN_HANDLER(quarnCommandSwap) {
  QUARN_MARK();
  if (argc != 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  Value saved = interp->result;
  Value values[2];
  for (int i = 0; i < 2; ++i) {
    if (quarnSetVar(interp, argv[i + 1].view(), std::nullopt, false) != RC_OK) {
      interp->result = std::move(saved);
      quarnError(interp, "%s: Variable '%s' not found\r\n", argv[0].c_str(), argv[i + 1].c_str());
      return RC_ERROR;
    }
    values[i] = interp->result;
  }
  interp->result = std::move(saved);
  for (int i = 0; i < 2; ++i)
    if (quarnSetVar(interp, argv[i + 1].view(), values[1 - i].view(), true, &values[1 - i]) != RC_OK) return RC_ERROR;
  return quarnSetResult(interp, "");
}

// lcount LIST ITEM ?-nocase?: how many elements equal ITEM.
QUARN_HANDLER(quarnCommandLCount) {
  QUARN_MARK();
  const bool nocase = argc == 4 && ascii_iequals(argv[3].view(), "-nocase");
  if (argc != 3 && !nocase) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int64_t count = 0;
  const std::string_view item = argv[2].view();
  ListVisitor visit([&](std::string_view element) {
    if (nocase ? ascii_iequals(element, item) : element == item) ++count;
    return true;
  });
  read_list(argv[1].view(), visit);
  return quarnSetResult(interp, format_int64(count).view());
}

// filter LIST PATTERN ?-not?: the elements matching the wildcard pattern (with -not, the others).
QUARN_HANDLER(quarnCommandFilter) {
  QUARN_MARK();
  const bool negate = argc == 4 && ascii_iequals(argv[3].view(), "-not");
  if (argc != 3 && !negate) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string out;
  ListVisitor visit([&](std::string_view element) {
    if (wildcard_match(element, argv[2].view(), false) != negate) {
      if (!out.empty()) out += ' ';
      write_list_element(out, element, ListForm::Standard);
    }
    return true;
  });
  read_list(argv[1].view(), visit);
  return quarnSetResult(interp, std::move(out));
}

// enum ?-start N? NAME ?NAME ...?: makes each NAME a constant, numbered on from N (0); a
// word {NAME VALUE} gives that name VALUE and numbers on from there. Result: the next number.
QUARN_HANDLER(quarnCommandEnum) {
  QUARN_MARK();
  int first = 1;
  int64_t next = 0;
  if (argc > 2 && argv[1] == "-start") {
    if (!read_whole(interp, argv[0], argv[2], next)) return RC_ERROR;
    first = 3;
  }
  if (argc <= first) return quarnArgError(interp, argc, argv, argv[0].c_str());
  for (int i = first; i < argc; ++i) {
    ListItems parts;
    read_list(argv[i].view(), parts);
    if (parts.empty() || parts.size() > 2) {
      quarnError(interp, "%s: Invalid constant '%s'\r\n", argv[0].c_str(), argv[i].c_str());
      return RC_ERROR;
    }
    if (parts.size() == 2 && !read_whole(interp, argv[0], Value(parts[1]), next)) return RC_ERROR;
    if (quarnMakeConst(interp, parts[0], format_int64(next).view(), false, false, argv[0].c_str()) != 0) return RC_ERROR;
    next = static_cast<int64_t>(static_cast<uint64_t>(next) + 1);
  }
  return quarnSetResult(interp, format_int64(next).view());
}
