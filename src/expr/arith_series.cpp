// Commands over a series of values: any, all, min, max, mean, median, mode.
#include <algorithm>
#include <new>
#include <unordered_map>
#include <vector>

#include "expr/command_util.h"
#include "expr/commands.h"

// want_all comes from the name "all"; any other name acts as "any". The loop stops at the first
// value that decides the answer, for example the first zero under "all".
QUARN_HANDLER(quarnCommandAnyAll) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const bool want_all = own_name(argv[0]) == "all";
  for (int i = 1; i < argc; ++i) {
    bool nonzero = dec_to_int32(argv[i]) != 0;
    if (nonzero != want_all) return quarnSetResult(interp, want_all ? "0" : "1");
  }
  return quarnSetResult(interp, want_all ? "1" : "0");
}

QUARN_HANDLER(quarnCommandMinMax) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const bool want_max = own_name(argv[0]) == "max";
  // The values are compared as int64. Any name other than "max" takes the minimum.
  int64_t best = dec_to_int64(argv[1]);
  for (int i = 2; i < argc; ++i) {
    int64_t v = dec_to_int64(argv[i]);
    best = want_max ? std::max(best, v) : std::min(best, v);
  }
  return set_number_result(interp, format_int64(best));
}

QUARN_HANDLER(quarnCommandMean) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  double sum = 0;
  // Dividing by argc - 1 is never a division by zero here, because argc is at least 2.
  for (int i = 1; i < argc; ++i) sum += read_float(argv[i]);
  return set_number_result(interp, format_float(sum / (argc - 1)));
}

QUARN_HANDLER(quarnCommandMedian) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::vector<double> values;
  // If the space cannot be reserved, the result is "0" and the code is RC_ERROR, with no message.
  try {
    values.reserve(static_cast<size_t>(argc - 1));
  } catch (const std::bad_alloc&) {
    quarnSetResult(interp, "0");
    return RC_ERROR;
  }
  for (int i = 1; i < argc; ++i) values.push_back(read_float(argv[i]));
  // With an even count there is no averaging: for 4 values the index is 1, the second smallest.
  // nth_element only places that one value correctly.
  auto middle = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) / 2);  // the lower middle
  std::nth_element(values.begin(), middle, values.end());
  return set_number_result(interp, format_float(*middle));
}

QUARN_HANDLER(quarnCommandMode) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // Counts are keyed by the exact text, so "1" and "01" are different values.
  std::unordered_map<std::string_view, int> counts;
  for (int i = 1; i < argc; ++i) ++counts[argv[i]];
  // best_count starts at 1, so a mode must appear at least twice. Ties go to the first position to
  // exceed the running count: for "a b a b", a wins.
  int best = 0, best_count = 1;
  for (int i = 1; i < argc; ++i) {
    int count = counts[argv[i]];
    if (count > best_count) {
      best = i;
      best_count = count;
    }
  }
  if (!best) {
    quarnError(interp, "%s: Series has no mode\r\n", argv[0].c_str());
    return RC_ERROR;
  }
  // The chosen word is cut to NumberText::kField characters.
  return quarnSetResult(interp, std::string_view(argv[best]).substr(0, NumberText::kField));
}
