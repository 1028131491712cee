// msgbox: the console's message box with a title and the button set the flags choose.
#include <string>

#include "console/console.h"
#include "devices/device_commands.h"
#include "support/numbers.h"

namespace {
constexpr int64_t kDefaultFlags = 0x10040;  // information icon, brought to the front
constexpr size_t kMaxTitle = 64;
}  // namespace

// msgbox text ?title? ?flags?: the number of the button chosen; 0 for an empty text.
QUARN_HANDLER(quarnCommandMsgbox) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (argv[1].empty()) return quarnSetResult(interp, "0");
  std::string title = argc > 2 && argv[2] != "-" ? argv[2].substr(0, kMaxTitle) : "";
  const int64_t flags = argc > 3 ? dec_to_int64(argv[3]) : kDefaultFlags;
  const int chosen = ConsoleMessageBox(argv[1], title, flags);
  return quarnSetResult(interp, format_int64(chosen).view());
}
