// rnd, rndseq, lrand and srand: random numbers for scripts.
#include <cstdlib>
#include <string>

#include "devices/device_commands.h"
#include "console/random.h"
#include "support/list.h"
#include "support/numbers.h"

namespace {
constexpr int64_t kRndseqCeiling = 2147483647;
constexpr int kRndseqRetries = 1000;
constexpr int64_t kLrandRetries = 10000000;
constexpr char kNoRepeat[] = "-norepeat";  // compared exactly

int64_t rndseq_last = 0;   // the value rndseq returned last
int64_t lrand_last = -1;   // the index lrand -norepeat chose last, whatever the list

ReturnCode number_result(Interp* interp, int64_t value) { return quarnSetResult(interp, format_int64(value).view()); }

// A rndseq bound: negative, or at least 2^31 - 1 as an unsigned 32-bit number, is 2^31 - 1.
int64_t rndseq_bound(const std::string& word) {
  const int32_t v = dec_to_int32(word);
  return v < 0 || v >= kRndseqCeiling ? kRndseqCeiling : v;
}

// An index other than the last one chosen, within the retries; remembered when found.
int64_t index_without_repeat(int64_t count) {
  int64_t index = RandomInRange(0, count - 1);
  // One element always gives 0 without drawing: the retries would change nothing.
  for (int64_t tries = 1; index == lrand_last && count > 1 && tries < kLrandRetries; ++tries)
    index = RandomInRange(0, count - 1);
  if (index != lrand_last) lrand_last = index;
  return index;
}
}  // namespace

// rnd lo hi: lo..hi inclusive, both taken as non-negative.
QUARN_HANDLER(quarnCommandRnd) {
  QUARN_MARK();
  if (argc != 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const int64_t lo = std::llabs(dec_to_int32(argv[1]));
  const int64_t hi = std::llabs(dec_to_int32(argv[2]));
  return number_result(interp, RandomInRange(lo, hi));
}

// rndseq lo hi: a draw that differs from the previous rndseq result when it can.
QUARN_HANDLER(quarnCommandRndseq) {
  QUARN_MARK();
  if (argc != 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const int64_t lo = rndseq_bound(argv[1]);
  const int64_t hi = rndseq_bound(argv[2]);
  int64_t value = RandomInRange(lo, hi);
  for (int retry = 0; value == rndseq_last && retry < kRndseqRetries; ++retry) value = RandomInRange(lo, hi);
  rndseq_last = value;
  return number_result(interp, value);
}

// lrand list ?-norepeat?: a random element; with -norepeat not at the index chosen last.
QUARN_HANDLER(quarnCommandLrand) {
  QUARN_MARK();
  if (argc < 2 || argc > 3 || (argc == 3 && argv[2] != kNoRepeat))
    return quarnArgError(interp, argc, argv, argv[0].c_str());
  ListItems items;
  read_list_depth(argv[1], items);
  if (items.empty()) return quarnSetResult(interp, "");
  const auto count = static_cast<int64_t>(items.size());
  const int64_t index = argc == 3 ? index_without_repeat(count) : RandomInRange(0, count - 1);
  return quarnSetResult(interp, items[static_cast<size_t>(index)]);
}

// srand ?seed?: seeds the C-library generator; none or 0 seeds it from the clock.
QUARN_HANDLER(quarnCommandSrand) {
  QUARN_MARK();
  const auto seed = static_cast<uint32_t>(argc > 1 ? dec_to_int64(argv[1]) : 0);
  quarnCSrand(seed ? seed : quarnClockSeed());
  return quarnSetResult(interp, "");
}
