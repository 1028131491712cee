// Parts of a text: left, right and mids, and the range, index and repeat subcommands of
// `string`. Each reads only the part it returns.
#include <algorithm>
#include <string>

#include "interp/command_args.h"
#include "strings/string_commands.h"
#include "strings/string_ensemble.h"
#include "strings/string_reads.h"
#include "strings/text_args.h"
#include "support/numbers.h"

namespace {
// Used by mids when the start is negative or past the end; start is cast to long long to match
// %lli.
constexpr const char* kMsgStartPosition = "%s: Start position %lli is < 1 or > string length of %li\r\n";

// left and right: n bytes from one end, all when n >= length, none when n <= 0.
ReturnCode end_part(Interp* interp, int argc, Value* argv, bool from_right) {
  QUARN_NEED_ARGS(3);
  const bool use_var = ends_with_var_option(argc, argv);
  // Any word after the count other than a trailing -var makes the result empty without reading the
  // text.
  if (argc >= 4 && !use_var) return quarnSetResult(interp, "");
  const auto source = text_source(interp, argv[0], argv[1], use_var, MissingVar::kUseName);
  if (!source) return text_failed(interp);
  const std::string_view text = source->text;
  // The count is clamped to 0..length, so for "hello" a count of 9 gives all five bytes and -2
  // gives none; right then takes substr(size - count).
  const int64_t n = std::clamp<int64_t>(dec_to_int64(argv[2]), 0, static_cast<int64_t>(text.size()));
  const size_t count = static_cast<size_t>(n);
  return quarnSetResult(interp, from_right ? text.substr(text.size() - count) : text.substr(0, count));
}
}  // namespace

QUARN_HANDLER(quarnCommandLeft) { return end_part(interp, argc, argv, false); }
QUARN_HANDLER(quarnCommandRight) { return end_part(interp, argc, argv, true); }

// mids text start ?length? ?-var?: bytes from a 1-based start.
QUARN_HANDLER(quarnCommandMids) {
  const bool use_var = ends_with_var_option(argc, argv);
  // Words counts without a trailing -var, so a length is read from argv[3] only when another word
  // follows start.
  const int words = argc - (use_var ? 1 : 0);
  if (words < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const auto source = text_source(interp, argv[0], argv[1], use_var, MissingVar::kUseName);
  if (!source) return text_failed(interp);
  const std::string_view text = source->text;
  if (text.empty()) {
    quarnError(interp, kMsgInvalidArgument, argv[0].c_str(), std::string(text).c_str());
    return text_failed(interp);
  }
  const auto size = static_cast<int64_t>(text.size());
  int64_t start = dec_to_int64(argv[2]);
  // A start of 0 reads as 1; for "hello" a start of 5 leaves rest 1 and gives "o".
  if (start == 0) start = 1;
  if (start < 0 || start > size) {
    quarnError(interp, kMsgStartPosition, argv[0].c_str(), static_cast<long long>(start), static_cast<long>(size));
    return text_failed(interp);
  }
  const int64_t rest = size - (start - 1);
  // The length is clamped to what remains: "hello" with start 2 and length 10 gives rest 4,
  // "ello".
  const int64_t length = words > 3 ? std::clamp<int64_t>(dec_to_int64(argv[3]), 0, rest) : rest;
  return quarnSetResult(interp, text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length)));
}

ReturnCode string_range(StringCall& c) {
  // The dispatcher has already taken a trailing -var off argc, and c.text() reads the variable's
  // value when one was found.
  if (c.argc < 5) return quarnArgError(c.interp, c.argc, c.argv, c.argv[0].c_str());
  return string_range_of(c.interp, c.argv, c.text());
}

ReturnCode string_index(StringCall& c) {
  if (c.argc < 4) return quarnArgError(c.interp, c.argc, c.argv, c.argv[0].c_str());
  return string_index_of(c.interp, c.argv, c.text());
}

// string repeat text ?count? ?separator?: the first byte of text, count times, with the
// separator between the copies.
ReturnCode string_repeat(StringCall& c) {
  // Count defaults to 1; a negative count becomes 0 and gives an empty result.
  const int64_t count = c.argc > 3 ? std::max<int64_t>(0, dec_to_int64(c.argv[3])) : 1;
  const std::string_view separator = c.argc > 4 ? std::string_view(c.argv[4]) : std::string_view();
  const std::string_view text = c.text();
  if (count < 1 || text.empty()) return quarnSetResult(c.interp, "");
  // The size check covers count copies of one byte plus one separator each, before anything is
  // allocated.
  if (!check_text_size(c.interp, c.name(), count, 1 + static_cast<int64_t>(separator.size())))
    return text_failed(c.interp);
  std::string out;
  // Without a separator this is count copies of the first byte: "xy" with count 3 gives "xxx".
  if (separator.empty()) return quarnSetResult(c.interp, std::string(static_cast<size_t>(count), text[0]));
  out.reserve(static_cast<size_t>(count) * (1 + separator.size()));
  for (int64_t i = 0; i < count; ++i) {
    // The separator goes only between copies: count 3 with "-" gives "x-x-x".
    if (i > 0) out += separator;
    out += text[0];
  }
  return quarnSetResult(c.interp, std::move(out));
}
