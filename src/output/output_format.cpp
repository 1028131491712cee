// format and printf: the formatting engine's text as the result, or written out.
#include <exception>
#include <span>

#include "console/console.h"
#include "output/format.h"
#include "output/output_commands.h"
#include "support/limits.h"

namespace {
// Formats argv[1] with the words after it; false after a fault in a conversion or when the
// text would pass the size ceiling (reported).
bool format_words(Interp* interp, int argc, Value* argv, std::string& out) {
  try {
    out = quarn_format(argv[1], std::span<const Value>(argv + 2, static_cast<size_t>(argc - 2)));
    return true;
  } catch (const FormatTooLong& e) {
    quarnError(interp, kMsgSizeLimit, argv[0].c_str(), static_cast<long long>(e.size),
               static_cast<long long>(kMaxTextBytes));
    return false;
  } catch (const std::exception&) {
    quarnCrashReport("format string");
    return false;
  }
}
}  // namespace

QUARN_HANDLER(quarnCommandFormat) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string text;
  if (!format_words(interp, argc, argv, text)) return RC_ERROR;
  return quarnSetResult(interp, std::move(text));
}

QUARN_HANDLER(quarnCommandPrintf) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string text;
  if (!format_words(interp, argc, argv, text)) return RC_ERROR;
  SafeWriteFile(text);
  return quarnSetResult(interp, std::to_string(text.size()));
}
