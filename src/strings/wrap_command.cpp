// wrap text ?width? ?break? ?-wordwrap? ?-crlf? ?-indent n?
#include <algorithm>
#include <string>

#include "strings/string_commands.h"
#include "strings/text_args.h"
#include "strings/text_wrap.h"
#include "support/numbers.h"

namespace {
// An empty word counts as a value, so an empty break text can be given positionally.
bool is_value_word(const std::string& word) { return word.empty() || word[0] != '-'; }
}  // namespace

QUARN_HANDLER(quarnCommandWrap) {
  QUARN_NEED_ARGS(2);
  WrapOptions o;
  // A width word that reads as 0 becomes 1.
  if (argc > 2 && is_value_word(argv[2])) o.width = std::max<int64_t>(1, dec_to_int64(argv[2]));
  // The break is taken positionally only after a positional width, never in place of it.
  if (argc > 3 && is_value_word(argv[2]) && is_value_word(argv[3])) o.line_break = argv[3];
  for (int i = 2; i < argc; ++i) {
    if (is_option(argv[i], "-wordwrap"))
      o.word_wrap = true;
    else if (is_option(argv[i], "-crlf"))
      o.crlf = true;
    else if (is_option(argv[i], "-indent") && i + 1 < argc)
      o.indent = std::max<int64_t>(0, dec_to_int64(argv[++i]));
  }
  // Keeps the narrowed continuation width, width minus indent, at 1 or more.
  if (o.indent >= o.width) {
    quarnError(interp, "%s: Error: Indent >= wrap width\r\n", argv[0].c_str());
    return text_failed(interp);
  }
  const auto size = static_cast<int64_t>(argv[1].size());
  // Each break adds the break text and the indent; e.g. 200 bytes, width 80, break CR LF, indent
  // 0: bound 2 * (200 / 80) + 2 = 6 breaks, checked as 6 pieces of 2 bytes.
  const int64_t break_size = static_cast<int64_t>(o.line_break.size()) + o.indent;
  if (break_size > 0 && !check_text_size(interp, argv[0], wrap_break_bound(size, o), break_size))
    return text_failed(interp);
  return quarnSetResult(interp, wrap_text(argv[1], o));
}
