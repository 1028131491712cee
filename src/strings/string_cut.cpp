// Cutting a text at a character from a set (strto, strtor) or at a searched text
// (stripto, striptor). The pieces are views of the text: nothing is copied but the result.
#include <string>

#include "strings/string_commands.h"
#include "strings/text_args.h"
#include "support/text_search.h"

namespace {
// strto and strtor: the text is argv[1], the set argv[2]; options follow.
ReturnCode cut_at_char(Interp* interp, int argc, Value* argv, bool last, const char* other_side) {
  QUARN_NEED_ARGS(3);
  const auto source = text_source(interp, argv[0], argv[1], has_option(argc, argv, 3, "-var"), MissingVar::kReport);
  if (!source) return text_failed(interp);
  const std::string_view text = source->text;
  const std::string_view set = argv[2];
  if (set.empty()) return quarnSetResult(interp, text);
  const bool nocase = has_option(argc, argv, 3, "-nocase");
  const size_t at = last ? (nocase ? find_last_any_nocase(text, set) : find_last_any(text, set))
                         : (nocase ? find_any_nocase(text, set) : find_any(text, set));
  if (at == 0) return quarnSetResult(interp, "");
  // strto keeps what lies before the character unless -right, strtor what lies after unless -left
  const bool other_side_asked = has_option(argc, argv, 3, other_side);
  const bool before = last ? other_side_asked : !other_side_asked;
  return quarnSetResult(interp, before ? text.substr(0, at - 1) : text.substr(at));
}

// stripto and striptor: the searched text is argv[1], the text argv[2] (a plain variable
// with -var).
ReturnCode cut_at_text(Interp* interp, int argc, Value* argv, bool last) {
  QUARN_NEED_ARGS(3);
  const auto source = text_source(interp, argv[0], argv[2], has_option(argc, argv, 3, "-var"), MissingVar::kReport);
  if (!source) return text_failed(interp);
  const std::string_view text = source->text;
  const std::string_view find = argv[1];
  const bool nocase = has_option(argc, argv, 3, "-nocase");
  const bool remove = has_option(argc, argv, 3, "-remove");
  const size_t at = last ? (nocase ? find_last_text_nocase(text, find) : find_last_text(text, find))
                         : (nocase ? find_text_nocase(text, find) : find_text(text, find));
  if (at == 0) return quarnSetResult(interp, text);
  if (!last) return quarnSetResult(interp, text.substr(at - 1 + (remove ? find.size() : 0)));
  const std::string_view kept = text.substr(0, at - 1 + (remove ? 0 : find.size()));
  return quarnSetResult(interp, kept.empty() ? text : kept);
}
}  // namespace

QUARN_HANDLER(quarnCommandStrTo) { return cut_at_char(interp, argc, argv, false, "-right"); }
QUARN_HANDLER(quarnCommandStrToR) { return cut_at_char(interp, argc, argv, true, "-left"); }
QUARN_HANDLER(quarnCommandStripTo) { return cut_at_text(interp, argc, argv, false); }
QUARN_HANDLER(quarnCommandStripToR) { return cut_at_text(interp, argc, argv, true); }
