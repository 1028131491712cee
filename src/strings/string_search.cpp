// Searches reporting 1-based positions (0: not found): instr, strchr, strstr, rinstr, and
// charcount.
#include <algorithm>
#include <string>

#include "strings/string_commands.h"
#include "strings/text_args.h"
#include "support/numbers.h"
#include "support/text_search.h"

namespace {
ReturnCode position_result(Interp* interp, size_t position) { return quarnSetResult(interp, std::to_string(position)); }

using TextFinder = size_t (*)(std::string_view, std::string_view);

// strstr and rinstr: with -var both the text and the searched text name variables.
ReturnCode find_in(Interp* interp, int argc, Value* argv, TextFinder exact, TextFinder nocase) {
  QUARN_NEED_ARGS(3);
  const bool use_var = has_option(argc, argv, 3, "-var");
  const auto text = text_source(interp, argv[0], argv[1], use_var, MissingVar::kReport);
  if (!text) return text_failed(interp);
  const auto find = text_source(interp, argv[0], argv[2], use_var, MissingVar::kReport);
  if (!find) return text_failed(interp);
  const TextFinder finder = has_option(argc, argv, 3, "-nocase") ? nocase : exact;
  return position_result(interp, finder(text->text, find->text));
}
}  // namespace

// instr text find ?start? ?-nocase?: the position counted from start (1-based).
QUARN_HANDLER(quarnCommandInStr) {
  QUARN_NEED_ARGS(3);
  bool nocase = false;
  int64_t start = 1;
  for (int i = 3; i < argc; ++i) {
    if (is_option(argv[i], "-nocase"))
      nocase = true;
    else
      start = std::max<int64_t>(1, dec_to_int64(argv[i]));
  }
  const std::string_view text = argv[1];
  if (start > static_cast<int64_t>(text.size())) return position_result(interp, 0);
  const std::string_view rest = text.substr(static_cast<size_t>(start - 1));
  return position_result(interp, nocase ? find_text_nocase(rest, argv[2]) : find_text(rest, argv[2]));
}

// strchr text char ?-nocase? ?-var?: the first byte of char in text.
QUARN_HANDLER(quarnCommandStrChr) {
  QUARN_NEED_ARGS(3);
  const auto text = text_source(interp, argv[0], argv[1], has_option(argc, argv, 3, "-var"), MissingVar::kUseName);
  if (!text) return text_failed(interp);
  const char ch = argv[2].empty() ? '\0' : argv[2][0];
  const bool nocase = has_option(argc, argv, 3, "-nocase");
  return position_result(interp, nocase ? find_char_nocase(text->text, ch) : find_char(text->text, ch));
}

QUARN_HANDLER(quarnCommandStrStr) { return find_in(interp, argc, argv, find_text, find_text_nocase); }
QUARN_HANDLER(quarnCommandRInStr) { return find_in(interp, argc, argv, find_last_text, find_last_text_nocase); }

// charcount text chars ?-nocase?: bytes of text that occur in chars.
QUARN_HANDLER(quarnCommandCharCount) {
  QUARN_NEED_ARGS(3);
  const bool nocase = argc > 3 && is_option(argv[3], "-nocase");
  return position_result(interp, nocase ? count_any_nocase(argv[1], argv[2]) : count_any(argv[1], argv[2]));
}
